#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace ryx {

class ImportRun;
class KelvaneEngine;
struct WorkerHandOff;

// The front door to every importer: files and folders are queued (file dialog, folder
// scan, drops, or files the shell hands over), then SOURCE, PREVIEW, IMPORT and SUMMARY,
// one summary line per queued item. The import itself runs on an ImportRun, which reads
// off the GUI thread and applies here; closing the dialog cancels it.
class ImportWizardDialog : public QDialog {
    Q_OBJECT

public:
    // What the two add buttons ask the operator for.
    struct ChooserRequest {
        bool folder = false;  // one folder ("Add ProPresenter folder…") or files ("Add files…")
        QString title;
        QString nameFilter;   // files only
        QString startFolder;  // empty: the platform's choice
    };
    // Asks for paths; an empty list when the operator cancelled.
    using PathChooser = std::function<QStringList(QWidget* parent, const ChooserRequest& request)>;

    enum Step { Source = 0, Preview = 1, Import = 2, Summary = 3 };

    // Without an engine every importable item is reported as skipped.
    explicit ImportWizardDialog(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~ImportWizardDialog() override;

    // Replaces the platform's file and folder dialogs (tests); an empty function restores them.
    static void setPathChooser(PathChooser chooser);

    // Expands the paths (folders walked eight levels down) on a worker, then queues the
    // ones not queued yet, goes to SOURCE and emits pathsAdded. Returns at once; scans end
    // in the order they were asked for.
    void addPaths(const QStringList& paths);

    QStringList queuedPaths() const { return m_queuedPaths; }
    int step() const { return m_step; }
    bool isScanning() const { return m_scansPending > 0; }

signals:
    // A scan's paths were queued: how many of them were new.
    void pathsAdded(int added);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Every way the dialog ends (Close, Done, Escape, the window's close button) passes here.
    void done(int result) override;

private:
    void setStep(int step);
    void refreshQueueList();
    void runImport();
    void addFiles();
    void addProPresenterFolder();
    struct Scan;
    void startScan(const QStringList& paths, const QString& chosenFolder);
    void launchScan();
    void applyScan(const Scan& scan);
    int appendNew(const Scan& scan);
    void finishRun();
    void cancelRun();

    KelvaneEngine* m_engine = nullptr;
    QStringList m_queuedPaths;
    QStringList m_queuedFormats; // each queued path's format word, read once, on a worker
    std::shared_ptr<WorkerHandOff> m_scans; // shared with the scans' jobs
    int m_scansPending = 0; // asked for and not applied yet
    QList<QPair<QStringList, QString>> m_waitingScans; // paths and chosen folder, not started
    int m_step = Source;
    QPointer<ImportRun> m_run;

    QStackedWidget* m_pages = nullptr;
    QListWidget* m_sourceList = nullptr;
    QListWidget* m_resultsList = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_countLabel = nullptr;
    QList<QLabel*> m_stepCaptions;
    QPushButton* m_back = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_next = nullptr;
};

} // namespace ryx
