// Media going on air through the engine: files and assets as media cues, decks as cues of
// their pages (converted on the deck worker while the GUI thread keeps running), the
// background layer, and audio-only cues.
#include "EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaFolders.h"
#include "import/PptxFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace enginetest;

namespace {

// Drives a KelvaneEngine through its media calls and checks the running order, the live slide, the
// background layer and the order of signals. A test adds an asset built by assetOf(), or a real
// file through addMediaFiles(), and presents it by id. Results that need no deck reading are
// checked as soon as the call returns. Decks read or converted on a worker are awaited with the
// QTRY macros, which keep the event loop running so the result can arrive. Where a conversion must
// fail or hang, RYX_SOFFICE names a small shell script written by the test.
QStringList g_warnings;

// Qt takes a plain function pointer as message handler, which cannot capture anything, so the
// texts go to a list at file level. Messages of other types are dropped while this is installed.
void captureWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings.append(text);
}

// Gives each asset a fresh id, so two assets of the same path stay distinct. The path need not
// exist: most tests check only how it is carried into a cue. Loop mode and scaling keep their
// defaults unless the test sets them.
MediaAsset assetOf(const QString& url, MediaAssetKind kind)
{
    MediaAsset asset;
    asset.id = newId();
    asset.name = QFileInfo(url).fileName();
    asset.url = url;
    asset.kind = kind;
    return asset;
}

// Writes a real PDF with the given number of pages. The painter is declared after the writer and
// so is destroyed first, which finishes the document while its device still exists.
void writePdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    // At 72 dots per inch one painter unit is one point, so the text at (100, 100) lands well
    // inside the page.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int i = 0; i < pages; ++i) {
        // The writer starts with a page already open, so a break is needed only between pages: 50
        // pages take 49 calls.
        if (i > 0)
            writer.newPage();
        painter.drawText(100, 100, u"Page %1"_s.arg(i + 1));
    }
}

QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace

class PresentMediaTest : public QObject {
    Q_OBJECT

private slots:
    // The settings and the app data folder both depend on the application names, so these must be
    // set before the first test touches either.
    void initTestCase() { useApplicationNames(); }
    void init()
    {
        resetLibrary();
        // The environment belongs to the whole process; without this, the script one test sets up
        // would still be named in the next.
        qunsetenv("RYX_SOFFICE");
    }

    void presentingAgainGoesLiveOnTheFirstCue();
    void liveSlideFromAsset_data();
    void liveSlideFromAsset();
    void backgroundFromAsset_data();
    void backgroundFromAsset();
    void backgroundChangesOnlyWhenItDiffers();
    void foregroundMediaHidesTheBackground();
    void audioCueIsMadeOnce();
    void deckPagesGoLiveFitted();
    void pptxWithoutPagesGoesLiveWithItsText();
    void pptxReadWhileAnotherCueWentLiveIsOnlyAppended();
    void pptxReadDoesNotWaitForAConversion();
    void otherDeckWithoutPagesPresentsTheFile();
    void unsafeIdWritesNothing();
    void pdfIsConvertedOffTheGuiThread();
    void failedConversionWarns();
};

void PresentMediaTest::presentingAgainGoesLiveOnTheFirstCue()
{
    KelvaneEngine engine;
    SignalLog log(engine);
    engine.presentMedia(u"/media/clip.mp4"_s, true);
    QCOMPARE(log.names, (QStringList{u"presentationChanged"_s, u"liveChanged"_s}));
    QCOMPARE(engine.runningOrder.first().title, u"clip.mp4"_s);
    QCOMPARE(engine.runningOrder.first().kind, CueKind::Media);
    const Slide slide = engine.runningOrder.first().slides.first();
    QCOMPARE(slide.kind, SlideKind::Video);
    QCOMPARE(slide.fit, MediaFit::Fill);

    // Takes the cue off air but leaves it in the running order, so presenting the clip again finds
    // it and announces only liveChanged.
    engine.clear();
    log.names.clear();
    engine.presentMedia(u"/media/clip.mp4"_s, true);
    // Identity holds only the first source and the slide count: as an image it is the same cue.
    engine.presentMedia(u"/media/clip.mp4"_s, false);
    QCOMPARE(log.names, (QStringList{u"liveChanged"_s, u"liveChanged"_s}));
    QCOMPARE(engine.runningOrder.size(), 1);
    // The last call asked for an image, but the cue found is reused as it stands, so the slide is
    // still a video.
    QCOMPARE(engine.liveSlide().kind, SlideKind::Video);
}

void PresentMediaTest::liveSlideFromAsset_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("loopMode");
    // Says whether the scaling was picked by hand. The asset carries Tile in every row, but only
    // the row with true gets it; the others go live with Fill.
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<int>("slideKind");
    QTest::addColumn<bool>("loops");
    QTest::addColumn<int>("fit");
    const int video = int(SlideKind::Video);
    const int image = int(SlideKind::Image);
    // Loop modes are passed as numbers: 0 leaves the choice to the kind, 1 loops and 2 plays once.
    // Unset, a video stops at its end while a motion loops.
    QTest::newRow("video unset") << int(MediaAssetKind::Video) << 0 << false << video << false << int(MediaFit::Fill);
    QTest::newRow("motion unset") << int(MediaAssetKind::Motion) << 0 << false << video << true << int(MediaFit::Fill);
    QTest::newRow("video loop") << int(MediaAssetKind::Video) << 1 << false << video << true << int(MediaFit::Fill);
    QTest::newRow("motion once") << int(MediaAssetKind::Motion) << 2 << false << video << false << int(MediaFit::Fill);
    QTest::newRow("photo chosen fit") << int(MediaAssetKind::Photo) << 0 << true << image << false << int(MediaFit::Tile);
}

void PresentMediaTest::liveSlideFromAsset()
{
    QFETCH(int, kind);
    QFETCH(int, loopMode);
    QFETCH(bool, chosen);
    QFETCH(int, slideKind);
    QFETCH(bool, loops);
    QFETCH(int, fit);
    KelvaneEngine engine;
    MediaAsset asset = assetOf(u"/media/a/thing.mov"_s, MediaAssetKind(kind));
    // Differs from the file name on purpose: the cue title checked below is thing.mov, so it comes
    // from the path and not from the asset's name.
    asset.name = u"Shown name"_s;
    asset.loopMode = LoopMode(loopMode);
    asset.scaling = MediaFit::Tile;
    asset.scalingChosen = chosen;
    engine.addMediaAsset(asset);
    engine.presentMediaAsset(asset.id);
    const Slide slide = engine.liveSlide();
    QCOMPARE(int(slide.kind), slideKind);
    QCOMPARE(slide.loops, loops);
    QCOMPARE(int(slide.fit), fit);
    QCOMPARE(slide.source, asset.url);
    QCOMPARE(engine.liveCue()->title, u"thing.mov"_s);
    // Going live does not stamp the asset as used, unlike setting it as the background.
    QCOMPARE(engine.mediaAssetById(asset.id)->lastUsedAt, qint64(0));
}

void PresentMediaTest::backgroundFromAsset_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("loopMode");
    QTest::addColumn<bool>("isVideo");
    QTest::addColumn<bool>("loops");
    // An unset mode loops for every kind tried here, so a plain video loops as a background
    // although it plays once as a live slide.
    QTest::newRow("photo unset loops") << int(MediaAssetKind::Photo) << 0 << false << true;
    QTest::newRow("video unset loops") << int(MediaAssetKind::Video) << 0 << true << true;
    QTest::newRow("motion once") << int(MediaAssetKind::Motion) << 2 << true << false;
}

void PresentMediaTest::backgroundFromAsset()
{
    QFETCH(int, kind);
    QFETCH(int, loopMode);
    QFETCH(bool, isVideo);
    QFETCH(bool, loops);
    KelvaneEngine engine;
    // The path has no extension, so whether the background is a video can be told only from the
    // asset's kind.
    MediaAsset asset = assetOf(u"/media/bg"_s, MediaAssetKind(kind));
    asset.loopMode = LoopMode(loopMode);
    engine.addMediaAsset(asset);
    engine.setBackgroundMediaAsset(asset.id);
    QCOMPARE(engine.backgroundMedia.url, asset.url);
    QCOMPARE(engine.backgroundMedia.isVideo, isVideo);
    QCOMPARE(engine.backgroundMedia.loops, loops);
    QCOMPARE(engine.backgroundMedia.fit, MediaFit::Fill);
    QVERIFY(engine.backgroundMedia.muted);
}

void PresentMediaTest::backgroundChangesOnlyWhenItDiffers()
{
    KelvaneEngine engine;
    const MediaAsset asset = assetOf(u"/media/bg.mp4"_s, MediaAssetKind::Video);
    engine.addMediaAsset(asset);
    MediaAsset deck = assetOf(u"/media/d.pdf"_s, MediaAssetKind::Slides);
    engine.addMediaAsset(deck);
    SignalLog log(engine);
    engine.setBackgroundMediaAsset(deck.id); // decks are never the background
    // An id that matches no asset is ignored in the same way, without a signal.
    engine.setBackgroundMediaAsset(u"none"_s);
    QVERIFY(log.names.isEmpty());

    engine.setBackgroundMediaAsset(asset.id);
    // Two signals for one call: mediaChanged goes with the new lastUsedAt stamp on the asset, then
    // the layer itself is announced.
    QCOMPARE(log.names, (QStringList{u"mediaChanged"_s, u"backgroundMediaChanged"_s}));
    const qint64 stamped = engine.mediaAssetById(asset.id)->lastUsedAt;
    QVERIFY(stamped > 0);
    engine.mediaAssetById(asset.id); // same asset, same fit and loop: nothing
    engine.setBackgroundMediaAsset(asset.id);
    QCOMPARE(log.names.size(), 2);

    // The log is cleared after the mode change, so what follows counts only the second set. The
    // url is the same, but the loop flag now differs, which is enough to apply and announce it
    // again.
    engine.setMediaAssetLoopMode(asset.id, LoopMode::Once);
    log.names.clear();
    engine.setBackgroundMediaAsset(asset.id);
    QCOMPARE(log.names, (QStringList{u"mediaChanged"_s, u"backgroundMediaChanged"_s}));
    QVERIFY(!engine.backgroundMedia.loops);

    log.names.clear();
    engine.clearBackgroundMedia();
    engine.clearBackgroundMedia();
    // One entry for two calls: clearing an empty background says nothing.
    QCOMPARE(log.names, QStringList{u"backgroundMediaChanged"_s});
    QCOMPARE(engine.backgroundMedia.url, QString());
}

void PresentMediaTest::foregroundMediaHidesTheBackground()
{
    KelvaneEngine engine;
    const MediaAsset asset = assetOf(u"/media/bg.jpg"_s, MediaAssetKind::Photo);
    engine.addMediaAsset(asset);
    engine.setBackgroundMediaAsset(asset.id);
    QCOMPARE(engine.effectiveBackgroundMedia().url, asset.url);
    engine.presentMedia(u"/media/clip.mp4"_s, true);
    QCOMPARE(engine.effectiveBackgroundMedia().url, QString());
    // The chosen background is kept while the clip covers it; only the effective one is empty.
    // That is why blanking can bring it back without setting it again.
    QCOMPARE(engine.backgroundMedia.url, asset.url);
    engine.setBlank(true);
    QCOMPARE(engine.effectiveBackgroundMedia().url, asset.url);
}

void PresentMediaTest::audioCueIsMadeOnce()
{
    KelvaneEngine engine;
    MediaAsset song = assetOf(u"/media/s.mp3"_s, MediaAssetKind::Audio);
    song.name = u"Hymn"_s;
    QSignalSpy presentation(&engine, &KelvaneEngine::presentationChanged);
    const QString id = engine.addAudioCue(song);
    // The second call finds the cue by its asset and returns the same id, with no new cue and no
    // second signal.
    QCOMPARE(engine.addAudioCue(song), id);
    QCOMPARE(engine.runningOrder.size(), 1);
    QCOMPARE(presentation.size(), 1);
    const Cue& cue = engine.runningOrder.first();
    QCOMPARE(cue.title, u"Hymn"_s);
    QCOMPARE(cue.kind, CueKind::Custom);
    QCOMPARE(cue.audioTrigger->mediaAssetID, song.id);
    QCOMPARE(cue.audioTrigger->fadeOutSeconds, 0.6);
    // Adding an audio cue only puts it in the running order; nothing goes on air.
    QVERIFY(!engine.liveCue());
}

void PresentMediaTest::deckPagesGoLiveFitted()
{
    KelvaneEngine engine;
    MediaAsset deck = assetOf(u"/media/talk.pdf"_s, MediaAssetKind::Slides);
    deck.name = u"Talk"_s;
    // With the pages already listed, nothing has to be read or converted, so the cue is live when
    // the call returns and the files need not exist.
    deck.slidePaths = {u"/d/page-001.png"_s, u"/d/page-002.png"_s};
    engine.addMediaAsset(deck);
    engine.presentMediaAsset(deck.id);
    QCOMPARE(engine.liveCue()->title, u"Talk"_s);
    QCOMPARE(engine.liveCue()->slides.size(), 2);
    QCOMPARE(engine.liveCue()->slides.at(1).source, u"/d/page-002.png"_s);
    QCOMPARE(engine.liveCue()->slides.at(1).fit, MediaFit::Fit);
    // Changing the scaling does not make it another cue, since the fit is not part of what
    // identifies one.
    engine.setMediaAssetScaling(deck.id, MediaFit::Stretch);
    engine.presentDeck(deck.id);
    QCOMPARE(engine.runningOrder.size(), 1); // same first page and count
}

void PresentMediaTest::pptxWithoutPagesGoesLiveWithItsText()
{
    QTemporaryDir work;
    const QString path = work.filePath(u"sermon.pptx"_s);
    QVERIFY(test::writePythonZip(path, test::pptx::deck({test::pptx::textSlide(u"Welcome"_s),
                                                         test::pptx::textSlide(u"Amen"_s)})));
    KelvaneEngine engine;
    MediaAsset deck = assetOf(path, MediaAssetKind::Slides);
    deck.name = u"Sermon"_s;
    engine.addMediaAsset(deck);
    SignalLog log(engine);
    engine.presentDeck(deck.id);
    QVERIFY(log.names.isEmpty()); // read on the worker
    // The worker's result is delivered through the event loop, which runs only inside this wait.
    // Until then neither signal can have been logged.
    QTRY_VERIFY(engine.liveCue());
    QCOMPARE(log.names, (QStringList{u"presentationChanged"_s, u"liveChanged"_s}));
    QCOMPARE(engine.liveCue()->title, u"Sermon"_s);
    QCOMPARE(engine.liveCue()->slides.size(), 2);
    QCOMPARE(engine.liveCue()->slides.at(1).lines, QStringList{u"Amen"_s});
}

void PresentMediaTest::pptxReadWhileAnotherCueWentLiveIsOnlyAppended()
{
    QTemporaryDir work;
    const QString path = work.filePath(u"sermon.pptx"_s);
    QVERIFY(test::writePythonZip(path, test::pptx::deck({test::pptx::textSlide(u"Welcome"_s)})));
    KelvaneEngine engine;
    const MediaAsset deck = assetOf(path, MediaAssetKind::Slides);
    engine.addMediaAsset(deck);
    engine.presentDeck(deck.id);
    // Called before the event loop runs again, so the picture is on air when the deck's text
    // arrives. The deck then goes to index 1 and the live index stays 0. Processing events between
    // these two calls would let the deck go live first.
    engine.presentMedia(u"/media/other.jpg"_s, false);
    QTRY_COMPARE(engine.runningOrder.size(), 2);
    QCOMPARE(engine.liveCueIndex, 0);
    QCOMPARE(engine.liveSlide().source, u"/media/other.jpg"_s);
}

void PresentMediaTest::otherDeckWithoutPagesPresentsTheFile()
{
    KelvaneEngine engine;
    const MediaAsset deck = assetOf(u"/media/talk.key"_s, MediaAssetKind::Slides);
    engine.addMediaAsset(deck);
    engine.presentMediaAsset(deck.id);
    // Checked without waiting: for this file type there is no text to read, so the file goes live
    // within the call.
    QVERIFY(engine.liveCue());
    QCOMPARE(engine.liveSlide().kind, SlideKind::Image);
    QCOMPARE(engine.liveSlide().source, deck.url);
    QCOMPARE(engine.liveSlide().fit, MediaFit::Fill);

    // A PowerPoint file that cannot be read goes live as the file too.
    const MediaAsset broken = assetOf(u"/media/missing.PPTX"_s, MediaAssetKind::Slides);
    engine.addMediaAsset(broken);
    engine.presentDeck(broken.id);
    // This one needs the wait, because the slide of the first deck stays live until the read has
    // failed. The upper-case extension also checks that the match ignores case.
    QTRY_COMPARE(engine.liveSlide().source, broken.url);
}

void PresentMediaTest::unsafeIdWritesNothing()
{
    QTemporaryDir work;
    const QString path = work.filePath(u"sermon.pptx"_s);
    QVERIFY(test::writePythonZip(path, test::pptx::deck({test::pptx::textSlide(u"Welcome"_s)})));
    KelvaneEngine engine;
    MediaAsset deck = assetOf(path, MediaAssetKind::Slides);
    // Used as a folder name below decks, this id would lead to x beside it, so the checks look for
    // x as well as for the deck folders.
    deck.id = u"../x"_s;
    engine.addMediaAsset(deck);
    engine.presentDeck(deck.id);
    QCOMPARE(engine.liveSlide().source, path); // the file itself, at once
    QVERIFY(!QFileInfo::exists(QDir(appData()).filePath(u"decks"_s)));
    QVERIFY(!QFileInfo::exists(QDir(appData()).filePath(u"x"_s)));
    QVERIFY(!QFileInfo::exists(QDir(appData()).filePath(u"ImportedDecks"_s)));
}

void PresentMediaTest::pdfIsConvertedOffTheGuiThread()
{
    QTemporaryDir work;
    const QString path = work.filePath(u"fifty.pdf"_s);
    writePdf(path, 50);
    QSettings().setValue(u"prefs/manageMedia"_s, false);
    KelvaneEngine engine;
    QSignalSpy changed(&engine, &KelvaneEngine::mediaChanged);

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longestGap = 0;
    QTimer tick;
    // Ticks about every millisecond while the event loop runs, so the longest time between two
    // ticks shows how long the GUI thread was held up.
    tick.setInterval(1);
    connect(&tick, &QTimer::timeout, this, [&] {
        const qint64 now = clock.elapsed();
        longestGap = std::max(longestGap, now - last);
        last = now;
    });
    // Started before the file is added, so time spent blocking inside addMediaFiles counts as a
    // gap too. If the conversion takes 4000 ms, a gap of 2000 ms or more fails the test.
    clock.start();
    tick.start();
    const QString id = engine.addMediaFiles({path}).first();
    QCOMPARE(engine.mediaAssetById(id)->kind, MediaAssetKind::Slides);
    // The asset is there at once with its kind but without pages; these are filled in when the
    // conversion ends.
    QVERIFY(engine.mediaAssetById(id)->slidePaths.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(engine.mediaAssetById(id)->slidePaths.size(), 50, 120000);
    const qint64 conversion = clock.elapsed();
    tick.stop();
    // A GUI thread that waited on the conversion would miss its ticks for most of it; half
    // of it is more than any busy machine's scheduling takes away.
    QVERIFY2(longestGap < conversion / 2,
             qPrintable(u"gap %1 ms in %2 ms"_s.arg(longestGap).arg(conversion)));

    const MediaAsset* asset = engine.mediaAssetById(id);
    QCOMPARE(asset->thumbnailPath, asset->slidePaths.first());
    QCOMPARE(QFileInfo(asset->slidePaths.last()).absolutePath(), QFileInfo(deckFolderFor(id)).absoluteFilePath());
    // The 50 pages arrive as a single change, not one signal for each page.
    QCOMPARE(changed.size(), 2); // added, then filled
    KelvaneEngine reopened;
    QCOMPARE(reopened.mediaAssetById(id)->slidePaths.size(), 50);
}

void PresentMediaTest::failedConversionWarns()
{
    QTemporaryDir work;
    const QString soffice = work.filePath(u"soffice"_s);
    {
        // The braces close the script before it is run: its text must be flushed, and Linux
        // refuses to execute a file that is still open for writing.
        QFile script(soffice);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 1\n");
    }
    QFile::setPermissions(soffice, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("RYX_SOFFICE", soffice.toLocal8Bit());
    const QString deck = work.filePath(u"talk.odp"_s);
    QFile file(deck);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not really a deck");
    file.close();

    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(captureWarnings);
    QSettings().setValue(u"prefs/manageMedia"_s, false);
    {
        KelvaneEngine engine;
        const QString id = engine.addMediaFiles({deck}).first();
        QTRY_VERIFY_WITH_TIMEOUT(!g_warnings.filter(u"Deck import produced no pages for "_s).isEmpty(), 60000);
        QVERIFY(engine.mediaAssetById(id)->slidePaths.isEmpty());
        QCOMPARE(engine.mediaAssetById(id)->kind, MediaAssetKind::Slides);
    }
    // Restored only after the engine is gone, so warnings from its shutdown are still captured.
    qInstallMessageHandler(previous);
    const QString warning = g_warnings.filter(u"Deck import produced no pages for "_s).first();
    QVERIFY2(warning.startsWith(u"Deck import produced no pages for "_s + deck + u": "_s), qPrintable(warning));
    // The warning must be longer than its fixed part, so some reason has to follow the path and
    // the colon.
    QVERIFY(warning.size() > (u"Deck import produced no pages for "_s + deck + u": "_s).size());
}

// Presenting a deck reads it while a LibreOffice conversion of another one still runs.
void PresentMediaTest::pptxReadDoesNotWaitForAConversion()
{
    QTemporaryDir work;
    const QString pidFile = work.filePath(u"soffice.pid"_s);
    const QString soffice = work.filePath(u"soffice"_s);
    {
        QFile script(soffice);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The shell writes down its own process id and exec then turns that same process into
        // sleep, so the id in the file stays valid for the kill at the end.
        script.write("#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + "'\nexec sleep 600\n");
    }
    QFile::setPermissions(soffice, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("RYX_SOFFICE", soffice.toLocal8Bit());
    QFile odp(work.filePath(u"talk.odp"_s));
    QVERIFY(odp.open(QIODevice::WriteOnly));
    odp.write("a deck");
    odp.close();
    const QString path = work.filePath(u"sermon.pptx"_s);
    QVERIFY(test::writePythonZip(path, test::pptx::deck({test::pptx::textSlide(u"Welcome"_s)})));
    QSettings().setValue(u"prefs/manageMedia"_s, false);
    {
        KelvaneEngine engine;
        engine.addMediaFiles({odp.fileName()});
        // A filled pid file proves that the conversion has started; presenting the deck earlier
        // would not show that the two overlap. The file info is built anew on each try, so its
        // size is never a cached one.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 30000);
        MediaAsset deck = assetOf(path, MediaAssetKind::Slides);
        deck.name = u"Sermon"_s;
        engine.addMediaAsset(deck);
        engine.presentDeck(deck.id);
        QTRY_VERIFY_WITH_TIMEOUT(engine.liveCue(), 30000);
        QCOMPARE(engine.liveCue()->title, u"Sermon"_s);
        // The first asset is the odp, added before the deck. Its conversion is still pending
        // although the deck is live, so the read cannot have waited for it.
        QVERIFY(engine.isDeckConversionPending(engine.mediaLibrary.assets.first().id));
    }
    // The negative id below addresses a process group, so the sleeping script does not linger for
    // its 600 seconds if it outlived the engine.
    QFile pid(pidFile);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    ::kill(-pid_t(pid.readAll().trimmed().toLongLong()), SIGKILL);
}

// Painting text into the PDF needs a QGuiApplication, which the guiless main would not create.
QTEST_MAIN(PresentMediaTest)
#include "tst_presentmedia.moc"
