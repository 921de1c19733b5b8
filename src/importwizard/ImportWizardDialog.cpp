// The import wizard: the queue, its four steps, and the run that imports it.
#include "importwizard/ImportWizardDialog.h"

#include "documents/packages/DocumentsFolder.h"
#include "import/ImportKinds.h"
#include "importwizard/ImportRun.h"
#include "importwizard/ImportWorkers.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr QColor kAccent{200, 16, 46};
constexpr QColor kHairline{42, 42, 42};
// Folders are searched this many levels below the folder given.
constexpr int kFolderDepth = 8;

// One chooser serves the whole program. It is returned by reference so that setPathChooser can
// replace it in place.
ImportWizardDialog::PathChooser& pathChooser()
{
    static ImportWizardDialog::PathChooser chooser;
    return chooser;
}

QStringList choosePaths(QWidget* parent, const ImportWizardDialog::ChooserRequest& request)
{
    // An empty std::function tests false, and that is what lets the request through to the
    // platform dialogs below.
    if (const ImportWizardDialog::PathChooser& chooser = pathChooser())
        return chooser(parent, request);
    if (!request.folder)
        return QFileDialog::getOpenFileNames(parent, request.title, request.startFolder, request.nameFilter);
    const QString folder = QFileDialog::getExistingDirectory(parent, request.title, request.startFolder,
                                                             QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns an empty string. Wrapped as it is, that would make a list
    // holding one empty path instead of the empty list a PathChooser promises on cancel.
    return folder.isEmpty() ? QStringList() : QStringList{folder};
}

QFrame* makeSeparator()
{
    auto* line = new QFrame;
    line->setFixedHeight(1);
    line->setStyleSheet(u"background:%1;"_s.arg(kHairline.name(QColor::HexRgb)));
    return line;
}

QListWidget* makeBareList(const QString& objectName)
{
    auto* list = new QListWidget;
    list->setObjectName(objectName);
    list->setFrameShape(QFrame::NoFrame);
    list->setStyleSheet(u"QListWidget{background:transparent;}"_s);
    return list;
}

QPushButton* makeButton(const QString& text, const QString& objectName)
{
    auto* button = new QPushButton(text);
    button->setObjectName(objectName);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// Files and folders are named as the file system spells them: never read as markup.
void showPlainInformation(QWidget* parent, const QString& title, const QString& text)
{
    // The box lives on the heap and deletes itself on closing because open() returns at once:
    // applyScan goes on to launch the next scan and to emit pathsAdded while the box is still
    // showing.
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

// What a scan found: the paths in walk order, each with its format word.
struct ImportWizardDialog::Scan {
    QStringList found;
    // The word at an index belongs to the path at the same index in `found`; launchScan fills
    // both.
    QStringList formats;
    QString chosenFolder; // the folder the folder button chose; empty for other scans
    // Worked out only when a folder was chosen with the folder button; true keeps applyScan from
    // showing either of its message boxes.
    bool libraryFolder = false;
};

ImportWizardDialog::ImportWizardDialog(KelvaneEngine* engine, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_scans(std::make_shared<WorkerHandOff>())
{
    // Set before a scan can start. The jobs share ownership of the hand-off, so it outlives the
    // dialog if a walk is still going, and they reach the dialog only through this pointer, under
    // the mutex.
    m_scans->receiver = this;
    setWindowTitle(tr("Import Wizard"));
    setMinimumSize(640, 480);
    setAcceptDrops(true);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(QColor(8, 8, 8).name(QColor::HexRgb)));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"tray.and.arrow.down"_s, kAccent, 15));
    header->addWidget(icon);
    auto* title = new QLabel(tr("IMPORT WIZARD"));
    title->setObjectName(u"wizardTitle"_s);
    title->setFont(monoFontSpaced(12, 2));
    title->setStyleSheet(u"color:white;"_s);
    header->addWidget(title);
    header->addStretch();
    const QStringList captions = {tr("SOURCE"), tr("PREVIEW"), tr("IMPORT"), tr("SUMMARY")};
    for (qsizetype i = 0; i < captions.size(); ++i) {
        if (i > 0) {
            auto* chevron = new QLabel;
            chevron->setPixmap(tintedSvgPixmap(u"chevron.right"_s, QColor(255, 255, 255, 89), 10));
            header->addWidget(chevron);
        }
        auto* caption = new QLabel(captions.at(i));
        caption->setObjectName(u"stepCaption%1"_s.arg(i));
        caption->setFont(monoFontSpaced(9, 1.5));
        header->addWidget(caption);
        // A caption's place in this list is its Step value; setStep relies on that to highlight
        // the current one.
        m_stepCaptions << caption;
    }
    root->addLayout(header);
    root->addWidget(makeSeparator());

    // Pages are added in Step order, source 0, preview 1 and results 2, because setStep selects
    // them by index.
    m_pages = new QStackedWidget;
    m_pages->setObjectName(u"wizardPages"_s);

    auto* source = new QWidget;
    source->setObjectName(u"sourcePage"_s);
    auto* sourceColumn = new QVBoxLayout(source);
    sourceColumn->setContentsMargins(16, 16, 16, 16);
    sourceColumn->setSpacing(12);
    auto* hint = new QLabel(tr("Drop files here, or use “Add files…”"));
    hint->setObjectName(u"dropHint"_s);
    hint->setAlignment(Qt::AlignCenter);
    hint->setFixedHeight(160);
    hint->setFont(uiFont(13));
    hint->setStyleSheet(u"color:rgba(255,255,255,0.5);border:2px dashed %1;border-radius:8px;"_s.arg(
        kHairline.name(QColor::HexRgb)));
    sourceColumn->addWidget(hint);
    auto* addRow = new QHBoxLayout;
    QPushButton* addFilesButton = makeButton(tr("Add files…"), u"addFilesButton"_s);
    QPushButton* addFolderButton = makeButton(tr("Add ProPresenter folder…"), u"addFolderButton"_s);
    addFolderButton->setToolTip(
        tr("Take every presentation under a folder, including a whole ProPresenter library, in one pass."));
    addRow->addWidget(addFilesButton);
    addRow->addWidget(addFolderButton);
    addRow->addStretch();
    m_countLabel = new QLabel;
    m_countLabel->setObjectName(u"queueCount"_s);
    m_countLabel->setFont(uiFont(11));
    m_countLabel->setStyleSheet(u"color:rgba(255,255,255,0.55);"_s);
    addRow->addWidget(m_countLabel);
    sourceColumn->addLayout(addRow);
    m_sourceList = makeBareList(u"sourceList"_s);
    sourceColumn->addWidget(m_sourceList, 1);
    m_pages->addWidget(source);

    auto* preview = new QWidget;
    preview->setObjectName(u"previewPage"_s);
    auto* previewColumn = new QVBoxLayout(preview);
    auto* detected = new QLabel(tr("Detected items — click Import to proceed."));
    detected->setFont(uiFont(13));
    detected->setStyleSheet(u"color:rgba(255,255,255,0.7);"_s);
    previewColumn->addWidget(detected);
    previewColumn->addStretch();
    m_pages->addWidget(preview);

    auto* results = new QWidget;
    results->setObjectName(u"resultsPage"_s);
    auto* resultsColumn = new QVBoxLayout(results);
    m_resultsList = makeBareList(u"resultsList"_s);
    resultsColumn->addWidget(m_resultsList, 1);
    // Items done out of items queued, while the run lasts.
    m_progress = new QProgressBar;
    m_progress->setObjectName(u"importProgress"_s);
    m_progress->setTextVisible(false);
    m_progress->hide();
    resultsColumn->addWidget(m_progress);
    m_pages->addWidget(results);

    root->addWidget(m_pages, 1);
    root->addWidget(makeSeparator());

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(12, 8, 12, 8);
    m_back = makeButton(tr("Back"), u"backButton"_s);
    m_close = makeButton(tr("Close"), u"closeButton"_s);
    m_next = makeButton(tr("Next"), u"Primary"_s);
    // The rule selects the button by object name, so renaming the button would lose this style.
    m_next->setStyleSheet(
        u"QPushButton#Primary{background:%1;color:white;border:none;border-radius:8px;padding:6px 16px;}"_s.arg(
            kAccent.name(QColor::HexRgb)));
    buttons->addWidget(m_back);
    buttons->addStretch();
    buttons->addWidget(m_close);
    buttons->addWidget(m_next);
    root->addLayout(buttons);

    connect(addFilesButton, &QPushButton::clicked, this, &ImportWizardDialog::addFiles);
    connect(addFolderButton, &QPushButton::clicked, this, &ImportWizardDialog::addProPresenterFolder);
    connect(m_back, &QPushButton::clicked, this, [this] {
        if (m_step > Source)
            setStep(m_step - 1);
    });
    // accept() ends in done(), so Close also cancels a run that is still going.
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
    // One button moves the wizard forward, and the current step decides what a click does: 0 goes
    // to PREVIEW, 1 starts the import, and from SUMMARY it closes the dialog.
    connect(m_next, &QPushButton::clicked, this, [this] {
        if (m_step == Source) {
            setStep(Preview);
        } else if (m_step == Preview) {
            runImport();
        } else {
            accept();
        }
    });

    // Comes last because setStep uses the pages, the captions and both navigation buttons, and
    // refreshQueueList uses the list and the count label.
    setStep(Source);
    refreshQueueList();
}

ImportWizardDialog::~ImportWizardDialog()
{
    // Needed here as well as in done(), since a dialog can be deleted without having been closed.
    cancelRun();
    // A scan still walking drops what it finds.
    std::lock_guard lock(m_scans->mutex);
    // runOnWorker posts its result while holding this mutex. So a job has either posted already,
    // and Qt drops the call along with its receiver, or it finds null here and drops the result
    // itself. The walk runs outside the lock, so this does not wait for it.
    m_scans->receiver = nullptr;
}

void ImportWizardDialog::setPathChooser(PathChooser chooser)
{
    pathChooser() = std::move(chooser);
}

// Brings the page, captions and buttons in line with `step`. It is also called with the step
// unchanged, to work out again whether Next is enabled after the queue or the number of pending
// scans has changed.
void ImportWizardDialog::setStep(int step)
{
    m_step = step;
    // IMPORT and SUMMARY share the results page: step 3 shows page 2 while caption 3 is
    // highlighted, so the lines stay in view when the run ends.
    m_pages->setCurrentIndex(std::min(step, 2));
    for (qsizetype i = 0; i < m_stepCaptions.size(); ++i) {
        const bool current = i == step;
        m_stepCaptions.at(i)->setStyleSheet(
            u"color:%1;%2"_s.arg(current ? u"white"_s : u"rgba(255,255,255,0.45)"_s,
                                 current ? u"background:%1;border-radius:3px;padding:3px 8px;"_s.arg(
                                               kAccent.name(QColor::HexRgb))
                                         : u"padding:3px 8px;"_s));
    }
    // The IMPORT step lasts exactly as long as the run, which neither button may interrupt:
    // Back would leave a run behind, Done would end it half way.
    m_back->setEnabled(step == Preview);
    m_next->setText(step == Source ? tr("Next") : step == Preview ? tr("Import") : tr("Done"));
    // While a scan walks, the queue is not complete yet.
    m_next->setEnabled(step == Source ? !m_queuedPaths.isEmpty() && m_scansPending == 0 : step != Import);
}

void ImportWizardDialog::refreshQueueList()
{
    m_sourceList->clear();
    // Both lists are read by the same index, so they must stay equally long. The two values go
    // into one arg() call, which replaces both markers in a single pass: a file name containing
    // "%2" is shown as it is.
    for (qsizetype i = 0; i < m_queuedPaths.size(); ++i)
        m_sourceList->addItem(u"%1   —   %2"_s.arg(QFileInfo(m_queuedPaths.at(i)).fileName(),
                                                  m_queuedFormats.at(i).toUpper()));
    m_countLabel->setText(m_queuedPaths.size() == 1 ? tr("1 file queued")
                                                     : tr("%1 files queued").arg(m_queuedPaths.size()));
}

// Queues the scan's paths that are not on the list yet and returns how many were. Paths are
// compared as exact strings, and one that occurs twice within the scan is added once, because the
// first is on the list by the time the second is looked up.
int ImportWizardDialog::appendNew(const Scan& scan)
{
    int added = 0;
    for (qsizetype i = 0; i < scan.found.size(); ++i) {
        const QString& path = scan.found.at(i);
        if (m_queuedPaths.contains(path))
            continue;
        m_queuedPaths << path;
        // value() gives an empty word if none is there, so the queue's two lists grow together in
        // any case.
        m_queuedFormats << scan.formats.value(i);
        ++added;
    }
    return added;
}

// With no chosen folder, applyScan shows no message box, whatever is found.
void ImportWizardDialog::addPaths(const QStringList& paths)
{
    startScan(paths, QString());
}

// The walk and the format words read files (a manifest, a presentation up to the document
// cap) and a ProPresenter folder can be deep: both stay off the GUI thread. The worker
// pool runs jobs in any order, so a scan starts only when the one before it has ended.
void ImportWizardDialog::startScan(const QStringList& paths, const QString& chosenFolder)
{
    m_waitingScans.append({paths, chosenFolder});
    // Counts the scan being walked as well as those waiting. It must go up before setStep, which
    // disables Next while it is above zero.
    ++m_scansPending;
    setCursor(Qt::WaitCursor);
    setStep(Source);
    // Only the first scan starts here. If A is walking when B is asked for, the count goes to 2
    // and B waits; applyScan for A brings it back to 1 and launches B.
    if (m_scansPending == 1)
        launchScan();
}

// Needs at least one waiting scan; both callers make sure of that.
void ImportWizardDialog::launchScan()
{
    const auto [paths, chosenFolder] = m_waitingScans.takeFirst();
    // The first function runs on a worker and so captures copies and not the dialog. The second
    // may use `this`, because it runs on the dialog's own thread and only while the dialog exists.
    runOnWorker(
        m_scans,
        [paths, chosenFolder] {
            Scan result;
            result.chosenFolder = chosenFolder;
            result.libraryFolder = !chosenFolder.isEmpty() && isLibraryFolder(chosenFolder);
            result.found = ImportKinds::expandingFoldersByFormat(paths, kFolderDepth);
            for (const QString& path : std::as_const(result.found))
                result.formats << ImportKinds::formatLabel(path);
            return result;
        },
        [this](Scan result) { applyScan(result); });
}

// Back on the GUI thread with one scan's result. The count and the queue are updated first, since
// setStep reads both to decide whether Next may be clicked.
void ImportWizardDialog::applyScan(const Scan& scan)
{
    --m_scansPending;
    const int added = appendNew(scan);
    // With further scans waiting, the wait cursor stays until the last of them is applied.
    if (m_scansPending == 0)
        unsetCursor();
    refreshQueueList();
    setStep(Source);
    // Only the folder button reports back. Scans from files, drops or the shell add what they find
    // without a message.
    if (!scan.chosenFolder.isEmpty() && !scan.libraryFolder) {
        if (scan.found.isEmpty()) {
            showPlainInformation(this, tr("Nothing found"),
                                 tr("No ProPresenter presentations under\n%1\n\nPresentations are .pro or .pro7 "
                                    "files. If this is a ProPresenter home folder, they live under Libraries.")
                                     .arg(QDir::toNativeSeparators(scan.chosenFolder)));
        } else if (added < scan.found.size()) {
            // With 5 found and 3 of them new, this says that 5 were found and 2 were on the list.
            // When all were new, no box appears.
            showPlainInformation(this, tr("Folder added"),
                                 tr("Found %1 presentation(s); %2 were already on the list.")
                                     .arg(scan.found.size())
                                     .arg(scan.found.size() - added));
        }
    }
    if (!m_waitingScans.isEmpty())
        launchScan();
    // Emitted last, so that a slot sees the finished queue and may call addPaths itself: the new
    // scan then starts or waits its turn as usual.
    emit pathsAdded(added);
}

void ImportWizardDialog::addFiles()
{
    const QStringList chosen =
        choosePaths(this, {false, tr("Add files to import"), ImportKinds::fileDialogFilter(), QString()});
    if (!chosen.isEmpty())
        addPaths(chosen);
}

void ImportWizardDialog::addProPresenterFolder()
{
    const QStringList chosen =
        choosePaths(this, {true, tr("Choose a ProPresenter folder"), QString(),
                           QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    // value(0) turns the empty list of a cancelled dialog into an empty string, so the one test
    // below covers both.
    const QString folder = chosen.value(0);
    if (!folder.isEmpty())
        startScan({folder}, folder);
}

void ImportWizardDialog::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_step == Source && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Moves are answered by the same rule as the entry, so the cursor shows a refusal on every step
// but SOURCE.
void ImportWizardDialog::dragMoveEvent(QDragMoveEvent* event)
{
    if (m_step == Source && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

// Away from SOURCE the list stays empty, and the drop is refused like one without local files.
void ImportWizardDialog::dropEvent(QDropEvent* event)
{
    QStringList paths;
    if (m_step == Source) {
        for (const QUrl& url : event->mimeData()->urls()) {
            // Other URLs are passed over: a drop of one local file and one web link queues the
            // file alone.
            if (url.isLocalFile())
                paths << url.toLocalFile();
        }
    }
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    addPaths(paths);
}

// Reached from PREVIEW only. The run gets the queue and its format words, and reports back through
// three signals until finishRun or cancelRun lets go of it.
void ImportWizardDialog::runImport()
{
    m_resultsList->clear();
    setStep(Import);
    // Next is disabled on SOURCE while the queue is empty, so the maximum is at least 1; a range
    // of 0 to 0 would make Qt show a busy indicator.
    m_progress->setRange(0, int(m_queuedPaths.size()));
    m_progress->setValue(0);
    m_progress->show();
    // The dialog's own cursor only: the main window stays usable while the run lasts.
    setCursor(Qt::WaitCursor);
    m_run = new ImportRun(m_engine, m_queuedPaths, this);
    // Must come before start(). The scans have worked these words out already, one for each queued
    // path, which spares the run's worker doing it again.
    m_run->setKnownFormats(m_queuedFormats);
    // The index can be ignored because lines arrive in queue order, so appending keeps them in
    // place.
    connect(m_run, &ImportRun::itemFinished, this, [this](int, const QString& line) {
        m_resultsList->addItem(line);
        m_resultsList->scrollToBottom();
    });
    connect(m_run, &ImportRun::progressChanged, this, [this](int done, int queued) {
        m_progress->setMaximum(queued);
        m_progress->setValue(done);
    });
    connect(m_run, &ImportRun::finished, this, &ImportWizardDialog::finishRun);
    m_run->start();
}

void ImportWizardDialog::finishRun()
{
    // The run is still emitting `finished` when this is called, so it may not be deleted on the
    // spot; deleteLater waits for the event loop.
    if (m_run)
        m_run->deleteLater();
    m_run = nullptr;
    unsetCursor();
    m_progress->hide();
    setStep(Summary);
}

// Does nothing without a run, so done() and the destructor can both call it, one after the other.
void ImportWizardDialog::cancelRun()
{
    if (!m_run)
        return;
    // No further line reaches the dialog; what the worker still holds it lets go of alone.
    m_run->disconnect(this);
    m_run->cancel();
    // Forgets the run without deleting it: the dialog is still its parent and deletes it at the
    // latest when it goes itself.
    m_run = nullptr;
    unsetCursor();
}

void ImportWizardDialog::done(int result)
{
    // Cancelled before the base class hides the dialog and emits its signals, so their slots find
    // no run still going.
    cancelRun();
    QDialog::done(result);
}

} // namespace ryx
