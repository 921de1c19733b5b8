/*
 * Builds the credit text by collecting the parts that are present and joining them.
 */
#include "engine/songs/SongCreditLine.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ryx {

QString songCreditLine(const QString& title, const QString& artist, const QString& copyright,
                       const QString& ccli)
{
    const QString by = artist.trimmed();
    const QString rights = copyright.trimmed();
    const QString number = ccli.trimmed();
    if (by.isEmpty() && rights.isEmpty())
        return {};
    // The title is used untrimmed. "Dawn" without an artist but with the rights "Public Domain"
    // gives "Dawn · Public Domain".
    QStringList parts{by.isEmpty() ? title : title + u" \u2014 "_s + by};
    if (!rights.isEmpty())
        parts.append(rights);
    if (!number.isEmpty())
        parts.append(u"CCLI Song # "_s + number);
    return parts.join(u" \u00b7 "_s);
}

} // namespace ryx
