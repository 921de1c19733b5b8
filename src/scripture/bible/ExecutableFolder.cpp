#include "scripture/bible/ExecutableFolder.h"

#include <QCoreApplication>

namespace ryx {

namespace {

QString& overridden()
{
    static QString folder;
    return folder;
}

} // namespace

QString executableFolder()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath();
}

void overrideExecutableFolder(const QString& folder)
{
    overridden() = folder;
}

} // namespace ryx
