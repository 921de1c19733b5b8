/*
 * Drives a lower-third edit dialog through its real child widgets and checks the record it edits,
 * its preview, its design thumbnails and what survives a save. A test builds a record and, where
 * needed, a list of library designs, opens the form, sends mouse and key events, then reads
 * `form->lowerThird`. The record follows edits at once, while thumbnail redraws come later from
 * the event loop, so tests poll or wait before they judge the redraw count. Sizes and auto-hide
 * are optionals: an empty one means "not set by the user", and many checks tell that apart from
 * the number a slider shows.
 */
#include "editors/lowerthirds/LowerThirdForm.h"
#include "editors/lowerthirds/LowerThirdPreview.h"
#include "looks/LowerThirdPresets.h"
#include "output/overlays/OverlayCompositor.h"
#include "render/scene/LowerThirdTemplates.h"
#include "render/scene/SceneComposition.h"
#include "render/scene/ScenePainter.h"

#include "common/DialogDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using ryx::LowerThird;
using ryx::LowerThirdForm;

namespace {

// Finds a child widget by type and object name. Callers dereference the result unchecked, which
// works because a missing control ends the run here. The object names are thus part of what the
// form must keep.
template <class T>
T* control(LowerThirdForm& form, const QString& name)
{
    T* found = form.findChild<T*>(name);
    // QVERIFY returns from the enclosing function without a value, so it can't be used in a helper
    // that returns a pointer. qFatal stops the run instead.
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Collects the design choices by name prefix. The theme default is among them: its template id is
// empty, so its name is just "designChoice:". Tests rely on the order, with the default first and
// the last built-in preset at the end.
QList<QToolButton*> designButtons(LowerThirdForm& form)
{
    QList<QToolButton*> buttons;
    for (QToolButton* button : form.findChildren<QToolButton*>()) {
        if (button->objectName().startsWith("designChoice:"_L1))
            buttons.append(button);
    }
    return buttons;
}

// The save button is found under the object name "Primary", not under a name of its own.
QPushButton* saveButton(LowerThirdForm& form)
{
    return control<QPushButton>(form, u"Primary"_s);
}

// Opens a form without a parent and waits until its window is exposed, so that focus, clicks and
// keys have a real window to go to. The caller owns the form, and a QDialog can't be copied or
// moved, hence the unique_ptr.
std::unique_ptr<LowerThirdForm> shownForm(const LowerThird& record, const QList<ryx::ContentTemplate>& templates = {})
{
    auto form = std::make_unique<LowerThirdForm>(record, nullptr, templates);
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        qFatal("form not exposed");
    return form;
}

// A library lower-third template: one text object per token, at the given sizes.
ryx::ContentTemplate libraryTemplate(const QString& id, const QString& name, const QList<QPair<QString, double>>& texts)
{
    ryx::ContentTemplate design;
    design.id = id;
    design.name = name;
    // The role decides whether the form lists a design. designGridRows shows that another role, or
    // the same word in other case, is left out.
    design.role = u"lowerThird"_s;
    for (const auto& [token, size] : texts) {
        ryx::ThemeObject object;
        object.kind = ryx::ThemeObjectKind::Text;
        object.text = token;
        object.fontSize = size;
        design.objects.append(object);
    }
    return design;
}

double titleSizeOf(const ryx::ContentTemplate& design)
{
    for (const ryx::ThemeObject& object : design.objects) {
        if (object.kind == ryx::ThemeObjectKind::Text && object.text.contains("{{title}}"_L1))
            return object.fontSize;
    }
    return -1;
}

// The texts the preview's compositor draws now.
QStringList previewTexts(LowerThirdForm& form)
{
    ryx::OverlayCompositor* compositor = form.preview->overlayCompositor();
    QStringList texts;
    // The time passed here equals the fixed clock value that blankTitleKeepsSaveDisabled gives the
    // compositor, so both agree on "now".
    for (const ryx::SceneItem& item : compositor->effectiveScene(1000)) {
        for (const ryx::LaidOutObject& object : item.layout.objects)
            texts.append(object.text);
    }
    return texts;
}

// Asks for the icon at 96 by 54 with a pixel ratio of 2, which is 192 by 108 real pixels. The
// conversion to one format matters because images are compared with ==, and the same picture in
// two formats could count as different.
QImage iconImage(const QToolButton* button)
{
    return button->icon().pixmap(QSize(96, 54), 2.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The form's own sheet is checked first because findChildren returns only descendants, not the
// form itself.
bool anyStyleSheetContains(LowerThirdForm& form, const QString& text)
{
    if (form.styleSheet().contains(text))
        return true;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (widget->styleSheet().contains(text))
            return true;
    }
    return false;
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table for the slot
// of the same name without that ending. The tests share no members: each builds its own forms and
// records, so they don't depend on their order.
class TestLowerThirdForm : public QObject {
    Q_OBJECT

private slots:
    void newEntryDefaults();
    void sizesFromTheDesign_data();
    void sizesFromTheDesign();
    void blankTitleKeepsSaveDisabled();
    void untouchedSizesFollowTheDesign();
    void storedSizeSurvivesSave();
    void untouchedRoundTrip_data();
    void untouchedRoundTrip();
    void autoHideUnchecked();
    void unknownDesignIsKept();
    void pickedAccentIsLowerCaseHex();
    void cancelledColorChangesNothing();
    void designGridRows_data();
    void designGridRows();
    void hostileColorsReachNoStyleSheet();
    void designLabelsAndDefaultName();
    void thumbnailsRedrawOnTheirFields_data();
    void thumbnailsRedrawOnTheirFields();
    void keyBurstRedrawsThumbnailsOnce();
};

// An empty record stands for a new entry. The form must give it an id, show usable defaults, and
// write only what the user has set.
void TestLowerThirdForm::newEntryDefaults()
{
    auto form = shownForm(LowerThird{});
    QVERIFY(!form->lowerThird.id.isEmpty());
    QVERIFY(control<QToolButton>(*form, u"designChoice:"_s)->isChecked());
    QCOMPARE(control<QComboBox>(*form, u"alignment"_s)->currentText(), u"Left"_s);
    // The margin slider counts thousandths of a fraction and the opacity slider counts hundredths:
    // 55 is saved as 0.055 and 80 as 0.8, as the end of this test checks.
    QCOMPARE(control<QSlider>(*form, u"bottomMargin"_s)->value(), 55);
    QCOMPARE(control<QSlider>(*form, u"backgroundOpacity"_s)->value(), 80);
    QVERIFY(!control<QCheckBox>(*form, u"autoHide"_s)->isChecked());
    auto* seconds = control<QSpinBox>(*form, u"autoHideSeconds"_s);
    // The spin box holds 8 even while auto-hide is off, so ticking the box has a value to start
    // from.
    QCOMPARE(seconds->value(), 8);
    QVERIFY(!seconds->isEnabled());
    QVERIFY(!saveButton(*form)->isEnabled());

    // Two forms for new entries hand out two ids.
    LowerThirdForm other(LowerThird{}, nullptr, {});
    QVERIFY(other.lowerThird.id != form->lowerThird.id);

    QTest::keyClicks(control<QLineEdit>(*form, u"title"_s), u"Jane Doe"_s);
    QVERIFY(saveButton(*form)->isEnabled());
    // The spy must exist before the click, or it would miss the signal.
    QSignalSpy accepted(form.get(), &QDialog::accepted);
    QTest::mouseClick(saveButton(*form), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(form->lowerThird.title, u"Jane Doe"_s);
    // The sliders show numbers, but nobody moved them, so the record keeps no sizes and goes on
    // following its design.
    QVERIFY(!form->lowerThird.titleFontSize);
    QVERIFY(!form->lowerThird.subtitleFontSize);
    QVERIFY(!form->lowerThird.autoHideSeconds);
    QCOMPARE(form->lowerThird.bottomOffsetFraction, 0.055);
    QCOMPARE(form->lowerThird.backgroundOpacity, 0.8);
}

// Covers two sources for the starting sizes: the texts of the design when it has them, and fixed
// values for the record's style when it has none.
void TestLowerThirdForm::sizesFromTheDesign_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("textless");
    QTest::addColumn<int>("title");
    QTest::addColumn<int>("subtitle");

    // Reads the expected size from the preset itself, so the row still holds if the preset is
    // restyled. The cast drops any fraction because sliders hold whole numbers; -1 means no text
    // object contains the token.
    const auto presetSize = [](const QString& token) {
        const ryx::ContentTemplate preset = ryx::lowerThirdPresetForStyle(ryx::LowerThirdStyle::ClassicBar);
        for (const ryx::ThemeObject& object : preset.objects) {
            if (object.kind == ryx::ThemeObjectKind::Text && object.text.contains(token))
                return int(object.fontSize);
        }
        return -1;
    };
    QTest::newRow("classic bar preset") << int(ryx::LowerThirdStyle::ClassicBar) << false
                                        << presetSize(u"{{title}}"_s) << presetSize(u"{{subtitle}}"_s);
    // The design in these rows has no text objects, so the sizes can only come from the style.
    // That is why they differ from row to row although the design is the same.
    QTest::newRow("classic bar, design without texts") << int(ryx::LowerThirdStyle::ClassicBar) << true << 36 << 16;
    QTest::newRow("full width band, design without texts") << int(ryx::LowerThirdStyle::FullWidthBand) << true << 34 << 15;
    QTest::newRow("name bug, design without texts") << int(ryx::LowerThirdStyle::NameBug) << true << 22 << 12;
    QTest::newRow("centered card, design without texts") << int(ryx::LowerThirdStyle::CenteredCard) << true << 40 << 18;
}

void TestLowerThirdForm::sizesFromTheDesign()
{
    QFETCH(int, style);
    QFETCH(bool, textless);
    QFETCH(int, title);
    QFETCH(int, subtitle);
    LowerThird record;
    record.style = ryx::LowerThirdStyle(style);
    QList<ryx::ContentTemplate> templates;
    // A single library design becomes the default choice, so this empty one takes the place of the
    // preset. With no library design the preset for the style is used.
    if (textless)
        templates.append(libraryTemplate(u"lt-bare"_s, u"Bare"_s, {}));
    LowerThirdForm form(record, nullptr, templates);
    QCOMPARE(control<QSlider>(form, u"titleSize"_s)->value(), title);
    QCOMPARE(control<QSlider>(form, u"subtitleSize"_s)->value(), subtitle);
    // Showing a size must not store it, or the record would stop following its design just by
    // being opened.
    QVERIFY(!form.lowerThird.titleFontSize);
    QVERIFY(!form.lowerThird.subtitleFontSize);
}

// A title of spaces only counts as blank: saving is disabled and the preview falls back to a
// placeholder.
void TestLowerThirdForm::blankTitleKeepsSaveDisabled()
{
    LowerThird record;
    record.title = u"Old"_s;
    auto form = shownForm(record);
    QVERIFY(saveButton(*form)->isEnabled());
    // Pins the preview's time to the value that previewTexts asks for, so the result doesn't hang
    // on how long the test has been running.
    form->preview->overlayCompositor()->setClock([] { return qint64(1000); });
    auto* title = control<QLineEdit>(*form, u"title"_s);
    // Selecting first makes the typed spaces replace "Old" instead of being added to it.
    title->selectAll();
    QTest::keyClicks(title, u"   "_s);
    QVERIFY(!saveButton(*form)->isEnabled());
    // The record keeps the three spaces as typed; only the save check and the preview treat them
    // as empty.
    QCOMPARE(form->lowerThird.title, u"   "_s);
    // The preview may catch up after the key events, so this polls. Once the placeholder is there,
    // the plain check that follows is enough.
    QTRY_VERIFY(previewTexts(*form).contains(u"Title Preview"_s));
    QVERIFY(!previewTexts(*form).contains(u"   "_s));
}

// A size follows the chosen design until the user moves its slider; from then on it stays. Title
// and subtitle are tracked apart.
void TestLowerThirdForm::untouchedSizesFollowTheDesign()
{
    const QList<ryx::ContentTemplate> templates{
        libraryTemplate(u"lt-big"_s, u"Big"_s, {{u"{{title}}"_s, 60}, {u"{{subtitle}}"_s, 30}}),
        libraryTemplate(u"lt-small"_s, u"Small"_s, {{u"{{title}}"_s, 20}, {u"{{subtitle}}"_s, 10}}),
        libraryTemplate(u"lt-bare"_s, u"Bare"_s, {}),
    };
    auto form = shownForm(LowerThird{}, templates);
    auto* titleSize = control<QSlider>(*form, u"titleSize"_s);
    auto* subtitleSize = control<QSlider>(*form, u"subtitleSize"_s);
    QCOMPARE(titleSize->value(), 60); // the default is the library's first design

    QTest::mouseClick(control<QToolButton>(*form, u"designChoice:lt-small"_s), Qt::LeftButton);
    QCOMPARE(form->lowerThird.templateID, u"lt-small"_s);
    QCOMPARE(titleSize->value(), 20);
    QCOMPARE(subtitleSize->value(), 10);
    QVERIFY(!form->lowerThird.titleFontSize);

    // A design without such texts leaves the sliders where they are.
    QTest::mouseClick(control<QToolButton>(*form, u"designChoice:lt-bare"_s), Qt::LeftButton);
    QCOMPARE(titleSize->value(), 20);
    QCOMPARE(subtitleSize->value(), 10);

    titleSize->setFocus();
    // One key step moves the title from 20 to 21 and turns it into a stored size.
    QTest::keyClick(titleSize, Qt::Key_Right);
    QCOMPARE(form->lowerThird.titleFontSize, std::optional<double>(21));
    // This design asks for 60 and 30. The title stays at 21 because it was set by hand, while the
    // untouched subtitle goes from 10 to 30.
    QTest::mouseClick(control<QToolButton>(*form, u"designChoice:lt-big"_s), Qt::LeftButton);
    QCOMPARE(titleSize->value(), 21);
    QCOMPARE(subtitleSize->value(), 30);
    QCOMPARE(form->lowerThird.titleFontSize, std::optional<double>(21));
    QVERIFY(!form->lowerThird.subtitleFontSize);
}

// A size already in the record counts as set by the user from the start: 44 outlives picking a
// design that asks for 60, while the missing subtitle size follows the design to 30 and is still
// not stored.
void TestLowerThirdForm::storedSizeSurvivesSave()
{
    const QList<ryx::ContentTemplate> templates{
        libraryTemplate(u"lt-big"_s, u"Big"_s, {{u"{{title}}"_s, 60}, {u"{{subtitle}}"_s, 30}}),
    };
    LowerThird record;
    record.title = u"Speaker"_s;
    record.titleFontSize = 44;
    auto form = shownForm(record, templates);
    QTest::mouseClick(control<QToolButton>(*form, u"designChoice:lt-big"_s), Qt::LeftButton);
    QCOMPARE(control<QSlider>(*form, u"titleSize"_s)->value(), 44);
    QCOMPARE(control<QSlider>(*form, u"subtitleSize"_s)->value(), 30);
    QTest::mouseClick(saveButton(*form), Qt::LeftButton);
    QCOMPARE(form->lowerThird.titleFontSize, std::optional<double>(44));
    QVERIFY(!form->lowerThird.subtitleFontSize);
}

// Lists what a stored value becomes when the form is saved without being touched. Values snap to
// the whole steps of their control and are held within its range, and NaN lands on the lower end.
void TestLowerThirdForm::untouchedRoundTrip_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("saved");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();

    // These three catch rounding errors. In binary, 0.29 * 100 is slightly below 29, so simply
    // cutting off the fraction would save 0.28.
    QTest::newRow("opacity 0.29") << u"opacity"_s << 0.29 << 0.29;
    QTest::newRow("opacity 0.57") << u"opacity"_s << 0.57 << 0.57;
    QTest::newRow("opacity 0.58") << u"opacity"_s << 0.58 << 0.58;
    QTest::newRow("opacity above 1") << u"opacity"_s << 3.0 << 1.0;
    QTest::newRow("opacity NaN") << u"opacity"_s << nan << 0.0;
    // 0.0559 is 55.9 thousandths and becomes 55, so the offset is cut down and not rounded to
    // 0.056. The upper end is 0.25.
    QTest::newRow("offset 0.0559") << u"offset"_s << 0.0559 << 0.055;
    QTest::newRow("offset 0.3") << u"offset"_s << 0.3 << 0.25;
    QTest::newRow("offset negative") << u"offset"_s << -0.2 << 0.0;
    QTest::newRow("offset -inf") << u"offset"_s << -inf << 0.0;
    QTest::newRow("auto-hide 1 s") << u"autoHide"_s << 1.0 << 2.0;
    QTest::newRow("auto-hide 7.9 s") << u"autoHide"_s << 7.9 << 7.0;
    // 1e300 doesn't fit an int, and converting it directly is undefined in C++, so the limit has
    // to be applied while the value is still a double.
    QTest::newRow("auto-hide 1e300 s") << u"autoHide"_s << 1e300 << 120.0;
    QTest::newRow("auto-hide NaN") << u"autoHide"_s << nan << 2.0;
    QTest::newRow("title size 100") << u"titleSize"_s << 100.0 << 72.0;
    QTest::newRow("title size 30.9") << u"titleSize"_s << 30.9 << 30.0;
    // Infinity goes to the upper end of 72, unlike NaN, which has no order and goes to the lower
    // end.
    QTest::newRow("title size inf") << u"titleSize"_s << inf << 72.0;
    QTest::newRow("subtitle size 2") << u"subtitleSize"_s << 2.0 << 8.0;
    QTest::newRow("subtitle size NaN") << u"subtitleSize"_s << nan << 8.0;
}

void TestLowerThirdForm::untouchedRoundTrip()
{
    QFETCH(QString, field);
    QFETCH(double, stored);
    QFETCH(double, saved);
    LowerThird record;
    record.title = u"Speaker"_s;
    // Returns a reference to the optional, so one helper serves both to write the input and to
    // read the result. The static gives the last return something that outlives the call; opacity
    // and offset are plain doubles and are handled before it is reached.
    const auto fieldOf = [&field](LowerThird& lowerThird) -> std::optional<double>& {
        static std::optional<double> none;
        if (field == "autoHide"_L1)
            return lowerThird.autoHideSeconds;
        if (field == "titleSize"_L1)
            return lowerThird.titleFontSize;
        if (field == "subtitleSize"_L1)
            return lowerThird.subtitleFontSize;
        return none;
    };
    if (field == "opacity"_L1)
        record.backgroundOpacity = stored;
    else if (field == "offset"_L1)
        record.bottomOffsetFraction = stored;
    else
        fieldOf(record) = stored;

    auto form = shownForm(record);
    QSignalSpy accepted(form.get(), &QDialog::accepted);
    QTest::mouseClick(saveButton(*form), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    // A copy, because it is read through fieldOf and then serves as the input of a second form.
    LowerThird result = form->lowerThird;
    double actual = 0;
    if (field == "opacity"_L1)
        actual = result.backgroundOpacity;
    else if (field == "offset"_L1)
        actual = result.bottomOffsetFraction;
    else {
        // An out-of-range number must be limited, not dropped, so the optional still has to hold a
        // value before it is read.
        QVERIFY(fieldOf(result).has_value());
        actual = *fieldOf(result);
    }
    QVERIFY(std::isfinite(actual));
    QCOMPARE(actual, saved);

    // A second pass over the saved record keeps it as it is.
    LowerThirdForm again(result, nullptr, {});
    QCOMPARE(again.lowerThird.backgroundOpacity, result.backgroundOpacity);
    QCOMPARE(again.lowerThird.bottomOffsetFraction, result.bottomOffsetFraction);
    QCOMPARE(again.lowerThird.autoHideSeconds, result.autoHideSeconds);
    QCOMPARE(again.lowerThird.titleFontSize, result.titleFontSize);
    QCOMPARE(again.lowerThird.subtitleFontSize, result.subtitleFontSize);
}

// Unticking the box clears the stored seconds but leaves the number in the disabled spin box, so
// ticking it again brings back 12 and not the default of 8.
void TestLowerThirdForm::autoHideUnchecked()
{
    LowerThird record;
    record.title = u"Speaker"_s;
    record.autoHideSeconds = 12;
    auto form = shownForm(record);
    auto* box = control<QCheckBox>(*form, u"autoHide"_s);
    auto* seconds = control<QSpinBox>(*form, u"autoHideSeconds"_s);
    QVERIFY(box->isChecked());
    QVERIFY(seconds->isEnabled());
    QCOMPARE(seconds->value(), 12);
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(!seconds->isEnabled());
    QVERIFY(!form->lowerThird.autoHideSeconds);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(form->lowerThird.autoHideSeconds, std::optional<double>(12));
}

// The record names a design that is neither in the library nor built in. No choice may appear
// selected, not even the default, and saving must keep the id, so the design applies again if it
// returns.
void TestLowerThirdForm::unknownDesignIsKept()
{
    LowerThird record;
    record.title = u"Speaker"_s;
    record.templateID = u"lt-gone"_s;
    auto form = shownForm(record);
    for (const QToolButton* button : designButtons(*form))
        QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
    QTest::mouseClick(saveButton(*form), Qt::LeftButton);
    QCOMPARE(form->lowerThird.templateID, u"lt-gone"_s);
}

void TestLowerThirdForm::pickedAccentIsLowerCaseHex()
{
    LowerThird record;
    record.title = u"Speaker"_s;
    auto form = shownForm(record);
    auto* swatch = control<QToolButton>(*form, u"accentSwatch"_s);
    QVERIFY(swatch->styleSheet().contains("#c8102e"_L1));
    // Picture and count are taken before the pick, so the later checks measure this change alone.
    const QImage before = iconImage(designButtons(*form).first());
    const int redraws = form->thumbnailRedraws();

    ryx::test::DialogDriver driver;
    // The answer is prepared before the click because the click opens the colour dialog, and the
    // record is checked as soon as the click returns.
    driver.pickColor(QColor(u"#A1B2C3"_s));
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(form->lowerThird.accentHex, u"#a1b2c3"_s);
    QCOMPARE(swatch->styleSheet(), u"background:#a1b2c3;border:1px solid #2A2A2A;"_s);
    // One pick costs exactly one redraw, which comes later, so the count is polled. The image
    // check then shows that the redraw used the new colour.
    QTRY_COMPARE(form->thumbnailRedraws(), redraws + 1);
    QVERIFY(iconImage(designButtons(*form).first()) != before);

    driver.pickColor(QColor(u"#0A0B0C"_s));
    // The second pick must change the text colour only; the accent from the first pick stays.
    QTest::mouseClick(control<QToolButton>(*form, u"textColorSwatch"_s), Qt::LeftButton);
    QCOMPARE(form->lowerThird.textColorHex, u"#0a0b0c"_s);
    QCOMPARE(form->lowerThird.accentHex, u"#a1b2c3"_s);
}

// Cancelling the colour dialog must leave the record, the swatch and the thumbnails alone.
void TestLowerThirdForm::cancelledColorChangesNothing()
{
    LowerThird record;
    record.title = u"Speaker"_s;
    record.accentHex = u"#123456"_s;
    auto form = shownForm(record);
    auto* swatch = control<QToolButton>(*form, u"accentSwatch"_s);
    const QString style = swatch->styleSheet();
    const int redraws = form->thumbnailRedraws();

    ryx::test::DialogDriver driver;
    driver.cancelColor();
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(form->lowerThird.accentHex, u"#123456"_s);
    QCOMPARE(swatch->styleSheet(), style);
    // Redraws are delayed, so an unwanted one would show up only after some time. Checking at once
    // would pass for the wrong reason.
    QTest::qWait(50);
    QCOMPARE(form->thumbnailRedraws(), redraws);

    // Cancel of the form itself: rejected, never accepted.
    QSignalSpy accepted(form.get(), &QDialog::accepted);
    QSignalSpy rejected(form.get(), &QDialog::rejected);
    QTest::mouseClick(control<QPushButton>(*form, u"cancel"_s), Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(accepted.count(), 0);
}

// The expected rows follow from four columns: one default, the library designs and twelve presets.
// With no library designs that is 13 buttons, so three full rows and one button.
void TestLowerThirdForm::designGridRows_data()
{
    QTest::addColumn<int>("libraryDesigns");
    QTest::addColumn<QList<int>>("rows");
    // The default choice and the twelve presets are always there.
    QTest::newRow("no library designs") << 0 << QList<int>{4, 4, 4, 1};
    QTest::newRow("three") << 3 << QList<int>{4, 4, 4, 4};
    // 1 + 4 + 12 gives 17 buttons, which opens a fifth row with one button in it.
    QTest::newRow("four") << 4 << QList<int>{4, 4, 4, 4, 1};
}

void TestLowerThirdForm::designGridRows()
{
    QFETCH(int, libraryDesigns);
    QFETCH(QList<int>, rows);
    QList<ryx::ContentTemplate> templates;
    for (int i = 0; i < libraryDesigns; ++i)
        templates.append(libraryTemplate(u"lt-%1"_s.arg(i), u"Design %1"_s.arg(i), {{u"{{title}}"_s, 40}}));
    // Not lower thirds: never listed.
    ryx::ContentTemplate slide = libraryTemplate(u"slide"_s, u"Lyrics"_s, {{u"{{lyrics}}"_s, 60}});
    slide.role = u"content"_s;
    templates.append(slide);
    ryx::ContentTemplate caseDiffers = libraryTemplate(u"lt-case"_s, u"Case"_s, {});
    // Differs from the accepted role only in its first letter, which shows that the role is
    // compared with case.
    caseDiffers.role = u"LowerThird"_s;
    templates.append(caseDiffers);

    LowerThirdForm form(LowerThird{}, nullptr, templates);
    const QList<QToolButton*> buttons = designButtons(form);
    QCOMPARE(buttons.size(), 1 + libraryDesigns + int(ryx::builtInLowerThirdPresets().size()));
    QGridLayout* grid = nullptr;
    // The form may hold several grids, so the right one is found by asking which contains the
    // first design button.
    for (QGridLayout* candidate : form.findChildren<QGridLayout*>()) {
        if (candidate->indexOf(buttons.first()) >= 0)
            grid = candidate;
    }
    QVERIFY(grid);
    QList<int> perRow(grid->rowCount(), 0);
    for (int i = 0; i < buttons.size(); ++i) {
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(grid->indexOf(buttons.at(i)), &row, &column, &rowSpan, &columnSpan);
        // Button i belongs in column i % 4, so button 5 is in column 1. This checks the order
        // within a row, which the counts per row alone would not.
        QCOMPARE(column, i % 4);
        ++perRow[row];
    }
    QCOMPARE(perRow, rows);
    // Equal stretch keeps the four columns growing at the same rate when the form is widened.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(grid->columnStretch(c), 1);
    // Library designs come right after the default, in the order they were passed in, and the
    // built-in presets follow them.
    for (int i = 0; i < libraryDesigns; ++i)
        QCOMPARE(buttons.at(1 + i)->objectName(), u"designChoice:lt-%1"_s.arg(i));
    QCOMPARE(buttons.at(1 + libraryDesigns)->property("templateID").toString(),
             ryx::builtInLowerThirdPresets().first().id);
}

// Colours in a record are free text, and both strings here carry extra style rules. The form must
// turn them into a real colour before building a style sheet, yet save the text unchanged.
void TestLowerThirdForm::hostileColorsReachNoStyleSheet()
{
    LowerThird record;
    record.title = u"Speaker"_s;
    record.accentHex = u"red;} QWidget{background:url(/tmp/x.png)}"_s;
    record.textColorHex = u"#fff;background-image:url(/tmp/y.png)"_s;
    auto form = shownForm(record);
    QVERIFY(!anyStyleSheetContains(*form, u"url("_s));
    // The swatches show what goes on air: the renderer's reading, here the defaults.
    QCOMPARE(control<QToolButton>(*form, u"accentSwatch"_s)->styleSheet(),
             u"background:#c8102e;border:1px solid #2A2A2A;"_s);
    QCOMPARE(control<QToolButton>(*form, u"textColorSwatch"_s)->styleSheet(),
             u"background:#ffffff;border:1px solid #2A2A2A;"_s);

    // The picker starts from the same reading.
    ryx::test::DialogDriver driver;
    QColor seen;
    driver.drive<QColorDialog>([&seen](QColorDialog* dialog) {
        // Read before anything is chosen, so this is the colour the dialog was opened with. It
        // must be 200, 16, 46, the decimal form of the #c8102e on the swatch.
        seen = dialog->currentColor();
        dialog->reject();
    });
    QTest::mouseClick(control<QToolButton>(*form, u"accentSwatch"_s), Qt::LeftButton);
    QCOMPARE(seen, QColor(200, 16, 46));

    // Edits another field and saves, to show that neither step replaces the stored colour text
    // with the colour shown.
    QTest::keyClicks(control<QLineEdit>(*form, u"title"_s), u" Jr"_s);
    QTest::mouseClick(saveButton(*form), Qt::LeftButton);
    QCOMPARE(form->lowerThird.accentHex, record.accentHex);
    QCOMPARE(form->lowerThird.textColorHex, record.textColorHex);
    QVERIFY(!anyStyleSheetContains(*form, u"url("_s));
}

void TestLowerThirdForm::designLabelsAndDefaultName()
{
    const QList<ryx::ContentTemplate> templates{libraryTemplate(u"lt-tea"_s, u"Tea & <b>Coffee</b>"_s, {})};
    LowerThirdForm form(LowerThird{}, nullptr, templates);
    auto* library = control<QToolButton>(form, u"designChoice:lt-tea"_s);
    // A single & in a button's text marks a shortcut letter and isn't drawn, so the form has to
    // double it. Tags need no change there, but a tooltip may be read as rich text and is escaped.
    QCOMPARE(library->text(), u"Tea && <b>Coffee</b>"_s);
    QVERIFY(!library->toolTip().contains("<b>"_L1)); // escaped, shown literally
    // The default choice names the design it leads to, here the first in the library. The name
    // gets the same doubling of &.
    QCOMPARE(control<QToolButton>(form, u"designChoice:"_s)->text(), u"Theme default (Tea && <b>Coffee</b>)"_s);

    // Without library designs the default leads to the preset for the record's style, so the label
    // must show that preset's name.
    LowerThird nameBug;
    nameBug.style = ryx::LowerThirdStyle::NameBug;
    LowerThirdForm bare(nameBug, nullptr, {});
    const QString presetName = ryx::lowerThirdPresetForStyle(ryx::LowerThirdStyle::NameBug).name;
    QCOMPARE(control<QToolButton>(bare, u"designChoice:"_s)->text(),
             u"Theme default (%1)"_s.arg(presetName).replace(u'&', "&&"_L1));
}

// Thumbnails redraw for the text, margin and opacity fields. The rows marked false change the
// record without changing the redraw count. Apart from "design", the first column is also the
// object name of the control to use.
void TestLowerThirdForm::thumbnailsRedrawOnTheirFields_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("redraws");
    QTest::newRow("title") << u"title"_s << true;
    QTest::newRow("subtitle") << u"subtitle"_s << true;
    QTest::newRow("margin") << u"bottomMargin"_s << true;
    QTest::newRow("opacity") << u"backgroundOpacity"_s << true;
    QTest::newRow("title size") << u"titleSize"_s << false;
    QTest::newRow("subtitle size") << u"subtitleSize"_s << false;
    QTest::newRow("alignment") << u"alignment"_s << false;
    QTest::newRow("auto-hide") << u"autoHide"_s << false;
    QTest::newRow("design") << u"design"_s << false;
}

void TestLowerThirdForm::thumbnailsRedrawOnTheirFields()
{
    QFETCH(QString, what);
    QFETCH(bool, redraws);
    LowerThird record;
    record.title = u"Speaker"_s;
    auto form = shownForm(record);
    // Lets redraws caused by opening the form finish, so they aren't counted as an effect of the
    // edit.
    QTest::qWait(40);
    const int before = form->thumbnailRedraws();
    // A copy of the record before the edit, used below to prove that the input changed something.
    const LowerThird was = form->lowerThird;
    if (what == "title"_L1 || what == "subtitle"_L1) {
        QTest::keyClicks(control<QLineEdit>(*form, what), u"x"_s);
    } else if (what == "alignment"_L1) {
        auto* combo = control<QComboBox>(*form, what);
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Down);
        QCOMPARE(form->lowerThird.horizontalAlignment, ryx::HorizontalAlignment::Center);
    } else if (what == "autoHide"_L1) {
        QTest::mouseClick(control<QCheckBox>(*form, what), Qt::LeftButton);
        // Ticking the box stores the 8 that the spin box held while disabled.
        QCOMPARE(form->lowerThird.autoHideSeconds, std::optional<double>(8));
    } else if (what == "design"_L1) {
        QTest::mouseClick(designButtons(*form).last(), Qt::LeftButton);
        QCOMPARE(form->lowerThird.templateID, ryx::builtInLowerThirdPresets().last().id);
    } else {
        auto* slider = control<QSlider>(*form, what);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_Right);
    }
    // Guards the rows that expect no redraw: without it they would also pass if the key or click
    // had reached no control.
    QVERIFY(form->lowerThird.title != was.title || form->lowerThird.subtitle != was.subtitle
            || form->lowerThird.bottomOffsetFraction != was.bottomOffsetFraction
            || form->lowerThird.backgroundOpacity != was.backgroundOpacity
            || form->lowerThird.titleFontSize != was.titleFontSize
            || form->lowerThird.subtitleFontSize != was.subtitleFontSize
            || form->lowerThird.horizontalAlignment != was.horizontalAlignment
            || form->lowerThird.autoHideSeconds != was.autoHideSeconds
            || form->lowerThird.templateID != was.templateID);
    // An expected redraw can be polled for. Its absence can't, so that branch waits a fixed time
    // before it compares.
    if (redraws) {
        QTRY_COMPARE(form->thumbnailRedraws(), before + 1);
    } else {
        QTest::qWait(50);
        QCOMPARE(form->thumbnailRedraws(), before);
    }
}

// Fast typing must not redraw the thumbnails per key: 200 keys lead to one redraw, and that one
// shows the final text.
void TestLowerThirdForm::keyBurstRedrawsThumbnailsOnce()
{
    auto form = shownForm(LowerThird{});
    QTest::qWait(40);
    const int before = form->thumbnailRedraws();
    auto* title = control<QLineEdit>(*form, u"title"_s);
    QString typed;
    for (int i = 0; i < 200; ++i)
        typed.append(QChar(u'a' + i % 26));
    // keyClicks sends every key at once: no event is processed between them.
    QTest::keyClicks(title, typed);
    QCOMPARE(form->lowerThird.title, typed); // the record follows every key
    // Still unchanged right after the keys, which shows that the redraw is put off until the event
    // loop runs.
    QCOMPARE(form->thumbnailRedraws(), before);
    QTRY_COMPARE(form->thumbnailRedraws(), before + 1);
    // The poll above stops at the first match, so this wait gives a surplus redraw time to appear.
    QTest::qWait(50);
    QCOMPARE(form->thumbnailRedraws(), before + 1);

    // Each thumbnail shows the final title in its design.
    for (QToolButton* button : designButtons(*form)) {
        // Builds the expected picture apart from the form: the same record, but with the design id
        // stored on the button. The empty design list and the size and pixel ratio must match the
        // form and iconImage, or the images could differ for other reasons.
        LowerThird expected = form->lowerThird;
        expected.templateID = button->property("templateID").toString();
        const QImage drawn = ryx::renderLowerThirdThumbnail(ryx::layoutLowerThird(expected, {}), QSize(96, 54), 2.0)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(iconImage(button), drawn);
    }
}

// Creates the application object that widgets need and runs the tests. The moc include after it is
// needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestLowerThirdForm)
#include "tst_lowerthirdform.moc"
