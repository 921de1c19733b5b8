// Files handed to the program: read on the opener's worker, committed here file by file.
#include "app/ShellWindow.h"

#include "app/shell/DocumentOpener.h"
#include "documentio/RyxDocumentIO.h"

#include "documents/packages/DocumentsFolder.h"
#include "engine/KelvaneEngine.h"
#include "importwizard/ImportWizardDialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QThreadPool>
#include <QStatusBar>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace ryx {

void ShellWindow::openFiles(const QStringList& paths)
{
    if (!paths.isEmpty()) {
        if (!m_opener) {
            m_opener = new DocumentOpener(this);
            connect(m_opener, &DocumentOpener::documentRead, this, &ShellWindow::commitOpenedDocument);
            connect(m_opener, &DocumentOpener::otherFiles, this, &ShellWindow::openImportWizard);
        }
        m_opener->open(paths);
    }
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void ShellWindow::commitOpenedDocument(const OpenedDocument& document)
{
    QString message;
    const bool stored = RyxDocumentIO::commitOpenedDocument(document, *m_engine, &message);
    if (stored) {
        statusBar()->showMessage(message, 8000);
        return;
    }
    // Not modal: the files after it go on while the operator reads it.
    auto* box = new QMessageBox(QMessageBox::Warning, tr("Open"), message, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void ShellWindow::openImportWizard(const QStringList& paths)
{
    // Not modal: the operator goes on in the main window while the wizard waits.
    auto* wizard = new ImportWizardDialog(m_engine, this);
    wizard->setAttribute(Qt::WA_DeleteOnClose);
    wizard->addPaths(paths);
    wizard->show();
}

void ShellWindow::backUpLibraryToDocuments()
{
    // One at a time: a second backup would write and prune the same files.
    if (m_backupRunning)
        return;
    m_backupRunning = true;
    // Copies taken here; the writing and zipping run on a worker while the outputs go on.
    const LibrarySnapshot library = LibrarySnapshot::of(*m_engine);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QPointer<ShellWindow> self(this);
    QThreadPool::globalInstance()->start([self, library] {
        const QString summary = RyxDocumentIO::backupToDocuments(library);
        const QString folder = ensureDocumentsFolder();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, summary, folder] {
                QApplication::restoreOverrideCursor();
                if (self)
                    self->showBackupDone(summary, folder);
            },
            Qt::QueuedConnection);
    });
}

void ShellWindow::showBackupDone(const QString& summary, const QString& folder)
{
    m_backupRunning = false;
    auto* box = new QMessageBox(QMessageBox::Information, tr("Library backed up"), tr("Library backed up"),
                                QMessageBox::NoButton, this);
    box->setObjectName(u"BackupDone"_s);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setInformativeText(summary);
    box->addButton(tr("OK"), QMessageBox::AcceptRole);
    QPushButton* show = box->addButton(tr("Show in Explorer"), QMessageBox::ActionRole);
    connect(box, &QMessageBox::finished, this, [box, show, folder] {
        if (box->clickedButton() == show)
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
    box->open();
}

} // namespace ryx
