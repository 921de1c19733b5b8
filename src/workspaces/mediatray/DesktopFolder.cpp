#include "workspaces/mediatray/DesktopFolder.h"

#include "workspaces/mediatray/TrayTasks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QUrl>

namespace ryx {

void openFolderOnDesktop(TrayTasks& tasks, QObject* context, const QString& folder)
{
    if (folder.isEmpty() || !context)
        return;
    const QPointer<QObject> guard(context);
    tasks.start([guard, folder](const std::atomic_bool& cancelled) {
        const QFileInfo info(folder);
        if (cancelled || !info.isDir())
            return;
        const QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        // Posted to the application, and the pointer read only on the GUI thread, where
        // the tray goes.
        QMetaObject::invokeMethod(
            qApp,
            [guard, url] {
                if (guard)
                    QDesktopServices::openUrl(url);
            },
            Qt::QueuedConnection);
    });
}

} // namespace ryx
