/*
 * Turns the bytes of a theme document into a theme with a main and a secondary text style.
 * readThemeFile loads a file and hands it to readTheme, which checks that the top level walks as a
 * message and then lets collectTextElements gather named elements with a size, level by level.
 * primaryIndex and secondaryIndex pick two of them by role and size, and readTheme copies their
 * looks. Nothing is kept between calls; a failure leaves ok false and sets the error.
 */
#include "import/propresenter/ThemeReader.h"

#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/FolderWalk.h"
#include "import/propresenter/ProtobufWire.h"
#include "import/propresenter/RtfText.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace ryx::propresenter {

namespace {

// The largest size still taken for slide text; bigger ones are titles or artefacts.
constexpr double kTextSizeCeiling = 200.0;

// The values are a ranking: primaryIndex takes the smallest one present, so a new role belongs at
// its place in the order of preference.
enum Role { Lyrics = 0, VerseText = 1, GeneralText = 2, Other = 3 };

// The tests run from specific to general, as one name can match several: "Lyric Text" is Lyrics
// and "Verse Text" is VerseText, though both contain "text".
Role roleOf(const QString& elementName)
{
    const QString name = elementName.toLower();
    if (name.contains(QLatin1String("lyric")))
        return Lyrics;
    if (name.contains(QLatin1String("verse")) || name.contains(QLatin1String("body"))
        || name.contains(QLatin1String("scripture")))
        return VerseText;
    if (name.contains(QLatin1String("text")))
        return GeneralText;
    return Other;
}

// Unknown codes fall to the centre, which is also what an element has when its RTF gave no
// alignment.
HorizontalAlignment alignmentOf(int code)
{
    switch (code) {
    case 0: return HorizontalAlignment::Leading;
    case 2: return HorizontalAlignment::Trailing;
    default: return HorizontalAlignment::Center;
    }
}

// The element that carries the lyric or scripture text.
qsizetype primaryIndex(const QList<ThemeTextElement>& elements)
{
    int mainRole = Other;
    for (const ThemeTextElement& element : elements)
        mainRole = std::min<int>(mainRole, roleOf(element.name));
    // Two winners are tracked among the elements of the best role, and the oversized one counts
    // only when nothing fits under the ceiling. Sizes 300, 120 and 90 give the 120; a lone 300
    // gives the 300. The strict comparisons keep the first of equal sizes.
    qsizetype withinCeiling = -1, largest = -1;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const ThemeTextElement& element = elements[i];
        if (roleOf(element.name) != mainRole)
            continue;
        if (largest < 0 || element.fontSize > elements[largest].fontSize)
            largest = i;
        if (element.fontSize <= kTextSizeCeiling
            && (withinCeiling < 0 || element.fontSize > elements[withinCeiling].fontSize))
            withinCeiling = i;
    }
    // Is -1 only for an empty list, which readTheme turns away before it calls this.
    return withinCeiling >= 0 ? withinCeiling : largest;
}

// The largest element other than the primary, the first one on equal sizes.
qsizetype secondaryIndex(const QList<ThemeTextElement>& elements, qsizetype primary)
{
    // Neither role nor ceiling matters here. It stays -1 when the primary is the only element.
    qsizetype best = -1;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (i != primary && (best < 0 || elements[i].fontSize > elements[best].fontSize))
            best = i;
    }
    return best;
}

double largestWithinCeiling(const QList<double>& candidates)
{
    // 0 stands for no candidate under the ceiling; collectTextElements then drops the element.
    double size = 0;
    for (double candidate : candidates) {
        if (candidate <= kTextSizeCeiling)
            size = std::max(size, candidate);
    }
    return size;
}

} // namespace

QStringList findThemeFiles(const QString& folder)
{
    QString root = childFolder(folder, QStringLiteral("Themes"));
    if (root.isEmpty())
        root = folder;
    return filesBelow(root, [](const QString& name) { return sameFileName(name, QStringLiteral("Theme")); });
}

ThemeImport readThemeFile(const QString& path)
{
    const QFileInfo info(path);
    QByteArray bytes;
    if (!readDocumentFile(path, &bytes, nullptr)) {
        ThemeImport result;
        result.error = QStringLiteral("Could not open %1").arg(info.fileName());
        return result;
    }
    // For "Themes/Sunday/Theme" the name is "Sunday", since the file name is the same for each
    // theme.
    return readTheme(bytes, info.absoluteDir().dirName());
}

ThemeImport readTheme(QByteArrayView bytes, const QString& name)
{
    ThemeImport result;
    result.name = name;
    // The empty visitor makes this a pure check of the top level. Without it, broken bytes would
    // be reported as a theme without text elements, because collectTextElements gives up on them
    // silently.
    if (!walkMessage(bytes, [](const WireFieldView&) {})) {
        result.error = QStringLiteral("Not a ProPresenter theme (unreadable).");
        return result;
    }
    QList<ThemeTextElement> elements;
    collectTextElements(bytes, elements, 0);
    if (elements.isEmpty()) {
        result.error = QStringLiteral("No text elements in that theme.");
        return result;
    }
    const qsizetype primary = primaryIndex(elements);
    const qsizetype secondary = secondaryIndex(elements, primary);

    Theme& theme = result.theme;
    theme.name = name;
    const ThemeTextElement& main = elements[primary];
    theme.textColor = theme.verseColor = main.color;
    theme.lineFontSize = theme.verseFontSize = main.fontSize;
    theme.textAlign = theme.scriptureAlign = alignmentOf(main.alignment);
    // With a single element the section label keeps the defaults of Theme.
    if (secondary >= 0) {
        theme.sectionLabelColor = elements[secondary].color;
        theme.sectionLabelFontSize = elements[secondary].fontSize;
    }
    result.ok = true;
    return result;
}

void collectTextElements(QByteArrayView message, QList<ThemeTextElement>& elements, int depth)
{
    if (depth > kThemeElementDepth)
        return;
    // Payloads are views into the message, so the caller's bytes must outlive the recursion.
    // Without a schema any bytes field may be a message, a string or raw data; one that does not
    // walk as a message ends its branch here and adds nothing.
    QList<QByteArrayView> payloads;
    if (!walkMessage(message, [&](const WireFieldView& field) {
            if (field.kind == WireKind::Bytes)
                payloads.append(field.bytes);
        }))
        return;

    const QString name = stringField(message, 2);
    if (!name.isEmpty()) {
        ThemeTextElement candidate;
        candidate.name = name;
        for (const QByteArray& rtf : collectRtf(message, kRtfSearchDepth)) {
            double size = 0;
            QColor colour = candidate.color;
            int alignment = candidate.alignment;
            // Size, colour and alignment are taken together from the RTF with the largest size, so
            // they never mix two texts. After 40 and 72, another 72 changes nothing.
            if (readRtfStyle(rtf, &size, &colour, &alignment) && size > candidate.fontSize) {
                candidate.fontSize = size;
                candidate.color = colour;
                candidate.alignment = alignment;
            }
        }
        // No RTF gave a size, so the raw bytes are searched for one. Colour and alignment keep
        // their defaults.
        if (candidate.fontSize == 0) {
            for (QByteArrayView payload : std::as_const(payloads))
                candidate.fontSize = std::max(candidate.fontSize, largestWithinCeiling(fontSizeCandidates(payload)));
        }
        if (candidate.fontSize > 0)
            elements.append(std::move(candidate));
    }

    // Runs for unnamed and unsized messages too, as elements may lie deeper inside them.
    for (QByteArrayView payload : std::as_const(payloads))
        collectTextElements(payload, elements, depth + 1);
}

QList<double> fontSizeCandidates(QByteArrayView bytes)
{
    QList<double> sizes;
    for (qsizetype i = 0; i + 8 <= bytes.size(); ++i) {
        // Copied byte by byte: the double may sit at any offset.
        std::uint64_t word = 0;
        // Starts at the highest byte so that the little-endian value is built on any host: 72.0 is
        // stored as 00 00 00 00 00 00 52 40 and becomes 0x4052000000000000.
        for (int b = 7; b >= 0; --b)
            word = (word << 8) | static_cast<unsigned char>(bytes[i + b]);
        const double value = std::bit_cast<double>(word);
        // NaN and infinity fail the range test. The tolerance lets 72.0000001 through but not
        // 72.5.
        if (value >= 8.0 && value <= 800.0 && std::abs(value - std::round(value)) < 0.000001)
            sizes.append(value);
    }
    return sizes;
}

} // namespace ryx::propresenter
