// The Color page of the screen setup: each slider step written and announced once, the
// neutral value never stored, positions that survive a round trip through the record, the
// other components written back as stored, Reset, and stored values beyond the sliders.
#include "../engine/EngineTestSupport.h"

#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "setup/ScreenSetupDialog.h"

#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using ryx::ColorAdjustments;
using ryx::ScreenSetupDialog;

// Lets reset_data() pass the optional through a test column, which holds its values as metatypes.
Q_DECLARE_METATYPE(std::optional<ColorAdjustments>)

namespace {

const QString kId = u"audience"_s;

// A dialog and its Color page built apart from it. The dialog is declared first because the
// constructor uses it to build the page, and the page is therefore destroyed before the dialog it
// came from.
struct Page {
    Page() : page(dialog.buildSubTabColor()) {}
    QSlider* slider(const QString& label) const { return page->findChild<QSlider*>(label + u"Slider"_s); }
    // The order is brightness, saturation, contrast, and the expected lists in the tests follow
    // it. Neutral is {0, 100, 100}.
    QList<int> positions() const
    {
        return {slider(u"Brightness"_s)->value(), slider(u"Saturation"_s)->value(), slider(u"Contrast"_s)->value()};
    }
    ScreenSetupDialog dialog; // the role "audience" is the current output
    std::unique_ptr<QWidget> page;
};

// Reads the record anew on each call, so it reflects what the page has written so far. The
// optional is empty when the record has no colour member.
std::optional<ColorAdjustments> stored()
{
    return ryx::readOutputSettings(kId).colorAdjustments;
}

// Starts from the stored record so that its other members are written back unchanged.
void store(const ColorAdjustments& adjustments)
{
    ryx::Output output = ryx::readOutputSettings(kId);
    output.colorAdjustments = adjustments;
    ryx::writeOutputSettings(kId, output);
}

} // namespace

class SetupColorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    void init() { enginetest::resetLibrary(); }

    void buildingWritesNothing();
    void eachStepWritesOnce_data();
    void eachStepWritesOnce();
    void backToNeutralRemovesTheMember();
    void positionsSurviveTheRecord();
    void otherComponentsWrittenAsStored();
    void reset_data();
    void reset();
    void storedValuesBeyondTheSliders_data();
    void storedValuesBeyondTheSliders();
};

void SetupColorTest::buildingWritesNothing()
{
    // The spy is in place before the page is built, so a write caused by setting the sliders to
    // their first positions would be counted.
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    Page p;
    QCOMPARE(p.positions(), (QList<int>{0, 100, 100}));
    QCOMPARE(announced.count(), 0);
    QVERIFY(!QSettings().contains(u"screen/output/audience"_s));
}

// Each row moves one slider and expects the other two components at neutral. Two steps of one
// hundredth take brightness from 0 to 0.02, and saturation or contrast from 1 to 1.02.
void SetupColorTest::eachStepWritesOnce_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<ColorAdjustments>("afterTwoSteps");
    QTest::newRow("brightness") << u"Brightness"_s << ColorAdjustments{0.02, 1, 1};
    QTest::newRow("saturation") << u"Saturation"_s << ColorAdjustments{0, 1.02, 1};
    QTest::newRow("contrast") << u"Contrast"_s << ColorAdjustments{0, 1, 1.02};
}

void SetupColorTest::eachStepWritesOnce()
{
    QFETCH(QString, label);
    QFETCH(ColorAdjustments, afterTwoSteps);
    Page p;
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    QSlider* slider = p.slider(label);
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(announced.count(), 1);
    // The signal's first argument is the id of the output that changed, which tells a listener
    // whose settings to read again.
    QCOMPARE(announced.last().value(0).toString(), kId);
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(announced.count(), 2);
    const auto now = stored();
    QVERIFY(now);
    QCOMPARE(now->brightness, afterTwoSteps.brightness);
    QCOMPARE(now->saturation, afterTwoSteps.saturation);
    QCOMPARE(now->contrast, afterTwoSteps.contrast);
}

void SetupColorTest::backToNeutralRemovesTheMember()
{
    Page p;
    QSlider* saturation = p.slider(u"Saturation"_s);
    saturation->setValue(140);
    QVERIFY(stored());
    QCOMPARE(stored()->saturation, 1.4);
    // Saturation was the one component away from neutral. Once it is back, the whole member goes
    // from the record instead of being stored as 0, 1, 1, and the raw bytes are searched to
    // confirm it.
    saturation->setValue(100);
    QVERIFY(!stored());
    const QByteArray raw = QSettings().value(u"screen/output/audience"_s).toByteArray();
    QVERIFY2(!raw.contains("colorAdjustments"), raw.constData());
}

// value / 100 read back times 100 lands a hair below the whole number (0.29 * 100 is
// 28.999...); every position of every slider comes back where the operator left it.
void SetupColorTest::positionsSurviveTheRecord()
{
    for (int v = 0; v <= 200; ++v) {
        {
            // The braces end the first page before the second is built, so the second can get its
            // positions from the record alone. At v = 29 the sliders stand at saturation 29,
            // contrast 171 and brightness -71, stored as 0.29, 1.71 and -0.71.
            Page p;
            p.slider(u"Saturation"_s)->setValue(v);
            p.slider(u"Contrast"_s)->setValue(200 - v);
            p.slider(u"Brightness"_s)->setValue(v - 100);
        }
        Page again;
        const QList<int> expected{v - 100, v, 200 - v};
        QVERIFY2(again.positions() == expected, qPrintable(u"position %1"_s.arg(v)));
    }
    Page p;
    p.slider(u"Saturation"_s)->setValue(29);
    QCOMPARE(stored()->saturation, 0.29);
    QCOMPARE(Page().slider(u"Saturation"_s)->value(), 29);
}

void SetupColorTest::otherComponentsWrittenAsStored()
{
    // 0.004 is less than half a slider step, so the slider shows 0. Moving Contrast has to write
    // back the stored 0.004; taking brightness from the slider's position would flatten it to 0.
    store({0.004, 1, 1});
    Page p;
    QCOMPARE(p.slider(u"Brightness"_s)->value(), 0);
    p.slider(u"Contrast"_s)->setValue(120);
    QCOMPARE(stored()->brightness, 0.004);
    QCOMPARE(stored()->contrast, 1.2);
}

// The last column counts the announcements during Reset: one for the reset itself and one for each
// slider that has to travel back. Nothing moved gives 1, one slider moved gives 2, and saturation
// and contrast both stored away from neutral give 3.
void SetupColorTest::reset_data()
{
    QTest::addColumn<std::optional<ColorAdjustments>>("initial");
    QTest::addColumn<int>("moveBrightnessTo"); // 0: untouched
    QTest::addColumn<int>("writes");
    QTest::newRow("all neutral") << std::optional<ColorAdjustments>() << 0 << 1;
    QTest::newRow("one moved") << std::optional<ColorAdjustments>() << 30 << 2;
    QTest::newRow("stored away from neutral") << std::optional(ColorAdjustments{0, 0.5, 1.5}) << 0 << 3;
}

void SetupColorTest::reset()
{
    QFETCH(std::optional<ColorAdjustments>, initial);
    QFETCH(int, moveBrightnessTo);
    QFETCH(int, writes);
    if (initial)
        store(*initial);
    // Built after the initial value is stored, so the sliders open on it.
    Page p;
    if (moveBrightnessTo)
        p.slider(u"Brightness"_s)->setValue(moveBrightnessTo);
    // Created after the brightness move, whose own announcement would otherwise raise the count by
    // one.
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    auto* button = p.page->findChild<QPushButton*>(u"ColorReset"_s);
    QCOMPARE(button->text(), u"Reset"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(announced.count(), writes);
    QCOMPARE(p.positions(), (QList<int>{0, 100, 100}));
    QVERIFY(!stored());
}

// Another writer (the phone) may store anything: the sliders show the nearest place in
// their range, and the record keeps its value until a slider moves.
void SetupColorTest::storedValuesBeyondTheSliders_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<int>>("positions");
    // 1e308 times 100 no longer fits in a double, yet the slider must rest at its upper end, not
    // at 0 or at a wrapped integer.
    QTest::newRow("huge") << QByteArray(R"({"brightness":1e308,"saturation":1e308,"contrast":-1e9})")
                          << QList<int>{100, 200, 0};
    // -0.5 would be position -50 and 2.5 position 250; they end at 0 and 200, the ends of those
    // sliders.
    QTest::newRow("far below") << QByteArray(R"({"brightness":-1e9,"saturation":-0.5,"contrast":2.5})")
                               << QList<int>{-100, 0, 200};
    // A string, a null and an array each count as absent, so each slider takes its own neutral
    // place.
    QTest::newRow("not numbers") << QByteArray(R"({"brightness":"x","saturation":null,"contrast":[1]})")
                                 << QList<int>{0, 100, 100};
}

void SetupColorTest::storedValuesBeyondTheSliders()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<int>, positions);
    // Written by hand so that the final comparison is byte for byte. Any rewrite by the page, even
    // one with equal values, would be likely to change the text.
    const QByteArray record = R"({"id":"audience","name":"audience","colorAdjustments":)" + json + "}";
    QSettings().setValue(u"screen/output/audience"_s, record);
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    Page p;
    QCOMPARE(p.positions(), positions);
    QCOMPARE(announced.count(), 0);
    QCOMPARE(QSettings().value(u"screen/output/audience"_s).toByteArray(), record);
}

QTEST_MAIN(SetupColorTest)
#include "tst_color.moc"
