#include "output/grade/OutputGradeEffect.h"

#include "output/grade/OutputGradeStages.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace ryx {

namespace {

// The widget the effect is installed on: looked for below its parent widget (the output
// window installs it on a child), else among all widgets.
QWidget* installedOn(const QGraphicsEffect* effect)
{
    if (auto* parent = qobject_cast<QWidget*>(effect->parent())) {
        if (parent->graphicsEffect() == effect)
            return parent;
        const QList<QWidget*> below = parent->findChildren<QWidget*>();
        for (QWidget* w : below)
            if (w->graphicsEffect() == effect)
                return w;
    }
    const QList<QWidget*> all = QApplication::allWidgets();
    for (QWidget* w : all)
        if (w->graphicsEffect() == effect)
            return w;
    return nullptr;
}

} // namespace

OutputGradeEffect::OutputGradeEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

OutputGradeEffect::~OutputGradeEffect() = default;

// A widget whose area opaque children cover is not repainted by its own update, and the
// effect's request would be lost: the children are asked as well.
void OutputGradeEffect::requestRepaint()
{
    update();
    if (QWidget* widget = installedOn(this)) {
        const QList<QWidget*> children = widget->findChildren<QWidget*>();
        for (QWidget* child : children)
            child->update();
    }
}

void OutputGradeEffect::setColorAdjustments(const std::optional<ColorAdjustments>& adjustments)
{
    m_colour = adjustments;
    requestRepaint();
}

void OutputGradeEffect::setCornerPin(const std::optional<CornerPin>& pin)
{
    m_pin = pin;
    requestRepaint();
}

void OutputGradeEffect::setWallSlice(const std::optional<WallSlice>& slice)
{
    const bool hadSlice = m_slice.has_value();
    if (slice && slice->isValid())
        m_slice = slice;
    else
        m_slice.reset();
    if (hadSlice || m_slice)
        requestRepaint();
}

// Device pixels throughout: the picture is taken at the display's ratio, sliced and
// warped at full resolution, and drawn back at that ratio; pin corners stay fractions of
// the picture whatever its ratio.
void OutputGradeEffect::draw(QPainter* painter)
{
    const bool grade = m_colour && !m_colour->isNeutral();
    const bool pin = m_pin && !(*m_pin == CornerPin{});
    if (!grade && !m_slice && !pin) {
        // Nothing to change: the picture is painted straight through, not first into a
        // picture of its own, which costs a frame-sized copy and conversion each paint.
        drawSource(painter);
        return;
    }
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    painter->drawImage(offset, correctedImage(pixmap.toImage(), m_colour, m_slice, m_pin));
}

} // namespace ryx
