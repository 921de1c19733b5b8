// The media tray's tile and rail row menus opened by real right-clicks on a real engine:
// the entries each kind of asset and node offers with their check marks, each command's
// change read back by a reopened engine, the two removal questions, and the desktop
// handed only folders.
#include "../common/DialogDriver.h"
#include "../engine/EngineTestSupport.h"
#include "TrayTestSupport.h"

#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"
#include "engine/media/MediaPlayout.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/RailRow.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

void settle() { TrayTestSupport::settle(); }

// What the first menu shown offered, read when it shows (before any answer): each level
// by its path ("" the menu, "Play Through/Show Each Picture For" a submenu) to its entries
// as shown, "*" before a checked one and "~" before a disabled one. Separators are left out.
class MenuSpy : public QObject {
public:
    // Installed on the application object, the filter sees the events of every widget in the GUI
    // thread, so the spy needs no pointer to a menu that the tray has yet to build.
    MenuSpy() { qApp->installEventFilter(this); }
    ~MenuSpy() override { qApp->removeEventFilter(this); }

    // A level that was never shown has no key, and value() then gives an empty list. Expecting an
    // empty list for a submenu therefore means that the submenu is absent.
    QHash<QString, QStringList> levels;
    bool seen = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first Show event sets the flag for good. Submenus are read through their actions and
        // not when they open, so a later menu or submenu must not overwrite what was recorded.
        if (event->type() == QEvent::Show && !seen) {
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                seen = true;
                read(menu, QString());
            }
        }
        // The event is passed on, so the menu still opens and the driver can answer it.
        return false;
    }

private:
    // Walks the menu depth first and stores one list per level. Submenus are followed even though
    // they are not open, and their path is built from the plain text without the marks: a submenu
    // shown as "~Layer" would still be found under "Layer".
    void read(QMenu* menu, const QString& path)
    {
        QStringList entries;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QString text = test::DialogDriver::shownText(action->text());
            // Both marks can stand on one entry, the check first: a checked and disabled "Top
            // Level" would read "*~Top Level". The expected lists depend on this order.
            entries.append((action->isChecked() ? u"*"_s : QString()) + (action->isEnabled() ? QString() : u"~"_s) + text);
            if (action->menu())
                read(action->menu(), path.isEmpty() ? text : path + u'/' + text);
        }
        levels.insert(path, entries);
    }
};

// Runs a change once, the moment the first menu shows: what happens to the library while
// a menu is open.
class WhileMenuOpen : public QObject {
public:
    // Must be constructed before the click that opens the menu. The change usually captures the
    // test's locals by reference, so this object must not outlive them.
    explicit WhileMenuOpen(std::function<void()> change)
        : change(std::move(change))
    {
        qApp->installEventFilter(this);
    }
    ~WhileMenuOpen() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The exchange empties the member before the change runs. If the change itself led to
        // another menu being shown, the nested event would find no function and could not run it a
        // second time.
        if (event->type() == QEvent::Show && change && qobject_cast<QMenu*>(watched))
            std::exchange(change, {})();
        return false;
    }

private:
    std::function<void()> change;
};

// The desktop's file browser, as far as the tray can reach it.
class DesktopCatcher : public QObject {
    Q_OBJECT
public:
    // While this object lives, QDesktopServices::openUrl hands file URLs to the slot named here
    // and starts no program. The slot is looked up by name, so renaming open() means changing this
    // string too. The destructor takes the handler away, as Qt would otherwise keep a pointer to a
    // dead object.
    DesktopCatcher() { QDesktopServices::setUrlHandler(u"file"_s, this, "open"); }
    ~DesktopCatcher() override { QDesktopServices::unsetUrlHandler(u"file"_s); }
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Puts a play-through into one comparable string of order, loops and seconds: in order, looping, 8
// seconds gives "0,1,8". An unset optional gives "off", which keeps it apart from every set value.
QString playThroughText(const std::optional<PlayThrough>& playThrough)
{
    if (!playThrough)
        return u"off"_s;
    return u"%1,%2,%3"_s.arg(int(playThrough->order)).arg(int(playThrough->loops)).arg(playThrough->stillSeconds);
}

} // namespace

// Each test fills the engine, opens the tray, queues the driver's answers and then clicks. Menus
// are compared as the lists MenuSpy recorded. Commands are mostly checked after reopen(), so a
// change that was made only in memory does not pass.
class MediaMenusTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    // Declared before the tray, so it is destroyed after it: the tray is opened on a raw pointer
    // to this engine.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<MediaTray> tray;
    // Filled by make() and still good after reopen(), because the tests find the same nodes by
    // these ids in the new engine. Nodes are looked up by name, so names must be distinct within a
    // test.
    QHash<QString, QString> ids; // node name → id

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    // Runs before every data row, not just once per test function. The library is reset before the
    // engine is built, since several tests compare the whole list of playlists or assets and
    // anything left from the row before would show up there.
    void init()
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        ids.clear();
    }
    // Runs after a failed row as well. The tray goes first because it works on the engine.
    void cleanup()
    {
        tray.reset();
        engine.reset();
    }

    void assetMenuByKind_data();
    void assetMenuByKind();
    void playlistEntriesFollowTheSelection_data();
    void playlistEntriesFollowTheSelection();
    void assetCommandsAreKept_data();
    void assetCommandsAreKept();
    void commandsActOnTheRecordShown_data();
    void commandsActOnTheRecordShown();
    void nodeMenuByKind_data();
    void nodeMenuByKind();
    void nodeCommandsAreKept_data();
    void nodeCommandsAreKept();
    void moveToLists_data();
    void moveToLists();
    void changeFolderAsksForADirectory_data();
    void changeFolderAsksForADirectory();
    void playingThroughStartsAndStops();
    void deletingANode_data();
    void deletingANode();
    void deleteKeysAskForTheSelectedTiles_data();
    void deleteKeysAskForTheSelectedTiles();
    void removeFromLibraryAsksNothing();
    void desktopSeesOnlyFolders();

private:
    QString make(const QString& name, PlaylistKind kind, const QString& parent = {}, const QString& directory = {})
    {
        return TrayTestSupport::makeNode(*engine, ids, name, kind, parent, directory);
    }

    // The url defaults to a path in the temporary directory, but no file is written there; a test
    // that needs a real picture saves it itself. The edit runs last, so it can override everything
    // set here, the url included. Returns the id the engine gave the asset.
    QString addAsset(const QString& name, MediaAssetKind kind, const std::function<void(MediaAsset&)>& edit = {})
    {
        MediaAsset asset;
        asset.name = name;
        asset.kind = kind;
        asset.url = dir.filePath(name);
        if (edit)
            edit(asset);
        return engine->addMediaAsset(asset);
    }

    // The video the command tests change: a looping favourite tagged red.
    QString addFavouriteClip()
    {
        return addAsset(u"clip.mp4"_s, MediaAssetKind::Video, [](MediaAsset& asset) {
            asset.isFavorite = true;
            asset.colorTag = u"#E74C3C"_s;
            asset.loopMode = LoopMode::Loop;
        });
    }

    // Called once the engine holds the test's assets and nodes. The grid is refreshed explicitly
    // and the event loop settled, so that tiles and rows can be found right afterwards.
    void openTray()
    {
        TrayTestSupport::open(tray, engine.get());
        tray->refreshGrid();
        settle();
    }

    // The index is good only until the model changes, so look it up again for each use and do not
    // keep it.
    QModelIndex tileOf(const QString& assetId) const { return TrayTestSupport::tileOf(*tray, assetId); }
    RailRow* rowOf(const QString& name) const { return TrayTestSupport::railRowOf(*tray, ids.value(name)); }

    // Queue the driver's answers before calling this: the menu opens and is answered during the
    // click, and the tests read the outcome as soon as it returns.
    void rightClickTile(const QString& assetId, test::DialogDriver& driver)
    {
        TrayTestSupport::rightClickTile(*tray, assetId, driver);
    }
    void rightClickNode(const QString& name, test::DialogDriver& driver)
    {
        RailRow* row = rowOf(name);
        // A failed check returns from this helper only, not from the test. The test runs on with
        // no menu opened, so further mismatches after this message are a consequence of the
        // missing row.
        QVERIFY2(row, qPrintable(name));
        TrayTestSupport::rightClickRow(*tray, row, driver);
    }

    // The menu's levels on one right-click, closed without a choice.
    template <class RightClick>
    QHash<QString, QStringList> closedMenu(RightClick rightClick)
    {
        // The spy has to exist before the click, and the closing answer has to be queued before it
        // too. The levels are copied out on return, before the spy and the driver are destroyed.
        MenuSpy spy;
        test::DialogDriver driver;
        driver.closeMenu();
        rightClick(driver);
        return spy.levels;
    }
    QHash<QString, QStringList> tileMenu(const QString& assetId)
    {
        return closedMenu([&](test::DialogDriver& driver) { rightClickTile(assetId, driver); });
    }
    QHash<QString, QStringList> nodeMenu(const QString& name)
    {
        return closedMenu([&](test::DialogDriver& driver) { rightClickNode(name, driver); });
    }

    // Both are reset before the new engine is made: assigning make_unique directly would construct
    // the second engine while the first was still alive on the same library. Pointers into the old
    // engine are dead afterwards, and the tray stays null, so the tile and row helpers cannot be
    // used until it is opened again.
    void reopen()
    {
        tray.reset();
        engine.reset();
        engine = std::make_unique<KelvaneEngine>();
    }
};

void MediaMenusTest::assetMenuByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("chosenScaling"); // -1: never chosen
    QTest::addColumn<int>("loopMode");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("scaling");
    QTest::addColumn<QStringList>("loop");  // empty: no such submenu
    QTest::addColumn<QStringList>("ends");

    const QStringList scaling{u"Scale to Fit"_s, u"Scale to Fill"_s, u"Stretch to Fill"_s, u"Scale + Blur"_s};
    // Takes the list by value, so the shared list stays unmarked. For example checked(scaling, 1)
    // gives "Scale to Fit", "*Scale to Fill" and the other two unchanged.
    auto checked = [](QStringList list, int at) {
        list[at].prepend(u'*');
        return list;
    };
    // Entries for assets without a timeline of their own to loop; the timed list adds "Loop" and
    // "When Video Ends". The order matters, as the whole list is compared.
    const QStringList plain{u"Favorite"_s, u"Reveal in Explorer"_s, u"Scaling"_s, u"Color Tag"_s,
                            u"Add to Playlist"_s, u"Layer"_s, u"Remove from library"_s};
    const QStringList timed{u"Favorite"_s, u"Reveal in Explorer"_s, u"Scaling"_s, u"Loop"_s, u"Color Tag"_s,
                            u"Add to Playlist"_s, u"Layer"_s, u"When Video Ends"_s, u"Remove from library"_s};
    const QStringList ends{u"Loop"_s, u"Hold Last Frame"_s, u"Black After Last Frame"_s, u"Clear After Last Frame"_s,
                           u"Fade to Black"_s, u"Fade to Clear"_s};

    QTest::newRow("slide deck: fit, no loop, layer or end")
        << int(MediaAssetKind::Slides) << -1 << 0
        << QStringList{u"Favorite"_s, u"Reveal in Explorer"_s, u"Scaling"_s, u"Color Tag"_s, u"Add to Playlist"_s,
                       u"Remove from library"_s}
        << checked(scaling, 0) << QStringList() << QStringList();
    QTest::newRow("audio: layer but no loop") << int(MediaAssetKind::Audio) << -1 << 0 << plain << checked(scaling, 1)
                                              << QStringList() << QStringList();
    QTest::newRow("photo chosen stretch") << int(MediaAssetKind::Photo) << int(MediaFit::Stretch) << 0 << plain
                                          << checked(scaling, 2) << QStringList() << QStringList();
    // Every row stores FadeToClear as its end. With the loop mode unset or looping the check still
    // sits on "Loop", and only the explicit play-once row further down shows the stored end, index
    // 5.
    QTest::newRow("video default: fill, loop checked at the end")
        << int(MediaAssetKind::Video) << -1 << int(LoopMode::Unset) << timed << checked(scaling, 1)
        << QStringList{u"Loop"_s, u"Play once"_s, u"*Default (play once)"_s} << checked(ends, 0);
    QTest::newRow("motion looping") << int(MediaAssetKind::Motion) << int(MediaFit::BlurFill) << int(LoopMode::Loop)
                                    << timed << checked(scaling, 3)
                                    << QStringList{u"*Loop"_s, u"Play once"_s, u"Default (loop)"_s} << checked(ends, 0);
    QTest::newRow("video once fading to clear")
        << int(MediaAssetKind::Video) << -1 << int(LoopMode::Once) << timed << checked(scaling, 1)
        << QStringList{u"Loop"_s, u"*Play once"_s, u"Default (play once)"_s} << checked(ends, 5);
}

void MediaMenusTest::assetMenuByKind()
{
    QFETCH(int, kind);
    QFETCH(int, chosenScaling);
    QFETCH(int, loopMode);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, scaling);
    QFETCH(QStringList, loop);
    QFETCH(QStringList, ends);
    // Rows without a chosen scaling still store Stretch. The check mark is nevertheless expected
    // on Fit for slides and on Fill for audio and video, which proves that the menu shows the
    // kind's default and not the stored value.
    const QString id = addAsset(u"item"_s, MediaAssetKind(kind), [&](MediaAsset& asset) {
        asset.scalingChosen = chosenScaling >= 0;
        asset.scaling = chosenScaling >= 0 ? MediaFit(chosenScaling) : MediaFit::Stretch; // unchosen: not shown
        asset.loopMode = LoopMode(loopMode);
        asset.endBehavior = EndBehavior::FadeToClear;
        asset.colorTag = u"#2ecc71"_s; // spelled otherwise: no tag checked
    });
    openTray();
    tray->selectKind(kind);
    settle();
    const auto levels = tileMenu(id);
    QCOMPARE(levels.value(QString()), entries);
    // For kinds without a "Loop" submenu both sides are empty lists, since value() on a missing
    // level returns one.
    QCOMPARE(levels.value(u"Scaling"_s), scaling);
    QCOMPARE(levels.value(u"Loop"_s), loop);
    QCOMPARE(levels.value(u"When Video Ends"_s), ends);
    QCOMPARE(levels.value(u"Color Tag"_s),
             (QStringList{u"None"_s, u"Red"_s, u"Yellow"_s, u"Green"_s, u"Blue"_s, u"Purple"_s}));
}

void MediaMenusTest::playlistEntriesFollowTheSelection_data()
{
    QTest::addColumn<bool>("plainPlaylists");
    QTest::addColumn<QString>("selected"); // the rail's selection, which the grid shows; empty: All
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("addTo");
    QTest::addColumn<QStringList>("layer");

    const QStringList withoutRemove{u"Favorite"_s, u"Reveal in Explorer"_s, u"Scaling"_s, u"Color Tag"_s,
                                    u"Add to Playlist"_s, u"Layer"_s, u"Remove from library"_s};
    QStringList withRemove = withoutRemove;
    // Index 5 is the place right after "Add to Playlist" (index 4), which pushes "Layer" to 6.
    withRemove.insert(5, u"Remove from Playlist"_s);
    // "Clear Background" is disabled in every row because the test has sent nothing to the
    // background.
    const QStringList sends{u"Send to Background"_s, u"Send Live"_s, u"~Clear Background"_s};

    QTest::newRow("only a folder and a smart playlist")
        << false << QString() << withoutRemove << QStringList{u"~(no playlists)"_s, u"New Playlist…"_s} << sends;
    // The list holds plain playlists only, including one nested in a folder; "Folder" and "Smart"
    // must not appear. An ampersand in a menu text marks a mnemonic in Qt, so "Tea & Coffee" also
    // checks that a name is shown as it was typed.
    const QStringList named{u"Tea & Coffee"_s, u"Holds"_s, u"New Playlist…"_s};
    QTest::newRow("All") << true << QString() << withoutRemove << named << sends;
    // The layer belongs to an asset's place in one playlist, not to the asset. That is why the
    // checkable "Background" and "Foreground" entries are there only while the selected playlist
    // holds it.
    QTest::newRow("the playlist holding it")
        << true << u"Holds"_s << withRemove << named
        << QStringList{u"*Background"_s, u"Foreground"_s, u"Send to Background"_s, u"Send Live"_s,
                       u"~Clear Background"_s};
}

void MediaMenusTest::playlistEntriesFollowTheSelection()
{
    QFETCH(bool, plainPlaylists);
    QFETCH(QString, selected);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, addTo);
    QFETCH(QStringList, layer);
    const QString id = addAsset(u"photo.png"_s, MediaAssetKind::Photo);
    // The folder and the smart playlist are made in every row. The row without plain playlists
    // then shows that neither of them counts as a target, and that the menu says "(no playlists)".
    make(u"Folder"_s, PlaylistKind::Folder);
    make(u"Smart"_s, PlaylistKind::Smart, {}, dir.path());
    if (plainPlaylists) {
        make(u"Tea & Coffee"_s, PlaylistKind::Playlist, u"Folder"_s);
        make(u"Holds"_s, PlaylistKind::Playlist);
        engine->addAssetToPlaylist(ids.value(u"Holds"_s), id);
    }
    openTray();
    if (!selected.isEmpty()) {
        tray->selectNode(ids.value(selected));
        settle();
    }
    const auto levels = tileMenu(id);
    QCOMPARE(levels.value(QString()), entries);
    QCOMPARE(levels.value(u"Add to Playlist"_s), addTo);
    QCOMPARE(levels.value(u"Layer"_s), layer);
}

// The asset as a reopened engine reads it, with the playlists holding it ("+" marks the
// foreground).
static QString assetFacts(const KelvaneEngine& engine, const QString& id)
{
    const MediaAsset* asset = engine.mediaAssetById(id);
    if (!asset)
        return u"gone"_s;
    QStringList in;
    // Walks the library in its own order, so the names come out in that order and not in the order
    // the asset was added: an asset in "Holds" that is then added to "Tea & Coffee" gives "Tea &
    // Coffee,Holds".
    for (const MediaPlaylist& playlist : engine.mediaLibrary.playlists) {
        if (playlist.assetIds.contains(id))
            in.append(playlist.name + (playlist.foregroundAssetIds.contains(id) ? u"+"_s : QString()));
    }
    // The "!" after the fit marks a scaling the user chose, so a stored default and the same value
    // chosen by hand read differently. The tag and the names go in through one two-argument arg()
    // call, which fills both in a single pass; a percent sign in either would not be taken for a
    // placeholder.
    return u"fav=%1 fit=%2%3 loop=%4 end=%5 tag=%6 in=%7"_s.arg(int(asset->isFavorite))
        .arg(int(asset->scaling))
        .arg(asset->scalingChosen ? u"!"_s : QString())
        .arg(int(asset->loopMode))
        .arg(int(asset->endBehavior))
        .arg(asset->colorTag, in.join(u','));
}

void MediaMenusTest::assetCommandsAreKept_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("facts");
    // A looping video favourited, tagged red, in "Holds", which the rail selects.
    const QString start = u"fav=1 fit=1 loop=1 end=0 tag=#E74C3C in=Holds"_s;
    // Edits a copy of the starting facts, so each row states only what its command changes and
    // everything else must stay as it was. The first text has to match exactly: if it is not
    // found, the row silently expects no change at all.
    auto with = [&](const QString& from, const QString& to) { return QString(start).replace(from, to); };
    QTest::newRow("unfavorite") << QStringList{u"Unfavorite"_s} << with(u"fav=1"_s, u"fav=0"_s);
    QTest::newRow("stretch") << QStringList{u"Scaling"_s, u"Stretch to Fill"_s} << with(u"fit=1"_s, u"fit=2!"_s);
    QTest::newRow("play once") << QStringList{u"Loop"_s, u"Play once"_s} << with(u"loop=1"_s, u"loop=2"_s);
    // Going back to the default stores 0, whereas "Play once" stores 2. Both play the video once,
    // but only the first would follow the default.
    QTest::newRow("loop default") << QStringList{u"Loop"_s, u"Default (play once)"_s} << with(u"loop=1"_s, u"loop=0"_s);
    // An end behaviour has an effect only when the video plays once, so choosing one on a looping
    // video has to change two fields: loop from 1 to 2 and end from 0 to 3.
    QTest::newRow("fade to black also plays once")
        << QStringList{u"When Video Ends"_s, u"Fade to Black"_s} << with(u"loop=1 end=0"_s, u"loop=2 end=3"_s);
    QTest::newRow("no tag") << QStringList{u"Color Tag"_s, u"None"_s} << with(u"tag=#E74C3C"_s, u"tag="_s);
    QTest::newRow("purple") << QStringList{u"Color Tag"_s, u"Purple"_s} << with(u"#E74C3C"_s, u"#9B59B6"_s);
    QTest::newRow("into a name with &") << QStringList{u"Add to Playlist"_s, u"Tea & Coffee"_s}
                                        << with(u"in=Holds"_s, u"in=Tea & Coffee,Holds"_s);
    // This entry exists only while the rail selects a playlist that holds the asset, which is why
    // the test selects "Holds" for every row.
    QTest::newRow("out of the playlist") << QStringList{u"Remove from Playlist"_s} << with(u"in=Holds"_s, u"in="_s);
    QTest::newRow("foreground") << QStringList{u"Layer"_s, u"Foreground"_s} << with(u"in=Holds"_s, u"in=Holds+"_s);
    QTest::newRow("remove from library") << QStringList{u"Remove from library"_s} << u"gone"_s;
}

void MediaMenusTest::assetCommandsAreKept()
{
    QFETCH(QStringList, path);
    QFETCH(QString, facts);
    const QString id = addFavouriteClip();
    make(u"Tea & Coffee"_s, PlaylistKind::Playlist);
    make(u"Holds"_s, PlaylistKind::Playlist);
    engine->addAssetToPlaylist(ids.value(u"Holds"_s), id);
    openTray();
    tray->selectKind(int(MediaAssetKind::Video));
    tray->selectNode(ids.value(u"Holds"_s));
    settle();
    {
        // The block ends the driver's life before reopen() destroys the tray it was acting on.
        test::DialogDriver driver;
        driver.chooseMenu(path);
        rightClickTile(id, driver);
    }
    // None of these commands may leave a dialog open, removal from the library included.
    QVERIFY(!QApplication::activeModalWidget());
    reopen();
    QCOMPARE(assetFacts(*engine, id), facts);
}

void MediaMenusTest::commandsActOnTheRecordShown_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("facts");
    // Shown as a favourite, so the entry says "Unfavorite" and means "not a favourite".
    QTest::newRow("unfavorited meanwhile") << u"unfavorite"_s << QStringList{u"Unfavorite"_s}
                                           << u"fav=0 fit=1 loop=1 end=0 tag=#E74C3C in=Holds"_s;
    // The menu outlives its asset here. The command must do nothing then, and in particular must
    // not bring the asset back with a green tag.
    QTest::newRow("removed meanwhile") << u"remove"_s << QStringList{u"Color Tag"_s, u"Green"_s} << u"gone"_s;
}

void MediaMenusTest::commandsActOnTheRecordShown()
{
    QFETCH(QString, meanwhile);
    QFETCH(QStringList, path);
    QFETCH(QString, facts);
    const QString id = addFavouriteClip();
    make(u"Holds"_s, PlaylistKind::Playlist);
    engine->addAssetToPlaylist(ids.value(u"Holds"_s), id);
    openTray();
    tray->selectNode(ids.value(u"Holds"_s));
    settle();
    {
        // The change runs as the menu shows, after its entries were made and before the driver
        // chooses one. In the first row the asset is already fav=0 when "Unfavorite" is chosen; a
        // command that simply toggled the current value would end at fav=1 and fail.
        WhileMenuOpen change([&] {
            if (meanwhile == u"remove"_s)
                engine->removeMediaAsset(id);
            else
                engine->setMediaAssetFavorite(id, false);
        });
        test::DialogDriver driver;
        driver.chooseMenu(path);
        rightClickTile(id, driver);
    }
    reopen();
    QCOMPARE(assetFacts(*engine, id), facts);
}

void MediaMenusTest::nodeMenuByKind_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("entries"); // from "Rename" on
    QTest::addColumn<QStringList>("playThrough");
    QTest::addColumn<QStringList>("seconds");

    // While play-through is off the submenu holds just these three entries. Looping, the picture
    // time and starting appear once an order is set.
    const QStringList off{u"*Off — wait for me"_s, u"In Order"_s, u"Shuffle"_s};
    const QStringList secondsOf10{u"5 seconds"_s, u"8 seconds"_s, u"*10 seconds"_s, u"15 seconds"_s,
                                  u"30 seconds"_s, u"60 seconds"_s};
    QTest::newRow("playlist without play-through")
        << u"Plain"_s << QStringList{u"Rename"_s, u"Play Through"_s, u"Move to"_s, u"Delete"_s} << off << QStringList();
    // The playlist has no assets, so "Start Playing" is offered but disabled. The 10 seconds set
    // by the test decide which time is checked.
    QTest::newRow("empty playlist shuffling")
        << u"Shuffling"_s << QStringList{u"Rename"_s, u"Play Through"_s, u"Move to"_s, u"Delete"_s}
        << QStringList{u"Off — wait for me"_s, u"In Order"_s, u"*Shuffle"_s, u"Start Again After the Last"_s,
                       u"Show Each Picture For"_s, u"~Start Playing"_s}
        << secondsOf10;
    QTest::newRow("smart playlist with its folder")
        << u"Smart"_s
        << QStringList{u"Rename"_s, u"Smart Playlist Behavior"_s, u"Open File Location"_s, u"Change Folder…"_s,
                       u"Play Through"_s, u"Move to"_s, u"Delete"_s}
        << off << QStringList();
    QTest::newRow("smart playlist whose folder is gone")
        << u"Lost"_s
        << QStringList{u"Rename"_s, u"Smart Playlist Behavior"_s, u"~Open File Location"_s, u"Change Folder…"_s,
                       u"Play Through"_s, u"Move to"_s, u"Delete"_s}
        << off << QStringList();
    QTest::newRow("folder") << u"Folder"_s << QStringList{u"Rename"_s, u"Move to"_s, u"Delete"_s} << QStringList()
                            << QStringList();
}

void MediaMenusTest::nodeMenuByKind()
{
    QFETCH(QString, node);
    QFETCH(QStringList, entries);
    QFETCH(QStringList, playThrough);
    QFETCH(QStringList, seconds);
    make(u"Folder"_s, PlaylistKind::Folder);
    make(u"Other"_s, PlaylistKind::Folder);
    make(u"Plain"_s, PlaylistKind::Playlist);
    make(u"Shuffling"_s, PlaylistKind::Playlist);
    // The looping flag is false, so "Start Again After the Last" is expected without a check mark.
    engine->setPlaylistPlayThrough(ids.value(u"Shuffling"_s), PlayThrough{PlayOrder::Shuffle, false, 10});
    make(u"Smart"_s, PlaylistKind::Smart, {}, dir.path());
    make(u"Lost"_s, PlaylistKind::Smart, {}, dir.filePath(u"gone"_s));
    engine->setSmartPlaylistLayer(ids.value(u"Lost"_s), PlaylistLayer::Foreground);
    openTray();
    // The menu shows the folder's state from the first rescan, which tests it off the GUI thread.
    QTRY_VERIFY(tray->smartFolderMissing(*engine->mediaLibrary.findPlaylist(ids.value(u"Lost"_s))));
    const auto levels = nodeMenu(node);
    const QStringList shown = levels.value(QString());
    // Entries ahead of "Rename" are not compared here. If "Rename" were missing the comparison
    // would still fail, because every expected list begins with it.
    QCOMPARE(shown.mid(shown.indexOf(u"Rename"_s)), entries);
    QCOMPARE(levels.value(u"Play Through"_s), playThrough);
    QCOMPARE(levels.value(u"Play Through/Show Each Picture For"_s), seconds);
    if (node == u"Lost"_s)
        QCOMPARE(levels.value(u"Smart Playlist Behavior"_s), (QStringList{u"Background"_s, u"*Foreground"_s}));
}

void MediaMenusTest::nodeCommandsAreKept_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("path");
    // For example "0,1,8 0 Folder" means in order, looping, 8 seconds, layer 0, inside "Folder". A
    // dash stands for the top level.
    QTest::addColumn<QString>("facts"); // play-through, layer, parent
    // Turning play-through on from off has no earlier settings to keep, so it starts with looping
    // on and 8 seconds. The rows on "Timed" start at "0,0,10" and change one part each, apart from
    // "off", which drops all of it.
    QTest::newRow("in order from off") << u"Plain"_s << QStringList{u"Play Through"_s, u"In Order"_s} << u"0,1,8 0 Folder"_s;
    QTest::newRow("shuffle keeps loops and seconds")
        << u"Timed"_s << QStringList{u"Play Through"_s, u"Shuffle"_s} << u"1,0,10 0 -"_s;
    QTest::newRow("start again toggles")
        << u"Timed"_s << QStringList{u"Play Through"_s, u"Start Again After the Last"_s} << u"0,1,10 0 -"_s;
    QTest::newRow("thirty seconds")
        << u"Timed"_s << QStringList{u"Play Through"_s, u"Show Each Picture For"_s, u"30 seconds"_s} << u"0,0,30 0 -"_s;
    QTest::newRow("off") << u"Timed"_s << QStringList{u"Play Through"_s, u"Off — wait for me"_s} << u"off 0 -"_s;
    QTest::newRow("foreground smart")
        << u"Smart"_s << QStringList{u"Smart Playlist Behavior"_s, u"Foreground"_s} << u"off 1 -"_s;
    QTest::newRow("to the top level") << u"Plain"_s << QStringList{u"Move to"_s, u"Top Level"_s} << u"off 0 -"_s;
    QTest::newRow("into a folder") << u"Timed"_s << QStringList{u"Move to"_s, u"Folder & Co"_s} << u"0,0,10 0 Folder & Co"_s;
}

void MediaMenusTest::nodeCommandsAreKept()
{
    QFETCH(QString, node);
    QFETCH(QStringList, path);
    QFETCH(QString, facts);
    make(u"Folder"_s, PlaylistKind::Folder);
    make(u"Folder & Co"_s, PlaylistKind::Folder);
    make(u"Plain"_s, PlaylistKind::Playlist, u"Folder"_s);
    make(u"Timed"_s, PlaylistKind::Playlist);
    engine->setPlaylistPlayThrough(ids.value(u"Timed"_s), PlayThrough{PlayOrder::InOrder, false, 10});
    make(u"Smart"_s, PlaylistKind::Smart, {}, dir.path());
    openTray();
    {
        test::DialogDriver driver;
        driver.chooseMenu(path);
        rightClickNode(node, driver);
    }
    reopen();
    const MediaPlaylist* playlist = engine->mediaLibrary.findPlaylist(ids.value(node));
    QVERIFY(playlist);
    // A node at the top level finds no parent, and the null result becomes the dash. The parent is
    // compared by name because ids are not known when the rows are written.
    const MediaPlaylist* parent = engine->mediaLibrary.findPlaylist(playlist->parentID);
    QCOMPARE(u"%1 %2 %3"_s.arg(playThroughText(playlist->playThrough)).arg(int(playlist->smartLayer))
                 .arg(parent ? parent->name : u"-"_s),
             facts);
}

void MediaMenusTest::moveToLists_data()
{
    QTest::addColumn<bool>("folders");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QStringList>("targets"); // empty: no "Move to"
    // With no folder in the library the only place is the top level, where the playlist already
    // is, so the whole submenu is left out.
    QTest::newRow("no folder: none for a top-level playlist") << false << u"Loose"_s << QStringList();
    // Each level of nesting adds four spaces: C lies in B, which lies in A, so it gets eight. The
    // place where the node is now is listed but disabled, and playlists such as "Inside" are no
    // targets.
    QTest::newRow("top-level playlist")
        << true << u"Loose"_s << QStringList{u"~Top Level"_s, u"A"_s, u"    B"_s, u"        C"_s, u"D"_s};
    QTest::newRow("playlist in a folder")
        << true << u"Inside"_s << QStringList{u"Top Level"_s, u"~A"_s, u"    B"_s, u"        C"_s, u"D"_s};
    // Moving A into B or C would make it its own ancestor, so A and everything below it are left
    // out and only D remains beside the disabled top level.
    QTest::newRow("a folder never itself or its own")
        << true << u"A"_s << QStringList{u"~Top Level"_s, u"D"_s};
    QTest::newRow("a folder inside one") << true << u"B"_s << QStringList{u"Top Level"_s, u"~A"_s, u"D"_s};
}

void MediaMenusTest::moveToLists()
{
    QFETCH(bool, folders);
    QFETCH(QString, node);
    QFETCH(QStringList, targets);
    if (folders) {
        make(u"A"_s, PlaylistKind::Folder);
        make(u"Inside"_s, PlaylistKind::Playlist, u"A"_s);
        make(u"B"_s, PlaylistKind::Folder, u"A"_s);
        make(u"C"_s, PlaylistKind::Folder, u"B"_s);
        make(u"D"_s, PlaylistKind::Folder);
        engine->setPlaylistExpanded(ids.value(u"B"_s), false); // closed folders are targets too
    }
    make(u"Loose"_s, PlaylistKind::Playlist);
    openTray();
    const auto levels = nodeMenu(node);
    // Checked separately because the next comparison cannot tell a missing submenu from an empty
    // one: both read as an empty list.
    QCOMPARE(levels.value(QString()).contains(u"Move to"_s), !targets.isEmpty());
    QCOMPARE(levels.value(u"Move to"_s), targets);
}

void MediaMenusTest::changeFolderAsksForADirectory_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void MediaMenusTest::changeFolderAsksForADirectory()
{
    QFETCH(bool, choose);
    QVERIFY(QDir(dir.path()).mkpath(u"next"_s));
    const QString next = dir.filePath(u"next"_s);
    make(u"Smart"_s, PlaylistKind::Smart, {}, dir.path());
    openTray();
    test::DialogDriver driver;
    // The answers are queued in the order the windows come: first the menu entry, then the
    // directory dialog it opens.
    driver.chooseMenu({u"Change Folder…"_s});
    if (choose)
        driver.chooseFile(next);
    else
        driver.cancelFile();
    rightClickNode(u"Smart"_s, driver);
    // Entry 0 of what the driver saw is the menu, entry 1 the dialog. Had no dialog come, value(1)
    // would be an empty string and the comparison would fail.
    QCOMPARE(driver.seen().value(1), u"Change Folder"_s);
    tray->finishTasksForQuit();
    reopen();
    // Comparing QFileInfo objects compares the locations, so a different spelling of the same path
    // does not fail the test. After a cancel the old directory must still be there.
    QCOMPARE(QFileInfo(engine->mediaLibrary.findPlaylist(ids.value(u"Smart"_s))->smartDirectory),
             QFileInfo(choose ? next : dir.path()));
}

void MediaMenusTest::playingThroughStartsAndStops()
{
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString path = dir.filePath(u"still.png"_s);
    QVERIFY(image.save(path));
    const QString asset = addAsset(u"still.png"_s, MediaAssetKind::Photo);
    const QString id = make(u"Show"_s, PlaylistKind::Playlist);
    engine->addAssetToPlaylist(id, asset);
    // Both this and the asset are needed for "Start Playing": without an order the entry is not
    // shown, and with an empty playlist it is disabled.
    engine->setPlaylistPlayThrough(id, PlayThrough{PlayOrder::InOrder, true, 8});
    openTray();
    QCOMPARE(nodeMenu(u"Show"_s).value(u"Play Through"_s).contains(u"Stop Playing"_s), false);
    {
        test::DialogDriver driver;
        driver.chooseMenu({u"Play Through"_s, u"Start Playing"_s});
        rightClickNode(u"Show"_s, driver);
    }
    // Read straight after the click, with no wait: the command has to have started the playlist by
    // the time the menu returns.
    QCOMPARE(engine->mediaPlayout->runningPlaylistId, id);
    {
        test::DialogDriver driver;
        // "Stop Playing" is offered only while this playlist runs, so choosing it also proves that
        // the menu noticed the start.
        driver.chooseMenu({u"Play Through"_s, u"Stop Playing"_s});
        rightClickNode(u"Show"_s, driver);
    }
    QCOMPARE(engine->mediaPlayout->runningPlaylistId, QString());
}

void MediaMenusTest::deletingANode_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("answer"); // empty: no question
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("left");
    const QStringList everything{u"Empty"_s, u"Full"_s, u"One"_s, u"Two"_s, u"Loose"_s};
    QTest::newRow("empty folder, no question")
        << u"Empty"_s << QString() << QString() << QStringList{u"Full"_s, u"One"_s, u"Two"_s, u"Loose"_s};
    // The count covers what lies inside the folder and not the folder itself: "One" and "Two" make
    // 2.
    const QString asked = u"Delete “Full” and everything in it?\n2 playlists and folders inside it will be "
                          u"deleted too. The media stays in the library."_s;
    QTest::newRow("folder of two, deleted") << u"Full"_s << u"Delete"_s << asked
                                            << QStringList{u"Empty"_s, u"Loose"_s};
    QTest::newRow("folder of two, kept") << u"Full"_s << u"Cancel"_s << asked << everything;
    QTest::newRow("playlist, no question")
        << u"Loose"_s << QString() << QString() << QStringList{u"Empty"_s, u"Full"_s, u"One"_s, u"Two"_s};
}

void MediaMenusTest::deletingANode()
{
    QFETCH(QString, node);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, left);
    const QString asset = addAsset(u"photo.png"_s, MediaAssetKind::Photo);
    make(u"Empty"_s, PlaylistKind::Folder);
    make(u"Full"_s, PlaylistKind::Folder);
    make(u"One"_s, PlaylistKind::Playlist, u"Full"_s);
    make(u"Two"_s, PlaylistKind::Playlist, u"Full"_s);
    make(u"Loose"_s, PlaylistKind::Playlist);
    engine->addAssetToPlaylist(ids.value(u"Two"_s), asset);
    engine->addAssetToPlaylist(ids.value(u"Loose"_s), asset);
    openTray();
    // For "Full" the selection is put on "Two" inside it, so deleting the folder takes the
    // selected node along indirectly. In the other rows "Loose" is selected, which is deleted
    // itself in one row and must stay selected in the other.
    const QString selected = node == u"Full"_s ? u"Two"_s : u"Loose"_s;
    tray->selectNode(ids.value(selected));
    settle();
    {
        test::DialogDriver driver;
        driver.chooseMenu({u"Delete"_s});
        if (!answer.isEmpty())
            driver.clickButton(answer);
        rightClickNode(node, driver);
        // In the rows without a question the expected text is empty, and so is value(1) when the
        // driver saw nothing but the menu.
        QCOMPARE(driver.seen().value(1), question);
    }
    const bool gone = !left.contains(selected);
    // When the selected node is gone the tray must drop its id and fall back to mode 0; otherwise
    // the id stays and the mode is -1. This is read before reopen(), which destroys the tray.
    QCOMPARE(tray->selectedPlaylistId.isEmpty(), gone);
    QCOMPARE(tray->railMode, gone ? 0 : -1);
    reopen();
    QStringList names;
    for (const MediaPlaylist& playlist : engine->mediaLibrary.playlists)
        names.append(playlist.name);
    QCOMPARE(names, left);
    QVERIFY(engine->mediaAssetById(asset)); // the media stays
}

void MediaMenusTest::deleteKeysAskForTheSelectedTiles_data()
{
    QTest::addColumn<int>("key"); // 0: the delete router's media bin context
    QTest::addColumn<QList<int>>("selected"); // tiles selected in this order; empty: tile 1 current only
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QStringList>("kept");
    // Deliberately not in grid order: the question has to list c, a, d as they were selected, and
    // only b.png remains after a confirmed deletion.
    const QList<int> three{2, 0, 3};
    const QString askThree = u"Delete 3 items from the media bin?\nc.png\na.png\nd.png"_s;
    const QStringList all{u"a.png"_s, u"b.png"_s, u"c.png"_s, u"d.png"_s};
    QTest::newRow("Delete, confirmed") << int(Qt::Key_Delete) << three << u"Delete"_s << askThree
                                       << QStringList{u"b.png"_s};
    QTest::newRow("Backspace, confirmed") << int(Qt::Key_Backspace) << three << u"Delete"_s << askThree
                                          << QStringList{u"b.png"_s};
    QTest::newRow("Delete, cancelled") << int(Qt::Key_Delete) << three << u"Cancel"_s << askThree << all;
    QTest::newRow("router") << 0 << three << u"Delete"_s << askThree << QStringList{u"b.png"_s};
    QTest::newRow("current tile only") << int(Qt::Key_Delete) << QList<int>() << u"Delete"_s
                                       << u"Delete “b.png” from the media bin?"_s
                                       << QStringList{u"a.png"_s, u"c.png"_s, u"d.png"_s};
}

void MediaMenusTest::deleteKeysAskForTheSelectedTiles()
{
    QFETCH(int, key);
    QFETCH(QList<int>, selected);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    QFETCH(QStringList, kept);
    const QStringList names{u"a.png"_s, u"b.png"_s, u"c.png"_s, u"d.png"_s};
    QStringList assetIds;
    for (const QString& name : names)
        assetIds.append(addAsset(name, MediaAssetKind::Photo));
    openTray();
    tray->grid->setFocus();
    QItemSelectionModel* selection = tray->grid->selectionModel();
    selection->clearSelection();
    // NoUpdate makes the tile current without selecting it. With an empty selection the deletion
    // then has to fall back on the current tile, b.png.
    if (selected.isEmpty())
        selection->setCurrentIndex(tileOf(assetIds[1]), QItemSelectionModel::NoUpdate);
    for (int i : std::as_const(selected))
        selection->select(tileOf(assetIds[i]), QItemSelectionModel::Select);
    {
        test::DialogDriver driver;
        driver.clickButton(answer);
        // The router takes the same path as the keys from here on: the same question, the same
        // answers and the same result. It must also report that it found something to delete in
        // this context.
        if (key == 0) {
            DeleteRouter::instance().setCurrentContext(DeleteRouter::MediaBin);
            QVERIFY(DeleteRouter::instance().deleteInCurrent());
        } else {
            QTest::keyClick(tray->grid, Qt::Key(key));
        }
        QVERIFY(driver.waitAnswered());
        // Compares the whole list, so a second question, or one per tile, would fail.
        QCOMPARE(driver.seen(), QStringList{question});
    }
    settle();
    reopen();
    QStringList left;
    for (const MediaAsset& asset : engine->mediaLibrary.assets)
        left.append(asset.name);
    QCOMPARE(left, kept);
}

void MediaMenusTest::removeFromLibraryAsksNothing()
{
    const QString keep = addAsset(u"keep.png"_s, MediaAssetKind::Photo);
    const QString id = addAsset(u"drop.png"_s, MediaAssetKind::Photo);
    openTray();
    // A question would be a modal window the driver has no answer for: it would fail.
    test::DialogDriver driver(2000);
    driver.chooseMenu({u"Remove from library"_s});
    rightClickTile(id, driver);
    QVERIFY(!QApplication::activeModalWidget());
    // The one thing seen is the menu itself.
    QCOMPARE(driver.seen().size(), 1);
    QVERIFY(!engine->mediaAssetById(id));
    QVERIFY(engine->mediaAssetById(keep));
}

void MediaMenusTest::desktopSeesOnlyFolders()
{
    // Made before the tray opens, so that no command can reach the real file browser during the
    // test.
    DesktopCatcher desktop;
    QVERIFY(QDir(dir.path()).mkpath(u"pictures"_s));
    const QString folder = dir.filePath(u"pictures"_s);
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(folder + u"/here.png"_s));
    // This url is written as a file URL while the next asset has a plain path, so the tray meets
    // both forms.
    const QString here = addAsset(u"here.png"_s, MediaAssetKind::Photo,
                                  [&](MediaAsset& asset) { asset.url = QUrl::fromLocalFile(folder + u"/here.png"_s).toString(); });
    // Neither the file nor its folder exists, so "Reveal in Explorer" has to open nothing,
    // although the entry can still be chosen.
    const QString gone = addAsset(u"gone.png"_s, MediaAssetKind::Photo,
                                  [&](MediaAsset& asset) { asset.url = dir.filePath(u"nowhere/gone.png"_s); });
    // With no url there is no location to show, and the entry is expected to be disabled.
    const QString bare = addAsset(u"bare"_s, MediaAssetKind::Photo, [](MediaAsset& asset) { asset.url.clear(); });
    make(u"Smart"_s, PlaylistKind::Smart, {}, folder);
    openTray();

    QCOMPARE(tileMenu(bare).value(QString()).value(1), u"~Reveal in Explorer"_s);
    for (const QString& id : {here, gone}) {
        test::DialogDriver driver;
        driver.chooseMenu({u"Reveal in Explorer"_s});
        rightClickTile(id, driver);
    }
    {
        test::DialogDriver driver;
        driver.chooseMenu({u"Open File Location"_s});
        rightClickNode(u"Smart"_s, driver);
    }
    // Two of the three commands have a folder to open: the existing picture and the smart
    // playlist. The wait allows for requests that arrive after the click has returned.
    QVERIFY(QTest::qWaitFor([&] { return desktop.opened.size() == 2; }, 5000));
    tray->finishTasksForQuit();
    settle();
    // Compared only after the tray's tasks are finished and the event loop has settled, so a late
    // request for the missing picture would appear as a third entry. Both urls name the folder and
    // never the picture inside it.
    QCOMPARE(desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(folder), QUrl::fromLocalFile(folder)}));
    for (const QUrl& url : std::as_const(desktop.opened))
        QVERIFY(QFileInfo(url.toLocalFile()).isDir());
}

} // namespace ryx

// Supplies a main() with a QApplication, which the widgets need. The moc output is included after
// it because the Q_OBJECT classes are defined in this source and not in a header.
QTEST_MAIN(ryx::MediaMenusTest)
#include "tst_mediamenus.moc"
