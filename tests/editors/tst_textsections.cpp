// A text object's inspector sections on a real engine, through their controls: the content
// lists per template kind, the fixed text field, the rebuild a content change causes, the
// scaling limits, rounding of stored sizes, the shadow's angle and distance, opacity and
// stroke, and fonts imported through Qt's own file dialog. Also the conversion every
// control value goes through.
#include "editors/theme/ControlValue.h"
#include "editors/theme/SlideTemplateRules.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/DialogDriver.h"
#include "editors/ObjectPanelDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <climits>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::chooseByKeys;
using ryx::test::ObjectPanelDriver;
using ryx::test::panelTemplate;
using ryx::test::typeInto;

namespace {

// An absolute path, so the font import test depends on this font being installed there. That test
// checks for the file first and fails with the package name if it is absent.
const QString kDejaVuSans = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s;

// The default text is a lyrics token, which several tests rely on. Scaling, shadow and stroke stay
// at their defaults, so a test that needs one of them sets it on the returned object before
// building the theme.
ThemeObject textObject(const QString& text = u"{{lyrics}}"_s)
{
    ThemeObject object;
    object.id = u"t"_s;
    object.kind = ThemeObjectKind::Text;
    object.text = text;
    object.rect = QRectF(0.1, 0.1, 0.6, 0.2);
    return object;
}

// The same text object in a general template, a lyrics and a scripture design, and a plain
// lower third.
Theme fixtureTheme(const ThemeObject& object)
{
    Theme theme;
    theme.name = u"Sections"_s;
    // Each template carries the same object, so any difference a test sees between them comes from
    // the template's kind and not from the text. The names double as the keys that the tests pass
    // to show().
    theme.slides = {
        panelTemplate(u"Lyrics"_s, {object}),
        panelTemplate(u"LT Lyrics"_s, {object}, u"lowerThird"_s, u"lyrics"_s),
        panelTemplate(u"LT Scripture"_s, {object}, u"lowerThird"_s, u"scripture"_s),
        panelTemplate(u"LT Plain"_s, {object}, u"lowerThird"_s),
    };
    return theme;
}

// Keeps the combo's own order, so comparing the result with a list checks the sequence of entries
// as well as their presence.
QStringList entries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// A failed write returns -1 and a short one returns fewer bytes, so the size comparison catches
// both. The QFile closes when it leaves scope, which flushes the bytes before the import dialog
// reads the file.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Tests that need an editor build their own driver from a fresh theme, so no row depends on an
// edit made by another. Undo counts are compared with a baseline taken inside the test, not with
// fixed totals.
class TextSectionsTest : public QObject {
    Q_OBJECT

private slots:
    void controlValueSaturates_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("truncate");
        QTest::addColumn<int>("expected");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("half up") << 72.5 << 6 << 600 << false << 73;
        // Separates the two usual readings of a half: rounding up would give -2, rounding away
        // from zero gives -3.
        QTest::newRow("half away from zero") << -2.5 << -99 << 99 << false << -3;
        QTest::newRow("truncated") << 2.9 << 0 << 10 << true << 2;
        QTest::newRow("truncated negative") << -2.9 << -10 << 10 << true << -2;
        QTest::newRow("1e9 font size") << 1e9 << 6 << 600 << false << 600;
        // Converting a double outside int's range is undefined behaviour in C++, so the limits
        // have to be applied while the value is still a double.
        QTest::newRow("1e300") << 1e300 << INT_MIN << INT_MAX << false << INT_MAX;
        QTest::newRow("-1e300 truncated") << -1e300 << INT_MIN << INT_MAX << true << INT_MIN;
        // The nearest whole number is 2147483648, one more than an int holds, so a range check
        // followed by an unchecked round and cast would not be enough.
        QTest::newRow("just past INT_MAX") << 2147483647.6 << INT_MIN << INT_MAX << false << INT_MAX;
        QTest::newRow("infinity") << inf << 0 << 100 << false << 100;
        QTest::newRow("-infinity") << -inf << 0 << 100 << false << 0;
        // NaN compares false with everything, so ordinary less-than and greater-than tests let it
        // through. The expected answer is the minimum, in both rounding modes.
        QTest::newRow("NaN") << nan << 1 << 1000 << false << 1;
        QTest::newRow("NaN truncated") << nan << -20 << 60 << true << -20;
        // With the limits swapped the minimum wins: 5 in the range 10 to 0 gives 10. std::clamp
        // has undefined behaviour for such a range.
        QTest::newRow("inverted range") << 5.0 << 10 << 0 << false << 10;
    }
    void controlValueSaturates()
    {
        QFETCH(double, value);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(bool, truncate);
        QFETCH(int, expected);
        QCOMPARE(controlValue(value, minimum, maximum,
                              truncate ? ControlRounding::TowardZero : ControlRounding::HalfAwayFromZero),
                 expected);
    }

    void contentListsPerKind_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QStringList>("expected");
        // The six entries that the scripture and general lists share. Only the scripture list goes
        // on to a fourth pair.
        const QStringList compare3 = {u"Compare 1 — verse"_s, u"Compare 1 — translation"_s, u"Compare 2 — verse"_s,
                                      u"Compare 2 — translation"_s, u"Compare 3 — verse"_s,
                                      u"Compare 3 — translation"_s};
        QTest::newRow("lyrics design") << u"LT Lyrics"_s
                                       << QStringList{u"Lyrics"_s, u"Section label"_s, u"Custom text…"_s};
        QTest::newRow("scripture design")
            << u"LT Scripture"_s
            << (QStringList{u"Verse text"_s, u"Reference"_s, u"Translation"_s, u"Reference and translation"_s}
                + compare3 + QStringList{u"Compare 4 — verse"_s, u"Compare 4 — translation"_s, u"Custom text…"_s});
        QTest::newRow("lower third") << u"LT Plain"_s
                                     << QStringList{u"Title"_s, u"Subtitle"_s, u"Custom text…"_s};
        QTest::newRow("general")
            << u"Lyrics"_s
            << (QStringList{u"Lyrics"_s, u"Verse text"_s, u"Reference"_s, u"Translation"_s, u"Section label"_s}
                + compare3 + QStringList{u"Custom text…"_s});
    }
    void contentListsPerKind()
    {
        QFETCH(QString, templateName);
        QFETCH(QStringList, expected);
        ObjectPanelDriver editor(fixtureTheme(textObject()));
        editor.show(templateName, 0);
        // The combo is found by one of its entries. "Custom text…" works for this because it is in
        // the expected list of each template kind.
        QComboBox* content = editor.comboWith(u"Custom text…"_s);
        QVERIFY(content);
        QCOMPARE(entries(content), expected);
        // The tokens, two spaces included, are what a choice stores.
        if (templateName == u"LT Scripture"_s) {
            // Index 3 is the last of the four leading entries. Six compare entries follow at 4 to
            // 9, then the fourth pair at 10 and 11, so index 11 is "Compare 4 — translation".
            // Inserting an entry earlier in the list shifts both numbers.
            QCOMPARE(content->itemData(3).toString(), u"{{reference}}  {{translation}}"_s);
            QCOMPARE(content->itemData(11).toString(), u"{{translation:4}}"_s);
        }
        // The last entry is "Custom text…" in each list. Its empty data sets it apart from the
        // entries that store a token.
        QVERIFY(content->itemData(content->count() - 1).toString().isEmpty());
    }

    void lyricsTokenDisablesTheField()
    {
        ObjectPanelDriver editor(fixtureTheme(textObject()));
        editor.show(u"Lyrics"_s, 0);
        QComboBox* content = editor.comboWith(u"Custom text…"_s);
        QVERIFY(content);
        QCOMPARE(content->currentText(), u"Lyrics"_s);
        // Spin boxes and editable combos contain line edits of their own, so the placeholder is
        // what identifies the fixed text field.
        QLineEdit* field = nullptr;
        for (QLineEdit* edit : editor.shown<QLineEdit>()) {
            if (edit->placeholderText() == u"Fixed text"_s)
                field = edit;
        }
        QVERIFY(field);
        QVERIFY(!field->isEnabled());

        const qsizetype steps = editor.undoSteps();
        // Switching to custom text keeps the token as the starting text, so the stored string is
        // the same before and after. The choice still counts as one undo step.
        chooseByKeys(content, u"Custom text…"_s);
        QVERIFY(field->isEnabled());
        QCOMPARE(field->text(), u"{{lyrics}}"_s);
        QCOMPARE(editor.object().text, u"{{lyrics}}"_s);
        QCOMPARE(editor.undoSteps(), steps + 1);

        // Typing shows at once; finishing is one step, and focus leaving again adds none.
        field->setFocus();
        // Selecting everything makes the typed word replace the token instead of being inserted
        // into it.
        field->selectAll();
        QTest::keyClicks(field, u"Welcome"_s);
        QCOMPARE(editor.object().text, u"Welcome"_s);
        QTest::keyClick(field, Qt::Key_Return);
        content->setFocus();
        // Two steps in total since the baseline: one for choosing "Custom text…" and one for the
        // whole typed word, not one per key.
        QCOMPARE(editor.undoSteps(), steps + 2);

        // Picking a token again overwrites the typed "Welcome" and locks the field.
        chooseByKeys(content, u"Verse text"_s);
        QCOMPARE(editor.object().text, u"{{verse}}"_s);
        QVERIFY(!field->isEnabled());
    }

    // With no stored scaling, whether the text is scaled depends on its content, so changing the
    // token can change which controls the panel needs. A stored scaling settles that question, and
    // the controls can stay.
    void titleRebuildsOnlyWithoutStoredScaling_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("default scaling") << false;
        QTest::newRow("stored scaling") << true;
    }
    void titleRebuildsOnlyWithoutStoredScaling()
    {
        QFETCH(bool, stored);
        ThemeObject object = textObject();
        if (stored)
            object.scaling = TextFit{TextFitMode::Down, 18, 400};
        ObjectPanelDriver editor(fixtureTheme(object));
        editor.show(u"LT Plain"_s, 0);
        // The size box's tooltip shows which state the panel is in: this text while scaling
        // adjusts the size, "Font size" when the number is used as it is.
        const QString starting = u"Starting size — Scaling adjusts it to the box"_s;
        QVERIFY(editor.withTip<QSpinBox>(starting));
        // A QPointer becomes null when its widget is deleted, so the combo can still be examined
        // after a rebuild may have destroyed it.
        QPointer<QComboBox> content = editor.comboWith(u"Title"_s);
        QVERIFY(content);
        // The object holds the lyrics token, which a plain lower third does not offer, so the
        // combo falls back to its custom entry.
        QCOMPARE(content->currentText(), u"Custom text…"_s);

        chooseByKeys(content, u"Title"_s);
        editor.settle();
        QCOMPARE(editor.object().text, u"{{title}}"_s);
        if (stored) {
            // The very same combo must still be there and visible. Finding an equal one would not
            // prove that the panel was left alone.
            QVERIFY(content && !content->isHidden());
            QVERIFY(editor.withTip<QSpinBox>(starting));
        } else {
            // Deleted and merely hidden both count as replaced, because a widget awaiting deletion
            // can still exist at this point.
            QVERIFY(!content || content->isHidden());
            QVERIFY(editor.withTip<QSpinBox>(u"Font size"_s));
            QVERIFY(!editor.withTip<QSpinBox>(starting));
        }
    }

    // Which rows the TEXT section offers: a followed colour leaves out the fixed one, lower
    // thirds have no scaling or line rows, and "Replace with" comes with its transform.
    void rowsPerTemplate_data()
    {
        QTest::addColumn<QString>("templateName");
        QTest::addColumn<QString>("colorToken");
        QTest::addColumn<int>("lineTransform");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("general") << u"Lyrics"_s << QString() << 0
                                 << QStringList{u"Capitalization"_s, u"Text Color"_s, u"Scaling"_s, u"Size limits"_s,
                                                u"Line Transform"_s}
                                 << QStringList{u"Replace with"_s, u"FOLLOW"_s};
        QTest::newRow("replace line returns")
            << u"Lyrics"_s << QString() << 4 << QStringList{u"Line Transform"_s, u"Replace with"_s} << QStringList();
        // The transform is 4 here too, yet "Replace with" must be absent: the template kind
        // removes the line rows whatever the object stores.
        QTest::newRow("lower third, fixed colour")
            << u"LT Plain"_s << QString() << 4 << QStringList{u"FOLLOW"_s, u"Text Color"_s}
            << QStringList{u"Scaling"_s, u"Line Transform"_s, u"Replace with"_s};
        QTest::newRow("lower third, followed colour")
            << u"LT Plain"_s << u"{{accent}}"_s << 0 << QStringList{u"FOLLOW"_s, u"Capitalization"_s}
            << QStringList{u"Text Color"_s, u"Scaling"_s};
    }
    void rowsPerTemplate()
    {
        QFETCH(QString, templateName);
        QFETCH(QString, colorToken);
        QFETCH(int, lineTransform);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        ThemeObject object = textObject();
        object.colorToken = colorToken;
        object.lineTransform = LineTransform(lineTransform);
        ObjectPanelDriver editor(fixtureTheme(object));
        editor.show(templateName, 0);
        // Captions are compared as whole label texts, so changing the wording of a caption in the
        // panel breaks these rows.
        QStringList shown;
        for (QLabel* label : editor.shown<QLabel>())
            shown.append(label->text());
        for (const QString& caption : present)
            QVERIFY2(shown.contains(caption), qPrintable(caption));
        for (const QString& caption : absent)
            QVERIFY2(!shown.contains(caption), qPrintable(caption));
        // Alignment, stroke and shadow follow whatever the TEXT section left out.
        QVERIFY(editor.button<QCheckBox>(u"Stroke"_s) && editor.button<QCheckBox>(u"Shadow"_s));
        // The lower third row also uses transform 4 but has no such field, hence the check on the
        // template as well. The test stores no replacement, so " / " is the default being shown.
        if (lineTransform == 4 && templateName == u"Lyrics"_s)
            QCOMPARE(editor.inRow<QLineEdit>(u"Replace with"_s)->text(), u" / "_s);
    }

    void scalingLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        // The limits start at 18 and 400. Typing 500 as Min passes Max, so Max is pulled up and
        // both become 500. The next row is the mirror image: 10 as Max pulls Min down from 18.
        QTest::newRow("Min over Max") << u"{{lyrics}}"_s << u"Min"_s << 500 << 3 << 500.0 << 500.0;
        QTest::newRow("Max under Min") << u"{{lyrics}}"_s << u"Max"_s << 10 << 3 << 10.0 << 10.0;
        QTest::newRow("Min within") << u"{{lyrics}}"_s << u"Min"_s << 24 << 3 << 24.0 << 400.0;
        // The value column is unused in these two rows, because they choose a mode from a combo
        // instead of typing a number.
        QTest::newRow("Text down") << u"Welcome"_s << u"Text down"_s << 0 << 3 << 18.0 << 400.0;
        QTest::newRow("Text up or down") << u"Welcome"_s << u"Text up or down"_s << 0 << 1 << 18.0 << 400.0;
    }
    void scalingLimits()
    {
        QFETCH(QString, text);
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(int, mode);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        ObjectPanelDriver editor(fixtureTheme(textObject(text)));
        editor.show(u"Lyrics"_s, 0);
        QVERIFY(!editor.object().scaling);
        // Without stored scaling, the lyrics token gets the size limits and the fixed text
        // "Welcome" does not.
        QCOMPARE(editor.hasRow(u"Size limits"_s), text != u"Welcome"_s);
        const qsizetype steps = editor.undoSteps();
        if (control == u"Min"_s || control == u"Max"_s)
            typeInto(editor.spin(control), QString::number(value));
        else
            chooseByKeys(editor.comboWith(control), control);
        editor.settle();
        // One step even when an edit moves both limits, so a single undo restores the pair.
        QCOMPARE(editor.undoSteps(), steps + 1);
        // QVERIFY leaves the function on failure, which keeps the lines below from dereferencing
        // an empty optional.
        QVERIFY(editor.object().scaling);
        QCOMPARE(int(editor.object().scaling->mode), mode);
        QCOMPARE(editor.object().scaling->minFontSize, minimum);
        QCOMPARE(editor.object().scaling->maxFontSize, maximum);
        // Once a mode is stored, fixed text shows the limits as well.
        QVERIFY(editor.hasRow(u"Size limits"_s));
    }

    // Stored numbers a document may bring show as range ends and the panel writes nothing.
    void storedNumbersShowRounded_data()
    {
        QTest::addColumn<double>("fontSize");
        QTest::addColumn<double>("shadowDx");
        QTest::addColumn<double>("strokeWidth");
        QTest::addColumn<int>("shownSize");
        QTest::addColumn<int>("shownOffset");
        QTest::addColumn<int>("shownStroke");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("halves away from zero") << 72.5 << 2.5 << 2.5 << 73 << 3 << 3;
        QTest::newRow("huge") << 1e9 << 1e300 << 1e300 << 600 << 100 << 40;
        QTest::newRow("NaN") << nan << nan << 1.0 << 6 << 0 << 1;
        // Offset shows a distance, so a dx of -3.0 appears as 3. The font size of 1.0 is raised to
        // the box's lowest value, 6, and a stroke of 0.4 rounds to 0.
        QTest::newRow("below range") << 1.0 << -3.0 << 0.4 << 6 << 3 << 0;
    }
    void storedNumbersShowRounded()
    {
        QFETCH(double, fontSize);
        QFETCH(double, shadowDx);
        QFETCH(double, strokeWidth);
        QFETCH(int, shownSize);
        QFETCH(int, shownOffset);
        QFETCH(int, shownStroke);
        // Fixed text has no default scaling, so the size box carries the plain "Font size" tooltip
        // looked up below.
        ObjectPanelDriver editor(fixtureTheme(textObject(u"Welcome"_s)));
        editor.show(u"Lyrics"_s, 0);
        // Straight into the canvas: what a document brings, before any reader tidies it.
        CanvasObject* object = editor.canvas()->objectAt(0);
        object->fontSize = fontSize;
        // The shadow needs a visible colour, since the panel leaves out the offset controls while
        // the alpha is 0.
        object->shadowColor = QColor(0, 0, 0, 255);
        object->shadowDx = shadowDx;
        object->strokeWidth = strokeWidth;
        object->strokeColor = Qt::red;
        const qsizetype steps = editor.undoSteps();
        // The values above were written behind the panel's back, so it has to be built again to
        // read them.
        editor.dialog->rebuildInspector();
        editor.settle();
        QCOMPARE(editor.withTip<QSpinBox>(u"Font size"_s)->value(), shownSize);
        QCOMPARE(editor.spin(u"Offset"_s)->value(), shownOffset);
        if (strokeWidth > 0.5)
            QCOMPARE(editor.button<QCheckBox>(u"Stroke"_s)->isChecked(), true);
        // The stroke width box is recognised by its maximum of 40. If there is none, the
        // comparison below uses 0, which is what the 0.4 row expects.
        QSpinBox* stroke = nullptr;
        for (QSpinBox* box : editor.shown<QSpinBox>()) {
            if (box->maximum() == 40)
                stroke = box;
        }
        QCOMPARE(stroke ? stroke->value() : 0, shownStroke);
        QCOMPARE(editor.undoSteps(), steps);
        const CanvasObject& after = editor.object();
        // Showing 600 for a stored 1e9 must not write 600 back. NaN is unequal even to itself, so
        // it needs its own branch.
        QVERIFY(after.fontSize == fontSize || (std::isnan(fontSize) && std::isnan(after.fontSize)));
        QVERIFY(after.shadowDx == shadowDx || (std::isnan(shadowDx) && std::isnan(after.shadowDx)));
        QCOMPARE(after.strokeWidth, strokeWidth);
    }

    void shadowAngleAndDistance_data()
    {
        QTest::addColumn<double>("dx");
        QTest::addColumn<double>("dy");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("storedDx");
        QTest::addColumn<double>("storedDy");
        // Angles run counter-clockwise from the right while dy grows downwards, so 90 points up
        // and gives a negative dy. A zero offset shows as 315, and setting an angle gives it a
        // length of 1, or there would be no direction to store.
        QTest::newRow("zero offset, angle 90") << 0.0 << 0.0 << 315 << 0 << u"Angle"_s << 90 << 0.0 << -1.0;
        QTest::newRow("down, offset 5") << 0.0 << 2.0 << 270 << 2 << u"Offset"_s << 5 << 0.0 << 5.0;
        // The length of (3, -3) is 4.24, shown as 4. Turning it to 180 stores -4.2, not -4.0, so
        // the calculation starts from the stored offset and not from the rounded number in the
        // box.
        QTest::newRow("up right, angle 180") << 3.0 << -3.0 << 45 << 4 << u"Angle"_s << 180 << -4.2 << 0.0;
        // The displayed 315 is used as the real direction: 10 × 0.7071 is 7.07 on each axis,
        // stored as 7.1.
        QTest::newRow("zero offset, offset 10") << 0.0 << 0.0 << 315 << 0 << u"Offset"_s << 10 << 7.1 << 7.1;
    }
    void shadowAngleAndDistance()
    {
        QFETCH(double, dx);
        QFETCH(double, dy);
        QFETCH(int, angle);
        QFETCH(int, distance);
        QFETCH(QString, control);
        QFETCH(int, value);
        QFETCH(double, storedDx);
        QFETCH(double, storedDy);
        ThemeObject object = textObject();
        object.shadowColor = QColor(0, 0, 0, 255);
        object.shadowRadius = 12;
        object.shadowDx = dx;
        object.shadowDy = dy;
        ObjectPanelDriver editor(fixtureTheme(object));
        editor.show(u"Lyrics"_s, 0);
        QCOMPARE(editor.spin(u"Angle"_s)->value(), angle);
        QCOMPARE(editor.spin(u"Offset"_s)->value(), distance);
        QCOMPARE(editor.spin(u"Blur"_s)->value(), 12);
        const qsizetype steps = editor.undoSteps();
        typeInto(editor.spin(control), QString::number(value));
        QCOMPARE(editor.object().shadowDx, storedDx);
        QCOMPARE(editor.object().shadowDy, storedDy);
        // Stored as tenths, never a negative zero a theme file would keep as "-0".
        QVERIFY(!std::signbit(editor.object().shadowDx) || storedDx < 0);
        // QCOMPARE treats -0.0 and 0.0 as equal, so the sign bit is tested separately. The turn to
        // 180 is the likely case: the sine of pi is a tiny non-zero number in floating point, and
        // its negative rounds to -0.0.
        QVERIFY(!std::signbit(editor.object().shadowDy) || storedDy < 0);
        QCOMPARE(editor.undoSteps(), steps + 1);
    }

    void shadowOpacityAndColour()
    {
        ObjectPanelDriver editor(fixtureTheme(textObject()));
        editor.show(u"Lyrics"_s, 0);
        // A text object starts without a shadow, and the opacity box exists only while there is
        // one.
        QVERIFY(!editor.spin(u"Opacity"_s));
        QTest::mouseClick(editor.button<QCheckBox>(u"Shadow"_s), Qt::LeftButton);
        editor.settle();
        QCOMPARE(editor.object().shadowColor, QColor(0, 0, 0, 255));
        QCOMPARE(editor.object().shadowRadius, 12.0);
        QCOMPARE(editor.object().shadowDx, 0.0);
        QCOMPARE(editor.object().shadowDy, 2.0);

        // Half of 255 is 127.5, which rounds up to 128. The order matters: 40 comes last, and its
        // alpha of 102 is expected again after the colour is picked.
        const struct {
            int percent;
            int alpha;
        } steps[] = {{50, 128}, {100, 255}, {40, 102}};
        for (const auto& step : steps) {
            typeInto(editor.spin(u"Opacity"_s), QString::number(step.percent));
            QCOMPARE(editor.object().shadowColor.alpha(), step.alpha);
        }
        test::DialogDriver driver;
        // The picked colour is opaque, but the shadow must keep the alpha of 102 set through
        // Opacity. The answer is prepared before the click that opens the dialog.
        driver.pickColor(QColor(0x33, 0x66, 0x99));
        QTest::mouseClick(editor.withTip<QPushButton>(u"Shadow"_s), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        QCOMPARE(editor.object().shadowColor, QColor(0x33, 0x66, 0x99, 102));

        // Off keeps colour and offset; on again starts over.
        QTest::mouseClick(editor.button<QCheckBox>(u"Shadow"_s), Qt::LeftButton);
        editor.settle();
        // Switching off clears only the alpha, and the panel then drops the shadow's controls.
        QCOMPARE(editor.object().shadowColor, QColor(0x33, 0x66, 0x99, 0));
        QVERIFY(!editor.spin(u"Angle"_s));
        QTest::mouseClick(editor.button<QCheckBox>(u"Shadow"_s), Qt::LeftButton);
        editor.settle();
        QCOMPARE(editor.object().shadowColor, QColor(0, 0, 0, 255));
    }

    void strokeOnAndOff()
    {
        ThemeObject object = textObject();
        object.strokeWidth = 3;
        object.strokeColor = QColor(200, 10, 10);
        ObjectPanelDriver editor(fixtureTheme(object));
        editor.show(u"Lyrics"_s, 0);
        QVERIFY(editor.button<QCheckBox>(u"Stroke"_s)->isChecked());
        QVERIFY(editor.withTip<QPushButton>(u"Stroke"_s));
        const qsizetype steps = editor.undoSteps();
        QTest::mouseClick(editor.button<QCheckBox>(u"Stroke"_s), Qt::LeftButton);
        editor.settle();
        // A stroke is switched off by its width, with the colour left in place, whereas a shadow
        // is switched off by its alpha.
        QCOMPARE(editor.object().strokeWidth, 0.0);
        QCOMPARE(editor.object().strokeColor, QColor(200, 10, 10));
        QVERIFY(!editor.withTip<QPushButton>(u"Stroke"_s));
        QTest::mouseClick(editor.button<QCheckBox>(u"Stroke"_s), Qt::LeftButton);
        editor.settle();
        // Switching on does not bring back the earlier width of 3 or the red colour. It starts
        // from 2 and black.
        QCOMPARE(editor.object().strokeWidth, 2.0);
        QCOMPARE(editor.object().strokeColor, QColor(0, 0, 0));
        QVERIFY(editor.withTip<QPushButton>(u"Stroke"_s));
        QCOMPARE(editor.undoSteps(), steps + 2);
    }

    void importedFontApplies_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("family");
        // The unreadable file comes first, so this row shows that one failure does not stop the
        // files after it. An empty family in the other rows means that nothing may be applied.
        QTest::newRow("truncated, then DejaVu Sans") << QStringList{u"Broken.ttf"_s, u"Sans.ttf"_s} << u"DejaVu Sans"_s;
        QTest::newRow("truncated alone") << QStringList{u"Broken.ttf"_s} << QString();
        QTest::newRow("text named .ttf") << QStringList{u"Notes.ttf"_s} << QString();
    }
    void importedFontApplies()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, family);
        QVERIFY2(QFileInfo::exists(kDejaVuSans), "fonts-dejavu-core is not installed");
        QTemporaryDir dir;
        QFile source(kDejaVuSans);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray sans = source.readAll();
        // Half of a real font keeps a valid beginning but loses later data, a different failure
        // from the plain text file below, which is wrong from its first byte.
        QVERIFY(writeFile(dir.filePath(u"Broken.ttf"_s), sans.left(sans.size() / 2)));
        QVERIFY(writeFile(dir.filePath(u"Sans.ttf"_s), sans));
        QVERIFY(writeFile(dir.filePath(u"Notes.ttf"_s), "not a font\n"));

        ObjectPanelDriver editor(fixtureTheme(textObject()));
        editor.show(u"Lyrics"_s, 0);
        // value(0) returns a null pointer for an empty list, so a missing font box fails the next
        // check instead of crashing.
        QFontComboBox* box = editor.shown<QFontComboBox>().value(0);
        QVERIFY(box);
        const QString shownBefore = box->currentFont().family();
        const qsizetype steps = editor.undoSteps();
        QToolButton* import = nullptr;
        for (QToolButton* button : editor.shown<QToolButton>()) {
            if (button->toolTip() == u"Import a font file (.ttf / .otf / .ttc)"_s)
                import = button;
        }
        QVERIFY(import);
        // Qt's file dialog takes several names in its one field when each is quoted and they are
        // separated by spaces.
        QStringList quoted;
        for (const QString& file : files)
            quoted.append(u"\"%1\""_s.arg(dir.filePath(file)));
        test::DialogDriver driver;
        driver.chooseFile(quoted.join(u' '));
        QTest::mouseClick(import, Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        editor.settle();
        // A failed import must leave no trace: no stored family, the same font in the box and no
        // undo step.
        if (family.isEmpty()) {
            QVERIFY(editor.object().fontFamily.isEmpty());
            QCOMPARE(box->currentFont().family(), shownBefore);
            QCOMPARE(editor.undoSteps(), steps);
        } else {
            QCOMPARE(editor.object().fontFamily, family);
            QCOMPARE(box->currentFont().family(), family);
            QCOMPARE(editor.undoSteps(), steps + 1);
        }
    }
};

// Creates the application object that widgets need and runs the private slots as tests. The moc
// include after it is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TextSectionsTest)
#include "tst_textsections.moc"
