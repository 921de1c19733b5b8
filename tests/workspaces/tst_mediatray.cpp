// The media tray on a real engine and store: its height and collapsed state read from and
// written to the settings, the grip dragged with the mouse, the header fitted to the width,
// presses on the chips and library rows, which assets each view state shows with the
// counts, and what the constructor wires (the thumbnailer's results, one refresh per turn,
// the delete context).
#include "panels/PanelTestSupport.h"

#include "appcommon/DeleteRouter.h"
#include "render/widgets/TintedSvg.h"
#include "workspaces/mediatray/ClickRow.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/TrayGrip.h"
#include "workspaces/mediatray/VideoThumbnailer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A tray in a shown window of its own, on a fresh library whose settings the caller has
// prepared before the tray reads them.
struct TrayWindow {
    explicit TrayWindow(std::unique_ptr<KelvaneEngine> fresh)
        : engine(std::move(fresh))
    {
        // A layout built on the window is installed there, so addWidget makes the tray a child of
        // the window. The window then owns it and deletes it, which is why the struct keeps only a
        // plain pointer.
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tray = new MediaTray(engine.get());
        layout->addWidget(tray);
        // The stretch takes the height the tray leaves over. With 400 pixels to fill and an open
        // tray of 241, the other 159 go here.
        layout->addStretch();
        // Wide enough for the header to show its chip names: headerFitsWidth counts all five at
        // this width before it makes the window narrower.
        window.resize(1800, 400);
        window.show();
        // Waits for the window to be really on screen, since the tests go on to check visibility
        // and laid-out heights.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }

    // Declared before the window on purpose. Members are destroyed in reverse order, so the window
    // and the tray inside it go first, while the engine the tray points to still exists.
    std::unique_ptr<KelvaneEngine> engine;
    QWidget window;
    MediaTray* tray = nullptr;
};

// Settings first, then the engine that clears nothing more: the tray reads them on creation.
std::unique_ptr<KelvaneEngine> engineWithSettings(const QVariantHash& settings)
{
    // The reset comes before the values are written, so what the caller passes is what the tray
    // finds. With an empty hash no tray height is stored, which gripDrag checks before it starts.
    enginetest::resetLibrary();
    QSettings store;
    for (auto it = settings.cbegin(); it != settings.cend(); ++it)
        store.setValue(it.key(), it.value());
    // Pushes the values out to the settings storage before the engine, and after it the tray, is
    // created.
    store.sync();
    return std::make_unique<KelvaneEngine>();
}

// Compares the drawn pixels, as QIcon has no equality of its own. Picture name, colour, alpha and
// size must all agree, so an icon of the right shape in the wrong shade fails too.
bool sameIcon(const QIcon& icon, const QString& name, const QColor& colour, int size)
{
    return icon.pixmap(size, size).toImage() == tintedSvgIcon(name, colour, size).pixmap(size, size).toImage();
}

// Leaves the id unset, since the tests take it from what addMediaAsset returns. A lastUsedAt of 0
// stands for never used, and such an asset does not appear under Recents.
MediaAsset asset(const QString& name, MediaAssetKind kind, const QString& url, bool favourite = false,
                 qint64 lastUsedAt = 0)
{
    MediaAsset made;
    made.name = name;
    made.kind = kind;
    made.url = url;
    made.isFavorite = favourite;
    made.lastUsedAt = lastUsedAt;
    return made;
}

} // namespace

// The tests read and set the tray's own members directly. Each test function builds a fresh
// TrayWindow, once for each data row, so no view state or setting carries over from one to the
// next.
class MediaTrayTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. The tests create QSettings without arguments, and that form
    // finds its storage through the application names.
    void initTestCase() { paneltest::useApplicationNames(); }

    void heightFromSettings_data();
    void heightFromSettings();
    void collapsedStartOpensOnChip();
    void collapseKeepsHeight();
    void gripDrag_data();
    void gripDrag();
    void headerFitsWidth();
    void rightPressSelects_data();
    void rightPressSelects();
    void shownAssets_data();
    void shownAssets();
    void recentsCutAndCounts();
    void deletedPlaylistReturnsToAll();
    void headerSwitches();
    void wiring();

private:
    // Turns the ids the tray would show into names, keeping order and duplicates. The lookup is
    // dereferenced unchecked, so the ids must exist in the engine: the playlist rows rely on the
    // tray leaving out the unknown id "gone".
    static QStringList shownNames(const MediaTray& tray)
    {
        QStringList names;
        for (const QString& id : tray.shownAssetIds())
            names.append(tray.engine->mediaAssetById(id)->name);
        return names;
    }
};

// The expected height is the stored one, held between 140 and 280, plus 41. So 1000 gives 280 + 41
// = 321, 50 gives 140 + 41 = 181, and 222 gives 263. Text that is no number ends at the least,
// while a missing key gives the default of 200, hence 241.
void MediaTrayTest::heightFromSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("height");
    QTest::newRow("above the most") << QVariant(1000) << 321;
    QTest::newRow("below the least") << QVariant(50) << 181;
    QTest::newRow("not a number") << QVariant(u"abc"_s) << 181;
    QTest::newRow("missing") << QVariant() << 241;
    QTest::newRow("inside") << QVariant(222) << 263;
}

void MediaTrayTest::heightFromSettings()
{
    QFETCH(QVariant, stored);
    QFETCH(int, height);
    QVariantHash settings;
    // An invalid QVariant marks the "missing" row: the key is left out altogether instead of being
    // stored empty, so the tray falls back to its default.
    if (stored.isValid())
        settings.insert(u"media/trayHeight"_s, stored);
    TrayWindow shown(engineWithSettings(settings));
    // Least and most are equal, which fixes the height: the layout can neither stretch nor squeeze
    // the tray.
    QCOMPARE(shown.tray->minimumHeight(), height);
    QCOMPARE(shown.tray->maximumHeight(), height);
    QCOMPARE(shown.tray->height(), height);
    QVERIFY(shown.tray->body->isVisible());
    QVERIFY(sameIcon(shown.tray->collapseButton->icon(), u"chevron.down"_s, QColor(255, 255, 255, 140), 12));
    // The constructor's own setCollapsed writes the state it read.
    QVERIFY(QSettings().contains(u"media/collapsed"_s));
    // A missing key would read as false as well, so this says something only together with the
    // contains check before it.
    QCOMPARE(QSettings().value(u"media/collapsed"_s).toBool(), false);
}

void MediaTrayTest::collapsedStartOpensOnChip()
{
    TrayWindow shown(engineWithSettings({{u"media/collapsed"_s, true}, {u"media/trayHeight"_s, 180}}));
    MediaTray& tray = *shown.tray;
    // Collapsed, the tray is just its 32 pixel header. The stored 180 has no effect until it
    // opens.
    QCOMPARE(tray.height(), 32);
    QVERIFY(tray.header->isVisible());
    QVERIFY(!tray.body->isVisible());
    QVERIFY(!tray.grip->isVisible());
    QVERIFY(!tray.headerDivider->isVisible());
    QVERIFY(sameIcon(tray.collapseButton->icon(), u"chevron.up"_s, QColor(255, 255, 255, 140), 12));

    // The search and the switches change the view state of a collapsed tray without opening it.
    QTest::keyClicks(tray.searchField, u"x"_s);
    QTest::mouseClick(tray.favouritesButton, Qt::LeftButton);
    QTest::mouseClick(tray.viewModeButton, Qt::LeftButton);
    // The slider counts in hundredths of the scale, so 70 becomes 0.7.
    tray.thumbSlider->setValue(70);
    QCOMPARE(tray.height(), 32);
    QVERIFY(tray.favouritesOnly);
    QVERIFY(tray.listView);
    QCOMPARE(tray.thumbScale, 0.7);

    // Unlike the controls above, a chip opens the tray as well as setting the kind filter. The
    // height that comes back is the stored one, 180 + 41 = 221.
    QTest::mouseClick(tray.chipRows[2], Qt::LeftButton);
    QTRY_COMPARE(tray.height(), 180 + 41);
    QVERIFY(tray.body->isVisible());
    QCOMPARE(tray.kindFilter, 2);
    QCOMPARE(QSettings().value(u"media/collapsed"_s).toBool(), false);
    QVERIFY(sameIcon(tray.collapseButton->icon(), u"chevron.down"_s, QColor(255, 255, 255, 140), 12));
}

void MediaTrayTest::collapseKeepsHeight()
{
    TrayWindow shown(engineWithSettings({}));
    MediaTray& tray = *shown.tray;
    // Mouse positions are relative to the grip itself. Moving up, to a smaller y, makes the tray
    // taller: 50 up from the default 200 gives 250.
    const QPoint grip = tray.grip->rect().center();
    QTest::mousePress(tray.grip, Qt::LeftButton, {}, grip);
    QTest::mouseMove(tray.grip, grip - QPoint(0, 50));
    QTest::mouseRelease(tray.grip, Qt::LeftButton, {}, grip - QPoint(0, 50));
    QCOMPARE(tray.height(), 250 + 41);

    // Collapsing must not overwrite the dragged height. It comes back on the second click, and the
    // setting still says 250 at the end.
    QTest::mouseClick(tray.collapseButton, Qt::LeftButton);
    QCOMPARE(tray.height(), 32);
    QCOMPARE(QSettings().value(u"media/collapsed"_s).toBool(), true);
    QTest::mouseClick(tray.collapseButton, Qt::LeftButton);
    QCOMPARE(tray.height(), 250 + 41);
    QCOMPARE(QSettings().value(u"media/collapsed"_s).toBool(), false);
    QCOMPARE(QSettings().value(u"media/trayHeight"_s).toInt(), 250);
}

// A drag is measured from the press and from the height at that moment, then limited to 140 to
// 280. In "back past the press" the tray first stops at 280, and 30 below the press gives 200 - 30
// = 170. Counting on from the limited 280 would end at 140 instead.
void MediaTrayTest::gripDrag_data()
{
    QTest::addColumn<QList<int>>("moves"); // vertical offsets from the press, in order
    QTest::addColumn<int>("trayHeight");
    QTest::newRow("300 up stops at the most") << QList<int>{-100, -300} << 280;
    QTest::newRow("300 down stops at the least") << QList<int>{100, 300} << 140;
    QTest::newRow("back past the press") << QList<int>{-300, 30} << 170;
    // With no move at all the release still has to store the height: the key is absent beforehand,
    // and the test expects to read 200 afterwards.
    QTest::newRow("press and release") << QList<int>{} << 200;
}

void MediaTrayTest::gripDrag()
{
    QFETCH(QList<int>, moves);
    QFETCH(int, trayHeight);
    TrayWindow shown(engineWithSettings({}));
    MediaTray& tray = *shown.tray;
    // Shows that the drag starts from the default 200, and that the value read after the release
    // was written by this drag.
    QVERIFY(!QSettings().contains(u"media/trayHeight"_s));
    TrayGrip* grip = tray.grip;
    QCOMPARE(grip->height(), 8);
    QCOMPARE(grip->cursor().shape(), Qt::SizeVerCursor);

    const QPoint press = grip->rect().center();
    QTest::mousePress(grip, Qt::LeftButton, {}, press);
    QPoint at = press;
    for (int offset : moves) {
        at = press + QPoint(0, offset);
        QTest::mouseMove(grip, at);
        QCOMPARE(tray.height(), tray.trayHeight + 41); // applied on every move
    }
    QTest::mouseRelease(grip, Qt::LeftButton, {}, at);
    QCOMPARE(tray.trayHeight, trayHeight);
    QCOMPARE(tray.height(), trayHeight + 41);
    QCOMPARE(QSettings().value(u"media/trayHeight"_s).toInt(), trayHeight);

    // A new drag starts from the height the last one left.
    QTest::mousePress(grip, Qt::LeftButton, {}, press);
    QTest::mouseMove(grip, press + QPoint(0, -10));
    QTest::mouseRelease(grip, Qt::LeftButton, {}, press + QPoint(0, -10));
    // The expected values are 290 cut to 280 for the first row, then 150, 180 and 210. Only the
    // first row needs the limit.
    QCOMPARE(tray.trayHeight, std::min(280, trayHeight + 10));

    // The strip: a divider line across row 4 and a light handle, 44 wide, over rows 2 to 5
    // in the middle.
    const QImage picture = grip->grab().toImage();
    // First column of the centred handle. In a strip 1800 wide it is 878, so the handle covers 878
    // to 921; the checks below look at 900 in its middle and at 875 and 925 just outside.
    const int left = (picture.width() - 44) / 2;
    // A reference pixel near the left edge, away from the handle and one row above the divider
    // line.
    const QColor plain = picture.pixelColor(3, 3);
    QCOMPARE(picture.pixelColor(3, 4), QColor(42, 42, 42));
    // Row 5 has the plain colour again, so the line is one pixel thick.
    QCOMPARE(picture.pixelColor(3, 5), plain);
    // Row 4 is left out because the divider already makes it differ from the plain colour, handle
    // or not.
    for (int y : {2, 3, 5})
        QVERIFY(picture.pixelColor(left + 22, y) != plain);
    QCOMPARE(picture.pixelColor(left + 22, 1), plain);
    QCOMPARE(picture.pixelColor(left + 22, 6), plain);
    QCOMPARE(picture.pixelColor(left - 3, 3), plain);
    QCOMPARE(picture.pixelColor(left + 47, 3), plain);
}

void MediaTrayTest::headerFitsWidth()
{
    // In a window's layout, as the main window holds it: the header's contents must not
    // keep the window at the header's width.
    TrayWindow shown(engineWithSettings({}));
    MediaTray& tray = *shown.tray;
    // Makes sure the width is a real one, and leaves room for the subtraction of 300 below.
    QVERIFY(tray.headerNaturalWidth > 400);
    QCOMPARE(tray.headerNaturalWidth, tray.header->sizeHint().width());
    QVERIFY2(shown.window.minimumSizeHint().width() < tray.headerNaturalWidth - 300,
             qPrintable(QString::number(shown.window.minimumSizeHint().width())));
    const auto textsShown = [&] {
        int shownTexts = 0;
        for (QLabel* text : std::as_const(tray.chipTexts))
            shownTexts += text->isVisible() ? 1 : 0;
        return shownTexts;
    };
    // The names may be switched on a little after the window is shown, so this keeps the event
    // loop running until they are.
    QTRY_COMPARE(textsShown(), 5);

    // One pixel short is enough to hide all five names together. The icons and counts stay, so the
    // chips remain usable.
    shown.window.resize(tray.headerNaturalWidth - 1, 400);
    QTRY_COMPARE(tray.width(), tray.headerNaturalWidth - 1);
    QCOMPARE(textsShown(), 0);
    for (int kind = 0; kind < 5; ++kind) {
        QVERIFY(tray.chipIcons[kind]->isVisible());
        QVERIFY(tray.chipCounts[kind]->isVisible());
    }
    // The limit itself counts as fitting: at exactly the natural width the names are back.
    shown.window.resize(tray.headerNaturalWidth, 400);
    QTRY_COMPARE(tray.width(), tray.headerNaturalWidth);
    QCOMPARE(textsShown(), 5);
}

void MediaTrayTest::rightPressSelects_data()
{
    QTest::addColumn<bool>("chip"); // else a library row
    QTest::addColumn<int>("index");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("chip, right") << true << 3 << Qt::RightButton;
    QTest::newRow("chip, middle") << true << 4 << Qt::MiddleButton;
    QTest::newRow("row, right") << false << 2 << Qt::RightButton;
    QTest::newRow("row, left") << false << 1 << Qt::LeftButton;
}

void MediaTrayTest::rightPressSelects()
{
    QFETCH(bool, chip);
    QFETCH(int, index);
    QFETCH(Qt::MouseButton, button);
    TrayWindow shown(engineWithSettings({}));
    MediaTray& tray = *shown.tray;
    ClickRow* row = chip ? tray.chipRows[index] : tray.libraryRows[index];
    // Counts the row's signals to show that the click is reported on the press, whichever button
    // it is, and that the release adds no second one.
    QSignalSpy clicks(row, &ClickRow::clicked);
    // On a label inside the row: the labels let the press through to it.
    QWidget* label = chip ? static_cast<QWidget*>(tray.chipTexts[index]) : tray.libraryNames[index];
    QTest::mousePress(row, button, {}, label->geometry().center());
    QCOMPARE(clicks.count(), 1);
    QTest::mouseRelease(row, button, {}, label->geometry().center());
    QCOMPARE(clicks.count(), 1);

    if (chip) {
        QCOMPARE(tray.kindFilter, index);
        // Style sheet colours start with the alpha: 1f is a faint tint of c8102e, the same red as
        // QColor(200, 16, 46) below. In the same way the 8c of an unselected name is alpha 140.
        QCOMPARE(tray.chipRows[index]->styleSheet(), u"background:#1fc8102e;border-radius:4px;"_s);
        QCOMPARE(tray.chipRows[0]->styleSheet(), u"background:transparent;"_s);
        QCOMPARE(tray.chipTexts[index]->styleSheet(), u"color:#ffffffff;background:transparent;"_s);
        QCOMPARE(tray.chipTexts[0]->styleSheet(), u"color:#8cffffff;background:transparent;"_s);
        // The two selections are independent: a chip leaves the library row where it was, and the
        // row case below checks the reverse.
        QCOMPARE(tray.railMode, 0);
    } else {
        QCOMPARE(tray.railMode, index);
        QCOMPARE(tray.libraryRows[index]->styleSheet(), u"background:#2ec8102e;"_s);
        QCOMPARE(tray.libraryRows[0]->styleSheet(), u"background:transparent;"_s);
        QCOMPARE(tray.libraryNames[index]->styleSheet(), u"color:#ffffffff;background:transparent;"_s);
        QCOMPARE(tray.libraryNames[0]->styleSheet(), u"color:#bfffffff;background:transparent;"_s);
        QCOMPARE(tray.libraryIcons[index]->pixmap().toImage(),
                 tintedSvgPixmap(index == 1 ? u"star.fill"_s : u"clock"_s, QColor(200, 16, 46), 13).toImage());
        QCOMPARE(tray.kindFilter, 0); // the chip stays marked
    }
}

// The chip's kind narrows only the All view; favorites, recents and playlists show assets of any
// kind. Search and the favourites switch are tested in All and in a playlist, where they thin out
// the list but keep its order.
void MediaTrayTest::shownAssets_data()
{
    QTest::addColumn<QString>("view"); // "all", "favorites", "recents" or "playlist"
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("favouritesOnly");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("all photos") << u"all"_s << 0 << false << QString() << QStringList{u"Beach"_s, u"Choir"_s};
    QTest::newRow("all video") << u"all"_s << 1 << false << QString() << QStringList{u"Sunrise Loop"_s};
    QTest::newRow("all motion: none") << u"all"_s << 2 << false << QString() << QStringList{};
    QTest::newRow("favorites, every kind") << u"favorites"_s << 0 << false << QString()
                                           << QStringList{u"Sunrise Loop"_s, u"Choir"_s, u"Hymn"_s};
    QTest::newRow("favorites under the video chip")
        << u"favorites"_s << 1 << false << QString() << QStringList{u"Sunrise Loop"_s, u"Choir"_s, u"Hymn"_s};
    // Sorted by lastUsedAt, 5000 before 1000. The two assets with 0 are left out.
    QTest::newRow("recents, newest first") << u"recents"_s << 0 << false << QString()
                                           << QStringList{u"Hymn"_s, u"Beach"_s};
    // The spaces around the text are ignored, so " sun " finds Sunrise Loop.
    QTest::newRow("search on the name only") << u"all"_s << 1 << false << u" sun "_s
                                             << QStringList{u"Sunrise Loop"_s};
    QTest::newRow("search misses the path") << u"all"_s << 0 << false << u"sun"_s << QStringList{};
    QTest::newRow("search ignores case") << u"favorites"_s << 0 << false << u"HYM"_s << QStringList{u"Hymn"_s};
    QTest::newRow("favourites only in All") << u"all"_s << 0 << true << QString() << QStringList{u"Choir"_s};
    // The playlist holds hymn, beach, an unknown id, sunrise and beach again. The unknown id is
    // dropped, the repeated one stays, and the photo chip filters nothing.
    QTest::newRow("playlist: order, every kind, duplicates")
        << u"playlist"_s << 0 << false << QString()
        << QStringList{u"Hymn"_s, u"Beach"_s, u"Sunrise Loop"_s, u"Beach"_s};
    QTest::newRow("playlist, favourites only") << u"playlist"_s << 0 << true << QString()
                                               << QStringList{u"Hymn"_s, u"Sunrise Loop"_s};
    QTest::newRow("playlist, search") << u"playlist"_s << 0 << false << u"bea"_s
                                      << QStringList{u"Beach"_s, u"Beach"_s};
}

void MediaTrayTest::shownAssets()
{
    QFETCH(QString, view);
    QFETCH(int, kind);
    QFETCH(bool, favouritesOnly);
    QFETCH(QString, search);
    QFETCH(QStringList, names);

    TrayWindow shown(engineWithSettings({}));
    KelvaneEngine& engine = *shown.engine;
    MediaTray& tray = *shown.tray;
    const QString sunrise =
        engine.addMediaAsset(asset(u"Sunrise Loop"_s, MediaAssetKind::Video, u"/media/loops/a.mp4"_s, true));
    // "sun" only in the path.
    const QString beach =
        engine.addMediaAsset(asset(u"Beach"_s, MediaAssetKind::Photo, u"/media/sun/beach.png"_s, false, 1000));
    engine.addMediaAsset(asset(u"Choir"_s, MediaAssetKind::Photo, u"/media/choir.jpg"_s, true));
    const QString hymn =
        engine.addMediaAsset(asset(u"Hymn"_s, MediaAssetKind::Audio, u"/media/hymn.mp3"_s, true, 5000));
    const QString playlist = engine.createPlaylist(u"Sunday"_s, PlaylistKind::Playlist, QString(), QString());
    // Fills the playlist directly in the library. The id "gone" belongs to no asset, and beach is
    // there twice.
    engine.mediaLibrary.findPlaylist(playlist)->assetIds = {hymn, beach, u"gone"_s, sunrise, beach};
    // The tray refreshes in a later turn of the event loop, so wait until it has counted the four
    // assets before clicking.
    QTRY_COMPARE(tray.totalLabel->text(), u"4 total"_s);

    // Through the header and the rail as the operator uses them.
    QTest::mouseClick(tray.chipRows[kind], Qt::LeftButton);
    if (view == u"favorites"_s)
        QTest::mouseClick(tray.libraryRows[1], Qt::LeftButton);
    else if (view == u"recents"_s)
        QTest::mouseClick(tray.libraryRows[2], Qt::LeftButton);
    else if (view == u"playlist"_s) {
        // Set by hand instead of through a click: -1 means that no library row is chosen and the
        // playlist id decides. No refresh is needed, as shownAssetIds works from the current
        // members.
        tray.railMode = -1;
        tray.selectedPlaylistId = playlist;
    }
    if (favouritesOnly) {
        QTest::mouseClick(tray.favouritesButton, Qt::LeftButton);
        QVERIFY(sameIcon(tray.favouritesButton->icon(), u"star.fill"_s, QColor(255, 214, 10), 13));
    }
    // An empty search sends no keys, so the field stays as it was.
    QTest::keyClicks(tray.searchField, search);
    QCOMPARE(shownNames(tray), names);

    // The counts ignore the view state.
    const QStringList chipCounts = {u"2"_s, u"1"_s, u"0"_s, u"1"_s, u"0"_s};
    // Called directly so that the labels are up to date now, without waiting for a queued refresh.
    tray.refreshGrid();
    for (int k = 0; k < 5; ++k)
        QCOMPARE(tray.chipCounts[k]->text(), chipCounts[k]);
    QCOMPARE(tray.totalLabel->text(), u"4 total"_s);
    // All four assets, the three favourites and the two with a lastUsedAt, the same in every data
    // row whatever was filtered.
    QCOMPARE(tray.libraryCounts[0]->text(), u"4"_s);
    QCOMPARE(tray.libraryCounts[1]->text(), u"3"_s);
    QCOMPARE(tray.libraryCounts[2]->text(), u"2"_s);
}

void MediaTrayTest::recentsCutAndCounts()
{
    TrayWindow shown(engineWithSettings({}));
    KelvaneEngine& engine = *shown.engine;
    MediaTray& tray = *shown.tray;
    // The batch groups the 40 additions; the wait below then looks for the finished count.
    engine.beginMediaBatch();
    for (int i = 0; i < 40; ++i) {
        // 35 used ones, the most recent last; five never used, of every kind.
        engine.addMediaAsset(asset(u"A%1"_s.arg(i), MediaAssetKind(i % 5), u"/media/a%1.png"_s.arg(i), false,
                                   i < 35 ? 1000 + i : 0));
    }
    engine.endMediaBatch();
    // The label counts all 35 used assets, although the list itself stops at 30.
    QTRY_COMPARE(tray.libraryCounts[2]->text(), u"35"_s);
    QTest::mouseClick(tray.libraryRows[2], Qt::LeftButton);
    QStringList wanted;
    // The 30 most recent, newest first: A34 down to A5. A0 to A4 were used too but fall past the
    // cut.
    for (int i = 34; i >= 5; --i)
        wanted.append(u"A%1"_s.arg(i));
    QCOMPARE(shownNames(tray), wanted);
    QCOMPARE(tray.libraryCounts[0]->text(), u"40"_s);
    // Kinds go round by i % 5, so 40 assets give 8 of each.
    QCOMPARE(tray.chipCounts[3]->text(), u"8"_s);
}

void MediaTrayTest::deletedPlaylistReturnsToAll()
{
    TrayWindow shown(engineWithSettings({}));
    KelvaneEngine& engine = *shown.engine;
    MediaTray& tray = *shown.tray;
    const QString folder = engine.createPlaylist(u"Seasons"_s, PlaylistKind::Folder, QString(), QString());
    const QString playlist = engine.createPlaylist(u"Advent"_s, PlaylistKind::Playlist, folder, QString());
    engine.addMediaAsset(asset(u"Candle"_s, MediaAssetKind::Photo, u"/media/candle.png"_s));
    // A playlist inside a folder is chosen by setting the members directly, so updateLibraryRows
    // has to be called to restyle the rows. None of them is marked while a playlist is selected.
    tray.railMode = -1;
    tray.selectedPlaylistId = playlist;
    tray.selectedFolderId = folder;
    tray.updateLibraryRows();
    for (int view = 0; view < 3; ++view)
        QCOMPARE(tray.libraryRows[view]->styleSheet(), u"background:transparent;"_s);

    // Elsewhere: the engine alone, and the tray hears of it through mediaChanged.
    engine.deleteMediaPlaylist(folder);
    // Deleting the folder also ends the selection of the playlist inside it. The tray finds out in
    // a later turn, hence the wait; then both ids are cleared and All is marked again.
    QTRY_COMPARE(tray.railMode, 0);
    QVERIFY(tray.selectedPlaylistId.isEmpty());
    QVERIFY(tray.selectedFolderId.isEmpty());
    QCOMPARE(tray.libraryRows[0]->styleSheet(), u"background:#2ec8102e;"_s);
    QCOMPARE(shownNames(tray), QStringList{u"Candle"_s});
}

void MediaTrayTest::headerSwitches()
{
    TrayWindow shown(engineWithSettings({}));
    MediaTray& tray = *shown.tray;
    const QColor dim(255, 255, 255, 140);
    const QColor view(255, 255, 255, 178);
    QVERIFY(sameIcon(tray.favouritesButton->icon(), u"star"_s, dim, 13));
    QVERIFY(sameIcon(tray.viewModeButton->icon(), u"square.grid.2x2"_s, view, 13));
    QCOMPARE(tray.thumbSlider->minimum(), 70);
    QCOMPARE(tray.thumbSlider->maximum(), 170);
    QCOMPARE(tray.thumbSlider->value(), 100);

    // Two clicks on each button, on and off again, so that both icons and the way back are
    // covered.
    for (bool on : {true, false}) {
        QTest::mouseClick(tray.favouritesButton, Qt::LeftButton);
        QCOMPARE(tray.favouritesOnly, on);
        QVERIFY(on ? sameIcon(tray.favouritesButton->icon(), u"star.fill"_s, QColor(255, 214, 10), 13)
                   : sameIcon(tray.favouritesButton->icon(), u"star"_s, dim, 13));
        QTest::mouseClick(tray.viewModeButton, Qt::LeftButton);
        QCOMPARE(tray.listView, on);
        QVERIFY(sameIcon(tray.viewModeButton->icon(), on ? u"list.bullet"_s : u"square.grid.2x2"_s, view, 13));
    }
    // The End key on the focused slider takes it to the most.
    tray.thumbSlider->setValue(70);
    QCOMPARE(tray.thumbScale, 0.7);
    tray.thumbSlider->setFocus();
    QTest::keyClick(tray.thumbSlider, Qt::Key_End);
    QCOMPARE(tray.thumbScale, 1.7);
}

void MediaTrayTest::wiring()
{
    TrayWindow shown(engineWithSettings({}));
    KelvaneEngine& engine = *shown.engine;
    // A QPointer turns null when the tray is deleted further down, while the plain pointer in
    // TrayWindow keeps the old address and must not be used after that.
    QPointer<MediaTray> tray = shown.tray;
    QVERIFY(DeleteRouter::instance().canDelete(DeleteRouter::MediaBin));
    // As a child of the tray, the thumbnailer is deleted along with it.
    QCOMPARE(tray->thumbnailer->parent(), tray.data());

    QStringList ids;
    engine.beginMediaBatch();
    for (int i = 0; i < 4; ++i)
        ids.append(engine.addMediaAsset(asset(u"V%1"_s.arg(i), MediaAssetKind::Video, u"/media/v%1.mp4"_s.arg(i))));
    engine.endMediaBatch();
    // Lets the refresh caused by the additions finish first, otherwise it would be mixed up with
    // the runs counted from here.
    QTRY_VERIFY(!tray->refreshQueued);
    const int before = tray->queuedRefreshRuns;

    // A burst of thumbnail results: each is stored, and the tray refreshes once.
    for (int i = 0; i < ids.size(); ++i)
        emit tray->thumbnailer->ready(ids[i], u"/thumbs/%1.png"_s.arg(i), 65900);
    // No events have been processed since the signals, so the results must have been stored while
    // they were emitted. The duration arrives in milliseconds: 65900 is kept as 65.9 seconds.
    for (int i = 0; i < ids.size(); ++i) {
        QCOMPARE(engine.mediaAssetById(ids[i])->thumbnailPath, u"/thumbs/%1.png"_s.arg(i));
        QCOMPARE(engine.mediaAssetById(ids[i])->durationSeconds, 65.9);
    }
    // Four results have left one refresh waiting, and the next turn of the event loop runs it
    // once.
    QVERIFY(tray->refreshQueued);
    QCoreApplication::processEvents();
    QCOMPARE(tray->queuedRefreshRuns, before + 1);
    QVERIFY(!tray->refreshQueued);

    // A direct refresh covers one still queued.
    engine.setMediaAssetFavorite(ids[0], true);
    // The favourite change queues a refresh, and this call does its work at once. The turn that
    // follows must not count another run, so the total stays at before + 1.
    tray->refreshGrid();
    QCoreApplication::processEvents();
    QCOMPARE(tray->queuedRefreshRuns, before + 1);

    // The results reach a reopened engine.
    shown.window.close();
    // The tray goes before the engine it points to. Deleting a child also takes it out of its
    // parent, so the window will not delete it a second time.
    delete tray.data();
    // The tray registered the delete context in its constructor, and its destruction has to take
    // it back.
    QVERIFY(!DeleteRouter::instance().canDelete(DeleteRouter::MediaBin));
    // The first engine is gone before the second opens, so the path read below comes from the
    // stored library and not from memory.
    shown.engine.reset();
    KelvaneEngine reopened;
    QCOMPARE(reopened.mediaAssetById(ids[3])->thumbnailPath, u"/thumbs/3.png"_s);
}

} // namespace ryx

// The test class has Q_OBJECT and is defined in this .cpp, so the moc output has to be included
// here, after the class.
QTEST_MAIN(ryx::MediaTrayTest)
#include "tst_mediatray.moc"
