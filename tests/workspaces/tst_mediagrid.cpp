// The media grid over a real engine in the test home: tiles as the view would paint them
// (the model's icons, probed by pixel), their pictures read off the GUI thread, drag texts
// and the play marks.
#include "../engine/EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/TilePictureCache.h"

#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

class MediaGridTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    void init()
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        tray = std::make_unique<MediaTray>(engine.get());
        tray->resize(900, 300);
    }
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

private:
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
        if (!index.isValid())
            return {};
        index.data(Qt::DecorationRole); // painting asks for the probe
        for (int i = 0; i < 500 && !tray->tilePictures->facts(id); ++i)
            QTest::qWait(10);
        if (!tray->tilePictures->facts(id))
            return {};
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        const QSize size = tray->grid->iconSize();
        return icon.pixmap(size).toImage().scaled(size);
    }
    QModelIndex rowOf(const QString& id) const
    {
        for (int row = 0; row < tray->gridModel->rowCount(); ++row)
            if (tray->gridModel->assetIdAt(row) == id)
                return tray->gridModel->index(row);
        return {};
    }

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

void MediaGridTest::tilePictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes"); // empty: a real red picture; "-": no file
    QTest::addColumn<QColor>("centre");
    QTest::newRow("red picture") << u"red.png"_s << QByteArray() << QColor(255, 0, 0);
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
    QCOMPARE(QColor(icon.pixel(probe)), centre);
    if (bytes == "-") {
        bool orange = false;
        for (int x = 0; x < icon.width() && !orange; ++x)
            for (int y = 0; y < icon.height() && !orange; ++y)
                orange = QColor(icon.pixel(x, y)) == QColor(255, 149, 0);
        QVERIFY2(orange, "the MISSING mark is drawn in orange");
    }
}

void MediaGridTest::marksOnTheTile_data()
{
    QTest::addColumn<QString>("colorTag");
    QTest::addColumn<QColor>("dot"); // invalid: no dot
    QTest::newRow("#RRGGBB") << u"#3498DB"_s << QColor(0x34, 0x98, 0xdb);
    // Half transparent over the tile background.
    QTest::newRow("RRGGBBAA") << u"3498DB80"_s
                              << QColor((0x34 * 128 + 20 * 127) / 255, (0x98 * 128 + 20 * 127) / 255,
                                        (0xdb * 128 + 20 * 127) / 255);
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
    const QColor at = QColor(icon.pixel(8, 8));
    if (dot.isValid()) {
        QVERIFY2(qAbs(at.red() - dot.red()) <= 2 && qAbs(at.green() - dot.green()) <= 2
                     && qAbs(at.blue() - dot.blue()) <= 2,
                 qPrintable(at.name()));
    } else {
        QCOMPARE(at, QColor(20, 20, 20));
    }
}

void MediaGridTest::dragTextNamesTheTile()
{
    const QString id = addAsset(dir.filePath(u"a:b.png"_s));
    tray->refreshGrid();
    const QModelIndex index = rowOf(id);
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
    const MediaAsset asset = *engine->mediaAssetById(id);
    QCOMPARE(tray->assetPlayState(asset), 0);
    engine->backgroundMedia.url = asset.url;
    QCOMPARE(tray->assetPlayState(asset), 2);
    tray->refreshTileBadges();
    const QModelIndex index = rowOf(id);
    QCOMPARE(index.data(MediaGridModel::StateRole).toInt(), 2);
    QVERIFY(index.data(Qt::ToolTipRole).toString().endsWith(u"\nPlaying as the background"_s));
    const QImage icon = index.data(Qt::DecorationRole).value<QIcon>().pixmap(tray->grid->iconSize()).toImage();
    QCOMPARE(QColor(icon.pixel(1, 30)), QColor(200, 16, 46)); // the outline
}

} // namespace ryx

QTEST_MAIN(ryx::MediaGridTest)
#include "tst_mediagrid.moc"
