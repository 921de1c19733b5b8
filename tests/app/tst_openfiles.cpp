// Files handed to the main window: the program's own documents are read on a worker and
// stored file by file with their messages; a broken one gets its warning and the rest go
// on; what is none of them goes to the import wizard. A package carrying hundreds of
// megabytes of media is read and copied off the GUI thread while the loop keeps running.
#include "ShellTestSupport.h"
#include "common/ProgramCatalogue.h"

#include "app/shell/DocumentOpener.h"
#include "documentio/RyxDocumentIO.h"
#include "documents/packages/DocumentsFolder.h"
#include "engine/KelvaneEngine.h"
#include "import/ImportKinds.h"
#include "importwizard/ImportWizardDialog.h"
#include "model/store/LocalFileOps.h"

#include "../common/PulseSinks.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <atomic>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;

namespace {

// The local file system, remembering whether any read or copy ran on the GUI thread.
class ThreadRecordingFiles : public ryx::LocalFileOps {
public:
    // Atomic because the counts may rise on a worker while the test reads them from the GUI
    // thread.
    std::atomic<int> onGuiThread{0};
    std::atomic<int> calls{0};

    bool copy(const QString& from, const QString& to) override
    {
        note();
        return LocalFileOps::copy(from, to);
    }
    std::optional<QByteArray> read(const QString& path) const override
    {
        note();
        return LocalFileOps::read(path);
    }
    // Records the thread that opens the device; reads made later through the returned device are
    // not counted.
    std::unique_ptr<QIODevice> openRead(const QString& path) const override
    {
        note();
        return LocalFileOps::openRead(path);
    }
    std::unique_ptr<ryx::SaveDevice> openSave(const QString& path) override
    {
        note();
        return LocalFileOps::openSave(path);
    }

private:
    // Const so that the const overrides read and openRead can call it, which is why the counters
    // are reached through a const_cast. The GUI thread is taken to be the one the application
    // object lives in.
    void note() const
    {
        ++const_cast<ThreadRecordingFiles*>(this)->calls;
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            ++const_cast<ThreadRecordingFiles*>(this)->onGuiThread;
    }
};

// A song with one section of one line, under a fresh id, so two songs made here stay separate
// entries. "Abide With Me" gets the line "Abide With Me line".
ryx::Song namedSong(const QString& title)
{
    ryx::Song song;
    song.id = ryx::newId();
    song.title = title;
    ryx::SongSection section;
    section.label = u"Verse 1"_s;
    section.lines = {title + u" line"_s};
    song.sections = {section};
    return song;
}

// Creates the missing parent folders first, so a path such as "a/Clip 2.txt" works in an empty
// directory. A short write counts as failure, as does a file that cannot be opened.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Keeps the engine's own order, so comparing the result also checks the order in which songs were
// stored.
QStringList librarySongTitles(const ryx::KelvaneEngine& engine)
{
    QStringList titles;
    for (const ryx::Song& song : engine.songs)
        titles << song.title;
    return titles;
}

// The queue of each import wizard the window opened.
QList<QStringList> wizardQueues(const ShellWindow& window)
{
    // One inner list per wizard: two files sharing a wizard give one list of two paths, two
    // wizards would give two lists.
    QList<QStringList> queues;
    for (const ryx::ImportWizardDialog* wizard : window.findChildren<ryx::ImportWizardDialog*>())
        queues << wizard->queuedPaths();
    return queues;
}

} // namespace

class OpenFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
        // The tests compare message texts and a button's caption word for word, so the English
        // texts have to be in place before a window is built.
        QVERIFY(installEnglishCatalogue());
    }

    void folderWithSongsAndPdf();
    void folderHandsOnOnlyWhatSomethingImports();
    void othersShareOneWizard();
    void brokenDocumentWarnsAndGoesOn();
    void largePackageStaysOffTheGuiThread();
    void expandsFoldersInNaturalOrder();
    void backupToDocuments();
};

// Takes the desktop's "open this folder" requests.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // setUrlHandler is given this slot's name as a string and Qt calls it by that name, so
    // renaming it means changing the string too.
    void open(const QUrl& url) { urls << url; }
};

void OpenFilesTest::folderWithSongsAndPdf()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"Sunday"_s);
    // Creates both levels at once, the folder and "more" inside it; the exports below need them.
    QDir().mkpath(folder + u"/more"_s);
    QVERIFY(!ryx::RyxDocumentIO::exportSongDocument(namedSong(u"Amazing Grace"_s), folder).isEmpty());
    QVERIFY(!ryx::RyxDocumentIO::exportSongDocument(namedSong(u"Be Thou My Vision"_s), folder + u"/more"_s).isEmpty());
    QVERIFY(writeBytes(folder + u"/notes.pdf"_s, "%PDF-1.4\n%%EOF\n"));

    auto window = shelltest::openWindow();
    QStringList messages;
    // A cleared status bar also emits messageChanged, with an empty text; those are left out so
    // that the list holds one entry per real message.
    connect(window->statusBar(), &QStatusBar::messageChanged, this, [&](const QString& text) {
        if (!text.isEmpty())
            messages << text;
    });
    // Returns before the files are read. The spy can therefore be attached afterwards and still
    // catch batchFinished, which arrives while wait() runs the event loop.
    window->openFiles({folder});
    QVERIFY(window->documentOpener());
    QSignalSpy done(window->documentOpener(), &ryx::DocumentOpener::batchFinished);
    QVERIFY(done.wait(20000));
    // In the folder's natural order: "Amazing Grace", then the folder "more".
    QCOMPARE(librarySongTitles(*window->engine()), (QStringList{u"Amazing Grace"_s, u"Be Thou My Vision"_s}));
    QCOMPARE(messages, (QStringList{u"Imported “Amazing Grace” to the Library"_s,
                                    u"Imported “Be Thou My Vision” to the Library"_s}));
    // Polled, since the wizard need not be there yet when the batch reports its end.
    QTRY_COMPARE(wizardQueues(*window), QList<QStringList>{{QDir::cleanPath(folder + u"/notes.pdf"_s)}});
}

void OpenFilesTest::folderHandsOnOnlyWhatSomethingImports()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(u"Dropped"_s);
    QDir().mkpath(folder);
    QVERIFY(!ryx::RyxDocumentIO::exportSongDocument(namedSong(u"Holy, Holy, Holy"_s), folder).isEmpty());
    QVERIFY(writeBytes(folder + u"/Easter.pro7"_s, "presentation"));
    QVERIFY(writeBytes(folder + u"/order of service.docx"_s, "PK\x03\x04"));

    auto window = shelltest::openWindow();
    window->openFiles({folder});
    QSignalSpy done(window->documentOpener(), &ryx::DocumentOpener::batchFinished);
    QVERIFY(done.wait(20000));
    QCOMPARE(librarySongTitles(*window->engine()), QStringList{u"Holy, Holy, Holy"_s});
    // Nothing imports the .docx found in the folder: the wizard is not offered it.
    QTRY_COMPARE(wizardQueues(*window), QList<QStringList>{{folder + u"/Easter.pro7"_s}});
}

void OpenFilesTest::othersShareOneWizard()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(u"notes.pdf"_s);
    const QString pro = dir.filePath(u"Grace.pro"_s);
    QVERIFY(writeBytes(pdf, "%PDF-1.4\n%%EOF\n"));
    QVERIFY(writeBytes(pro, "{title: Amazing Grace}\nAmazing grace\n"));

    auto window = shelltest::openWindow();
    window->openFiles({pdf, pro});
    QSignalSpy done(window->documentOpener(), &ryx::DocumentOpener::batchFinished);
    QVERIFY(done.wait(20000));
    // Both paths in a single inner list, in the order they were handed over.
    QTRY_COMPARE(wizardQueues(*window), (QList<QStringList>{{pdf, pro}}));
    const QPointer<ryx::ImportWizardDialog> wizard = window->findChild<ryx::ImportWizardDialog*>();
    // Shown without waiting: nothing modal, the main window goes on.
    QVERIFY(wizard->isVisible());
    QVERIFY(!wizard->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(wizard->step(), 0);
    // Closing deletes the dialog through the event loop rather than at once, so the QPointer is
    // polled until it turns null.
    QVERIFY(wizard->testAttribute(Qt::WA_DeleteOnClose));
    wizard->close();
    QTRY_VERIFY(wizard.isNull());
}

void OpenFilesTest::brokenDocumentWarnsAndGoesOn()
{
    QTemporaryDir dir;
    const QString good = ryx::RyxDocumentIO::exportSongDocument(namedSong(u"Abide With Me"_s), dir.path());
    QVERIFY(!good.isEmpty());
    // Borrows the suffix of a real export, so the file is taken for one of the program's own
    // documents and fails on its content instead of going to the wizard.
    const QString broken = dir.filePath(u"broken."_s + QFileInfo(good).suffix());
    QVERIFY(writeBytes(broken, "not a document at all"));

    auto window = shelltest::openWindow();
    // The broken file goes first: the good song can reach the library only if the failure did not
    // end the batch.
    window->openFiles({broken, good});
    QSignalSpy done(window->documentOpener(), &ryx::DocumentOpener::batchFinished);
    QVERIFY(done.wait(20000));
    auto* box = window->findChild<QMessageBox*>();
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), u"Open"_s);
    QVERIFY(box->text().contains(u"broken."_s));
    QCOMPARE(librarySongTitles(*window->engine()), QStringList{u"Abide With Me"_s});
    QCOMPARE(shelltest::statusText(*window), u"Imported “Abide With Me” to the Library"_s);
    box->accept();
}

void OpenFilesTest::largePackageStaysOffTheGuiThread()
{
    QTemporaryDir dir;
    // A service whose picture slide carries 300 MB of media (a sparse file; the copies are real).
    const QString media = dir.filePath(u"big.jpg"_s);
    {
        // The inner scope closes the file before the export reads it. Resizing sets the length,
        // 314,572,800 bytes, without writing them.
        QFile file(media);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(300LL * 1024 * 1024));
    }
    const QString package = dir.filePath(u"Big.ryxPlaylist"_s);
    {
        // The exporting engine lives in this scope alone and is gone before the window opens its
        // own.
        enginetest::resetLibrary();
        ryx::KelvaneEngine engine;
        ryx::Cue cue;
        cue.id = u"big"_s;
        cue.title = u"Big"_s;
        ryx::Slide picture;
        picture.kind = ryx::SlideKind::Image;
        picture.source = media;
        cue.slides = {picture};
        engine.appendCue(cue);
        QVERIFY(ryx::RyxDocumentIO::exportPlaylistPackage(u"Big"_s, u"st-big"_s, QString(), {u"big"_s}, engine, package));
    }

    auto window = shelltest::openWindow();
    // Shared with the opener, so the test can still read the counters once the batch is over.
    auto files = std::make_shared<ThreadRecordingFiles>();
    // The opener exists once files were handed over; give it the recording seam first.
    window->openFiles({dir.filePath(u"nothing-here"_s)});
    // This first batch must end before the file operations are swapped, or the swap would fall in
    // the middle of its work.
    QSignalSpy first(window->documentOpener(), &ryx::DocumentOpener::batchFinished);
    QVERIFY(first.wait(20000));
    window->documentOpener()->setFiles(files);

    // The timer fires on the GUI thread, so a loop blocked for the whole import would leave this
    // at 0.
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
    tick.start(10);
    window->openFiles({package});
    QSignalSpy done(window->documentOpener(), &ryx::DocumentOpener::batchFinished);
    QVERIFY(done.wait(120000));
    QVERIFY(window->engine()->cueById(u"big"_s));
    // Without this check, zero calls on the GUI thread would also pass if the recorder had never
    // been used.
    QVERIFY(files->calls > 0);
    QCOMPARE(files->onGuiThread.load(), 0);
    QVERIFY2(ticks > 0, "the event loop kept running while the package was read");
}

void OpenFilesTest::expandsFoldersInNaturalOrder()
{
    QTemporaryDir dir;
    // Plain text order would put "Clip 10" before "Clip 2", because '1' sorts before '2'; natural
    // order compares the numbers 10 and 2.
    for (const QString name : {u"a/Clip 10.txt"_s, u"a/Clip 2.txt"_s, u"b/c/d.txt"_s})
        QVERIFY(writeBytes(dir.filePath(name), "x"));
    // A limit of 8 reaches all three files. With 2, the files directly in "a" still appear, while
    // "b/c/d.txt", one folder further down, does not.
    QCOMPARE(ryx::ImportKinds::expandingFolders({dir.path()}, 8),
             (QStringList{dir.filePath(u"a/Clip 2.txt"_s), dir.filePath(u"a/Clip 10.txt"_s),
                          dir.filePath(u"b/c/d.txt"_s)}));
    // Deeper than the limit: left out.
    QCOMPARE(ryx::ImportKinds::expandingFolders({dir.path()}, 2),
             (QStringList{dir.filePath(u"a/Clip 2.txt"_s), dir.filePath(u"a/Clip 10.txt"_s)}));
}

void OpenFilesTest::backupToDocuments()
{
    auto window = shelltest::openWindow();
    window->engine()->createSong(namedSong(u"It Is Well"_s));
    window->backUpLibraryToDocuments();
    QMessageBox* box = nullptr;
    // The assignment sits inside the condition so that the search is repeated on each poll, for up
    // to 30 seconds, until the box exists.
    QTRY_VERIFY_WITH_TIMEOUT((box = window->findChild<QMessageBox*>(u"BackupDone"_s)), 30000);
    QCOMPARE(box->text(), u"Library backed up"_s);
    QVERIFY2(box->informativeText().startsWith(u"Backed up 1 song"_s), qPrintable(box->informativeText()));
    // No override cursor, such as a busy pointer, may remain once the box is up.
    QVERIFY(!QApplication::overrideCursor());
    const QString songs = ryx::documentsSubfolder(ryx::LibrarySongsFolder, ryx::ensureDocumentsFolder());
    // Looks for the title within the file names, so the test does not depend on the suffix or on
    // anything added to the name.
    QVERIFY(!QDir(songs).entryList(QDir::Files).filter(u"It Is Well"_s).isEmpty());

    UrlCatcher catcher;
    // Set before the click, so the file URL lands in the catcher and no real folder window opens
    // during the test.
    QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
    QAbstractButton* show = nullptr;
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == u"Show in Explorer"_s)
            show = button;
    }
    QVERIFY(show);
    QTest::mouseClick(show, Qt::LeftButton);
    // Unregistered before the comparison, because a failing QCOMPARE returns at once and would
    // leave the handler set.
    QDesktopServices::unsetUrlHandler(u"file"_s);
    // Exactly one request, for the documents folder itself and not for the songs subfolder checked
    // above.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(ryx::ensureDocumentsFolder())});
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, OpenFilesTest)
#include "tst_openfiles.moc"
