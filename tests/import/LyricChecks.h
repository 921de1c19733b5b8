#pragma once

// What every lyric read must hold whatever the text, shared by the unit tests and the fuzz
// targets. Each returns the first broken property, empty when all hold.
#include "import/ChordPro.h"
#include "import/SongSelectTextParser.h"

#include <QRegularExpression>
#include <QSet>

namespace ryx::test {

inline bool isLyricBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c.category() == QChar::Separator_Space;
}

// At least one slide; a blank slide only alone, without lines or label; text slides with
// non-empty lines trimmed of lyric space, holding no chord bracket, line end, tab or double
// space; distinct ids. Without a "{" in the text nothing can be a title directive.
inline QString chordProBroken(const QString& text, const ChordProSong& song)
{
    using namespace Qt::StringLiterals;
    if (song.slides.isEmpty())
        return u"no slide"_s;
    if (!text.contains(u'{') && song.title != u"Imported Song"_s)
        return u"a title without a title directive: "_s + song.title;
    if (song.title != u"Imported Song"_s && !text.contains(song.title))
        return u"a title that is not in the text: "_s + song.title;
    QSet<QString> ids;
    for (const Slide& slide : song.slides) {
        if (slide.id.isEmpty() || ids.contains(slide.id))
            return u"an empty or repeated slide id"_s;
        ids.insert(slide.id);
        if (slide.kind == SlideKind::Blank) {
            if (song.slides.size() != 1 || !slide.lines.isEmpty() || !slide.sectionLabel.isEmpty())
                return u"a blank slide beside others, or with lines or a label"_s;
            continue;
        }
        if (slide.kind != SlideKind::Text || slide.lines.isEmpty())
            return u"a slide that is neither text with lines nor blank"_s;
        for (const QString& line : slide.lines) {
            if (line.isEmpty() || isLyricBlank(line.front()) || isLyricBlank(line.back()))
                return u"an empty or untrimmed line: \""_s + line + u'"';
            if (line.contains(u'[') || line.contains(u']'))
                return u"a chord bracket left in \""_s + line + u'"';
            if (line.contains(u'\t') || line.contains("  "_L1))
                return u"blanks not collapsed in \""_s + line + u'"';
            for (const QChar c : line) {
                const char16_t u = c.unicode();
                if (u == u'\r' || u == u'\n' || u == 0x85 || u == 0x2028 || u == 0x2029)
                    return u"a line end inside \""_s + line + u'"';
            }
        }
    }
    return {};
}

// ok exactly when there are sections; each section labelled by a canonical heading with an
// optional number and holding trimmed, non-empty lines; the copyright is the join of its
// lines; the number is digits; the arrangement stays empty.
inline QString songSelectBroken(const SongSelectTextParser::Result& result)
{
    using namespace Qt::StringLiterals;
    static const QRegularExpression label(u"^(Verse|Chorus|Bridge|Pre-Chorus|Tag|Intro|Interlude|Outro)( \\d+)?$"_s);
    static const QRegularExpression digits(u"^\\d*$"_s);
    const Song& song = result.song;
    if (result.ok != !song.sections.isEmpty())
        return u"ok does not follow the sections"_s;
    if (result.ok ? !result.error.isEmpty() || song.title.isEmpty() : result.error != u"no lyrics in it"_s)
        return u"error or title do not follow ok: "_s + result.error;
    if (song.rev != 1 || !song.arrangement.isEmpty() || song.id.isEmpty())
        return u"revision, arrangement or id changed"_s;
    if (song.copyright != result.copyrightLines.join(u' '))
        return u"the copyright is not the join of its lines"_s;
    if (!digits.match(song.ccli).hasMatch())
        return u"a CCLI number that is not digits: "_s + song.ccli;
    QSet<QString> ids;
    for (const SongSection& section : song.sections) {
        if (section.id.isEmpty() || ids.contains(section.id))
            return u"an empty or repeated section id"_s;
        ids.insert(section.id);
        if (!label.match(section.label).hasMatch() || !section.labelColor.isEmpty())
            return u"a label that is no heading: "_s + section.label;
        if (section.lines.isEmpty())
            return u"a section without lines"_s;
        for (const QString& line : section.lines) {
            if (line.isEmpty() || line != line.trimmed() || line.contains(u'\n'))
                return u"an empty or untrimmed line: \""_s + line + u'"';
            if (SongSelectTextParser::sectionLabelPattern().match(line).hasMatch())
                return u"a heading taken as a lyric line: "_s + line;
        }
    }
    return {};
}

} // namespace ryx::test
