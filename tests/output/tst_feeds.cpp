// Network feeds of outputs: which outputs get a feed and under which name, when a feed's
// picture is rendered again, what the picture shows on which screen, and the frame bytes
// a sink receives for each alpha mode; then the same feeds as NDI sources of the stand-in
// runtime. Rendering runs on the feeds' workers.
#include "common/PulseSinks.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "output/OutputBus.h"
#include "output/ScreenScene.h"
#include "output/feeds/FeedRendering.h"
#include "output/feeds/FeedSnapshot.h"
#include "output/feeds/ScreenFrameSink.h"
#include "output/feeds/ScreenOutputPublisher.h"
#include "output/ndi/NdiSink.h"
#include "output/ndi/ScreenNdiOutputs.h"
#include "output/overlays/LogoOverlay.h"
#include "output/power/KeepAwake.h"

#include "NdiStandIn.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Shared by the test and a sink through a shared_ptr, so it can still be read after the publisher
// has destroyed the sink. It works both ways: the sink records its calls here, and reads from here
// whether it is active and which size it prefers.
struct SinkLog {
    QStringList starts;
    int stops = 0;
    bool active = true;
    QSize preferred;
    QList<QImage> frames;
    // Filled in step with frames: infos[i] belongs to frames[i].
    QList<FrameInfo> infos;
    bool pushedOffGuiThread = false;
};

class TestSink : public ScreenFrameSink {
public:
    explicit TestSink(std::shared_ptr<SinkLog> log)
        : m_log(std::move(log))
    {
    }
    bool start(const QString& name) override
    {
        m_log->starts.append(name);
        return m_log->active;
    }
    void stop() override { ++m_log->stops; }
    bool isActive() const override { return m_log->active; }
    void push(const QImage& frame, FrameInfo info) override
    {
        // The application object lives on the GUI thread, so its thread stands for it here. The
        // flag is not reset by later pushes: one push from a worker is enough to fail the check.
        if (QThread::currentThread() != QCoreApplication::instance()->thread())
            m_log->pushedOffGuiThread = true;
        m_log->frames.append(frame);
        m_log->infos.append(info);
    }
    QSize preferredSize() const override { return m_log->preferred; }

private:
    std::shared_ptr<SinkLog> m_log;
};

// The real NDI sink, its pushes logged.
class LoggedNdiSink : public NdiSink {
public:
    explicit LoggedNdiSink(std::shared_ptr<SinkLog> log)
        : m_log(std::move(log))
    {
    }
    void push(const QImage& frame, FrameInfo info) override
    {
        // Logged before it is passed on, so the log holds what the publisher pushed. Frames the
        // NDI sink sends again on its own do not come through here.
        m_log->frames.append(frame);
        m_log->infos.append(info);
        NdiSink::push(frame, info);
    }

private:
    std::shared_ptr<SinkLog> m_log;
};

Output ndiOutput(const QString& id, const QString& name)
{
    Output output;
    output.id = id;
    output.name = name;
    output.kind = OutputKind::Ndi;
    return output;
}

Screen screenWith(const QString& id, const QString& name, ScreenRole role, const QStringList& outputIds)
{
    Screen screen;
    screen.id = id;
    screen.name = name;
    screen.role = role;
    for (const QString& outputId : outputIds)
        screen.outputAssignments.append(OutputAssignment{outputId, {}});
    return screen;
}

// An engine on a fixed clock with one NDI output "ndi-1" on the audience screen "Main",
// and a publisher whose test sinks are logged by output id.
struct Rig {
    Rig()
    {
        // The lambda holds the rig's address, so a rig has to stay where it was built. Time passes
        // for the engine just when a test changes now.
        engine.clock = [this] { return now; };
        engine.screenModel.outputs = {ndiOutput(u"ndi-1"_s, u"NDI A"_s)};
        engine.screenModel.screens = {screenWith(u"main"_s, u"Main"_s, ScreenRole::Audience, {u"ndi-1"_s})};
        engine.appendCue(enginetest::namedCue(0, 3));
        engine.goLiveAt(0, 0);
    }

    // Kept apart from the constructor so that a test can first change the engine's model or the
    // sink settings without announcing it. The publisher calls the factory while it is being
    // constructed, so sinks is filled when this returns.
    ScreenOutputPublisher& publish()
    {
        publisher = std::make_unique<ScreenOutputPublisher>(
            &engine, enabledNdiOutputs, [this](const Output& output) -> std::unique_ptr<ScreenFrameSink> {
                auto log = std::make_shared<SinkLog>();
                log->active = sinksActive;
                log->preferred = preferred;
                // A feed that restarts gets a new log under the same id, and the old one drops out
                // of the map. A test that needs the old log has to hold its own pointer, as
                // feedRestarts() does.
                sinks.insert(output.id, log);
                ++made[output.id];
                if (ndi)
                    return std::make_unique<LoggedNdiSink>(log);
                return std::make_unique<TestSink>(log);
            });
        // The test ticks itself, so that it knows at which time each frame was rendered.
        if (auto* timer = publisher->findChild<QTimer*>())
            timer->stop();
        return *publisher;
    }

    SinkLog& sink(const QString& id = u"ndi-1"_s) { return *sinks.value(id); }

    // One tick, and its frame delivered when it renders one.
    bool tickForFrame(const QString& id = u"ndi-1"_s)
    {
        const qsizetype before = sink(id).frames.size();
        publisher->tick();
        // Rendering finishes on a worker, so the frame arrives through the event loop, which
        // qWaitFor keeps running. If the tick rendered nothing, this returns false after ten
        // seconds.
        return QTest::qWaitFor([&] { return sink(id).frames.size() > before; }, 10000);
    }
    // Ticks with the clock frozen; the frames pushed meanwhile.
    qsizetype idleTicks(int count, const QString& id = u"ndi-1"_s)
    {
        const qsizetype before = sink(id).frames.size();
        // The 40 ms pause gives a render time to arrive before the next tick. Twenty ticks
        // therefore take 20 x 40 + 200 = 1000 ms.
        for (int i = 0; i < count; ++i) {
            publisher->tick();
            QTest::qWait(40);
        }
        QTest::qWait(200); // a render started by the last tick has arrived
        return sink(id).frames.size() - before;
    }

    qint64 now = 1'000'000;
    KelvaneEngine engine;
    bool sinksActive = true;
    bool ndi = false; // the sinks are real NDI sinks
    QSize preferred;
    QHash<QString, std::shared_ptr<SinkLog>> sinks;
    QHash<QString, int> made;
    // Declared last, so it is destroyed first: its sinks go while the engine it points to, and the
    // maps, still exist.
    std::unique_ptr<ScreenOutputPublisher> publisher;
};

void paintAllThemes(KelvaneEngine& engine, const QColor& color)
{
    // The active theme is held apart from the list, so both are painted. Nothing is announced
    // here, so the tests call this before publish().
    for (Theme& theme : engine.themes) {
        theme.backgroundMode = BackgroundMode::Solid;
        theme.background = color;
    }
    engine.activeTheme.backgroundMode = BackgroundMode::Solid;
    engine.activeTheme.background = color;
}

// A red logo at half opacity over the centre of the frame, for as long as dir lives.
bool showHalfRedLogo(const QTemporaryDir& dir)
{
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    const QString path = dir.filePath(u"red.png"_s);
    // The overlay refers to the picture by its path, so a failed write has to fail the test here
    // rather than show up later as a frame without a logo.
    if (!red.save(path))
        return false;
    setLogoOverlaySource({}, [path] {
        LogoOverlaySettings logo;
        logo.enabled = true;
        logo.imagePath = path;
        logo.corner = 4;
        logo.widthFraction = 0.5;
        logo.opacity = 0.5;
        return logo;
    });
    return true;
}

int64_t sendsDone(const test::NdiStandIn& standIn)
{
    int64_t done = 0;
    for (const NdiStandInSender& sender : standIn.senders())
        done += sender.framesSent;
    return done;
}

} // namespace

class FeedsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        // These may name a runtime installed on the machine; the tests must not depend on one.
        qunsetenv("NDI_RUNTIME_DIR_V6");
        qunsetenv("NDI_SDK_DIR");
        m_standIn = std::make_unique<test::NdiStandIn>();
        QLoggingCategory::setFilterRules(u"ryx.ndi.info=false"_s);
    }
    void init()
    {
        enginetest::resetLibrary();
        // Set again for each row because ndiWithoutRuntime() points the variable at a path that
        // does not exist.
        qputenv("RYX_NDI_DLL", KELVANE_NDI_STANDIN);
        m_standIn->reset();
    }
    void cleanup()
    {
        // Runs after a failed test too, so that a logo does not reach the next one; its picture
        // goes with the test's temporary directory.
        setLogoOverlaySource({}, {});
        // Senders handed to the event loop go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void feedName_data();
    void feedName();
    void feedRestarts_data();
    void feedRestarts();
    void feedsFollowAssignment();
    void stillRendersOnceUntilDirty();
    void crossfadeRendersUntilSettled();
    void enteringLowerThirdMatchesGuiRender();
    void frameBytesByAlphaMode_data();
    void frameBytesByAlphaMode();
    void preferredSizeLetterboxes();
    void routesByScreenRole_data();
    void routesByScreenRole();
    void inactiveSinksCountNothing();

    void ndiSources_data();
    void ndiSources();
    void ndiStillKeepsSending();
    void ndiFrameBytes_data();
    void ndiFrameBytes();
    void ndiWithoutRuntime();

private:
    std::unique_ptr<test::NdiStandIn> m_standIn;
};

void FeedsTest::feedName_data()
{
    QTest::addColumn<QString>("screenName");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<int>("neighbourKind"); // another output on the screen; -1 none
    QTest::addColumn<QString>("expected");

    const int ndi = int(OutputKind::Ndi);
    QTest::newRow("alone: the screen's name") << u"Main"_s << u"NDI A"_s << -1 << u"Main"_s;
    // The output's name is added when another NDI output shares the screen, because both feeds
    // would otherwise be called "Main".
    QTest::newRow("two feeds: screen · output") << u"Main"_s << u"NDI A"_s << ndi << u"Main \u00B7 NDI A"_s;
    QTest::newRow("a window beside it does not count")
        << u"Main"_s << u"NDI A"_s << int(OutputKind::Hdmi) << u"Main"_s;
    // With the screen's name empty the separator goes too: the feed is plain "NDI A", although a
    // second feed shares the screen.
    QTest::newRow("unnamed screen: the output's name") << QString() << u"NDI A"_s << ndi << u"NDI A"_s;
    QTest::newRow("nothing named") << QString() << QString() << -1 << u"Kelvane"_s;
}

void FeedsTest::feedName()
{
    QFETCH(QString, screenName);
    QFETCH(QString, outputName);
    QFETCH(int, neighbourKind);
    QFETCH(QString, expected);

    Rig rig;
    rig.engine.screenModel.outputs.first().name = outputName;
    rig.engine.screenModel.screens.first().name = screenName;
    if (neighbourKind >= 0) {
        Output neighbour = ndiOutput(u"other"_s, u"NDI B"_s);
        neighbour.kind = OutputKind(neighbourKind);
        rig.engine.screenModel.outputs.append(neighbour);
        rig.engine.screenModel.screens.first().outputAssignments.append(OutputAssignment{u"other"_s, {}});
    }
    rig.publish();
    QCOMPARE(rig.sink().starts, QStringList{expected});
    QCOMPARE(rig.publisher->feedName(rig.engine.screenModel.outputs.first()), expected);
}

void FeedsTest::feedRestarts_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("restarted");
    // newName is compared just for the rows that restart, so the others leave it empty.
    QTest::addColumn<QString>("newName");

    QTest::newRow("screen renamed") << u"screenName"_s << true << u"Front"_s;
    // The name stays "Main" in this row and the next two: a change of the device fields alone is
    // enough for a new sink.
    QTest::newRow("display uuid") << u"displayUUID"_s << true << u"Main"_s;
    QTest::newRow("display id") << u"displayID"_s << true << u"Main"_s;
    QTest::newRow("sdi device") << u"sdiDeviceIndex"_s << true << u"Main"_s;
    QTest::newRow("alpha mode keeps the feed") << u"alphaMode"_s << false << QString();
    // With one feed on the screen the feed is called "Main" after the screen, so renaming the
    // output changes nothing a receiver can see.
    QTest::newRow("own name hidden behind the screen's") << u"outputName"_s << false << QString();
}

void FeedsTest::feedRestarts()
{
    QFETCH(QString, change);
    QFETCH(bool, restarted);
    QFETCH(QString, newName);

    Rig rig;
    rig.publish();
    const std::shared_ptr<SinkLog> first = rig.sinks.value(u"ndi-1"_s);
    Output& output = rig.engine.screenModel.outputs.first();
    if (change == "screenName"_L1)
        rig.engine.screenModel.screens.first().name = u"Front"_s;
    else if (change == "displayUUID"_L1)
        output.displayUUID = u"display-2"_s;
    else if (change == "displayID"_L1)
        output.displayID = 7;
    else if (change == "sdiDeviceIndex"_L1)
        output.sdiDeviceIndex = 0;
    else if (change == "alphaMode"_L1)
        output.alphaMode = AlphaMode::Premultiplied;
    else
        output.name = u"Renamed"_s;
    // The publisher reacts inside the emit, so the counts below can be checked without waiting.
    emit rig.engine.screensChanged();

    QCOMPARE(rig.made.value(u"ndi-1"_s), restarted ? 2 : 1);
    QCOMPARE(first->stops, restarted ? 1 : 0);
    if (restarted)
        QCOMPARE(rig.sink().starts, QStringList{newName});
}

void FeedsTest::feedsFollowAssignment()
{
    Rig rig;
    Output disabled = ndiOutput(u"ndi-off"_s, u"Off"_s);
    disabled.enabled = false;
    rig.engine.screenModel.outputs.append(disabled);
    rig.engine.screenModel.screens.first().outputAssignments.append(OutputAssignment{u"ndi-off"_s, {}});
    // Takes "ndi-1" off the screen and leaves the disabled output as its one assignment: neither
    // an enabled output without a screen nor a disabled one on a screen gets a feed.
    rig.engine.screenModel.screens.first().outputAssignments.removeFirst();
    ScreenOutputPublisher& publisher = rig.publish();
    QVERIFY(rig.made.isEmpty());
    QVERIFY(!publisher.isTicking());

    rig.engine.screenModel.screens.first().outputAssignments.append(OutputAssignment{u"ndi-1"_s, {}});
    emit rig.engine.screensChanged();
    QCOMPARE(rig.made.keys(), QStringList{u"ndi-1"_s});
    // The disabled output still shares the screen's name.
    QCOMPARE(rig.sink().starts, QStringList{u"Main \u00B7 NDI A"_s});
    // Ticking follows the feeds: it begins with the first one and ends when the last is gone.
    QVERIFY(publisher.isTicking());
    QCOMPARE(publisher.activeFeedCount(), 1);
    QVERIFY(publisher.isFeedActive(u"ndi-1"_s));
    QVERIFY(!publisher.isFeedActive(u"ndi-off"_s));

    rig.engine.screenModel.screens.first().outputAssignments.clear();
    emit rig.engine.screensChanged();
    QCOMPARE(rig.sink().stops, 1);
    QVERIFY(!publisher.isTicking());
    QCOMPARE(publisher.activeFeedCount(), 0);
}

void FeedsTest::stillRendersOnceUntilDirty()
{
    Rig rig;
    rig.publish();
    QVERIFY(rig.tickForFrame());
    QCOMPARE(rig.idleTicks(8), 0);

    // Every announcement of something shown renders once more.
    emit rig.engine.themeChanged();
    QVERIFY(rig.tickForFrame());
    emit OutputBus::instance()->changed(u"ndi-1"_s);
    QVERIFY(rig.tickForFrame());
    QCOMPARE(rig.idleTicks(4), 0);
    // One frame from the first tick, one for the theme, one for the bus; the twelve idle ticks
    // added none.
    QCOMPARE(rig.sink().frames.size(), 3);
    QVERIFY(!rig.sink().pushedOffGuiThread);
}

void FeedsTest::crossfadeRendersUntilSettled()
{
    Rig rig;
    paintAllThemes(rig.engine, QColor(0, 0, 200));
    rig.publish();
    QVERIFY(rig.tickForFrame());
    const QImage before = rig.sink().frames.last();
    const qint64 start = rig.now;
    rig.engine.goLiveAt(0, 1);
    const int fadeMs = rig.engine.outputTransitionMs(u"main"_s, false);
    // A fade of 400 ms, say, would be sampled at 0, 200 and 401 ms. A very short one would leave
    // no room for a middle picture that differs from both ends.
    QVERIFY(fadeMs > 20);

    // The clock moves on without announcements: frames come while the fade runs, once
    // more when it has passed, then no more.
    QVERIFY(rig.tickForFrame());
    rig.now = start + fadeMs / 2;
    QVERIFY(rig.tickForFrame());
    const QImage middle = rig.sink().frames.last();
    rig.now = start + fadeMs + 1;
    QVERIFY(rig.tickForFrame());
    QCOMPARE(rig.idleTicks(4), 0);

    // The expected picture is rendered directly at the same clock time and passed through
    // frameForSink() with no preferred size and no alpha mode, as this output has neither, so the
    // two can be compared pixel for pixel.
    const QImage settled = rig.sink().frames.last();
    QVERIFY(middle != before && middle != settled);
    // No ghost of the slide faded out remains in the still.
    QCOMPARE(settled, frameForSink(rig.publisher->render(u"ndi-1"_s, rig.now), QSize(), FrameInfo()));
}

void FeedsTest::enteringLowerThirdMatchesGuiRender()
{
    Rig rig;
    // With premultiplied alpha the frame is pushed as rendered, so it can be compared with
    // render() without a conversion.
    rig.engine.screenModel.outputs.first().alphaMode = AlphaMode::Premultiplied;
    LowerThird lowerThird;
    lowerThird.id = u"lt"_s;
    lowerThird.title = u"Anna Berg"_s;
    lowerThird.subtitle = u"Worship leader"_s;
    rig.engine.lowerThirds = {lowerThird};
    rig.publish();
    QVERIFY(rig.tickForFrame());
    rig.engine.fireLowerThird(u"lt"_s);
    const Scene scene = buildScreenScene(rig.engine, u"main"_s, true, true);
    QCOMPARE(scene.size(), 1);
    // The layout gives seconds, the clock counts milliseconds: 0.5 would become 500. The value is
    // read from the scene, so the test follows the lower third's own timing.
    const qint64 entranceMs = qint64(scene.first().layout.inDuration * 1000);
    QVERIFY(entranceMs > 100);

    // Halfway in the picture moves: every tick renders, announced or not.
    rig.now += entranceMs / 2;
    QVERIFY(rig.tickForFrame());
    // The clock does not move between these two ticks, so the second frame shows that motion alone
    // keeps the feed rendering.
    QVERIFY(rig.tickForFrame());
    const QImage feedFrame = rig.sink().frames.last();
    QCOMPARE(feedFrame.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(feedFrame, rig.publisher->render(u"ndi-1"_s, rig.now));
    // A fully transparent frame of the same size and format: without this check two blank pictures
    // would pass the comparison above. fill() detaches the copy, so feedFrame keeps its pixels.
    QImage without = feedFrame;
    without.fill(Qt::transparent);
    QVERIFY(feedFrame != without);

    // Entered, it is rendered once at rest and then left alone.
    rig.now += entranceMs;
    // The clock now stands at one and a half entrances, past the end of the motion. This tick
    // still renders, since the last frame pushed shows the half-entered picture.
    QVERIFY(rig.tickForFrame());
    QCOMPARE(rig.idleTicks(4), 0);
    QCOMPARE(rig.sink().frames.last(), rig.publisher->render(u"ndi-1"_s, rig.now));
}

void FeedsTest::frameBytesByAlphaMode_data()
{
    QTest::addColumn<int>("alphaMode"); // -1: none set
    QTest::addColumn<int>("format");
    // Half of 255 is 127.5, so alpha is 128. Premultiplied red is 255 x 128 / 255 = 128; straight
    // red is divided by alpha again, 128 x 255 / 128 = 255. Over a black background the same 128
    // remains, with alpha 255.
    QTest::addColumn<QList<int>>("argb"); // the bytes of the centre pixel, as pushed

    QTest::newRow("premultiplied: bytes as rendered")
        << int(AlphaMode::Premultiplied) << int(QImage::Format_ARGB32_Premultiplied) << QList<int>{128, 128, 0, 0};
    QTest::newRow("straight: converted") << int(AlphaMode::Straight) << int(QImage::Format_ARGB32)
                                         << QList<int>{128, 255, 0, 0};
    QTest::newRow("none: opaque over the background")
        << -1 << int(QImage::Format_ARGB32) << QList<int>{255, 128, 0, 0};
}

void FeedsTest::frameBytesByAlphaMode()
{
    QFETCH(int, alphaMode);
    QFETCH(int, format);
    QFETCH(QList<int>, argb);

    QTemporaryDir dir;
    QVERIFY(showHalfRedLogo(dir));

    Rig rig;
    // Black adds nothing to the red, so the row without an alpha mode gives 128 and not a mix with
    // a theme's colour.
    paintAllThemes(rig.engine, Qt::black);
    rig.engine.clear();
    if (alphaMode >= 0)
        rig.engine.screenModel.outputs.first().alphaMode = AlphaMode(alphaMode);
    rig.publish();
    QVERIFY(rig.tickForFrame());
    const QImage frame = rig.sink().frames.last();
    QCOMPARE(int(frame.format()), format);
    QCOMPARE(rig.sink().infos.last().hasAlphaMode, alphaMode >= 0);
    // Reads the stored bytes at the centre of a 1920 x 1080 frame. pixelColor() would undo the
    // premultiplication and give about 255 for red in both alpha modes.
    const QRgb pixel = reinterpret_cast<const QRgb*>(frame.constScanLine(540))[960];
    const QList<int> got{qAlpha(pixel), qRed(pixel), qGreen(pixel), qBlue(pixel)};
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(got[i] - argb[i]) <= 1, qPrintable(u"byte %1 is %2"_s.arg(i).arg(got[i])));
}

void FeedsTest::preferredSizeLetterboxes()
{
    Rig rig;
    paintAllThemes(rig.engine, QColor(0, 200, 0));
    rig.preferred = QSize(1280, 1024);
    rig.publish();
    QVERIFY(rig.tickForFrame());
    const QImage frame = rig.sink().frames.last();
    QCOMPARE(frame.size(), QSize(1280, 1024));
    // 1920x1080 fitted to 1280x720, centred: black bars of 152 rows above and below.
    QCOMPARE(frame.pixelColor(640, 100), QColor(Qt::black));
    // The scale is 1280 / 1920 = 2/3, so the picture takes 720 rows, 152 to 871; rows 100 and 924
    // lie in the bars.
    QCOMPARE(frame.pixelColor(640, 1024 - 100), QColor(Qt::black));
    // Column 5 shows that the picture reaches the side edge, so there is no bar on the left.
    QVERIFY(frame.pixelColor(5, 512).green() > 150);
}

void FeedsTest::routesByScreenRole_data()
{
    QTest::addColumn<bool>("stage");
    // The codes differ between the columns: clearTarget is 0 for everywhere, 1 for the audience
    // and 2 for the stage, while the routes use 0 for everywhere and 1 for the stage, and
    // quickRoute 2 for the audience.
    QTest::addColumn<int>("clearTarget");
    QTest::addColumn<bool>("blank");
    QTest::addColumn<int>("quickRoute");     // -1: no quick screen
    QTest::addColumn<int>("countdownRoute"); // -1: no countdown
    QTest::addColumn<bool>("baseEmpty");
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("countdown");

    QTest::newRow("blank everywhere, audience") << false << 0 << true << -1 << -1 << true << false << false;
    QTest::newRow("blank everywhere, stage") << true << 0 << true << -1 << -1 << true << false << false;
    QTest::newRow("blank audience, audience") << false << 1 << true << -1 << -1 << true << false << false;
    QTest::newRow("blank audience spares stage") << true << 1 << true << -1 << -1 << false << false << false;
    QTest::newRow("blank stage spares audience") << false << 2 << true << -1 << -1 << false << false << false;
    QTest::newRow("blank stage, stage") << true << 2 << true << -1 << -1 << true << false << false;
    // The message wins over the blank, so the base is drawn again. The last row differs: a
    // countdown leaves the base black and is shown all the same.
    QTest::newRow("quick screen lifts blank") << false << 0 << true << 0 << -1 << false << true << false;
    QTest::newRow("quick to stage, on audience") << false << 0 << false << 1 << -1 << false << false << false;
    QTest::newRow("quick to stage, on stage") << true << 0 << false << 1 << -1 << false << true << false;
    QTest::newRow("quick to audience, on stage") << true << 0 << false << 2 << -1 << false << false << false;
    QTest::newRow("countdown to stage, on audience") << false << 0 << false << -1 << 1 << false << false << false;
    QTest::newRow("countdown to stage, on stage") << true << 0 << false << -1 << 1 << false << false << true;
    QTest::newRow("countdown everywhere, blanked") << false << 0 << true << -1 << 0 << true << false << true;
}

void FeedsTest::routesByScreenRole()
{
    QFETCH(bool, stage);
    QFETCH(int, clearTarget);
    QFETCH(bool, blank);
    QFETCH(int, quickRoute);
    QFETCH(int, countdownRoute);
    QFETCH(bool, baseEmpty);
    QFETCH(bool, message);
    QFETCH(bool, countdown);

    Rig rig;
    paintAllThemes(rig.engine, QColor(0, 200, 0));
    if (stage)
        rig.engine.screenModel.screens.first().role = ScreenRole::Stage;
    rig.engine.clearTarget = clearTarget;
    rig.engine.setBlank(blank);
    if (quickRoute >= 0)
        rig.engine.showQuickScreen(u"Welcome"_s, quickRoute);
    if (countdownRoute >= 0)
        rig.engine.startCountdown(300, countdownRoute, u"Service starts"_s);

    // Taken straight from the engine, before a publisher exists, so a wrong route shows up here
    // apart from rendering. The pixel check further down then covers the drawn frame.
    const FeedSnapshot snapshot = takeFeedSnapshot(rig.engine, u"ndi-1"_s, rig.now);
    QCOMPARE(snapshot.blank, baseEmpty);
    QCOMPARE(!snapshot.quickMessage.isEmpty(), message);
    QCOMPARE(snapshot.countdown.has_value(), countdown);
    QCOMPARE(snapshot.drawScene, !stage);

    rig.publish();
    QVERIFY(rig.tickForFrame());
    const QColor corner = rig.sink().frames.last().pixelColor(5, 5);
    if (baseEmpty)
        QCOMPARE(corner, QColor(Qt::black));
    else
        QVERIFY2(corner.green() > 40, qPrintable(corner.name()));
}

void FeedsTest::inactiveSinksCountNothing()
{
    Rig rig;
    rig.sinksActive = false;
    ScreenOutputPublisher& publisher = rig.publish();
    QSignalSpy counts(&publisher, &ScreenOutputPublisher::liveCountChanged);
    QCOMPARE(rig.idleTicks(3), 0);
    QVERIFY(counts.isEmpty());
    QCOMPARE(publisher.activeFeedCount(), 0);
    QVERIFY(!KeepAwake::shared().isActive());

    // The sink comes up on its own: the next tick counts it and holds the machine awake.
    rig.sink().active = true;
    QVERIFY(rig.tickForFrame());
    QCOMPARE(counts.size(), 1);
    QCOMPARE(counts.first().first().toInt(), 1);
    QVERIFY(KeepAwake::shared().isActive());
    // Destroying the publisher has to stop its sink and end the hold on the machine; the log
    // outlives both, so stops can still be read.
    rig.publisher.reset();
    QCOMPARE(rig.sink().stops, 1);
    QVERIFY(!KeepAwake::shared().isActive());
}

void FeedsTest::ndiSources_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("sources");
    QTest::addColumn<QStringList>("renamed"); // after the screen is renamed "Front"

    QTest::newRow("one output on its screen") << u"one"_s << QStringList{u"Main"_s} << QStringList{u"Front"_s};
    QTest::newRow("two outputs share the screen")
        << u"two"_s << QStringList{u"Main \u00B7 NDI A"_s, u"Main \u00B7 NDI B"_s}
        << QStringList{u"Front \u00B7 NDI A"_s, u"Front \u00B7 NDI B"_s};
    QTest::newRow("on no screen") << u"unassigned"_s << QStringList() << QStringList();
    QTest::newRow("disabled") << u"disabled"_s << QStringList() << QStringList();
    QTest::newRow("a window output is no feed") << u"hdmi"_s << QStringList() << QStringList();
    QTest::newRow("nothing named") << u"unnamed"_s << QStringList{u"Kelvane"_s} << QStringList{u"Front"_s};
}

void FeedsTest::ndiSources()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, sources);
    QFETCH(QStringList, renamed);

    Rig rig;
    ScreenModel& model = rig.engine.screenModel;
    if (setup == "two"_L1) {
        model.outputs.append(ndiOutput(u"ndi-2"_s, u"NDI B"_s));
        model.screens.first().outputAssignments.append(OutputAssignment{u"ndi-2"_s, {}});
    } else if (setup == "unassigned"_L1) {
        model.screens.first().outputAssignments.clear();
    } else if (setup == "disabled"_L1) {
        model.outputs.first().enabled = false;
    } else if (setup == "hdmi"_L1) {
        model.outputs.first().kind = OutputKind::Hdmi;
    } else if (setup == "unnamed"_L1) {
        model.outputs.first().name.clear();
        model.screens.first().name.clear();
    }
    auto publisher = std::make_unique<ScreenNdiOutputs>(&rig.engine);
    QStringList names = m_standIn->senderNames();
    names.sort();
    QCOMPARE(names, sources);
    QCOMPARE(publisher->activeFeedCount(), int(sources.size()));
    QCOMPARE(KeepAwake::shared().isActive(), !sources.isEmpty());

    // A rename restarts the feeds under new names. Comparing the whole list also shows that the
    // old sources are gone.
    model.screens.first().name = u"Front"_s;
    emit rig.engine.screensChanged();
    names = m_standIn->senderNames();
    names.sort();
    QCOMPARE(names, renamed);

    publisher.reset();
    QVERIFY(m_standIn->senderNames().isEmpty());
    QVERIFY(!KeepAwake::shared().isActive());
}

void FeedsTest::ndiStillKeepsSending()
{
    Rig rig;
    rig.ndi = true;
    rig.publish();
    QVERIFY(rig.tickForFrame());
    const int64_t sentBefore = sendsDone(*m_standIn);
    // A second of ticks: nothing is rendered again, yet the source keeps sending.
    QCOMPARE(rig.idleTicks(20), 0);
    // A loaded machine may starve the pump for a while; a source that stopped never gets there.
    QTRY_VERIFY2_WITH_TIMEOUT(sendsDone(*m_standIn) - sentBefore >= 10, qPrintable(QString::number(sendsDone(*m_standIn))),
                              10000);
    // One push and at least ten further sends: the repeats come from the sink, not from the
    // publisher.
    QCOMPARE(rig.sink().frames.size(), 1);
}

void FeedsTest::ndiFrameBytes_data()
{
    QTest::addColumn<int>("alphaMode");
    // 0x80 is 128, in the order blue, green, red, alpha. The length is given because the literals
    // begin with zero bytes, at which a QByteArray built without it would end.
    QTest::addColumn<QByteArray>("bgra"); // the centre pixel's bytes as sent

    QTest::newRow("premultiplied: as rendered") << int(AlphaMode::Premultiplied) << QByteArray("\x00\x00\x80\x80", 4);
    QTest::newRow("straight: converted") << int(AlphaMode::Straight) << QByteArray("\x00\x00\xff\x80", 4);
}

void FeedsTest::ndiFrameBytes()
{
    QFETCH(int, alphaMode);
    QFETCH(QByteArray, bgra);

    QTemporaryDir dir;
    QVERIFY(showHalfRedLogo(dir));
    Rig rig;
    rig.ndi = true;
    rig.engine.clear();
    rig.engine.screenModel.outputs.first().alphaMode = AlphaMode(alphaMode);
    rig.publish();
    QVERIFY(rig.tickForFrame());
    // A logged push does not mean that the runtime has the frame yet, so the test waits for it
    // under the feed's name.
    QTRY_VERIFY(m_standIn->lastFrame(u"Main"_s).valid);
    const test::NdiStandIn::Frame frame = m_standIn->lastFrame(u"Main"_s);
    QCOMPARE(frame.record.width, 1920);
    QCOMPARE(frame.record.height, 1080);
    QCOMPARE(frame.record.stride, 1920 * 4);
    // The first letter sits in the lowest byte, so the code reads B, G, R, A in memory on a
    // little-endian machine.
    QCOMPARE(frame.record.fourCC, uint32_t('B' | 'G' << 8 | 'R' << 16 | uint32_t('A') << 24));
    // A row is 1920 x 4 = 7680 bytes, so the centre pixel begins at 540 x 7680 + 3840 = 4151040.
    const QByteArray centre = frame.bytes.mid(540 * frame.record.stride + 960 * 4, 4);
    // uchar keeps 0x80 at 128; as a signed char it would be -128 and the distance wrong.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(std::abs(int(uchar(centre[i])) - int(uchar(bgra[i]))) <= 1, centre.toHex().constData());
}

void FeedsTest::ndiWithoutRuntime()
{
    qputenv("RYX_NDI_DLL", "/nonexistent/ndi/libndi.so.6");
    Rig rig;
    ScreenNdiOutputs publisher(&rig.engine);
    QSignalSpy counts(&publisher, &ScreenOutputPublisher::liveCountChanged);
    // This publisher keeps its own timer, so it can tick during the wait and would report a source
    // that came up.
    QTest::qWait(200);
    QCOMPARE(publisher.activeFeedCount(), 0);
    QVERIFY(!publisher.isFeedActive(u"ndi-1"_s));
    // It goes on ticking with no live source, because a sink may become active later, as
    // inactiveSinksCountNothing() shows.
    QVERIFY(publisher.isTicking());
    QVERIFY(counts.isEmpty());
    QVERIFY(!KeepAwake::shared().isActive());
    QVERIFY(m_standIn->senders().isEmpty());
}

// The media decoders the feeds draw from bring up Qt Multimedia.
KELVANE_PULSE_TEST_MAIN(FeedsTest)
#include "tst_feeds.moc"
