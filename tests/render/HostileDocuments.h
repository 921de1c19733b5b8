/*
 * Builds random themes and slides out of one seeded generator. theme() and slide() fill their
 * fields through small private helpers that pick from fixed tables of awkward numbers, strings and
 * paths, and theme() puts object() results both at its top level and inside its content templates.
 * The helpers share the generator, so a document depends on the seed and on the whole sequence of
 * calls made before it. To replay a failure, repeat that sequence from the start; adding, dropping
 * or moving one draw changes what comes after it.
 */
#pragma once

// Themes and slides of every shape a broken or hostile document could give: sizes from
// nothing to astronomic, not-a-number, texts from empty to thousands of words, tokens,
// unknown enum values. Deterministic, so a failure can be replayed. The hang guard test
// renders them; bench_slide_render times them.

#include "model/service/Slide.h"
#include "model/theme/Theme.h"

#include <QColor>
#include <QRandomGenerator>
#include <QRectF>
#include <QString>

#include <iterator>
#include <limits>
#include <utility>

namespace fixture {

using namespace Qt::StringLiterals;

class HostileDocuments {
public:
    // The picture is kept as a path and not loaded here, so the file has to exist for as long as
    // the documents are painted if path() is to offer a readable image.
    explicit HostileDocuments(quint32 seed, QString picture)
        : random_(seed)
        , picture_(std::move(picture))
    {
    }

    ryx::Theme theme()
    {
        ryx::Theme t;
        t.background = colour();
        // The number is cast to the enum without a check, so the bound given to pick() decides how
        // far the values reach, here 0 to 4. The other enum fields work the same way.
        t.backgroundMode = ryx::BackgroundMode(pick(5));
        t.gradientEnd = colour();
        t.gradientAngle = real();
        t.backgroundImagePath = path();
        t.backgroundFit = ryx::BackgroundFit(pick(4));
        t.backgroundDim = real();
        t.textColor = colour();
        t.lineFontSize = real();
        t.sectionLabelFontSize = real();
        t.textAlign = ryx::HorizontalAlignment(pick(4));
        t.verseFontSize = real();
        t.referenceFontSize = real();
        t.translationFontSize = real();
        t.scriptureAlign = ryx::HorizontalAlignment(pick(4));
        // The count is drawn once, in the loop's initialiser, which gives 0 to 3 objects.
        for (int i = pick(4); i > 0; --i)
            t.objects.append(object());
        for (int i = pick(4); i > 0; --i) {
            ryx::ContentTemplate c;
            static const QString names[] = {u"Lyrics"_s, u"Bible"_s, u"Compare 2"_s, u"compare 3"_s, u"Other"_s};
            // The bound has to match the table: pick(5) gives 0 to 4, and 4 is the last index.
            c.name = names[pick(5)];
            c.role = pick(4) == 0 ? u"lowerThird"_s : QString();
            for (int j = pick(5); j > 0; --j)
                c.objects.append(object());
            t.slides.append(c);
        }
        return t;
    }

    ryx::Slide slide()
    {
        ryx::Slide s;
        s.kind = ryx::SlideKind(pick(6));
        // Lines and verses are filled whatever kind was drawn, so a slide can carry text its kind
        // has no use for, or none at all: 0 to 5 lines and 0 to 4 verses.
        for (int i = pick(6); i > 0; --i)
            s.lines.append(text());
        for (int i = pick(5); i > 0; --i)
            s.verses.append(text());
        s.sectionLabel = text();
        s.reference = text();
        // Runs from no name, through a separator with nothing on either side, to nine names, which
        // is more than the four verses a slide can get.
        static const QString translations[] = {QString(), u"KJV"_s, u"KJV · NIV"_s, u" · "_s, u"A · B · C · D · E · F · G · H · I"_s};
        s.translation = translations[pick(5)];
        s.source = path();
        s.fit = ryx::MediaFit(pick(7));
        s.isSongSlide = pick(2);
        s.creditLine = text();
        return s;
    }

    qint64 elapsed()
    {
        // 200 and 399 fall halfway and one millisecond before the end of a 400 ms build, a
        // duration integer() can give. Subtracting a positive delay from the smallest value would
        // overflow.
        static const qint64 values[] = {-1, 0, 200, 399, 1000000, std::numeric_limits<qint64>::max(),
                                        std::numeric_limits<qint64>::min()};
        return values[pick(7)];
    }

    // Gives 0 to count - 1. A caller may use it for its own choices, as the hang guard test does
    // for the background flag, but such a call moves the shared sequence on too.
    int pick(int count) { return int(random_.bounded(count)); }

private:
    double real()
    {
        static const double values[] = {0, 1, -1, 0.5, 2, 8, 20, 21, 72, 73.5, 400, 1e4, 1e9, 1e300, -1e300,
                                        std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min()};
        // The bound follows the table's size, so a value can be added without touching this line,
        // though the same seed then gives other documents.
        return values[pick(int(std::size(values)))];
    }

    int integer()
    {
        // The two limits are here for arithmetic on them: a duration and a delay that are both the
        // largest int overflow when added as ints.
        static const int values[] = {0, 1, -1, 400, 100000, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
        return values[pick(int(std::size(values)))];
    }

    // All 32 random bits are used, so the alpha is random as well; fromRgb() would drop it.
    QColor colour() { return QColor::fromRgba(random_.generate()); }

    QString path()
    {
        // Half of the draws, 2 and 3, give an empty path; the usable picture and the missing file
        // get a quarter each.
        switch (pick(4)) {
        case 0:
            return picture_;
        case 1:
            return u"/nonexistent/picture.jpg"_s;
        default:
            return {};
        }
    }

    QString text()
    {
        // Only 8 reaches the default, so ordinary three-line text comes up about once in nine
        // draws.
        switch (pick(9)) {
        case 0:
            return {};
        case 1:
            return u"   \n\t "_s;
        case 2:
            return u"Amazing grace, how sweet the sound"_s;
        case 3:
            return u"{{lyrics}} {{verse:1}} {{translation:9}} {{section}} {{"_s;
        case 4: {
            QString words;
            for (int i = 0; i < 400; ++i)
                words += u"word%1 "_s.arg(i);
            return words;
        }
        case 5:
            return QString(3000, u'W'); // one unbreakable word
        case 6:
            return u"سلام عليكم 👍🏽 e\u0301\n\n\nשלום"_s;
        case 7:
            return QString(500, u'\n');
        default:
            return u"line one\nline two\nline three"_s;
        }
    }

    ryx::ThemeObject object()
    {
        ryx::ThemeObject o;
        o.kind = ryx::ThemeObjectKind(pick(4));
        o.rect = QRectF(real(), real(), real(), real());
        // Four random reals rarely make a rectangle that lies on the slide, so about half of the
        // objects get a plain one. The four draws above have been spent by then either way.
        if (pick(2))
            o.rect = QRectF(0.1, 0.1, 0.8, 0.8);
        o.text = text();
        if (pick(2))
            o.text = u"{{lyrics}}"_s;
        o.color = colour();
        o.fontSize = real();
        o.alignment = ryx::HorizontalAlignment(pick(4));
        o.fillColor = colour();
        o.imagePath = path();
        o.fontFamily = pick(2) ? u"Geist"_s : QString();
        o.bold = pick(2);
        o.italic = pick(2);
        o.allCaps = pick(2);
        o.vAlign = ryx::VerticalAlignment(pick(4));
        o.opacity = real();
        o.rotation = real();
        o.zIndex = integer();
        o.lineSpacing = real();
        o.letterSpacing = real();
        o.strokeColor = colour();
        o.strokeWidth = real();
        o.shadowColor = colour();
        o.shadowRadius = real();
        o.shadowDx = real();
        o.shadowDy = real();
        o.underline = pick(2);
        o.strikethrough = pick(2);
        // Four objects in five stay visible, so that most of them reach the drawing code.
        o.visible = pick(5) != 0;
        o.buildStyle = ryx::BuildStyle(pick(8));
        o.buildDurationMs = integer();
        o.buildDelayMs = integer();
        if (pick(2))
            o.scaling = ryx::TextFit{ryx::TextFitMode(pick(5)), real(), real()};
        o.lineTransform = ryx::LineTransform(pick(6));
        return o;
    }

    QRandomGenerator random_;
    QString picture_;
};

} // namespace fixture
