// The service as a whole: starting a new one and writing the running order out. Both
// exports copy what they write here and write it on a worker; the result comes back to
// the window, and each entry stays off while its export runs.
#include "app/ShellWindow.h"

#include "documentio/PresentationDocument.h"
#include "documentio/RyxDocumentIO.h"
#include "documents/packages/DocumentEnvelope.h"
#include "documents/packages/DocumentsFolder.h"
#include "documents/packages/FileNames.h"
#include "engine/KelvaneEngine.h"
#include "model/store/LocalFileOps.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QThreadPool>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The menu entry may not have been made (a window without its menu bar).
void setEntryEnabled(QAction* entry, bool enabled)
{
    if (entry)
        entry->setEnabled(enabled);
}

QString withSuffix(const QString& path, const QString& suffix)
{
    const QString ending = u'.' + suffix;
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

// "st-" and eight hex digits of a fresh UUID: two exports of one service never share an id.
QString newPlaylistId()
{
    return u"st-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).remove(u'-').left(8);
}

// Runs `work` on a worker, then `done` with the window (null once it is gone) and the
// result on the GUI thread.
template<typename Work, typename Done>
void runExport(ShellWindow* window, Work work, Done done)
{
    const QPointer<ShellWindow> self(window);
    QThreadPool::globalInstance()->start([self, work = std::move(work), done = std::move(done)] {
        auto result = work();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, done, result] { done(self.data(), result); },
            Qt::QueuedConnection);
    });
}

} // namespace

void ShellWindow::newService()
{
    const qsizetype count = m_engine->runningOrder.size();
    if (count > 0) {
        QMessageBox box(QMessageBox::Question, tr("New Service"),
                        tr("Clear the running order and start a new service?\n\n%n cue(s) will be removed. Songs in "
                           "your library are not affected.",
                           nullptr, int(count)),
                        QMessageBox::Yes | QMessageBox::Cancel, this);
        box.setDefaultButton(QMessageBox::Cancel);
        if (box.exec() != QMessageBox::Yes)
            return;
    }
    // Ids first: each removal changes the running order under an index walk.
    QStringList ids;
    for (const Cue& cue : std::as_const(m_engine->runningOrder))
        ids.append(cue.id);
    for (const QString& id : std::as_const(ids))
        m_engine->removeCue(id);
    m_engine->setServiceName(u"Untitled Service"_s);
    statusBar()->showMessage(tr("New service started."), 4000);
}

void ShellWindow::exportServicePackage()
{
    if (m_packageExportRunning)
        return;
    if (m_engine->runningOrder.isEmpty()) {
        statusBar()->showMessage(tr("The running order is empty — add songs before exporting it."), 6000);
        return;
    }
    const QString name = m_engine->serviceName.isEmpty() ? tr("Service") : m_engine->serviceName;
    const QString suggested = documentsSubfolder(PlaylistsFolder, ensureDocumentsFolder()) + u'/'
        + safeFileName(name, QLatin1String(playlistSuffix));
    m_packageExportRunning = true;
    QString target = QFileDialog::getSaveFileName(this, tr("Export Service"), suggested,
                                                  tr("Kelvane Playlist (*.ryxPlaylist)"));
    if (target.isEmpty()) {
        m_packageExportRunning = false;
        return;
    }
    target = withSuffix(target, QLatin1String(playlistSuffix));

    QStringList cueIds;
    for (const Cue& cue : std::as_const(m_engine->runningOrder))
        cueIds.append(cue.id);
    const LibrarySnapshot library = LibrarySnapshot::of(*m_engine);
    const QString playlistName = QFileInfo(target).completeBaseName();
    const QString id = newPlaylistId();
    const QString description = tr("Exported from Kelvane");
    FileOps* files = m_exportFiles;

    setEntryEnabled(m_exportPackageAction, false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct Outcome {
        bool written = false;
        QString error;
    };
    runExport(
        this,
        [=] {
            Outcome outcome;
            outcome.written = RyxDocumentIO::exportPlaylistPackage(playlistName, id, description, cueIds, library,
                                                                   target, &outcome.error, files);
            return outcome;
        },
        [target](ShellWindow* window, const Outcome& outcome) {
            QApplication::restoreOverrideCursor();
            if (!window)
                return;
            window->m_packageExportRunning = false;
            setEntryEnabled(window->m_exportPackageAction, true);
            if (outcome.written) {
                window->statusBar()->showMessage(tr("Exported the service to %1").arg(QFileInfo(target).fileName()),
                                                6000);
                return;
            }
            auto* box = new QMessageBox(QMessageBox::Warning, tr("Export Service"),
                                        tr("Couldn't export the service: %1").arg(outcome.error), QMessageBox::Ok,
                                        window);
            box->setTextFormat(Qt::PlainText); // the reason may name a file
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        });
}

void ShellWindow::exportPresentation()
{
    if (m_presentationExportRunning)
        return;
    m_presentationExportRunning = true;
    QString target = QFileDialog::getSaveFileName(this, tr("Export Presentation"), m_engine->serviceName + u".json"_s,
                                                  u"Kelvane Presentation (*.json)"_s);
    if (target.isEmpty()) {
        m_presentationExportRunning = false;
        return;
    }
    target = withSuffix(target, u"json"_s);

    const QList<Cue> cues = m_engine->runningOrder;
    const QString title = m_engine->serviceName;
    FileOps* files = m_exportFiles ? m_exportFiles : LocalFileOps::shared().get(); // the shared one lives on

    setEntryEnabled(m_exportPresentationAction, false);
    runExport(
        this, [=] { return files->write(target, presentationDocument(cues, title)); },
        [target, count = cues.size()](ShellWindow* window, bool written) {
            if (!window)
                return;
            window->m_presentationExportRunning = false;
            setEntryEnabled(window->m_exportPresentationAction, true);
            if (written)
                window->statusBar()->showMessage(
                    tr("Exported %1 cue(s) to %2").arg(QString::number(count), QFileInfo(target).fileName()), 5000);
            else
                window->statusBar()->showMessage(tr("Export failed: could not write %1").arg(target), 6000);
        });
}

} // namespace ryx
