/*
 * Drives the Song Bank card and its settings dialog with simulated clicks, then checks the result
 * three ways: what the widgets show, which message boxes came up, and what the bank file on disk
 * holds. Qt Test runs a setup and a teardown slot around each test, so each one starts without a
 * bank folder and with the normal audio decoder. Card loading and adding run off the GUI thread,
 * so the tests wait for a state with a timeout. Two tests replace the decoder with one that blocks
 * on a semaphore, which holds an add open for as long as they need.
 */
#include "detectionsettings/SongBankCard.h"

#include "detectionsettings/DetectionSettingsDialog.h"

#include "detection/DetectionController.h"
#include "detection/acoustic/AudioDecodeRun.h"
#include "detection/acoustic/AudioFileDecoding.h"
#include "detection/acoustic/SongBank.h"
#include "engine/KelvaneEngine.h"

#include "detection/ScriptedTranscriber.h"

#include <QApplication>
#include <QAudioBuffer>
#include <QDeadlineTimer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <random>

using namespace Qt::StringLiterals;
using ryx::SongBank;
using ryx::SongBankCard;

namespace {

// Must match the card's wording exactly: countLine() finds the label by this text, so a changed
// sentence would leave an empty bank looking as if it never loaded.
const QString kNoRecordings =
    u"No recordings yet. Songs are still identified from the words that are sung; adding recordings here adds identification by sound as well."_s;
const QString kNotSaved = u"The Song Bank could not be saved. The recordings you added or removed will not be kept."_s;

bool ffmpeg(const QStringList& arguments)
{
    QProcess process;
    // The -y flag overwrites existing files, which matters because the tests share one temporary
    // directory and two of them write First.wav and Second.wav.
    process.start(u"ffmpeg"_s, QStringList{u"-y"_s, u"-loglevel"_s, u"error"_s} + arguments);
    // A program that cannot start, a run over 60 seconds, a crash and a nonzero exit code all come
    // back as false.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Pink noise of exactly `seconds` at 8 kHz: plenty of spectral peaks to fingerprint.
bool writeNoise(const QString& path, const QString& seconds, int seed)
{
    // The length is passed as text so that a fraction such as 185.9 reaches the filter unchanged.
    // Different seeds give recordings with different sound.
    return ffmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s,
                   u"anoisesrc=d=%1:c=pink:r=8000:a=0.4:seed=%2"_s.arg(seconds).arg(seed), u"-ac"_s, u"1"_s,
                   u"-c:a"_s, u"pcm_s16le"_s, path});
}

QAudioBuffer noiseBuffer(int seconds, int rate)
{
    QAudioFormat format;
    format.setSampleFormat(QAudioFormat::Float);
    format.setChannelCount(1);
    format.setSampleRate(rate);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> sample(-0.4f, 0.4f);
    // Four bytes per float sample: 5 seconds at 8000 Hz makes 160000 bytes. They can start
    // uninitialized because the loop writes every one.
    QByteArray data(seconds * rate * 4, Qt::Uninitialized);
    for (int i = 0; i < seconds * rate; ++i) {
        const float v = sample(random);
        std::memcpy(data.data() + i * 4, &v, 4);
    }
    return QAudioBuffer(data, format);
}

QStringList items(const QListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Loads a fresh bank from the file, so the count shows what was saved and not what the card holds
// in memory.
qsizetype songsOnDisk()
{
    SongBank bank;
    bank.load();
    return bank.songs.size();
}

// Gives an empty array when the file is missing or cannot be opened, so two equal results show an
// unchanged bank only if one is known to be non-empty.
QByteArray bankBytes()
{
    QFile file(SongBank::defaultFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The count line, once the bank has been read: the label that shows the bank's state.
QLabel* countLine(const SongBankCard* card)
{
    // The label is recognised by its text alone. The shared ending "fingerprinted." covers both "1
    // recording" and "2 recordings"; null means no label shows a bank state yet.
    for (QLabel* label : card->findChildren<QLabel*>()) {
        if (label->text() == kNoRecordings || label->text().contains(u"fingerprinted."_s)
            || label->text().startsWith(u"The Song Bank file could not be read"_s))
            return label;
    }
    return nullptr;
}

// A message box as the operator saw it; answered with its OK button.
struct SeenBox {
    QString title;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

// Answers every message box that comes, the way DialogDriver does, and keeps what each
// showed, including whether its text is plain.
class BoxAnswerer : public QObject {
public:
    BoxAnswerer()
    {
        // A modal box runs its own event loop, in which this timer still fires, so a box can be
        // answered even while the code that opened it is waiting for it.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // A box may still be visible at the next tick, so the last one is remembered and
            // recorded only once. Being a QPointer, m_last clears when that box is deleted, and a
            // new box at the same address still counts as new.
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            // Recorded before the click, since the box may be gone once OK is pressed.
            seen.append({box->windowTitle(), box->text(), box->textFormat()});
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        m_timer.start(10);
    }
    QList<SeenBox> seen;

private:
    QTimer m_timer;
    QPointer<QMessageBox> m_last;
};

// Catches file URLs that would otherwise open the desktop's file manager. The handler is global to
// the process and Qt calls it by name, so open() has to be a slot, and the destructor unregisters
// it before the object goes away.
class UrlSink : public QObject {
    Q_OBJECT
public:
    UrlSink() { QDesktopServices::setUrlHandler(u"file"_s, this, "open"); }
    ~UrlSink() override { QDesktopServices::unsetUrlHandler(u"file"_s); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

} // namespace

class TstSongBankCard : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void addRemoveAndCount();
    void cancelledChooserWritesNothing();
    void revealOpensBankFolder();
    void inputIgnoredDuringSlowAdd();
    void dialogStaysOpenDuringSlowAdd();
    void unreadableBankFileKeptAside();
    void failedSaveIsReported();

private:
    // The raw pointers refer to children of the card and are valid only while it lives.
    struct Card {
        std::unique_ptr<SongBankCard> card;
        QListWidget* list = nullptr;
        QLabel* countLine = nullptr;
        QPushButton* add = nullptr;
        QPushButton* remove = nullptr;
        QPushButton* reveal = nullptr;
    };
    // A card shown on screen once its bank is loaded; the chooser answers with m_choice.
    Card makeCard(ryx::DetectionController* controller = nullptr);
    QPushButton* button(const SongBankCard* card, const QString& text);

    // One directory serves all tests, so files written by one are still there for the next.
    QTemporaryDir m_dir;
    // Read when the chooser is called, so a test can set it after makeCard(). Empty stands for a
    // cancelled chooser.
    QStringList m_choice;
    int m_chooserCalls = 0;
    QString m_caption;
    QString m_filter;
};

void TstSongBankCard::init()
{
    QVERIFY(m_dir.isValid());
    // Removes the bank left by the previous test; several tests count songs or check that no file
    // exists.
    QDir(SongBank::folderPath()).removeRecursively();
    m_choice.clear();
    m_chooserCalls = 0;
}

void TstSongBankCard::cleanup()
{
    ryx::setAudioDecoderStandIn({});
    // Override cursors form a stack, so each is popped in turn; a test that stopped midway could
    // otherwise pass its wait cursor on to the next.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QPushButton* TstSongBankCard::button(const SongBankCard* card, const QString& text)
{
    for (QPushButton* b : card->findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

TstSongBankCard::Card TstSongBankCard::makeCard(ryx::DetectionController* controller)
{
    Card c;
    c.card = std::make_unique<SongBankCard>(controller);
    c.card->setFilesChooser([this](QWidget*, const QString& caption, const QString& filter) {
        ++m_chooserCalls;
        m_caption = caption;
        m_filter = filter;
        return m_choice;
    });
    c.list = c.card->findChild<QListWidget*>();
    c.add = button(c.card.get(), u"Add recordings…"_s);
    c.remove = button(c.card.get(), u"Remove"_s);
    c.reveal = button(c.card.get(), u"Reveal folder"_s);
    c.card->resize(700, 420);
    c.card->show();
    if (!QTest::qWaitForWindowExposed(c.card.get()))
        qWarning("card not exposed");
    // The bank is read on a worker; the count line shows once it is back.
    const QDeadlineTimer loaded(10000);
    // Gives up after 10 seconds and leaves countLine null, which callers can check.
    while (!(c.countLine = countLine(c.card.get())) && !loaded.hasExpired())
        QTest::qWait(5);
    return c;
}

void TstSongBankCard::addRemoveAndCount()
{
    const QString longSong = m_dir.filePath(u"Amazing Grace.wav"_s);
    // Markup in this name and the next shows whether the card and its message box treat file names
    // as plain text.
    const QString shortSong = m_dir.filePath(u"<b>Short.wav"_s);
    const QString broken = m_dir.filePath(u"<i>Broken.mp3"_s);
    QVERIFY(writeNoise(longSong, u"185.9"_s, 1));
    QVERIFY(writeNoise(shortSong, u"59"_s, 2));
    QFile junk(broken);
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("this is no audio at all");
    junk.close();

    ryx::KelvaneEngine engine;
    ryx::DetectionController::Seams seams;
    // Has the controller use a scripted transcriber in place of a real one.
    seams.makeTranscriber = [] { return std::make_unique<ryx::test::ScriptedTranscriber>(); };
    ryx::DetectionController controller(&engine, seams);
    controller.start();

    // Declared after the engine and the controller, so it is destroyed before the controller it
    // points to.
    Card c = makeCard(&controller);
    QVERIFY(c.add && c.remove && c.reveal && c.list && c.countLine);
    QCOMPARE(c.countLine->text(), kNoRecordings);
    QVERIFY(items(c.list).isEmpty());

    // The broken file sits in the middle, so the run has to carry on past a failure to reach the
    // last recording.
    m_choice = {longSong, broken, shortSong};
    BoxAnswerer boxes;
    QTest::mouseClick(c.add, Qt::LeftButton);
    QCOMPARE(m_chooserCalls, 1);
    QCOMPARE(m_caption, u"Recordings to fingerprint"_s);
    QCOMPARE(m_filter, u"Audio (*.mp3 *.m4a *.aac *.wav *.flac *.ogg *.wma)"_s);
    // The click is delivered synchronously, so the card must already be busy when mouseClick()
    // returns.
    QVERIFY(c.card->isBusy());
    QTRY_VERIFY_WITH_TIMEOUT(!c.card->isBusy(), 120000);
    QTRY_COMPARE(boxes.seen.size(), 1);

    // Lengths are cut to whole seconds, not rounded: 185.9 becomes 185, which is 3 × 60 + 5, so
    // 3:05 and not 3:06.
    QCOMPARE(items(c.list), (QStringList{u"Amazing Grace   ·   3:05"_s, u"<b>Short   ·   0:59"_s}));
    QCOMPARE(c.countLine->text(), u"2 recordings fingerprinted."_s);
    QCOMPARE(songsOnDisk(), 2);
    QCOMPARE(boxes.seen[0].title, u"Some recordings could not be read"_s);
    QCOMPARE(boxes.seen[0].format, Qt::PlainText);
    QVERIFY2(boxes.seen[0].text.startsWith(u"<i>Broken.mp3 — "_s), qPrintable(boxes.seen[0].text));
    // One failed file gives one line of text.
    QVERIFY(!boxes.seen[0].text.contains(u'\n'));
    QVERIFY(!QApplication::overrideCursor());

    // The second row goes; the bank file follows.
    const QRect second = c.list->visualItemRect(c.list->item(1));
    // visualItemRect() is in viewport coordinates, so the click goes to the viewport and not to
    // the list itself.
    QTest::mouseClick(c.list->viewport(), Qt::LeftButton, {}, second.center());
    QCOMPARE(c.list->currentRow(), 1);
    QTest::mouseClick(c.remove, Qt::LeftButton);
    QTRY_VERIFY(!c.card->isBusy());
    QCOMPARE(items(c.list), QStringList{u"Amazing Grace   ·   3:05"_s});
    QCOMPARE(c.countLine->text(), u"1 recording fingerprinted."_s);
    QCOMPARE(songsOnDisk(), 1);

    // After the refill no row is current: Remove does nothing.
    QCOMPARE(c.list->currentRow(), -1);
    QSignalSpy busy(c.card.get(), &SongBankCard::busyChanged);
    const QByteArray before = bankBytes();
    QTest::mouseClick(c.remove, Qt::LeftButton);
    // Gives any wrongly started work time to show up before checking that nothing happened.
    QTest::qWait(50);
    QCOMPARE(busy.count(), 0);
    QCOMPARE(items(c.list).size(), 1);
    QCOMPARE(bankBytes(), before);
    QCOMPARE(boxes.seen.size(), 1);
}

void TstSongBankCard::cancelledChooserWritesNothing()
{
    Card c = makeCard();
    QSignalSpy busy(c.card.get(), &SongBankCard::busyChanged);
    // init() has emptied m_choice, so the chooser returns no files, as if cancelled.
    QTest::mouseClick(c.add, Qt::LeftButton);
    QCOMPARE(m_chooserCalls, 1);
    QTest::qWait(50);
    QCOMPARE(busy.count(), 0);
    QVERIFY(!QFile::exists(SongBank::defaultFilePath()));
    QVERIFY(!QApplication::overrideCursor());
}

void TstSongBankCard::revealOpensBankFolder()
{
    UrlSink sink;
    Card c = makeCard();
    // Removed once the card has loaded, so the folder found below can only have been made by the
    // click.
    QDir(SongBank::folderPath()).removeRecursively();
    QTest::mouseClick(c.reveal, Qt::LeftButton);
    QCOMPARE(sink.opened, QList<QUrl>{QUrl::fromLocalFile(SongBank::folderPath())});
    QVERIFY(QFileInfo(sink.opened.value(0).toLocalFile()).isDir());
}

void TstSongBankCard::inputIgnoredDuringSlowAdd()
{
    const QString first = m_dir.filePath(u"First.wav"_s);
    const QString second = m_dir.filePath(u"Second.wav"_s);
    QVERIFY(writeNoise(first, u"5"_s, 3));
    {
        SongBank bank;
        QVERIFY(bank.addRecording(first));
        QVERIFY(bank.save());
    }
    QFile::copy(first, second);

    // The decoder waits for the test, as a long file would keep it busy.
    QSemaphore release;
    std::atomic<int> decodes{0};
    ryx::setAudioDecoderStandIn([&](const QString&, ryx::AudioDecodeRun& run) {
        ++decodes;
        release.acquire();
        run.setDurationMs(5000);
        run.deliver(noiseBuffer(5, 8000));
        run.finish();
    });
    UrlSink sink;

    Card c = makeCard();
    QCOMPARE(items(c.list).size(), 1);
    QSignalSpy busy(c.card.get(), &SongBankCard::busyChanged);
    m_choice = {second};
    QTest::mouseClick(c.add, Qt::LeftButton);
    QTRY_COMPARE(decodes.load(), 1);
    QVERIFY(c.card->isBusy());
    QCOMPARE(busy.count(), 1);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // The GUI thread keeps running: timers fire and the card paints.
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(5);
    QTest::qWait(60);
    // Up to about 12 ticks fit into 60 ms at 5 ms each; asking for more than 3 leaves room for a
    // slow machine.
    QVERIFY(ticks > 3);
    QVERIFY(!c.card->grab().isNull());

    const QRect row = c.list->visualItemRect(c.list->item(0));
    QTest::mouseClick(c.list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseClick(c.remove, Qt::LeftButton);
    QTest::mouseClick(c.add, Qt::LeftButton);
    QTest::mouseClick(c.reveal, Qt::LeftButton);
    QTest::qWait(30);
    // Still the one call from the first click: Add did not reopen the chooser, and the checks
    // below show the same for Reveal and Remove.
    QCOMPARE(m_chooserCalls, 1);
    QVERIFY(sink.opened.isEmpty());
    QCOMPARE(decodes.load(), 1);
    QCOMPARE(items(c.list).size(), 1);

    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(!c.card->isBusy(), 30000);
    // One signal when the work began and one when it ended; the ignored clicks added none.
    QCOMPARE(busy.count(), 2);
    QCOMPARE(c.countLine->text(), u"2 recordings fingerprinted."_s);
    QCOMPARE(songsOnDisk(), 2);
    QVERIFY(!QApplication::overrideCursor());
}

void TstSongBankCard::dialogStaysOpenDuringSlowAdd()
{
    const QString song = m_dir.filePath(u"Song.wav"_s);
    QVERIFY(writeNoise(song, u"3"_s, 7));
    QSemaphore release;
    std::atomic<int> decodes{0};
    ryx::setAudioDecoderStandIn([&](const QString&, ryx::AudioDecodeRun& run) {
        ++decodes;
        release.acquire();
        run.setDurationMs(5000);
        run.deliver(noiseBuffer(5, 8000));
        run.finish();
    });

    // Reading the bank does not hold the dialog: Done works at once.
    {
        ryx::DetectionSettingsDialog quick(nullptr);
        quick.show();
        QSignalSpy closed(&quick, &QDialog::finished);
        QTest::mouseClick(quick.findChild<QPushButton*>(QString::fromLatin1(ryx::DetectionSettingsDialog::kDoneButton)),
                          Qt::LeftButton);
        QCOMPARE(closed.count(), 1);
    }

    auto* dialog = new ryx::DetectionSettingsDialog(nullptr);
    // Closing now deletes the dialog, so the guard turning null proves that it really closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QDialog> guard(dialog);
    QSignalSpy finished(dialog, &QDialog::finished);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    SongBankCard* card = dialog->songBankCard();
    QVERIFY(card);
    QTRY_VERIFY(countLine(card));
    m_choice = {song};
    // The dialog builds its own card, so the chooser that makeCard() installs has to be set here
    // by hand.
    card->setFilesChooser([this](QWidget*, const QString&, const QString&) { return m_choice; });
    QTest::mouseClick(button(card, u"Add recordings…"_s), Qt::LeftButton);
    QTRY_COMPARE(decodes.load(), 1);

    // Escape, Done and the window's close button all leave the dialog open.
    QWidget* focus = QApplication::focusWidget();
    // Without a focused widget the key goes straight to the dialog; otherwise it travels up from
    // the focused child.
    QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
    auto* done = dialog->findChild<QPushButton*>(QString::fromLatin1(ryx::DetectionSettingsDialog::kDoneButton));
    QVERIFY(done);
    QTest::mouseClick(done, Qt::LeftButton);
    // close() returns false when the window refuses the close event.
    QVERIFY(!dialog->close());
    QTest::qWait(30);
    QVERIFY(guard);
    QVERIFY(dialog->isVisible());
    QCOMPARE(finished.count(), 0);

    release.release();
    QTRY_VERIFY_WITH_TIMEOUT(!card->isBusy(), 30000);
    QTest::mouseClick(done, Qt::LeftButton);
    // Deletion on close is deferred to the event loop, so it has to be waited for.
    QTRY_VERIFY(!guard);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(songsOnDisk(), 1);
}

void TstSongBankCard::unreadableBankFileKeptAside()
{
    const QByteArray damaged("RYXB? not a bank at all");
    {
        QFile file(SongBank::defaultFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    Card c = makeCard();
    QVERIFY(c.countLine);
    const QRegularExpression kept(
        u"^The Song Bank file could not be read; it was kept as (songbank-unreadable-\\d{8}-\\d{6}\\.ryxbank)\\.$"_s);
    const QRegularExpressionMatch match = kept.match(c.countLine->text());
    QVERIFY2(match.hasMatch(), qPrintable(c.countLine->text()));
    const QString keptPath = QDir(SongBank::folderPath()).filePath(match.captured(1));
    QFile keptFile(keptPath);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), damaged);
    // Closed so that it can be opened again below and read from the start, after a new bank has
    // been saved beside it.
    keptFile.close();

    const QString song = m_dir.filePath(u"Hymn.wav"_s);
    QVERIFY(writeNoise(song, u"5"_s, 4));
    m_choice = {song};
    QTest::mouseClick(c.add, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!c.card->isBusy(), 30000);
    QCOMPARE(c.countLine->text(), u"1 recording fingerprinted."_s);
    QCOMPARE(songsOnDisk(), 1);
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), damaged);
}

void TstSongBankCard::failedSaveIsReported()
{
    const QString first = m_dir.filePath(u"First.wav"_s);
    QVERIFY(writeNoise(first, u"5"_s, 5));
    {
        SongBank bank;
        QVERIFY(bank.addRecording(first));
        QVERIFY(bank.save());
    }
    const QByteArray saved = bankBytes();
    const QString second = m_dir.filePath(u"Second.wav"_s);
    // Written before the limit is set, because ffmpeg as a child process would inherit it.
    QVERIFY(writeNoise(second, u"5"_s, 6));

    Card c = makeCard();
    // A file size limit makes the save fail part way, as a full disk would.
    rlimit previous{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error that the save can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // Only the soft limit drops, to 64 bytes. The hard limit stays, so the process may raise the
    // soft one again afterwards.
    small.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    BoxAnswerer boxes;
    m_choice = {second};
    QTest::mouseClick(c.add, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!c.card->isBusy(), 30000);
    QTRY_COMPARE(boxes.seen.size(), 1);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    QCOMPARE(boxes.seen[0].text, kNotSaved);
    // The failed save must leave the earlier bank file byte for byte as it was.
    QCOMPARE(bankBytes(), saved);
    // The card shows what it holds, so the operator sees what was not kept.
    QCOMPARE(c.countLine->text(), u"2 recordings fingerprinted."_s);
}

int main(int argc, char** argv)
{
    // The program's one media backend.
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    QApplication app(argc, argv);
    TstSongBankCard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_songbankcard.moc"
