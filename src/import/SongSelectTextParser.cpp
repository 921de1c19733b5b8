#include "import/SongSelectTextParser.h"

#include <QHash>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The SongSelect web host, and the licensing organisation's address that its licence
// notices print.
constexpr auto songSelectHost = "songselect.ccli.com"_L1;
constexpr auto licensingAddress = "www.ccli.com"_L1;

// Only "Note:" has to start the line; the other alternatives match anywhere in it. The address is
// escaped so that its dots match dots and not any character.
const QRegularExpression& footerNoisePattern()
{
    static const QRegularExpression pattern(
        u"SongSelect|CCLI\\s+Licen[cs]e|^Note:|All rights reserved|"_s
            + QRegularExpression::escape(licensingAddress),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// A heading with no lyric lines under it is dropped here. The section is moved from, so parse
// assigns a fresh SongSection before it fills the variable again.
void appendSection(Song& song, SongSection& section, bool started)
{
    if (started && !section.lines.isEmpty())
        song.sections.append(std::move(section));
}

} // namespace

bool SongSelectTextParser::looksLikeSongSelect(const QString& text)
{
    // Looser than ccliSongNumberPattern: it needs neither the start of a line nor digits, so a
    // text can pass this test and still give parse no footer.
    static const QRegularExpression songNumber(u"CCLI\\s+Song\\s*(#|Number)"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression source(u"SongSelect|CCLI\\s+Licen[cs]e"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    return songNumber.match(text).hasMatch() && source.match(text).hasMatch();
}

// Both ends are anchored, so "Bridge over water" stays a lyric line while a lone "B" is a heading.
// "Verse 2" gives "Verse" and "2"; "V2" is no heading, as the number needs a blank before it.
const QRegularExpression& SongSelectTextParser::sectionLabelPattern()
{
    static const QRegularExpression pattern(
        u"^(verse|chorus|bridge|pre[- ]?chorus|prechorus|tag|vamp|outro|intro|interlude|refrain|ending"
        u"|v|b|c|ch|br|pc)(?:\\s+(\\d+))?\\s*$"_s,
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

const QRegularExpression& SongSelectTextParser::ccliSongNumberPattern()
{
    static const QRegularExpression pattern(u"^\\s*CCLI\\s+Song\\s*(?:#|Number)\\s*:?\\s*(\\d+)"_s,
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

QString SongSelectTextParser::canonicalSectionName(const QString& word)
{
    // Keys must be lower case with blanks for dashes, because the word is brought to that form
    // before the lookup: "Pre-Chorus" becomes "pre chorus" and finds "Pre-Chorus".
    static const QHash<QString, QString> headings{
        {u"verse"_s, u"Verse"_s},         {u"v"_s, u"Verse"_s},
        {u"chorus"_s, u"Chorus"_s},       {u"ch"_s, u"Chorus"_s},
        {u"c"_s, u"Chorus"_s},            {u"refrain"_s, u"Chorus"_s},
        {u"bridge"_s, u"Bridge"_s},       {u"br"_s, u"Bridge"_s},
        {u"b"_s, u"Bridge"_s},            {u"pre chorus"_s, u"Pre-Chorus"_s},
        {u"prechorus"_s, u"Pre-Chorus"_s}, {u"pc"_s, u"Pre-Chorus"_s},
        {u"tag"_s, u"Tag"_s},             {u"vamp"_s, u"Tag"_s},
        {u"intro"_s, u"Intro"_s},         {u"interlude"_s, u"Interlude"_s},
        {u"outro"_s, u"Outro"_s},         {u"ending"_s, u"Outro"_s},
    };
    QString key = word.toLower();
    key.replace(u'-', u' ');
    if (const auto found = headings.constFind(key); found != headings.cend())
        return *found;
    // The check keeps at(0) off an empty string. An unlisted "my-part" comes out as "My part".
    if (!key.isEmpty())
        key[0] = key.at(0).toUpper();
    return key;
}

SongSelectTextParser::Result SongSelectTextParser::parse(const QString& text)
{
    const QRegularExpression& heading = sectionLabelPattern();
    const QRegularExpression& songNumber = ccliSongNumberPattern();
    // Works on a copy, as replace changes the string in place. Without the replacement a "\r"
    // would stay at the end of every line of Windows text.
    const QStringList lines = QString(text).replace("\r\n"_L1, "\n"_L1).split(u'\n');

    // Without a song-number line this stays at the end of the text: the whole text is then body
    // and the footer loop below does not run.
    qsizetype footerStart = lines.size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (songNumber.match(lines.at(i)).hasMatch()) {
            footerStart = i;
            break;
        }
    }

    Result result;
    Song& song = result.song;
    qsizetype bodyStart = 0;
    // Only the first non-blank line can be the title. When it is a heading, bodyStart stays 0 so
    // that the section loop meets that heading again.
    for (qsizetype i = 0; i < footerStart; ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (!heading.match(line).hasMatch()) {
            song.title = line;
            bodyStart = i + 1;
        }
        break;
    }

    for (qsizetype i = footerStart; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        if (const QRegularExpressionMatch number = songNumber.match(line); number.hasMatch())
            song.ccli = number.captured(1);
        else if (line.startsWith(u'\u00a9') || line.toLower().startsWith("copyright"_L1))
            result.copyrightLines.append(line);
        else if (footerNoisePattern().match(line).hasMatch())
            continue;
        else if (song.artist.isEmpty() && result.copyrightLines.isEmpty())
            song.artist = line;
        else if (!result.copyrightLines.isEmpty())
            result.copyrightLines.append(line);
    }

    SongSection section;
    bool started = false;
    for (qsizetype i = bodyStart; i < footerStart; ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty())
            continue;
        // A heading closes the section above it, so appendSection has to run before the variable
        // is reset.
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            appendSection(song, section, started);
            section = SongSection();
            section.label = canonicalSectionName(match.captured(1));
            if (const QString number = match.captured(2); !number.isEmpty())
                section.label += u' ' + number;
            started = true;
            continue;
        }
        // Lyrics above the first heading, or in a text without headings, go into a section of
        // their own.
        if (!started) {
            section = SongSection();
            section.label = u"Verse 1"_s;
            started = true;
        }
        section.lines.append(line);
    }
    // No heading follows the last section, so it is stored here.
    appendSection(song, section, started);

    // Set before the check for sections, so a failed result still carries what the footer gave.
    song.copyright = result.copyrightLines.join(u' ');
    if (song.sections.isEmpty()) {
        result.error = u"no lyrics in it"_s;
        return result;
    }
    // Reached when the first non-blank line was a heading, or when there was none before the
    // footer.
    if (song.title.isEmpty())
        song.title = u"Imported Song"_s;
    result.ok = true;
    return result;
}

// The value is encoded before it enters the query, and StrictMode keeps those escapes as they are:
// "a+b c" is sent as "a%2Bb%20c".
QString songSelectSearchUrl(const QString& query)
{
    QUrl url;
    url.setScheme(u"https"_s);
    url.setHost(songSelectHost);
    url.setPath(u"/search/results"_s);
    // Every reserved character of the value is encoded: QUrlQuery would leave "+" raw, which
    // a form decoder reads as a blank, and would take "%20" in the text as already encoded.
    url.setQuery(u"search="_s + QString::fromLatin1(QUrl::toPercentEncoding(query)), QUrl::StrictMode);
    return url.toString(QUrl::FullyEncoded);
}

} // namespace ryx
