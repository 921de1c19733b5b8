#include "output/OutputGradeEffect.h"

#include "output/OutputGradeStages.h"

#include <QPainter>
#include <QPixmap>

namespace ryx {

OutputGradeEffect::OutputGradeEffect(QObject* parent)
    : QGraphicsEffect(parent)
{
}

OutputGradeEffect::~OutputGradeEffect() = default;

void OutputGradeEffect::setColorAdjustments(const std::optional<ColorAdjustments>& adjustments)
{
    m_colour = adjustments;
    update();
}

void OutputGradeEffect::setCornerPin(const std::optional<CornerPin>& pin)
{
    m_pin = pin;
    update();
}

void OutputGradeEffect::setWallSlice(const std::optional<WallSlice>& slice)
{
    const bool hadSlice = m_slice.has_value();
    if (slice && slice->isValid())
        m_slice = slice;
    else
        m_slice.reset();
    if (hadSlice || m_slice)
        update();
}

// Device pixels throughout: the picture is taken at the display's ratio, sliced and
// warped at full resolution, and drawn back at that ratio; pin corners stay fractions of
// the picture whatever its ratio.
void OutputGradeEffect::draw(QPainter* painter)
{
    QPoint offset;
    const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
    if (pixmap.isNull())
        return;
    const bool grade = m_colour && !m_colour->isNeutral();
    const bool pin = m_pin && !(*m_pin == CornerPin{});
    if (!grade && !m_slice && !pin) {
        painter->drawPixmap(offset, pixmap);
        return;
    }

    QImage image = pixmap.toImage();
    if (grade)
        image = gradedImage(image, *m_colour, QImage::Format_ARGB32_Premultiplied);
    if (m_slice)
        image = slicedWallImage(image, *m_slice);
    if (pin) {
        if (const auto transform = cornerPinTransform(QSizeF(image.size()), *m_pin)) {
            painter->drawImage(offset, cornerPinnedImage(image, *transform));
            return;
        }
    }
    painter->drawImage(offset, image);
}

} // namespace ryx
