/*
 * Checks how theme templates become pictures, from the text in their tokens to the painted pixels.
 * The first tests are pure functions: token expansion, counting compare translations, picking a
 * template for a slide, line transforms and image fitting. The later ones paint theme objects on a
 * transparent canvas and read back alpha, colour or ink bounds. Slides come from shared fixtures,
 * and the small builders here make theme objects and templates with just the fields a test cares
 * about. The application is set up once before the tests, since several of them draw text.
 */
#include "RenderFixtures.h"

#include "render/slides/ContentTemplatePicking.h"
#include "render/slides/ImageFit.h"
#include "render/slides/LineTransform.h"
#include "render/slides/SlideTokens.h"
#include "render/slides/ThemeObjectPainter.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Rectangle, font and colours keep their defaults, which is enough where the text alone is
// compared.
ThemeObject textObject(const QString& text)
{
    ThemeObject object;
    object.kind = ThemeObjectKind::Text;
    object.text = text;
    return object;
}

// The rectangle is in fractions of the canvas, so the default covers it all; 0.25 on a canvas 200
// wide means pixel 50.
ThemeObject shape(const QColor& fill, const QRectF& rect = QRectF(0, 0, 1, 1), int z = 0)
{
    ThemeObject object;
    object.kind = ThemeObjectKind::Shape;
    object.rect = rect;
    object.fillColor = fill;
    object.zIndex = z;
    return object;
}

// An empty role makes a template that may draw slides; "lowerThird" keeps it out of the choice.
ContentTemplate templateOf(const QString& name, const QStringList& texts, const QString& role = {})
{
    ContentTemplate result;
    result.name = name;
    result.role = role;
    for (const QString& text : texts)
        result.objects.append(textObject(text));
    return result;
}

// Starts fully transparent, so the alpha left in a pixel tells how strongly an object was drawn
// there.
QImage canvas(int width = 192, int height = 108)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Two verses with two labels make a compare slide. The uneven spaces round the dot are deliberate:
// labels taken one by one are trimmed, while the reference line keeps the string as it is.
const Slide kCompare = fixture::scriptureSlide({u"first"_s, u"second"_s}, u"John 3:16"_s, u"KJV ·  NIV "_s);

} // namespace

class TestTemplates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::setUpApplication(); }

    void fillsTokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Slide>("slide");
        QTest::addColumn<bool>("translationShownSeparately");
        QTest::addColumn<QString>("expected");

        // The second line holds a token as plain words, which shows later that inserted values are
        // not expanded again.
        const Slide lyric = fixture::textSlide({u"Line one"_s, u"Line {{section}} two"_s}, u"Verse 1"_s);
        const Slide verse = fixture::scriptureSlide({u"In the beginning"_s, u"was the Word"_s}, u"John 1:1"_s, u"KJV"_s);
        const Slide bare = fixture::scriptureSlide({u"Jesus wept."_s}, u"John 11:35"_s, QString());

        // Indexes start at 1. The slide has two verses, so {{verse:3}} leaves nothing between its
        // brackets.
        QTest::newRow("compare tokens") << u"{{translation:1}}: {{verse:1}} | {{translation:2}}: {{verse:2}} | [{{verse:3}}]"_s
                                        << kCompare << false << u"KJV: first | NIV: second | []"_s;
        // An indexed reference gives the reference without a translation, and indexes past the
        // labels and verses give empty text, so both slashes stay with nothing after them.
        QTest::newRow("indexed reference and labels beyond the count")
            << u"{{reference:2}}/{{translation:3}}/{{verse:8}}"_s << kCompare << false << u"John 3:16//"_s;
        QTest::newRow("index beyond 8 removed") << u"a{{verse:9}}b{{verse:10}}c"_s << kCompare << false << u"abc"_s;
        // The reference and translation are joined by a dot with two spaces on either side, unless
        // the flag says that another object shows the translation, as in the next row.
        QTest::newRow("reference with translation") << u"{{reference}}"_s << verse << false << u"John 1:1  ·  KJV"_s;
        QTest::newRow("reference beside a translation object") << u"{{reference}}"_s << verse << true << u"John 1:1"_s;
        QTest::newRow("reference, no translation") << u"{{reference}}"_s << bare << false << u"John 11:35"_s;
        // The translation is appended untrimmed, so the double space and the trailing space of the
        // slide's label survive here.
        QTest::newRow("compare reference line") << u"{{reference}}"_s << kCompare << false
                                                << u"John 3:16  ·  KJV ·  NIV "_s;
        QTest::newRow("lyrics of a scripture slide") << u"{{lyrics}}"_s << verse << false
                                                     << u"In the beginning\nwas the Word"_s;
        QTest::newRow("verse and scripture") << u"{{verse}}|{{scripture}}"_s << bare << false
                                             << u"Jesus wept.|Jesus wept."_s;
        QTest::newRow("section upper-cased") << u"[{{section}}]"_s << lyric << false << u"[VERSE 1]"_s;
        // Token names are case-sensitive, so {{Lyrics}} counts as unknown and vanishes like
        // {{title}}. With spaces inside the braces it is no token, and the text stays.
        QTest::newRow("unknown tokens removed") << u"{{Lyrics}}{{title}}{{a_b:c}} ok {{ not a token }}"_s << lyric
                                                << false << u" ok {{ not a token }}"_s;
        // One pass: a value holding a token goes on air as it is.
        QTest::newRow("value holding a token") << u"{{lyrics}}"_s << lyric << false
                                               << u"Line one\nLine {{section}} two"_s;
        // Only the inner pair belongs to the token; the outer braces are kept.
        QTest::newRow("braces around a token") << u"{{{lyrics}}}"_s << bare << false << u"{Jesus wept.}"_s;
    }

    void fillsTokens()
    {
        QFETCH(QString, text);
        QFETCH(Slide, slide);
        QFETCH(bool, translationShownSeparately);
        QFETCH(QString, expected);
        QCOMPARE(expandSlideTokens(text, slide, translationShownSeparately), expected);
    }

    // The count follows the labels and not the verses, so three labels with two verses give 3. It
    // drops to 0 with a single verse, without the dot separator or on a slide that is not
    // scripture.
    void countsCompareTranslations_data()
    {
        QTest::addColumn<Slide>("slide");
        QTest::addColumn<int>("count");
        QTest::newRow("two") << kCompare << 2;
        QTest::newRow("three labels, two verses") << fixture::scriptureSlide({u"a"_s, u"b"_s}, {}, u"A · B · C"_s) << 3;
        QTest::newRow("one verse") << fixture::scriptureSlide({u"a"_s}, {}, u"A · B"_s) << 0;
        QTest::newRow("no separator") << fixture::scriptureSlide({u"a"_s, u"b"_s}, {}, u"A, B"_s) << 0;
        // Both fields are filled by hand, so the slide's kind is the one thing that can make the
        // count 0.
        Slide text = fixture::textSlide({u"a"_s, u"b"_s});
        text.verses = {u"a"_s, u"b"_s};
        text.translation = u"A · B"_s;
        QTest::newRow("text slide") << text << 0;
    }

    void countsCompareTranslations()
    {
        QFETCH(Slide, slide);
        QFETCH(int, count);
        QCOMPARE(compareTranslationCount(slide), count);
    }

    // Follows one theme through successive changes, so each check depends on the objects and
    // templates set just before it.
    void picksObjects()
    {
        const Slide lyric = fixture::textSlide({u"la"_s});
        Theme theme;
        theme.objects = {textObject(u"own {{lyrics}}"_s)};

        // Lower-third templates draw no slides: the theme's own objects do.
        theme.slides = {templateOf(u"Lyrics"_s, {u"{{lyrics}}"_s}, u"lowerThird"_s)};
        QCOMPARE(contentTemplateObjects(theme, lyric).size(), 1);
        QCOMPARE(contentTemplateObjects(theme, lyric).first().text, u"own {{lyrics}}"_s);
        // With neither own objects nor a usable template the result is empty.
        theme.objects.clear();
        QVERIFY(contentTemplateObjects(theme, lyric).isEmpty());

        // By name, any case, before a template found by token.
        theme.slides = {templateOf(u"Words"_s, {u"{{lyrics}}"_s}), templateOf(u"LYRICS"_s, {u"plain"_s})};
        // The pick is a pointer into theme.slides, so the test compares identity and not content.
        // Changing the list can make such a pointer invalid, which is why it is picked anew after
        // each change.
        QCOMPARE(pickContentTemplate(theme, lyric), &theme.slides[1]);
        // Without the matching name the search falls back to the first template that has the
        // lyrics token.
        theme.slides[1].name = u"Other"_s;
        QCOMPARE(pickContentTemplate(theme, lyric), &theme.slides[0]);
        theme.slides = {templateOf(u"Other"_s, {u"plain"_s})};
        QCOMPARE(pickContentTemplate(theme, lyric), nullptr);
        QVERIFY(contentTemplateObjects(theme, lyric).isEmpty());

        // Scripture: "Bible", else the first template with one of its tokens.
        const Slide verse = fixture::scriptureSlide({u"v"_s}, u"R"_s, u"T"_s);
        // The name wins although B comes earlier and has a fitting token; "bible" in lower case
        // matches. A does not count for scripture, as its one token is for lyrics.
        theme.slides = {templateOf(u"A"_s, {u"{{lyrics}}"_s}), templateOf(u"B"_s, {u"x {{reference}}"_s}),
                        templateOf(u"bible"_s, {u"y"_s})};
        QCOMPARE(pickContentTemplate(theme, verse), &theme.slides[2]);
        theme.slides.removeLast();
        QCOMPARE(pickContentTemplate(theme, verse), &theme.slides[1]);

        // Image, video and blank slides never get objects.
        Slide image;
        image.kind = SlideKind::Image;
        // The theme has objects of its own, so the empty result comes from the slide's kind and
        // not from a lack of objects.
        theme.objects = {textObject(u"{{lyrics}}"_s)};
        QVERIFY(contentTemplateObjects(theme, image).isEmpty());
    }

    // Compare slides need a template with an indexed token such as {{verse:1}}; the plain
    // {{verse}} does not qualify.
    void picksCompareTemplates()
    {
        Theme theme;
        theme.objects = {textObject(u"own"_s)};
        // Without templates a compare slide keeps the classic layout.
        QVERIFY(contentTemplateObjects(theme, kCompare).isEmpty());

        // "Compare 2" fits the slide's two translations by name but has no indexed token, so
        // "Compare 3" is taken although its number differs.
        theme.slides = {templateOf(u"Compare 2"_s, {u"{{verse}}"_s}), templateOf(u"Compare 3"_s, {u"{{verse:1}}"_s})};
        QCOMPARE(pickContentTemplate(theme, kCompare), &theme.slides[1]);
        // With the indexed token added, "Compare 2" qualifies and is preferred for two
        // translations.
        theme.slides[0].objects.append(textObject(u"{{verse:1}}"_s));
        QCOMPARE(pickContentTemplate(theme, kCompare), &theme.slides[0]);
        theme.slides = {templateOf(u"Compare 2"_s, {u"{{verse}}"_s})};
        QCOMPARE(pickContentTemplate(theme, kCompare), nullptr);
        // A missing compare template does not bring in the theme's own objects, unlike the lyric
        // slide above.
        QVERIFY(contentTemplateObjects(theme, kCompare).isEmpty());
    }

    void transformsLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<LineTransform>("mode");
        QTest::addColumn<QString>("expected");
        // Without a transform even the outer spaces stay.
        QTest::newRow("none") << u" a \n b "_s << LineTransform::None << u" a \n b "_s;
        // A tab, a no-break space and a line break all part words, and runs of them leave no empty
        // lines.
        QTest::newRow("one word per line") << u"  Amazing\tgrace\u00a0how \n sweet"_s << LineTransform::OneWordPerLine
                                           << u"Amazing\ngrace\nhow\nsweet"_s;
        // A character is what a reader sees as one: the b with its combining accent and the emoji
        // with its skin tone stay whole. Splitting by code unit would break both. Spaces are
        // dropped.
        QTest::newRow("one character per line") << u"a b\u0301 👍🏽"_s << LineTransform::OneCharacterPerLine
                                                << u"a\nb\u0301\n👍🏽"_s;
        // CR LF, blank lines, U+2028 and U+0085 count as line breaks; each run becomes one space,
        // and the ends are trimmed.
        QTest::newRow("remove line returns") << u" one \r\n\n two\u2028three \u0085"_s << LineTransform::RemoveLineReturns
                                             << u"one two three"_s;
        // A blank line does not double the separator: two breaks in a row give one " / ". The
        // vertical tab counts as a break too.
        QTest::newRow("replace line returns") << u"one\n\ntwo\x0bthree"_s << LineTransform::ReplaceLineReturns
                                              << u"one / two / three"_s;
        QTest::newRow("unknown mode") << u"a\nb"_s << LineTransform(42) << u"a\nb"_s;
    }

    void transformsLines()
    {
        QFETCH(QString, text);
        QFETCH(LineTransform, mode);
        QFETCH(QString, expected);
        // The separator is passed in each mode, so the other rows also show that they leave it
        // out.
        QCOMPARE(applyLineTransform(text, mode, u" / "_s), expected);
    }

    void fitsImages_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QRectF>("expected");
        const QSize wide(400, 100);
        const QSize tall(100, 400);
        // An empty image has no shape to keep, so the whole box comes back and no division by zero
        // can arise.
        QTest::newRow("empty image") << QSize() << 0 << QRectF(0, 0, 200, 100);
        QTest::newRow("stretch") << wide << 2 << QRectF(0, 0, 200, 100);
        // Fit takes the smaller scale: min(200 / 400, 100 / 100) = 0.5 gives 200 x 50, centred at
        // y (100 - 50) / 2 = 25.
        QTest::newRow("fit wide") << wide << 1 << QRectF(0, 25, 200, 50);
        QTest::newRow("fit tall") << tall << 1 << QRectF(87.5, 0, 25, 100);
        // Cover takes the larger scale, 1, so the image is 400 wide and sticks out by 100 on each
        // side. The tall one is scaled by 2 to 200 x 800 and starts at (100 - 800) / 2 = -350.
        QTest::newRow("cover wide") << wide << 0 << QRectF(-100, 0, 400, 100);
        QTest::newRow("cover tall") << tall << 0 << QRectF(0, -350, 200, 800);
        // A mode the function does not know acts like 0.
        QTest::newRow("other mode covers") << wide << 3 << QRectF(-100, 0, 400, 100);
    }

    void fitsImages()
    {
        QFETCH(QSize, image);
        QFETCH(int, mode);
        QFETCH(QRectF, expected);
        QCOMPARE(fitImageRect(image, QRectF(0, 0, 200, 100), mode), expected);
    }

    void buildsInWithTheEasedProgress_data()
    {
        QTest::addColumn<qint64>("elapsed");
        QTest::addColumn<int>("alpha");
        // 200 of 400 ms is e = 0.5. Eased, 1 - (1 - 0.5)² = 0.75, and 0.75 x 255 = 191; a linear
        // fade would give 128.
        QTest::newRow("half way: l = 0.75") << qint64(200) << 191;
        QTest::newRow("not started") << qint64(0) << 0;
        QTest::newRow("done") << qint64(400) << 255;
        // A negative time means no build is running, so the object appears finished although it
        // has a build style.
        QTest::newRow("no animation") << qint64(-1) << 255;
    }

    void buildsInWithTheEasedProgress()
    {
        QFETCH(qint64, elapsed);
        QFETCH(int, alpha);
        ThemeObject object = shape(Qt::white);
        object.buildStyle = BuildStyle::FadeIn;
        object.buildDurationMs = 400;
        QImage image = canvas();
        QPainter painter(&image);
        // A shape reads nothing from the slide, so a null slide is enough here.
        paintThemeObject(painter, object, image.rect(), nullptr, elapsed, false);
        painter.end();
        // One step of slack covers the rounding of opacity to 8 bits.
        QVERIFY(std::abs(qAlpha(image.pixel(96, 54)) - alpha) <= 1);
    }

    void slidesIntoPlace()
    {
        ThemeObject object = shape(Qt::white, QRectF(0.25, 0.25, 0.5, 0.5));
        object.buildStyle = BuildStyle::SlideUp;
        object.buildDurationMs = 100;
        object.buildDelayMs = 100;
        QImage image = canvas(200, 200);
        QPainter painter(&image);
        // The delay comes off first: (150 - 100) / 100 gives the e = 0.5 noted here.
        paintThemeObject(painter, object, image.rect(), nullptr, 150, false); // e = 0.5, l = 0.75
        painter.end();
        const QRect ink = fixture::inkBounds(image, qRgba(0, 0, 0, 0), 0);
        // The box starts at 0.25 x 200 = 50 and is 100 high, so a quarter of the way is still
        // missing: 25 pixels.
        QCOMPARE(ink.top(), 50 + 25); // (1 - l) x the height below its place
    }

    void paintsByZIndexKeepingListOrder()
    {
        QImage image = canvas();
        QPainter painter(&image);
        // Green comes last in the list but has the lowest z, so it is painted first. Red and blue
        // share z 0, so blue, later in the list, has to end on top; an unstable sort could swap
        // them.
        paintTemplateObjects(painter, Slide(), {shape(Qt::red), shape(Qt::blue), shape(Qt::green, QRectF(0, 0, 1, 1), -1)},
                             -1);
        painter.end();
        QCOMPARE(image.pixel(10, 10), qRgb(0, 0, 255));
    }

    // A fully transparent fill counts as not set, and the object's main colour is used instead,
    // still with the object's opacity: 0.5 x 255 is about 128.
    void shapesFillWithTheirColourWhenTheFillIsClear()
    {
        ThemeObject object = shape(QColor(0, 0, 0, 0));
        object.color = QColor(10, 200, 30);
        object.opacity = 0.5;
        QImage image = canvas();
        QPainter painter(&image);
        paintThemeObject(painter, object, image.rect(), nullptr, -1, false);
        painter.end();
        const QColor pixel = image.pixelColor(50, 50);
        QVERIFY(std::abs(pixel.alpha() - 128) <= 1);
        // Reading a premultiplied pixel divides by its alpha again, which can shift a channel
        // slightly, hence the slack of 2.
        QVERIFY(std::abs(pixel.green() - 200) <= 2);
    }

    void addsLineSpacing()
    {
        // Two lines: the distance between their ink tops grows by exactly the extra spacing.
        const auto lineGap = [](double extra) {
            QImage image = canvas(400, 400);
            QPainter painter(&image);
            painter.setFont(uiFont(40));
            painter.setPen(Qt::white);
            drawTextWithLineSpacing(painter, QRectF(0, 0, 400, 400), u"I\nI"_s, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                    extra);
            painter.end();
            QList<int> tops;
            bool inInk = false;
            for (int y = 0; y < image.height(); ++y) {
                bool ink = false;
                // Looks at the first 60 columns, where the left-aligned letters stand; the
                // threshold skips faint antialiased rows that could move a top by one.
                for (int x = 0; x < 60 && !ink; ++x)
                    ink = qAlpha(image.pixel(x, y)) > 128;
                // A top is a row with ink straight after one without, so the rest of the letter
                // adds nothing.
                if (ink && !inInk)
                    tops.append(y);
                inInk = ink;
            }
            // Anything but two separate lines gives -1, which the check on the natural gap turns
            // into a failure.
            return tops.size() == 2 ? tops[1] - tops[0] : -1;
        };
        const int natural = lineGap(0);
        QVERIFY(natural > 0);
        QCOMPARE(lineGap(6), natural + 6);
        // Negative spacing has to pull the lines together by the same measure.
        QCOMPARE(lineGap(-4), natural - 4);
    }

    void shrinksFlowingTextByDefault()
    {
        const QString words = u"Through many dangers toils and snares I have already come"_s;
        const auto ink = [&](const QString& written) {
            // Both runs use the same words, font and box; they differ just in whether the words
            // come through a token or are written in the object.
            ThemeObject object = textObject(written);
            object.fontFamily = u"Geist"_s;
            object.fontSize = 120;
            object.rect = QRectF(0.25, 0.25, 0.5, 0.5);
            const Slide slide = fixture::textSlide({words});
            QImage image = canvas(800, 800);
            QPainter painter(&image);
            paintThemeObject(painter, object, image.rect(), &slide, -1, false);
            painter.end();
            return fixture::inkBounds(image, qRgba(0, 0, 0, 0));
        };
        // The object's box in pixels: 0.25 x 800 = 200 for its corner and 0.5 x 800 = 400 for its
        // sides.
        const QRect box(200, 200, 400, 400);
        const QRect fitted = ink(u"{{lyrics}}"_s);
        // Two pixels of margin show that the text was really made smaller and not merely cut at
        // the edge of the box.
        QVERIFY(box.adjusted(2, 2, -2, -2).contains(fitted));
        // Plain text keeps its size: it overflows the box, which the platform layout clips.
        const QRect overflowing = ink(words);
        // Ink reaching both the top and the bottom rows of the box means that the words were not
        // shrunk to fit.
        QVERIFY(overflowing.top() <= 201 && overflowing.bottom() >= 598);
    }

    void blankTextDrawsNothing()
    {
        // The slide has no section, so the token expands to nothing and only spaces are left;
        // blankness has to be judged after the expansion.
        ThemeObject object = textObject(u"  {{section}} "_s);
        // The shadow and stroke are set so that an outline or shadow painted for empty text would
        // leave pixels behind.
        object.shadowColor = QColor(0, 0, 0, 255);
        object.strokeWidth = 4;
        const Slide slide = fixture::textSlide({u"x"_s});
        QImage image = canvas();
        QPainter painter(&image);
        paintThemeObject(painter, object, image.rect(), &slide, -1, false);
        painter.end();
        QVERIFY(fixture::isTransparent(image));
    }

    void hiddenObjectsAndUnreadableImagesDrawNothing()
    {
        ThemeObject hidden = shape(Qt::white);
        hidden.visible = false;
        ThemeObject picture;
        picture.kind = ThemeObjectKind::Image;
        picture.imagePath = u"/nonexistent/picture.png"_s;
        QImage image = canvas();
        QPainter painter(&image);
        // One call covers both cases: the hidden shape would fill the canvas in white if drawn,
        // and the unreadable picture must leave no placeholder.
        paintTemplateObjects(painter, Slide(), {hidden, picture}, -1);
        painter.end();
        QVERIFY(fixture::isTransparent(image));
    }
};

// Supplies main() for this test program; the moc include below is needed because the Q_OBJECT
// class lives in a source file.
QTEST_MAIN(TestTemplates)
#include "tst_templates.moc"
