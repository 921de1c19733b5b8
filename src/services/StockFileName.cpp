/*
 * Turns a download URL into a local file name: it filters the decoded last path segment one
 * character at a time and falls back to a hash of the whole URL.
 */
#include "services/StockFileName.h"

#include <QHashFunctions>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr qsizetype kMaxNameLength = 120;

bool keptInName(char16_t c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-'
        || c == '_';
}

} // namespace

QString stockFileName(const QString& url)
{
    const QString segment = QUrl(url).fileName(QUrl::FullyDecoded);
    QString name;
    name.reserve(std::min(segment.size(), kMaxNameLength));
    // "..my photo.jpg" becomes "myphoto.jpg": both dots come while name is still empty, and the
    // space isn't kept.
    for (QChar c : segment) {
        if (name.size() == kMaxNameLength)
            break;
        // Dropping leading dots as they come keeps hidden files and "." / ".." out.
        if (keptInName(c.unicode()) && !(name.isEmpty() && c == u'.'))
            name.append(c);
    }
    if (name.isEmpty())
        name = u"pixabay-%1"_s.arg(QString::number(qHash(url, size_t(0)), 16));
    return name;
}

} // namespace ryx
