// Random download URLs: the stock file name is never empty, ".", ".." or longer than 120
// characters, holds no separator, and joined to the stock folder stays directly inside it.
#include "common/FuzzCheck.h"
#include "services/StockFileName.h"

#include <QDir>
#include <QString>

using ryx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString url = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = ryx::stockFileName(url);
    check(!name.isEmpty() && name.size() <= 120);
    check(name != QStringLiteral(".") && name != QStringLiteral(".."));
    check(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0)));
    const QString folder = QStringLiteral("/data/RYX/stock");
    const QString joined = QDir::cleanPath(folder + u'/' + name);
    check(joined.startsWith(folder + u'/') && joined.lastIndexOf(u'/') == folder.size());
    return 0;
}
