// The voice-command toast over a real host window: what it says, when it hides, where it
// sits as the host is resized, that clicks pass through it, and the commands running
// without it.
#include "engine/KelvaneEngine.h"
#include "render/widgets/Fonts.h"
#include "voice/OperatorVoiceController.h"
#include "voice/VoiceCommandEngine.h"

#include "engine/EngineTestSupport.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

VoiceCommand heard(const QString& transcript)
{
    // A transcript that matches nothing yields a default VoiceCommand instead of stopping the
    // test, so a broken phrase shows up later as a wrong label or missing effect.
    const std::optional<VoiceCommand> matched = VoiceCommandEngine(0.5).match(transcript);
    return matched ? *matched : VoiceCommand{};
}

// Sets a confidence directly, so the rounding rows can use exact values. 0.125 is exact in binary,
// which makes 12.5 % a true half.
VoiceCommand withConfidence(qint32 kind, double confidence)
{
    VoiceCommand made;
    made.kind = kind;
    made.confidence = confidence;
    return made;
}

QWidget* toastOf(const QWidget* host)
{
    // Found by object name; null as long as the host has no toast.
    return host->findChild<QWidget*>(u"VoiceCommandToast"_s);
}

// The label texts in the toast's row, left to right; the icon shows as "[icon]".
QStringList rowTexts(const QWidget* toast)
{
    QStringList texts;
    const QLayout* row = toast->layout();
    // An item that is no label, such as a spacer, becomes "?", so an unexpected part of the row
    // breaks the comparison instead of being skipped. A toast without a layout gives an empty
    // list.
    for (int i = 0; row && i < row->count(); ++i) {
        const auto* label = qobject_cast<QLabel*>(row->itemAt(i)->widget());
        if (!label)
            texts << u"?"_s;
        else if (!label->pixmap().isNull())
            texts << u"[icon]"_s;
        else
            texts << label->text();
    }
    return texts;
}

QPoint expectedPlace(const QWidget* toast, QSize host)
{
    const QSize size = toast->sizeHint();
    // Centred, with 28 pixels left below. A 200 by 40 toast in an 800 by 600 host sits at (300,
    // 532); in a host only 120 wide x becomes (120 - 200) / 2 = -40, so it sticks out evenly on
    // both sides.
    return {(host.width() - size.width()) / 2, host.height() - size.height() - 28};
}

// Records when the watched widget was last hidden.
class HideClock : public QObject {
public:
    QElapsedTimer clock;
    // Stays -1 if no hide was seen, which fails the lower bound in the timer test. A later hide
    // overwrites an earlier one.
    qint64 hiddenAt = -1;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hiddenAt = clock.elapsed();
        // The event is only observed; returning true would keep it from the toast.
        return false;
    }
};

} // namespace

class ToastTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void labels_data();
    void labels();
    void secondCommandRestartsTheTimer();
    void placement_data();
    void placement();
    void clicksReachTheControlBeneath();
    void commandsRunWithoutToast_data();
    void commandsRunWithoutToast();

private:
    void makeHost(QSize size);

    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<QWidget> host;
    std::unique_ptr<OperatorVoiceController> voice;
};

void ToastTest::initTestCase()
{
    enginetest::useApplicationNames();
    // Sends QStandardPaths to test locations, so the run stays off the user's own data.
    QStandardPaths::setTestModeEnabled(true);
    registerBundledFonts();
}

void ToastTest::init()
{
    enginetest::resetLibrary();
    engine = std::make_unique<KelvaneEngine>();
    engine->appendCue(enginetest::namedCue(0, 3));
    // Starts live on the first slide, so that "next" has a visible effect: c0s1 in
    // commandsRunWithoutToast().
    engine->goLive(0, 0);
}

void ToastTest::cleanup()
{
    // The controller goes first because it was given plain pointers to the host and the engine.
    // Tests that delete the host earlier do so on purpose.
    voice.reset();
    host.reset();
    engine.reset();
}

void ToastTest::makeHost(QSize size)
{
    host = std::make_unique<QWidget>();
    // A light host makes the dark toast easy to tell apart by grey value in labels().
    host->setStyleSheet(u"background:#f0f0f0;"_s);
    host->resize(size);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host.get()));
    voice = std::make_unique<OperatorVoiceController>(engine.get(), nullptr, nullptr, host.get());
}

void ToastTest::labels_data()
{
    QTest::addColumn<VoiceCommand>("command");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("percent");

    QTest::newRow("next") << heard(u"next"_s) << u"next slide"_s << u"95%"_s;
    QTest::newRow("go to the welcome") << heard(u"go to the welcome"_s) << u"go to the welcome"_s << u"70%"_s;
    // The label gives the duration in seconds: 5 minutes become 300s.
    QTest::newRow("a five-minute timer") << heard(u"start a timer for 5 minutes"_s) << u"start timer (300s)"_s
                                         << u"85%"_s;
    // Whole percent, halves away from zero: neither truncated nor rounded to even.
    QTest::newRow("a half rounds up") << withConfidence(VoiceCommand::StopTimer, 0.125) << u"stop timer"_s << u"13%"_s;
    // 99.9 rounds to 100, where cutting off the fraction would show 99%.
    QTest::newRow("just under a whole") << withConfidence(VoiceCommand::GoLive, 0.999) << u"go live"_s << u"100%"_s;
}

void ToastTest::labels()
{
    QFETCH(VoiceCommand, command);
    QFETCH(QString, label);
    QFETCH(QString, percent);
    makeHost({800, 600});

    voice->execute(command);
    QWidget* toast = toastOf(host.get());
    QVERIFY(toast);
    QVERIFY(toast->isVisible());
    QCOMPARE(rowTexts(toast), (QStringList{u"[icon]"_s, u"Heard:"_s, label, percent}));

    // Painted: the pill's dark fill inside its left margin, the host's light one beside it.
    const QImage seen = host->grab().toImage();
    // Six pixels in from the left edge, at half height, is still margin, so neither the icon nor a
    // letter can disturb the sample.
    const QPoint inside(toast->x() + 6, toast->y() + toast->height() / 2);
    const QPoint beside(toast->x() - 6, inside.y());
    QCOMPARE_LT(qGray(seen.pixel(inside)), 60);
    // The host's #f0f0f0 has a grey value of 240. The limits of 60 and 200 leave room for small
    // differences in painting.
    QCOMPARE_GT(qGray(seen.pixel(beside)), 200);
}

void ToastTest::secondCommandRestartsTheTimer()
{
    makeHost({800, 600});
    voice->execute(heard(u"next"_s));
    QWidget* toast = toastOf(host.get());
    QVERIFY(toast && toast->isVisible());
    HideClock hides;
    toast->installEventFilter(&hides);

    QTest::qWait(1000);
    // Matched before the clock starts, so the time spent matching is not counted as time on
    // screen.
    const VoiceCommand second = heard(u"go to the welcome"_s);
    hides.clock.start();
    voice->execute(second);
    // The second command reuses the toast on show instead of stacking another on top.
    QCOMPARE(host->findChildren<QWidget*>(u"VoiceCommandToast"_s).size(), 1);
    QCOMPARE(toastOf(host.get()), toast);
    QCOMPARE(rowTexts(toast).value(2), u"go to the welcome"_s);
    QVERIFY(toast->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(!toast->isVisible(), 6000);
    // 2.5 s after the second command, within a coarse timer's 5 %; timed from the first
    // it would have gone 1.5 s after the second.
    QVERIFY2(hides.hiddenAt >= 2375, qPrintable(u"hidden %1 ms after the second command"_s.arg(hides.hiddenAt)));
    // Hiding leaves the row's text as it was.
    QCOMPARE(rowTexts(toast).value(2), u"go to the welcome"_s);
}

void ToastTest::placement_data()
{
    QTest::addColumn<QSize>("before");
    QTest::addColumn<QSize>("after");
    QTest::addColumn<bool>("shown");

    QTest::newRow("wider and lower") << QSize(800, 600) << QSize(1000, 500) << true;
    QTest::newRow("odd width") << QSize(800, 600) << QSize(601, 333) << true;
    // Here the expected x is negative: the toast keeps its full size and is neither shrunk nor
    // pushed to the edge.
    QTest::newRow("narrower than the toast") << QSize(800, 600) << QSize(120, 300) << true;
    QTest::newRow("hidden stays hidden") << QSize(800, 600) << QSize(1000, 500) << false;
}

void ToastTest::placement()
{
    QFETCH(QSize, before);
    QFETCH(QSize, after);
    QFETCH(bool, shown);
    makeHost(before);

    voice->execute(heard(u"next"_s));
    QWidget* toast = toastOf(host.get());
    QVERIFY(toast);
    QCOMPARE(toast->size(), toast->sizeHint());
    QCOMPARE(toast->pos(), expectedPlace(toast, before));
    if (!shown)
        toast->hide();

    host->resize(after);
    QTRY_COMPARE(host->size(), after);
    // Holds for the hidden toast as well: it follows the host's size while out of sight, yet the
    // resize must not bring it back.
    QTRY_COMPARE(toast->pos(), expectedPlace(toast, after));
    QCOMPARE(toast->size(), toast->sizeHint());
    QCOMPARE(toast->isVisible(), shown);
}

void ToastTest::clicksReachTheControlBeneath()
{
    makeHost({800, 600});
    auto* button = new QPushButton(u"Beneath"_s, host.get());
    // Covers x 200 to 600 and y 520 to 590. The toast ends 28 pixels above the bottom, at 572, and
    // is centred on x 400, so its middle falls on the button.
    button->setGeometry(200, 520, 400, 70);
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);

    voice->execute(heard(u"next"_s));
    QWidget* toast = toastOf(host.get());
    QVERIFY(toast && toast->isVisible());
    const QPoint centre = toast->geometry().center();
    QVERIFY(button->geometry().contains(centre));
    // The toast is the top child there, yet the window's click goes to the button.
    QCOMPARE(host->children().last(), toast);

    // The click goes to the window, not to a widget, so Qt's own lookup of the widget under the
    // point picks the receiver. Clicking the toast directly would bypass what is being tested.
    QTest::mouseClick(host->windowHandle(), Qt::LeftButton, {}, centre);
    QCOMPARE(clicked.size(), 1);
}

void ToastTest::commandsRunWithoutToast_data()
{
    QTest::addColumn<bool>("setting");
    QTest::addColumn<bool>("withHost");
    QTest::addColumn<bool>("shownBeforeHostGoes"); // only with a host that is then deleted

    QTest::newRow("setting off") << false << true << false;
    QTest::newRow("no host") << true << false << false;
    QTest::newRow("host gone before the first toast") << true << true << false;
    QTest::newRow("host gone after a toast") << true << true << true;
}

void ToastTest::commandsRunWithoutToast()
{
    QFETCH(bool, setting);
    QFETCH(bool, withHost);
    QFETCH(bool, shownBeforeHostGoes);
    // Written before the controller is created, so it is in place whenever the controller reads
    // it.
    QSettings().setValue(u"detection/voiceCommandToast"_s, setting);

    if (withHost) {
        makeHost({800, 600});
        if (shownBeforeHostGoes) {
            // On the first slide "previous" leaves the live position alone, so the "next" below
            // still has to end on c0s1.
            voice->execute(heard(u"previous"_s));
            QVERIFY(toastOf(host.get()));
        }
        if (setting)
            host.reset();
    } else {
        voice = std::make_unique<OperatorVoiceController>(engine.get(), nullptr, nullptr, nullptr);
    }

    voice->execute(heard(u"next"_s));
    // The command has to take effect whether or not there is anywhere to show it.
    QCOMPARE(enginetest::liveName(*engine), u"c0s1"_s);
    // Searches the whole application, since a toast without its host could otherwise survive as a
    // window of its own.
    for (const QWidget* widget : QApplication::allWidgets())
        QVERIFY(widget->objectName() != u"VoiceCommandToast"_s);
    if (!setting)
        QVERIFY(voice->findChildren<QTimer*>(Qt::FindDirectChildrenOnly).isEmpty());
    // Its hide timer still runs out harmlessly.
    QTest::qWait(50);
}

QTEST_MAIN(ToastTest)
#include "tst_toast.moc"
