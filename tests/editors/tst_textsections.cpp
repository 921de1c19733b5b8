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
#include "engine/EngineTestSupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QLayout>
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
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QString kDejaVuSans = u"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"_s;

ContentTemplate slideTemplate(const QString& name, const ThemeObject& object, const QString& role = {},
                              const QString& content = {})
{
    ContentTemplate result;
    result.id = newUuidText();
    result.name = name;
    result.objects = {object};
    result.role = role;
    result.lowerThirdContent = content;
    return result;
}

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
    theme.slides = {
        slideTemplate(u"Lyrics"_s, object),
        slideTemplate(u"LT Lyrics"_s, object, u"lowerThird"_s, u"lyrics"_s),
        slideTemplate(u"LT Scripture"_s, object, u"lowerThird"_s, u"scripture"_s),
        slideTemplate(u"LT Plain"_s, object, u"lowerThird"_s),
    };
    return theme;
}

struct Editor {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<ThemeEditorDialog> dialog;

    explicit Editor(const ThemeObject& object = textObject())
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        const Theme theme = fixtureTheme(object);
        engine->upsertTheme(theme);
        const QList<Theme> before = engine->themes;
        for (const Theme& other : before) {
            if (other.id != theme.id)
                engine->removeTheme(other.id);
        }
        engine->setActiveTheme(theme.id);
        dialog = std::make_unique<ThemeEditorDialog>(engine.get());
        dialog->resize(1400, 1000);
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    }

    ObjectCanvasWidget* canvas() const { return dialog->canvas; }
    const CanvasObject& object() const { return canvas()->objects().at(0); }
    void show(const QString& name)
    {
        for (int i = 0; i < dialog->editedTheme.slides.size(); ++i) {
            if (dialog->editedTheme.slides.at(i).name == name)
                dialog->showTemplate(i);
        }
        canvas()->setSelection(0);
        settle();
    }
    void settle() { QTest::qWait(20); }
    qsizetype undoSteps() const { return dialog->undoHistory.size(); }

    QWidget* panel() const { return dialog->inspectorLayout->parentWidget(); }
    template <class W>
    QList<W*> shown() const
    {
        QList<W*> result;
        for (W* widget : panel()->findChildren<W*>()) {
            if (!widget->isHidden())
                result.append(widget);
        }
        return result;
    }
    // The first shown combo box holding an entry with this text.
    QComboBox* comboWith(const QString& entry) const
    {
        for (QComboBox* combo : shown<QComboBox>()) {
            if (combo->findText(entry) >= 0)
                return combo;
        }
        return nullptr;
    }
    QWidget* labelledRowWidget(const QString& caption) const
    {
        for (QLabel* label : shown<QLabel>()) {
            if (label->text() != caption)
                continue;
            for (int i = 0; i < dialog->inspectorLayout->count(); ++i) {
                QLayout* row = dialog->inspectorLayout->itemAt(i)->layout();
                if (row && row->count() == 2 && row->itemAt(0)->widget() == label)
                    return row->itemAt(1)->widget();
            }
        }
        return nullptr;
    }
    // The spin box of the spin field with this caption below it.
    QSpinBox* spin(const QString& caption) const
    {
        for (QLabel* label : shown<QLabel>()) {
            if (label->text() == caption && label->parentWidget() != panel()) {
                if (auto* box = label->parentWidget()->findChild<QSpinBox*>())
                    return box;
            }
        }
        return nullptr;
    }
    QSpinBox* spinWithTip(const QString& tooltip) const
    {
        for (QSpinBox* box : shown<QSpinBox>()) {
            if (box->toolTip() == tooltip)
                return box;
        }
        return nullptr;
    }
    QCheckBox* check(const QString& text) const
    {
        for (QCheckBox* box : shown<QCheckBox>()) {
            if (box->text() == text)
                return box;
        }
        return nullptr;
    }
    QPushButton* swatch(const QString& tooltip) const
    {
        for (QPushButton* button : shown<QPushButton>()) {
            if (button->toolTip() == tooltip)
                return button;
        }
        return nullptr;
    }
};

QStringList entries(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Opens the popup from the keyboard, walks to the entry and takes it with Return, so only
// the entry chosen reaches the combo box.
void choose(QComboBox* combo, const QString& entry)
{
    QVERIFY(combo);
    const int row = combo->findText(entry);
    QVERIFY2(row >= 0, qPrintable(entry));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down, Qt::AltModifier);
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const int from = view->currentIndex().row();
    for (int i = from; i < row; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    for (int i = from; i > row; --i)
        QTest::keyClick(view, Qt::Key_Up);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(combo->currentIndex(), row);
}

void typeInto(QSpinBox* box, int value)
{
    QVERIFY(box);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Return);
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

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
        QTest::newRow("half away from zero") << -2.5 << -99 << 99 << false << -3;
        QTest::newRow("truncated") << 2.9 << 0 << 10 << true << 2;
        QTest::newRow("truncated negative") << -2.9 << -10 << 10 << true << -2;
        QTest::newRow("1e9 font size") << 1e9 << 6 << 600 << false << 600;
        QTest::newRow("1e300") << 1e300 << INT_MIN << INT_MAX << false << INT_MAX;
        QTest::newRow("-1e300 truncated") << -1e300 << INT_MIN << INT_MAX << true << INT_MIN;
        QTest::newRow("just past INT_MAX") << 2147483647.6 << INT_MIN << INT_MAX << false << INT_MAX;
        QTest::newRow("infinity") << inf << 0 << 100 << false << 100;
        QTest::newRow("-infinity") << -inf << 0 << 100 << false << 0;
        QTest::newRow("NaN") << nan << 1 << 1000 << false << 1;
        QTest::newRow("NaN truncated") << nan << -20 << 60 << true << -20;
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
        Editor editor;
        editor.show(templateName);
        QComboBox* content = editor.comboWith(u"Custom text…"_s);
        QVERIFY(content);
        QCOMPARE(entries(content), expected);
        // The tokens, two spaces included, are what a choice stores.
        if (templateName == u"LT Scripture"_s) {
            QCOMPARE(content->itemData(3).toString(), u"{{reference}}  {{translation}}"_s);
            QCOMPARE(content->itemData(11).toString(), u"{{translation:4}}"_s);
        }
        QVERIFY(content->itemData(content->count() - 1).toString().isEmpty());
    }

    void lyricsTokenDisablesTheField()
    {
        Editor editor;
        editor.show(u"Lyrics"_s);
        QComboBox* content = editor.comboWith(u"Custom text…"_s);
        QVERIFY(content);
        QCOMPARE(content->currentText(), u"Lyrics"_s);
        QLineEdit* field = nullptr;
        for (QLineEdit* edit : editor.shown<QLineEdit>()) {
            if (edit->placeholderText() == u"Fixed text"_s)
                field = edit;
        }
        QVERIFY(field);
        QVERIFY(!field->isEnabled());

        const qsizetype steps = editor.undoSteps();
        choose(content, u"Custom text…"_s);
        QVERIFY(field->isEnabled());
        QCOMPARE(field->text(), u"{{lyrics}}"_s);
        QCOMPARE(editor.object().text, u"{{lyrics}}"_s);
        QCOMPARE(editor.undoSteps(), steps + 1);

        // Typing shows at once; finishing is one step, and focus leaving again adds none.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, u"Welcome"_s);
        QCOMPARE(editor.object().text, u"Welcome"_s);
        QTest::keyClick(field, Qt::Key_Return);
        content->setFocus();
        QCOMPARE(editor.undoSteps(), steps + 2);

        choose(content, u"Verse text"_s);
        QCOMPARE(editor.object().text, u"{{verse}}"_s);
        QVERIFY(!field->isEnabled());
    }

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
        Editor editor(object);
        editor.show(u"LT Plain"_s);
        const QString starting = u"Starting size — Scaling adjusts it to the box"_s;
        QVERIFY(editor.spinWithTip(starting));
        QPointer<QComboBox> content = editor.comboWith(u"Title"_s);
        QVERIFY(content);
        QCOMPARE(content->currentText(), u"Custom text…"_s);

        choose(content, u"Title"_s);
        editor.settle();
        QCOMPARE(editor.object().text, u"{{title}}"_s);
        if (stored) {
            QVERIFY(content && !content->isHidden());
            QVERIFY(editor.spinWithTip(starting));
        } else {
            QVERIFY(!content || content->isHidden());
            QVERIFY(editor.spinWithTip(u"Font size"_s));
            QVERIFY(!editor.spinWithTip(starting));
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
        Editor editor(object);
        editor.show(templateName);
        QStringList shown;
        for (QLabel* label : editor.shown<QLabel>())
            shown.append(label->text());
        for (const QString& caption : present)
            QVERIFY2(shown.contains(caption), qPrintable(caption));
        for (const QString& caption : absent)
            QVERIFY2(!shown.contains(caption), qPrintable(caption));
        // Alignment, stroke and shadow follow whatever the TEXT section left out.
        QVERIFY(editor.check(u"Stroke"_s) && editor.check(u"Shadow"_s));
        if (lineTransform == 4 && templateName == u"Lyrics"_s)
            QCOMPARE(qobject_cast<QLineEdit*>(editor.labelledRowWidget(u"Replace with"_s))->text(), u" / "_s);
    }

    void scalingLimits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("mode");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("Min over Max") << u"{{lyrics}}"_s << u"Min"_s << 500 << 3 << 500.0 << 500.0;
        QTest::newRow("Max under Min") << u"{{lyrics}}"_s << u"Max"_s << 10 << 3 << 10.0 << 10.0;
        QTest::newRow("Min within") << u"{{lyrics}}"_s << u"Min"_s << 24 << 3 << 24.0 << 400.0;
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
        Editor editor(textObject(text));
        editor.show(u"Lyrics"_s);
        QVERIFY(!editor.object().scaling);
        QCOMPARE(bool(editor.labelledRowWidget(u"Size limits"_s)), text != u"Welcome"_s);
        const qsizetype steps = editor.undoSteps();
        if (control == u"Min"_s || control == u"Max"_s)
            typeInto(editor.spin(control), value);
        else
            choose(editor.comboWith(control), control);
        editor.settle();
        QCOMPARE(editor.undoSteps(), steps + 1);
        QVERIFY(editor.object().scaling);
        QCOMPARE(int(editor.object().scaling->mode), mode);
        QCOMPARE(editor.object().scaling->minFontSize, minimum);
        QCOMPARE(editor.object().scaling->maxFontSize, maximum);
        QVERIFY(editor.labelledRowWidget(u"Size limits"_s));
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
        Editor editor(textObject(u"Welcome"_s));
        editor.show(u"Lyrics"_s);
        // Straight into the canvas: what a document brings, before any reader tidies it.
        CanvasObject* object = editor.canvas()->objectAt(0);
        object->fontSize = fontSize;
        object->shadowColor = QColor(0, 0, 0, 255);
        object->shadowDx = shadowDx;
        object->strokeWidth = strokeWidth;
        object->strokeColor = Qt::red;
        const qsizetype steps = editor.undoSteps();
        editor.dialog->rebuildInspector();
        editor.settle();
        QCOMPARE(editor.spinWithTip(u"Font size"_s)->value(), shownSize);
        QCOMPARE(editor.spin(u"Offset"_s)->value(), shownOffset);
        if (strokeWidth > 0.5)
            QCOMPARE(editor.check(u"Stroke"_s)->isChecked(), true);
        QSpinBox* stroke = nullptr;
        for (QSpinBox* box : editor.shown<QSpinBox>()) {
            if (box->maximum() == 40)
                stroke = box;
        }
        QCOMPARE(stroke ? stroke->value() : 0, shownStroke);
        QCOMPARE(editor.undoSteps(), steps);
        const CanvasObject& after = editor.object();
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
        QTest::newRow("zero offset, angle 90") << 0.0 << 0.0 << 315 << 0 << u"Angle"_s << 90 << 0.0 << -1.0;
        QTest::newRow("down, offset 5") << 0.0 << 2.0 << 270 << 2 << u"Offset"_s << 5 << 0.0 << 5.0;
        QTest::newRow("up right, angle 180") << 3.0 << -3.0 << 45 << 4 << u"Angle"_s << 180 << -4.2 << 0.0;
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
        Editor editor(object);
        editor.show(u"Lyrics"_s);
        QCOMPARE(editor.spin(u"Angle"_s)->value(), angle);
        QCOMPARE(editor.spin(u"Offset"_s)->value(), distance);
        QCOMPARE(editor.spin(u"Blur"_s)->value(), 12);
        const qsizetype steps = editor.undoSteps();
        typeInto(editor.spin(control), value);
        QCOMPARE(editor.object().shadowDx, storedDx);
        QCOMPARE(editor.object().shadowDy, storedDy);
        // Stored as tenths, never a negative zero a theme file would keep as "-0".
        QVERIFY(!std::signbit(editor.object().shadowDx) || storedDx < 0);
        QVERIFY(!std::signbit(editor.object().shadowDy) || storedDy < 0);
        QCOMPARE(editor.undoSteps(), steps + 1);
    }

    void shadowOpacityAndColour()
    {
        Editor editor(textObject());
        editor.show(u"Lyrics"_s);
        QVERIFY(!editor.spin(u"Opacity"_s));
        QTest::mouseClick(editor.check(u"Shadow"_s), Qt::LeftButton);
        editor.settle();
        QCOMPARE(editor.object().shadowColor, QColor(0, 0, 0, 255));
        QCOMPARE(editor.object().shadowRadius, 12.0);
        QCOMPARE(editor.object().shadowDx, 0.0);
        QCOMPARE(editor.object().shadowDy, 2.0);

        const struct {
            int percent;
            int alpha;
        } steps[] = {{50, 128}, {100, 255}, {40, 102}};
        for (const auto& step : steps) {
            typeInto(editor.spin(u"Opacity"_s), step.percent);
            QCOMPARE(editor.object().shadowColor.alpha(), step.alpha);
        }
        test::DialogDriver driver;
        driver.pickColor(QColor(0x33, 0x66, 0x99));
        QTest::mouseClick(editor.swatch(u"Shadow"_s), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        QCOMPARE(editor.object().shadowColor, QColor(0x33, 0x66, 0x99, 102));

        // Off keeps colour and offset; on again starts over.
        QTest::mouseClick(editor.check(u"Shadow"_s), Qt::LeftButton);
        editor.settle();
        QCOMPARE(editor.object().shadowColor, QColor(0x33, 0x66, 0x99, 0));
        QVERIFY(!editor.spin(u"Angle"_s));
        QTest::mouseClick(editor.check(u"Shadow"_s), Qt::LeftButton);
        editor.settle();
        QCOMPARE(editor.object().shadowColor, QColor(0, 0, 0, 255));
    }

    void strokeOnAndOff()
    {
        ThemeObject object = textObject();
        object.strokeWidth = 3;
        object.strokeColor = QColor(200, 10, 10);
        Editor editor(object);
        editor.show(u"Lyrics"_s);
        QVERIFY(editor.check(u"Stroke"_s)->isChecked());
        QVERIFY(editor.swatch(u"Stroke"_s));
        const qsizetype steps = editor.undoSteps();
        QTest::mouseClick(editor.check(u"Stroke"_s), Qt::LeftButton);
        editor.settle();
        QCOMPARE(editor.object().strokeWidth, 0.0);
        QCOMPARE(editor.object().strokeColor, QColor(200, 10, 10));
        QVERIFY(!editor.swatch(u"Stroke"_s));
        QTest::mouseClick(editor.check(u"Stroke"_s), Qt::LeftButton);
        editor.settle();
        QCOMPARE(editor.object().strokeWidth, 2.0);
        QCOMPARE(editor.object().strokeColor, QColor(0, 0, 0));
        QVERIFY(editor.swatch(u"Stroke"_s));
        QCOMPARE(editor.undoSteps(), steps + 2);
    }

    void importedFontApplies_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("family");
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
        QVERIFY(writeFile(dir.filePath(u"Broken.ttf"_s), sans.left(sans.size() / 2)));
        QVERIFY(writeFile(dir.filePath(u"Sans.ttf"_s), sans));
        QVERIFY(writeFile(dir.filePath(u"Notes.ttf"_s), "not a font\n"));

        Editor editor;
        editor.show(u"Lyrics"_s);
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
        QStringList quoted;
        for (const QString& file : files)
            quoted.append(u"\"%1\""_s.arg(dir.filePath(file)));
        test::DialogDriver driver;
        driver.chooseFile(quoted.join(u' '));
        QTest::mouseClick(import, Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        editor.settle();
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

QTEST_MAIN(TextSectionsTest)
#include "tst_textsections.moc"
