#include "import/SongSelectTextParser.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ryx {

bool SongSelectTextParser::looksLikeSongSelect(const QString& text)
{
    static const QRegularExpression songNumber(u"CCLI\\s+Song\\s*(#|Number)"_s,
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression source(u"SongSelect|CCLI\\s+Licen[cs]e"_s,
                                           QRegularExpression::CaseInsensitiveOption);
    return songNumber.match(text).hasMatch() && source.match(text).hasMatch();
}

SongSelectTextParser::Result SongSelectTextParser::parse(const QString& text)
{
    Q_UNUSED(text);
    Result result;
    result.error = u"no lyrics in it"_s;
    return result;
}

QString SongSelectTextParser::canonicalSectionName(const QString& word)
{
    return word;
}

const QRegularExpression& SongSelectTextParser::sectionLabelPattern()
{
    static const QRegularExpression pattern;
    return pattern;
}

const QRegularExpression& SongSelectTextParser::ccliSongNumberPattern()
{
    static const QRegularExpression pattern;
    return pattern;
}

QString songSelectSearchUrl(const QString& query)
{
    return query;
}

} // namespace ryx
