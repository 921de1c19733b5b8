// MOTION, the object panel's section on lower-third templates: entrance and exit presets
// with their timing and easing, the text build, the scale origin, the change animation and
// the line limit. Every change goes through editMotion.
#include "editors/theme/ThemeEditorDialog.h"

#include "editors/theme/EditorControls.h"
#include "model/motion/MotionPresets.h"
#include "model/motion/TextTransition.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/motion/ContentTransitions.h"
#include "render/widgets/WidgetFactories.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Length in seconds for an entrance chosen while the IN slot is empty. A slot that already holds
// an animation hands on its own span instead.
constexpr double kNewEntranceSeconds = 0.45;
constexpr double kNewExitSeconds = 0.3;
// Scale stored beside the line limit when an object gets its first one. Later changes of the limit
// leave it alone, but going through "Any" removes the whole fit, so the next limit starts from
// 0.72 again.
constexpr double kFirstLineLimitScale = 0.72;
// Item data of the row that stands for an animation the preset list can't name. It must differ
// from the empty string, which is the data of "None" and clears the slot.
const QString kKeepPreset = u"__keep__"_s;

// Length without the delay: an animation from 0.2 to 0.65 s spans 0.45. An end before the start
// counts as 0, so no negative duration reaches the presets or the sliders.
double animationSpan(const KeyframeAnimation& animation)
{
    return std::max(0.0, keyframeAnimationEnd(animation) - keyframeAnimationStart(animation));
}

// A row caption and the control, which takes the rest of the width.
QHBoxLayout* controlRow(const QString& caption, QWidget* control)
{
    auto* row = new QHBoxLayout;
    row->addWidget(makeRowCaption(caption));
    row->addWidget(control, 1);
    return row;
}

} // namespace

// Finds the object again by id, runs the edit on a copy of its motion and stores the result. If
// the object can't be found, the edit isn't called and the result is false. The edit has finished
// when this returns, so it may capture the caller's locals by reference. Repainting and the
// committed signal are left to the caller, which lets a slider write many values and record one
// step.
bool ThemeEditorDialog::editMotion(const QString& id, int index, const std::function<void(ObjectMotion&)>& edit)
{
    const int at = controlObjectIndex(id, index);
    if (at < 0)
        return false;
    CanvasObject& object = editableObject(canvas, at);
    // An object without motion starts from a default one, so an edit can set fields without
    // checking for this case.
    ObjectMotion motion = object.motion.value_or(ObjectMotion());
    edit(motion);
    // The origin alone is no motion: a "Whole graphic" origin without animation is dropped.
    if (motion.isEmpty())
        object.motion.reset();
    else
        object.motion = motion;
    // True means that the object was found, not that the edit changed something.
    return true;
}

// Builds the rows from the object's present state. Controls get their starting value before they
// are connected, so filling the panel doesn't run their handlers. Handlers keep the id and index
// instead of a reference, because the object list can change while the panel is open.
void ThemeEditorDialog::addMotionSection(int index)
{
    if (!hasObject(canvas, index))
        return;
    // This reference and the one to its motion serve the building of the rows alone; no handler
    // may capture them.
    const CanvasObject& object = canvas->objects().at(index);
    const QString id = object.id;
    const bool text = object.kind == 0;
    const std::optional<ObjectMotion>& motion = object.motion;

    // Ends an edit with a repaint and one committed signal. Sliders take it as their last
    // callback, while their value callbacks just write and repaint. Nothing is recorded if the
    // object has gone.
    const auto commit = [this, id, index] {
        if (controlObjectIndex(id, index) < 0)
            return;
        canvas->update();
        emit canvas->committed();
    };

    inspectorLayout->addWidget(makeMonoCaption(tr("MOTION"), 10, 2, QColor(255, 255, 255, 140)));

    for (const bool entrance : {true, false}) {
        // Lets one set of handlers serve both passes of the loop. It returns a reference into the
        // motion it is given, so it must be called inside the edit, on editMotion's copy.
        const auto slotOf = [entrance](ObjectMotion& m) -> std::optional<KeyframeAnimation>& {
            return entrance ? m.in : m.out;
        };
        // A snapshot for what the rows show at first; the handlers read the slot anew.
        std::optional<KeyframeAnimation> slot;
        if (motion)
            slot = entrance ? motion->in : motion->out;

        auto* presets = new QComboBox;
        presets->addItem(tr("None"), QString());
        for (const auto& [presetId, label] : entrance ? entrancePresetLabels() : exitPresetLabels())
            presets->addItem(tr(qPrintable(label)), presetId);
        if (!slot) {
            presets->setCurrentIndex(0);
        } else {
            // An animation without a preset id must not be looked up, since the empty id would
            // match "None" at 0. Together with the test for an index above 0 this keeps an
            // existing animation from being shown as absent.
            const int found = slot->preset.isEmpty() ? -1 : presets->findData(slot->preset);
            if (found > 0) {
                presets->setCurrentIndex(found);
            } else {
                // Added just for an animation that matches no listed preset, so the box can show
                // it without changing it.
                presets->addItem(tr("Designed (keep)"), kKeepPreset);
                presets->setCurrentIndex(presets->count() - 1);
            }
        }
        connect(presets, &QComboBox::currentIndexChanged, this,
                [this, presets, id, index, entrance, slotOf, commit](int chosen) {
                    // Index -1, an empty selection, also yields an empty string here. Without the
                    // test for a negative index it would be taken for "None" and clear the
                    // animation.
                    const QString presetId = presets->itemData(chosen).toString();
                    if (chosen < 0 || presetId == kKeepPreset)
                        return;
                    const bool found = editMotion(id, index, [&](ObjectMotion& m) {
                        std::optional<KeyframeAnimation>& target = slotOf(m);
                        // The new preset keeps the slot's timing.
                        const double duration = target ? animationSpan(*target)
                                                       : (entrance ? kNewEntranceSeconds : kNewExitSeconds);
                        // An animation from 0.2 to 0.8 s passes on delay 0.2 and duration 0.6; an
                        // empty slot gives delay 0 and the default length. These two values are
                        // all that is carried over, so going through "None" loses them.
                        const double delay = target ? keyframeAnimationStart(*target) : 0;
                        if (presetId.isEmpty())
                            target.reset();
                        else if (entrance)
                            target = entrancePresetAnimation(presetId, duration, delay);
                        else
                            target = exitPresetAnimation(presetId, duration, delay, Easing::easeIn());
                    });
                    if (!found)
                        return;
                    commit();
                    // DURATION, DELAY and EASING exist just for a filled slot, and the "Designed
                    // (keep)" row has to go once a preset replaces that animation.
                    rebuildInspector();
                });
        inspectorLayout->addLayout(controlRow(entrance ? tr("IN") : tr("OUT"), presets));

        // An empty slot has no timing or curve to edit, so its preset row stands alone.
        if (!slot)
            continue;
        // Start and span are read from the slot at every change: DURATION keeps the delay
        // and DELAY keeps the duration.
        const auto retime = [this, id, index, slotOf](bool duration, double value) {
            editMotion(id, index, [&](ObjectMotion& m) {
                std::optional<KeyframeAnimation>& target = slotOf(m);
                // The slot may have been emptied since the slider was made; moving it must not
                // create an animation.
                if (!target)
                    return;
                const double start = keyframeAnimationStart(*target);
                const double span = animationSpan(*target);
                // With start 0.2 and span 0.45, DURATION at 1.0 asks for start 0.2 and span 1.0,
                // and DELAY at 0.5 asks for start 0.5 and span 0.45.
                target = retimeKeyframeAnimation(*target, duration ? start : value, duration ? value : span);
            });
            canvas->update();
        };
        inspectorLayout->addLayout(makeSliderRow(
            this, tr("DURATION"), animationSpan(*slot), 0.1, 2.5, 0.05, 2,
            [retime](double value) { retime(true, value); }, commit));
        inspectorLayout->addLayout(makeSliderRow(
            this, tr("DELAY"), keyframeAnimationStart(*slot), 0, 2.5, 0.05, 2,
            [retime](double value) { retime(false, value); }, commit));

        // The second value of a pair is the key for easingByName and is compared with what
        // easingName returns. A name that differs between the two would make a listed curve show
        // up as "Custom".
        const QList<QPair<QString, QString>> curves = {
            {tr("Linear"), u"linear"_s},         {tr("Ease in"), u"easeIn"_s},
            {tr("Ease out"), u"easeOut"_s},      {tr("Ease in and out"), u"easeInOut"_s},
            {tr("Smooth stop"), u"expoOut"_s},   {tr("Overshoot"), u"backOut"_s},
        };
        auto* easing = new QComboBox;
        for (const auto& [label, name] : curves)
            easing->addItem(label, name);
        const QString current = easingName(slot->easing());
        const int found = current.isEmpty() ? -1 : easing->findData(current);
        if (found >= 0) {
            easing->setCurrentIndex(found);
        } else {
            // The row for a curve outside the list. Its empty data is what the handler recognises
            // it by.
            easing->addItem(tr("Custom"), QString());
            easing->setCurrentIndex(easing->count() - 1);
        }
        connect(easing, &QComboBox::currentIndexChanged, this, [this, easing, id, index, slotOf, commit](int chosen) {
            const std::optional<Easing> curve = easingByName(easing->itemData(chosen).toString());
            // "Custom" keeps the curve and records nothing.
            if (!curve)
                return;
            // The slot is tested again inside the edit, as it may have been emptied. There is no
            // rebuild afterwards because no other row depends on the curve; a "Custom" row
            // therefore stays until the panel is next built.
            const bool found = editMotion(id, index, [&](ObjectMotion& m) {
                std::optional<KeyframeAnimation>& target = slotOf(m);
                if (target)
                    target = withEasing(*target, *curve);
            });
            if (found)
                commit();
        });
        inspectorLayout->addLayout(controlRow(tr("EASING"), easing));
    }

    if (text) {
        const std::optional<TextAnimation> build = motion ? motion->text : std::nullopt;
        // Position in the choice row: 0 without a text build, 1 for letters, 2 for a build of
        // another unit. The handler below maps the positions back the same way.
        const int unit = !build ? 0 : build->unit == TextUnit::Character ? 1 : 2;
        inspectorLayout->addLayout(makeChoiceRow(this, tr("TEXT"), {tr("Whole"), tr("Letters"), tr("Words")}, unit,
                                                 [this, id, index, commit](int chosen) {
            const bool found = editMotion(id, index, [&](ObjectMotion& m) {
                // "Whole" is stored as no text build at all, so style and stagger are lost with it
                // and a later choice starts from the fresh values below.
                if (chosen == 0) {
                    m.text.reset();
                    return;
                }
                const TextUnit newUnit = chosen == 1 ? TextUnit::Character : TextUnit::Word;
                // Switching between letters and words changes the unit and keeps the rest. A build
                // begun with letters keeps its stagger of 0.03 as words, although a new word build
                // would get 0.08.
                if (m.text) {
                    m.text->unit = newUnit;
                    return;
                }
                TextAnimation fresh;
                fresh.unit = newUnit;
                fresh.style = TextAnimationStyle::Rise;
                fresh.duration = 0.4;
                fresh.delay = 0;
                fresh.easing = Easing::easeOut();
                fresh.stagger = newUnit == TextUnit::Character ? 0.03 : 0.08;
                m.text = fresh;
            });
            if (!found)
                return;
            commit();
            // STYLE and STAGGER are shown just while a text build exists.
            rebuildInspector();
        }));
        if (build) {
            // The position in this row is the enum's number, cast in both directions. The labels
            // must stay in the order of TextAnimationStyle.
            inspectorLayout->addLayout(makeChoiceRow(
                this, tr("STYLE"), {tr("Fade"), tr("Rise"), tr("Drop"), tr("Scale"), tr("Blur")}, int(build->style),
                [this, id, index, commit](int chosen) {
                    const bool found = editMotion(id, index, [&](ObjectMotion& m) {
                        if (m.text)
                            m.text->style = static_cast<TextAnimationStyle>(chosen);
                    });
                    if (!found)
                        return;
                    commit();
                    rebuildInspector();
                }));
            inspectorLayout->addLayout(makeSliderRow(
                this, tr("STAGGER"), build->stagger, 0.005, 0.3, 0.005, 3,
                [this, id, index](double value) {
                    // Writes while the slider moves; the commit passed as the last callback
                    // records the step.
                    editMotion(id, index, [&](ObjectMotion& m) {
                        if (m.text)
                            m.text->stagger = value;
                    });
                    canvas->update();
                },
                commit));
        }
    }

    // No rebuild follows this choice, since no other row depends on the origin.
    inspectorLayout->addLayout(makeChoiceRow(this, tr("SCALE"), {tr("This object"), tr("Whole graphic")},
                                             motion && motion->originGroup ? 1 : 0,
                                             [this, id, index, commit](int chosen) {
        if (editMotion(id, index, [&](ObjectMotion& m) { m.originGroup = chosen == 1; }))
            commit();
    }));

    if (text && isContentDesignShown()) {
        const QList<TextTransitionStyle> styles = textTransitionStyles();
        auto* change = new QComboBox;
        for (const TextTransitionStyle style : styles)
            change->addItem(tr(qPrintable(textTransitionLabel(style))), textTransitionId(style));
        const std::optional<TextTransitionStyle> current =
            textTransitionStyleOf(motion ? motion->change : std::optional<ChangeMotion>());
        // The box was filled from this list in the same order, so a position in the list is also
        // the row in the box.
        const qsizetype found = current ? styles.indexOf(*current) : -1;
        if (found >= 0) {
            change->setCurrentIndex(int(found));
        } else {
            change->addItem(tr("Custom"), QString());
            change->setCurrentIndex(change->count() - 1);
        }
        connect(change, &QComboBox::currentIndexChanged, this, [this, change, styles, id, index, commit](int chosen) {
            const QString styleId = change->itemData(chosen).toString();
            // "Custom" keeps the change block as drawn and records nothing.
            const auto style = std::find_if(styles.cbegin(), styles.cend(), [&](TextTransitionStyle s) {
                // The lookup goes by the item's id, and the empty id of "Custom" is ruled out
                // first. The handler owns a copy of the style list, because the local one is gone
                // when it runs.
                return !styleId.isEmpty() && textTransitionId(s) == styleId;
            });
            if (style == styles.cend())
                return;
            // Replaces the whole change block, so a custom one is lost as soon as a listed style
            // is chosen.
            if (!editMotion(id, index, [&](ObjectMotion& m) { m.change = makeTransitionMotion(*style); }))
                return;
            commit();
            rebuildInspector();
        });
        inspectorLayout->addLayout(controlRow(tr("ON NEXT"), change));

        auto* lines = new QSpinBox;
        // 0 stands for no limit and is shown as "Any". A stored limit above 6 reads as 6 here, and
        // the object keeps its value until the box is changed.
        lines->setRange(0, 6);
        lines->setSpecialValueText(tr("Any"));
        lines->setValue(object.textFit ? object.textFit->maxLines : 0);
        lines->setToolTip(tr("Longer words shrink to fit this many lines before they spill over"));
        connect(lines, &QSpinBox::valueChanged, this, [this, id, index, commit](int value) {
            // The line limit belongs to the object and not to its motion, so it is written
            // directly, with the same lookup that editMotion makes.
            const int at = controlObjectIndex(id, index);
            if (at < 0)
                return;
            CanvasObject& target = editableObject(canvas, at);
            if (value > 0) {
                // Only a first limit sets the scale; an existing fit keeps its own and gets a new
                // line count.
                if (!target.textFit)
                    target.textFit = LineFit{value, kFirstLineLimitScale};
                target.textFit->maxLines = value;
            } else {
                // No limit is stored as no fit at all, which is what the box reads back as 0.
                target.textFit.reset();
            }
            commit();
        });
        inspectorLayout->addLayout(controlRow(tr("MAX LINES"), lines));
    }

    inspectorLayout->addWidget(
        makeMonoCaption(tr("Press Play to watch the whole lower third."), 9, 0, QColor(255, 255, 255, 110)));
}

} // namespace ryx
