// The overlays-only NDI feed against the stand-in runtime: its source name, a transparent
// frame carrying only the lower thirds, the audience output's layer switches, renders only
// while something moves, switching off, and the end of the feed when the application quits.
// The feed is one object for the whole process, so the cases run in order on one engine;
// quitting comes last.
#include "common/ThreadNames.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/ScreenScene.h"
#include "output/ndi/NdiSender.h"
#include "output/ndi/OverlayNdiOutput.h"
#include "output/overlays/OverlayBus.h"
#include "output/overlays/OverlayCompositor.h"
#include "output/overlays/TranslationOverlaySettings.h"
#include "output/power/KeepAwake.h"
#include "render/widgets/Fonts.h"

#include "NdiStandIn.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

constexpr qint64 kStart = 1'700'000'000'000;

OverlayNdiOutput* feed()
{
    return OverlayNdiOutput::instance();
}

NdiSender* feedSender()
{
    return feed()->findChild<NdiSender*>();
}

QTimer* feedTimer(const QString& name)
{
    return feed()->findChild<QTimer*>(name);
}

bool feedLive()
{
    return feedSender() && feedSender()->status() == NdiSender::Status::Live;
}

using test::threadsNamed;

int pumps()
{
    return threadsNamed("ryx-ndi-pump");
}

int compositorWidgets()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<OverlayCompositor*>(widget) ? 1 : 0;
    return count;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect opaqueBounds(const QImage& image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// What the feed must send for the scene at the engine's time: a GUI-thread render of the
// same scene, in straight alpha.
QImage expectedFrame(const Scene& scene, qint64 nowMs, const TranslationOverlaySettings& caption = {})
{
    OverlayCompositor compositor;
    compositor.setTranslationSettings(caption);
    compositor.setAttribute(Qt::WA_DontShowOnScreen);
    compositor.resize(1920, 1080);
    compositor.setClock([nowMs] { return nowMs; });
    compositor.setOverlayObjects(scene);
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    compositor.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

Screen audienceScreen(const QString& id, const QString& outputId)
{
    Screen screen;
    screen.id = id;
    screen.role = ScreenRole::Audience;
    screen.outputAssignments = {{outputId, {}}};
    return screen;
}

void showNothing(const QString& outputId)
{
    Output output = readOutputSettings(outputId);
    output.hiddenLayers.reset();
    writeOutputSettings(outputId, output);
}

} // namespace

class OverlayFeedTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::NdiStandIn> m_standIn;
    KelvaneEngine* m_engine = nullptr;
    qint64 m_now = kStart;

    // "lt" on air since `shownAtMs`, leaving by itself after `autoHideSeconds` when given.
    void putLowerThirdOnAir(qint64 shownAtMs, std::optional<double> autoHideSeconds = {})
    {
        LowerThird lowerThird;
        lowerThird.id = u"lt"_s;
        lowerThird.title = u"Anna Berg"_s;
        lowerThird.subtitle = u"Worship leader"_s;
        lowerThird.autoHideSeconds = autoHideSeconds;
        m_engine->lowerThirds = {lowerThird};
        m_engine->onAirLowerThirdId = lowerThird.id;
        m_engine->lowerThirdShownAtMs = shownAtMs;
        m_engine->lowerThirdLeaving.reset();
        emit m_engine->lowerThirdStateChanged();
    }

    Scene programScene(bool withLowerThird = true, bool withContent = true) const
    {
        return buildScreenScene(*m_engine, defaultProgramScreenId(*m_engine), withLowerThird, withContent);
    }

    double entranceSeconds() const
    {
        const Scene scene = programScene(true, false);
        return scene.isEmpty() ? 0 : scene.last().layout.inDuration;
    }

    QImage lastFrame() const { return m_standIn->lastFrame().image(); }

    // The feed sends what a render of the scene gives at the engine's time.
    bool sends(const QImage& expected) const { return lastFrame() == expected; }

    int64_t videoSends() const
    {
        int64_t sent = 0;
        for (const NdiStandInSender& sender : m_standIn->senders())
            sent += sender.framesSent;
        return sent;
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
        QSettings().clear();
        qunsetenv("NDI_RUNTIME_DIR_V6");
        qunsetenv("NDI_SDK_DIR");
        m_standIn = std::make_unique<test::NdiStandIn>();
        registerBundledFonts();
        m_engine = new KelvaneEngine(this);
        m_engine->clock = [this] { return m_now; };
    }

    void init()
    {
        m_now = kStart;
        m_engine->onAirLowerThirdId.clear();
        m_engine->lowerThirdLeaving.reset();
        m_engine->contentLowerThird.reset();
        m_engine->screenModel.screens.clear();
        screenLayerOverrides().clear();
        showNothing(u"audience"_s);
        showNothing(u"hall-out"_s);
        QSettings().remove(u"stream/ndiName"_s);
        QSettings().remove(QLatin1StringView(kTranslationOverlayKey));
    }

    void failedStartLeavesTheFeedOff();
    void sourceName_data();
    void sourceName();
    void onlyTheOverlaysAreOpaque();
    void captionFollowsTheOverlayBus();
    void audienceLayerSwitches_data();
    void audienceLayerSwitches();
    void rendersStopAfterTheEntranceAndTheExitWakes();
    void switchingOffStopsEverything();
    void quitEndsTheFeed();
};

void OverlayFeedTest::failedStartLeavesTheFeedOff()
{
    // Before an engine there is nothing to start; the setting is only written.
    feed()->setEnabled(true);
    QVERIFY(!feedSender());
    QVERIFY(feed()->enabledSetting());

    qputenv("NDISTANDIN_INIT_FAIL", "1");
    feed()->attachEngine(m_engine);
    QVERIFY(feedSender());
    QVERIFY(!feedLive());
    QVERIFY(feed()->enabledSetting()); // tried again at the next announcement
    QVERIFY(!KeepAwake::shared().isActive());
    QVERIFY(!feedTimer(u"renderTimer"_s)->isActive());
    QCOMPARE(pumps(), 0);

    // A second engine changes nothing.
    KelvaneEngine other;
    feed()->attachEngine(&other);
    QCOMPARE(feed()->findChildren<NdiSender*>().size(), 1);

    qunsetenv("NDISTANDIN_INIT_FAIL");
    emit OutputBus::instance()->changed(u"ndiOverlays"_s);
    QVERIFY(feedLive());
    QVERIFY(KeepAwake::shared().isActive());
    QTRY_COMPARE(pumps(), 1); // named once it runs
}

void OverlayFeedTest::sourceName_data()
{
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default") << QVariant() << u"Kelvane Overlays"_s;
    QTest::newRow("configured") << QVariant(u"Chapel"_s) << u"Chapel Overlays"_s;
}

void OverlayFeedTest::sourceName()
{
    QFETCH(QVariant, name);
    QFETCH(QString, expected);
    if (name.isValid())
        QSettings().setValue(u"stream/ndiName"_s, name);
    QCOMPARE(feed()->sourceName(), expected);
    // The sender keeps its first name until it stops.
    feed()->setEnabled(false);
    feed()->setEnabled(true);
    QVERIFY(feedLive());
    QCOMPARE(m_standIn->senderNames(), QStringList{expected});
    QVERIFY(KeepAwake::shared().isActive());
}

void OverlayFeedTest::onlyTheOverlaysAreOpaque()
{
    putLowerThirdOnAir(m_now - 60'000);
    const Scene scene = programScene();
    QCOMPARE(scene.size(), 1);
    QRectF boxes;
    for (const LaidOutObject& object : scene.first().layout.objects)
        boxes |= object.rect;
    const QRect lowerThird = QRectF(boxes.x() * 1920, boxes.y() * 1080, boxes.width() * 1920, boxes.height() * 1080)
                                 .toAlignedRect()
                                 .adjusted(-2, -2, 2, 2);

    const QImage expected = expectedFrame(scene, m_now);
    QTRY_VERIFY(sends(expected));
    const QRect painted = opaqueBounds(lastFrame());
    QVERIFY(!painted.isEmpty());
    QVERIFY2(lowerThird.contains(painted), qPrintable(u"painted %1,%2 %3x%4"_s.arg(painted.x()).arg(painted.y())
                                                          .arg(painted.width()).arg(painted.height())));
    QVERIFY(painted.top() >= 1080 * 2 / 3);
}

void OverlayFeedTest::captionFollowsTheOverlayBus()
{
    putLowerThirdOnAir(m_now - 60'000);
    QTRY_VERIFY(sends(expectedFrame(programScene(), m_now)));
    TranslationOverlaySettings caption;
    caption.text = u"Gnade, wie süß der Klang"_s;
    caption.position = TranslationPosition::Top;
    writeTranslationOverlaySettings(caption);
    emit OverlayBus::instance()->changed();
    QTRY_VERIFY(sends(expectedFrame(programScene(), m_now, caption)));
    QVERIFY(opaqueBounds(lastFrame()).top() == 0);
}

void OverlayFeedTest::audienceLayerSwitches_data()
{
    QTest::addColumn<QString>("outputId");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("lowerThird");
    QTest::addColumn<bool>("content");
    QTest::newRow("nothing hidden") << u"audience"_s << QStringList() << true << true;
    QTest::newRow("props hidden on audience") << u"audience"_s << QStringList{u"props"_s} << false << true;
    QTest::newRow("slide hidden on audience") << u"audience"_s << QStringList{u"slide"_s} << true << false;
    QTest::newRow("props hidden on the program screen's own output")
        << u"hall-out"_s << QStringList{u"props"_s} << true << true;
}

void OverlayFeedTest::audienceLayerSwitches()
{
    QFETCH(QString, outputId);
    QFETCH(QStringList, hidden);
    QFETCH(bool, lowerThird);
    QFETCH(bool, content);

    // The program screen is "hall", which does not carry the "audience" output.
    m_engine->screenModel.screens = {audienceScreen(u"hall"_s, u"hall-out"_s)};
    for (Theme& theme : m_engine->themes) {
        theme.contentLowerThirds.emplace();
        theme.contentLowerThirds->enabled = true;
    }
    m_engine->activeTheme.contentLowerThirds.emplace();
    m_engine->activeTheme.contentLowerThirds->enabled = true;
    ThemeContent lyrics;
    lyrics.kind = u"lyrics"_s;
    lyrics.lyrics = u"Amazing grace, how sweet the sound"_s;
    m_engine->contentLowerThird = lyrics;
    m_engine->contentLowerThirdSinceMs = m_now - 60'000;
    putLowerThirdOnAir(m_now - 60'000);
    QCOMPARE(defaultProgramScreenId(*m_engine), u"hall"_s);
    QTRY_VERIFY(sends(expectedFrame(programScene(), m_now)));

    editOutputSettings(outputId, [&](Output& output) { output.hiddenLayers = hidden; });
    const QImage expected = expectedFrame(programScene(lowerThird, content), m_now);
    if (!lowerThird || !content) // the row removes something that was there
        QVERIFY(expected != expectedFrame(programScene(), m_now));
    QTRY_VERIFY(sends(expected));
}

void OverlayFeedTest::rendersStopAfterTheEntranceAndTheExitWakes()
{
    QTimer* renderTimer = feedTimer(u"renderTimer"_s);
    QTimer* wakeTimer = feedTimer(u"wakeTimer"_s);
    QSignalSpy renders(renderTimer, &QTimer::timeout);
    QSignalSpy wakes(wakeTimer, &QTimer::timeout);

    const qint64 shownAt = m_now;
    // A long stay, so the wake timer (set in real milliseconds) cannot fire while a loaded
    // machine runs the checks before the exit; the exit then fires it at once.
    const qint64 exitAt = shownAt + 120'000;
    putLowerThirdOnAir(shownAt, 120.0);
    const qint64 entranceMs = qint64(entranceSeconds() * 1000);
    QVERIFY(entranceMs > 0 && entranceMs < 1'500);
    QVERIFY(renderTimer->isActive()); // entering
    QTRY_VERIFY(renders.size() >= 2);

    // Entered: renders stop, and the feed waits for the exit.
    m_now = shownAt + entranceMs + 100;
    QTRY_VERIFY(!renderTimer->isActive());
    QVERIFY(wakeTimer->isActive());
    QCOMPARE(wakeTimer->interval(), int(exitAt - m_now));
    QTRY_VERIFY(sends(expectedFrame(programScene(), m_now))); // sent at the pump's next tick
    renders.clear();
    const int64_t sendsBefore = videoSends();
    QTest::qWait(300);
    QTRY_VERIFY(videoSends() > sendsBefore); // the last frame goes on being sent
    QCOMPARE(renders.size(), 0);
    QCOMPARE(wakes.size(), 0);

    // The timed exit wakes the feed, which renders the exit and then rests for good.
    m_now = exitAt;
    wakeTimer->start(0);
    QTRY_COMPARE_WITH_TIMEOUT(wakes.size(), 1, 5000);
    QVERIFY(renderTimer->isActive());
    m_now = exitAt + 60'000;
    QTRY_VERIFY(!renderTimer->isActive());
    QVERIFY(!wakeTimer->isActive());
    QTRY_VERIFY(opaqueBounds(lastFrame()).isEmpty());
}

void OverlayFeedTest::switchingOffStopsEverything()
{
    putLowerThirdOnAir(m_now); // entering: the render timer runs
    QTimer* renderTimer = feedTimer(u"renderTimer"_s);
    QVERIFY(renderTimer->isActive());

    feed()->setEnabled(false);
    QVERIFY(!feed()->enabledSetting());
    QVERIFY(!feedLive());
    QVERIFY(!renderTimer->isActive());
    QVERIFY(!feedTimer(u"wakeTimer"_s)->isActive());
    QVERIFY(!KeepAwake::shared().isActive());
    QTRY_COMPARE(pumps(), 0);

    // Another role while off renders nothing, so no timer starts for the entering lower third.
    emit OutputBus::instance()->changed(u"audience"_s);
    emit m_engine->lowerThirdStateChanged();
    QVERIFY(!renderTimer->isActive());

    // The setting written elsewhere and announced turns it back on.
    QSettings().setValue(u"stream/ndiOverlaysEnabled"_s, true);
    emit OutputBus::instance()->changed(u"ndiOverlays"_s);
    QVERIFY(feedLive());
    QVERIFY(renderTimer->isActive());
    QVERIFY(KeepAwake::shared().isActive());
}

void OverlayFeedTest::quitEndsTheFeed()
{
    QVERIFY(feedLive());
    QTRY_COMPARE(pumps(), 1);
    QCOMPARE(compositorWidgets(), 1);

    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();

    QCOMPARE(feedSender()->status(), NdiSender::Status::Uninstalled);
    QTRY_COMPARE(pumps(), 0);
    QCOMPARE(m_standIn->senders().size(), 0);
    QCOMPARE(m_standIn->calls("NDIlib_destroy"), 1); // the binding is gone
    QCOMPARE(compositorWidgets(), 0);
    QVERIFY(!KeepAwake::shared().isActive());
    QVERIFY(feed()->enabledSetting()); // the next start of the program publishes again

    // Nothing brings it back in this process.
    feed()->setEnabled(true);
    emit OutputBus::instance()->changed(u"ndiOverlays"_s);
    emit m_engine->lowerThirdStateChanged();
    QCOMPARE(feedSender()->status(), NdiSender::Status::Uninstalled);
    QCOMPARE(pumps(), 0);
}

QTEST_MAIN(OverlayFeedTest)
#include "tst_overlayfeed.moc"
