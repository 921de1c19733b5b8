#include "app/shell/DocumentsFolderOpener.h"

#include "documents/packages/DocumentsFolder.h"

#include <QDesktopServices>
#include <QUrl>

namespace ryx {

void openDocumentsFolder()
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(ensureDocumentsFolder()));
}

} // namespace ryx
