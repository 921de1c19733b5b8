// The audio transport strip driven by the real playout on the private PulseAudio server:
// when it shows, its times, the slider under the operator's hand, and the buttons.
#include "common/MediaClips.h"
#include "common/PulseSinks.h"
#include "common/SliderHandle.h"

#include "engine/audio/AudioPlayout.h"
#include "engine/audio/AudioRouter.h"
#include "engine/audio/AudioTransportBar.h"
#include "render/widgets/TintedSvg.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// What a person sees of the strip's parts, in the order they sit from left to right.
struct StripParts {
    QList<QLabel*> labels; // waveform mark, title, elapsed, remaining
    QToolButton* playPause = nullptr;
    QToolButton* stop = nullptr;
    QSlider* slider = nullptr;
    QTimer* timer = nullptr;

    QLabel* title() const { return labels.value(1); }
    QLabel* elapsed() const { return labels.value(2); }
    QLabel* remaining() const { return labels.value(3); }
};

StripParts partsOf(AudioTransportBar* bar)
{
    StripParts parts;
    parts.labels = bar->findChildren<QLabel*>();
    std::sort(parts.labels.begin(), parts.labels.end(),
              [](const QLabel* a, const QLabel* b) { return a->x() < b->x(); });
    QList<QToolButton*> buttons = bar->findChildren<QToolButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QToolButton* a, const QToolButton* b) { return a->x() < b->x(); });
    parts.playPause = buttons.value(0);
    parts.stop = buttons.value(1);
    parts.slider = bar->findChild<QSlider*>();
    parts.timer = bar->findChild<QTimer*>();
    return parts;
}

QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(11, 11), 2.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TransportStripTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QSettings().clear();
        QVERIFY(m_dir.isValid());
        m_sinks.plug(u"foh"_s);
        QVERIFY(test::PulseSinks::waitListed(u"foh"_s, true));
        AudioRouter::instance()->setRoleDevice(FrontOfHouse, "foh");
        m_shortTone = m_dir.filePath(u"short.wav"_s);
        m_longTone = m_dir.filePath(u"long.wav"_s);
        test::makeTone(m_shortTone, 1.0);
        test::makeTone(m_longTone, 8.0);
        m_blip = m_dir.filePath(u"blip.wav"_s);
        test::makeTone(m_blip, 0.0005);
    }

    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(480, 40);
        auto* layout = new QVBoxLayout(m_window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        m_bar = new AudioTransportBar(m_window.get());
        layout->addWidget(m_bar);
        layout->addStretch(1);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_parts = partsOf(m_bar);
        QCOMPARE(m_parts.labels.size(), 4);
        QVERIFY(m_parts.playPause && m_parts.stop && m_parts.slider && m_parts.timer);
    }

    void cleanup()
    {
        AudioPlayout* playout = AudioPlayout::instance();
        if (!playout->currentItemId().isEmpty()) {
            playout->stop();
            // Let the fade run out so the next test starts on a quiet, idle player.
            QTest::qWait(700);
        }
        m_window.reset();
        m_bar = nullptr;
    }

    void formatTime_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("fraction truncated") << 5.9 << u"0:05"_s;
        QTest::newRow("minutes") << 187.0 << u"3:07"_s;
        QTest::newRow("no hours") << 3700.0 << u"61:40"_s;
        QTest::newRow("zero") << 0.0 << u"0:00"_s;
        QTest::newRow("just under a minute") << 59.999 << u"0:59"_s;
        QTest::newRow("one minute") << 60.0 << u"1:00"_s;
        QTest::newRow("negative") << -3.5 << u"0:00"_s;
        QTest::newRow("not a number") << qQNaN() << u"0:00"_s;
    }

    void formatTime()
    {
        QFETCH(double, seconds);
        QFETCH(QString, text);
        QCOMPARE(AudioTransportBar::formatTime(seconds), text);
    }

    // The strip's icons are in the resources in one colour; the ".fill" ones are solid, so
    // a point inside the shape, away from its outline, is painted.
    void icons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPointF>("inside"); // on the 24 x 24 grid; null: no fill expected
        QTest::newRow("waveform") << u"waveform"_s << QPointF();
        QTest::newRow("play.fill") << u"play.fill"_s << QPointF(10, 12);
        QTest::newRow("pause.fill") << u"pause.fill"_s << QPointF(7.5, 12);
        QTest::newRow("stop.fill") << u"stop.fill"_s << QPointF(12, 12);
    }

    void icons()
    {
        QFETCH(QString, name);
        QFETCH(QPointF, inside);
        QFile file(u":/icons/%1.svg"_s.arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("viewBox=\"0 0 24 24\""));
        QCOMPARE(svg.count("currentColor"), inside.isNull() ? 1 : 2);

        const QImage image = tintedSvgPixmap(name, QColor(0, 200, 0), 24).toImage();
        QCOMPARE(image.size(), QSize(48, 48));
        if (!inside.isNull()) {
            const QColor painted = image.pixelColor((inside * 2).toPoint());
            QCOMPARE(painted.alpha(), 255);
            QCOMPARE(painted.green(), 200);
        }
        QVERIFY(QFile::exists(u":/licenses/Lucide-LICENSE.txt"_s));
    }

    // Hidden and idle without an item; shown and ticking while one plays; hidden again and
    // the timer stopped once the item has played to its end.
    void followsTheItemToItsEnd()
    {
        QVERIFY(m_bar->isHidden());
        QVERIFY(!m_parts.timer->isActive());

        AudioPlayout::instance()->play(asset(u"short"_s, u"Offertory bell"_s, m_shortTone));
        QVERIFY(m_bar->isVisible());
        QVERIFY(m_parts.timer->isActive());
        QCOMPARE(m_parts.timer->interval(), 250);
        QCOMPARE(m_parts.title()->text(), u"Offertory bell"_s);
        QTRY_VERIFY(m_parts.slider->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(m_bar->isHidden(), true, 10000);
        QVERIFY(!m_parts.timer->isActive());
    }

    // A length below one millisecond reads as no duration: the slider is disabled at 0.
    // With a length, the left label starts at 0:00 and the right one shows all of it.
    void timesFollowTheDuration()
    {
        AudioPlayout* playout = AudioPlayout::instance();
        m_parts.slider->setValue(500);
        playout->play(asset(u"blip"_s, u"Blip"_s, m_blip));
        QVERIFY(!m_parts.slider->isEnabled());
        QCOMPARE(m_parts.slider->value(), 0);
        QCOMPARE(m_parts.elapsed()->text(), u"0:00"_s);
        QCOMPARE(m_parts.remaining()->text(), u"-0:00"_s);

        playout->play(asset(u"long"_s, u"Prelude"_s, m_longTone));
        playout->togglePause();
        QTRY_VERIFY(playout->isPaused());
        QTRY_VERIFY(m_parts.slider->isEnabled());
        playout->seek(0.0);
        QTRY_COMPARE(playout->position(), 0);
        QTRY_COMPARE(m_parts.elapsed()->text(), u"0:00"_s);
        QCOMPARE(m_parts.remaining()->text(), u"-0:08"_s);
        QCOMPARE(m_parts.slider->value(), 0);
    }

    void longTitleElided()
    {
        const QString name = u"A very long title of a hymn accompaniment that cannot fit"_s;
        AudioPlayout::instance()->play(asset(u"long"_s, name, m_longTone));
        const QString shown = m_parts.title()->text();
        QVERIFY(shown != name);
        QVERIFY(shown.endsWith(QChar(0x2026)));
        QVERIFY(m_parts.title()->fontMetrics().horizontalAdvance(shown) <= 110);
        QVERIFY(m_parts.title()->width() <= 110);
    }

    // The handle held by the mouse stays where the operator holds it while the refresh
    // timer ticks; letting go seeks to that place.
    void heldHandleSeeksOnRelease()
    {
        AudioPlayout* playout = AudioPlayout::instance();
        playout->play(asset(u"long"_s, u"Prelude"_s, m_longTone));
        QTRY_VERIFY(m_parts.slider->isEnabled());
        QTRY_VERIFY(playout->position() > 0);
        QSlider* slider = m_parts.slider;

        QTest::mousePress(slider, Qt::LeftButton, {}, ryx::test::sliderHandleRect(slider).center());
        QVERIFY(slider->isSliderDown());
        const QPoint target(slider->width() * 3 / 4, slider->height() / 2);
        QTest::mouseMove(slider, target);
        const int held = slider->value();
        QVERIFY2(held > 600 && held < 900, qPrintable(QString::number(held)));
        const qint64 before = playout->position();
        QTest::qWait(700); // refreshes of a moving position pass under the held handle
        QVERIFY(playout->position() > before);
        QCOMPARE(slider->value(), held);

        QTest::mouseRelease(slider, Qt::LeftButton, {}, target);
        const qint64 expected = qint64(held / 1000.0 * double(playout->duration()));
        QTRY_VERIFY2(qAbs(playout->position() - expected) < 600,
                     qPrintable(u"%1 vs %2"_s.arg(playout->position()).arg(expected)));
        // Released, the slider follows the playout again.
        QTRY_VERIFY(slider->value() > held);
    }

    // Clicking play/pause toggles the playout; the button's icon and tooltip say what the
    // next click does. Stop empties the strip at once.
    void buttonsFollowPause()
    {
        AudioPlayout* playout = AudioPlayout::instance();
        const QImage pauseIcon = iconImage(tintedSvgIcon(u"pause.fill"_s, Qt::white, 11));
        const QImage playIcon = iconImage(tintedSvgIcon(u"play.fill"_s, Qt::white, 11));
        QVERIFY(pauseIcon != playIcon);
        QCOMPARE(m_parts.playPause->toolTip(), u"Pause"_s);
        QCOMPARE(m_parts.stop->toolTip(), u"Stop"_s);
        QCOMPARE(iconImage(m_parts.stop->icon()), iconImage(tintedSvgIcon(u"stop.fill"_s, Qt::white, 11)));

        playout->play(asset(u"long"_s, u"Prelude"_s, m_longTone));
        QTRY_VERIFY(playout->position() > 0);
        QCOMPARE(iconImage(m_parts.playPause->icon()), pauseIcon);

        QTest::mouseClick(m_parts.playPause, Qt::LeftButton);
        QTRY_VERIFY(playout->isPaused());
        QTRY_COMPARE(m_parts.playPause->toolTip(), u"Play"_s);
        QCOMPARE(iconImage(m_parts.playPause->icon()), playIcon);

        QTest::mouseClick(m_parts.playPause, Qt::LeftButton);
        QTRY_VERIFY(!playout->isPaused());
        QTRY_COMPARE(m_parts.playPause->toolTip(), u"Pause"_s);
        QCOMPARE(iconImage(m_parts.playPause->icon()), pauseIcon);

        QTest::mouseClick(m_parts.stop, Qt::LeftButton);
        QVERIFY(playout->currentItemId().isEmpty());
        QVERIFY(m_bar->isHidden());
        QVERIFY(!m_parts.timer->isActive());
    }

    // What a person sees: a 22 px dark strip 4 px below the top, the red waveform mark at
    // its left and the red elapsed part of the groove.
    void looksLikeAStrip()
    {
        AudioPlayout* playout = AudioPlayout::instance();
        playout->play(asset(u"long"_s, u"Prelude"_s, m_longTone));
        QTRY_VERIFY(m_parts.slider->isEnabled());
        playout->togglePause();
        QTRY_VERIFY(playout->isPaused());
        playout->seek(0.5);
        QTRY_VERIFY(m_parts.slider->value() >= 450);

        const QImage image = m_bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(m_bar->height(), 26);
        const QColor strip(0x1a, 0x1a, 0x1a);
        QCOMPARE(image.pixelColor(3, 15), strip);
        QCOMPARE(image.pixelColor(image.width() - 3, 15), strip);
        QCOMPARE(image.pixelColor(image.width() / 2, 5), strip);
        QVERIFY(image.pixelColor(3, 1) != strip); // the top margin is not part of the strip

        const QRect mark = m_parts.labels.value(0)->geometry().translated(0, 4);
        QVERIFY(countNear(image.copy(mark), QColor(200, 16, 46)) > 0);
        const QRect slider = m_parts.slider->geometry().translated(0, 4);
        QVERIFY(countNear(image.copy(slider.adjusted(0, 0, -slider.width() / 2, 0)), QColor(200, 16, 46)) > 5);
    }

private:
    static MediaAsset asset(const QString& id, const QString& name, const QString& path)
    {
        MediaAsset item;
        item.id = id;
        item.name = name;
        item.url = path;
        return item;
    }

    static int countNear(const QImage& image, const QColor& colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (qAbs(pixel.red() - colour.red()) < 24 && qAbs(pixel.green() - colour.green()) < 24
                    && qAbs(pixel.blue() - colour.blue()) < 24)
                    ++count;
            }
        }
        return count;
    }

    QTemporaryDir m_dir;
    test::PulseSinks m_sinks;
    QString m_shortTone;
    QString m_longTone;
    QString m_blip;
    std::unique_ptr<QWidget> m_window;
    AudioTransportBar* m_bar = nullptr;
    StripParts m_parts;
};

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, TransportStripTest)

#include "tst_transportstrip.moc"
