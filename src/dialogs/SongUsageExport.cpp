/*
 * Exports the song usage log as CSV in steps that alternate between a worker and the GUI thread.
 * The log is loaded on a worker, the GUI thread then asks for a target and builds the report, and
 * a second worker job writes it. A cancelled file dialog ends the export silently, and a
 * successful write shows no message.
 */
#include "dialogs/SongUsageExport.h"

#include "model/store/FileOps.h"
#include "services/SongUsageLog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QThreadPool>

#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The catalogues file a tr() outside a class under its namespace.
QString tr(const char* text)
{
    return QCoreApplication::translate("ryx", text);
}

// `work` on a worker, then `done` with its result on the GUI thread.
template <class Work, class Done>
void onWorker(Work work, Done done)
{
    // The application object receives the result, so `done` runs even if the window has closed;
    // each callback must therefore deal with a null window itself.
    QThreadPool::globalInstance()->start([work = std::move(work), done = std::move(done)] {
        auto result = work();
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done, result] { done(result); },
                                  Qt::QueuedConnection);
    });
}

void saveReport(const QPointer<QWidget>& window, const QList<SongUsageEntry>& records,
                const std::shared_ptr<FileOps>& files)
{
    const QString target = QFileDialog::getSaveFileName(window, tr("Export song usage (CSV)…"),
                                                        u"Kelvane song usage.csv"_s, u"CSV (*.csv)"_s);
    if (target.isEmpty())
        return;
    // The report is turned into bytes before the worker starts, so the job holds only its own
    // copies. Its shared pointer keeps the FileOps alive until the write ends.
    const QByteArray bytes = SongUsageLog::buildCsvReport(records).toUtf8();
    onWorker([files, target, bytes] { return files->write(target, bytes); },
             [window, target](bool written) {
                 if (written)
                     return;
                 // Said even when Preferences has closed meanwhile: a lost report must not pass
                 // for a saved one.
                 QMessageBox::warning(window, tr("Song usage"),
                                      tr("The song usage report could not be saved to %1.").arg(target));
             });
}

} // namespace

void exportSongUsage(QWidget* button, std::shared_ptr<FileOps> files)
{
    if (button == nullptr || files == nullptr)
        return;
    // The window can close while the log is being read; the guarded pointer then turns null and
    // the export stops before any dialog opens.
    const QPointer<QWidget> window(button->window());
    const QString path = songUsageLogPath();
    onWorker([path] { return SongUsageLog::load(path); },
             [window, files](const QList<SongUsageEntry>& records) {
                 if (window.isNull())
                     return;
                 if (records.isEmpty()) {
                     QMessageBox::information(window, tr("Song usage"), tr("No song usage recorded yet."));
                     return;
                 }
                 saveReport(window, records, files);
             });
}

} // namespace ryx
