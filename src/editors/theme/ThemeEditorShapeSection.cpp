// SHAPE, the object panel's section for shapes: the fill everywhere; on lower-third
// templates also the followed colour, the outline form and the placement that sizes the
// shape around the template's text ("Size to text").
#include "editors/theme/ThemeEditorDialog.h"

#include "editors/theme/EditorControls.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/WidgetFactories.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The position in this list is what the KIND row works with: indexOf turns a stored path into the
// selected caption, and the chosen number is turned back into a path. The order must therefore
// match the captions Rect, Round, Pill and Oval; "capsule" at 2, for instance, is shown as Pill.
const QStringList kShapePaths = {u"rect"_s, u"rounded"_s, u"capsule"_s, u"ellipse"_s};
// Given to a strip that has no thickness yet; it lies inside the 1 to 40 range of the THICK
// slider.
constexpr double kStripThickness = 6;

} // namespace

// Appends the rows that fit the object's present state, leaving early where the later ones do not
// apply. The `object` and `placement` references serve only while the rows are built; the handlers
// capture id and index and look the object up again on each call, because the canvas list may have
// changed by then. Handlers that change which rows are needed finish with rebuildInspector.
void ThemeEditorDialog::addShapeSection(int index, bool lowerThirdTemplate)
{
    if (!hasObject(canvas, index))
        return;
    const CanvasObject& object = canvas->objects().at(index);
    const QString id = object.id;

    // Writes nothing itself: the caller has already changed the object, and this redraws the
    // canvas and announces the change. If the object has gone, nothing is announced.
    const auto commit = [this, id, index] {
        if (controlObjectIndex(id, index) < 0)
            return;
        canvas->update();
        emit canvas->committed();
    };
    // Calls `edit` with the object's placement when the object and its placement are there.
    const auto editPlacement = [this, id, index](const std::function<void(AutoPlace&)>& edit) {
        const int at = controlObjectIndex(id, index);
        if (at < 0)
            return false;
        // The result tells the caller whether the edit was applied, so it can skip the redraw or
        // commit when the object or its placement no longer exists.
        CanvasObject& target = editableObject(canvas, at);
        if (!target.autoPlace)
            return false;
        edit(*target.autoPlace);
        return true;
    };

    const auto commitPlacement = [this, editPlacement] {
        // The empty edit is only a test that the object still has a placement; the value itself
        // was written earlier by the slider's other callback, which redraws without emitting
        // committed.
        if (!editPlacement([](AutoPlace&) {}))
            return;
        canvas->update();
        emit canvas->committed();
    };

    inspectorLayout->addWidget(makeMonoCaption(tr("SHAPE"), 10, 2, QColor(255, 255, 255, 140)));

    if (lowerThirdTemplate) {
        addFollowColorRow(object.fillToken, [this, id, index](const QString& token) {
            const int at = controlObjectIndex(id, index);
            if (at >= 0)
                editableObject(canvas, at).fillToken = token;
        });
    }
    // Outside lower-third templates the token is kept but not offered: the fill is edited.
    if (!lowerThirdTemplate || object.fillToken.isEmpty()) {
        inspectorLayout->addLayout(
            makeColorRow(this, tr("FILL"), object.color, tr("Fill"), true, [this, id, index, commit](const QColor& c) {
                const int at = controlObjectIndex(id, index);
                if (at < 0)
                    return;
                editableObject(canvas, at).color = c;
                commit();
            }));
    }
    if (!lowerThirdTemplate)
        return;

    // A path that is not in the list gives -1, which max turns into 0, so Rect is shown. The
    // stored path stays as it is until a kind is chosen.
    inspectorLayout->addLayout(makeChoiceRow(this, tr("KIND"), {tr("Rect"), tr("Round"), tr("Pill"), tr("Oval")},
                                             std::max(0, int(kShapePaths.indexOf(object.shapePath))),
                                             [this, id, index, commit](int chosen) {
        const int at = controlObjectIndex(id, index);
        if (at < 0 || chosen < 0 || chosen >= kShapePaths.size())
            return;
        editableObject(canvas, at).shapePath = kShapePaths.at(chosen);
        commit();
    }));

    auto* sizeToText = new QCheckBox(tr("Size to text"));
    sizeToText->setChecked(object.autoPlace.has_value());
    sizeToText->setToolTip(tr("Grow and shrink with the text, so a long name never overflows its bar"));
    // Connected after setChecked above, so showing the initial state does not run this handler and
    // create a placement or a commit.
    connect(sizeToText, &QCheckBox::toggled, this, [this, id, index, commit](bool checked) {
        const int at = controlObjectIndex(id, index);
        if (at < 0)
            return;
        CanvasObject& target = editableObject(canvas, at);
        if (checked) {
            // Switching on starts from a fresh placement. Switching off drops the whole placement,
            // so earlier paddings and strip settings do not come back.
            AutoPlace placement;
            // The targets are the ids of the text objects (kind 0) on the canvas at this moment;
            // this list is not extended here when text is added later.
            for (const CanvasObject& other : canvas->objects()) {
                if (other.kind == 0)
                    placement.targets.append(other.id);
            }
            placement.axes = AutoPlaceAxes::Both;
            placement.padding = {12, 24, 12, 24};
            placement.pin = AutoPlacePin::None;
            placement.thickness = 0;
            target.autoPlace = placement;
        } else {
            target.autoPlace.reset();
        }
        commit();
        // The padding and strip rows exist only with a placement, so the panel must be built again
        // after either switch.
        rebuildInspector();
    });
    inspectorLayout->addWidget(sizeToText);

    if (!object.autoPlace)
        return;
    const AutoPlace& placement = *object.autoPlace;
    // Each padding slider writes both sides of its axis, so the placement stays symmetric.
    inspectorLayout->addLayout(makeSliderRow(
        this, tr("SIDES"), placement.padding.leading, -40, 80, 1, 0,
        [this, editPlacement](double value) {
            if (editPlacement([value](AutoPlace& p) { p.padding.leading = p.padding.trailing = value; }))
                canvas->update();
        },
        commitPlacement));
    // The slider starts from the top padding alone. If the bottom differs, the first move makes
    // them equal: a value of 20 sets both to 20.
    inspectorLayout->addLayout(makeSliderRow(
        this, tr("TOP/BOT"), placement.padding.top, -40, 80, 1, 0,
        [this, editPlacement](double value) {
            if (editPlacement([value](AutoPlace& p) { p.padding.top = p.padding.bottom = value; }))
                canvas->update();
        },
        commitPlacement));
    // The enum value doubles as the position of the caption, in both directions, so the captions
    // must stay in the order of AutoPlacePin.
    inspectorLayout->addLayout(makeChoiceRow(this, tr("STRIP"), {tr("None"), tr("Top"), tr("Bottom"), tr("Left"),
                                                                 tr("Right")},
                                             int(placement.pin), [this, editPlacement, commit](int chosen) {
        const bool found = editPlacement([chosen](AutoPlace& p) {
            p.pin = static_cast<AutoPlacePin>(chosen);
            // Only a missing thickness is filled in. A new placement goes from 0 to 6 with its
            // first strip, while a strip already set to 10 keeps 10 when it moves from Top to
            // Bottom.
            if (p.pin != AutoPlacePin::None && p.thickness <= 0)
                p.thickness = kStripThickness;
        });
        if (!found)
            return;
        commit();
        // Choosing or leaving None decides whether the THICK row below is there.
        rebuildInspector();
    }));
    if (placement.pin == AutoPlacePin::None)
        return;
    inspectorLayout->addLayout(makeSliderRow(
        this, tr("THICK"), placement.thickness, 1, 40, 1, 0,
        [this, editPlacement](double value) {
            if (editPlacement([value](AutoPlace& p) { p.thickness = value; }))
                canvas->update();
        },
        commitPlacement));
}

} // namespace ryx
