/*
 * Shows the song bank's recordings and lets the operator add or remove them, with loading,
 * fingerprinting and saving done on a worker thread. Each job goes through run(): the bank moves
 * into a Work, the job changes it on the worker, and a handler on the card's own thread moves it
 * back and refreshes the list. The constructor starts the first job, the load. A set worker_ means
 * a job is under way, and the button handlers return early while it is. The path for an unreadable
 * bank file still waiting to be renamed is carried from job to job.
 */
#include "detectionsettings/SongBankCard.h"

#include "detection/DetectionController.h"
#include "detectionsettings/SettingsChoiceRow.h"
#include "render/widgets/WidgetFactories.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>
#include <QUrl>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

// What one trip to the worker thread carries there and back: the bank is moved out of the
// card for the trip, so nothing on the GUI thread can touch it meanwhile.
struct SongBankCard::Work {
    SongBank bank;
    // "name — reason" for each recording that could not be added.
    QStringList failures;
    // The unreadable bank file goes here before anything is written over it.
    QString keptAsPath;
    // True once the unreadable file has been dealt with. False beside a non-empty keptAsPath means
    // the rename is still owed.
    bool keptAside = false;
    // Stays true for the initial load, which writes nothing.
    bool saved = true;
};

namespace {

const QString kAccent = u"#C8102E"_s;
const QString kBorder = u"#2A2A2A"_s;

QString listItemText(const SongBankEntry& song)
{
    // Whole seconds, split into minutes and a two-digit remainder: 185 gives 3:05.
    const qint64 seconds = qint64(song.durationSeconds);
    return u"%1   ·   %2:%3"_s.arg(song.title).arg(seconds / 60).arg(seconds % 60, 2, 10, QChar(u'0'));
}

QString countText(qsizetype songs)
{
    if (songs == 0)
        return u"No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well."_s;
    return u"%1 recording%2 fingerprinted."_s.arg(songs).arg(songs == 1 ? QString() : u"s"_s);
}

QString keptText(const QString& path)
{
    return u"The Song Bank file could not be read; it was kept as %1."_s.arg(QFileInfo(path).fileName());
}

// Beside the bank file, named with the time it was found unreadable.
QString keptAsPathFor(const QString& bankFile)
{
    const QFileInfo info(bankFile);
    const QString stamp = QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmmss"_s);
    // completeBaseName keeps inner dots, so "songs.v1.dat" becomes "songs.v1-unreadable-", the
    // time, then ".dat" in the same folder.
    return info.path() + u'/' + info.completeBaseName() + u"-unreadable-"_s + stamp + u'.' + info.suffix();
}

// A bank file that could not be read is moved aside first; the bank is never written
// while it is still in the way.
bool moveAsideAndSave(SongBank& bank, QString& keptAsPath, bool& keptAside)
{
    const QString file = SongBank::defaultFilePath();
    // An empty path means the file was readable or has already been moved, so the save goes
    // straight ahead. If the rename fails, the function returns before saving and keptAside stays
    // false, which lets the next change try again.
    if (!keptAsPath.isEmpty() && !keptAside) {
        if (QFile::exists(file) && !QFile::rename(file, keptAsPath))
            return false;
        // Set before the save, so a failed save still reports that the old file was moved.
        keptAside = true;
    }
    return bank.save(file);
}

QPushButton* makeButton(const QString& text, const QString& style)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(style);
    return button;
}

} // namespace

SongBankCard::SongBankCard(DetectionController* controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    QWidget* card = makeSettingsCard(this);
    outer->addWidget(card);
    layout_ = new QVBoxLayout(card);
    layout_->setContentsMargins(12, 12, 12, 12);
    layout_->setSpacing(8);

    layout_->addWidget(makeLabel(
        tr("Fingerprint your OWN recordings so Kelvane recognises a song by sound — ideal when you play an original or "
           "studio track. The audio never leaves this computer; only a compact fingerprint is stored, not the "
           "recording itself."),
        11, QColor(255, 255, 255, 153), true));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    addButton_ = makeButton(
        tr("Add recordings…"),
        u"QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:5px 12px;}"_s.arg(kAccent));
    const QString outlined = outlinedSettingsButtonStyle();
    removeButton_ = makeButton(tr("Remove"), outlined);
    revealButton_ = makeButton(tr("Reveal folder"), outlined);
    buttons->addWidget(addButton_);
    buttons->addWidget(removeButton_);
    buttons->addWidget(revealButton_);
    buttons->addStretch();
    layout_->addLayout(buttons);

    countLine_ = makeMonoLabel(QString(), 10, 0, QColor(255, 255, 255, 153));
    countLine_->setWordWrap(true);
    countLine_->setTextFormat(Qt::PlainText);
    layout_->addWidget(countLine_);

    list_ = new QListWidget;
    list_->setStyleSheet(
        u"QListWidget{background:%1;border:1px solid %2;border-radius:6px;color:white;}QListWidget::item{padding:4px 6px;}"_s
            .arg(u"#080808"_s, kBorder));
    list_->setMaximumHeight(140);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout_->addWidget(list_);

    QLabel* note = makeMonoLabel(
        tr("Recordings are heard as soon as they are added. Acoustic ID runs only while the bank holds recordings: it "
           "matches those exact recordings, never a choir singing live. Nothing is uploaded; this is your own audio, "
           "fingerprinted on this machine."),
        9, 0, QColor(255, 255, 255, 102));
    note->setWordWrap(true);
    layout_->addWidget(note);

    connect(addButton_, &QPushButton::clicked, this, &SongBankCard::addRecordings);
    connect(removeButton_, &QPushButton::clicked, this, &SongBankCard::removeCurrent);
    connect(revealButton_, &QPushButton::clicked, this, &SongBankCard::revealFolder);

    // The load is not a change, so isBusy() stays false and no busyChanged is sent, but worker_ is
    // set and clicks on the buttons are ignored until it ends.
    run(
        [](Work& work) {
            const QString file = SongBank::defaultFilePath();
            if (!work.bank.load(file) && QFile::exists(file)) {
                work.keptAsPath = keptAsPathFor(file);
                // Moved aside at once where it can be, so the count line's name is true;
                // otherwise again before the first save.
                work.keptAside = QFile::rename(file, work.keptAsPath);
            }
        },
        [this](Work& work) {
            // Remembered just while the rename is still owed; the next add or remove hands it to
            // moveAsideAndSave.
            keptAsPath_ = work.keptAside ? QString() : work.keptAsPath;
            // The note names the file where it now lies: the new name if it was moved, the
            // original one if not.
            if (!work.keptAsPath.isEmpty())
                keptNote_ = keptText(work.keptAside ? work.keptAsPath : SongBank::defaultFilePath());
            refill();
        },
        false);
}

// Destroying a QThread that is still running aborts the program, so this blocks until the job
// returns.
SongBankCard::~SongBankCard()
{
    // Closing is refused while busy; this covers the window going away regardless.
    if (worker_)
        worker_->wait();
}

void SongBankCard::setSwitchRow(QWidget* row)
{
    // Index 1 is right below the introductory text and above the buttons.
    layout_->insertWidget(1, row);
}

bool SongBankCard::isBusy() const
{
    // Covers adding and removing, not the initial load; the button handlers test worker_ to cover
    // all three.
    return busy_;
}

void SongBankCard::setFilesChooser(FilesChooser chooser)
{
    // An empty chooser brings back the standard file dialog.
    chooser_ = std::move(chooser);
}

void SongBankCard::addRecordings()
{
    if (worker_)
        return;
    const QString caption = u"Recordings to fingerprint"_s;
    const QString filter = u"Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)"_s;
    const QStringList files = chooser_ ? chooser_(window(), caption, filter)
                                       : QFileDialog::getOpenFileNames(window(), caption, QString(), filter);
    if (files.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The path is copied into the job because the worker must not read the card's members.
    run(
        [files, keptAsPath = keptAsPath_](Work& work) {
            // A recording that fails is noted and the loop goes on, so the others are still added
            // and saved.
            for (const QString& file : files) {
                QString reason;
                if (!work.bank.addRecording(file, &reason))
                    work.failures.append(u"%1 — %2"_s.arg(QFileInfo(file).fileName(), reason));
            }
            work.keptAsPath = keptAsPath;
            work.saved = moveAsideAndSave(work.bank, work.keptAsPath, work.keptAside);
        },
        [this](Work& work) {
            // Override cursors stack, so this pairs with the one set before run(). It comes before
            // the warnings so that their boxes show the normal cursor.
            QApplication::restoreOverrideCursor();
            // The list is brought up to date first, since each warning box blocks until it is
            // dismissed.
            finishChange(work);
            if (!work.failures.isEmpty())
                warn(tr("Some recordings could not be read"), work.failures.join(u'\n'));
            if (!work.saved)
                warnNotSaved();
        },
        true);
}

void SongBankCard::removeCurrent()
{
    if (worker_)
        return;
    // refill() adds the songs in bank order, so the list row is also the index into bank_.songs.
    // With nothing selected the row is -1.
    const int row = list_->currentRow();
    if (row < 0 || row >= bank_.songs.size())
        return;
    // The id is read while the arguments are built, before run() empties bank_.
    run(
        [id = bank_.songs.at(row).id, keptAsPath = keptAsPath_](Work& work) {
            work.bank.removeSong(id);
            work.keptAsPath = keptAsPath;
            work.saved = moveAsideAndSave(work.bank, work.keptAsPath, work.keptAside);
        },
        [this](Work& work) {
            finishChange(work);
            if (!work.saved)
                warnNotSaved();
        },
        true);
}

void SongBankCard::revealFolder()
{
    if (worker_)
        return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(SongBank::folderPath()));
}

// Common end of an add and a remove, run after the bank is back in the card. The controller is
// told even when the save failed, because the bank in memory has changed hands either way.
void SongBankCard::finishChange(Work& work)
{
    // The rename is done, so later saves must not move the newly written bank file aside.
    if (work.keptAside)
        keptAsPath_.clear();
    // A successful save lets the count line show the count again. If the save failed after the
    // file was moved, the note is rewritten, as it may still give the old name.
    if (work.saved)
        keptNote_.clear();
    else if (work.keptAside && !keptNote_.isEmpty())
        keptNote_ = keptText(work.keptAsPath);
    refill();
    if (controller_)
        controller_->songBankChanged();
}

void SongBankCard::warn(const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, window());
    // File names and reasons may hold characters that would otherwise be taken for markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void SongBankCard::warnNotSaved()
{
    warn(tr("Song Bank not saved"),
         tr("The Song Bank could not be saved. The recordings you added or removed will not be kept."));
}

// Runs job on a new thread and then done on the card's thread. Callers must first see that worker_
// is empty, since resetting it would destroy a running thread. Pass change as true for jobs that
// should count as busy.
void SongBankCard::run(std::function<void(Work&)> job, std::function<void(Work&)> done, bool change)
{
    // Shared by the thread's function and the finished handler, so it lives until both are through
    // with it.
    auto work = std::make_shared<Work>();
    work->bank = std::move(bank_);
    // A moved-from bank has no promised content, so it is replaced by an empty one for the length
    // of the job.
    bank_ = SongBank();
    setBusy(change);
    worker_.reset(QThread::create([work, job = std::move(job)] { job(*work); }));
    worker_->setObjectName(u"SongBankWork"_s);
    // With this as context the handler is queued to the card's thread, where widgets may be
    // touched.
    connect(worker_.get(), &QThread::finished, this, [this, work, done = std::move(done)] {
        // The thread has ended; it is deleted once this call is over.
        QThread* ended = worker_.release();
        // finished is emitted shortly before the thread really stops, so this waits out the
        // remainder.
        ended->wait();
        ended->deleteLater();
        // The bank returns before busyChanged(false) goes out, so listeners find it in place. done
        // comes last because it may open a blocking box, and worker_ is already empty by then.
        bank_ = std::move(work->bank);
        setBusy(false);
        done(*work);
    });
    worker_->start();
}

void SongBankCard::refill()
{
    list_->clear();
    for (const SongBankEntry& song : bank_.songs)
        list_->addItem(listItemText(song));
    // A pending note about an unreadable file takes the place of the count.
    countLine_->setText(keptNote_.isEmpty() ? countText(bank_.songs.size()) : keptNote_);
}

void SongBankCard::setBusy(bool busy)
{
    // Keeps the load silent: both of its calls pass false while busy_ is already false.
    if (busy_ == busy)
        return;
    busy_ = busy;
    emit busyChanged(busy);
}

} // namespace ryx
