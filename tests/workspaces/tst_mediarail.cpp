// The media tray's playlist rail on a real engine and store: the tree of rows, folder
// clicks, depth and elision, inline rename, the missing smart folder, drops onto rows
// with the tray's own drag texts and with the same texts from elsewhere, and one real drag
// of a row onto a folder that a reopened engine reads back.
#include "panels/PlainText.h"
#include "panels/PanelTestSupport.h"
#include "workspaces/TrayTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaAsset.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/RailRow.h"
#include "workspaces/mediatray/RenameEdit.h"
#include "workspaces/mediatray/TrayDragData.h"
#include "workspaces/mediatray/TrayTasks.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The exact warning tint. tintOf() results are compared with it for equality, so a change of even
// one step in any channel fails the smart folder tests.
const QColor kMissing(255, 159, 10);

void settle() { TrayTestSupport::settle(); }

// The library's tree as text: "Name(asset,asset)" for playlists, "Name{…}" for an open
// folder and "Name-{…}" for a closed one, children in list order.
QString outline(const MediaLibrary& library, const QString& parentId = {})
{
    // Recurses by id through open and closed folders alike, so a node the rail hides still shows
    // up in the comparison. A smart folder prints like a playlist, as "S()".
    QStringList parts;
    for (const MediaPlaylist& node : library.childPlaylists(parentId)) {
        if (node.kind == PlaylistKind::Folder)
            parts.append(node.name + (node.isExpanded ? u"{"_s : u"-{"_s) + outline(library, node.id) + u"}"_s);
        else
            parts.append(node.name + u"("_s + node.assetIds.join(u',') + u")"_s);
    }
    return parts.join(u',');
}

// The most colourful opaque pixel of a label's picture: the tint of a symbol icon.
QColor tintOf(const QLabel* label)
{
    // ARGB32 gives plain, unmultiplied channels. Pixels with any transparency are skipped, because
    // the blended edge of a symbol is not its true tint.
    const QImage image = label->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    QColor best;
    // Starting below zero lets even an opaque black pixel, which scores 0, become the first
    // candidate. A picture with no opaque pixel yields an invalid QColor.
    int bestScore = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 255)
                continue;
            // Saturation plus value prefers a strong tint to white or grey: kMissing scores 245 +
            // 255 = 500, pure white only 0 + 255 = 255. On a tie the first pixel in reading order
            // stays.
            const int score = c.hsvSaturation() + c.value();
            if (score > bestScore) {
                bestScore = score;
                best = c;
            }
        }
    }
    return best;
}

} // namespace

// Fixture for the rail tests. Qt Test calls init() and cleanup() around each test function and
// each data row, so every case gets its own engine. A test builds its library with make() and
// addAsset(), opens the tray on it, and then finds rows by node name through the ids map.
class MediaRailTest : public QObject {
    Q_OBJECT

    std::unique_ptr<KelvaneEngine> engine;
    // Declared after the engine so that it is destroyed first: the tray is opened on a raw pointer
    // to that engine.
    std::unique_ptr<MediaTray> tray;
    // The key stays the name the node was made with, even after a rename in the engine, so it
    // serves as a fixed handle to the node.
    QHash<QString, QString> ids; // node name → id

    QString make(const QString& name, PlaylistKind kind, const QString& parent = {}, const QString& dir = {})
    {
        // The parent is given by the name it was made with, not by its id, so a parent has to be
        // made before its children.
        return TrayTestSupport::makeNode(*engine, ids, name, kind, parent, dir);
    }

    void addAsset(const QString& assetId, const QString& playlist = {})
    {
        // The asset's name equals its id, and its URL points to a path that is not expected to
        // exist. The playlist is looked up by name, so it must have been made already; an empty
        // name leaves the asset in the library only.
        MediaAsset asset;
        asset.id = assetId;
        asset.name = assetId;
        asset.url = u"/nowhere/"_s + assetId + u".png"_s;
        engine->addMediaAsset(asset);
        if (!playlist.isEmpty())
            engine->addAssetToPlaylist(ids.value(playlist), assetId);
    }

    // Called once the library is prepared, so the rail is first built from the finished tree.
    // Changes made to the engine afterwards need a settle() before the rows are checked.
    void openTray() { TrayTestSupport::open(tray, engine.get()); }

    // The shown node rows, top to bottom.
    QList<RailRow*> rows() const { return TrayTestSupport::railRows(*tray); }
    // Gives null when the node has no row, as for one inside a closed folder or one being renamed.
    RailRow* row(const QString& name) const { return TrayTestSupport::railRowOf(*tray, ids.value(name)); }

    QStringList shownNames() const
    {
        QStringList names;
        for (RailRow* r : rows()) {
            // The drag text of a node row is "playlist:" followed by the id; skipping those 9
            // characters leaves the id, which is then searched for in the map to get back the
            // test's name. The order is that of the rows, not of the map.
            const QString id = r->dragText.mid(9);
            for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
                if (it.value() == id)
                    names.append(it.key());
            }
        }
        return names;
    }

    void click(QWidget* widget)
    {
        // Callers look rows up again after a click instead of keeping the pointer, because a
        // rebuild of the rail can replace a RailRow.
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        settle();
    }

private slots:
    void initTestCase() { paneltest::useApplicationNames(); }

    void init()
    {
        // One test object serves all the cases, so ids from the previous engine would otherwise
        // linger here.
        ids.clear();
        engine = paneltest::freshEngine();
    }

    void cleanup()
    {
        // The tray goes first, while the engine it points to is still alive.
        tray.reset();
        engine.reset();
    }

    void treeShowsOpenFoldersOnlyAndDanglingParentsAtTheTop()
    {
        make(u"Open"_s, PlaylistKind::Folder);
        make(u"Inside"_s, PlaylistKind::Playlist, u"Open"_s);
        make(u"Shut"_s, PlaylistKind::Folder);
        make(u"Sub"_s, PlaylistKind::Folder, u"Shut"_s);
        make(u"Deep"_s, PlaylistKind::Playlist, u"Sub"_s);
        make(u"Orphan"_s, PlaylistKind::Playlist);
        engine->setPlaylistExpanded(ids[u"Shut"_s], false);
        // Written straight into the model to get a parent id that matches no node. This has to
        // happen before the tray opens, so that the rail is built from it.
        engine->mediaLibrary.findPlaylist(ids[u"Orphan"_s])->parentID = u"gone"_s;
        openTray();
        // Sub and Deep are hidden by the closed Shut, while Orphan is listed at the top level
        // although its parent does not exist.
        QCOMPARE(shownNames(), (QStringList{u"Open"_s, u"Inside"_s, u"Shut"_s, u"Orphan"_s}));

        // The closed folder's expander opens it, its sub-folder showing its own child.
        auto* expander = row(u"Shut"_s)->findChild<QToolButton*>();
        QVERIFY(expander);
        click(expander);
        QVERIFY(engine->mediaLibrary.findPlaylist(ids[u"Shut"_s])->isExpanded);
        // Sub itself was never closed, so opening Shut brings up Deep in the same step.
        QCOMPARE(shownNames(),
                 (QStringList{u"Open"_s, u"Inside"_s, u"Shut"_s, u"Sub"_s, u"Deep"_s, u"Orphan"_s}));
    }

    void folderClickTogglesAndKeepsThePlaylistSelected()
    {
        make(u"Folder"_s, PlaylistKind::Folder);
        make(u"Songs"_s, PlaylistKind::Playlist, u"Folder"_s);
        openTray();
        click(row(u"Songs"_s));
        // A selected playlist goes with a railMode of -1; a tray in which no row was clicked has
        // 0, as the real drag test checks.
        QCOMPARE(tray->railMode, -1);
        QCOMPARE(tray->selectedPlaylistId, ids[u"Songs"_s]);
        // Qt reads the eight digits as alpha, red, green, blue. Selection uses alpha 2e; a row
        // under a drag has the same colour with the stronger alpha 52.
        QCOMPARE(row(u"Songs"_s)->styleSheet(), u"background:#2ec8102e;"_s);

        click(row(u"Folder"_s));
        QVERIFY(!engine->mediaLibrary.findPlaylist(ids[u"Folder"_s])->isExpanded);
        // Folder and playlist selection are kept apart: the click sets selectedFolderId and leaves
        // selectedPlaylistId alone, even though the Songs row is now hidden.
        QCOMPARE(tray->selectedFolderId, ids[u"Folder"_s]);
        QCOMPARE(tray->selectedPlaylistId, ids[u"Songs"_s]);
        QCOMPARE(tray->railMode, -1);
        QCOMPARE(shownNames(), QStringList{u"Folder"_s});
        QCOMPARE(row(u"Folder"_s)->styleSheet(), u"background:#2ec8102e;"_s);

        click(row(u"Folder"_s));
        QVERIFY(engine->mediaLibrary.findPlaylist(ids[u"Folder"_s])->isExpanded);
        QCOMPARE(row(u"Songs"_s)->styleSheet(), u"background:#2ec8102e;"_s); // still selected
    }

    void depthIndentsAndNamesElideNoNarrowerThan30()
    {
        const QString longName = u"A very long playlist name that cannot fit"_s;
        QString parent;
        // Builds a chain F0 to F11, each folder inside the one before. The empty parent puts F0 at
        // the top, so a playlist in F2 has depth 3 and one in F11 has depth 12.
        for (int depth = 0; depth < 12; ++depth) {
            const QString name = u"F%1"_s.arg(depth);
            make(name, PlaylistKind::Folder, parent);
            parent = name;
        }
        make(u"Three"_s, PlaylistKind::Playlist, u"F2"_s);
        make(u"Bottom"_s, PlaylistKind::Playlist, u"F11"_s);
        // The long name is set by a rename so that the map keeps its short keys.
        engine->renamePlaylist(ids[u"Three"_s], longName);
        engine->renamePlaylist(ids[u"Bottom"_s], longName);
        openTray();
        // The elided text must fit the given width and come within 20 pixels of it, so eliding too
        // early fails as well. For Three that means wider than 66 and at most 86 pixels.
        const auto check = [&](const QString& node, int indent, int width) {
            RailRow* r = row(node);
            QVERIFY(r);
            QCOMPARE(r->layout()->contentsMargins().left(), indent);
            auto* name = r->findChild<QLabel*>(u"RailName"_s);
            QVERIFY(name);
            QVERIFY(name->text().endsWith(u"…"_s));
            QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= width);
            QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) > width - 20);
        };
        // At depth 3 the indent is 12 * 3 + 6 = 42 and the name gets 200 - 114 = 86 pixels.
        check(u"Three"_s, 42, 200 - (12 * 3 + 56 + 22));
        // At depth 12 the same sum would give 200 - (144 + 56 + 22) = -22, so the lower limit of
        // 30 applies. The indent keeps growing, to 150.
        check(u"Bottom"_s, 12 * 12 + 6, 30);
    }

    void renameEnds_data()
    {
        // "typed" replaces the whole old name, "ending" picks how the edit is finished, and "name"
        // is what the library must hold afterwards.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("name");
        QTest::newRow("escape keeps the old name") << u"Evening"_s << u"escape"_s << u"Morning"_s;
        QTest::newRow("return commits, trimmed") << u"  Evening "_s << u"return"_s << u"Evening"_s;
        QTest::newRow("a click elsewhere commits") << u"Evening"_s << u"click"_s << u"Evening"_s;
        QTest::newRow("blank is dropped") << u"   "_s << u"return"_s << u"Morning"_s;
        QTest::newRow("closing the tray keeps the old name") << u"Evening"_s << u"close"_s << u"Morning"_s;
        QTest::newRow("markup stays text") << u"<b>Eve</b>"_s << u"return"_s << u"<b>Eve</b>"_s;
    }

    void renameEnds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, ending);
        QFETCH(QString, name);
        make(u"Morning"_s, PlaylistKind::Playlist);
        make(u"Other"_s, PlaylistKind::Playlist);
        openTray();
        QLineEdit* search = tray->searchField;
        tray->beginRename(ids[u"Morning"_s]);
        QVERIFY(tray->renameEditor);
        // A guarded pointer, because the editor is deleted when the rename ends and the checks
        // below rely on seeing it turn null.
        QPointer<RenameEdit> editor = tray->renameEditor.data();
        QTRY_VERIFY(editor->hasFocus());
        // With the whole name selected, the keys typed next replace it rather than add to it.
        QCOMPARE(editor->selectedText(), u"Morning"_s);
        QVERIFY(!row(u"Morning"_s)); // the row under rename cannot be dragged
        QTest::keyClicks(editor, typed);
        // The last branch, for "close", destroys the tray while the editor is still open and holds
        // uncommitted text.
        if (ending == u"escape"_s)
            QTest::keyClick(editor, Qt::Key_Escape);
        else if (ending == u"return"_s)
            QTest::keyClick(editor, Qt::Key_Return);
        else if (ending == u"click"_s)
            QTest::mouseClick(search, Qt::LeftButton);
        else
            tray.reset();
        settle();
        // With the tray gone there are no rows left to ask, so only the engine can tell which name
        // was kept.
        if (!tray) {
            QVERIFY(!editor);
            QCOMPARE(engine->mediaLibrary.findPlaylist(ids[u"Morning"_s])->name, name);
            return;
        }
        QVERIFY(!editor);
        QVERIFY(tray->renamingId.isEmpty());
        QCOMPARE(engine->mediaLibrary.findPlaylist(ids[u"Morning"_s])->name, name);
        QLabel* shown = row(u"Morning"_s)->findChild<QLabel*>(u"RailName"_s);
        // The label must not guess at rich text: "<b>Eve</b>" has to appear with its tags, exactly
        // as typed.
        QCOMPARE(shown->textFormat(), Qt::PlainText);
        QCOMPARE(shown->text(), name);
    }

    void missingSmartFolderShowsTheWarning()
    {
        QTemporaryDir existing;
        make(u"NoDir"_s, PlaylistKind::Smart);
        // The path lies inside a real temporary directory but is never created.
        make(u"Gone"_s, PlaylistKind::Smart, {}, existing.path() + u"/removed"_s);
        make(u"Here"_s, PlaylistKind::Smart, {}, existing.path());
        openTray();
        click(row(u"NoDir"_s)); // selected: still the warning colour
        QCOMPARE(tray->selectedPlaylistId, ids[u"NoDir"_s]);
        // Looks the row up on every call, since the rail may be rebuilt while the check below is
        // polling.
        const auto icon = [&](const QString& node) { return row(node)->findChild<QLabel*>(u"RailKindIcon"_s); };
        // Checked without waiting: a smart folder with no path needs no look at the disk to count
        // as missing.
        QCOMPARE(tintOf(icon(u"NoDir"_s)), kMissing);
        // A folder is known gone once the first rescan has tested it on its worker.
        QTRY_COMPARE(tintOf(icon(u"Gone"_s)), kMissing);
        QVERIFY(tintOf(icon(u"Here"_s)) != kMissing);
        QCOMPARE(row(u"NoDir"_s)->toolTip(), u"No folder chosen"_s);
        QCOMPARE(row(u"Gone"_s)->toolTip(), plainToolTip(QDir::toNativeSeparators(existing.path() + u"/removed"_s)));
        QVERIFY(!tray->smartFolderMissing(*engine->mediaLibrary.findPlaylist(ids[u"Here"_s])));
    }

    // The rows take a folder's state from the rescans alone: a folder deleted on disk shows
    // no warning until a rescan has read it, and one that comes back loses the warning at the
    // next, though neither changes the library.
    void smartFolderWarningFollowsTheRescans()
    {
        QTemporaryDir existing;
        const QString folder = existing.filePath(u"Loops"_s);
        QVERIFY(QDir().mkpath(folder));
        make(u"Loops"_s, PlaylistKind::Smart, {}, folder);
        openTray();
        // With the timer stopped and the scan under way finished, the only rescans left are the
        // ones this test starts itself. A stray one would turn the row early and spoil the check
        // after the folder is deleted.
        tray->mediaCheckTimer->stop();
        QTRY_VERIFY(!tray->smartScanRunning && tray->tasks->runningCount() == 0);
        settle();
        const auto tint = [&] { return tintOf(row(u"Loops"_s)->findChild<QLabel*>(u"RailKindIcon"_s)); };
        QVERIFY(tint() != kMissing);

        QVERIFY(QDir(folder).removeRecursively());
        // The rail is rebuilt with the folder already gone and no rescan run since, so a warning
        // at this point could only come from the row looking at the disk.
        tray->railShown.clear();
        tray->rebuildRail();
        QVERIFY2(tint() != kMissing, "the row tested the folder itself");
        tray->startSmartRescan();
        QTRY_COMPARE(tint(), kMissing);

        QVERIFY(QDir().mkpath(folder));
        tray->startSmartRescan();
        QTRY_VERIFY(tint() != kMissing);
        // Losing the folder and getting it back has neither removed the node nor given it assets.
        QCOMPARE(outline(engine->mediaLibrary), u"Loops()"_s);
    }

    void searchLeavesTheRowsAloneWhileARenameRemakesOnlyItsRow()
    {
        make(u"Songs"_s, PlaylistKind::Playlist);
        make(u"Other"_s, PlaylistKind::Playlist);
        openTray();
        // Guarded pointers compare the identity of the widgets: a row that was kept is the same
        // object, and one that was remade leaves its pointer null.
        QPointer<RailRow> before = row(u"Songs"_s);
        QPointer<RailRow> other = row(u"Other"_s);
        QTest::keyClicks(tray->searchField, u"sun"_s);
        settle();
        QCOMPARE(row(u"Songs"_s), before.data());
        engine->renamePlaylist(ids[u"Songs"_s], u"Hymns"_s);
        settle();
        QVERIFY(!before);
        // The lookup still goes by the key "Songs", while the label shows the new name. For the
        // same reason shownNames() goes on reporting "Songs".
        QCOMPARE(row(u"Songs"_s)->findChild<QLabel*>(u"RailName"_s)->text(), u"Hymns"_s);
        QCOMPARE(row(u"Other"_s), other.data());
        QCOMPARE(shownNames(), (QStringList{u"Songs"_s, u"Other"_s}));
        // A move puts the kept row at its new place.
        engine->movePlaylist(ids[u"Other"_s], QString(), ids[u"Songs"_s]);
        settle();
        // Other was moved to the top level in front of Songs, so the order flips while its widget
        // stays the same.
        QCOMPARE(shownNames(), (QStringList{u"Other"_s, u"Songs"_s}));
        QCOMPARE(row(u"Other"_s), other.data());
        QVERIFY(other->isVisible());
    }

    void drops_data()
    {
        // An "@" before a node name stands for that node's id, which is only known once drops()
        // has made the tree.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("target"); // empty: the area under the rows
        QTest::addColumn<bool>("fromTray");
        QTest::addColumn<bool>("entered");   // the hover takes it: a drag text the row knows
        QTest::addColumn<bool>("accepted");  // the drop takes it
        QTest::addColumn<QString>("after");
        const QString start = u"F{G{},P(a:b)},Q(),S()"_s;
        const auto row = [](const char* name) -> QTestData& { return QTest::newRow(name); };
        row("a row onto itself") << u"playlist:@Q"_s << u"Q"_s << true << true << false << start;
        // The drop is accepted, yet the tree must not change: F inside G would make F its own
        // ancestor.
        row("a folder onto its own child") << u"playlist:@F"_s << u"G"_s << true << true << true << start;
        row("a row onto a folder") << u"playlist:@Q"_s << u"G"_s << true << true << true
                                   << u"F{G{Q()},P(a:b)},S()"_s;
        // Dropping on a playlist means "insert before it, in its folder": S leaves the top level
        // and lands between G and P.
        row("a row onto a playlist in a folder") << u"playlist:@S"_s << u"P"_s << true << true << true
                                                 << u"F{G{},S(),P(a:b)},Q()"_s;
        // The area below the rows stands for the end of the top level, so P leaves F and comes
        // after S.
        row("a row onto the area below") << u"playlist:@P"_s << QString() << true << true << true
                                         << u"F{G{}},Q(),S(),P(a:b)"_s;
        // The hover judges only the kind of text, whereas the drop also looks at the target; a
        // folder or smart folder therefore takes the hover and refuses the asset.
        row("asset onto a folder") << u"asset:c"_s << u"F"_s << true << true << false << start;
        row("asset onto a smart folder") << u"asset:c"_s << u"S"_s << true << true << false << start;
        row("asset onto a playlist") << u"asset:c"_s << u"Q"_s << true << true << true
                                     << u"F{G{},P(a:b)},Q(c),S()"_s;
        row("asset onto the area below") << u"asset:c"_s << QString() << true << false << false << start;
        row("item without an asset part") << u"playlist-item:x"_s << u"Q"_s << true << true << false << start;
        // The form is "playlist-item:", the playlist id, a colon and the asset id. Only the first
        // colon after the playlist id separates, so "a:b" stays whole, and the asset moves from P
        // to Q instead of being copied.
        row("item whose asset id holds a colon") << u"playlist-item:@P:a:b"_s << u"Q"_s << true << true << true
                                                 << u"F{G{},P()},Q(a:b),S()"_s;
        row("item onto its own playlist") << u"playlist-item:@P:a:b"_s << u"P"_s << true << true << true << start;
        row("item onto a smart folder") << u"playlist-item:@P:a:b"_s << u"S"_s << true << true << false << start;
        row("unknown text") << u"hello"_s << u"Q"_s << true << false << false << start;
        // From here on the texts are well formed but carried by ordinary mime data, so hover and
        // drop must both refuse them.
        row("row text from elsewhere") << u"playlist:@Q"_s << u"G"_s << false << false << false << start;
        row("asset text from elsewhere") << u"asset:c"_s << u"Q"_s << false << false << false << start;
        row("item text from elsewhere") << u"playlist-item:@P:a:b"_s << u"Q"_s << false << false << false
                                        << start;
        row("row text from elsewhere onto the area") << u"playlist:@P"_s << QString() << false << false << false
                                                     << start;
    }

    void drops()
    {
        QFETCH(QString, text);
        QFETCH(QString, target);
        QFETCH(bool, fromTray);
        QFETCH(bool, entered);
        QFETCH(bool, accepted);
        QFETCH(QString, after);
        make(u"F"_s, PlaylistKind::Folder);
        make(u"G"_s, PlaylistKind::Folder, u"F"_s);
        make(u"P"_s, PlaylistKind::Playlist, u"F"_s);
        make(u"Q"_s, PlaylistKind::Playlist);
        make(u"S"_s, PlaylistKind::Smart);
        addAsset(u"a:b"_s, u"P"_s);
        addAsset(u"c"_s);
        openTray();
        QCOMPARE(outline(engine->mediaLibrary), u"F{G{},P(a:b)},Q(),S()"_s);
        // Turns "playlist-item:@P:a:b" into the same text with P's real id in place of "@P".
        for (auto it = ids.cbegin(); it != ids.cend(); ++it)
            text.replace(u"@"_s + it.key(), it.value());

        // The area under the rows is a RailRow too, but it stands for no node and is found by its
        // object name.
        QWidget* on = target.isEmpty() ? tray->findChild<RailRow*>(u"MediaRailDropArea"_s) : row(target);
        QVERIFY(on);
        // Both kinds carry the same text; what differs is whether makeTrayDragData() packed it.
        // The test owns the data, which has to outlive both events.
        std::unique_ptr<QMimeData> mime(fromTray ? makeTrayDragData(text) : new QMimeData);
        if (!fromTray)
            mime->setText(text);
        const QPoint at = on->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &enter);
        QCOMPARE(enter.isAccepted(), entered);
        // Sent even when the hover was refused, so the drop handling is checked on its own.
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &drop);
        QCOMPARE(drop.isAccepted(), accepted);
        settle();
        QCOMPARE(outline(engine->mediaLibrary), after);
    }

    void realDragOfARowOntoAFolder()
    {
        make(u"Folder"_s, PlaylistKind::Folder);
        make(u"Inside"_s, PlaylistKind::Playlist, u"Folder"_s);
        make(u"Loose"_s, PlaylistKind::Playlist);
        // The folder starts closed, so the checks at the end also show that the drop opens it.
        engine->setPlaylistExpanded(ids[u"Folder"_s], false);
        openTray();
        RailRow* source = row(u"Loose"_s);
        RailRow* folder = row(u"Folder"_s);
        const QPoint start = source->rect().center();
        QTest::mousePress(source, Qt::LeftButton, {}, start);
        // One pixel is less than the start distance, so the press could still become a click. The
        // next move covers exactly the start distance, which is enough to begin the drag.
        QTest::mouseMove(source, start + QPoint(1, 0));
        QVERIFY(tray->findChildren<QDrag*>().isEmpty()); // under the start distance
        QTest::mouseMove(source, start + QPoint(QApplication::startDragDistance(), 0));
        // This platform runs no drag loop, so the test plays the platform's part with the
        // mime data of the drag the row started.
        const QList<QDrag*> drags = tray->findChildren<QDrag*>();
        QCOMPARE(drags.size(), 1);
        const QMimeData* data = drags.first()->mimeData();
        QCOMPARE(trayDragText(data), u"playlist:"_s + ids[u"Loose"_s]);
        QVERIFY(!drags.first()->pixmap().isNull());
        QWindow* window = tray->windowHandle();
        // The platform calls take a position in the window, so the centre of the folder's row is
        // mapped to the tray. Qt then finds the row under that point itself, unlike in drops(),
        // where the events go directly to the widget.
        const QPoint over = folder->mapTo(tray.get(), folder->rect().center());
        QVERIFY(QWindowSystemInterface::handleDrag(window, data, over, Qt::CopyAction | Qt::MoveAction,
                                                   Qt::LeftButton, Qt::NoModifier)
                    .isAccepted());
        QCOMPARE(folder->styleSheet(), u"background:#52c8102e;"_s);
        QVERIFY(QWindowSystemInterface::handleDrop(window, data, over, Qt::CopyAction | Qt::MoveAction,
                                                   Qt::LeftButton, Qt::NoModifier)
                    .isAccepted());
        // Sent before settle(), because handling the drop may rebuild the rail and delete the row
        // that source points to.
        QTest::mouseRelease(source, Qt::LeftButton, {}, start);
        settle();
        QCOMPARE(tray->railMode, 0); // the release after a drag is no click
        QCOMPARE(shownNames(), (QStringList{u"Folder"_s, u"Inside"_s, u"Loose"_s}));

        // Both are closed before the second engine opens, so what it shows can only come from the
        // store.
        tray.reset();
        engine.reset();
        KelvaneEngine reopened;
        // The move, the order after Inside and the folder's open state must all have been saved.
        QCOMPARE(outline(reopened.mediaLibrary), u"Folder{Inside(),Loose()}"_s);
    }
};

} // namespace ryx

// Supplies a main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(ryx::MediaRailTest)
#include "tst_mediarail.moc"
