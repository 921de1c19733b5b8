// The SHAPE section of the theme editor's inspector: fill only outside lower-third
// templates, the followed colour, the outline form and "Size to text" with its paddings and
// strip on lower-third templates, each through its real control with its undo steps.
#include "editors/theme/ThemeEditorDialog.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "editors/ObjectPanelDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::ObjectPanelDriver;
using ryx::test::panelObject;
using ryx::test::panelTemplate;

namespace {

// A content template and a lower third, each with two texts and the shape at index 2.
Theme shapeTheme(const QString& fillToken = {}, const QString& shapePath = u"rect"_s)
{
    ThemeObject shape = panelObject(u"bar"_s, 1);
    shape.fillToken = fillToken;
    shape.shapePath = shapePath;
    shape.fillColor = QColor(10, 20, 30);
    // The shape goes in last, so the tests reach it as object 2. The two texts before it are what
    // "Size to text" later collects as targets, in this order.
    const QList<ThemeObject> objects = {panelObject(u"name"_s, 0), panelObject(u"role"_s, 0), shape};
    Theme theme;
    theme.name = u"Shapes"_s;
    // Both templates hold the same three objects, so any difference in the offered rows comes from
    // the template kind alone. "LT" has to stay at index 1, because the drag test edits slides[1]
    // directly.
    theme.slides = {panelTemplate(u"Lyrics"_s, objects), panelTemplate(u"LT"_s, objects, u"lowerThird"_s)};
    return theme;
}

// Finds the box by its caption among the check boxes currently shown. Null means the option is not
// offered, and the tests for other templates rely on that result.
QCheckBox* sizeToText(const ObjectPanelDriver& editor)
{
    for (QCheckBox* box : editor.shown<QCheckBox>()) {
        if (box->text() == u"Size to text"_s)
            return box;
    }
    return nullptr;
}

// Clicks the box's indicator: the check box spans the panel, its text does not.
void toggle(ObjectPanelDriver& editor)
{
    QCheckBox* box = sizeToText(editor);
    QVERIFY(box);
    // An x of 6 stays near the left edge where the indicator sits, and half the height keeps the
    // click centred for any row height. Callers read the object and its rows right afterwards, so
    // the editor settles before returning.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    editor.settle();
}

} // namespace

// Each test builds its own editor from a fresh theme and compares undo steps with a count taken
// just before the edit, so neither set-up nor selection affects the result.
class ShapeTest : public QObject {
    Q_OBJECT

private slots:
    void otherTemplatesOfferOnlyTheFill_data();
    void otherTemplatesOfferOnlyTheFill();
    void followedFillHidesTheFillRow();
    void unknownOutlineShowsRectUntilChosen();
    void sizeToTextTargetsEveryText();
    void stripGivesItsThickness();
    void sidesDragSetsBothSidesInOneStep();
};

void ShapeTest::otherTemplatesOfferOnlyTheFill_data()
{
    // The column name and type must match the QFETCH in the test of the same name without "_data".
    QTest::addColumn<QString>("token");
    QTest::newRow("fixed colour") << QString();
    // With a token set, the lower third would hide FILL. This row checks that a content template
    // still shows it and still leaves out FOLLOW.
    QTest::newRow("with a fill token") << u"{{accent}}"_s;
}

void ShapeTest::otherTemplatesOfferOnlyTheFill()
{
    QFETCH(QString, token);
    ObjectPanelDriver editor(shapeTheme(token));
    editor.show(u"Lyrics"_s, 2);
    QVERIFY(editor.shownTexts().contains(u"SHAPE"_s));
    QVERIFY(editor.hasRow(u"FILL"_s));
    for (const QString& caption : {u"FOLLOW"_s, u"KIND"_s, u"SIDES"_s, u"STRIP"_s})
        QVERIFY2(!editor.hasRow(caption), qPrintable(caption));
    QVERIFY(!sizeToText(editor));

    const qsizetype before = editor.undoSteps();
    QLineEdit* hex = editor.inRow<QLineEdit>(u"FILL"_s);
    QVERIFY(hex);
    hex->setFocus();
    hex->selectAll();
    // Everything is selected first, so typing replaces the old value. The text reads as alpha,
    // red, green, blue: 80 is 128 in decimal, FF is 255, which gives a half-transparent red.
    // Return commits it as one undo step.
    QTest::keyClicks(hex, u"#80FF0000"_s);
    QTest::keyClick(hex, Qt::Key_Return);
    QCOMPARE(editor.object(2).color, QColor(255, 0, 0, 128));
    // Editing the fill leaves the token as it was, even where no FOLLOW row shows it.
    QCOMPARE(editor.object(2).fillToken, token);
    QCOMPARE(editor.undoSteps(), before + 1);
}

void ShapeTest::followedFillHidesTheFillRow()
{
    ObjectPanelDriver editor(shapeTheme(u"{{accent}}"_s));
    editor.show(u"LT"_s, 2);
    QCOMPARE(editor.inRow<QComboBox>(u"FOLLOW"_s)->currentText(), u"Accent"_s);
    QVERIFY(!editor.hasRow(u"FILL"_s));

    const qsizetype before = editor.undoSteps();
    // Going back to a fixed colour empties the token and brings FILL back, both within a single
    // undo step.
    editor.choose(u"FOLLOW"_s, u"Fixed colour"_s);
    QCOMPARE(editor.object(2).fillToken, QString());
    QVERIFY(editor.hasRow(u"FILL"_s));
    QCOMPARE(editor.undoSteps(), before + 1);
}

void ShapeTest::unknownOutlineShowsRectUntilChosen()
{
    ObjectPanelDriver editor(shapeTheme({}, u"star"_s));
    editor.show(u"LT"_s, 2);
    QCOMPARE(editor.checkedIn(u"KIND"_s), u"Rect"_s);
    // "star" matches none of the four options, so Rect is only what the panel displays. Opening
    // the section must not overwrite the stored outline.
    QCOMPARE(editor.object(2).shapePath, u"star"_s);
    // Captions and stored names differ, for example Pill is stored as "capsule". Rect comes last,
    // when Round is the current choice, so clicking it is a real change with its own undo step.
    const struct {
        QString option;
        QString stored;
    } kinds[] = {{u"Pill"_s, u"capsule"_s}, {u"Oval"_s, u"ellipse"_s}, {u"Round"_s, u"rounded"_s}, {u"Rect"_s, u"rect"_s}};
    for (const auto& [option, stored] : kinds) {
        const qsizetype before = editor.undoSteps();
        editor.clickIn(u"KIND"_s, option);
        QCOMPARE(editor.object(2).shapePath, stored);
        QCOMPARE(editor.undoSteps(), before + 1);
    }
}

void ShapeTest::sizeToTextTargetsEveryText()
{
    ObjectPanelDriver editor(shapeTheme());
    editor.show(u"LT"_s, 2);
    QCheckBox* box = sizeToText(editor);
    QVERIFY(box && !box->isChecked());
    QVERIFY(!editor.hasRow(u"SIDES"_s));

    toggle(editor);
    QVERIFY(editor.object(2).autoPlace);
    // This is a copy and does not follow later edits, which is why it is read again after the box
    // has been switched off and on.
    AutoPlace placement = *editor.object(2).autoPlace;
    // Both texts become targets in list order, and the shape itself is not among them.
    QCOMPARE(placement.targets, (QStringList{u"name"_s, u"role"_s}));
    QCOMPARE(placement.axes, AutoPlaceAxes::Both);
    QCOMPARE(placement.padding.top, 12.0);
    QCOMPARE(placement.padding.bottom, 12.0);
    QCOMPARE(placement.padding.leading, 24.0);
    QCOMPARE(placement.padding.trailing, 24.0);
    QCOMPARE(placement.pin, AutoPlacePin::None);
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"SIDES"_s)->value(), 24.0);
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"TOP/BOT"_s)->value(), 12.0);

    // Off and on again starts over from the fixed paddings and no strip.
    editor.typeIn(u"TOP/BOT"_s, u"-8"_s);
    editor.clickIn(u"STRIP"_s, u"Top"_s);
    // TOP/BOT accepts negative values, and the one typed number reaches the bottom padding too.
    QCOMPARE(editor.object(2).autoPlace->padding.bottom, -8.0);
    toggle(editor);
    QVERIFY(!editor.object(2).autoPlace);
    QVERIFY(!editor.hasRow(u"SIDES"_s));
    toggle(editor);
    placement = *editor.object(2).autoPlace;
    QCOMPARE(placement.padding.top, 12.0);
    QCOMPARE(placement.padding.bottom, 12.0);
    QCOMPARE(placement.pin, AutoPlacePin::None);
    // Switching the box off drops the whole placement, thickness included. Choosing None for the
    // strip, by contrast, keeps the thickness.
    QCOMPARE(placement.thickness, 0.0);
}

void ShapeTest::stripGivesItsThickness()
{
    ObjectPanelDriver editor(shapeTheme());
    editor.show(u"LT"_s, 2);
    toggle(editor);
    QVERIFY(!editor.hasRow(u"THICK"_s));

    // A new placement has thickness 0, so the first strip chosen receives 6 and the THICK row
    // appears with that value.
    editor.clickIn(u"STRIP"_s, u"Bottom"_s);
    QCOMPARE(editor.object(2).autoPlace->pin, AutoPlacePin::Bottom);
    QCOMPARE(editor.object(2).autoPlace->thickness, 6.0);
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"THICK"_s)->value(), 6.0);

    editor.typeIn(u"THICK"_s, u"15"_s);
    // Changing the edge keeps the typed 15 instead of returning to 6. Left is stored as Leading.
    editor.clickIn(u"STRIP"_s, u"Left"_s);
    QCOMPARE(editor.object(2).autoPlace->pin, AutoPlacePin::Leading);
    QCOMPARE(editor.object(2).autoPlace->thickness, 15.0);

    editor.clickIn(u"STRIP"_s, u"None"_s);
    QCOMPARE(editor.object(2).autoPlace->pin, AutoPlacePin::None);
    QVERIFY(!editor.hasRow(u"THICK"_s));
    // None hides the row but leaves 15 in the object.
    QCOMPARE(editor.object(2).autoPlace->thickness, 15.0);
}

void ShapeTest::sidesDragSetsBothSidesInOneStep()
{
    Theme theme = shapeTheme();
    // Asymmetric paddings from a theme become symmetric at the first change.
    AutoPlace placement;
    placement.targets = {u"name"_s};
    // Top 5 and bottom 9 differ, and so do the sides 24 and 40, so the checks can tell which
    // values an edit touched.
    placement.padding = {5, 24, 9, 40};
    theme.slides[1].objects[2].fit = placement;
    ObjectPanelDriver editor(theme);
    editor.show(u"LT"_s, 2);
    const qsizetype before = editor.undoSteps();
    QVERIFY(editor.inRow<QSlider>(u"SIDES"_s));
    // The exact end value is left open: it only has to exceed 24 and be equal on both sides.
    // However far the handle travels, the drag counts as one undo step.
    editor.drag(u"SIDES"_s, 40);
    const double dragged = editor.object(2).autoPlace->padding.leading;
    QVERIFY2(dragged > 24, qPrintable(QString::number(dragged)));
    QCOMPARE(editor.object(2).autoPlace->padding.trailing, dragged);
    QCOMPARE(editor.undoSteps(), before + 1);

    // Typing sets both sides to 30 as a second step. Top and bottom stay at 5 and 9, so editing
    // SIDES does not even out the other pair.
    editor.typeIn(u"SIDES"_s, u"30"_s);
    QCOMPARE(editor.object(2).autoPlace->padding.leading, 30.0);
    QCOMPARE(editor.object(2).autoPlace->padding.trailing, 30.0);
    QCOMPARE(editor.object(2).autoPlace->padding.top, 5.0);
    QCOMPARE(editor.object(2).autoPlace->padding.bottom, 9.0);
    QCOMPARE(editor.undoSteps(), before + 2);
}

QTEST_MAIN(ShapeTest)
#include "tst_shape.moc"
