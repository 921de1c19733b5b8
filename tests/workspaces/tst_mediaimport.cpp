// The media tray's ways in: files and folders dropped from outside onto the grid and the
// rail (real drag events carrying file URLs and no source), ADD FILES through the file
// chooser, a managed copy of a large file made off the GUI thread, the new-node menu of
// the rail header and the named playlist made from an item, and the smart-folder rescan
// that runs one at a time.
#include "common/DialogDriver.h"
#include "panels/PanelTestSupport.h"
#include "workspaces/TrayTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaCopies.h"
#include "model/media/MediaAsset.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/ClickRow.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/RailRow.h"
#include "workspaces/mediatray/RenameEdit.h"
#include "workspaces/mediatray/TrayTasks.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPushButton>
#include <QSemaphore>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <sys/stat.h>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

void settle() { TrayTestSupport::settle(); }

// Every playlist as "Name(member names)" in list order, joined by ";", the asset names as
// the engine gives them (the file name with its suffix).
QString outline(const MediaLibrary& library)
{
    // The order is that of the stored flat list, so nesting does not show: a playlist inside a
    // folder stands beside it, as in "Untitled Folder();Playlist()", and a folder prints like an
    // empty playlist. Tests that care about the parent compare parentID themselves.
    QStringList parts;
    for (const MediaPlaylist& playlist : library.playlists) {
        QStringList names;
        // Members come out in playlist order. An id with no asset in the library adds nothing to
        // the text, so where that matters the size of assetIds has to be compared as well.
        for (const QString& id : playlist.assetIds) {
            for (const MediaAsset& asset : library.assets) {
                if (asset.id == id)
                    names.append(asset.name);
            }
        }
        parts.append(playlist.name + u"("_s + names.join(u',') + u")"_s);
    }
    return parts.join(u';');
}

// Names in library order, whether or not a playlist holds the asset. This is what shows a loose
// file that went into the library alone.
QStringList assetNames(const MediaLibrary& library)
{
    QStringList names;
    for (const MediaAsset& asset : library.assets)
        names.append(asset.name);
    return names;
}

} // namespace

// Each test gets its own folder, engine and tray, but opens the tray itself, once the files and
// playlists it starts from exist. Many checks read and set the tray's fields directly, so renaming
// or repurposing one there changes what is tested here.
class MediaImportTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // The tray is handed this as a raw pointer, so the engine has to outlive it. The declaration
    // order gives that on destruction, and cleanup() and the tests that reopen the library keep to
    // it by hand.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<MediaTray> tray;

    // Joins a relative name to the test folder without asking whether the file exists, which the
    // missing-file row relies on. QTemporaryDir::filePath refuses absolute names, so "/dev/zero"
    // must not pass through here.
    QString path(const QString& name) const { return dir->filePath(name); }

    // Makes the parent folders as well, so "Loop/In/b.png" is enough to create Loop and Loop/In.
    // The default content is a single byte, no real picture or video; pass an empty QByteArray for
    // a file of zero length.
    void touch(const QString& name, const QByteArray& content = "x")
    {
        QVERIFY(QDir().mkpath(QFileInfo(path(name)).absolutePath()));
        // The file closes when this goes out of scope, so its content is written before the caller
        // drops or scans it.
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void openTray() { TrayTestSupport::open(tray, engine.get()); }

    // Sets the selection by hand instead of clicking a row. Plain fields announce nothing, so the
    // rail rows and the grid have to be refreshed here, after both fields are set.
    void selectPlaylist(const QString& id)
    {
        tray->selectedPlaylistId = id;
        // Mode -1 means a playlist is selected rather than one of the library rows; in other modes
        // the tests do not count selectedPlaylistId as the selection.
        tray->railMode = -1;
        tray->updateLibraryRows();
        tray->refreshGrid();
    }

    // A drag from outside the program over the widget, then its drop; true when both were
    // taken.
    bool dropFromOutside(QWidget* on, const QList<QUrl>& urls)
    {
        // One object on the stack serves both events and is gone when this returns, while the
        // import may still be waiting its turn. The tray must have taken the paths from it by
        // then.
        QMimeData mime;
        mime.setUrls(urls);
        // A widget has a window handle only once its native window exists, so openTray() has to
        // come first.
        QWindow* window = tray->windowHandle();
        // The events carry window coordinates, and the tray is the window here, so the widget's
        // centre is mapped to the tray.
        const QPoint over = on->mapTo(tray.get(), on->rect().center());
        // The drag has to come before the drop: a widget window hands a drop to the target that
        // the preceding drag settled on.
        const bool entered = QWindowSystemInterface::handleDrag(window, &mime, over, Qt::CopyAction, Qt::LeftButton,
                                                                Qt::NoModifier)
                                 .isAccepted();
        // The drop is sent even if the drag was refused, and one refusal of the two is enough for
        // the result to be false.
        const bool dropped = QWindowSystemInterface::handleDrop(window, &mime, over, Qt::CopyAction, Qt::LeftButton,
                                                                Qt::NoModifier)
                                 .isAccepted();
        return entered && dropped;
    }

    // Null when no such row exists, so callers check it before mapping coordinates from it.
    QWidget* railDropArea() const { return tray->findChild<RailRow*>(u"MediaRailDropArea"_s); }

    // Waits for the queued imports to be applied.
    bool importsDone()
    {
        // Both conditions are needed: between two queued imports none may be running while the
        // list still holds one. After a refused drop both hold already and this returns at once.
        // The result is a bool because QVERIFY can only stand in a void function; the caller
        // verifies it.
        if (!QTest::qWaitFor([&] { return !tray->importRunning && tray->pendingImports.isEmpty(); }, 20000))
            return false;
        settle();
        return true;
    }

    // Folders and smart playlists share the list, so they are found too. The first match wins,
    // which means a test must not start with a node bearing the name it looks up for a new one. An
    // empty id means none was found.
    QString playlistNamed(const QString& name) const
    {
        for (const MediaPlaylist& playlist : engine->mediaLibrary.playlists) {
            if (playlist.name == name)
                return playlist.id;
        }
        return {};
    }

    // Clicks the rail header's "+" and chooses the entry from its menu.
    void chooseNewNode(const QString& entry)
    {
        // The answer is lined up before the click, since a menu that runs its own event loop keeps
        // mouseClick from returning until it is closed. New Smart Playlist needs a second answer
        // for its folder chooser and so does not go through this helper.
        test::DialogDriver driver;
        driver.chooseMenu({entry});
        QTest::mouseClick(tray->newNodeButton, Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        settle();
    }

private slots:
    // QSettings() without arguments finds its store by the organisation and application names, so
    // they have to be set once before init() first writes a preference.
    void initTestCase() { paneltest::useApplicationNames(); }

    // Qt Test runs this before each data row too, not just once per test function, so a row starts
    // without the files and playlists of the row before it.
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        engine = paneltest::freshEngine();
        // Files stay where they are unless a test turns managed media on.
        QSettings().setValue(u"prefs/manageMedia"_s, false);
    }

    // Runs after a failed test as well. The copy hook is set through a free function and outlives
    // tray and engine, and it refers to semaphores local to the test, so it goes first. The tray
    // follows, then the engine it points to, and last the folder their media lie in.
    void cleanup()
    {
        setMediaCopyHook({});
        tray.reset();
        engine.reset();
        dir.reset();
    }

    void drops_data();
    void drops();
    void smartTargetRefusesFiles_data();
    void smartTargetRefusesFiles();
    void unknownAndEmptyFilesKeepTheirKinds();
    void addFilesOpensACollapsedTray_data();
    void addFilesOpensACollapsedTray();
    void dropsQueueBehindARunningImport();
    void managedCopyRunsOnTheWorker();
    void railHeaderMenuCreatesBesideTheSelection_data();
    void railHeaderMenuCreatesBesideTheSelection();
    void newFolderThenPlaylistInside();
    void newSmartPlaylistFillsInTheBackground();
    void newPlaylistFromAnItem_data();
    void newPlaylistFromAnItem();
    void smartRescansRunOneAtATime();
    void rescanOfAFolderLeftMeanwhileIsDropped_data();
    void rescanOfAFolderLeftMeanwhileIsDropped();
};

// Paths are relative to the test folder; "fifo:" makes a named pipe there, "link:" a link
// to the folder above it; an entry that starts with "/" or holds "://" is taken as it is.
// The grid drops go onto the grid with the plain playlist "Target" selected when the row
// expects it selected, else with All; the rail drops onto the area below the rows with All
// selected.
void MediaImportTest::drops_data()
{
    // The flow behind the columns: files are created, the dropped entries become URLs, and the
    // last three columns describe the state once the import is done. An empty "selected" also
    // tells drops() to leave the tray on its starting selection.
    QTest::addColumn<bool>("onRail");
    QTest::addColumn<QStringList>("files");   // made first
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("playlists");  // outline afterwards
    QTest::addColumn<QString>("selected");   // the selected playlist's name; empty: none
    QTest::addColumn<QStringList>("library");

    // Listed out of order on purpose. The expected order is by number: plain text order would put
    // p10 before p2, and grouping by suffix would move p4.jpg away from its place between p3 and
    // p10.
    const QStringList photos{u"Photos/p10.png"_s, u"Photos/p2.png"_s, u"Photos/p1.png"_s, u"Photos/p4.jpg"_s,
                             u"Photos/p3.png"_s};
    const QString five = u"p1.png,p2.png,p3.png,p4.jpg,p10.png"_s;
    const QStringList fiveNames = five.split(u',');

    // On the grid a folder is only a source of files: they join the selected playlist and no
    // playlist named Photos appears.
    QTest::newRow("grid: a folder of five photos") << false << photos << QStringList{u"Photos"_s} << true
                                                   << u"Target(%1)"_s.arg(five) << u"Target"_s << fiveNames;
    // On the rail the folder becomes a playlist of its own name, which ends up selected, and
    // Target stays empty.
    QTest::newRow("rail: the same folder") << true << photos << QStringList{u"Photos"_s} << true
                                           << u"Target();Photos(%1)"_s.arg(five) << u"Photos"_s << fiveNames;
    // Loose files on the rail reach the library but no playlist. The folder's photos come first in
    // the library although "loose a.png" was dropped before the folder.
    QTest::newRow("rail: a folder and two loose files")
        << true << (photos + QStringList{u"loose a.png"_s, u"loose b.mp4"_s})
        << QStringList{u"loose a.png"_s, u"Photos"_s, u"loose b.mp4"_s} << true << u"Target();Photos(%1)"_s.arg(five)
        << u"Photos"_s << (fiveNames + QStringList{u"loose a.png"_s, u"loose b.mp4"_s});
    QTest::newRow("rail: several folders, the last selected")
        << true << QStringList{u"A/a.png"_s, u"B/b.png"_s, u"C/c.png"_s}
        << QStringList{u"A"_s, u"B"_s, u"C"_s} << true << u"Target();A(a.png);B(b.png);C(c.png)"_s << u"C"_s
        << QStringList{u"a.png"_s, u"b.png"_s, u"c.png"_s};
    QTest::newRow("grid: All selected, the library alone")
        << false << photos << QStringList{u"Photos"_s} << true << u"Target()"_s << QString() << fiveNames;
    QTest::newRow("grid: web links only") << false << QStringList{}
                                          << QStringList{u"https://example.com/a.png"_s} << false << u"Target()"_s
                                          << u"Target"_s << QStringList{};
    // The second link has no suffix and ends like a folder name, yet makes no playlist: only local
    // paths count.
    QTest::newRow("rail: web links only") << true << QStringList{}
                                          << QStringList{u"https://example.com/a.png"_s,
                                                         u"https://example.com/Photos"_s}
                                          << false << u"Target()"_s << QString() << QStringList{};
    QTest::newRow("grid: a web link among files is passed over")
        << false << QStringList{u"a.png"_s} << QStringList{u"https://example.com/b.png"_s, u"a.png"_s} << true
        << u"Target(a.png)"_s << u"Target"_s << QStringList{u"a.png"_s};
    // Opening a pipe nobody writes to would block, and /dev/zero has no end, so both must be told
    // apart by what they are. The pipe's .mp4 suffix makes sure that the name alone does not let
    // it in.
    QTest::newRow("grid: a pipe and a device among files")
        << false << QStringList{u"a.png"_s, u"b.png"_s}
        << QStringList{u"a.png"_s, u"fifo:pipe.mp4"_s, u"/dev/zero"_s, u"b.png"_s} << true
        << u"Target(a.png,b.png)"_s << u"Target"_s << QStringList{u"a.png"_s, u"b.png"_s};
    QTest::newRow("rail: a pipe and a device among files")
        << true << QStringList{u"a.png"_s} << QStringList{u"fifo:pipe.mov"_s, u"/dev/zero"_s, u"a.png"_s} << true
        << u"Target()"_s << QString() << QStringList{u"a.png"_s};
    // Unlike a pipe or a device, a path with nothing behind it is taken in and keeps its place in
    // the playlist.
    QTest::newRow("grid: a missing file") << false << QStringList{u"here.png"_s}
                                          << QStringList{u"here.png"_s, u"gone.png"_s} << true
                                          << u"Target(here.png,gone.png)"_s << u"Target"_s
                                          << QStringList{u"here.png"_s, u"gone.png"_s};
    // Files from the subfolder join the one playlist made for Loop. The link In/up leads back to
    // Loop, so following it would go round again; each file is expected just once.
    QTest::newRow("rail: a folder holding a link to its parent")
        << true << QStringList{u"Loop/a.png"_s, u"Loop/In/b.png"_s, u"link:Loop/In/up"_s}
        << QStringList{u"Loop"_s} << true << u"Target();Loop(a.png,b.png)"_s << u"Loop"_s
        << QStringList{u"a.png"_s, u"b.png"_s};
    // Each name would suffer if a URL were handled as plain text: "#" and "?" start a fragment and
    // a query, and "%20" would turn into a space if decoded once too often. The accent is a
    // separate combining character and has to come back unchanged, as the comparison is by code
    // unit.
    const QStringList odd{u"with space.png"_s, u"hash#1.png"_s, u"per%20cent.png"_s, u"what?.png"_s,
                          u"Cafe\u0301.png"_s, u"co:lon.png"_s};
    QTest::newRow("grid: names with spaces, #, %, ?, accents and a colon")
        << false << odd << odd << true << u"Target(%1)"_s.arg(odd.join(u',')) << u"Target"_s << odd;
}

// Builds the files, drops them, waits for the import, compares library, selection and grid, and
// finally compares the playlists again in a second engine. Refused rows take the same path, so
// they also prove that nothing was imported later.
void MediaImportTest::drops()
{
    QFETCH(bool, onRail);
    QFETCH(QStringList, files);
    QFETCH(QStringList, dropped);
    QFETCH(bool, accepted);
    QFETCH(QString, playlists);
    QFETCH(QString, selected);
    QFETCH(QStringList, library);

    // Entries are made in the listed order. A link needs its folder to exist already, which is why
    // "Loop/In/b.png" stands before "link:Loop/In/up" in its row.
    for (const QString& file : std::as_const(files)) {
        if (file.startsWith(u"link:"_s)) {
            const QString link = path(file.mid(5));
            // The target is the link's own folder plus "/..": for Loop/In/up that is Loop/In/..,
            // which is Loop.
            QVERIFY(QFile::link(QFileInfo(link).absolutePath() + u"/.."_s, link));
        } else {
            touch(file);
        }
    }
    QList<QUrl> urls;
    // The test for a web address looks for "://", not for a colon alone, so "co:lon.png" still
    // ends up as a local file.
    for (const QString& entry : std::as_const(dropped)) {
        if (entry.startsWith(u"fifo:"_s)) {
            // mkfifo takes raw bytes, hence encodeName, and makes the pipe without opening it, so
            // nothing blocks here.
            QVERIFY(::mkfifo(QFile::encodeName(path(entry.mid(5))).constData(), 0600) == 0);
            urls.append(QUrl::fromLocalFile(path(entry.mid(5))));
        } else if (entry.contains(u"://"_s)) {
            urls.append(QUrl(entry));
        } else {
            urls.append(QUrl::fromLocalFile(entry.startsWith(u'/') ? entry : path(entry)));
        }
    }
    // Created for the rail rows as well, where "Target()" in the expected outline shows that the
    // drop left an existing playlist alone.
    const QString target = engine->createPlaylist(u"Target"_s, PlaylistKind::Playlist, {}, {});
    openTray();
    if (!onRail && selected == u"Target"_s)
        selectPlaylist(target);

    QWidget* on = onRail ? railDropArea() : tray->grid->viewport();
    QVERIFY(on);
    QCOMPARE(dropFromOutside(on, urls), accepted);
    QVERIFY(importsDone());
    QCOMPARE(outline(engine->mediaLibrary), playlists);
    QCOMPARE(assetNames(engine->mediaLibrary), library);
    // Null stands for no selected playlist and is compared as the empty name. Outside mode -1 the
    // id is not consulted, as it may still hold an earlier choice.
    const MediaPlaylist* shown = tray->railMode == -1 ? engine->mediaLibrary.findPlaylist(tray->selectedPlaylistId)
                                                      : nullptr;
    QCOMPARE(shown ? shown->name : QString(), selected);
    if (shown)
        QCOMPARE(tray->gridModel->rowCount(), shown->assetIds.size());
    // Null once each wait cursor set for an import has been taken back, and for refused drops too.
    QVERIFY(!QApplication::overrideCursor());

    // What a person left behind is what a reopened library holds.
    tray.reset();
    // The first engine has to be gone before another one loads the same library. The new one is
    // constructed directly, not through freshEngine(), as it must find what the first left behind.
    engine.reset();
    KelvaneEngine reopened;
    QCOMPARE(outline(reopened.mediaLibrary), playlists);
}

void MediaImportTest::smartTargetRefusesFiles_data()
{
    QTest::addColumn<bool>("withDirectory");
    QTest::addColumn<bool>("byAddFiles");
    // In alphabetical order, because the test sorts what it finds; the order of buttons in a
    // message box depends on the platform.
    QTest::addColumn<QStringList>("buttons");
    QTest::newRow("drop, folder set") << true << false << QStringList{u"OK"_s, u"Open Folder"_s};
    QTest::newRow("drop, no folder") << false << false << QStringList{u"OK"_s};
    QTest::newRow("ADD FILES, folder set") << true << true << QStringList{u"OK"_s, u"Open Folder"_s};
    QTest::newRow("ADD FILES, no folder") << false << true << QStringList{u"OK"_s};
}

void MediaImportTest::smartTargetRefusesFiles()
{
    QFETCH(bool, withDirectory);
    QFETCH(bool, byAddFiles);
    QFETCH(QStringList, buttons);
    touch(u"a.png"_s);
    // Created even for the rows that give the playlist no folder. It stays empty, so a smart scan
    // has nothing to add and the check for an empty library at the end speaks for the refused file
    // alone.
    QVERIFY(QDir().mkpath(path(u"Smart"_s)));
    const QString smart = engine->createPlaylist(u"Smart"_s, PlaylistKind::Smart, {},
                                                 withDirectory ? path(u"Smart"_s) : QString());
    openTray();
    selectPlaylist(smart);

    // The refusal comes instead of the chooser; a chooser would be a second window here.
    test::DialogDriver driver;
    QStringList shownButtons;
    // Runs when the message box appears: it notes each button's text, then closes the box with OK.
    // A box without OK fails the test here instead of being clicked through a null pointer.
    driver.drive<QMessageBox>([&](QMessageBox* box) {
        QAbstractButton* ok = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            shownButtons.append(button->text());
            if (button->text() == u"OK"_s)
                ok = button;
        }
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // ADD FILES is called directly, while the drop goes through real events and must also be
    // reported as refused.
    if (byAddFiles)
        tray->addFiles();
    else
        QVERIFY(!dropFromOutside(tray->grid->viewport(), {QUrl::fromLocalFile(path(u"a.png"_s))}));
    QVERIFY(driver.waitAnswered());
    shownButtons.sort();
    QCOMPARE(shownButtons, buttons);
    // Waiting before the last check matters: an import queued in spite of the refusal would be
    // finished by now and would show up in the library.
    QVERIFY(importsDone());
    QVERIFY(engine->mediaLibrary.assets.isEmpty());
}

void MediaImportTest::unknownAndEmptyFilesKeepTheirKinds()
{
    touch(u"notes.txt"_s);
    touch(u"empty.mp4"_s, QByteArray());
    openTray();
    QVERIFY(dropFromOutside(tray->grid->viewport(),
                            {QUrl::fromLocalFile(path(u"notes.txt"_s)), QUrl::fromLocalFile(path(u"empty.mp4"_s))}));
    QVERIFY(importsDone());
    const QList<MediaAsset>& assets = engine->mediaLibrary.assets;
    QCOMPARE(assets.size(), 2);
    QCOMPARE(assets[0].name, u"notes.txt"_s);
    QCOMPARE(assets[0].kind, MediaAssetKind::Photo);
    QCOMPARE(assets[1].name, u"empty.mp4"_s);
    QCOMPARE(assets[1].kind, MediaAssetKind::Video);
    // Both show as tiles: the text file among the photos, the empty video among the videos.
    QCOMPARE(tray->gridModel->rowCount(), 1);
    // The grid shows one kind at a time, so two assets give one row before this switch to the
    // videos and one row after it.
    tray->selectKind(1);
    QCOMPARE(tray->gridModel->rowCount(), 1);
    // Grabbing the viewport makes it paint, which takes the tile of the zero-length video through
    // the drawing code; the width check merely uses the result.
    QVERIFY(tray->grid->viewport()->grab().width() > 0);
}

void MediaImportTest::addFilesOpensACollapsedTray_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("a file chosen") << true;
    QTest::newRow("cancelled") << false;
}

void MediaImportTest::addFilesOpensACollapsedTray()
{
    QFETCH(bool, choose);
    touch(u"chosen.png"_s);
    const QString target = engine->createPlaylist(u"Target"_s, PlaylistKind::Playlist, {}, {});
    openTray();
    selectPlaylist(target);
    tray->setCollapsed(true);

    test::DialogDriver driver;
    if (choose)
        driver.chooseFile(path(u"chosen.png"_s));
    else
        driver.cancelFile();
    QTest::mouseClick(tray->addFilesButton, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    // The whole list is compared, so a second window of any sort would fail the test.
    QCOMPARE(driver.seen(), QStringList{u"Add media to the library"_s});
    QVERIFY(importsDone());
    // Choosing a file opens the tray so the new item can be seen; cancelling leaves it collapsed
    // and the playlist empty.
    QCOMPARE(tray->collapsed, !choose);
    QCOMPARE(outline(engine->mediaLibrary), choose ? u"Target(chosen.png)"_s : u"Target()"_s);
}

// Holds the first import in its copy, drops a second file on another playlist, and checks that the
// second waits its turn and still lands where it was dropped.
void MediaImportTest::dropsQueueBehindARunningImport()
{
    // With managed media on, the import makes a copy, and the copy is the step the hook can hold.
    QSettings().setValue(u"prefs/manageMedia"_s, true);
    touch(u"first.png"_s);
    touch(u"second.png"_s);
    // The worker releases "entered" to say it has arrived, then waits on "release" for the test.
    // Nothing takes from "entered", so its count is the number of arrivals.
    QSemaphore entered;
    QSemaphore release;
    setMediaCopyHook([&](const QString& copied) {
        // Only the first file is held. The test releases a single permit, so holding the second as
        // well would leave it waiting.
        if (copied.endsWith(u"first.png"_s)) {
            entered.release();
            release.acquire();
        }
    });
    const QString target = engine->createPlaylist(u"Target"_s, PlaylistKind::Playlist, {}, {});
    openTray();
    selectPlaylist(target);
    QVERIFY(dropFromOutside(tray->grid->viewport(), {QUrl::fromLocalFile(path(u"first.png"_s))}));
    // The second drop makes sense only while the first import is under way, so the test waits for
    // the hook. qWaitFor keeps the event loop turning meanwhile.
    QVERIFY(QTest::qWaitFor([&] { return entered.available() == 1; }));
    // The second drop goes to the playlist selected when it was dropped, after the first.
    const QString other = engine->createPlaylist(u"Other"_s, PlaylistKind::Playlist, {}, {});
    selectPlaylist(other);
    QVERIFY(dropFromOutside(tray->grid->viewport(), {QUrl::fromLocalFile(path(u"second.png"_s))}));
    // Gives a second import that wrongly started at once time to show in the two counts below.
    QTest::qWait(50);
    QCOMPARE(tray->tasks->runningCount(), 1);
    QCOMPARE(tray->pendingImports.size(), 1);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    release.release();
    QVERIFY(importsDone());
    QCOMPARE(outline(engine->mediaLibrary), u"Target(first.png);Other(second.png)"_s);
    QCOMPARE(assetNames(engine->mediaLibrary), (QStringList{u"first.png"_s, u"second.png"_s}));
    QVERIFY(!QApplication::overrideCursor());
}

// Checks three things: the copy runs off the GUI thread while the window keeps answering, the
// library changes only after the copy is done, and the synchronous import gives the same asset
// from the same file.
void MediaImportTest::managedCopyRunsOnTheWorker()
{
    QSettings().setValue(u"prefs/manageMedia"_s, true);
    const QString big = path(u"Big Service.mp4"_s);
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The cast comes before the shift so that it is done in 64 bits. Where the file system
        // supports holes, the 1,073,741,824 bytes take almost no room on disk.
        QVERIFY(file.resize(qint64(1) << 30)); // sparse: a gigabyte of holes
    }
    QSemaphore entered;
    QSemaphore release;
    // Atomic because the hook writes it on the worker and the test reads it on the GUI thread. It
    // is stored before "entered" is released, so it is set by the time the wait below ends.
    std::atomic<QThread*> copier = nullptr;
    setMediaCopyHook([&](const QString&) {
        copier = QThread::currentThread();
        entered.release();
        release.acquire();
    });
    const QString target = engine->createPlaylist(u"Target"_s, PlaylistKind::Playlist, {}, {});
    openTray();
    selectPlaylist(target);
    QVERIFY(dropFromOutside(tray->grid->viewport(), {QUrl::fromLocalFile(big)}));
    QVERIFY(QTest::qWaitFor([&] { return entered.available() == 1; }));

    // While the copy is held the window still answers: a posted call and a zero-time timer.
    bool posted = false;
    bool timed = false;
    QMetaObject::invokeMethod(this, [&] { posted = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, this, [&] { timed = true; });
    QVERIFY(QTest::qWaitFor([&] { return posted && timed; }, 2000));
    QVERIFY(copier.load() != QThread::currentThread());
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Nothing may enter the library while its file is still being copied.
    QVERIFY(engine->mediaLibrary.assets.isEmpty());
    release.release();
    QVERIFY(importsDone());
    // The import further down runs on this thread. If it reached the hook, acquire() would wait
    // for a permit that only this thread could give.
    setMediaCopyHook({});

    QCOMPARE(engine->mediaLibrary.assets.size(), 1);
    // A copy, not a reference, since the asset is removed from the library below and its fields
    // are still needed for the comparison.
    const MediaAsset dropped = engine->mediaLibrary.assets.first();
    QVERIFY(dropped.url != big);
    QCOMPARE(QFileInfo(dropped.url).size(), qint64(1) << 30);
    QCOMPARE(outline(engine->mediaLibrary), u"Target(Big Service.mp4)"_s);

    // The synchronous import of the same file gives the same asset, its copy reused.
    tray.reset();
    engine->removeMediaAsset(dropped.id);
    const QStringList ids = engine->importMediaIntoPlaylist({big}, target);
    QCOMPARE(ids.size(), 1);
    const MediaAsset* again = engine->mediaAssetById(ids.first());
    QVERIFY(again);
    QCOMPARE(again->name, dropped.name);
    // An equal path shows that the copy already made was found again and no second one was written
    // under another name.
    QCOMPARE(again->url, dropped.url);
    QCOMPARE(again->kind, dropped.kind);
    QCOMPARE(again->hasAudio, dropped.hasAudio);
    QCOMPARE(again->scaling, dropped.scaling);
    // cleanup() deletes only the test folder, and the place of the managed copy is the engine's
    // choice, so the copy is removed here.
    QVERIFY(QFile::remove(dropped.url));
}

void MediaImportTest::railHeaderMenuCreatesBesideTheSelection_data()
{
    QTest::addColumn<QString>("select"); // "recents", a playlist's name or "folder:<name>"
    QTest::addColumn<QString>("parent"); // the new playlist's parent's name; empty: top
    QTest::addColumn<QStringList>("order");
    // The flat list afterwards: a top-level playlist goes to the very end, one made in Folder goes
    // after its last child, Second, and so before Last.
    const QStringList top{u"Top"_s, u"Folder"_s, u"First"_s, u"Second"_s, u"Last"_s, u"Playlist"_s};
    const QStringList inside{u"Top"_s, u"Folder"_s, u"First"_s, u"Second"_s, u"Playlist"_s, u"Last"_s};
    QTest::newRow("Recents") << u"recents"_s << QString() << top;
    QTest::newRow("a top-level playlist") << u"Top"_s << QString() << top;
    QTest::newRow("a playlist inside a folder") << u"First"_s << u"Folder"_s << inside;
    QTest::newRow("a selected folder") << u"folder:Folder"_s << u"Folder"_s << inside;
}

void MediaImportTest::railHeaderMenuCreatesBesideTheSelection()
{
    QFETCH(QString, select);
    QFETCH(QString, parent);
    QFETCH(QStringList, order);
    engine->createPlaylist(u"Top"_s, PlaylistKind::Playlist, {}, {});
    const QString folder = engine->createPlaylist(u"Folder"_s, PlaylistKind::Folder, {}, {});
    engine->createPlaylist(u"First"_s, PlaylistKind::Playlist, folder, {});
    engine->createPlaylist(u"Second"_s, PlaylistKind::Playlist, folder, {});
    engine->createPlaylist(u"Last"_s, PlaylistKind::Playlist, {}, {});
    openTray();
    if (select == u"recents"_s) {
        // The third library row is Recents. Clicking it leaves no playlist selected, so the new
        // one has no neighbour to take a parent from.
        QTest::mouseClick(tray->libraryRows[2], Qt::LeftButton);
    } else if (select.startsWith(u"folder:"_s)) {
        // Only the highlighted folder is set, without touching the playlist selection; mid(7) cuts
        // off "folder:".
        tray->selectedFolderId = playlistNamed(select.mid(7));
    } else {
        selectPlaylist(playlistNamed(select));
    }
    settle();

    chooseNewNode(u"New Playlist"_s);
    const QString created = playlistNamed(u"Playlist"_s);
    QVERIFY(!created.isEmpty());
    const MediaPlaylist* node = engine->mediaLibrary.findPlaylist(created);
    // An empty parentID means the top level. The order is compared separately, since a node can
    // have the right parent and still stand in the wrong place in the list.
    QCOMPARE(node->parentID, parent.isEmpty() ? QString() : playlistNamed(parent));
    QStringList names;
    for (const MediaPlaylist& playlist : engine->mediaLibrary.playlists)
        names.append(playlist.name);
    QCOMPARE(names, order);
    // The new playlist is selected and its row is being renamed.
    QCOMPARE(tray->railMode, -1);
    QCOMPARE(tray->selectedPlaylistId, created);
    QCOMPARE(tray->renamingId, created);
    // The editor may be null, so it is checked before its text is read.
    QVERIFY(tray->renameEditor);
    QCOMPARE(tray->renameEditor->text(), u"Playlist"_s);
}

void MediaImportTest::newFolderThenPlaylistInside()
{
    // An existing node lets the check for last() show that the folder was put at the end rather
    // than being the only entry.
    engine->createPlaylist(u"Existing"_s, PlaylistKind::Playlist, {}, {});
    openTray();
    chooseNewNode(u"New Playlist Folder"_s);
    const QString folder = playlistNamed(u"Untitled Folder"_s);
    QVERIFY(!folder.isEmpty());
    QCOMPARE(engine->mediaLibrary.playlists.last().id, folder);
    QCOMPARE(engine->mediaLibrary.findPlaylist(folder)->kind, PlaylistKind::Folder);
    QCOMPARE(tray->selectedFolderId, folder);
    QCOMPARE(tray->renamingId, folder);
    QVERIFY(tray->renameEditor);
    QCOMPARE(tray->renameEditor->text(), u"Untitled Folder"_s);
    // Escape ends the rename and keeps the default name, which the reopened library confirms. The
    // folder stays highlighted, so the next playlist goes inside it.
    QTest::keyClick(tray->renameEditor.data(), Qt::Key_Escape);
    settle();

    chooseNewNode(u"New Playlist"_s);
    const QString playlist = playlistNamed(u"Playlist"_s);
    QVERIFY(!playlist.isEmpty());
    QCOMPARE(engine->mediaLibrary.findPlaylist(playlist)->parentID, folder);
    QCOMPARE(tray->renamingId, playlist);

    // The playlist's rename is still open when the tray goes, and the node must be stored under
    // its default name all the same.
    tray.reset();
    engine.reset();
    KelvaneEngine reopened;
    QCOMPARE(outline(reopened.mediaLibrary), u"Existing();Untitled Folder();Playlist()"_s);
    QCOMPARE(reopened.mediaLibrary.findPlaylist(playlist)->parentID, folder);
}

// The playlist must exist, be selected and carry the folder's name as soon as the dialogs are
// answered; its members arrive later, from a read on another thread.
void MediaImportTest::newSmartPlaylistFillsInTheBackground()
{
    touch(u"Sermon Slides/b.png"_s);
    touch(u"Sermon Slides/a.png"_s);
    const QString folder = engine->createPlaylist(u"Folder"_s, PlaylistKind::Folder, {}, {});
    openTray();
    tray->selectedFolderId = folder;
    std::atomic<QThread*> reader = nullptr;
    tray->rescanHook = [&](const QString&) { reader = QThread::currentThread(); };

    test::DialogDriver driver;
    // Two answers in the order they are needed: the menu entry, then the folder, which is handed
    // over as a chosen file.
    driver.chooseMenu({u"New Smart Playlist…"_s});
    driver.chooseFile(path(u"Sermon Slides"_s));
    QTest::mouseClick(tray->newNodeButton, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(driver.seen().last(), u"New Smart Playlist"_s);
    const QString smart = playlistNamed(u"Sermon Slides"_s);
    QVERIFY(!smart.isEmpty());
    const MediaPlaylist* node = engine->mediaLibrary.findPlaylist(smart);
    QCOMPARE(node->kind, PlaylistKind::Smart);
    QCOMPARE(node->parentID, folder);
    // Both sides are normalised, so a trailing slash or doubled separator in the stored path makes
    // no difference.
    QCOMPARE(QDir::cleanPath(node->smartDirectory), QDir::cleanPath(path(u"Sermon Slides"_s)));
    QCOMPARE(tray->selectedPlaylistId, smart);
    QCOMPARE(tray->railMode, -1);
    // A smart playlist takes its name from the folder, so no rename is started, unlike for a plain
    // new playlist.
    QVERIFY(tray->renamingId.isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return tray->gridModel->rowCount() == 2; }, 10000));
    QVERIFY(reader.load() && reader.load() != QThread::currentThread());
    // Assets found by a smart scan are named without their suffix, unlike dropped files, hence
    // "a,b". They come sorted although b.png was made first.
    QCOMPARE(outline(engine->mediaLibrary), u"Folder();Sermon Slides(a,b)"_s);
}

void MediaImportTest::newPlaylistFromAnItem_data()
{
    // An empty string stands for cancelling, so a confirmed but blank name has to be written as
    // spaces. Spaces around a real name are expected to be cut: " Worship " becomes Worship.
    QTest::addColumn<QString>("typed");   // empty: cancelled
    QTest::addColumn<QString>("outline");
    QTest::newRow("only spaces") << u"   "_s << u"Kept();Folder()"_s;
    QTest::newRow("cancelled") << QString() << u"Kept();Folder()"_s;
    QTest::newRow("a name between spaces") << u" Worship "_s << u"Kept();Folder();Worship(hymn.png)"_s;
}

void MediaImportTest::newPlaylistFromAnItem()
{
    QFETCH(QString, typed);
    // This local hides the outline() function, which is why the call below is written
    // ::ryx::outline.
    QFETCH(QString, outline);
    const QString kept = engine->createPlaylist(u"Kept"_s, PlaylistKind::Playlist, {}, {});
    const QString folder = engine->createPlaylist(u"Folder"_s, PlaylistKind::Folder, {}, {});
    MediaAsset asset = makeMediaAsset(path(u"hymn.png"_s));
    // Set by hand so that the expected outline does not depend on the name makeMediaAsset derives.
    // The file itself is not created; the test needs just the entry.
    asset.name = u"hymn.png"_s;
    engine->addMediaAsset(asset);
    openTray();
    selectPlaylist(kept);
    // A highlighted folder is no parent here: the playlist goes to the top level.
    tray->selectedFolderId = folder;

    test::DialogDriver driver;
    if (typed.isEmpty())
        driver.cancelInput();
    else
        driver.typeText(typed);
    tray->createPlaylistFromAsset(asset.id);
    QVERIFY(driver.waitAnswered());
    // One dialog in each case: a blank name is dropped without a warning or a second question.
    QCOMPARE(driver.seen(), QStringList{u"Name"_s});
    settle();
    QCOMPARE(::ryx::outline(engine->mediaLibrary), outline);
    // The outline does not show nesting, so the top level has to be checked by parent.
    for (const MediaPlaylist& playlist : engine->mediaLibrary.playlists)
        QVERIFY(playlist.parentID.isEmpty());
    // The selection stays where it was.
    QCOMPARE(tray->railMode, -1);
    QCOMPARE(tray->selectedPlaylistId, kept);
}

void MediaImportTest::smartRescansRunOneAtATime()
{
    touch(u"Smart/a.png"_s);
    touch(u"Smart/b.png"_s);
    const QString smart = engine->createPlaylist(u"Smart"_s, PlaylistKind::Smart, {}, path(u"Smart"_s));
    openTray();
    // The start's own check may have run already: let it end first.
    tray->mediaCheckTimer->stop();
    QVERIFY(QTest::qWaitFor([&] { return !tray->smartScanRunning && tray->tasks->runningCount() == 0; }));
    settle();

    QSemaphore entered;
    QSemaphore release;
    // Each rescan adds one to "entered" and then waits for a permit, so the test decides when it
    // may go on.
    tray->rescanHook = [&](const QString&) {
        entered.release();
        release.acquire();
    };
    tray->startSmartRescan();
    QVERIFY(QTest::qWaitFor([&] { return entered.available() == 1; }));
    // Ticks while the slow folder is read start nothing; a change asks for one more after it.
    tray->startSmartRescan();
    tray->startSmartRescan();
    QTest::qWait(50);
    QCOMPARE(entered.available(), 1);
    QCOMPARE(tray->tasks->runningCount(), 1);
    // Passing true leaves a request behind for after the running rescan; the two plain calls above
    // leave none. Hence "entered" goes from 1 to 2 and stays there, instead of reaching 4.
    tray->startSmartRescan(true);
    // This permit ends the first rescan only. The follow-up stops in the hook in turn and needs
    // the second one.
    release.release();
    QVERIFY(QTest::qWaitFor([&] { return entered.available() == 2; }));
    release.release();
    QVERIFY(QTest::qWaitFor([&] { return !tray->smartScanRunning; }));
    settle();
    QCOMPARE(entered.available(), 2);
    QCOMPARE(outline(engine->mediaLibrary), u"Smart(a,b)"_s);

    // A folder deleted on disk keeps its assets, and the next tick starts a rescan again.
    QVERIFY(QDir(path(u"Smart"_s)).removeRecursively());
    // Replaced only while no rescan is running, since the worker calls it. The new hook does not
    // wait, and the count goes on from 2.
    tray->rescanHook = [&](const QString&) { entered.release(); };
    tray->startSmartRescan();
    QVERIFY(QTest::qWaitFor([&] { return !tray->smartScanRunning; }));
    QCOMPARE(entered.available(), 3);
    tray->startSmartRescan();
    // Both parts are needed: the hook is reached before the rescan ends. A fourth arrival also
    // shows that reading a vanished folder does not leave the running flag set.
    QVERIFY(QTest::qWaitFor([&] { return entered.available() == 4 && !tray->smartScanRunning; }));
    settle();
    QCOMPARE(outline(engine->mediaLibrary), u"Smart(a,b)"_s);
    // The outline passes over ids without an asset, so the member count is checked too.
    QCOMPARE(engine->mediaLibrary.findPlaylist(smart)->assetIds.size(), 2);
}

void MediaImportTest::rescanOfAFolderLeftMeanwhileIsDropped_data()
{
    QTest::addColumn<QString>("then"); // the folder chosen while the first one's read is held
    QTest::addColumn<QString>("outline");
    QTest::newRow("back to the first folder") << u"A"_s << u"Smart(a,b)"_s;
    QTest::newRow("on to a third folder") << u"C"_s << u"Smart(d)"_s;
}

// The folder is changed to B, and changed again while B is still being read: B's files
// never reach the playlist, and the rescan that follows reads the folder it points at.
void MediaImportTest::rescanOfAFolderLeftMeanwhileIsDropped()
{
    QFETCH(QString, then);
    QFETCH(QString, outline);
    touch(u"A/a.png"_s);
    touch(u"A/b.png"_s);
    touch(u"B/c.png"_s);
    touch(u"C/d.png"_s);
    const QString smart = engine->createPlaylist(u"Smart"_s, PlaylistKind::Smart, {}, path(u"A"_s));
    openTray();
    tray->mediaCheckTimer->stop();
    QVERIFY(QTest::qWaitFor([&] { return !tray->smartScanRunning && tray->tasks->runningCount() == 0; }));
    settle();
    QCOMPARE(::ryx::outline(engine->mediaLibrary), u"Smart(a,b)"_s);
    // Kept to tell later whether the same assets are still there or new ones with equal names took
    // their place.
    const QStringList firstIds = engine->mediaLibrary.findPlaylist(smart)->assetIds;
    // A mark set by the user, which would be lost if the asset were removed and made again.
    engine->setMediaAssetFavorite(firstIds.first(), true);

    // The final state alone could not show that B's files were in the playlist for a moment, so
    // the outline is recorded at each change.
    QStringList seen; // the library at every announcement
    connect(engine.get(), &KelvaneEngine::mediaChanged, tray.get(),
            [&] { seen.append(::ryx::outline(engine->mediaLibrary)); });
    QSemaphore entered;
    QSemaphore release;
    tray->rescanHook = [&](const QString&) {
        entered.release();
        // The time limit lets a held worker go on by itself after 20 seconds if the test ends
        // early and gives no permit.
        release.tryAcquire(1, 20000);
    };
    engine->setSmartPlaylistDirectory(smart, path(u"B"_s));
    tray->startSmartRescan(true);
    QVERIFY(QTest::qWaitFor([&] { return entered.available() == 1; }));
    // The read of B is held in the hook at this point, so its result belongs to a folder the
    // playlist no longer points to.
    engine->setSmartPlaylistDirectory(smart, path(then));
    tray->startSmartRescan(true);
    // One permit for the held read of B and one for the rescan that follows it.
    release.release(2);
    QVERIFY(QTest::qWaitFor([&] { return entered.available() == 2 && !tray->smartScanRunning; }, 10000));
    settle();

    QCOMPARE(::ryx::outline(engine->mediaLibrary), outline);
    // c.png is the only file in B, so "Smart(c)" is how the outline would look had B's result been
    // applied.
    QVERIFY2(!seen.contains(u"Smart(c)"_s), qPrintable(seen.join(u" / "_s)));
    if (then == u"A"_s) {
        // The same assets, so what the operator set on them stays.
        QCOMPARE(engine->mediaLibrary.findPlaylist(smart)->assetIds, firstIds);
        QVERIFY(engine->mediaAssetById(firstIds.first())->isFavorite);
    }
}

} // namespace ryx

// QTEST_MAIN sets up the QApplication the widgets need and runs the private slots. The moc include
// below it is required because the Q_OBJECT class is declared in this source file, not in a
// header.
QTEST_MAIN(ryx::MediaImportTest)
#include "tst_mediaimport.moc"
