// A text object's alignment, spacing, stroke and shadow rows. The shadow is stored as an
// offset and edited as an angle (0 right, 90 up) and a distance.
#include "editors/theme/ThemeEditorDialog.h"

#include "editors/theme/ControlValue.h"
#include "editors/theme/EditorControls.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <climits>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// 0 and 2 stay, anything else is the middle option.
int threeWay(int value)
{
    // Stray stored values such as 7 or -1 come out as 1, so the result is a valid index into a row
    // of three pills.
    return value == 0 || value == 2 ? value : 1;
}

// The inverse of storeShadowOffset, in whole degrees for the Angle field. The stored y grows
// downward while the angle grows counterclockwise, hence the negated dy: an offset of (0, 2) gives
// atan2(-2, 0), which is -90 and is shown as 270, straight down.
int shownShadowAngle(double dx, double dy)
{
    // A zero offset has no direction. 315 is the same direction the Offset field falls back on, so
    // the angle shown is the one a new distance will use.
    if (dx == 0 && dy == 0)
        return 315;
    double degrees = std::atan2(-dy, dx) * 180.0 / std::numbers::pi;
    // atan2 answers from -180 to 180; the lower half moves up by a full turn, so -45 becomes 315.
    if (degrees < 0)
        degrees += 360;
    // An angle just under a full turn can reach 360 as an integer; the remainder brings it back to
    // 0, inside the field's range of 0 to 359.
    return controlValue(degrees, INT_MIN, INT_MAX) % 360;
}

// Writes both parts of the offset from a direction and a length, with y negated again because it
// grows downward. At 7π/4 and distance 10 both parts are about 7.07 before rounding, which is
// right and down.
void storeShadowOffset(CanvasObject& object, double radians, double distance)
{
    object.shadowDx = roundedToTenth(std::cos(radians) * distance);
    object.shadowDy = roundedToTenth(-std::sin(radians) * distance);
}

} // namespace

// Reads the object once to fill the controls. The handlers outlive this call, so they keep the id
// and index and look the object up again instead of holding the reference.
void ThemeEditorDialog::addTextEffectsSection(const QString& id, int index)
{
    const CanvasObject& object = canvas->objects().at(index);
    QWidget* parent = inspectorContent;

    // Writes and repaints without committing, so a control that sends many values in a row can
    // share one commit. The object is looked up on every call, and false means it has gone and
    // nothing was written.
    const auto edit = [this, id, index](const std::function<void(CanvasObject&)>& change) {
        const int at = controlObjectIndex(id, index);
        if (at < 0)
            return false;
        change(editableObject(canvas, at));
        canvas->update();
        return true;
    };
    // For controls whose every value is a finished edit: one write, one commit, and no commit when
    // the write found no object.
    const auto editAndCommit = [this, edit](const std::function<void(CanvasObject&)>& change) {
        if (edit(change))
            emit canvas->committed();
    };
    // The sliders' counterpart to edit: it commits what edit has already written, unless the
    // object has gone in the meantime.
    const auto commit = [this, id, index] {
        if (controlObjectIndex(id, index) >= 0)
            emit canvas->committed();
    };

    inspectorLayout->addWidget(makeDivider(true));
    // The pill's position is the stored value, so the order of the three symbols must stay in step
    // with the numbers 0, 1 and 2.
    inspectorLayout->addWidget(makeSegmentedPills(parent, {u"◧"_s, u"◫"_s, u"◨"_s}, threeWay(object.alignment),
                                                  tr("Horizontal alignment"), [editAndCommit](int option) {
                                                      editAndCommit([&](CanvasObject& target) {
                                                          target.alignment = threeWay(option);
                                                      });
                                                  }));
    inspectorLayout->addWidget(makeSegmentedPills(parent, {u"⤒"_s, u"↕"_s, u"⤓"_s}, threeWay(object.vAlign),
                                                  tr("Vertical alignment"), [editAndCommit](int option) {
                                                      editAndCommit([&](CanvasObject& target) {
                                                          target.vAlign = threeWay(option);
                                                      });
                                                  }));
    inspectorLayout->addLayout(makeSliderRow(
        parent, u"LINE"_s, object.lineSpacing, -20, 60, 1, 0,
        [edit](double value) { edit([&](CanvasObject& target) { target.lineSpacing = value; }); }, commit));
    inspectorLayout->addLayout(makeSliderRow(
        parent, u"LETTER"_s, object.letterSpacing, -10, 40, 1, 0,
        [edit](double value) { edit([&](CanvasObject& target) { target.letterSpacing = value; }); }, commit));

    // The check boxes rebuild the panel: their rows' other controls come and go with them.
    const auto makeCheck = [this, parent, edit](const QString& text, bool checked,
                                                std::function<void(CanvasObject&, bool)> toggle) {
        auto* box = new QCheckBox(text, parent);
        box->setFont(uiFont(12));
        // Set before the connection below; otherwise building the panel for a checked box would
        // count as a toggle, commit and rebuild the panel again.
        box->setChecked(checked);
        connect(box, &QCheckBox::toggled, this, [this, edit, toggle](bool on) {
            if (!edit([&](CanvasObject& target) { toggle(target, on); }))
                return;
            emit canvas->committed();
            // Comes last: the rebuild replaces the controls of this panel, so the new state must
            // already be written and committed.
            rebuildInspector();
        });
        return box;
    };

    inspectorLayout->addWidget(makeDivider(true));
    auto* strokeRow = new QHBoxLayout;
    // There is no separate flag for the stroke: a width above 0 means on. Switching it on
    // therefore has to set a width, and switching it off sets 0.
    const bool strokeOn = object.strokeWidth > 0;
    strokeRow->addWidget(makeCheck(tr("Stroke"), strokeOn, [](CanvasObject& target, bool on) {
        if (on) {
            target.strokeWidth = 2;
            target.strokeColor = QColor(0, 0, 0);
        } else {
            target.strokeWidth = 0;
        }
    }));
    strokeRow->addStretch();
    if (strokeOn) {
        strokeRow->addWidget(makeSpinField(parent, controlValue(object.strokeWidth, 0, 40), 0, 40, 1, u"pt"_s,
                                           QString(), [editAndCommit](int value) {
                                               editAndCommit([&](CanvasObject& target) { target.strokeWidth = value; });
                                           }));
        strokeRow->addWidget(makeColorSwatch(parent, object.strokeColor, tr("Stroke"), [editAndCommit](const QColor& c) {
            editAndCommit([&](CanvasObject& target) { target.strokeColor = c; });
        }));
    }
    inspectorLayout->addLayout(strokeRow);

    inspectorLayout->addWidget(makeDivider(true));
    auto* shadowRow = new QHBoxLayout;
    // The colour's alpha doubles as the on/off state, so an opacity of 0 and an unchecked box are
    // the same stored state.
    const bool shadowOn = object.shadowColor.alpha() > 0;
    shadowRow->addWidget(makeCheck(tr("Shadow"), shadowOn, [](CanvasObject& target, bool on) {
        if (on) {
            // The starting shadow is opaque black and falls straight down: the offset (0, 2) reads
            // as angle 270 and distance 2 in the fields below.
            target.shadowColor = QColor(0, 0, 0);
            target.shadowRadius = 12;
            target.shadowDx = 0;
            target.shadowDy = 2;
        } else {
            target.shadowColor.setAlpha(0);
        }
    }));
    shadowRow->addStretch();
    // The row with the check box still has to be added before leaving, or there would be no way to
    // switch the shadow on.
    if (!shadowOn) {
        inspectorLayout->addLayout(shadowRow);
        return;
    }

    shadowRow->addWidget(makeSpinField(parent, controlValue(object.shadowColor.alphaF() * 100, 0, 100), 0, 100, 5,
                                       u"%"_s, tr("Opacity"), [editAndCommit](int value) {
                                           // Percent to alpha: 40 becomes 0.4 * 255 = 102.
                                           // Dividing by 100.0 keeps the fraction that an integer
                                           // division would drop.
                                           const int alpha = controlValue(std::clamp(value, 0, 100) / 100.0 * 255, 0, 255);
                                           editAndCommit([&](CanvasObject& target) { target.shadowColor.setAlpha(alpha); });
                                       }));
    // The swatch shows the colour at full strength because opacity has its own field; a faint
    // shadow would otherwise be hard to judge by its swatch.
    QColor opaque = object.shadowColor;
    opaque.setAlpha(255);
    shadowRow->addWidget(makeColorSwatch(parent, opaque, tr("Shadow"), [editAndCommit](const QColor& picked) {
        editAndCommit([&](CanvasObject& target) {
            QColor color = picked;
            // The picked colour replaces the hue alone. The alpha is read from the object at this
            // moment, so an opacity changed since the panel was built is kept.
            color.setAlpha(target.shadowColor.alpha());
            target.shadowColor = color;
        });
    }));
    inspectorLayout->addLayout(shadowRow);

    auto* geometry = new QHBoxLayout;
    geometry->setSpacing(6);
    geometry->addWidget(makeSpinField(parent, shownShadowAngle(object.shadowDx, object.shadowDy), 0, 359, 15,
                                      u"°"_s, tr("Angle"), [editAndCommit](int angle) {
                                          editAndCommit([&](CanvasObject& target) {
                                              // At least 1, so turning a zero offset shows.
                                              const double distance =
                                                  std::max(1.0, std::hypot(target.shadowDx, target.shadowDy));
                                              // Turns the shadow at its present length: (0, 2) set
                                              // to angle 0 becomes (2, 0), and a zero offset set
                                              // to 90 becomes (0, -1).
                                              storeShadowOffset(target, angle * std::numbers::pi / 180.0, distance);
                                          });
                                      }));
    geometry->addWidget(makeSpinField(parent, controlValue(std::hypot(object.shadowDx, object.shadowDy), 0, 100), 0,
                                      100, 1, QString(), tr("Offset"), [editAndCommit](int distance) {
                                          editAndCommit([&](CanvasObject& target) {
                                              // The direction must be read before the offset is
                                              // overwritten. (0, 2) with distance 5 becomes (0,
                                              // 5). Distance 0 stores (0, 0) and so loses the
                                              // direction; the next distance then starts from
                                              // 7π/4, the 315 degrees shown for a zero offset.
                                              const double radians = target.shadowDx != 0 || target.shadowDy != 0
                                                  ? std::atan2(-target.shadowDy, target.shadowDx)
                                                  : 7 * std::numbers::pi / 4;
                                              storeShadowOffset(target, radians, distance);
                                          });
                                      }));
    geometry->addWidget(makeSpinField(parent, controlValue(object.shadowRadius, 0, 60), 0, 60, 1, QString(),
                                      tr("Blur"), [editAndCommit](int radius) {
                                          editAndCommit([&](CanvasObject& target) { target.shadowRadius = radius; });
                                      }));
    inspectorLayout->addLayout(geometry);
}

} // namespace ryx
