// The service as a whole from the main window: a new service after its question, the
// running order exported as a playlist package and as a presentation document. The save
// dialogs are the real ones, answered from the event loop they run; the files are read
// back by the documents reader. Writes run on a worker while the window goes on, onto a
// full disk they fail without touching the file already there.
#include "ShellTestSupport.h"
#include "common/ProgramCatalogue.h"

#include "documentio/RyxDocumentIO.h"
#include "documents/packages/DocumentsFolder.h"
#include "engine/KelvaneEngine.h"
#include "engine/songs/SongCue.h"
#include "model/store/LocalFileOps.h"

#include "../common/PulseSinks.h"
#include "../model/FaultyFileOps.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;

namespace {

// Answers the next modal widget of type T once it is the active one, from inside the event
// loop it runs; gives up after 20 s so a dialog that never comes fails the test, not hangs it.
template<typename T>
void whenModal(std::function<void(T*)> answer)
{
    // On the heap and without a parent because this function returns before the dialog exists; the
    // timer deletes itself once it has answered or given up.
    auto* poll = new QTimer;
    // Shared because the lambda is copied into the connection and has to keep the clock alive
    // after this function has returned.
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, answer, waited] {
        // Null both when nothing is modal and when the active modal widget is of another type;
        // either way polling goes on.
        T* widget = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!widget && !waited->hasExpired(20000))
            return;
        // Stopped before the answer runs, since an answer may open a nested event loop, as the
        // replace question does, and the timer would fire again inside it.
        poll->stop();
        poll->deleteLater();
        // Null here means the time ran out: the answer is dropped and the caller's own checks have
        // to notice.
        if (widget)
            answer(widget);
    });
    // Only arms the answer and returns at once, so it must be called before the call that opens
    // the dialog, which blocks in its own loop.
    poll->start(10);
}

// What a save dialog showed before it was answered.
struct SaveDialogSeen {
    QString title;
    QString offered; // the path it starts at
    QStringList filters;
    // Tells a dialog that never came (0) from one that came with empty fields.
    int shown = 0;
};

// Takes the next save dialog: chooses `path` (a file there is replaced when the dialog asks),
// or cancels it when `path` is empty.
void answerSaveDialog(const QString& path, SaveDialogSeen* seen = nullptr)
{
    // The pointer is written later, from the dialog's event loop, so what it points to must still
    // exist when the dialog is answered.
    whenModal<QFileDialog>([path, seen](QFileDialog* dialog) {
        if (seen) {
            seen->title = dialog->windowTitle();
            seen->offered = dialog->selectedFiles().value(0);
            seen->filters = dialog->nameFilters();
            ++seen->shown;
        }
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        if (QFileInfo::exists(path)) {
            // Armed before Return is pressed, because the replace question runs its own loop
            // inside that key press and nothing after it would be reached until it is answered.
            whenModal<QMessageBox>([](QMessageBox* box) { box->button(QMessageBox::Yes)->click(); });
        }
        // The object name of the line edit in Qt's own file dialog. A native dialog has no such
        // child, which is why initTestCase turns native dialogs off.
        auto* name = dialog->findChild<QLineEdit*>(u"fileNameEdit"_s);
        QVERIFY(name);
        name->setText(path);
        // Return goes through the dialog's normal acceptance, including its question about an
        // existing file.
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// Runs `call` and reports whether any modal dialog came up meanwhile (cancelling it).
bool showsDialog(const std::function<void()>& call)
{
    bool shown = false;
    QTimer watch;
    // The timer also fires inside loops that `call` starts, so a dialog blocking `call` is seen
    // and closed. Being local, the timer ends with this function.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            shown = true;
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    });
    watch.start(5);
    call();
    // Gives the loop a little time after `call`, to catch a dialog that opens only later and to
    // let the timer fire at all if `call` never ran a loop.
    QTest::qWait(50);
    return shown;
}

// The local file system with writes held back until released, remembering any file work
// done on the GUI thread; saves whose path contains `failing` cannot be opened.
class GatedFiles : public ryx::LocalFileOps {
public:
    // Atomic because pass() runs on whichever thread does the file work while the test reads the
    // count on the GUI thread.
    std::atomic<int> onGuiThread{0};
    // Empty means that no save is made to fail. It is read without the lock, so set it before an
    // export starts.
    QString failing;

    // Affects calls that reach pass() from now on; work already past it is not stopped.
    void hold()
    {
        const std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release()
    {
        {
            // The inner scope gives up the mutex before the notification, so a woken worker can
            // take it at once.
            const std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_changed.notify_all();
    }

    bool write(const QString& path, const QByteArray& bytes) override
    {
        pass();
        return LocalFileOps::write(path, bytes);
    }
    std::unique_ptr<ryx::SaveDevice> openSave(const QString& path) override
    {
        // Passes the gate before the failure check, so a save that is meant to fail is also held
        // and counted.
        pass();
        // A null device stands for a file that could not be opened for saving.
        if (!failing.isEmpty() && path.contains(failing))
            return nullptr;
        return LocalFileOps::openSave(path);
    }

private:
    // Counts the call if it is on the GUI thread, then blocks while the gate is held. The count
    // comes first, so it is taken even for a call that then has to wait.
    void pass()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++onGuiThread;
        std::unique_lock lock(m_mutex);
        // The predicate lets a call straight through when nothing is held, and covers both
        // spurious wake-ups and a release that came before the wait.
        m_changed.wait(lock, [this] { return !m_held; });
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
};

// The line is derived from the title, so "It Is Well" gets "It Is Well first line" and songs
// differ in text as well as in name.
ryx::Song song(const QString& title)
{
    ryx::Song result;
    result.id = ryx::newId();
    result.title = title;
    ryx::SongSection section;
    section.label = u"Verse 1"_s;
    section.lines = {title + u" first line"_s};
    result.sections = {section};
    return result;
}

// The window's running order made of library songs with these titles.
void addSongCues(ShellWindow& window, const QStringList& titles)
{
    ryx::KelvaneEngine& engine = *window.engine();
    // createSong puts the song into the library first and the cue is made from what it returns.
    // Tests rely on this: after three titles the library holds three songs.
    for (const QString& title : titles)
        engine.appendCue(ryx::cueFromSong(engine.createSong(song(title))));
}

// The reference is the same each time, so two slides differ only in verse, translation and licence
// flag.
ryx::Slide scriptureSlide(const QString& verse, const QString& translation, bool licensed)
{
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Scripture;
    slide.reference = u"John 3:16"_s;
    slide.translation = translation;
    slide.verses = {verse};
    slide.isLicensed = licensed;
    return slide;
}

QStringList cueTitles(const ryx::KelvaneEngine& engine)
{
    QStringList titles;
    for (const ryx::Cue& cue : engine.runningOrder)
        titles << cue.title;
    return titles;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one, so callers compare with
    // known, non-empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure too. The file is closed when `file` goes out of scope, so
    // callers can read it back right away.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The menu entry of an export, once the menu bar has made it.
QAction* entryTitled(ShellWindow& window, const QString& text)
{
    const QList<QAction*> actions = window.findChildren<QAction*>();
    for (QAction* action : actions) {
        // text() returns a copy, so stripping the mnemonic marker leaves the action alone:
        // "&Presentation…" matches "Presentation…".
        if (action->text().remove(u'&') == text)
            return action;
    }
    return nullptr;
}

// Compared in full with the menu text, so the ending has to be the single ellipsis character and
// not three dots.
const QString packageEntry = u"Current Service as Kelvane Playlist…"_s;
const QString presentationEntry = u"Presentation…"_s;

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        // Qt takes plural forms from a loaded catalogue even for English, and the question is
        // checked with both "1 cue" and "3 cues".
        QVERIFY(installEnglishCatalogue());
    }

    void newServiceAsksAndClears_data();
    void newServiceAsksAndClears();
    void newServiceDeclined_data();
    void newServiceDeclined();
    void emptyOrder();
    void defaultPackagePath_data();
    void defaultPackagePath();
    void extensionKeptOrAppended_data();
    void extensionKeptOrAppended();
    void packageReadBackWithFreshIds();
    void packageFailureWarnsAndKeepsTheOldFile();
    void presentationDocument();
    void presentationOntoAFullDisk();
    void entryOffWhileItsExportRuns_data();
    void entryOffWhileItsExportRuns();
};

void ExportTest::newServiceAsksAndClears_data()
{
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QString>("question");
    QTest::newRow("one cue") << QStringList{u"Abide With Me"_s}
                             << u"Clear the running order and start a new service?\n\n1 cue will be removed. "
                                "Songs in your library are not affected."_s;
    QTest::newRow("three cues") << QStringList{u"Abide With Me"_s, u"It Is Well"_s, u"Be Thou My Vision"_s}
                                << u"Clear the running order and start a new service?\n\n3 cues will be removed. "
                                   "Songs in your library are not affected."_s;
}

void ExportTest::newServiceAsksAndClears()
{
    QFETCH(QStringList, titles);
    QFETCH(QString, question);
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine& engine = *window->engine();
    addSongCues(*window, titles);
    engine.setServiceName(u"Evening Prayer"_s);
    // Makes the last cue live, index 2 of three titles, so the test also shows that clearing the
    // order takes the live cue with it.
    engine.goLive(int(titles.size()) - 1);
    QVERIFY(engine.liveCue());

    QString title;
    QString text;
    bool cancelIsDefault = false;
    // newService() returns only after the box is answered, so these locals are filled by the time
    // they are compared below.
    whenModal<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        // Cancel as the default button means that a stray Return does not clear the service.
        cancelIsDefault = box->defaultButton() == static_cast<QPushButton*>(box->button(QMessageBox::Cancel));
        QCOMPARE(box->buttons().size(), 2);
        QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
    });
    window->newService();
    QCOMPARE(title, u"New Service"_s);
    QCOMPARE(text, question);
    QVERIFY(cancelIsDefault);
    QVERIFY(engine.runningOrder.isEmpty());
    QVERIFY(!engine.liveCue());
    QCOMPARE(engine.serviceName, u"Untitled Service"_s);
    // Only the running order is emptied; the library keeps one song for each title, as the
    // question promises.
    QCOMPARE(engine.songs.size(), titles.size());
    QCOMPARE(shelltest::statusText(*window), u"New service started."_s);
}

void ExportTest::newServiceDeclined_data()
{
    QTest::addColumn<int>("key"); // 0: the Cancel button clicked
    QTest::newRow("Cancel") << 0;
    // Return is sent to the box and not to a button, so it declines only as long as Cancel is the
    // default.
    QTest::newRow("Return takes the default") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void ExportTest::newServiceDeclined()
{
    QFETCH(int, key);
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine& engine = *window->engine();
    addSongCues(*window, {u"Abide With Me"_s, u"It Is Well"_s});
    engine.setServiceName(u"Evening Prayer"_s);
    whenModal<QMessageBox>([key](QMessageBox* box) {
        if (key == 0)
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key(key));
    });
    window->newService();
    QCOMPARE(cueTitles(engine), (QStringList{u"Abide With Me"_s, u"It Is Well"_s}));
    QCOMPARE(engine.serviceName, u"Evening Prayer"_s);
    // Declining is silent: no status message, and the order and name stay as they were.
    QCOMPARE(shelltest::statusText(*window), QString());
}

void ExportTest::emptyOrder()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine& engine = *window->engine();
    engine.setServiceName(u"Evening Prayer"_s);

    // Nothing to remove: no question.
    QVERIFY(!showsDialog([&] { window->newService(); }));
    // Skipping the question does not skip the reset: the name still goes back to the untitled one.
    QCOMPARE(engine.serviceName, u"Untitled Service"_s);
    QCOMPARE(shelltest::statusText(*window), u"New service started."_s);

    // An empty package is refused before any save dialog, with the reason in the status bar.
    QVERIFY(!showsDialog([&] { window->exportServicePackage(); }));
    QCOMPARE(shelltest::statusText(*window), u"The running order is empty — add songs before exporting it."_s);

    // A presentation of an empty order is still written, with no cues.
    QTemporaryDir dir;
    const QString target = dir.filePath(u"empty.json"_s);
    answerSaveDialog(target);
    window->exportPresentation();
    // Waits, because the file is written on a worker and the message comes after
    // exportPresentation() has returned.
    QTRY_COMPARE(shelltest::statusText(*window), u"Exported 0 cue(s) to empty.json"_s);
    const QJsonObject document = QJsonDocument::fromJson(fileBytes(target)).object();
    // Checked apart from emptiness, because toArray() also gives an empty array when the key is
    // missing.
    QVERIFY(document.value("cues"_L1).isArray());
    QVERIFY(document.value("cues"_L1).toArray().isEmpty());
    QCOMPARE(document.value("title"_L1).toString(), u"Untitled Service"_s);
}

void ExportTest::defaultPackagePath_data()
{
    QTest::addColumn<QString>("serviceName");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << u"Evening Prayer"_s << u"Evening Prayer.ryxPlaylist"_s;
    // Outer spaces are trimmed and each of : / * ? becomes a dash, so "10/5" turns into "10-5" and
    // the closing "*?" into "--".
    QTest::newRow("unsafe for files") << u" Sunday: 10/5 *Family*? "_s << u"Sunday- 10-5 -Family--.ryxPlaylist"_s;
    // Windows reserves this name for a device, whatever the extension, so a dash is added to make
    // it an ordinary file name.
    QTest::newRow("a device name") << u"con"_s << u"con-.ryxPlaylist"_s;
    QTest::newRow("empty name") << QString() << u"Service.ryxPlaylist"_s;
}

void ExportTest::defaultPackagePath()
{
    QFETCH(QString, serviceName);
    QFETCH(QString, fileName);
    auto window = shelltest::openWindow();
    addSongCues(*window, {u"Abide With Me"_s});
    // Written to the field directly, so the export gets the name exactly as given in the row,
    // spaces and emptiness included.
    window->engine()->serviceName = serviceName;

    SaveDialogSeen seen;
    // The empty path cancels the dialog after recording it; only what it offered matters here.
    answerSaveDialog(QString(), &seen);
    window->exportServicePackage();
    QCOMPARE(seen.shown, 1);
    QCOMPARE(seen.title, u"Export Service"_s);
    QCOMPARE(seen.filters, QStringList{u"Kelvane Playlist (*.ryxPlaylist)"_s});
    const QString playlists = ryx::documentsSubfolder(ryx::PlaylistsFolder, ryx::documentsRoot());
    QCOMPARE(seen.offered, playlists + u'/' + fileName);
    QVERIFY(QFileInfo(playlists).isDir());
    // Cancelled: nothing written, nothing said.
    QVERIFY(QDir(playlists).entryList(QDir::Files).isEmpty());
    QCOMPARE(shelltest::statusText(*window), QString());
}

void ExportTest::extensionKeptOrAppended_data()
{
    QTest::addColumn<bool>("package");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("package with its extension") << true << u"Sunday.ryxPlaylist"_s << u"Sunday.ryxPlaylist"_s;
    // The extension is matched without regard to case, and the user's spelling is kept as typed.
    QTest::newRow("package in capitals") << true << u"Sunday.RYXPLAYLIST"_s << u"Sunday.RYXPLAYLIST"_s;
    QTest::newRow("package in mixed case") << true << u"Sunday.RyxPlayList"_s << u"Sunday.RyxPlayList"_s;
    QTest::newRow("package without") << true << u"Sunday"_s << u"Sunday.ryxPlaylist"_s;
    // A foreign extension is treated as part of the name: the right one is appended, not put in
    // its place.
    QTest::newRow("package with another") << true << u"Sunday.zip"_s << u"Sunday.zip.ryxPlaylist"_s;
    QTest::newRow("presentation with its extension") << false << u"Sunday.json"_s << u"Sunday.json"_s;
    QTest::newRow("presentation in capitals") << false << u"Sunday.JSON"_s << u"Sunday.JSON"_s;
    QTest::newRow("presentation without") << false << u"Sunday"_s << u"Sunday.json"_s;
    QTest::newRow("presentation with another") << false << u"Sunday.txt"_s << u"Sunday.txt.json"_s;
}

void ExportTest::extensionKeptOrAppended()
{
    QFETCH(bool, package);
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    auto window = shelltest::openWindow();
    addSongCues(*window, {u"Abide With Me"_s});
    QTemporaryDir dir;

    // A cancelled dialog first: the export after it is not held back.
    answerSaveDialog(QString());
    package ? window->exportServicePackage() : window->exportPresentation();

    // The target folder is new and empty, so no replace question comes up for this save.
    answerSaveDialog(dir.filePath(chosen));
    package ? window->exportServicePackage() : window->exportPresentation();
    const QString message = package ? u"Exported the service to %1"_s.arg(written)
                                    : u"Exported 1 cue(s) to %1"_s.arg(written);
    QTRY_COMPARE(shelltest::statusText(*window), message);
    // Compares the whole listing, so a leftover working file or a second copy under the name as
    // chosen would fail too.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{written});
    if (package) {
        // Named after the file without its last extension.
        const ryx::OpenedDocument read = ryx::RyxDocumentIO::readPlaylistFile(dir.filePath(written));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        // For "Sunday.zip.ryxPlaylist" the name is "Sunday.zip": only the last extension is
        // dropped.
        QCOMPARE(read.playlist->name, QFileInfo(written).completeBaseName());
    }
}

void ExportTest::packageReadBackWithFreshIds()
{
    auto window = shelltest::openWindow();
    addSongCues(*window, {u"Abide With Me"_s, u"It Is Well"_s});
    // Not made from a library song, so it has to come back among the package's cues but not among
    // its songs.
    ryx::Cue welcome = enginetest::namedCue(1, 2);
    welcome.title = u"Welcome"_s;
    window->engine()->appendCue(welcome);
    window->engine()->setServiceName(u"Evening Prayer"_s);
    QTemporaryDir dir;

    QStringList ids;
    // The two names give two different status messages, so the second wait cannot be satisfied by
    // the message left from the first export.
    for (const QString& name : {u"first"_s, u"second"_s}) {
        answerSaveDialog(dir.filePath(name));
        window->exportServicePackage();
        QTRY_COMPARE(shelltest::statusText(*window), u"Exported the service to %1.ryxPlaylist"_s.arg(name));
        QVERIFY(!QApplication::overrideCursor());

        const ryx::OpenedDocument read = ryx::RyxDocumentIO::readPlaylistFile(dir.filePath(name + u".ryxPlaylist"_s));
        QVERIFY2(read.error.isEmpty(), qPrintable(read.error));
        QVERIFY(read.playlist);
        QCOMPARE(read.playlist->description, u"Exported from Kelvane"_s);
        ids << read.playlist->id;
        QStringList songs;
        QStringList cues;
        // An item may carry a library entry, a cue or both. The two song cues yield both and
        // "Welcome" only a cue, hence two songs against three cues.
        for (const ryx::OpenedDocument::PlaylistSong& item : read.playlistSongs) {
            if (item.document.entry)
                songs << item.document.entry->value("title"_L1).toString();
            if (item.document.cue)
                cues << item.document.cue->value("title"_L1).toString();
        }
        QCOMPARE(songs, (QStringList{u"Abide With Me"_s, u"It Is Well"_s}));
        QCOMPARE(cues, (QStringList{u"Abide With Me"_s, u"It Is Well"_s, u"Welcome"_s}));
    }
    // Eight lower-case hex digits after "st-". The same order exported twice must still get two
    // different ids.
    const QRegularExpression shape(u"^st-[0-9a-f]{8}$"_s);
    QVERIFY2(shape.match(ids.at(0)).hasMatch(), qPrintable(ids.at(0)));
    QVERIFY2(shape.match(ids.at(1)).hasMatch(), qPrintable(ids.at(1)));
    QVERIFY(ids.at(0) != ids.at(1));
}

void ExportTest::packageFailureWarnsAndKeepsTheOldFile()
{
    auto window = shelltest::openWindow();
    addSongCues(*window, {u"Abide With Me"_s});
    GatedFiles files;
    // Only saves whose path contains this name fail; other file work goes through to the disk.
    files.failing = u"Sunday.ryxPlaylist"_s;
    window->setExportFiles(&files);
    QTemporaryDir dir;
    const QString target = dir.filePath(u"Sunday.ryxPlaylist"_s);
    const QByteArray old("an older package");
    // The existing file makes the dialog ask about replacing it, which answerSaveDialog confirms,
    // so the export really is aimed at this file.
    QVERIFY(writeBytes(target, old));

    answerSaveDialog(target);
    window->exportServicePackage();
    QMessageBox* box = nullptr;
    // The box appears after the export call has returned, once the worker's failure is known, so
    // it is looked for as a child of the window. The assignment inside the condition is intended.
    QTRY_VERIFY((box = window->findChild<QMessageBox*>()));
    QCOMPARE(box->windowTitle(), u"Export Service"_s);
    const QString prefix = u"Couldn't export the service: "_s;
    // The text must go on after the prefix, so some reason is given; its wording is left open.
    QVERIFY2(box->text().startsWith(prefix) && box->text().size() > prefix.size(), qPrintable(box->text()));
    QCOMPARE(box->buttons().size(), 1);
    QCOMPARE(box->standardButton(box->buttons().first()), QMessageBox::Ok);
    // The wait cursor must already be gone while the warning is still up.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(fileBytes(target), old);
    QCOMPARE(shelltest::statusText(*window), QString());
    box->accept();
}

void ExportTest::presentationDocument()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine& engine = *window->engine();
    addSongCues(*window, {u"Abide With Me"_s});
    ryx::Cue reading;
    reading.title = u"Reading"_s;
    reading.kind = ryx::CueKind::Scripture;
    // A licensed and a free slide sit in one cue to show that the text is withheld slide by slide,
    // not for the whole cue.
    reading.slides = {scriptureSlide(u"For God so loved the world"_s, u"NIV"_s, true),
                      scriptureSlide(u"For God so loved the world, that he gave"_s, u"KJV"_s, false)};
    engine.appendCue(reading);
    engine.setServiceName(u"Evening Prayer"_s);
    // Copied from the engine after appending, so the comparisons use the cues as it stored them,
    // with whatever it filled in.
    const ryx::Cue songCue = engine.runningOrder.first();
    const ryx::Cue storedReading = engine.runningOrder.last();

    QTemporaryDir dir;
    SaveDialogSeen seen;
    // "evening" is typed over the offered "Evening Prayer.json", so the status and file name
    // checks follow the choice and not the service name.
    answerSaveDialog(dir.filePath(u"evening"_s), &seen);
    window->exportPresentation();
    QCOMPARE(seen.title, u"Export Presentation"_s);
    QCOMPARE(QFileInfo(seen.offered).fileName(), u"Evening Prayer.json"_s);
    QCOMPARE(seen.filters, QStringList{u"Kelvane Presentation (*.json)"_s});
    QTRY_COMPARE(shelltest::statusText(*window), u"Exported 2 cue(s) to evening.json"_s);

    const QByteArray bytes = fileBytes(dir.filePath(u"evening.json"_s));
    // The keys of the document itself, one indent deep, in the order written.
    QStringList keys;
    // Exactly four spaces and then a quote: keys of nested objects are indented further, so a
    // space stands where the quote is needed and they do not match.
    const QRegularExpression topKey(u"^    \"(\\w+)\":"_s, QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& match : topKey.globalMatch(QString::fromUtf8(bytes)))
        keys << match.captured(1);
    QCOMPARE(keys, (QStringList{u"cues"_s, u"exportedBy"_s, u"title"_s}));

    const QJsonObject document = QJsonDocument::fromJson(bytes).object();
    QCOMPARE(document.value("exportedBy"_L1).toString(), u"Kelvane"_s);
    QCOMPARE(document.value("title"_L1).toString(), u"Evening Prayer"_s);
    const QJsonArray cues = document.value("cues"_L1).toArray();
    QCOMPARE(cues.size(), 2);
    // The song cue must be exported whole, identical to its stored JSON.
    QCOMPARE(cues.at(0).toObject(), ryx::cueToJson(songCue));

    // Only the licensed verse text is gone; the rest of the reading is as stored.
    const QJsonObject written = cues.at(1).toObject();
    const QJsonObject stored = ryx::cueToJson(storedReading);
    const QJsonArray slides = written.value("slides"_L1).toArray();
    const QJsonArray storedSlides = stored.value("slides"_L1).toArray();
    QCOMPARE(slides.size(), 2);
    QCOMPARE(slides.at(1), storedSlides.at(1));
    const QStringList verses = ryx::slideFromJson(slides.at(0).toObject()).verses;
    QCOMPARE(verses.size(), 1);
    // A notice naming the translation takes the place of the verse, so the slide still has one
    // entry. Only the start of the notice is fixed here.
    QVERIFY2(verses.first().startsWith(u"[The text of NIV is licensed and was not exported."_s),
             qPrintable(verses.first()));
    QJsonObject redactedSlide = slides.at(0).toObject();
    // With the verses taken out of both sides, every remaining field of the licensed slide has to
    // be equal.
    redactedSlide.remove("verses"_L1);
    QJsonObject storedSlide = storedSlides.at(0).toObject();
    storedSlide.remove("verses"_L1);
    QCOMPARE(redactedSlide, storedSlide);
    QJsonObject readingRest = written;
    // The slides were compared one by one above, so they are removed to compare the other fields
    // of the cue.
    readingRest.remove("slides"_L1);
    QJsonObject storedRest = stored;
    storedRest.remove("slides"_L1);
    QCOMPARE(readingRest, storedRest);
    // The running order itself keeps its text.
    QCOMPARE(engine.runningOrder.last().slides.first().verses, QStringList{u"For God so loved the world"_s});
}

void ExportTest::presentationOntoAFullDisk()
{
    auto window = shelltest::openWindow();
    addSongCues(*window, {u"Abide With Me"_s, u"It Is Well"_s});
    FaultyFileOps files;
    // Far less room than two cues need, so the save runs out of space.
    files.setSpaceLeft(64);
    window->setExportFiles(&files);
    QTemporaryDir dir;
    const QString target = dir.filePath(u"Sunday.json"_s);
    const QByteArray old("{\n    \"title\": \"last week\"\n}\n");
    QVERIFY(writeBytes(target, old));

    answerSaveDialog(target);
    window->exportPresentation();
    // A failure names the full path, while a success names only the file.
    QTRY_COMPARE(shelltest::statusText(*window), u"Export failed: could not write %1"_s.arg(target));
    // Shows that the injected fault was really hit, and that the export did not fail for some
    // other reason.
    QVERIFY(files.injected() > 0);
    QCOMPARE(fileBytes(target), old);
    // Hidden files are listed as well, so a partial temporary file left beside the target would be
    // noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"Sunday.json"_s});

    // Room again: the same export goes through.
    files.heal();
    answerSaveDialog(target);
    window->exportPresentation();
    QTRY_COMPARE(shelltest::statusText(*window), u"Exported 2 cue(s) to Sunday.json"_s);
    // Reads the file again, as the status text alone would not prove that the old content had been
    // replaced.
    QCOMPARE(QJsonDocument::fromJson(fileBytes(target)).object().value("cues"_L1).toArray().size(), 2);
}

void ExportTest::entryOffWhileItsExportRuns_data()
{
    QTest::addColumn<bool>("package");
    QTest::newRow("package") << true;
    QTest::newRow("presentation") << false;
}

void ExportTest::entryOffWhileItsExportRuns()
{
    QFETCH(bool, package);
    auto window = shelltest::openWindow();
    addSongCues(*window, {u"Abide With Me"_s});
    GatedFiles files;
    window->setExportFiles(&files);
    // Used three times: for the held export, for the refused second one and for the one after
    // release.
    const auto run = [&] { package ? window->exportServicePackage() : window->exportPresentation(); };
    QAction* entry = entryTitled(*window, package ? packageEntry : presentationEntry);
    QVERIFY2(entry, "the window has no menu entry for this export");
    QTemporaryDir dir;
    const QString target = dir.filePath(package ? u"Sunday.ryxPlaylist"_s : u"Sunday.json"_s);

    // Closed before the export starts, so the worker stops at its first gated file operation and
    // the export stays unfinished for the checks below.
    files.hold();
    answerSaveDialog(target);
    run();
    // Back in the loop while the worker waits on the disk.
    QTest::qWait(100);
    // No message yet: the result may be announced only once the file work has ended.
    QCOMPARE(shelltest::statusText(*window), QString());
    // The wait cursor is checked for the package export only.
    if (package) {
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    QVERIFY(!entry->isEnabled());
    // A second export of the same kind does nothing, not even its dialog.
    QVERIFY(!showsDialog(run));

    files.release();
    // Waits for any message first and compares it afterwards, so a wrong one is shown at once
    // instead of ending in a timeout.
    QTRY_VERIFY(!shelltest::statusText(*window).isEmpty());
    QCOMPARE(shelltest::statusText(*window), package ? u"Exported the service to Sunday.ryxPlaylist"_s
                                                     : u"Exported 1 cue(s) to Sunday.json"_s);
    QVERIFY(!QApplication::overrideCursor());
    // None of the export's gated file work may have run on the GUI thread, where a slow disk would
    // freeze the window.
    QCOMPARE(files.onGuiThread.load(), 0);
    // Free again once it ended.
    SaveDialogSeen seen;
    // Cancelling is enough here: the dialog coming up once proves that the export is allowed
    // again, and the entry must still be enabled after the cancel.
    answerSaveDialog(QString(), &seen);
    run();
    QCOMPARE(seen.shown, 1);
    QVERIFY(entry->isEnabled());
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, ExportTest)
#include "tst_export.moc"
