// The media grid over a real engine in the test home: tiles as the view would paint them
// (the model's icons, probed by pixel), their pictures read off the GUI thread, drag texts
// and the play marks.
#include "../common/DialogDriver.h"
#include "../engine/EngineTestSupport.h"
#include "TrayTestSupport.h"

#include "appcommon/DeleteRouter.h"
#include "engine/KelvaneEngine.h"
#include "engine/audio/AudioPlayout.h"
#include "render/widgets/Fonts.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/RailRow.h"
#include "workspaces/mediatray/TrayDragData.h"
#include "workspaces/mediatray/VideoThumbnailer.h"
#include "workspaces/mediatray/TilePictureCache.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QImage>
#include <QDrag>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QAbstractButton>
#include <QWindow>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

// Each test, and each data row, gets a reset library, a new engine and a new tray. Tests set the
// tray's fields (kindFilter, railMode, selectedPlaylistId) directly and then call refreshGrid(),
// which applies them. Icons are read through settledIcon(), because pictures arrive later from a
// probe; mouse and drop tests first call showTray(), since they need a real window.
class MediaGridTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    // The library is reset before the engine is built, so the engine starts from the emptied one.
    // The tray stays hidden; only tests that need its window show it.
    void init()
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        tray = std::make_unique<MediaTray>(engine.get());
        tray->resize(900, 300);
    }
    // The tray was built on the engine's raw pointer, so it goes first. A test may already have
    // reset both, and resetting an empty pointer does nothing.
    void cleanup()
    {
        tray.reset();
        engine.reset();
    }

    void tileSizesFollowTheScale_data();
    void tileSizesFollowTheScale();
    void tilePictures_data();
    void tilePictures();
    void marksOnTheTile_data();
    void marksOnTheTile();
    void dragTextNamesTheTile();
    void backgroundAssetIsMarked();
    void figureBadges_data();
    void figureBadges();
    void liveMarkFollowsTheAudience();
    void clicks_data();
    void clicks();
    void audioTileClicksStopAndSwitch();
    void foregroundMemberOfThePlaylist();
    void emptyStates_data();
    void emptyStates();
    void duplicateMemberShowsTwice();
    void slideDeckClickGoesLive();
    void smartPlaylistRefusesFiles_data();
    void smartPlaylistRefusesFiles();
    void videoThumbnailIsAskedForOnce();
    void gridRefusesTheTraysOwnDrags();
    void arrivingThumbnailReplacesTheKindIcon();
    void pictureCacheStaysWithinItsBytes();
    void realDragOfATileOntoAPlaylist();

private:
    // `edit` changes the asset before the engine first sees it, for instance to clear its url. The
    // file at `path` need not exist; several tests pass one that was never written.
    QString addAsset(const QString& path, const std::function<void(MediaAsset&)>& edit = {})
    {
        MediaAsset asset = makeMediaAsset(path);
        if (edit)
            edit(asset);
        return engine->addMediaAsset(asset);
    }
    // The tile's icon once its probe has reported.
    QImage settledIcon(const QString& id)
    {
        tray->refreshGrid();
        const QModelIndex index = rowOf(id);
        // A null image means that the tile isn't shown under the current filter or that its probe
        // didn't report in time. Callers check for it.
        if (!index.isValid())
            return {};
        index.data(Qt::DecorationRole); // painting asks for the probe
        // Waits up to 500 x 10 ms, about five seconds. qWait() runs the event loop, without which
        // a result from another thread couldn't be delivered.
        for (int i = 0; i < 500 && !tray->tilePictures->facts(id); ++i)
            QTest::qWait(10);
        if (!tray->tilePictures->facts(id))
            return {};
        // Asked for again, because the icon from the first request was made before the facts were
        // known.
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        const QSize size = tray->grid->iconSize();
        // On a scaled screen the pixmap is larger than the icon size. Scaling it back lets the
        // tests probe fixed points such as (60, 34) everywhere.
        return icon.pixmap(size).toImage().scaled(size);
    }
    QString addPicture(const QString& name, const QColor& colour = Qt::blue)
    {
        const QString path = dir.filePath(name);
        // One flat colour, and PNG keeps it exactly, so pixels of the tile can be compared without
        // tolerance.
        QImage image(64, 40, QImage::Format_RGB32);
        image.fill(colour);
        image.save(path);
        return addAsset(path);
    }
    // A silent second of 8 kHz mono PCM.
    QString addAudio(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        QByteArray header("RIFF");
        // WAV numbers are little-endian, so the lowest byte is written first: 8000 (0x1F40)
        // becomes 40 1F 00 00.
        auto le32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) header.append(char((v >> (8 * i)) & 0xff)); };
        auto le16 = [&](quint16 v) { header.append(char(v & 0xff)); header.append(char(v >> 8)); };
        // The RIFF size leaves out its own first 8 bytes: 44 bytes of header plus 8000 of sound,
        // less 8, is 36 + 8000.
        le32(36 + 8000);
        header.append("WAVEfmt ");
        // In order: length of the format block, PCM, one channel, samples per second, bytes per
        // second, bytes per frame, bits per sample. At one byte per sample, 8000 bytes last one
        // second.
        le32(16); le16(1); le16(1); le32(8000); le32(8000); le16(1); le16(8);
        header.append("data");
        le32(8000);
        out.write(header);
        // Eight-bit WAV samples are unsigned, so silence is the middle value 0x80 and not 0.
        out.write(QByteArray(8000, char(0x80)));
        out.close();
        return addAsset(path);
    }
    // The tray becomes a window of its own here; windowHandle(), used by the drop tests, is null
    // before that.
    void showTray()
    {
        tray->show();
        QVERIFY(QTest::qWaitForWindowExposed(tray.get()));
    }
    // In viewport coordinates, which is why clicks go to grid->viewport() and drop points are
    // mapped to the tray first.
    QPoint centreOf(const QString& id) const
    {
        return tray->grid->visualRect(rowOf(id)).center();
    }
    // Looked up afresh each time, because a QModelIndex must not be kept across a model reset.
    QModelIndex rowOf(const QString& id) const { return TrayTestSupport::tileOf(*tray, id); }

    // Lives as long as the test object, not per test: files written by earlier rows are still
    // there, so a test that needs a missing file must use a name that no other one writes.
    QTemporaryDir dir;
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<MediaTray> tray;
};

void MediaGridTest::tileSizesFollowTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("icon");
    QTest::addColumn<QSize>("cell");
    QTest::newRow("1.0") << 1.0 << QSize(120, 68) << QSize(136, 92);
    QTest::newRow("0.7") << 0.7 << QSize(84, 47) << QSize(100, 71);
    QTest::newRow("floor") << 0.3 << QSize(64, 40) << QSize(80, 64);
}

void MediaGridTest::tileSizesFollowTheScale()
{
    QFETCH(double, scale);
    QFETCH(QSize, icon);
    QFETCH(QSize, cell);
    tray->thumbScale = scale;
    tray->refreshGrid();
    QCOMPARE(tray->grid->iconSize(), icon);
    QCOMPARE(tray->grid->gridSize(), cell);
}

// Every row expects a drawn tile, even where no picture can be had: unreadable files show the
// plain background (20, 20, 20), and a missing file a darker one with its mark.
void MediaGridTest::tilePictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: a real red picture; "-": no file
    QTest::addColumn<QColor>("centre");
    QTest::newRow("red picture") << u"red.png"_s << QByteArray() << QColor(255, 0, 0);
    // Starts like a JPEG, so the file is taken for one, and then fails to decode. The space after
    // \xe0 also ends the hex escape.
    QTest::newRow("corrupt jpeg") << u"bad.jpg"_s << QByteArray("\xff\xd8\xff\xe0 not a picture")
                                  << QColor(20, 20, 20);
    // A valid header announcing 30,000 x 30,000 pixels, and no pixels.
    QTest::newRow("huge png") << u"huge.png"_s
                              << QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200007530000075300806000000")
                              << QColor(20, 20, 20);
    QTest::newRow("missing") << u"gone.png"_s << QByteArray("-") << QColor(8, 8, 8);
}

void MediaGridTest::tilePictures()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QColor, centre);
    const QString path = dir.filePath(file);
    // Three cases: no bytes means a real picture is painted, "-" writes nothing so that the file
    // stays missing, and anything else is written as it is.
    if (bytes.isEmpty()) {
        QImage red(400, 200, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(path));
    } else if (bytes != "-") {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    const QString id = addAsset(path);
    const QImage icon = settledIcon(id);
    QVERIFY(!icon.isNull());
    // The missing overlay darkens the plain tile to rgb(8, 8, 8) around its mark.
    const QPoint probe = bytes == "-" ? QPoint(4, 60) : QPoint(60, 34);
    // (60, 34) is the centre of the 120 x 68 icon, so a picture covers it however it is fitted.
    // The missing tile is probed near its left edge, because its mark would be in the way.
    QCOMPARE(QColor(icon.pixel(probe)), centre);
    if (bytes == "-") {
        // The mark's exact place isn't fixed here; a single pixel in pure orange anywhere on the
        // tile is enough.
        bool orange = false;
        for (int x = 0; x < icon.width() && !orange; ++x)
            for (int y = 0; y < icon.height() && !orange; ++y)
                orange = QColor(icon.pixel(x, y)) == QColor(255, 149, 0);
        QVERIFY2(orange, "the MISSING mark is drawn in orange");
    }
}

// In the eight-digit form the alpha comes last, while QColor would read it first. Alpha 0x80 is
// 128, so over the background 20 the expected red is (52 x 128 + 20 x 127) / 255 = 36.
void MediaGridTest::marksOnTheTile_data()
{
    QTest::addColumn<QString>("colorTag");
    QTest::addColumn<QColor>("dot"); // invalid: no dot
    QTest::newRow("#RRGGBB") << u"#3498DB"_s << QColor(0x34, 0x98, 0xdb);
    // Half transparent over the tile background.
    QTest::newRow("RRGGBBAA") << u"3498DB80"_s
                              << QColor((0x34 * 128 + 20 * 127) / 255, (0x98 * 128 + 20 * 127) / 255,
                                        (0xdb * 128 + 20 * 127) / 255);
    // "blue" is a name QColor knows, but a tag has to be hex digits, so no dot is drawn.
    QTest::newRow("word") << u"blue"_s << QColor();
    QTest::newRow("five digits") << u"#12345"_s << QColor();
}

void MediaGridTest::marksOnTheTile()
{
    QFETCH(QString, colorTag);
    QFETCH(QColor, dot);
    const QString id = addAsset(dir.filePath(u"clip.mp3"_s), [&](MediaAsset& asset) {
        asset.colorTag = colorTag;
        asset.kind = MediaAssetKind::Photo; // the shown chip
        asset.url.clear();                  // nothing on disk to miss
    });
    const QImage icon = settledIcon(id);
    QVERIFY(!icon.isNull());
    // (8, 8) lies inside the dot. Without a dot the same point shows the plain tile colour, which
    // the else branch expects.
    const QColor at = QColor(icon.pixel(8, 8));
    if (dot.isValid()) {
        // Two steps of tolerance per channel allow for rounding when the half transparent dot is
        // blended.
        QVERIFY2(qAbs(at.red() - dot.red()) <= 2 && qAbs(at.green() - dot.green()) <= 2
                     && qAbs(at.blue() - dot.blue()) <= 2,
                 qPrintable(at.name()));
    } else {
        QCOMPARE(at, QColor(20, 20, 20));
    }
}

void MediaGridTest::dragTextNamesTheTile()
{
    // The file is never created; only its name matters. The colon is also the separator in drag
    // texts, and the check shows that the text is built from the id and not from the name.
    const QString id = addAsset(dir.filePath(u"a:b.png"_s));
    tray->refreshGrid();
    const QModelIndex index = rowOf(id);
    // mimeData() returns an object that the caller owns, hence the unique_ptr.
    std::unique_ptr<QMimeData> mime(tray->gridModel->mimeData({index}));
    QCOMPARE(mime->text(), u"asset:"_s + id);
    QCOMPARE(tray->gridModel->mimeTypes(), QStringList({u"text/plain"_s, u"text/uri-list"_s}));
}

void MediaGridTest::backgroundAssetIsMarked()
{
    const QString path = dir.filePath(u"bg.png"_s);
    QImage blue(64, 40, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(path));
    const QString id = addAsset(path);
    tray->refreshGrid();
    // A copy, so the later checks don't depend on the engine keeping its asset list in place.
    // assetPlayState() is worked out on each call: 0 is idle, 1 on screen, 2 the background, 3
    // audio playing.
    const MediaAsset asset = *engine->mediaAssetById(id);
    QCOMPARE(tray->assetPlayState(asset), 0);
    // Set directly on the field, so the tiles aren't told of it; refreshTileBadges() below has to
    // bring the model's StateRole, tooltip and icon up to date.
    engine->backgroundMedia.url = asset.url;
    QCOMPARE(tray->assetPlayState(asset), 2);
    tray->refreshTileBadges();
    const QModelIndex index = rowOf(id);
    QCOMPARE(index.data(MediaGridModel::StateRole).toInt(), 2);
    QVERIFY(index.data(Qt::ToolTipRole).toString().endsWith(u"\nPlaying as the background"_s));
    const QImage icon = index.data(Qt::DecorationRole).value<QIcon>().pixmap(tray->grid->iconSize()).toImage();
    QCOMPARE(QColor(icon.pixel(1, 30)), QColor(200, 16, 46)); // the outline
}

// Seconds are cut, not rounded (65.9 gives 1:05), and minutes run past 59 without an hours part.
void MediaGridTest::figureBadges_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("text"); // the badge's text, by its width
    QTest::newRow("65.9 s") << 65.9 << 0 << u"1:05"_s;
    QTest::newRow("an hour") << 3600.0 << 0 << u"60:00"_s;
    QTest::newRow("12 pages") << 0.0 << 12 << u"12 pg"_s;
}

// Reads no text. It works out where a badge of the expected text's width must lie and checks that
// the tile is dark just inside both ends and not dark just outside them.
void MediaGridTest::figureBadges()
{
    QFETCH(double, seconds);
    QFETCH(int, pages);
    QFETCH(QString, text);
    const QString id = addAsset(dir.filePath(u"x.png"_s), [&](MediaAsset& asset) {
        asset.url.clear();
        asset.durationSeconds = seconds;
        if (pages > 0) {
            for (int i = 0; i < pages; ++i)
                asset.slidePaths.append(dir.filePath(u"p%1.png"_s.arg(i)));
        }
    });
    tray->kindFilter = pages > 0 ? 4 : 0;
    // The kind is changed on the stored asset after adding; the one just added is the last. The
    // filter must match it, or the tile isn't shown and settledIcon() returns a null image.
    if (pages > 0)
        engine->mediaLibrary.assets.last().kind = MediaAssetKind::Slides;
    const QImage icon = settledIcon(id);
    QVERIFY(!icon.isNull());
    // Text width plus 6 of padding. A duration badge sits 3 pixels from the right edge: for a text
    // 24 wide the width is 30 and, on a 120 wide icon, it covers columns 87 to 116. The page badge
    // starts at column 3 on the left.
    const int width = QFontMetrics(monoFont(8)).horizontalAdvance(text) + 6;
    const int left = pages > 0 ? 3 : icon.width() - width - 3;
    const int y = icon.height() - 8;
    // The limit of 15 lies below the plain tile's 20, so only the badge's darker ground counts.
    auto dark = [&](int x) { return QColor(icon.pixel(x, y)).red() < 15; };
    QVERIFY2(dark(left + 1) && dark(left + width - 2), "the badge spans its text");
    QVERIFY2(!dark(left - 2) && !dark(left + width + 1), "and no more");
}

// Follows one asset through presenting, blanking, the quick screen and a blank limited by
// clearTarget, and then checks that a badge refresh reports changed rows only.
void MediaGridTest::liveMarkFollowsTheAudience()
{
    const QString id = addPicture(u"live.png"_s);
    tray->refreshGrid();
    const MediaAsset asset = *engine->mediaAssetById(id);
    engine->presentMediaAsset(id);
    QCOMPARE(tray->assetPlayState(asset), 1);
    // Marked missing by hand while the file exists, to show the order of the tooltip lines: name,
    // missing file, then play state.
    tray->missingIds.insert(id);
    tray->refreshTileBadges();
    QCOMPARE(rowOf(id).data(Qt::ToolTipRole).toString(),
             asset.name + u"\nMedia file not found: "_s + QDir::toNativeSeparators(asset.url)
                 + u"\nOn screen now"_s);
    tray->missingIds.clear();
    engine->setBlank(true);
    QCOMPARE(tray->assetPlayState(asset), 0);
    // The audience blank is still set from above, yet with the quick screen up the asset counts as
    // on screen again.
    engine->showQuickScreen(u"Welcome"_s, 1);
    QCOMPARE(tray->assetPlayState(asset), 1);
    engine->clearQuickScreen();
    engine->clearTarget = 2; // the blank covers the stage outputs only
    QCOMPARE(tray->assetPlayState(asset), 1);
    // A badge refresh redraws only the row whose state changed.
    const QString other = addPicture(u"other.png"_s);
    // Records the play state 1 in the model while the blank spares the audience. The lines below
    // bring the state to 0, so the next badge refresh has one row to report; the other tile is
    // idle before and after.
    tray->refreshGrid();
    engine->clearTarget = 0;
    engine->setBlank(true);
    QSignalSpy changed(tray->gridModel, &QAbstractItemModel::dataChanged);
    tray->refreshTileBadges();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().at(0).value<QModelIndex>(), rowOf(id));
    // Nothing has changed since the last refresh, so the number of signals must stay at one.
    tray->refreshTileBadges();
    QCOMPARE(changed.size(), 1);
    Q_UNUSED(other);
}

// A plain click makes the picture the background, a double click puts it on screen, and clicks
// with Shift or Ctrl do neither.
void MediaGridTest::clicks_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("twice");
    QTest::addColumn<QString>("expect"); // "background", "live" or "nothing"
    QTest::newRow("single") << Qt::KeyboardModifiers() << false << u"background"_s;
    QTest::newRow("double") << Qt::KeyboardModifiers() << true << u"live"_s;
    QTest::newRow("shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << u"nothing"_s;
    QTest::newRow("control") << Qt::KeyboardModifiers(Qt::ControlModifier) << false << u"nothing"_s;
}

void MediaGridTest::clicks()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, twice);
    QFETCH(QString, expect);
    const QString id = addPicture(u"click.png"_s);
    const QString url = engine->mediaAssetById(id)->url;
    tray->refreshGrid();
    showTray();
    // The router is shared by the whole process and may still hold the context of an earlier row;
    // without this reset the check below could pass by itself.
    DeleteRouter::instance().setCurrentContext(DeleteRouter::NoContext);
    QWidget* viewport = tray->grid->viewport();
    if (twice) {
        // As a person does it: press, release, then the second press and its release.
        QTest::mouseClick(viewport, Qt::LeftButton, modifiers, centreOf(id));
        QTest::mouseDClick(viewport, Qt::LeftButton, modifiers, centreOf(id));
        QTest::mouseRelease(viewport, Qt::LeftButton, modifiers, centreOf(id));
    } else
        QTest::mouseClick(viewport, Qt::LeftButton, modifiers, centreOf(id));
    // The click makes the media bin the delete target at once, in every row, with or without
    // modifiers.
    QCOMPARE(DeleteRouter::instance().currentContext(), int(DeleteRouter::MediaBin));
    // Nothing happens within the double-click interval.
    QVERIFY(engine->backgroundMedia.url.isEmpty());
    // A single click takes effect only when the double-click interval has passed without a second
    // press. The extra 100 ms leaves that timer room, and the "nothing" rows need the same wait to
    // prove anything.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    QCOMPARE(engine->backgroundMedia.url, expect == u"background"_s ? url : QString());
    // Together with the line above: a double click must reach the screen without also setting the
    // background.
    QCOMPARE(engine->liveCue() != nullptr, expect == u"live"_s);
    if (expect == u"live"_s)
        QVERIFY(engine->mediaAssetById(id)->lastUsedAt > 0);
}

void MediaGridTest::audioTileClicksStopAndSwitch()
{
    tray->kindFilter = 3;
    const QString first = addAudio(u"one.wav"_s);
    const QString second = addAudio(u"two.wav"_s);
    tray->refreshGrid();
    showTray();
    // A process-wide player that outlives this test's engine, so the last step leaves it stopped
    // for the tests that follow.
    AudioPlayout* audio = AudioPlayout::instance();
    QWidget* viewport = tray->grid->viewport();
    const int wait = QApplication::doubleClickInterval() + 100;
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, centreOf(first));
    // Waits out the interval, so that a delayed single-click action would have shown itself before
    // the check.
    QTest::qWait(wait);
    QVERIFY2(audio->currentItemId().isEmpty(), "a double click on audio does nothing");
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(first));
    QTRY_COMPARE(audio->currentItemId(), first);
    QCOMPARE(tray->assetPlayState(*engine->mediaAssetById(first)), 3);
    // A click on another tile switches the playback to it, and a second click on the playing tile
    // stops it. Each step waits for the effect of the one before, so the clicks aren't run
    // together.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(second));
    QTRY_COMPARE(audio->currentItemId(), second);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(second));
    QTRY_VERIFY(audio->currentItemId().isEmpty());
}

void MediaGridTest::foregroundMemberOfThePlaylist()
{
    const QString id = addPicture(u"fg.png"_s);
    const QString playlist = engine->createPlaylist(u"Walk-in"_s, PlaylistKind::Playlist, {}, {});
    engine->addAssetToPlaylist(playlist, id);
    engine->setPlaylistForegroundAsset(playlist, id, true);
    QVERIFY(isForegroundMember(*engine->mediaLibrary.findPlaylist(playlist), id));
    // A railMode of -1 together with selectedPlaylistId makes the grid show that playlist.
    tray->railMode = -1;
    tray->selectedPlaylistId = playlist;
    tray->refreshGrid();
    std::unique_ptr<QMimeData> mime(tray->gridModel->mimeData({rowOf(id)}));
    // Dragged out of a playlist, a tile names the playlist as well as the asset, unlike the
    // "asset:" text it carries in All.
    QCOMPARE(mime->text(), u"playlist-item:%1:%2"_s.arg(playlist, id));
    // Called directly, without a click or its waiting time. As a foreground member the picture
    // goes on screen instead of becoming the background.
    tray->activateAsset(id);
    QVERIFY(engine->liveCue());
    QVERIFY(engine->backgroundMedia.url.isEmpty());
}

void MediaGridTest::emptyStates_data()
{
    // 0 All (with the kind's chip), 1 a playlist, 2 a folder, 3 a smart playlist, 4 one whose
    // folder is gone
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("title");
    // In the two smart rows this is only the folder's name inside the test directory;
    // emptyStates() turns it into the full path that the page shows.
    QTest::addColumn<QString>("subtitle");
    QTest::addColumn<int>("kind");
    QTest::newRow("video chip") << 0 << u"No Videos yet"_s << u"Drop files here, or click Add Files."_s << 1;
    QTest::newRow("slides chip") << 0 << u"No Slides yet"_s << u"Drop files here, or click Add Files."_s << 4;
    QTest::newRow("audio chip") << 0 << u"No Audio yet"_s << u"Drop files here, or click Add Files."_s << 3;
    QTest::newRow("playlist") << 1 << u"“Walk-in” is empty"_s << u"Drop files here, or click Add Files."_s << 1;
    QTest::newRow("folder") << 2 << u"Folders hold playlists, not media"_s
                            << u"Select a playlist inside it, or right-click to add one."_s << 1;
    QTest::newRow("smart, empty folder") << 3 << u"This folder has no media in it"_s << u"empty"_s << 1;
    QTest::newRow("smart, folder gone") << 4 << u"This smart playlist's folder can't be found"_s << u"gone"_s << 1;
}

// Brings the grid into each empty selection, checks the message, drops a file on it, and then
// returns to All to see that the message goes away.
void MediaGridTest::emptyStates()
{
    QFETCH(int, selection);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(int, kind);
    // It keeps the library itself from being empty, so the messages come from the selection, and
    // it is the one row expected at the end.
    addPicture(u"only.png"_s); // a photo, never shown below
    // Indexed by `selection`. Entry 0 is a filler, since that case sets the kind filter and
    // creates no playlist.
    const PlaylistKind kinds[] = {PlaylistKind::Playlist, PlaylistKind::Playlist, PlaylistKind::Folder,
                                  PlaylistKind::Smart, PlaylistKind::Smart};
    const bool smart = selection >= 3;
    if (selection == 0) {
        tray->kindFilter = kind;
    } else {
        tray->railMode = -1;
        // Only "empty" is created. The path ending in "gone" never exists, which is what the last
        // row needs.
        QDir().mkpath(dir.filePath(u"empty"_s));
        const QString folder = smart ? dir.filePath(subtitle) : QString(); // the row names the folder
        tray->selectedPlaylistId = engine->createPlaylist(u"Walk-in"_s, kinds[selection], {}, folder);
        if (smart)
            subtitle = QDir::toNativeSeparators(folder);
    }
    tray->refreshGrid();
    showTray();
    // A folder is known gone once the first rescan has tested it off the GUI thread.
    QTRY_COMPARE(tray->emptyTitle->text(), title);
    QCOMPARE(tray->emptySubtitle->text(), subtitle);
    QVERIFY(tray->emptyTitle->isVisible());
    QCOMPARE(tray->gridModel->rowCount(), 0);
    // Files dropped where the empty state asks for them reach the import.
    QList<QUrl> taken;
    // Takes the place of the grid's handler, so the urls are only recorded and nothing is
    // imported; new.png need not exist.
    tray->grid->onUrlsDropped = [&](const QList<QUrl>& urls) {
        taken = urls;
        return true;
    };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(dir.filePath(u"new.png"_s))});
    const QPoint over = tray->emptyTitle->mapTo(tray.get(), tray->emptyTitle->rect().center());
    // Sent in at the window level, so Qt finds the widget under the point itself, and a message
    // label that blocked drops would fail here. The drag event has to come before the drop. The
    // call is from Qt's qpa headers, which carry no compatibility promise.
    QVERIFY(QWindowSystemInterface::handleDrag(tray->windowHandle(), &files, over, Qt::CopyAction,
                                               Qt::LeftButton, Qt::NoModifier)
                .isAccepted());
    QVERIFY(QWindowSystemInterface::handleDrop(tray->windowHandle(), &files, over, Qt::CopyAction,
                                               Qt::LeftButton, Qt::NoModifier)
                .isAccepted());
    QCOMPARE(taken, files.urls());
    // Back to All with no kind filter, where the photo shows and the message must be hidden.
    tray->kindFilter = 0;
    tray->railMode = 0;
    tray->refreshGrid();
    QVERIFY(!tray->emptyTitle->isVisible());
    QCOMPARE(tray->gridModel->rowCount(), 1);
}

void MediaGridTest::duplicateMemberShowsTwice()
{
    const QString id = addPicture(u"twice.png"_s);
    const QString playlist = engine->createPlaylist(u"Loop"_s, PlaylistKind::Playlist, {}, {});
    // The engine adds an asset once; a stored playlist may still list it twice.
    engine->mediaLibrary.findPlaylist(playlist)->assetIds = {id, id};
    tray->railMode = -1;
    tray->selectedPlaylistId = playlist;
    tray->refreshGrid();
    QCOMPARE(tray->gridModel->rowCount(), 2);
    // Both rows give the same id, so an asset id alone doesn't single out a row of the grid.
    QCOMPARE(tray->gridModel->assetIdAt(1), id);
}

// The thumbnail request must be remembered even though the grab fails; otherwise each probe of a
// broken video would start another one.
void MediaGridTest::videoThumbnailIsAskedForOnce()
{
    const QString path = dir.filePath(u"clip.mp4"_s);
    QFile clip(path);
    QVERIFY(clip.open(QIODevice::WriteOnly));
    // Has a video's file name but no video data, so the file exists while no frame can be grabbed.
    clip.write("not really a video");
    clip.close();
    tray->kindFilter = 1;
    const QString id = addAsset(path);
    QVERIFY(settledIcon(id).width() > 0);
    QVERIFY(tray->thumbnailRequested.contains(id));
    QTRY_COMPARE(tray->thumbnailer->startedGrabs(), 1);
    // The grab fails; later refreshes and probes of the tile do not ask again.
    for (int round = 0; round < 2; ++round) {
        // Without forgotten facts settledIcon() would be satisfied at once and no new probe would
        // run.
        tray->tilePictures->forgetFacts();
        settledIcon(id);
        QTRY_VERIFY(!tray->tilePictures->busy());
    }
    // Gives a wrongly repeated grab time to start before the count is compared again.
    QTest::qWait(100);
    QCOMPARE(tray->thumbnailer->startedGrabs(), 1);
}

void MediaGridTest::arrivingThumbnailReplacesTheKindIcon()
{
    const QString path = dir.filePath(u"walk-in.mp4"_s);
    QFile clip(path);
    QVERIFY(clip.open(QIODevice::WriteOnly));
    clip.write("not really a video");
    clip.close();
    tray->kindFilter = 1;
    const QString id = addAsset(path);
    const QImage before = settledIcon(id);
    // (4, 34) lies at the left edge, beside the kind icon, so it shows the plain tile now and the
    // thumbnail once that fills the tile.
    QCOMPARE(QColor(before.pixel(4, 34)), QColor(20, 20, 20));
    // What the thumbnailer's result does, well inside the files' recheck age.
    const QString thumb = dir.filePath(u"thumb.png"_s);
    QImage green(160, 90, QImage::Format_RGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(thumb));
    engine->setMediaAssetThumbnail(id, thumb, 5000);
    tray->refreshGrid();
    const QSize size = tray->grid->iconSize();
    // Looks up the row and asks for the icon again on every try; this both requests the new
    // picture and picks it up when it is ready.
    auto centre = [&] {
        const QIcon icon = rowOf(id).data(Qt::DecorationRole).value<QIcon>();
        return QColor(icon.pixmap(size).toImage().scaled(size).pixel(4, 34));
    };
    // The limit of one second matters: given longer, the periodic recheck of files could bring the
    // picture in and hide that the new thumbnail wasn't noticed.
    QTRY_COMPARE_WITH_TIMEOUT(centre(), QColor(Qt::green), 1000);
}

void MediaGridTest::pictureCacheStaysWithinItsBytes()
{
    TilePictureCache cache;
    const QSize tile(120, 68);
    // 120 x 68 x 4 = 32,640 bytes, so the limit of 65,280 holds two of the four pictures.
    const qint64 onePicture = 120 * 68 * 4;
    cache.setMaxBytes(2 * onePicture);
    QList<TileProbe> probes;
    for (int i = 0; i < 4; ++i) {
        const QString path = dir.filePath(u"c%1.png"_s.arg(i));
        // Twice the tile in both directions, so scaled down each picture takes the full 120 x 68
        // and costs just what onePicture says.
        QImage image(240, 136, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 60, 255, 255));
        QVERIFY(image.save(path));
        probes.append({u"a%1"_s.arg(i), {}, path, tile, {}});
    }
    cache.probe(probes);
    QTRY_VERIFY(!cache.busy());
    QVERIFY(cache.usedBytes() <= cache.maxBytes());
    int kept = 0;
    for (const TileProbe& probe : probes) {
        // Facts outlive their picture: all four stay known and readable, while only two pictures
        // are still held.
        const TileFacts* facts = cache.facts(probe.assetId);
        QVERIFY(facts && facts->readable);
        if (!cache.picture(*facts, tile).isNull())
            ++kept;
    }
    QCOMPARE(kept, 2);
    // An evicted picture is read again at the next probe, whatever its age.
    cache.probe(probes.mid(0, 1));
    QTRY_VERIFY(!cache.busy());
    QVERIFY(!cache.picture(*cache.facts(u"a0"_s), tile).isNull());
}

void MediaGridTest::gridRefusesTheTraysOwnDrags()
{
    const QString id = addPicture(u"here.png"_s);
    tray->refreshGrid();
    showTray();
    QList<QUrl> taken;
    tray->grid->onUrlsDropped = [&](const QList<QUrl>& urls) {
        taken = urls;
        return true;
    };
    QWindow* window = tray->windowHandle();
    const QPoint over = tray->grid->viewport()->mapTo(tray.get(), centreOf(id));
    // Sends the drag and then the drop in any case, and keeps both results, so a refused drag
    // doesn't spare the grid the drop itself.
    auto drop = [&](const QMimeData* mime) {
        const bool entered = QWindowSystemInterface::handleDrag(window, mime, over, Qt::CopyAction | Qt::MoveAction,
                                                                Qt::LeftButton, Qt::NoModifier)
                                 .isAccepted();
        const bool dropped = QWindowSystemInterface::handleDrop(window, mime, over, Qt::CopyAction | Qt::MoveAction,
                                                                Qt::LeftButton, Qt::NoModifier)
                                 .isAccepted();
        return entered && dropped;
    };
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(dir.filePath(u"new.png"_s))});
    // Files are accepted at this point first, so the refusal below can only come from what the
    // tile's drag carries.
    QVERIFY(drop(&files));
    QCOMPARE(taken, files.urls());
    // A tile's own drag carries text only.
    taken.clear();
    std::unique_ptr<QMimeData> tile(tray->gridModel->mimeData({rowOf(id)}));
    QVERIFY(!drop(tile.get()));
    QVERIFY(taken.isEmpty());
}

// Drags a tile from press to drop on a rail row, then reopens the library to see that the new
// playlist member was saved.
void MediaGridTest::realDragOfATileOntoAPlaylist()
{
    const QString id = addPicture(u"dragged.png"_s);
    const QString playlist = engine->createPlaylist(u"Walk-in"_s, PlaylistKind::Playlist, {}, {});
    tray->refreshGrid();
    showTray();
    // Lets the rail lay out the row of the playlist just created, whose position is needed for the
    // drop.
    QCoreApplication::processEvents();
    RailRow* target = TrayTestSupport::railRowOf(*tray, playlist);
    QVERIFY(target);
    QWidget* viewport = tray->grid->viewport();
    const QPoint start = centreOf(id);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    QTest::mouseMove(viewport, start + QPoint(1, 0));
    // A move shorter than startDragDistance() doesn't start a drag, so this one goes two pixels
    // beyond it.
    QTest::mouseMove(viewport, start + QPoint(QApplication::startDragDistance() + 2, 0));
    // This platform runs no drag loop: the test plays its part with the drag's own data.
    const QList<QDrag*> drags = tray->findChildren<QDrag*>();
    QCOMPARE(drags.size(), 1);
    // Owned by the drag object, so it is used while that exists and not deleted here.
    const QMimeData* data = drags.first()->mimeData();
    QCOMPARE(trayDragText(data), u"asset:"_s + id);
    QWindow* window = tray->windowHandle();
    const QPoint over = target->mapTo(tray.get(), target->rect().center());
    QVERIFY(QWindowSystemInterface::handleDrag(window, data, over, Qt::CopyAction | Qt::MoveAction,
                                               Qt::LeftButton, Qt::NoModifier)
                .isAccepted());
    QVERIFY(QWindowSystemInterface::handleDrop(window, data, over, Qt::CopyAction | Qt::MoveAction,
                                               Qt::LeftButton, Qt::NoModifier)
                .isAccepted());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, start);
    QTRY_COMPARE(engine->mediaLibrary.findPlaylist(playlist)->assetIds, QStringList{id});

    // Both are closed before the library is opened again, so the second engine reads what was
    // saved. The row, viewport and window pointers above are dead from here on; cleanup() finds
    // both members empty.
    tray.reset();
    engine.reset();
    KelvaneEngine reopened;
    QCOMPARE(reopened.mediaLibrary.findPlaylist(playlist)->assetIds, QStringList{id});
}

// A single click puts a deck on screen, where a single click on a picture would make it the
// background.
void MediaGridTest::slideDeckClickGoesLive()
{
    const QString page = dir.filePath(u"page1.png"_s);
    QImage white(64, 40, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(white.save(page));
    const QString id = addAsset(dir.filePath(u"deck.png"_s), [&](MediaAsset& asset) {
        asset.kind = MediaAssetKind::Slides;
        // A deck has no file of its own here; its content is the list of page pictures, and the
        // live slide's source must be the first page's path.
        asset.url.clear();
        asset.slidePaths = {page};
    });
    tray->kindFilter = 4;
    tray->refreshGrid();
    showTray();
    QTest::mouseClick(tray->grid->viewport(), Qt::LeftButton, {}, centreOf(id));
    QTRY_VERIFY(engine->liveCue());
    QCOMPARE(engine->rawLiveSlide().source, page);
    QVERIFY(engine->mediaAssetById(id)->lastUsedAt > 0);
}

void MediaGridTest::smartPlaylistRefusesFiles_data()
{
    QTest::addColumn<bool>("withFolder");
    QTest::newRow("with a folder") << true;
    QTest::newRow("without") << false;
}

void MediaGridTest::smartPlaylistRefusesFiles()
{
    QFETCH(bool, withFolder);
    // Checked before a playlist is selected: in All nothing is refused and no message box opens
    // that would need an answer.
    QVERIFY2(!tray->refuseSmartTarget(), "All is no smart playlist");
    const QString folder = dir.filePath(u"smart"_s);
    // Created in both rows, so they differ only in whether the playlist was given the folder.
    QDir().mkpath(folder);
    tray->railMode = -1;
    tray->selectedPlaylistId =
        engine->createPlaylist(u"Loops"_s, PlaylistKind::Smart, {}, withFolder ? folder : QString());
    QStringList buttons;
    test::DialogDriver driver;
    // Runs while the box is open inside refuseSmartTarget(). The button texts are copied out,
    // because they are checked when the box is closed, and Return presses the default button to
    // close it.
    driver.drive<QMessageBox>([&](QMessageBox* box) {
        QCOMPARE(box->text(), u"You can't add files to a smart playlist"_s);
        for (QAbstractButton* button : box->buttons())
            buttons.append(button->text());
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(tray->refuseSmartTarget());
    QCOMPARE(buttons.contains(u"Open Folder"_s), withFolder);
    QVERIFY(buttons.contains(u"OK"_s));
}

} // namespace ryx

// Stands outside the namespace because it defines main(), which has to be a global function.
QTEST_MAIN(ryx::MediaGridTest)
#include "tst_mediagrid.moc"
