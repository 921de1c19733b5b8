// The overlay compositor rendered into transparent 1080p images: where the logo and the
// caption land, the looping lower-third preview, which timers a scene keeps running, and
// the logo painter of the frame publishers with its once-a-second settings read.
#include "output/overlays/LogoOverlay.h"
#include "output/overlays/LogoOverlaySettings.h"
#include "output/overlays/OverlayCompositor.h"
#include "output/overlays/TranslationCaption.h"
#include "output/overlays/TranslationOverlaySettings.h"
#include "render/widgets/Fonts.h"
#include "render/slides/CountdownOverlay.h"
#include "render/slides/ImageCache.h"
#include "render/slides/SlideLayerCache.h"

#include <QApplication>
#include <QJsonDocument>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Stands for "leave the corner as the record gives it" in the placement rows. It must differ from
// each corner number a row passes, and -1 is one of those.
constexpr int kKeepCorner = std::numeric_limits<int>::min();

// A new QImage holds undefined pixels, so the fill is what makes "alpha is not 0" mean "something
// was painted here".
QImage transparentImage(QSize size = {1920, 1080})
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Resizes the compositor itself before rendering, so a call with another size leaves it at that
// size for the checks that follow.
QImage rendered(OverlayCompositor& compositor, QSize size = {1920, 1080})
{
    compositor.resize(size);
    QImage image = transparentImage(size);
    compositor.render(&image);
    return image;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect paintedBounds(const QImage& image)
{
    // Starts as a null rectangle, and joining a pixel to that gives just the pixel. A picture with
    // nothing painted therefore returns QRect(), which the rows that expect no paint compare
    // against.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        // Reading the line as QRgb needs a 32-bit format with alpha in the top byte, as the images
        // from transparentImage() have.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool anyPixel(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& test)
{
    // Callers may pass an area that reaches past the picture: the caption check with probeY 5 asks
    // for rows -55 to 64 and gets 0 to 64. With nothing left after clipping, neither loop runs and
    // the answer is false.
    const QRect clipped = area & image.rect();
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (test(image.pixel(x, y)))
                return true;
        }
    }
    return false;
}

// Opacity reaches pixels through 8-bit fixed point: 0.85 of 255 is 216 or 217.
bool nearAlpha(int actual, int expected)
{
    return qAbs(actual - expected) <= 1;
}

// A failed QVERIFY returns from this helper only. The test is marked as failed, but its next lines
// still run.
void saveSolidImage(const QString& path, QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QVERIFY(image.save(path));
}

LaidOutObject bar(const QRectF& rect)
{
    LaidOutObject object;
    object.object.kind = ThemeObjectKind::Shape;
    object.object.fillColor = QColor(220, 40, 40);
    object.object.shapePath = u"rect"_s;
    object.rect = rect;
    return object;
}

// One object is enough to make the layout count as non-empty, which matters because an empty
// layout ends the preview. Durations are in seconds.
ThemeLayout barLayout(double in, double out)
{
    ThemeLayout layout;
    layout.id = u"look"_s;
    layout.objects = {bar(QRectF(0.1, 0.8, 0.5, 0.1))};
    layout.inDuration = in;
    layout.outDuration = out;
    return layout;
}

// Times are on the compositor's own clock, in milliseconds. With the 0.5 s durations used here the
// item moves from startMs to startMs + 500, then stands still, then moves again from leaveMs to
// leaveMs + 500. No leaveMs means it stays.
SceneItem sceneItem(qint64 startMs, std::optional<qint64> leaveMs)
{
    SceneItem item;
    item.id = u"lt"_s;
    item.layout = barLayout(0.5, 0.5);
    item.startMs = startMs;
    item.leaveMs = leaveMs;
    return item;
}

// Counts the paint events sent to the widget it filters. Rendering that widget into an image sends
// one too, so a test that mixes both compares against a count taken just before.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // Returning false passes the event on. With true the widget would not paint at all.
        return false;
    }
};

} // namespace

// Each test builds its own compositor. What they share is the logo picture on disk, the stored
// settings, the source set by setLogoOverlaySource() and the kept slide layers, so a test that
// changes one of these has to put it back or rely on cleanup().
class CompositorTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_logoPath;

private slots:
    void initTestCase()
    {
        // These two names decide where a plain QSettings() reads and writes, so they are set
        // before the first test touches a record.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        // The caption tests measure and draw text, so the fonts have to be registered before the
        // first of them runs.
        registerBundledFonts();
        QVERIFY(m_dir.isValid());
        m_logoPath = m_dir.filePath(u"logo.png"_s);
        // The 2:1 shape is behind the expected logo rectangles, where the height is half the
        // width.
        saveSolidImage(m_logoPath, {400, 200}, Qt::red);
    }

    // Runs after each test and each data row, also after a failed one.
    void cleanup()
    {
        // The once-a-second test installs functions that refer to its own local variables. They
        // have to be dropped before another logo is painted, or they would reach variables that
        // are gone.
        setLogoOverlaySource({}, {});
        QSettings().remove(QLatin1StringView(kLogoOverlayKey));
    }

    void logoPlacement_data()
    {
        // Expected rectangles are in pixels of a 1920 x 1080 frame. For the default corner, x is
        // 1920 - 77 - 230 = 1613 and y is 1080 - 77 - 115 = 888.
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("corner");
        QTest::addColumn<QRect>("expected");
        const QByteArray on = R"({"enabled":true})";
        // 400 x 200 at 0.12 of 1920 is 230 x 115; the margin is [76.8] = 77.
        QTest::newRow("defaults") << on << kKeepCorner << QRect(1613, 888, 230, 115);
        // Centred without the margin: (1920 - 230) / 2 = 845, and (1080 - 115) / 2 = 482.5 comes
        // down to 482.
        QTest::newRow("center") << QByteArray(R"({"corner":"center"})") << kKeepCorner << QRect(845, 482, 230, 115);
        QTest::newRow("top leading") << QByteArray(R"({"corner":"topLeading"})") << kKeepCorner
                                     << QRect(77, 77, 230, 115);
        QTest::newRow("top trailing") << QByteArray(R"({"corner":"topTrailing"})") << kKeepCorner
                                      << QRect(1613, 77, 230, 115);
        QTest::newRow("bottom leading") << QByteArray(R"({"corner":"bottomLeading"})") << kKeepCorner
                                        << QRect(77, 888, 230, 115);
        // Corner words are matched by exact case, and an unknown one falls back to the default
        // corner.
        QTest::newRow("word in other case reads as bottom trailing")
            << QByteArray(R"({"corner":"Center"})") << kKeepCorner << QRect(1613, 888, 230, 115);
        // An unknown number ends up elsewhere than an unknown word: top leading instead of bottom
        // trailing.
        QTest::newRow("number no editor writes is top leading") << on << 9 << QRect(77, 77, 230, 115);
        QTest::newRow("negative number is top leading") << on << -1 << QRect(77, 77, 230, 115);
        // 0.29 of 1920 is 556.8, rounded to 557. The height comes from that rounded width: 557 / 2
        // = 278.5 gives 279, while half of 556.8 would give 278. With no margin the corner is at
        // 1920 - 557 = 1363 and 1080 - 279 = 801.
        QTest::newRow("size and margin") << QByteArray(R"({"widthFraction":0.29,"marginFraction":0})")
                                         << kKeepCorner << QRect(1363, 801, 557, 279);
        // The fraction is held at the full frame width before it becomes pixels, so 1e300 gives
        // 1920 x 960 and does not overflow an integer.
        QTest::newRow("huge width is the frame width")
            << QByteArray(R"({"widthFraction":1e300,"marginFraction":0,"corner":"topLeading"})") << kKeepCorner
            << QRect(0, 0, 1920, 960);
        QTest::newRow("negative width paints nothing")
            << QByteArray(R"({"widthFraction":-1e300})") << kKeepCorner << QRect();
        // The margin has no such limit in effect: the logo lands outside the picture and no pixel
        // is touched.
        QTest::newRow("huge margin pushes it out of the frame")
            << QByteArray(R"({"marginFraction":1e300})") << kKeepCorner << QRect();
    }

    // Takes a record through the parser, hands the settings to a compositor directly, and finds
    // the logo by the pixels it leaves. Stored settings are not involved.
    void logoPlacement()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, corner);
        QFETCH(QRect, expected);
        LogoOverlaySettings settings = logoOverlaySettingsFromJson(QJsonDocument::fromJson(record).object());
        // Set after parsing, so a row's record need only name the fields it is about.
        settings.enabled = true;
        settings.imagePath = m_logoPath;
        if (corner != kKeepCorner)
            settings.corner = corner;
        OverlayCompositor compositor;
        compositor.setLogoSettings(settings);
        const QImage image = rendered(compositor);
        QCOMPARE(paintedBounds(image), expected);
        if (!expected.isEmpty()) // red at the default opacity 0.85
            QVERIFY(nearAlpha(qAlpha(image.pixel(expected.center())), 217));
    }

    // Each row takes away one of the three conditions and keeps the ones before it: the first has
    // a good picture but is off, the last is on with a path where no file exists.
    void logoNeedsEnabledPathAndPicture_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("path");
        QTest::newRow("off") << false << m_logoPath;
        QTest::newRow("no path") << true << QString();
        QTest::newRow("missing file") << true << m_dir.filePath(u"none.png"_s);
    }

    void logoNeedsEnabledPathAndPicture()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, path);
        OverlayCompositor compositor;
        LogoOverlaySettings settings;
        settings.enabled = enabled;
        settings.imagePath = path;
        compositor.setLogoSettings(settings);
        QCOMPARE(paintedBounds(rendered(compositor)), QRect());
    }

    // The probe rows lie 4 or 5 pixels from the frame's edge for bands at the top or bottom,
    // inside the band's padding, where no text can disturb the colour.
    void captionBands_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("bandAlpha"); // at the band's left end; -1: no band, shadowed text
        QTest::addColumn<int>("probeY");    // a row inside the band
        QTest::addColumn<int>("clearY");    // a row far from it
        QTest::newRow("lower third") << QByteArray(R"({"style":"lowerThird"})") << 255 << 1075 << 5;
        QTest::newRow("translucent") << QByteArray(R"({"style":"translucent"})") << 140 << 1075 << 5;
        QTest::newRow("text only") << QByteArray(R"({"style":"textOnly"})") << -1 << 1040 << 5;
        QTest::newRow("top") << QByteArray(R"({"position":"top"})") << 255 << 5 << 1075;
        QTest::newRow("center") << QByteArray(R"({"position":"center"})") << 255 << 540 << 5;
        // An unknown position falls back to the bottom. The clear row is 540 here, so a band drawn
        // in the middle would fail the test.
        QTest::newRow("middle is the bottom") << QByteArray(R"({"position":"middle"})") << 255 << 1075 << 540;
        // An unknown style falls back to the opaque lower third, with the same values as the first
        // row.
        QTest::newRow("shadow is a lower third") << QByteArray(R"({"style":"shadow"})") << 255 << 1075 << 5;
    }

    void captionBands()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, bandAlpha);
        QFETCH(int, probeY);
        QFETCH(int, clearY);
        TranslationOverlaySettings settings = translationOverlaySettingsFromJson(QJsonDocument::fromJson(record).object());
        // The records carry no text, and a caption without text paints nothing.
        settings.text = u"Dios es bueno"_s;
        OverlayCompositor compositor;
        compositor.setTranslationSettings(settings);
        const QImage image = rendered(compositor);
        QCOMPARE(qAlpha(image.pixel(2, clearY)), 0);
        QCOMPARE(qAlpha(image.pixel(960, clearY)), 0);
        if (bandAlpha >= 0) {
            // Column 2 is left of the centred text, so this pixel shows the band alone.
            const QRgb band = image.pixel(2, probeY);
            QVERIFY2(nearAlpha(qAlpha(band), bandAlpha), qPrintable(QString::number(qAlpha(band))));
            QCOMPARE(qRed(band), 0);
            // The band spans the frame and carries white text.
            QCOMPARE(image.pixel(1917, probeY), band);
            // Bright red in a band whose own red is 0 can only come from the text.
            QVERIFY(anyPixel(image, QRect(0, probeY - 60, 1920, 120), [](QRgb p) { return qRed(p) > 200; }));
        } else {
            QCOMPARE(qAlpha(image.pixel(2, probeY)), 0);
            // White text with a dark shadow beside it, and nothing over the whole width.
            const QRect text(0, 900, 1920, 180);
            QVERIFY(anyPixel(image, text, [](QRgb p) { return qAlpha(p) > 200 && qRed(p) > 200; }));
            // The limit on alpha matters: an untouched pixel has red 0 as well and would otherwise
            // pass as shadow.
            QVERIFY(anyPixel(image, text, [](QRgb p) { return qAlpha(p) > 150 && qRed(p) < 40; }));
        }
    }

    void captionBandHeightFollowsFrame()
    {
        // One line: the font's height plus 18 px above and below, scaled with the frame.
        TranslationOverlaySettings settings;
        settings.text = u"Gloria"_s;
        OverlayCompositor compositor;
        compositor.setTranslationSettings(settings);
        const QRect full = paintedBounds(rendered(compositor));
        // The same compositor is resized for the second picture, so the caption has to be laid out
        // again for the smaller frame.
        const QRect half = paintedBounds(rendered(compositor, {960, 540}));
        QCOMPARE(full.bottom(), 1079);
        QCOMPARE(full.width(), 1920);
        const int line = QFontMetrics(translationCaptionFont(1080)).height();
        QVERIFY(qAbs(full.height() - (line + 36)) <= 1);
        // Doubling the half-size height doubles its rounding error too, hence the wider tolerance
        // of 4 pixels.
        QVERIFY(qAbs(half.height() * 2 - full.height()) <= 4);
    }

    void nothingPaintedWhenEmpty()
    {
        OverlayCompositor compositor;
        compositor.setMessage(QString());
        CountdownTimer inactive;
        // The end lies ahead, so it is the missing active flag, not an elapsed time, that keeps
        // this countdown from showing.
        inactive.endsAt = QDateTime::currentDateTime().addSecs(60);
        compositor.setCountdown(inactive);
        compositor.setTranslationSettings(TranslationOverlaySettings());
        compositor.setOverlayObjects({});
        QCOMPARE(paintedBounds(rendered(compositor)), QRect());
        // Found by object name here and in the tests below. Renaming a timer in the compositor
        // makes findChild() return null, and the next line would then use a null pointer.
        auto* countdownTimer = compositor.findChild<QTimer*>(u"countdownTimer"_s);
        QVERIFY(!countdownTimer->isActive());

        // Same end time with only the flag changed, so the flag alone starts the timer and the
        // painting.
        CountdownTimer active = inactive;
        active.active = true;
        compositor.setCountdown(active);
        QVERIFY(countdownTimer->isActive());
        QVERIFY(!paintedBounds(rendered(compositor)).isEmpty());
        compositor.setCountdown(std::nullopt);
        QVERIFY(!countdownTimer->isActive());
    }

    void sameMessageRepaintsOnce()
    {
        OverlayCompositor compositor;
        // Well below an output's size, so the message is painted directly and no worker adds a
        // repaint of its own to the count.
        compositor.resize(320, 180);
        compositor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&compositor));
        PaintCounter counter;
        compositor.installEventFilter(&counter);
        // Lets the paints caused by showing the window arrive first. The count starts at 0 after
        // them.
        QCoreApplication::processEvents();
        counter.paints = 0;

        compositor.setMessage(u"Parking lot lights are on"_s);
        QTRY_COMPARE(counter.paints, 1);
        compositor.setMessage(u"Parking lot lights are on"_s);
        // A repaint wrongly asked for would wait in the event queue, so the queue is run before
        // the count is compared again.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 1);
        compositor.setMessage(QString());
        QTRY_COMPARE(counter.paints, 2);
    }

    // At an output's size the message is drawn in a worker, never in the paint: the paint
    // that asks shows the message shown before (none at first), and the card comes with
    // the repaint that follows its drawing. Smaller, it is painted at once.
    void outputSizedMessageDrawnAhead()
    {
        // A message card kept from earlier drawing could be shown at once, and the first check
        // below expects none.
        clearKeptSlideLayers();
        OverlayCompositor compositor;
        compositor.resize(1920, 1080);
        compositor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&compositor));
        PaintCounter counter;
        compositor.installEventFilter(&counter);
        // The reference picture: the same message painted directly at the same size. The
        // comparisons with it are exact, pixel for pixel.
        const auto painted = [](const QString& message) {
            QImage image = transparentImage();
            QPainter p(&image);
            paintQuickMessage(p, QRectF(image.rect()), message);
            return image;
        };
        // Waits for the drawing, then for its repaint. The count is taken before the event loop
        // runs again, so the repaint seen by QTRY_VERIFY, which runs the loop, is the one that
        // brings the new picture.
        const auto settled = [&] {
            finishPreparedSlideLayers();
            const int paints = counter.paints;
            QTRY_VERIFY(counter.paints > paints); // the picture's arrival repaints
        };

        compositor.setMessage(u"Please move to the front"_s);
        // This render is also the paint that asks for the drawing, so it has to come before
        // settled().
        QCOMPARE(paintedBounds(rendered(compositor)), QRect());
        settled();
        const QImage first = rendered(compositor);
        QCOMPARE(first, painted(u"Please move to the front"_s));

        compositor.setMessage(u"Parking lot B is full"_s);
        // Until the second card is ready the first stays up, with no empty frame between them.
        QCOMPARE(rendered(compositor), first);
        settled();
        QCOMPARE(rendered(compositor), painted(u"Parking lot B is full"_s));

        compositor.setMessage(QString());
        // Clearing does not wait for a worker: the old card is gone from the very next paint.
        QCOMPARE(paintedBounds(rendered(compositor)), QRect());
        compositor.setMessage(u"Doors open at six"_s);
        // No settled() is needed at this size. The painted area covers the full frame, not just
        // the text.
        QCOMPARE(paintedBounds(rendered(compositor, {960, 540})), QRect(0, 0, 960, 540));
    }

    // The rows follow two sums: the period is entrance + hold + exit + 600 ms, and leaving starts
    // after entrance + hold. For the first row that is 500 + 1800 + 500 + 600 = 3400 and 500 +
    // 1800 = 2300.
    void previewCycles_data()
    {
        QTest::addColumn<double>("in");
        QTest::addColumn<double>("out");
        QTest::addColumn<double>("hold");
        QTest::addColumn<qint64>("period");
        QTest::addColumn<qint64>("leaveAfter");
        QTest::newRow("half-second moves") << 0.5 << 0.5 << 1.8 << qint64(3400) << qint64(2300);
        QTest::newRow("no durations, no hold") << 0.0 << 0.0 << 0.0 << qint64(600) << qint64(0);
        // 600 - 550 leaves 50 ms, which is raised to 100. The leave time is not raised with it, so
        // it lies 550 ms before the start of the cycle.
        QTest::newRow("short period raised to 100 ms") << 0.0 << 0.0 << -0.55 << qint64(100) << qint64(-550);
        QTest::newRow("period of exactly 100 ms") << 0.0 << 0.0 << -0.5 << qint64(100) << qint64(-500);
        // Each duration is held at 86,400 s before it is turned into milliseconds, so 1e300 gives
        // 86,400,000 + 600.
        QTest::newRow("huge hold is a day") << 0.0 << 0.0 << 1e300 << qint64(86'400'600) << qint64(86'400'000);
        QTest::newRow("huge entrance is a day") << 1e300 << 0.0 << 0.0 << qint64(86'400'600) << qint64(86'400'000);
    }

    void previewCycles()
    {
        QFETCH(double, in);
        QFETCH(double, out);
        QFETCH(double, hold);
        QFETCH(qint64, period);
        QFETCH(qint64, leaveAfter);
        qint64 clock = 1'000'000;
        OverlayCompositor compositor;
        compositor.setClock([&clock] { return clock; });
        compositor.setLowerThird(barLayout(in, out), hold);
        // The first cycle is shown fully entered: it began one entrance ago.
        const qint64 first = clock - qint64(std::min(in, 86'400.0) * 1000);
        auto* frameTimer = compositor.findChild<QTimer*>(u"frameTimer"_s);
        QVERIFY(frameTimer->isActive());

        // Covers both sides of a cycle boundary, a later cycle, and a time before the first. With
        // the first row's numbers the cycle starts at 999,500: time 1,002,899 still belongs to it
        // and 1,002,900 starts the next. Time 999,499 belongs to the cycle from 996,100, so the
        // division has to round down, not toward zero.
        const struct {
            qint64 at;
            qint64 cycleStart;
        } probes[] = {{first, first},
                      {first + period - 1, first},
                      {first + period, first + period},
                      {first + 5 * period + 7, first + 5 * period},
                      {first - 1, first - period}};
        for (const auto& probe : probes) {
            // The time is an argument, so the cycles are checked without moving the clock or
            // waiting for a timer.
            const Scene scene = compositor.effectiveScene(probe.at);
            QCOMPARE(scene.size(), 1);
            QCOMPARE(scene.first().id, u"preview"_s);
            QCOMPARE(scene.first().startMs, probe.cycleStart);
            QCOMPARE(scene.first().leaveMs, std::optional<qint64>(probe.cycleStart + leaveAfter));
            QVERIFY(!scene.first().previous);
            QVERIFY(scene.first().obstacles.isEmpty());
        }
    }

    // The preview and the scene replace each other: whichever is set last is shown, and the one it
    // replaced is not kept.
    void previewEndsWithEmptyLayoutOrScene()
    {
        qint64 clock = 50'000;
        OverlayCompositor compositor;
        compositor.setClock([&clock] { return clock; });
        auto* frameTimer = compositor.findChild<QTimer*>(u"frameTimer"_s);
        compositor.setOverlayObjects({sceneItem(0, {})});
        compositor.setLowerThird(barLayout(0.5, 0.5), 1.8);
        QCOMPARE(compositor.effectiveScene(clock).first().id, u"preview"_s);
        compositor.setLowerThird(ThemeLayout(), 1.8);
        QVERIFY(compositor.effectiveScene(clock).isEmpty()); // the scene went with the preview
        QVERIFY(!frameTimer->isActive());

        compositor.setLowerThird(barLayout(0.5, 0.5), 1.8);
        compositor.setOverlayObjects({sceneItem(0, {})});
        QCOMPARE(compositor.effectiveScene(clock).first().id, u"lt"_s);
        // The item began 50 s ago and has no leave time, so it stands still and needs no frames.
        QVERIFY(!frameTimer->isActive());
    }

    // Times are relative to the clock. A moving item needs the frame timer, a still one with a
    // change ahead needs a single wake, and one with nothing ahead needs neither.
    void stillSceneWaitsForItsNextChange_data()
    {
        QTest::addColumn<qint64>("startAfter");
        QTest::addColumn<std::optional<qint64>>("leaveAfter");
        QTest::addColumn<bool>("frames");
        QTest::addColumn<int>("wakeMs"); // -1: no wake
        QTest::newRow("entering") << qint64(-100) << std::optional<qint64>() << true << -1;
        QTest::newRow("shown, leaving later") << qint64(-60'000) << std::optional<qint64>(5000) << false << 5000;
        QTest::newRow("shown for good") << qint64(-60'000) << std::optional<qint64>() << false << -1;
        // Ten days is 864,000,000 ms, but a single wait is held at one day, 86,400,000 ms.
        QTest::newRow("leaving in ten days waits a day")
            << qint64(-60'000) << std::optional<qint64>(864'000'000) << false << 86'400'000;
        // It left 30 s ago and its exit takes 0.5 s, so it is past moving.
        QTest::newRow("gone") << qint64(-60'000) << std::optional<qint64>(-30'000) << false << -1;
    }

    void stillSceneWaitsForItsNextChange()
    {
        QFETCH(qint64, startAfter);
        QFETCH(std::optional<qint64>, leaveAfter);
        QFETCH(bool, frames);
        QFETCH(int, wakeMs);
        const qint64 clock = 10'000'000;
        OverlayCompositor compositor;
        // The clock stands still, so the wake interval comes out as exactly the leave time minus
        // now, with no tolerance needed.
        compositor.setClock([clock] { return clock; });
        std::optional<qint64> leave;
        if (leaveAfter)
            leave = clock + *leaveAfter;
        compositor.setOverlayObjects({sceneItem(clock + startAfter, leave)});
        auto* frameTimer = compositor.findChild<QTimer*>(u"frameTimer"_s);
        auto* nextChange = compositor.findChild<QTimer*>(u"nextChangeTimer"_s);
        QCOMPARE(frameTimer->isActive(), frames);
        QCOMPARE(nextChange->isActive(), wakeMs >= 0);
        if (wakeMs >= 0)
            QCOMPARE(nextChange->interval(), wakeMs);
    }

    // The timers run in real time while the compositor's clock moves only when the test moves it.
    void wakeStartsFramesUntilTheExitEnds()
    {
        qint64 clock = 10'000'000;
        OverlayCompositor compositor;
        compositor.setClock([&clock] { return clock; });
        compositor.setOverlayObjects({sceneItem(clock - 60'000, clock + 30)});
        auto* frameTimer = compositor.findChild<QTimer*>(u"frameTimer"_s);
        auto* nextChange = compositor.findChild<QTimer*>(u"nextChangeTimer"_s);
        QVERIFY(!frameTimer->isActive());
        QVERIFY(nextChange->isActive());
        // Moved before the event loop runs again, so the wake, due in 30 ms of real time, finds
        // the clock at the leave time. Left where it was, the wake would find the item still
        // standing.
        clock += 30; // the exit begins when the wake fires
        QTRY_VERIFY(frameTimer->isActive());
        QVERIFY(!nextChange->isActive());
        clock += 600; // past the 0.5 s exit: the next frame finds nothing moving
        QTRY_VERIFY(!frameTimer->isActive());
        QVERIFY(!nextChange->isActive());
    }

    void attachedCompositorKeepsSixteenByNine()
    {
        QWidget target;
        target.resize(1000, 1000);
        // Owned by the target, which deletes it along with its other children.
        auto* compositor = new OverlayCompositor(&target);
        compositor->attachTo(&target);
        // 1000 * 9 / 16 = 562.5 comes down to 562, and the rest is split above and below: (1000 -
        // 562) / 2 = 219.
        QCOMPARE(compositor->geometry(), QRect(0, 219, 1000, 562));
        target.show();
        QVERIFY(QTest::qWaitForWindowExposed(&target));
        target.resize(2000, 900);
        // Now the height is the limit: 900 * 16 / 9 = 1600 wide, with (2000 - 1600) / 2 = 200 on
        // each side.
        QCOMPARE(compositor->geometry(), QRect(200, 0, 1600, 900));
        auto* sibling = new QWidget(&target);
        sibling->show();
        QVERIFY(compositor->geometry().isValid());
        QCOMPARE(target.children().last(), sibling); // raised only when fitted
        target.resize(1280, 720);
        QCOMPARE(compositor->geometry(), QRect(0, 0, 1280, 720));
        // Raising a widget moves it to the end of its parent's children, so being last here shows
        // that the resize put it back on top.
        QCOMPARE(target.children().last(), compositor);
    }

    void rendersOverTheImageUntouched()
    {
        // Where the compositor paints nothing, the picture under it stays as it was.
        QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(10, 120, 30));
        OverlayCompositor compositor;
        TranslationOverlaySettings caption;
        caption.text = u"Paz"_s;
        compositor.setTranslationSettings(caption);
        // Done by hand because rendered() starts from a transparent picture, and this test needs
        // an opaque one underneath.
        compositor.resize(1920, 1080);
        compositor.render(&image);
        QCOMPARE(image.pixel(5, 5), QColor(10, 120, 30).rgb());
        // The caption's band does cover the bottom, which proves that the compositor painted at
        // all.
        QCOMPARE(image.pixel(5, 1075), QColor(Qt::black).rgb());
    }

    // Goes through the stored records, where the other compositor tests hand over settings
    // directly.
    void reloadSettingsReadsBothRecords()
    {
        LogoOverlaySettings logo;
        logo.enabled = true;
        logo.imagePath = m_logoPath;
        writeLogoOverlaySettings(logo);
        TranslationOverlaySettings caption;
        caption.text = u"Shalom"_s;
        caption.style = TranslationStyle::Translucent;
        writeTranslationOverlaySettings(caption);
        OverlayCompositor compositor;
        compositor.reloadSettings();
        QCOMPARE(compositor.logoSettings().imagePath, m_logoPath);
        QCOMPARE(compositor.translationSettings().style, TranslationStyle::Translucent);

        // One record is valid JSON but not an object, the other is not JSON. Both read as the
        // defaults, and the values loaded before do not linger.
        QSettings().setValue(QLatin1StringView(kTranslationOverlayKey), QByteArray("[1,2]"));
        QSettings().setValue(QLatin1StringView(kLogoOverlayKey), QByteArray("not json"));
        compositor.reloadSettings();
        QVERIFY(!compositor.logoSettings().enabled);
        QCOMPARE(compositor.logoSettings().corner, kLogoCornerBottomTrailing);
        QVERIFY(compositor.translationSettings().text.isEmpty());
        // cleanup() removes only the logo record, so this one is removed here.
        QSettings().remove(QLatin1StringView(kTranslationOverlayKey));
    }

    void logoOverlayReadsOncePerSecond()
    {
        qint64 clock = 0;
        QList<qint64> reads;
        // Replaces both the clock and the reader, so the test can move time freely and note the
        // time of each read.
        setLogoOverlaySource([&clock] { return clock; },
                             [&] {
                                 reads.append(clock);
                                 return readLogoOverlaySettings();
                             });
        LogoOverlaySettings logo;
        logo.enabled = true;
        logo.imagePath = m_logoPath;
        logo.corner = 0;
        logo.marginFraction = 0;
        // Half of a 192-pixel frame gives a logo of 96 x 48, at the top left with corner 0 and no
        // margin.
        logo.widthFraction = 0.5;
        writeLogoOverlaySettings(logo);

        const QRectF frame(0, 0, 192, 108);
        // Sets the clock before painting, since the painter asks for the time while it paints.
        const auto paintAt = [&](qint64 at) {
            clock = at;
            QImage image = transparentImage(frame.size().toSize());
            QPainter painter(&image);
            paintLogoOverlay(painter, frame);
            painter.end();
            return image;
        };
        // Sixty frames a second for three seconds.
        for (int frameIndex = 0; frameIndex < 180; ++frameIndex)
            QCOMPARE(paintedBounds(paintAt(frameIndex * 1000 / 60)), QRect(0, 0, 96, 48));
        // The copy is read again once it is more than 1000 ms old. Frames fall at 0, 16, 33 and so
        // on up to 2983 ms, which gives reads at 0, 1016 and 2033.
        QVERIFY2(reads.size() <= 4, qPrintable(QString::number(reads.size())));
        QCOMPARE(reads.first(), 0);

        logo.corner = 3;
        writeLogoOverlaySettings(logo);
        const qint64 last = reads.last();
        // Exactly 1000 ms after the last read the old corner still shows. One millisecond later
        // the new one does, at 192 - 96 = 96 and 108 - 48 = 60.
        QCOMPARE(paintedBounds(paintAt(last + 1000)), QRect(0, 0, 96, 48));
        QCOMPARE(paintedBounds(paintAt(last + 1001)), QRect(96, 60, 96, 48));
        QCOMPARE(reads.last(), last + 1001);

        // A picture replaced under the same path shows from the next read: a paint between
        // two reads tests no file.
        saveSolidImage(m_logoPath, {200, 200}, Qt::blue);
        QCOMPARE(paintedBounds(paintAt(last + 1002)), QRect(96, 60, 96, 48));
        // The last read was at last + 1001, so this is the first moment past its second. The
        // square picture is 96 x 96, and its top moves to 108 - 96 = 12.
        const QImage replaced = paintAt(last + 2002);
        QCOMPARE(paintedBounds(replaced), QRect(96, 12, 96, 96));
        // The image holds premultiplied colour, so full blue at opacity 0.85 reads as about 217.
        QVERIFY(nearAlpha(qBlue(replaced.pixel(150, 60)), 217));
        // Other tests use this file and expect the red 2:1 picture, whatever order they run in.
        saveSolidImage(m_logoPath, {400, 200}, Qt::red);

        // A clock set back reads again rather than holding the copy until it catches up.
        logo.enabled = false;
        writeLogoOverlaySettings(logo);
        // The last read is thousands of milliseconds ahead of 5, so the copy's age is negative. An
        // age check alone would keep showing the logo.
        QCOMPARE(paintedBounds(paintAt(5)), QRect());
    }
};

// The compositor is a widget, so this test needs the full application object that this macro
// creates.
QTEST_MAIN(CompositorTest)
#include "tst_compositor.moc"
