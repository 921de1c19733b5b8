#include "import/SongLyrics.h"

#include "import/ChordPro.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr qsizetype kBracketedHeaderLimit = 64;
constexpr qsizetype kKeywordHeaderLimit = 24;

constexpr std::array kHeaderKeywords{
    u"verse",      u"chorus", u"pre-chorus", u"prechorus",    u"bridge",     u"intro",
    u"outro",      u"tag",    u"refrain",    u"vamp",         u"interlude",  u"ending",
    u"coda",       u"instrumental",          u"turnaround",   u"chant",
};

constexpr std::array<std::pair<QChar, QChar>, 4> kBrackets{{
    {u'[', u']'},
    {u'(', u')'},
    {u'{', u'}'},
    {u'<', u'>'},
}};

bool isBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

// A header's text without its trailing ":" and "-" (and the blanks between them, so the
// label reads back as itself).
QString withoutTrailingMarks(QString text)
{
    qsizetype end = text.size();
    while (end > 0) {
        const QChar c = text.at(end - 1);
        if (c != u':' && c != u'-' && !c.isSpace())
            break;
        --end;
    }
    text.truncate(end);
    return text.trimmed();
}

QString labelLine(const QString& label)
{
    QStringList probe{label};
    if (detectSectionHeader(probe) == label && probe.isEmpty())
        return label;
    const QString bracketed = u'[' + label + u']';
    probe = {bracketed};
    if (detectSectionHeader(probe) == label)
        return bracketed;
    return label;
}

} // namespace

QString detectSectionHeader(QStringList& lines)
{
    while (!lines.isEmpty() && isBlank(lines.first()))
        lines.removeFirst();
    if (lines.isEmpty())
        return {};

    const QString candidate = lines.first().trimmed();
    QString header;
    bool bracketed = false;
    for (const auto& [open, close] : kBrackets) {
        if (candidate.size() >= 2 && candidate.startsWith(open) && candidate.endsWith(close)) {
            bracketed = true;
            if (candidate.size() > kBracketedHeaderLimit)
                return {};
            header = withoutTrailingMarks(candidate.mid(1, candidate.size() - 2));
            // "[]" or "(:)" names nothing: kept as a lyric line rather than dropped, so a
            // block that starts with it reads back the same after it is written out.
            if (header.isEmpty())
                return {};
            break;
        }
    }
    if (!bracketed) {
        if (candidate.size() > kKeywordHeaderLimit)
            return {};
        const QString lower = candidate.toLower();
        const bool keyword = std::any_of(kHeaderKeywords.begin(), kHeaderKeywords.end(),
                                         [&](const char16_t* word) { return lower.contains(QStringView(word)); });
        if (!keyword)
            return {};
        header = candidate;
    }
    lines.removeFirst();
    return withoutTrailingMarks(header);
}

QString carriedLabel(QStringList& lines, QString& lastLabel)
{
    QString label = detectSectionHeader(lines);
    if (label.isEmpty())
        label = lastLabel;
    else
        lastLabel = label;
    return label;
}

QString defaultSectionColor(const QString& label)
{
    const QStringList words = label.split(u' ', Qt::SkipEmptyParts);
    const QString word = (words.isEmpty() ? label : words.first()).toLower();
    static const QHash<QString, QString> colors{
        {u"verse"_s, u"#3B82F6"_s},     {u"chorus"_s, u"#F97316"_s},       {u"post-chorus"_s, u"#FB923C"_s},
        {u"bridge"_s, u"#A855F7"_s},    {u"pre-chorus"_s, u"#14B8A6"_s},   {u"hook"_s, u"#EC4899"_s},
        {u"pre-hook"_s, u"#06B6D4"_s},  {u"post-hook"_s, u"#0EA5E9"_s},    {u"refrain"_s, u"#EF4444"_s},
        {u"tag"_s, u"#22C55E"_s},       {u"intro"_s, u"#64748B"_s},        {u"outro"_s, u"#64748B"_s},
        {u"ending"_s, u"#64748B"_s},    {u"coda"_s, u"#64748B"_s},         {u"interlude"_s, u"#EAB308"_s},
        {u"instrumental"_s, u"#EAB308"_s},
    };
    return colors.value(word, u"#3B82F6"_s);
}

QList<SongSection> sectionsFromLyrics(const QString& lyrics)
{
    QList<SongSection> sections;
    QString lastLabel;
    for (QStringView block : lyricsBlocks(lyrics)) {
        SongSection section{QString()};
        section.lines = block.toString().split(u'\n');
        section.label = carriedLabel(section.lines, lastLabel);
        while (!section.lines.isEmpty() && isBlank(section.lines.last()))
            section.lines.removeLast();
        section.labelColor = defaultSectionColor(section.label);
        sections.append(std::move(section));
    }
    return sections;
}

std::optional<QList<SongSection>> headedLyricSections(const QString& text, QString& title)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const QChar c = i < text.size() ? text.at(i) : QChar(u'\n');
        if (c != u'\n' && c != u'\r' && c != QChar(0x85) && c != QChar(0x2028) && c != QChar(0x2029))
            continue;
        const QString line = trimLyricSpace(text.mid(start, i - start));
        if (parseChordProDirective(line))
            return std::nullopt;
        lines.append(line);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }

    QList<SongSection> sections = sectionsFromLyrics(lines.join(u'\n'));
    if (std::none_of(sections.cbegin(), sections.cend(), [](const SongSection& s) { return !s.label.isEmpty(); }))
        return std::nullopt;
    if (sections.size() > 1 && sections.first().label.isEmpty() && sections.first().lines.size() == 1) {
        title = sections.first().lines.first();
        sections.removeFirst();
    }
    return sections;
}

QString lyricsFromSong(const Song& song)
{
    QStringList blocks;
    blocks.reserve(song.sections.size());
    for (const SongSection& section : song.sections) {
        QStringList block;
        block.reserve(section.lines.size() + 1);
        if (!section.label.isEmpty())
            block.append(labelLine(section.label));
        block.append(section.lines);
        blocks.append(block.join(u'\n'));
    }
    return blocks.join("\n\n"_L1);
}

} // namespace ryx
