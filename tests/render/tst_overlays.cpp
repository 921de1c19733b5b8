/*
 * Paints the countdown card and the quick message card into off-screen images and judges them by
 * their pixels: painted bounds, counts of one colour, equality of whole images, and stored
 * goldens. The countdown's text, remaining time, time-up colour and stored style are checked as
 * plain values. The image helpers take a frame, paint on it and hand it back, and the pixel probes
 * read the result. Time is a fixed moment passed to the painter, so no result hangs on the clock.
 * The timer settings and the kept slide layers are state shared between tests, so they are cleared
 * before a test relies on them.
 */
#include "GoldenImage.h"
#include "RenderFixtures.h"

#include "render/slides/CountdownOverlay.h"
#include "render/slides/QuickMessageCard.h"
#include "render/slides/SlideLayerCache.h"
#include "render/widgets/Fonts.h"

#include <QFontMetricsF>

#include <QPainter>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Both the ends of the timers and the painting use this moment, so a timer made with 9500 ms has
// exactly 9.5 s left however slowly the test runs.
const QDateTime kNow(QDate(2026, 12, 20), QTime(10, 30));
// Serves twice: as the accent of a running timer below 10 s, and as the fallback expected for a
// time-up colour that can't be read.
const QColor kAmber(245, 158, 11);

// A negative ms gives a timer that is already over: -3000 ended three seconds before kNow. It
// stays active, which is what makes the ended card show.
CountdownTimer timerEndingIn(qint64 ms, const QString& label = {})
{
    CountdownTimer timer;
    timer.active = true;
    timer.endsAt = kNow.addMSecs(ms);
    timer.label = label;
    return timer;
}

QImage blankFrame(int height)
{
    // Multiplying before dividing matters in integers: 1080 * 16 / 9 is 1920, while 16 / 9 taken
    // first would be 1.
    QImage image(height * 16 / 9, height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels. Clearing them to transparent lets paintedBounds()
    // find what the overlay painted and nothing else.
    image.fill(Qt::transparent);
    return image;
}

// A mid-grey picture with a lighter band, so the veils show in the goldens.
QImage backdrop(int height)
{
    QImage image(height * 16 / 9, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(90, 110, 140));
    QPainter p(&image);
    // The band covers the rows from 30% to 50% of the height, 324 to 540 in a frame of 1080.
    p.fillRect(QRectF(0, height * 0.3, image.width(), height * 0.2), QColor(200, 200, 190));
    return image;
}

// The style is passed in, so a test that wants the stored settings has to hand over
// loadTimerStyle() itself.
QImage countdownImage(QImage image, const CountdownTimer& timer, const TimerStyle& style = {})
{
    QPainter p(&image);
    paintCountdown(p, QRectF(image.rect()), timer, kNow, style);
    return image;
}

QImage quickImage(QImage image, const QString& message)
{
    QPainter p(&image);
    paintQuickMessage(p, QRectF(image.rect()), message);
    return image;
}

// The smallest rectangle holding every pixel of more than the given alpha.
QRect paintedBounds(const QImage& image, int aboveAlpha = 0)
{
    // The rows are read as QRgb, and ARGB32 holds plain colours where the premultiplied format has
    // them scaled by alpha.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) > aboveAlpha)
                bounds |= QRect(x, y, 1, 1);
    }
    // With no pixel above the threshold the rectangle is still null, which isTransparent() relies
    // on.
    return bounds;
}

// Pixels of the text colour itself (fully covered glyph pixels).
int pixelsOf(const QImage& image, const QColor& color)
{
    // Each channel may be off by 6 and the pixel must be opaque: for kAmber, red 239 to 251, green
    // 152 to 164, blue 5 to 17. Blended glyph edges mostly fall outside, so the tests ask for more
    // than 100 pixels rather than an exact count.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (std::abs(qRed(row[x]) - color.red()) <= 6 && std::abs(qGreen(row[x]) - color.green()) <= 6 &&
                std::abs(qBlue(row[x]) - color.blue()) <= 6 && qAlpha(row[x]) == 255)
                ++count;
    }
    return count;
}

bool isTransparent(const QImage& image)
{
    return paintedBounds(image).isNull();
}

} // namespace

// Qt Test runs the private slots: initTestCase() once, init() before each test and each of its
// data rows, and a slot ending in _data first, to fill the table for the test of that name.
class TestOverlays : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::setUpApplication(); }

    void init()
    {
        QSettings settings;
        // Removing the key removes the whole group under it. Without this, values written by one
        // test would show up as the defaults styleInSettings() expects.
        settings.remove(u"timer"_s);
    }

    void formatting_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // Parts of a second round up, so a running timer doesn't read 00:00 while time is left.
        QTest::newRow("fraction rounds up") << 59.2 << u"01:00"_s;
        QTest::newRow("one minute") << 60.0 << u"01:00"_s;
        // Rounding up forgives a tiny floating-point excess; 60.01 in the next row is a real
        // excess and gives 01:01.
        QTest::newRow("whole up to rounding error") << 60.0000000001 << u"01:00"_s;
        QTest::newRow("just over a minute") << 60.01 << u"01:01"_s;
        QTest::newRow("half a second") << 0.5 << u"00:01"_s;
        QTest::newRow("one millisecond") << 0.001 << u"00:01"_s;
        QTest::newRow("zero") << 0.0 << u"00:00"_s;
        QTest::newRow("negative") << -12.5 << u"00:00"_s;
        // Minutes don't roll over into hours: 7500 / 60 is 125.
        QTest::newRow("over an hour in minutes") << 7500.0 << u"125:00"_s;
        QTest::newRow("an hour less a fraction") << 3599.5 << u"60:00"_s;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << u"00:00"_s;
        // The cap is 10^15 seconds: 16666666666666 * 60 + 40.
        QTest::newRow("infinite is capped") << std::numeric_limits<double>::infinity()
                                            << u"16666666666666:40"_s;
    }

    void formatting()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatCountdown(seconds), text);
    }

    void remainingSeconds()
    {
        // The fraction of a second is kept here; rounding is left to formatCountdown(). A passed
        // or absent end gives 0, not a negative number.
        QCOMPARE(countdownRemainingSeconds(timerEndingIn(1500), kNow), 1.5);
        QCOMPARE(countdownRemainingSeconds(timerEndingIn(-4000), kNow), 0.0);
        CountdownTimer noEnd;
        noEnd.active = true;
        QCOMPARE(countdownRemainingSeconds(noEnd, kNow), 0.0);
    }

    // Three or six hex digits are taken, with at most one hash and blanks around them; three
    // digits are doubled, so 0af becomes 00 aa ff. The rest falls back to amber, including forms
    // QColor itself would read, such as names and eight digits with alpha.
    void timeUpColor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QColor>("color");
        QTest::newRow("default") << u"#E5484D"_s << QColor(0xE5, 0x48, 0x4D);
        QTest::newRow("without hash, padded") << u"  00ff00 "_s << QColor(0, 255, 0);
        QTest::newRow("three digits") << u"#0af"_s << QColor(0, 0xaa, 0xff);
        QTest::newRow("two hashes") << u"##0af"_s << kAmber;
        QTest::newRow("eight digits") << u"#80FF0000"_s << kAmber;
        QTest::newRow("not hex") << u"#zzzzzz"_s << kAmber;
        QTest::newRow("a colour name") << u"red"_s << kAmber;
        QTest::newRow("empty") << QString() << kAmber;
    }

    void timeUpColor()
    {
        QFETCH(QString, text);
        QFETCH(QColor, color);
        TimerStyle style;
        style.timeUpColor = text;
        QCOMPARE(style.timeUpQColor(), color);
    }

    void styleInSettings()
    {
        TimerStyle fresh = loadTimerStyle();
        QCOMPARE(fresh.fontScale, 1.0);
        QCOMPARE(fresh.timeUpMessage, u"TIME UP"_s);
        QCOMPARE(fresh.timeUpColor, u"#E5484D"_s);

        // QSettings objects on the same store in one process see each other's changes at once, so
        // this one can write for loadTimerStyle() and read back what saveTimerStyle() wrote.
        QSettings settings;
        settings.setValue(u"timer/fontScale"_s, u"large"_s);
        settings.setValue(u"timer/timeUpMessage"_s, QString());
        // A blank colour counts as unset and yields the default, unlike the message, where empty
        // is a valid choice.
        settings.setValue(u"timer/timeUpColor"_s, u"   "_s);
        TimerStyle odd = loadTimerStyle();
        QCOMPARE(odd.fontScale, 0.6); // not a number reads as 0
        QCOMPARE(odd.timeUpMessage, QString()); // stored empty stays empty
        QCOMPARE(odd.timeUpColor, u"#E5484D"_s);

        // The scale is held between 0.6 and 3.0, so 7.5 loads as 3.0.
        settings.setValue(u"timer/fontScale"_s, 7.5);
        settings.setValue(u"timer/timeUpColor"_s, u" #00FF00 "_s);
        QCOMPARE(loadTimerStyle().fontScale, 3.0);
        QCOMPARE(loadTimerStyle().timeUpColor, u"#00FF00"_s);

        TimerStyle saved;
        saved.fontScale = 0.2;
        saved.timeUpMessage = u" Wrap up "_s;
        saved.timeUpColor = u" #123456"_s;
        // Saving clamps the scale, 0.2 to 0.6, but writes both texts with their blanks. The colour
        // is trimmed on loading, as the check above shows.
        saveTimerStyle(saved);
        QCOMPARE(settings.value(u"timer/fontScale"_s).toDouble(), 0.6);
        QCOMPARE(settings.value(u"timer/timeUpMessage"_s).toString(), u" Wrap up "_s);
        QCOMPARE(settings.value(u"timer/timeUpColor"_s).toString(), u" #123456"_s);
        // NaN slips through ordinary comparisons, so it gets its own case: the setting must read
        // 0.6 after the save.
        saved.fontScale = std::numeric_limits<double>::quiet_NaN();
        saveTimerStyle(saved);
        QCOMPARE(settings.value(u"timer/fontScale"_s).toDouble(), 0.6);
    }

    // White from 10 s, amber below, the time-up colour at the end; 1 ms left still counts.
    void accentColour()
    {
        // The default time-up colour, as countdownImage() is called here without a style.
        const QColor red(0xE5, 0x48, 0x4D);
        // Exactly 10 s is still white; the change to amber comes below it.
        const QImage white = countdownImage(blankFrame(1080), timerEndingIn(10000));
        QVERIFY(pixelsOf(white, Qt::white) > 100);
        QCOMPARE(pixelsOf(white, kAmber), 0);

        const QImage amber = countdownImage(blankFrame(1080), timerEndingIn(9500));
        QVERIFY(pixelsOf(amber, kAmber) > 100);
        QCOMPARE(pixelsOf(amber, Qt::white), 0);

        // 00:01 in amber and no time-up message: as tall as a card with 9.5 s left.
        const QImage lastMs = countdownImage(blankFrame(1080), timerEndingIn(1));
        QVERIFY(pixelsOf(lastMs, kAmber) > 100);
        QCOMPARE(pixelsOf(lastMs, red), 0);
        QCOMPARE(paintedBounds(lastMs).height(), paintedBounds(amber).height());

        const QImage ended = countdownImage(blankFrame(1080), timerEndingIn(-3000));
        QVERIFY(pixelsOf(ended, red) > 100);
        QCOMPARE(pixelsOf(ended, kAmber), 0);
        QVERIFY(paintedBounds(ended).height() > paintedBounds(amber).height()); // the message row

        CountdownTimer noEnd;
        noEnd.active = true;
        // Whole images can be compared because neither timer has a label and both show 00:00 with
        // the message.
        QCOMPARE(countdownImage(blankFrame(1080), noEnd), ended); // no end time counts as expired
    }

    // With the message stored empty only the label and 00:00 show.
    void emptyTimeUpMessage()
    {
        QSettings().setValue(u"timer/timeUpMessage"_s, QString());
        const TimerStyle style = loadTimerStyle();
        const QImage ended = countdownImage(blankFrame(1080), timerEndingIn(-1, u"Sermon"_s), style);
        const QImage running = countdownImage(blankFrame(1080), timerEndingIn(5000, u"Sermon"_s), style);
        // The colours differ, so the bounds are compared: an extra message row would make the
        // ended card taller.
        QCOMPARE(paintedBounds(ended), paintedBounds(running));
        TimerStyle blank;
        blank.timeUpMessage = u"   "_s;
        // A message of blanks counts as empty. The other fields of the two styles hold the same
        // defaults, so the images must match exactly.
        QCOMPARE(countdownImage(blankFrame(1080), timerEndingIn(-1, u"Sermon"_s), blank), ended);
    }

    void fontScaleClamps()
    {
        TimerStyle tiny;
        tiny.fontScale = 0.3;
        TimerStyle floor;
        floor.fontScale = 0.6;
        const CountdownTimer timer = timerEndingIn(90000, u"Walk-in"_s);
        // The painter clamps the scale too, so a style that didn't come through loadTimerStyle()
        // is also held to 0.6.
        QCOMPARE(countdownImage(blankFrame(1080), timer, tiny), countdownImage(blankFrame(1080), timer, floor));

        // Below 1 the text shrinks but the inner margins stay those of size 1: 24 px at the
        // sides, 14 px above and below.
        TimerStyle small;
        small.fontScale = 0.8;
        // Without a label the card holds a single row, the time, so its size is that row plus the
        // margins.
        const QRect card = paintedBounds(countdownImage(blankFrame(1080), timerEndingIn(90000), small));
        // 0.8 * 56 is 44.8, rounded to a 45 px font.
        const QFontMetricsF time(monoFontSpaced(qRound(0.8 * 56), 0));
        // 48 is both side margins. Had they shrunk with the text they would come to 38.4, well
        // beyond the tolerance of 2.
        QVERIFY2(std::abs(card.width() - (48 + time.horizontalAdvance(u"01:30"_s))) <= 2,
                 qPrintable(QString::number(card.width())));
        QVERIFY2(std::abs(card.height() - (28 + time.height())) <= 2, qPrintable(QString::number(card.height())));
    }

    // Both overlays halve every measure in a frame 540 px high, and keep their corner.
    void halfHeightHalvesMeasures()
    {
        const CountdownTimer timer = timerEndingIn(185000, u"Sermon"_s);
        const QRect full = paintedBounds(countdownImage(blankFrame(1080), timer));
        const QRect half = paintedBounds(countdownImage(blankFrame(540), timer));
        // Rounding in the small frame counts double here, hence the tolerance of 4.
        QVERIFY2(std::abs(half.width() * 2 - full.width()) <= 4, qPrintable(u"%1 vs %2"_s.arg(half.width()).arg(full.width())));
        QVERIFY(std::abs(half.height() * 2 - full.height()) <= 4);
        // QRect::right() is the last column inside, so a margin of 40 px ends the card at column
        // 1879. In the half frame the margin is 20 px.
        QCOMPARE(full.right(), 1920 - 40 - 1);
        QCOMPARE(full.bottom(), 1080 - 40 - 1);
        QCOMPARE(half.right(), 960 - 20 - 1);
        QCOMPARE(half.bottom(), 540 - 20 - 1);
    }

    void nothingDrawn()
    {
        // The end lies ahead, so it is the inactive flag alone that keeps the card away.
        CountdownTimer idle = timerEndingIn(60000);
        idle.active = false;
        QVERIFY(isTransparent(countdownImage(blankFrame(1080), idle)));
        QVERIFY(isTransparent(quickImage(blankFrame(1080), u" \n \t"_s)));
        QVERIFY(isTransparent(quickImage(blankFrame(1080), QString())));

        QImage image = blankFrame(1080);
        {
            QPainter p(&image);
            // Measures follow the frame's height, so empty, NaN and infinite sizes must be turned
            // away. The four calls share one image, and one check at the end covers them.
            paintCountdown(p, QRectF(0, 0, 1920, 0), timerEndingIn(60000), kNow, {});
            paintQuickMessage(p, QRectF(0, 0, 0, 1080), u"Hello"_s);
            paintQuickMessage(p, QRectF(0, 0, 1920, std::numeric_limits<double>::quiet_NaN()), u"Hello"_s);
            paintCountdown(p, QRectF(0, 0, 1920, std::numeric_limits<double>::infinity()), timerEndingIn(1), kNow, {});
        }
        QVERIFY(isTransparent(image));
    }

    // A blank line between two lines keeps a row of 16 px plus one line height. The veil
    // covers the whole frame, so the card is found by its darker alpha.
    void quickMessageBlankLine()
    {
        const QRect veil = paintedBounds(quickImage(blankFrame(1080), u"x"_s));
        QCOMPARE(veil, QRect(0, 0, 1920, 1080));
        // A threshold of 150 leaves out the veil and keeps the card.
        const QRect twoLines = paintedBounds(quickImage(blankFrame(1080), u"Doors open\nat six"_s), 150);
        const QRect withBlank = paintedBounds(quickImage(blankFrame(1080), u"Doors open\n\nat six"_s), 150);
        const double row = 16 + QFontMetricsF(semiBoldFont(72)).height();
        QVERIFY2(std::abs(withBlank.height() - twoLines.height() - row) <= 2,
                 qPrintable(u"%1 -> %2, row %3"_s.arg(twoLines.height()).arg(withBlank.height()).arg(row)));
        QCOMPARE(withBlank.width(), twoLines.width());
        QVERIFY(std::abs(withBlank.center().y() - 540) <= 1); // centred
    }

    // The card is drawn once and copied after; the copy looks like the painting, a word
    // too long for the line cut at the card's edge and a message far taller than the
    // frame included, whether the text is filled as outlines or from cached glyphs.
    void keptQuickMessageLooksPainted_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("outlines");
        QString page;
        // Numbered lines are added until the message reaches 10,000 characters.
        for (int i = 0; page.size() < 10'000; ++i)
            page += u"Line %1 of the announcements. "_s.arg(i);
        const QString lines = u"Please move to the front\n\nParking lot B is full"_s;
        QTest::newRow("1080, lines") << 1080 << 1.0 << lines << true;
        QTest::newRow("1080, a pasted page") << 1080 << 1.0 << page << true;
        QTest::newRow("1080, one long word")
            << 1080 << 1.0 << u"Supercalifragilistic_Supercalifragilistic_Supercalifragilistic"_s << true;
        // 540 at ratio 2 has as many device pixels as 1080 at ratio 1, and outlines are expected
        // for both; 540 at ratio 1 uses cached glyphs.
        QTest::newRow("540 at twice the pixels") << 540 << 2.0 << lines << true;
        QTest::newRow("540, glyphs cached") << 540 << 1.0 << page << false;
    }
    void keptQuickMessageLooksPainted()
    {
        QFETCH(int, height);
        QFETCH(qreal, ratio);
        QFETCH(QString, message);
        QFETCH(bool, outlines);
        // Makes sure the row really exercises the way of drawing text it was written for.
        QCOMPARE(quickMessageDrawnAsOutlines(height, ratio), outlines);
        const auto hiDpi = [&] {
            // The image is sized in device pixels while the frame below is in logical ones: 540 at
            // ratio 2 gives 1080 rows, addressed as 540.
            QImage image = backdrop(int(height * ratio));
            image.setDevicePixelRatio(ratio);
            return image;
        };
        QImage painted = hiDpi();
        QImage kept = hiDpi();
        const QRectF frame(0, 0, height * 16 / 9, height);
        {
            QPainter p(&painted);
            paintQuickMessage(p, frame, message);
        }
        // The cache must start empty, or a layer kept by an earlier row could hide the one counted
        // below.
        clearKeptSlideLayers();
        const int layersBefore = keptSlideLayerUsage().layers;
        for (int i = 0; i < 2; ++i) {
            // Each pass starts from a fresh backdrop, as the translucent veil would otherwise be
            // laid on twice. The image compared is the second pass, the one that copies.
            kept = hiDpi();
            QPainter p(&kept);
            paintKeptQuickMessage(p, frame, message);
        }
        // One layer for two passes shows that the second reused the first's.
        QCOMPARE(keptSlideLayerUsage().layers - layersBefore, 1);
        int differing = 0;
        for (int y = 0; y < painted.height(); ++y) {
            for (int x = 0; x < painted.width(); ++x) {
                const QRgb a = painted.pixel(x, y);
                const QRgb b = kept.pixel(x, y);
                // A pixel counts as differing when a channel is off by more than 2, which leaves
                // room for rounding when a translucent layer is blended. Alpha isn't compared,
                // since the backdrop is opaque.
                differing += std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                       std::abs(qBlue(a) - qBlue(b))}) > 2;
            }
        }
        QCOMPARE(differing, 0);
    }

    void goldens_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("kind");
        for (const int height : {1080, 540})
            for (const QString& kind : {u"countdown-running"_s, u"countdown-ended"_s, u"quick-message"_s})
                QTest::newRow(qPrintable(u"%1 %2"_s.arg(kind).arg(height))) << height << kind;
    }

    void goldens()
    {
        QFETCH(int, height);
        QFETCH(QString, kind);
        // The name picks the stored picture, for example overlay-countdown-ended-540, so renaming
        // a kind means renaming its goldens.
        const QString name = u"overlay-%1-%2"_s.arg(kind).arg(height);
        if (kind == u"quick-message"_s) {
            const QImage image = quickImage(backdrop(height), u"Please move to the front\n\nParking lot B is full"_s);
            // At 540 px the badge is small print too.
            QVERIFY(golden::matches(image, name, height < 1080 ? golden::Scale::Full : golden::Scale::Quarter));
            return;
        }
        // The card is small print: its corner of the frame, compared at full size.
        const CountdownTimer timer = timerEndingIn(kind == u"countdown-running"_s ? 754200 : -2000, u"Sermon"_s);
        // The running card reads 12:35: 754.2 s round up to 755.
        const QImage image = countdownImage(backdrop(height), timer);
        // The right quarter and the bottom third, 480 x 360 at 1440, 720 in the large frame; the
        // card sits in that corner.
        const QRect corner(image.width() * 3 / 4, image.height() * 2 / 3, image.width() / 4, image.height() / 3);
        QVERIFY(golden::matches(image.copy(corner), name, golden::Scale::Full));
    }
};

// Supplies main(). The .moc include after it is needed because a class with Q_OBJECT is defined in
// a .cpp file.
QTEST_MAIN(TestOverlays)
#include "tst_overlays.moc"
