// The MOTION section of the theme editor's inspector on lower-third templates: presets and
// their timing, easing, the text build, the scale origin, the change animation and the line
// limit, each driven through its real control with its undo steps counted.
#include "editors/theme/ThemeEditorDialog.h"
#include "model/motion/MotionPresets.h"
#include "model/motion/TextTransition.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/motion/ContentTransitions.h"

#include "editors/ObjectPanelDriver.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::ObjectPanelDriver;
using ryx::test::panelObject;
using ryx::test::panelTemplate;

namespace {

// "LT Lyrics" (a content lower third) and "LT Plain", each with a text and a shape; the
// text objects may carry a motion.
Theme motionTheme(const std::optional<ObjectMotion>& motion = std::nullopt)
{
    // Only the text at index 0 takes the motion. The bar at index 1 stays without one, and both
    // templates are built from the same two objects.
    ThemeObject text = panelObject(u"name"_s, 0);
    text.motion = motion;
    const QList<ThemeObject> objects = {text, panelObject(u"bar"_s, 1)};
    Theme theme;
    theme.name = u"Motion"_s;
    theme.slides = {panelTemplate(u"LT Lyrics"_s, objects, u"lowerThird"_s, u"lyrics"_s),
                    panelTemplate(u"LT Plain"_s, objects, u"lowerThird"_s)};
    return theme;
}

// Each entry pairs the name stored in an animation's preset (first) with the text its combo box
// shows (second). Tests choose by the second and compare the stored preset with the first.
QString entranceLabel(int i)
{
    return entrancePresetLabels().at(i).second;
}

// The length without the delay. An animation that starts at 0.5 and ends at 1.7 has a span of 1.2.
double span(const KeyframeAnimation& animation)
{
    return keyframeAnimationEnd(animation) - keyframeAnimationStart(animation);
}

// The tolerance is absolute, so it also works where the expected value is 0, which a relative
// comparison would match only exactly. It absorbs the rounding left by subtracting start from end.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

} // namespace

// Each test builds its own theme and driver, so no member here carries state from one test to the
// next.
class MotionTest : public QObject {
    Q_OBJECT

private slots:
    void rowsFollowKindAndTemplate_data();
    void rowsFollowKindAndTemplate();
    void newPresetsStartWithTheirFixedTiming();
    void timingSurvivesAPresetChange();
    void designedEntranceAndCustomEasingAreKept();
    void textBuildUnitChangesKeepTheStagger();
    void originAloneKeepsNoMotion();
    void onNextStoresTheTransition();
    void onNextShowsADrawnChangeAsCustom();
    void maxLinesSetsAndRemovesTheLimit();
    void durationDragIsOneUndoStep();
    void controlOfDeletedObjectChangesNothing();
};

void MotionTest::rowsFollowKindAndTemplate_data()
{
    // The selection is an object index: 0 is the text and 1 the bar, as motionTheme orders them.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QStringList always = {u"MOTION"_s, u"IN"_s, u"OUT"_s, u"SCALE"_s,
                                u"Press Play to watch the whole lower third."_s};
    // The absent rows belong to an animation or a text build, and this object has neither yet.
    // They appear once one is chosen, as the later tests show.
    QTest::newRow("text, content lower third")
        << u"LT Lyrics"_s << 0 << always + QStringList{u"TEXT"_s, u"ON NEXT"_s, u"MAX LINES"_s}
        << QStringList{u"DURATION"_s, u"STYLE"_s, u"STAGGER"_s};
    QTest::newRow("text, plain lower third") << u"LT Plain"_s << 0 << always + QStringList{u"TEXT"_s}
                                             << QStringList{u"ON NEXT"_s, u"MAX LINES"_s};
    // The bar gets no text rows even though its template is the content lower third, so both the
    // object's kind and the template decide. EASING is missing because no entrance is set.
    QTest::newRow("shape") << u"LT Lyrics"_s << 1 << always
                           << QStringList{u"TEXT"_s, u"ON NEXT"_s, u"MAX LINES"_s, u"EASING"_s};
}

void MotionTest::rowsFollowKindAndTemplate()
{
    QFETCH(QString, shown);
    QFETCH(int, selection);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ObjectPanelDriver editor(motionTheme());
    editor.show(shown, selection);
    // The texts are read once after the panel is shown. On a failure the message lists them all,
    // so a renamed row can be told from a missing one.
    const QStringList texts = editor.shownTexts();
    for (const QString& text : present)
        QVERIFY2(texts.contains(text), qPrintable(text + u" missing from "_s + texts.join(u'|')));
    for (const QString& text : absent)
        QVERIFY2(!texts.contains(text), qPrintable(text + u" shown in "_s + texts.join(u'|')));
}

void MotionTest::newPresetsStartWithTheirFixedTiming()
{
    ObjectPanelDriver editor(motionTheme());
    editor.show(u"LT Plain"_s, 0);
    QCOMPARE(editor.inRow<QComboBox>(u"IN"_s)->currentText(), u"None"_s);

    qsizetype before = editor.undoSteps();
    editor.choose(u"IN"_s, entranceLabel(0));
    // This check returns from the test before the next line could dereference an empty motion or
    // entrance.
    QVERIFY(editor.object(0).motion && editor.object(0).motion->in);
    const KeyframeAnimation in = *editor.object(0).motion->in;
    QCOMPARE(in.preset, entrancePresetLabels().at(0).first);
    QVERIFY(near(keyframeAnimationStart(in), 0));
    QVERIFY(near(span(in), 0.45));
    QCOMPARE(editor.undoSteps(), before + 1);
    // The slot's rows appear with it.
    QVERIFY(editor.hasRow(u"DURATION"_s) && editor.hasRow(u"DELAY"_s) && editor.hasRow(u"EASING"_s));

    // The count is taken again because choosing the entrance has already added a step. The exit
    // must add exactly one of its own.
    before = editor.undoSteps();
    editor.choose(u"OUT"_s, exitPresetLabels().at(0).second);
    const KeyframeAnimation out = *editor.object(0).motion->out;
    QVERIFY(near(keyframeAnimationStart(out), 0));
    QVERIFY(near(span(out), 0.3));
    // The exit starts with the ease-in curve, unlike a new text build, which starts with ease-out.
    QCOMPARE(out.easing(), Easing::easeIn());
    QCOMPARE(editor.undoSteps(), before + 1);
}

void MotionTest::timingSurvivesAPresetChange()
{
    ObjectPanelDriver editor(motionTheme());
    editor.show(u"LT Plain"_s, 0);
    editor.choose(u"IN"_s, entranceLabel(0));
    // DURATION keeps the delay and DELAY keeps the duration.
    editor.typeIn(u"DELAY"_s, u"0.5"_s);
    // The delay moves start and end together: the animation now runs from 0.5 to 0.95, so its span
    // is still 0.45.
    QVERIFY(near(span(*editor.object(0).motion->in), 0.45));
    editor.typeIn(u"DURATION"_s, u"1.2"_s);
    QVERIFY(near(keyframeAnimationStart(*editor.object(0).motion->in), 0.5));
    QVERIFY(near(span(*editor.object(0).motion->in), 1.2));

    // Before this choice the animation runs from 0.5 to 1.7. The new preset must take over that
    // timing instead of its fixed 0 and 0.45, and the two spin boxes must agree with the stored
    // values.
    editor.choose(u"IN"_s, entranceLabel(1));
    const KeyframeAnimation in = *editor.object(0).motion->in;
    QCOMPARE(in.preset, entrancePresetLabels().at(1).first);
    QVERIFY(near(keyframeAnimationStart(in), 0.5));
    QVERIFY(near(span(in), 1.2));
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"DURATION"_s)->value(), 1.2);
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"DELAY"_s)->value(), 0.5);
}

void MotionTest::designedEntranceAndCustomEasingAreKept()
{
    ObjectMotion motion;
    KeyframeAnimation designed = *entrancePresetAnimation(entrancePresetLabels().at(0).first, 0.6, 0.1);
    // The animation is built from a real preset so that its keyframes are valid, then given a name
    // that the preset list does not have. That is what makes the IN box offer "Designed (keep)".
    designed.preset = u"drawnElsewhere"_s;
    // These four curve values match no named easing, so the EASING box has to show "Custom".
    motion.in = withEasing(designed, Easing{0.1, 0.2, 0.3, 0.4});
    ObjectPanelDriver editor(motionTheme(motion));
    editor.show(u"LT Plain"_s, 0);
    QCOMPARE(editor.inRow<QComboBox>(u"IN"_s)->currentText(), u"Designed (keep)"_s);
    QCOMPARE(editor.inRow<QComboBox>(u"EASING"_s)->currentText(), u"Custom"_s);

    // A named curve is applied without a rebuild, so "Custom" can be chosen back: that
    // leaves the curve as it is and records nothing.
    qsizetype before = editor.undoSteps();
    editor.choose(u"EASING"_s, u"Linear"_s);
    QCOMPARE(editor.object(0).motion->in->easing(), Easing::linear());
    QCOMPARE(editor.undoSteps(), before + 1);
    before = editor.undoSteps();
    editor.choose(u"EASING"_s, u"Custom"_s);
    QCOMPARE(editor.object(0).motion->in->easing(), Easing::linear());
    QCOMPARE(editor.undoSteps(), before);
    // The preset name is still the foreign one, which shows that changing the curve did not
    // replace the designed entrance with a preset.
    QCOMPARE(editor.object(0).motion->in->preset, u"drawnElsewhere"_s);

    // The entrance was the only part of the motion, so removing it removes the whole motion. The
    // "Designed (keep)" entry goes as well (findText gives -1), so the designed entrance cannot be
    // picked again from this box.
    editor.choose(u"IN"_s, u"None"_s);
    QVERIFY(!editor.object(0).motion);
    QVERIFY(!editor.hasRow(u"DURATION"_s));
    QVERIFY(!editor.hasRow(u"EASING"_s));
    QCOMPARE(editor.inRow<QComboBox>(u"IN"_s)->findText(u"Designed (keep)"_s), -1);
}

void MotionTest::textBuildUnitChangesKeepTheStagger()
{
    ObjectPanelDriver editor(motionTheme());
    editor.show(u"LT Plain"_s, 0);
    QCOMPARE(editor.checkedIn(u"TEXT"_s), u"Whole"_s);

    qsizetype before = editor.undoSteps();
    editor.clickIn(u"TEXT"_s, u"Letters"_s);
    QVERIFY(editor.object(0).motion && editor.object(0).motion->text);
    // A copy, so it has to be read from the object again after the next click.
    TextAnimation build = *editor.object(0).motion->text;
    QCOMPARE(build.unit, TextUnit::Character);
    QCOMPARE(build.style, TextAnimationStyle::Rise);
    QCOMPARE(build.stagger, 0.03);
    QCOMPARE(build.duration, 0.4);
    QCOMPARE(build.easing, Easing::easeOut());
    QCOMPARE(editor.undoSteps(), before + 1);
    QCOMPARE(editor.checkedIn(u"STYLE"_s), u"Rise"_s);
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"STAGGER"_s)->value(), 0.03);

    // Going from letters to words keeps 0.03, although a new word build would start with 0.08, as
    // the end of this test shows. Changing the unit therefore must not reset the stagger.
    editor.clickIn(u"TEXT"_s, u"Words"_s);
    build = *editor.object(0).motion->text;
    QCOMPARE(build.unit, TextUnit::Word);
    QCOMPARE(build.stagger, 0.03);

    editor.clickIn(u"STYLE"_s, u"Blur"_s);
    QCOMPARE(editor.object(0).motion->text->style, TextAnimationStyle::Blur);
    // The value needs three decimals. A spin box limited to two could not hold it.
    editor.typeIn(u"STAGGER"_s, u"0.125"_s);
    QCOMPARE(editor.object(0).motion->text->stagger, 0.125);

    // "Whole" removes the build, and with nothing else the motion goes.
    editor.clickIn(u"TEXT"_s, u"Whole"_s);
    QVERIFY(!editor.object(0).motion);
    QVERIFY(!editor.hasRow(u"STYLE"_s));

    // A fresh word build staggers by 0.08 s.
    editor.clickIn(u"TEXT"_s, u"Words"_s);
    // The 0.125 typed earlier went with the removed build and is not remembered.
    QCOMPARE(editor.object(0).motion->text->stagger, 0.08);
}

void MotionTest::originAloneKeepsNoMotion()
{
    ObjectPanelDriver editor(motionTheme());
    editor.show(u"LT Plain"_s, 0);
    // The origin only matters to an animation, so choosing it alone must not leave a motion behind
    // on the object.
    editor.clickIn(u"SCALE"_s, u"Whole graphic"_s);
    QVERIFY(!editor.object(0).motion);
    // The rebuild fills the panel from the stored object. Only then does the checked button show
    // what was kept and not merely what was clicked.
    editor.dialog->rebuildInspector();
    editor.settle();
    QCOMPARE(editor.checkedIn(u"SCALE"_s), u"This object"_s);

    // With an animation the origin is kept.
    editor.clickIn(u"TEXT"_s, u"Letters"_s);
    // The text build now gives the object a motion, so the origin has a place to be stored and
    // survives the rebuild.
    editor.clickIn(u"SCALE"_s, u"Whole graphic"_s);
    QVERIFY(editor.object(0).motion && editor.object(0).motion->originGroup);
    editor.dialog->rebuildInspector();
    editor.settle();
    QCOMPARE(editor.checkedIn(u"SCALE"_s), u"Whole graphic"_s);
}

void MotionTest::onNextStoresTheTransition()
{
    ObjectPanelDriver editor(motionTheme());
    editor.show(u"LT Lyrics"_s, 0);
    QCOMPARE(editor.inRow<QComboBox>(u"ON NEXT"_s)->currentText(), u"Crossfade"_s);

    const qsizetype before = editor.undoSteps();
    editor.choose(u"ON NEXT"_s, textTransitionLabel(TextTransitionStyle::Rise));
    QVERIFY(editor.object(0).motion && editor.object(0).motion->change);
    // The style is worked out from the stored change block, so this checks that what was written
    // is recognised again as Rise.
    QCOMPARE(textTransitionStyleOf(editor.object(0).motion->change), TextTransitionStyle::Rise);
    QCOMPARE(editor.undoSteps(), before + 1);
    QCOMPARE(editor.inRow<QComboBox>(u"ON NEXT"_s)->currentText(), textTransitionLabel(TextTransitionStyle::Rise));

    // Crossfade is the default change: it stores no block, and no motion is left.
    editor.choose(u"ON NEXT"_s, u"Crossfade"_s);
    QVERIFY(!editor.object(0).motion);
}

void MotionTest::onNextShowsADrawnChangeAsCustom()
{
    ObjectMotion motion;
    TextAnimation drawn;
    // A stagger of 0.777 fits none of the offered styles, so the change cannot be recognised and
    // is shown as "Custom".
    drawn.stagger = 0.777;
    motion.change = ChangeMotion{std::nullopt, std::nullopt, drawn};
    ObjectPanelDriver editor(motionTheme(motion));
    editor.show(u"LT Lyrics"_s, 0);
    auto* change = editor.inRow<QComboBox>(u"ON NEXT"_s);
    QCOMPARE(change->currentText(), u"Custom"_s);
    // One entry more than there are styles: "Custom" is added only while the stored change matches
    // none of them.
    QCOMPARE(change->count(), int(textTransitionStyles().size()) + 1);
    // Merely showing the panel must not overwrite or drop the drawn change.
    QVERIFY(editor.object(0).motion->change);

    editor.choose(u"ON NEXT"_s, textTransitionLabel(TextTransitionStyle::Typewriter));
    QCOMPARE(textTransitionStyleOf(editor.object(0).motion->change), TextTransitionStyle::Typewriter);
    // Once a listed style is stored, the extra entry has no meaning and is gone from the box.
    QCOMPARE(editor.inRow<QComboBox>(u"ON NEXT"_s)->findText(u"Custom"_s), -1);
}

void MotionTest::maxLinesSetsAndRemovesTheLimit()
{
    ObjectPanelDriver editor(motionTheme());
    editor.show(u"LT Lyrics"_s, 0);
    // This pointer is used again at the end of the test, so the box has to outlive both edits of
    // the limit.
    auto* lines = editor.inRow<QSpinBox>(u"MAX LINES"_s);
    QVERIFY(lines);
    QCOMPARE(lines->text(), u"Any"_s);
    QVERIFY(!editor.object(0).textFit);

    editor.typeIn(u"MAX LINES"_s, u"3"_s);
    QVERIFY(editor.object(0).textFit);
    QCOMPARE(editor.object(0).textFit->maxLines, 3);
    // A new limit brings a default minimum scale of 0.72 with it.
    QCOMPARE(editor.object(0).textFit->minScale, 0.72);

    // An existing minimum scale stays when the limit changes.
    editor.canvas()->objectAt(0)->textFit->minScale = 0.5;
    editor.typeIn(u"MAX LINES"_s, u"5"_s);
    QCOMPARE(editor.object(0).textFit->maxLines, 5);
    QCOMPARE(editor.object(0).textFit->minScale, 0.5);

    lines->setFocus();
    // Page Down goes ten steps down, so from 5 the box stops at its minimum. That value reads
    // "Any" and removes the whole textFit block, including the minimum scale.
    QTest::keyClick(lines, Qt::Key_PageDown);
    QCOMPARE(lines->text(), u"Any"_s);
    QVERIFY(!editor.object(0).textFit);
}

void MotionTest::durationDragIsOneUndoStep()
{
    ObjectPanelDriver editor(motionTheme());
    editor.show(u"LT Plain"_s, 0);
    editor.choose(u"IN"_s, entranceLabel(0));
    const qsizetype before = editor.undoSteps();
    // A drag changes the value many times on its way. The test fixes only the direction, longer
    // than the initial 0.45, and not the exact result. The start must stay at 0.
    editor.drag(u"DURATION"_s, 60);
    const double dragged = span(*editor.object(0).motion->in);
    QVERIFY2(dragged > 0.45, qPrintable(QString::number(dragged)));
    QVERIFY(near(keyframeAnimationStart(*editor.object(0).motion->in), 0));
    QCOMPARE(editor.undoSteps(), before + 1);
}

void MotionTest::controlOfDeletedObjectChangesNothing()
{
    ObjectPanelDriver editor(motionTheme());
    editor.show(u"LT Plain"_s, 0);
    // The box is fetched before the object is removed, so it still belongs to the deleted text.
    QComboBox* in = editor.inRow<QComboBox>(u"IN"_s);
    // The object goes while its panel is still up (as under a modal dialog).
    editor.canvas()->removeObjects({u"name"_s});
    // Counted after the removal, so that the removal's own step is not mistaken for one made by
    // the box.
    const qsizetype before = editor.undoSteps();
    in->setCurrentIndex(1);
    QCOMPARE(editor.undoSteps(), before);
    QCOMPARE(editor.canvas()->objects().size(), 1);
    // Index 0 is now the bar, which moved up when the text went. A control that wrote to its old
    // index instead of its own object would give the bar an entrance.
    QVERIFY(!editor.object(0).motion);
}

QTEST_MAIN(MotionTest)
#include "tst_motion.moc"
