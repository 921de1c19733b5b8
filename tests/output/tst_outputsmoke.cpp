// The audience and stage windows together over a real engine and library: a song goes
// live, the audience shows its lyric, the next slide takes over within one output change, and
// the stage shows the current and the next line.
#include "common/PulseSinks.h"
#include "engine/KelvaneEngine.h"
#include "output/windows/LiveOutputWindow.h"
#include "output/windows/StageDisplayWindow.h"
#include "render/slides/SlideLayerCache.h"
#include "render/stage/StageLayoutPainting.h"

#include "../engine/EngineTestSupport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QStringList kLines{u"Amazing grace how sweet the sound"_s, u"Through many dangers toils and snares"_s,
                         u"When we have been there ten thousand years"_s};
const QSize kWindowSize(480, 270);

// The outputs draw their slides ahead in a worker; what they show once drawn.
QImage shown(QWidget& widget)
{
    ryx::finishPreparedSlideLayers();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Pixels whose channels differ by more than a rounding step.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 6
                     ? 1
                     : 0;
        }
    }
    return n;
}

StageElement linkedText(StageObjectSource source, const QRectF& frame)
{
    StageElement element;
    element.type = StageElementType::LinkedText;
    element.source = source;
    element.frame = frame;
    element.fontSize = 72;
    return element;
}

StageLayout currentAndNext()
{
    StageLayout layout;
    layout.id = u"smoke"_s;
    layout.objects = {linkedText(StageObjectSource::CurrentSlide, QRectF(60, 80, 1800, 420)),
                      linkedText(StageObjectSource::NextSlide, QRectF(60, 580, 1800, 420))};
    return layout;
}

// What the stage must look like with these two lines.
QImage expectedStage(const QString& current, const QString& next)
{
    QImage image(kWindowSize, QImage::Format_RGB32);
    QPainter painter(&image);
    paintStageLayout(painter, QRectF(QPointF(0, 0), QSizeF(kWindowSize)), currentAndNext(),
                     [&](StageObjectSource source) {
                         if (source == StageObjectSource::CurrentSlide)
                             return current;
                         return source == StageObjectSource::NextSlide ? next : QString();
                     },
                     {});
    return image;
}

} // namespace

class OutputSmokeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        enginetest::useApplicationNames();
        enginetest::resetLibrary();
    }

    void songOnBothWindows()
    {
        qint64 nowMs = 1'000'000;
        KelvaneEngine engine;
        engine.clock = [&nowMs] { return nowMs; };
        engine.stageLayouts = {currentAndNext()};
        engine.activeStageLayoutId = u"smoke"_s;

        Song song;
        song.title = u"Amazing Grace"_s;
        for (int i = 0; i < kLines.size(); ++i) {
            SongSection section;
            section.label = u"Verse %1"_s.arg(i + 1);
            section.lines = {kLines.at(i)};
            song.sections.append(section);
        }
        const Song stored = engine.createSong(song);
        QVERIFY(engine.songById(stored.id));

        LiveOutputWindow audience(&engine, nullptr, u"audience"_s);
        audience.resize(kWindowSize);
        audience.show();
        StageDisplayWindow stage(&engine);
        stage.resize(kWindowSize);
        stage.show();
        QVERIFY(QTest::qWaitForWindowExposed(&audience));
        QVERIFY(QTest::qWaitForWindowExposed(&stage));
        const QImage nothingLive = shown(audience);

        engine.addSongCue(stored.id);
        QCOMPARE(engine.runningOrder.size(), 1);
        engine.goLive(0);
        QCOMPARE(engine.liveSlideIndex, 0);
        nowMs += 5000; // whatever the first change's fade was, it is over
        const QImage first = shown(audience);
        QVERIFY2(differingPixels(first, nothingLive) > 200, "the lyric is not on the audience window");
        QVERIFY(differingPixels(shown(stage), expectedStage(kLines.at(0), kLines.at(1))) < 50);

        engine.next();
        QCOMPARE(engine.liveSlideIndex, 1);
        // Songs cut on the outputs (their text moves inside the slide), other cues fade.
        nowMs += engine.outputTransitionMs(QString(), false);
        const QImage second = shown(audience);
        QVERIFY(differingPixels(second, first) > 200);
        // A window made now shows the new slide without a fade: the old one has caught up.
        LiveOutputWindow fresh(&engine, nullptr, u"audience"_s);
        fresh.resize(kWindowSize);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        QCOMPARE(differingPixels(second, shown(fresh)), 0);
        QVERIFY(differingPixels(shown(stage), expectedStage(kLines.at(1), kLines.at(2))) < 50);
    }
};

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, OutputSmokeTest)

#include "tst_outputsmoke.moc"
