// Assets whose files are gone: the periodic check that marks them, the reconnection that
// asks for one file and finds its neighbours in the same folder, and file tests that block
// without holding up the window or quitting.
#include "../common/DialogDriver.h"
#include "../engine/EngineTestSupport.h"
#include "TrayTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/media/MediaFiles.h"
#include "workspaces/mediatray/ClickRow.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/TilePictureCache.h"
#include "workspaces/mediatray/TrayTasks.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The file-test seam's latch: while held, a test of a path holding heldPart waits.
std::atomic_bool holding{false};
std::atomic_int heldTests{0};
// Tasks of an earlier check may still test files while a test sets or clears it.
std::mutex heldPartMutex;
QString heldPart;

void setHeldPart(const QString& part)
{
    const std::lock_guard lock(heldPartMutex);
    heldPart = part;
}

void heldFileTest(const QString& path)
{
    QString part;
    {
        const std::lock_guard lock(heldPartMutex);
        part = heldPart;
    }
    if (!path.contains(part))
        return;
    ++heldTests;
    while (holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

} // namespace

class MissingFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    void init()
    {
        enginetest::resetLibrary();
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        engine = std::make_unique<KelvaneEngine>();
        tray = std::make_unique<MediaTray>(engine.get());
        tray->resize(900, 300);
    }
    void cleanup()
    {
        release();
        tray.reset();
        engine.reset();
        MediaTray::setFileTestHook(nullptr);
        setHeldPart(QString());
        heldTests = 0;
    }

    void checkFollowsTheFiles();
    void reconnection_data();
    void reconnection();
    void reconnectionOvertaken_data();
    void reconnectionOvertaken();
    void blockedFileTest_data();
    void blockedFileTest();

private:
    QString writeFile(const QString& relative, const QByteArray& bytes = "bytes")
    {
        const QString path = dir->filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (relative.endsWith(u".png"_s) || relative.endsWith(u".jpg"_s)) {
            QImage image(32, 20, QImage::Format_RGB32);
            image.fill(Qt::blue);
            image.save(path);
        } else {
            QFile out(path);
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
        }
        return path;
    }
    QString addAsset(const QString& path) { return engine->addMediaAsset(makeMediaAsset(path)); }
    QString urlOf(const QString& id) const
    {
        const MediaAsset* asset = engine->mediaAssetById(id);
        return asset ? asset->url : u"(gone)"_s;
    }
    QModelIndex rowOf(const QString& id) const { return TrayTestSupport::tileOf(*tray, id); }
    // Whether the tile as the view would paint it now carries the orange MISSING mark.
    bool tileMarkedMissing(const QString& id) const
    {
        const QModelIndex index = rowOf(id);
        if (!index.isValid())
            return false;
        const QImage icon = index.data(Qt::DecorationRole).value<QIcon>().pixmap(tray->grid->iconSize()).toImage();
        for (int x = 0; x < icon.width(); ++x)
            for (int y = 0; y < icon.height(); ++y)
                if (QColor(icon.pixel(x, y)) == QColor(255, 149, 0))
                    return true;
        return false;
    }
    void hold(const QString& part)
    {
        setHeldPart(part);
        heldTests = 0;
        holding = true;
        MediaTray::setFileTestHook(&heldFileTest);
    }
    // Lets a held test go and waits for every task to end.
    void release()
    {
        holding = false;
        if (tray)
            QTRY_COMPARE(tray->tasks->runningCount(), 0);
        QCoreApplication::processEvents();
    }
    bool settle()
    {
        return QTest::qWaitFor([&] { return tray->tasks->runningCount() == 0; }, 5000);
    }

    std::unique_ptr<QTemporaryDir> dir; // a fresh folder for every test
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<MediaTray> tray;
};

void MissingFilesTest::checkFollowsTheFiles()
{
    const QString path = writeFile(u"shown.png"_s);
    const QString id = addAsset(path);
    MediaAsset unfiled = makeMediaAsset(dir->filePath(u"unfiled.png"_s));
    unfiled.url.clear();
    const QString unfiledId = engine->addMediaAsset(unfiled);
    tray->mediaCheckTimer->setInterval(40);
    tray->show();
    QVERIFY(QTest::qWaitForWindowExposed(tray.get()));
    tray->refreshGrid();
    QTRY_VERIFY(!tileMarkedMissing(id) && tray->tilePictures->facts(id));

    // Ticks that find nothing new leave the grid alone.
    QSignalSpy resets(tray->gridModel, &QAbstractItemModel::modelReset);
    QSignalSpy ticks(tray->mediaCheckTimer, &QTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 4);
    QTRY_COMPARE(tray->tasks->runningCount(), 0);
    QCoreApplication::sendPostedEvents();
    QCOMPARE(resets.count(), 0);
    QVERIFY(tray->missingIds.isEmpty());

    QVERIFY(QFile::remove(path));
    QTRY_COMPARE(tray->missingIds, QSet<QString>{id});
    QCOMPARE(resets.count(), 1);
    QVERIFY(rowOf(id).data(Qt::ToolTipRole).toString().contains(
        u"Media file not found: "_s + QDir::toNativeSeparators(path)));
    QTRY_VERIFY(tileMarkedMissing(id));
    QVERIFY(!tray->missingIds.contains(unfiledId));

    writeFile(u"shown.png"_s);
    QTRY_VERIFY(tray->missingIds.isEmpty());
    QVERIFY(!rowOf(id).data(Qt::ToolTipRole).toString().contains(u"Media file not found"_s));
    QTRY_VERIFY(!tileMarkedMissing(id));
}

void MissingFilesTest::reconnection_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("othersMoved"); // b.jpg moved along with a.mp4, or still in place
    QTest::addColumn<QStringList>("seen");
    const QString title = u"Locate Missing File"_s;
    QTest::newRow("moved together") << false << true
                                    << QStringList{title, u"Reconnected 2 files\nOther missing files were also "
                                                          u"found in new place."_s};
    QTest::newRow("nothing else missing") << false << false << QStringList{title};
    QTest::newRow("cancelled") << true << true << QStringList{title};
}

// The missing tile is clicked as a person would, and the file dialog and box answered.
void MissingFilesTest::reconnection()
{
    QFETCH(bool, cancel);
    QFETCH(bool, othersMoved);
    QFETCH(QStringList, seen);
    const QString oldA = writeFile(u"old/a.mp4"_s);
    const QString oldB = writeFile(u"old/b.jpg"_s);
    const QString a = addAsset(oldA);
    const QString b = addAsset(oldB);
    // Missing, and nothing of its name in the new folder.
    const QString c = addAsset(dir->filePath(u"old/c.png"_s));
    // Missing, and only a link of its name in the new folder, which is not followed.
    const QString d = addAsset(dir->filePath(u"old/d.png"_s));
    const QString elsewhere = writeFile(u"elsewhere/d.png"_s);
    QDir().mkpath(dir->filePath(u"new place"_s));
    QVERIFY(QFile::link(elsewhere, dir->filePath(u"new place/d.png"_s)));

    const QString newA = dir->filePath(u"new place/a.mp4"_s);
    const QString newB = dir->filePath(u"new place/b.jpg"_s);
    QVERIFY(QFile::rename(oldA, newA));
    if (othersMoved)
        QVERIFY(QFile::rename(oldB, newB));
    const QStringList before{urlOf(a), urlOf(b), urlOf(c), urlOf(d)};

    tray->show();
    QVERIFY(QTest::qWaitForWindowExposed(tray.get()));
    QTest::mouseClick(tray->chipRows.at(1), Qt::LeftButton); // the Video chip
    QTRY_VERIFY(tray->missingIds.contains(a));
    QTRY_VERIFY(tileMarkedMissing(a));

    test::DialogDriver driver;
    if (cancel)
        driver.cancelFile();
    else
        driver.chooseFile(newA);
    if (seen.size() > 1)
        driver.clickButton(u"OK"_s);
    QTest::mouseClick(tray->grid->viewport(), Qt::LeftButton, {}, tray->grid->visualRect(rowOf(a)).center());
    QVERIFY(driver.waitAnswered());
    QVERIFY(settle());
    QCoreApplication::processEvents();
    QCOMPARE(driver.seen(), seen);

    if (cancel) {
        QCOMPARE((QStringList{urlOf(a), urlOf(b), urlOf(c), urlOf(d)}), before);
        return;
    }
    QCOMPARE(urlOf(a), newA);
    QCOMPARE(urlOf(b), othersMoved ? newB : oldB);
    QCOMPARE(urlOf(c), before.at(2));
    QCOMPARE(urlOf(d), before.at(3));
    // The check ran at once, without waiting for the next tick.
    QTRY_COMPARE(tray->missingIds, (QSet<QString>{c, d}));
    // A reopened engine sees the new files.
    KelvaneEngine reopened;
    QCOMPARE(reopened.mediaAssetById(a)->url, newA);
    QCOMPARE(reopened.mediaAssetById(b)->url, othersMoved ? newB : oldB);
}

void MissingFilesTest::reconnectionOvertaken_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<QString>("bAfter"); // the folder of b's file at the end
    QTest::addColumn<int>("windows");    // dialogs and boxes seen
    // The newer one finds b in its own folder.
    QTest::newRow("a newer reconnection of a") << u"locate a"_s << u"fast"_s << 3;
    // The newer one has nothing to find: b stays missing rather than taking the older pair.
    QTest::newRow("a newer reconnection of c") << u"locate c"_s << u"old"_s << 2;
    QTest::newRow("b given another file") << u"move b"_s << u"other"_s << 1;
}

// The first reconnection's test of slow/b.jpg is held while something changes; once it is
// let go, its pair is not applied and it shows no box.
void MissingFilesTest::reconnectionOvertaken()
{
    QFETCH(QString, meanwhile);
    QFETCH(QString, bAfter);
    QFETCH(int, windows);
    const QString a = addAsset(dir->filePath(u"old/a.mp4"_s));
    const QString b = addAsset(dir->filePath(u"old/b.jpg"_s));
    const QString c = addAsset(dir->filePath(u"old/c.png"_s));
    const QString slowA = writeFile(u"slow/a.mp4"_s);
    writeFile(u"slow/b.jpg"_s);
    const QString fastA = writeFile(u"fast/a.mp4"_s);
    writeFile(u"fast/b.jpg"_s);
    const QString lonelyC = writeFile(u"lonely/c.png"_s);
    writeFile(u"other/b.jpg"_s);
    QVERIFY(settle());
    hold(u"/slow/b.jpg"_s);

    test::DialogDriver driver;
    driver.chooseFile(slowA);
    tray->locateMissingFile(a);
    QVERIFY(driver.waitAnswered());
    QTRY_COMPARE(heldTests.load(), 1);
    if (meanwhile == u"locate a"_s) {
        driver.chooseFile(fastA);
        driver.clickButton(u"OK"_s);
        tray->locateMissingFile(a);
    } else if (meanwhile == u"locate c"_s) {
        driver.chooseFile(lonelyC);
        tray->locateMissingFile(c);
    } else {
        engine->setMediaAssetSource(b, dir->filePath(u"other/b.jpg"_s));
    }
    QVERIFY(driver.waitAnswered());
    QVERIFY(QTest::qWaitFor([&] { return tray->tasks->runningCount() == 1; }, 5000));
    release();
    QTest::qWait(50);
    QCOMPARE(urlOf(a), meanwhile == u"locate a"_s ? fastA : slowA);
    QCOMPARE(urlOf(b), dir->filePath(bAfter + u"/b.jpg"_s));
    QCOMPARE(urlOf(c), meanwhile == u"locate c"_s ? lonelyC : dir->filePath(u"old/c.png"_s));
    QCOMPARE(driver.seen().size(), windows);
    if (meanwhile == u"locate a"_s)
        QCOMPARE(driver.seen().last(), u"Reconnected 2 files\nOther missing files were also found in fast."_s);
}

void MissingFilesTest::blockedFileTest_data()
{
    QTest::addColumn<bool>("reconnecting"); // else the periodic check
    QTest::newRow("check") << false;
    QTest::newRow("reconnection") << true;
}

// A file test that never returns (a dead share) neither holds up the window nor quitting
// for longer than the quit time-out.
void MissingFilesTest::blockedFileTest()
{
    QFETCH(bool, reconnecting);
    const QString a = addAsset(dir->filePath(u"old/a.mp4"_s));
    addAsset(dir->filePath(u"old/b.jpg"_s));
    const QString chosen = writeFile(u"share/a.mp4"_s);
    QVERIFY(settle());
    if (reconnecting) {
        hold(u"/share/b.jpg"_s);
        test::DialogDriver driver;
        driver.chooseFile(chosen);
        tray->locateMissingFile(a);
        QVERIFY(driver.waitAnswered());
    } else {
        hold(u"/old/"_s);
        tray->checkMediaFiles();
    }
    QTRY_COMPARE(heldTests.load(), 1);

    bool posted = false;
    bool timed = false;
    QMetaObject::invokeMethod(qApp, [&] { posted = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, qApp, [&] { timed = true; });
    QTRY_VERIFY(posted && timed);
    if (!reconnecting) {
        // Ticks meanwhile start no second check.
        tray->checkMediaFiles();
        tray->checkMediaFiles();
        QCOMPARE(tray->tasks->runningCount(), 1);
    }

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^The media tray left 1 file task\\(s\\) running at quit\\.$"_s));
    QElapsedTimer quitting;
    quitting.start();
    tray->finishTasksForQuit();
    QVERIFY2(quitting.elapsed() >= kTrayQuitWaitMs - 20, qPrintable(QString::number(quitting.elapsed())));
    // Bounded: the held task is left behind rather than waited for.
    QVERIFY2(quitting.elapsed() < kTrayQuitWaitMs + 10000, qPrintable(QString::number(quitting.elapsed())));
}

} // namespace ryx

QTEST_MAIN(ryx::MissingFilesTest)
#include "tst_missingfiles.moc"
