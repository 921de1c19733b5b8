#include "import/ChordPro.h"

using namespace Qt::StringLiterals;

namespace ryx {

ChordProSong parseChordPro(const QString& text)
{
    Q_UNUSED(text);
    return {u"Imported Song"_s, {Slide()}};
}

std::optional<ChordProDirective> parseChordProDirective(const QString& line)
{
    Q_UNUSED(line);
    return std::nullopt;
}

QString titleCaseWords(const QString& text)
{
    return text;
}

QString trimLyricSpace(const QString& text)
{
    return text;
}

} // namespace ryx
