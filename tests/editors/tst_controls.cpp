// The inspector's shared controls driven like a person would: colour rows and swatches with
// typed hex and the colour dialog, slider rows in whole steps with one commit per drag,
// choice rows, pills and spin fields, the FOLLOW row and the fitted inspector column on the
// real editor window, and the mouse wheel over unfocused controls scrolling the inspector.
#include "editors/WheelGuard.h"
#include "editors/theme/EditorControls.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/DialogDriver.h"
#include "common/SliderHandle.h"
#include "engine/EngineTestSupport.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// A shown window holding one row, so clicks, keys and focus behave as on screen.
struct Host {
    // Declared before the layout on purpose: members are built in declaration order, and the
    // layout's initialiser below already needs the window's address.
    QWidget window;
    // Installs itself on the window, which then owns it and deletes it, so a test frees neither
    // the layout nor the rows it adds.
    QVBoxLayout* layout = new QVBoxLayout(&window);

    // The width matters to the drag test, which needs a slider more than 100 pixels wide beside
    // its caption and number box.
    Host() { window.resize(360, 120); }
    // Waits until the window is active, because keyboard focus, and with it typed keys and
    // focus-out signals, works only in an active window. Add the rows under test before calling
    // this.
    void show()
    {
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // Searches the whole tree below the window and gives null when nothing matches. It suits hosts
    // with a single widget of that type; where there are more, tests search from a narrower
    // parent.
    template <class W>
    W* find() const
    {
        return window.findChild<W*>();
    }
};

// Replaces the field's text the way a user would. Selecting first makes the first key overwrite
// the old text instead of adding to it, and Return ends the edit so the row parses it.
void typeAndReturn(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// The exact style sheet a swatch is expected to carry. The comparison is by characters, so pass
// the colour as lower case #rrggbb, the form QColor::name() gives; an upper case hex would fail
// although it is the same colour.
QString swatchSheet(const QString& rgb)
{
    return u"background:%1;border:1px solid #2a2a2a;"_s.arg(rgb);
}

// Sends one notch of a common mouse wheel, 120 units, towards the user. Delivery is synchronous,
// so callers can check at once, and a notch the widget ignores is passed on to its parents, which
// is how it can reach the scroll area.
void wheelDown(QWidget* widget)
{
    const QPointF at = QPointF(widget->rect().center());
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The editor window on the engine's active theme of a fresh library.
struct Editor {
    // The dialog gets a raw pointer to this engine, so the engine is built first and has to
    // outlive the dialog.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<ThemeEditorDialog> dialog;

    Editor()
    {
        // Comes before the engine is built, so the engine starts on the reset library and not on
        // what an earlier test left there.
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        dialog = std::make_unique<ThemeEditorDialog>(engine.get());
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }
    // Takes the dialog down while the engine it points to is still alive, and keeps that order
    // even if the members are rearranged.
    ~Editor() { dialog.reset(); }

    // The last FOLLOW combo added and still shown.
    QComboBox* followCombo() const
    {
        // Rows added to the shown window appear at the next event loop pass.
        QTest::qWait(0);
        // Later matches overwrite earlier ones, so the newest row wins. The visibility test leaves
        // out combos of rows that are already hidden, and the result stays null when no combo
        // matches, which callers check.
        QComboBox* found = nullptr;
        for (QComboBox* combo : dialog->inspectorContent->findChildren<QComboBox*>()) {
            if (combo->toolTip() == u"Follow each lower third's own colours, or fix one here"_s && combo->isVisible())
                found = combo;
        }
        return found;
    }
};

} // namespace

// Qt Test runs the private slots in turn and feeds a slot from the one of the same name ending in
// _data, once per row. Every test builds its own Host or Editor, so no widget carries over from
// one row or test to the next.
class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so the names are set before an Editor resets the library or
    // builds an engine.
    void initTestCase() { enginetest::useApplicationNames(); }

    void colorRowHexField_data();
    void colorRowHexField();
    void colorRowDialogStartsFromTheFieldAndKeepsItsAlpha();
    void colorFieldAndSwatch();
    void pickReportsWhenTheFieldWentAwayMeanwhile();
    void sliderRowPositions_data();
    void sliderRowPositions();
    void sliderRowNumberBoxMovesTheSlider();
    void sliderDragCommitsOnceAtRelease();
    void choiceRowAndPills();
    void spinFieldClamps_data();
    void spinFieldClamps();
    void followRowShowsOnlyExactTokens_data();
    void followRowShowsOnlyExactTokens();
    void followRowReportsCommitsAndRebuilds();
    void wheelOverUnfocusedControlsScrollsTheInspector();
    void fittedInspectorIsNeverNarrowerThan376();
};

// Each row types one text into a new colour row. The reported list is what the callback must
// receive, and an empty one means the text was refused, in which case the swatch keeps the initial
// colour.
void ControlsTest::colorRowHexField_data()
{
    QTest::addColumn<bool>("withAlpha");
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QString>("shownFirst");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<QColor>>("reported");
    QTest::addColumn<QString>("swatchAfter");

    const QColor orange(0xff, 0x88, 0x00);
    QColor halfOrange = orange;
    // 128 is 0x80, the leading pair of the typed #80ff8800. With alpha the text is #AARRGGBB,
    // while the swatch style shows just the #ff8800 part.
    halfOrange.setAlpha(128);
    QTest::newRow("no alpha, typed green") << false << orange << u"#FF8800"_s << u"#00ff00"_s
                                           << QList<QColor>{QColor(0, 255, 0)} << u"#00ff00"_s;
    QTest::newRow("alpha, half orange typed") << true << orange << u"#FFFF8800"_s << u"#80ff8800"_s
                                              << QList<QColor>{halfOrange} << u"#ff8800"_s;
    // The spaces around the name must not stop it from being parsed, yet they stay in the field,
    // as the test compares the field with the raw typed text.
    QTest::newRow("a colour name with spaces") << false << orange << u"#FF8800"_s << u"  red "_s
                                               << QList<QColor>{QColor(255, 0, 0)} << u"#ff0000"_s;
    QTest::newRow("junk calls nothing") << true << orange << u"#FFFF8800"_s << u"not a colour"_s << QList<QColor>{}
                                        << u"#ff8800"_s;
    // Four hex digits match none of the lengths QColor reads, so this cannot pass as a short form
    // of the orange already shown.
    QTest::newRow("a cut hex calls nothing") << false << orange << u"#FF8800"_s << u"#ff88"_s << QList<QColor>{}
                                             << u"#ff8800"_s;
}

void ControlsTest::colorRowHexField()
{
    QFETCH(bool, withAlpha);
    QFETCH(QColor, initial);
    QFETCH(QString, shownFirst);
    QFETCH(QString, typed);
    QFETCH(QList<QColor>, reported);
    QFETCH(QString, swatchAfter);

    Host host;
    QList<QColor> calls;
    host.layout->addLayout(makeColorRow(&host.window, u"FILL"_s, initial, u"Fill colour"_s, withAlpha,
                                        [&](const QColor& color) { calls.append(color); }));
    host.show();
    auto* hex = host.find<QLineEdit>();
    auto* swatch = host.find<QPushButton>();
    QVERIFY(hex && swatch);
    // The row writes its own text in upper case, while text typed by the user is left in the case
    // it was typed.
    QCOMPARE(hex->text(), shownFirst);
    QCOMPARE(hex->toolTip(), u"Hex colour"_s);
    QCOMPARE(hex->width(), 80);
    QCOMPARE(swatch->size(), QSize(40, 18));
    // name() without a format drops the alpha, so this holds for the rows with and without alpha.
    QCOMPARE(swatch->styleSheet(), swatchSheet(initial.name()));
    QCOMPARE(host.find<QLabel>()->text(), u"FILL"_s);

    typeAndReturn(hex, typed);
    QCOMPARE(calls, reported);
    // The lists are known to be equally long here, since a failed comparison above would have left
    // the test, so the same index is valid in both.
    for (int i = 0; i < calls.size(); ++i)
        QCOMPARE(calls.at(i).alpha(), reported.at(i).alpha());
    QCOMPARE(swatch->styleSheet(), swatchSheet(swatchAfter));
    // The field keeps what was typed, valid or not.
    QCOMPARE(hex->text(), typed);
    // Leaving the field does not report the same edit again.
    host.window.setFocus();
    QCOMPARE(calls.size(), reported.size());
}

// Opens the dialog twice from the same row: first cancelled with Escape, to see what it starts
// from and that nothing changes, then with a colour picked, to see how the result joins the alpha
// in the field.
void ControlsTest::colorRowDialogStartsFromTheFieldAndKeepsItsAlpha()
{
    Host host;
    QList<QColor> calls;
    host.layout->addLayout(makeColorRow(&host.window, u"FILL"_s, QColor(255, 136, 0), u"Fill colour"_s, true,
                                        [&](const QColor& color) { calls.append(color); }));
    host.show();
    auto* hex = host.find<QLineEdit>();
    auto* swatch = host.find<QPushButton>();
    // Differs from the initial orange in colour and alpha, so a dialog opening on the old colour
    // would be noticed.
    typeAndReturn(hex, u"#80112233"_s);
    // Typing has already reported once; clearing lets the checks below count just what the dialog
    // causes.
    calls.clear();

    test::DialogDriver driver;
    // The handler copies what it sees into these locals, and the checks come later: a failing
    // QCOMPARE inside the lambda would leave the lambda and let the test run on.
    QColor opened;
    QString title;
    bool alphaShown = false;
    // Set up before the click, because the dialog runs its own event loop and the click does not
    // return until the dialog has been answered.
    driver.drive<QColorDialog>([&](QColorDialog* dialog) {
        opened = dialog->currentColor();
        title = dialog->windowTitle();
        alphaShown = dialog->testOption(QColorDialog::ShowAlphaChannel);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(opened.name(QColor::HexArgb), u"#80112233"_s);
    QCOMPARE(title, u"Fill colour"_s);
    QVERIFY(alphaShown);
    // Cancelled: nothing reported, nothing restyled.
    QVERIFY(calls.isEmpty());
    QCOMPARE(hex->text(), u"#80112233"_s);

    // The picked green is opaque, but the field holds alpha 0x80 from #80112233. The row has to
    // put that alpha back, so the report is #8000ff00 and not #ff00ff00.
    driver.pickColor(QColor(0, 255, 0));
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.first().name(QColor::HexArgb), u"#8000ff00"_s);
    QCOMPARE(hex->text(), u"#8000FF00"_s);
    QCOMPARE(swatch->styleSheet(), swatchSheet(u"#00ff00"_s));
}

void ControlsTest::colorFieldAndSwatch()
{
    Host host;
    QList<QColor> fieldCalls;
    QList<QColor> swatchCalls;
    // The starting colour has alpha 0x40 so that the checks can show it being left out of the
    // text, which reads #801020 and not #40801020.
    host.layout->addWidget(makeColorField(&host.window, QColor(0x80, 0x10, 0x20, 0x40), u"Text colour"_s,
                                          [&](const QColor& color) { fieldCalls.append(color); }));
    QPushButton* alone = makeColorSwatch(&host.window, QColor(1, 2, 3), u"Shadow colour"_s,
                                         [&](const QColor& color) { swatchCalls.append(color); });
    host.layout->addWidget(alone);
    host.show();

    auto* hex = host.find<QLineEdit>();
    // The host holds two swatches. Going through the hex field's parent finds the one that belongs
    // to the field and not the lone one.
    QWidget* field = hex->parentWidget();
    auto* fieldSwatch = field->findChild<QPushButton*>();
    // A field never edits alpha: no alpha in the text, none offered by the dialog.
    QCOMPARE(hex->text(), u"#801020"_s);
    QCOMPARE(hex->font().pixelSize(), 11);
    QCOMPARE(field->layout()->spacing(), 6);
    test::DialogDriver driver;
    // Starts as true so the check below fails if the handler does not run; starting as false would
    // let it pass without a dialog.
    bool alphaShown = true;
    driver.drive<QColorDialog>([&](QColorDialog* dialog) {
        alphaShown = dialog->testOption(QColorDialog::ShowAlphaChannel);
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTest::mouseClick(fieldSwatch, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QVERIFY(!alphaShown);
    driver.pickColor(QColor(0x12, 0x34, 0x56));
    QTest::mouseClick(fieldSwatch, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(hex->text(), u"#123456"_s);
    QCOMPARE(fieldCalls, QList<QColor>{QColor(0x12, 0x34, 0x56)});

    // The lone swatch keeps its colour in its property and opens the dialog on it.
    QCOMPARE(alone->toolTip(), u"Shadow colour"_s);
    QCOMPARE(alone->property(kSwatchColorProperty).value<QColor>(), QColor(1, 2, 3));
    // Two dialogs follow on the lone swatch. The first is answered with 200, 100, 50, which is
    // #c86432, and the second is cancelled, so it shows what the swatch remembered without adding
    // a report.
    driver.pickColor(QColor(200, 100, 50));
    QTest::mouseClick(alone, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    driver.cancelColor();
    QTest::mouseClick(alone, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    // Takes the last two entries because the field's swatch opened dialogs with the same driver
    // before. The first of them is the original #010203, the second the colour just picked, so the
    // swatch's property follows the pick.
    QCOMPARE(driver.seen().mid(driver.seen().size() - 2), (QStringList{u"#010203"_s, u"#c86432"_s}));
    QCOMPARE(swatchCalls, QList<QColor>{QColor(200, 100, 50)});
    QCOMPARE(alone->property(kSwatchColorProperty).value<QColor>(), QColor(200, 100, 50));
    QCOMPARE(alone->styleSheet(), swatchSheet(u"#c86432"_s));
}

// Covers a rebuild of the inspector while the colour dialog is open. The row must notice that its
// hex field no longer exists and still restyle the swatch and report the colour.
void ControlsTest::pickReportsWhenTheFieldWentAwayMeanwhile()
{
    Host host;
    QList<QColor> calls;
    host.layout->addLayout(makeColorRow(&host.window, u"FILL"_s, QColor(255, 136, 0), u"Fill colour"_s, false,
                                        [&](const QColor& color) { calls.append(color); }));
    host.show();
    // A QPointer turns null when its widget is deleted, so the check after the dialog can confirm
    // that the field really went away.
    QPointer<QLineEdit> hex = host.find<QLineEdit>();
    auto* swatch = host.find<QPushButton>();

    // The dialog runs an event loop; the row's field is gone by the time it returns.
    test::DialogDriver driver;
    driver.drive<QColorDialog>([&](QColorDialog* dialog) {
        delete hex.data();
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            // The dialog's number boxes contain line edits too, with the spin box as parent.
            // Skipping those leaves the edit that takes a hex colour.
            if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) {
                edit->selectAll();
                QTest::keyClicks(edit, u"#0000ff"_s);
                QTest::keyClick(edit, Qt::Key_Return);
            }
        }
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    QVERIFY(!hex);
    QCOMPARE(calls, QList<QColor>{QColor(0, 0, 255)});
    QCOMPARE(swatch->styleSheet(), swatchSheet(u"#0000ff"_s));
}

// A position counts whole steps from the minimum, so the last one is the range divided by the
// step. For 0 to 1 by 0.05 that is 20; the value 0.5 sits at 10, and moving to 5 reports 0.25.
void ControlsTest::sliderRowPositions_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("lastPosition");
    QTest::addColumn<int>("startPosition");
    QTest::addColumn<int>("movedTo");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("reported");

    QTest::newRow("0..1 by 0.05") << 0.0 << 1.0 << 0.05 << 2 << 0.5 << 20 << 10 << 5 << u"0.25"_s << 0.25;
    // 2.4 divided by 0.05 is 48, but neither 0.1 nor 0.05 is exact in binary, so a count cut down
    // to 47 would lose the top value.
    QTest::newRow("0.1..2.5 by 0.05 at the top") << 0.1 << 2.5 << 0.05 << 2 << 2.5 << 48 << 48 << 48 << u"2.50"_s
                                                 << 2.5;
    // Positions start at the minimum and not at zero: 1.0 is (1.0 - 0.1) / 0.05 = 18 steps up, and
    // position 0 means 0.1.
    QTest::newRow("0.1..2.5 by 0.05 to the bottom") << 0.1 << 2.5 << 0.05 << 2 << 1.0 << 48 << 18 << 0
                                                    << u"0.10"_s << 0.1;
    // The range holds a fifth of a step, yet the slider keeps one position to move to. One full
    // step would be 0.05, so the result must be held at the maximum, 0.01.
    QTest::newRow("range below one step") << 0.0 << 0.01 << 0.05 << 2 << 0.0 << 1 << 0 << 1 << u"0.01"_s << 0.01;
    // With a negative minimum, 45 lies 225 steps above -180, and position 90 is -180 + 90 = -90.
    QTest::newRow("whole degrees") << -180.0 << 180.0 << 1.0 << 0 << 45.0 << 360 << 225 << 90 << u"-90"_s << -90.0;
}

void ControlsTest::sliderRowPositions()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(double, step);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(int, lastPosition);
    QFETCH(int, startPosition);
    QFETCH(int, movedTo);
    QFETCH(QString, shown);
    QFETCH(double, reported);

    Host host;
    QList<double> changes;
    int commits = 0;
    host.layout->addLayout(makeSliderRow(&host.window, u"SIZE"_s, value, minimum, maximum, step, decimals,
                                         [&](double v) { changes.append(v); }, [&] { ++commits; }));
    auto* slider = host.find<QSlider>();
    auto* box = host.find<QDoubleSpinBox>();
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), lastPosition);
    QCOMPARE(slider->value(), startPosition);
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(host.find<QLabel>()->minimumWidth(), 52);
    QCOMPARE(box->minimumWidth(), 72);

    // A slider signals only real changes. The row that starts at 48 and ends at 48 therefore goes
    // to 47 first; for the others the second call changes nothing. A row starting and ending at 0
    // would not work, since -1 is clamped back to 0.
    slider->setValue(movedTo == slider->value() ? movedTo - 1 : movedTo);
    slider->setValue(movedTo);
    QCOMPARE(box->text(), shown);
    // Guards the next line, as last() must not be called on an empty list.
    QVERIFY(!changes.isEmpty());
    // QCOMPARE on doubles allows a tiny relative difference, so rounding in minimum plus position
    // times step does not fail the row.
    QCOMPARE(changes.last(), reported);
    // A change without a release is no commit.
    QCOMPARE(commits, 0);
}

// Follows the link between box and slider in both directions, and counts commits apart from
// changes, since one commit stands for one undo step.
void ControlsTest::sliderRowNumberBoxMovesTheSlider()
{
    Host host;
    QList<double> changes;
    int commits = 0;
    host.layout->addLayout(makeSliderRow(&host.window, u"DIM"_s, 0.0, 0.0, 1.0, 0.05, 2,
                                         [&](double v) { changes.append(v); }, [&] { ++commits; }));
    host.show();
    auto* slider = host.find<QSlider>();
    auto* box = host.find<QDoubleSpinBox>();
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, u"0.73"_s);
    QTest::keyClick(box, Qt::Key_Return);
    // 0.73 lies 14.6 steps up, so the slider goes to the nearest position, 15. The reported value
    // stays the typed 0.73 and is not pulled to the slider's 0.75.
    QCOMPARE(slider->value(), 15);
    QCOMPARE(changes.last(), 0.73);
    QCOMPARE(commits, 1);
    // Leaving the box after Return is no second undo step.
    slider->setFocus();
    QCOMPARE(commits, 1);
    // The slider set from the box reports nothing of its own.
    QVERIFY(!changes.contains(0.75));

    // Keys on the slider change without committing; the next editing finish commits them.
    QTest::keyClick(slider, Qt::Key_Right);
    // The key steps from the slider's position and not from the typed number: 15 becomes 16, which
    // is 0.80, where 0.73 plus a step would be 0.78.
    QCOMPARE(slider->value(), 16);
    QCOMPARE(box->text(), u"0.80"_s);
    QCOMPARE(changes.last(), 0.8);
    QCOMPARE(commits, 1);
    // Entering and leaving the box ends an edit without typing. As the key press left an
    // uncommitted change, this time it counts and brings the commits to 2.
    box->setFocus();
    slider->setFocus();
    QCOMPARE(commits, 2);
}

void ControlsTest::sliderDragCommitsOnceAtRelease()
{
    Host host;
    QList<double> changes;
    int commits = 0;
    host.layout->addLayout(makeSliderRow(&host.window, u"ANGLE"_s, 0.0, 0.0, 360.0, 1.0, 0,
                                         [&](double v) { changes.append(v); }, [&] { ++commits; }));
    host.show();
    auto* slider = host.find<QSlider>();
    // The handle starts at the left end, so the slider needs room for the 60 pixel drag.
    QVERIFY(slider->width() > 100);
    // The press has to land on the handle itself; a press on the groove would page or jump the
    // slider instead of starting a drag.
    const QPoint from = ryx::test::sliderHandleRect(slider).center();
    QTest::mousePress(slider, Qt::LeftButton, {}, from);
    // Six moves of 10 pixels. The 361 positions are spread over a slider narrower than the 360
    // pixel window, so each move crosses several and must give a new, larger value, hence at least
    // six changes.
    for (int dx = 10; dx <= 60; dx += 10)
        QTest::mouseMove(slider, from + QPoint(dx, 0));
    QCOMPARE(commits, 0);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, from + QPoint(60, 0));
    QCOMPARE(commits, 1);
    QVERIFY2(changes.size() >= 6, qPrintable(QString::number(changes.size())));
    for (int i = 1; i < changes.size(); ++i)
        QVERIFY(changes.at(i) > changes.at(i - 1));
    // Minimum 0 and step 1 make position and value the same number, so no conversion is needed
    // here.
    QCOMPARE(changes.last(), double(slider->value()));
    QCOMPARE(host.find<QDoubleSpinBox>()->value(), double(slider->value()));
}

void ControlsTest::choiceRowAndPills()
{
    Host host;
    QList<int> choices;
    QList<int> pillChoices;
    QHBoxLayout* alignRow = makeChoiceRow(&host.window, u"ALIGN"_s, {u"L"_s, u"C"_s, u"R"_s}, 1,
                                          [&](int index) { choices.append(index); });
    // Index 7 is outside the two choices. It must leave both buttons unchecked, which is how a row
    // shows a value that matches none of its choices.
    QHBoxLayout* noneRow = makeChoiceRow(&host.window, u"NONE"_s, {u"A"_s, u"B"_s}, 7, [](int) {});
    host.layout->addLayout(alignRow);
    host.layout->addLayout(noneRow);
    QWidget* pills = makeSegmentedPills(&host.window, {u"In"_s, u"Out"_s, u"Both"_s}, 2, u"When it moves"_s,
                                        [&](int index) { pillChoices.append(index); });
    host.layout->addWidget(pills);
    host.show();

    // Caption, stretch, then the buttons.
    const auto buttons = [](QHBoxLayout* row) {
        QList<QToolButton*> found;
        for (int i = 2; i < row->count(); ++i)
            found.append(qobject_cast<QToolButton*>(row->itemAt(i)->widget()));
        return found;
    };
    const QList<QToolButton*> align = buttons(alignRow);
    const QList<QToolButton*> none = buttons(noneRow);
    QCOMPARE(align.size(), 3);
    QCOMPARE(none.size(), 2);
    QCOMPARE(alignRow->itemAt(0)->widget()->minimumWidth(), 52);
    QVERIFY(alignRow->itemAt(1)->spacerItem());
    QCOMPARE(align.at(2)->text(), u"R"_s);
    QVERIFY(align.at(1)->isChecked() && !align.at(0)->isChecked() && !align.at(2)->isChecked());
    QVERIFY(!none.at(0)->isChecked() && !none.at(1)->isChecked());
    QCOMPARE(align.at(0)->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(align.at(2), Qt::LeftButton);
    QTest::mouseClick(align.at(2), Qt::LeftButton);
    QTest::mouseClick(align.at(0), Qt::LeftButton);
    // The second click on R reports again although R was already chosen, so a callback has to cope
    // with a repeated index. The buttons still exclude each other, as the next check shows.
    QCOMPARE(choices, (QList<int>{2, 2, 0}));
    QVERIFY(align.at(0)->isChecked() && !align.at(2)->isChecked());

    QCOMPARE(pills->objectName(), u"SegPill"_s);
    QCOMPARE(pills->parentWidget(), &host.window);
    const QList<QToolButton*> segments = pills->findChildren<QToolButton*>();
    QCOMPARE(segments.size(), 3);
    for (QToolButton* segment : segments) {
        QCOMPARE(segment->objectName(), u"SegBtn"_s);
        QCOMPARE(segment->toolTip(), u"When it moves"_s);
        QCOMPARE(segment->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
    QVERIFY(segments.at(2)->isChecked());
    // The buttons share the capsule's width.
    QVERIFY(qAbs(segments.at(0)->width() - segments.at(2)->width()) <= 1);
    // The widths add up to the whole capsule, so the pills have no margins or gaps. The check
    // above allows one pixel because a width may not divide evenly by three.
    QCOMPARE(segments.at(0)->width() + segments.at(1)->width() + segments.at(2)->width(), pills->width());
    QTest::mouseClick(segments.at(0), Qt::LeftButton);
    QTest::mouseClick(segments.at(0), Qt::LeftButton);
    // As in the choice row, clicking the chosen segment again repeats the report.
    QCOMPARE(pillChoices, (QList<int>{0, 0}));
    QVERIFY(segments.at(0)->isChecked() && !segments.at(2)->isChecked());
}

// The rows rely on the range 0 to 100 and the step 5 that the test passes in. Opening outside the
// range corrects the value without a report, since nobody edited anything.
void ControlsTest::spinFieldClamps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QList<int>>("reported");

    QTest::newRow("above the range opens at the top") << 150 << QList<int>{} << QString() << 100 << QList<int>{};
    QTest::newRow("below the range opens at the bottom") << -5 << QList<int>{} << QString() << 0 << QList<int>{};
    QTest::newRow("Up at the top stays and reports nothing")
        << 100 << QList<int>{Qt::Key_Up} << QString() << 100 << QList<int>{};
    // The step is 5, so from 50 the keys give 55, 50 and 45, with one report for each.
    QTest::newRow("arrows report at once, by the step")
        << 50 << QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Down} << QString() << 45 << QList<int>{55, 50, 45};
    // 42 is no multiple of the step and is kept, as the step applies to the arrows and not to
    // typed numbers. The 4 on the way must not be reported.
    QTest::newRow("typed digits report once, at Return") << 50 << QList<int>{} << u"42"_s << 42 << QList<int>{42};
}

void ControlsTest::spinFieldClamps()
{
    QFETCH(int, value);
    QFETCH(QList<int>, keys);
    QFETCH(QString, typed);
    QFETCH(int, shown);
    QFETCH(QList<int>, reported);

    Host host;
    QList<int> calls;
    QWidget* field = makeSpinField(&host.window, value, 0, 100, 5, u"px"_s, u"Width"_s,
                                   [&](int v) { calls.append(v); });
    host.layout->addWidget(field);
    // A second field with neither unit nor caption, there for the label count below: the window
    // must hold just the two labels of the first field.
    host.layout->addWidget(makeSpinField(&host.window, 3, 1, 9, 1, {}, {}, [](int) {}));
    host.show();
    auto* spin = field->findChild<QSpinBox*>();
    QCOMPARE(spin->value(), qBound(0, value, 100));
    QVERIFY(!spin->keyboardTracking());
    QVERIFY(spin->minimumWidth() >= 68);
    QStringList labels;
    for (QLabel* label : field->findChildren<QLabel*>())
        labels.append(label->text());
    // Sorted so the check does not depend on the order in which the labels were created; capitals
    // sort before small letters, so Width comes first.
    labels.sort();
    QCOMPARE(labels, (QStringList{u"Width"_s, u"px"_s}));
    // Empty unit and caption texts leave their labels out.
    QCOMPARE(host.window.findChildren<QLabel*>().size(), 2);

    spin->setFocus();
    for (int key : keys)
        QTest::keyClick(spin, Qt::Key(key));
    if (!typed.isEmpty()) {
        spin->selectAll();
        QTest::keyClicks(spin, typed);
        // Holds only for rows without arrow keys, because those would already have reported. Keep
        // keys and typed text in separate rows.
        QVERIFY(calls.isEmpty());
        QTest::keyClick(spin, Qt::Key_Return);
    }
    QCOMPARE(spin->value(), shown);
    QCOMPARE(calls, reported);
}

// Tokens match by exact spelling and case. Whatever differs, even in one letter, is shown as a
// fixed colour and not as the token it resembles.
void ControlsTest::followRowShowsOnlyExactTokens_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("shown");
    QTest::newRow("accent") << u"{{accent}}"_s << u"Accent"_s;
    QTest::newRow("text") << u"{{text}}"_s << u"Text"_s;
    QTest::newRow("dim text") << u"{{textDim}}"_s << u"Text (dim)"_s;
    QTest::newRow("panel") << u"{{panel}}"_s << u"Panel"_s;
    QTest::newRow("another case") << u"{{Accent}}"_s << u"Fixed colour"_s;
    QTest::newRow("dim text lower case") << u"{{textdim}}"_s << u"Fixed colour"_s;
    QTest::newRow("empty") << QString() << u"Fixed colour"_s;
    QTest::newRow("a colour") << u"#c8102e"_s << u"Fixed colour"_s;
}

void ControlsTest::followRowShowsOnlyExactTokens()
{
    QFETCH(QString, token);
    QFETCH(QString, shown);
    Editor editor;
    int calls = 0;
    editor.dialog->addFollowColorRow(token, [&](const QString&) { ++calls; });
    QComboBox* combo = editor.followCombo();
    QVERIFY(combo);
    QCOMPARE(combo->currentText(), shown);
    // Four tokens and the fixed colour, which comes last at index 4.
    QCOMPARE(combo->count(), 5);
    QCOMPARE(combo->itemData(4).toString(), QString());
    // Choosing the starting entry while the row is built must not look like a choice by the user.
    QCOMPARE(calls, 0);
}

void ControlsTest::followRowReportsCommitsAndRebuilds()
{
    Editor editor;
    QStringList tokens;
    editor.dialog->addFollowColorRow(u"{{text}}"_s, [&](const QString& token) { tokens.append(token); });
    QComboBox* combo = editor.followCombo();
    QVERIFY(combo);
    QSignalSpy committed(editor.dialog->canvas, &ObjectCanvasWidget::committed);
    combo->setFocus();
    // The entries follow the order Accent, Text, Text (dim), Panel, so one step down from Text
    // gives the dim text token.
    QTest::keyClick(combo, Qt::Key_Down);
    QCOMPARE(tokens, QStringList{u"{{textDim}}"_s});
    // One choice makes one commit on the canvas, besides the call to the row's own callback.
    QCOMPARE(committed.size(), 1);
    // The row is rebuilt away, or left as it was where nothing rebuilds it yet; either way
    // the combo survives its own signal and the next event loop pass.
    QTest::qWait(0);

    QStringList fixedTokens;
    editor.dialog->addFollowColorRow(u"{{panel}}"_s, [&](const QString& token) { fixedTokens.append(token); });
    QComboBox* last = editor.followCombo();
    // The second part proves that the lookup found the new row and not the first one, which may
    // still be there.
    QVERIFY(last && last != combo);
    QCOMPARE(last->currentText(), u"Panel"_s);
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Down);
    QCOMPARE(fixedTokens, QStringList{QString()});
}

// Sends the same notch to a spin box, a combo box and a slider, first without focus, when the
// inspector must scroll and no value may change, and then with focus, when the control takes the
// notch.
void ControlsTest::wheelOverUnfocusedControlsScrollsTheInspector()
{
    Editor editor;
    ThemeEditorDialog* dialog = editor.dialog.get();
    QVBoxLayout* inspector = dialog->inspectorLayout;
    QList<double> sliderChanges;
    // The dialog may have sliders of its own, so the new one is found below as the one not in this
    // list.
    const QList<QSlider*> earlier = dialog->findChildren<QSlider*>();
    inspector->addLayout(makeSliderRow(dialog, u"X"_s, 0.5, 0.0, 1.0, 0.05, 2,
                                       [&](double v) { sliderChanges.append(v); }, [] {}));
    QWidget* field = makeSpinField(dialog, 10, 0, 100, 1, u"px"_s, {}, [](int) {});
    inspector->addWidget(field);
    auto* combo = new QComboBox;
    combo->addItems({u"One"_s, u"Two"_s, u"Three"_s});
    inspector->addWidget(combo);
    // Room to scroll.
    auto* filler = new QWidget;
    filler->setFixedHeight(3000);
    inspector->addWidget(filler);
    // Called once the three controls are in the dialog, before their focus policy and wheel
    // handling are checked.
    WheelGuard::installOn(dialog);
    QTest::qWait(0);

    QSlider* slider = nullptr;
    for (QSlider* candidate : dialog->findChildren<QSlider*>()) {
        if (!earlier.contains(candidate))
            slider = candidate;
    }
    auto* spin = field->findChild<QSpinBox*>();
    QVERIFY(slider && spin);
    QScrollBar* bar = dialog->inspectorScroll->verticalScrollBar();
    // The scroll range is worked out when the layout runs in the event loop, so this retries
    // instead of checking once.
    QTRY_VERIFY(bar->maximum() > 0);

    const QList<QWidget*> controls{spin, combo, slider};
    for (QWidget* control : controls) {
        dialog->setFocus();
        QVERIFY(!control->hasFocus());
        // StrongFocus takes focus by click and Tab but not by wheel. With WheelFocus the notch
        // itself would focus the control and then change it.
        QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
        // Back to the top each time, so a scroll caused by the previous control cannot pass for
        // this one's.
        bar->setValue(0);
        wheelDown(control);
        QVERIFY2(bar->value() > 0, control->metaObject()->className());
    }
    QCOMPARE(spin->value(), 10);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(slider->value(), 10);
    QVERIFY(sliderChanges.isEmpty());

    // Focused, each takes the wheel itself; the spin box by a real click into it.
    bar->setValue(0);
    // The controls may lie below the visible part, and a click needs the spin box in view. This
    // can move the bar, so its position is read only after the click.
    dialog->inspectorScroll->ensureWidgetVisible(spin);
    QTest::mouseClick(spin, Qt::LeftButton, {}, spin->rect().center());
    QVERIFY(spin->hasFocus());
    int scrolled = bar->value();
    wheelDown(spin);
    QCOMPARE(spin->value(), 9);
    QCOMPARE(bar->value(), scrolled);
    combo->setFocus();
    wheelDown(combo);
    QCOMPARE(combo->currentIndex(), 1);
    slider->setFocus();
    wheelDown(slider);
    // Checks just that it moved: how far one notch takes a slider depends on the system's scroll
    // lines setting.
    QVERIFY(slider->value() != 10);
    QCOMPARE(sliderChanges.size(), 1);
}

void ControlsTest::fittedInspectorIsNeverNarrowerThan376()
{
    Editor editor;
    ThemeEditorDialog* dialog = editor.dialog.get();
    dialog->fitInspectorWidth();
    // Works out the expected width independently: what the content needs, but at least 360. The
    // scroll area and column are 16 wider, which gives the lower limit of 376.
    const int narrowest = std::max(360, dialog->inspectorContent->minimumSizeHint().width());
    QCOMPARE(dialog->inspectorContent->maximumWidth(), narrowest);
    QCOMPARE(dialog->inspectorScroll->width(), narrowest + 16);
    QCOMPARE(dialog->inspectorColumn->width(), narrowest + 16);
    QVERIFY(dialog->inspectorColumn->width() >= 376);

    auto* wide = new QWidget;
    wide->setMinimumWidth(520);
    dialog->inspectorLayout->addWidget(wide);
    dialog->fitInspectorWidth();
    const int widened = dialog->inspectorContent->maximumWidth();
    // At least and not exactly 520, because the layout's margins may add to the widget's own
    // minimum.
    QVERIFY(widened >= 520);
    QCOMPARE(dialog->inspectorContent->minimumWidth(), widened);
    QCOMPARE(dialog->inspectorColumn->width(), widened + 16);

    // Deleting the widget also takes it out of the layout. The next fit must shrink to the first
    // width, so the minimum of 520 or more set by the previous fit must not hold the column open.
    delete wide;
    dialog->fitInspectorWidth();
    QCOMPARE(dialog->inspectorContent->maximumWidth(), narrowest);
    QCOMPARE(dialog->inspectorScroll->width(), narrowest + 16);
    QCOMPARE(dialog->inspectorColumn->width(), narrowest + 16);
    QVERIFY(dialog->inspectorColumn->width() >= 376);
}

// Supplies main() with the application object that widgets need. The test class is declared in
// this source file, so its moc output has to be included here, after the class.
QTEST_MAIN(ControlsTest)
#include "tst_controls.moc"
