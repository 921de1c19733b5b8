// Lyrics built from the bytes out of pieces that meet the header rules (keywords, bracket
// pairs, trailing ":" and "-", blanks, line feeds, long lines, lone surrogates) are cut
// into sections, written back as lyrics and read again. Every non-empty block is one
// section, detection only takes lines off the front, and once read, a song written out and
// read back stays the same.
#include "common/FuzzCheck.h"
#include "import/SongLyrics.h"

#include <QList>
#include <QString>

using ryx::fuzz::check;

namespace {

const QList<QString>& pieces()
{
    static const QList<QString> list = {
        QStringLiteral("\n"), QStringLiteral("\n\n"), QStringLiteral("\n\n\n"), QStringLiteral(" "),
        QStringLiteral("\t"), QStringLiteral("\r"), QStringLiteral("Chorus"), QStringLiteral("verse 2"),
        QStringLiteral("Pre-Chorus"), QStringLiteral("TAG"), QStringLiteral("vintage"), QStringLiteral("Hook"),
        QStringLiteral("["), QStringLiteral("]"), QStringLiteral("("), QStringLiteral(")"), QStringLiteral("{"),
        QStringLiteral("}"), QStringLiteral("<"), QStringLiteral(">"), QStringLiteral(":"), QStringLiteral("-"),
        QStringLiteral("x2"), QStringLiteral("grace"), QStringLiteral("a"), QString(QChar(0x00A0)),
        QString(QChar(0x00E9)), QString(QChar(0xD800)), QString(QChar(0x2026)),
    };
    return list;
}

QString lyricsFrom(const uint8_t* data, size_t size)
{
    QString lyrics;
    for (size_t i = 0; i < size; ++i) {
        const uint8_t byte = data[i];
        if (byte >= 250 && !lyrics.isEmpty()) {
            if (lyrics.size() < 400)
                lyrics += lyrics.right(20).repeated(1 + byte % 4); // long lines
            continue;
        }
        lyrics += pieces().at(byte % pieces().size());
    }
    return lyrics;
}

ryx::Song songOf(const QList<ryx::SongSection>& sections)
{
    ryx::Song song{QString()};
    song.sections = sections;
    return song;
}

bool sameSections(const QList<ryx::SongSection>& a, const QList<ryx::SongSection>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a.at(i).label != b.at(i).label || a.at(i).lines != b.at(i).lines || a.at(i).labelColor != b.at(i).labelColor)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096)
        return 0;
    const QString lyrics = lyricsFrom(data, size);
    const QStringList blocks = lyrics.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);

    const QList<ryx::SongSection> sections = ryx::sectionsFromLyrics(lyrics);
    check(sections.size() == blocks.size());
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        QStringList lines = blocks.at(i).split(QLatin1Char('\n'));
        const QStringList before = lines;
        const QString label = ryx::detectSectionHeader(lines);
        // Only lines off the front, and a label only with its line.
        check(lines.size() <= before.size());
        check(before.mid(before.size() - lines.size()) == lines);
        check(label.isEmpty() || lines.size() < before.size());
        check(label == label.trimmed() && !label.contains(QLatin1Char('\n')));
        const ryx::SongSection& section = sections.at(i);
        check(section.lines.isEmpty() || !section.lines.last().trimmed().isEmpty());
        check(section.labelColor == ryx::defaultSectionColor(section.label));
    }

    const QList<ryx::SongSection> once = ryx::sectionsFromLyrics(ryx::lyricsFromSong(songOf(sections)));
    const QString written = ryx::lyricsFromSong(songOf(once));
    const QList<ryx::SongSection> twice = ryx::sectionsFromLyrics(written);
    check(sameSections(once, twice));
    check(ryx::lyricsFromSong(songOf(twice)) == written);
    return 0;
}
