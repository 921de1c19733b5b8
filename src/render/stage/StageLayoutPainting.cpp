#include "render/stage/StageLayoutPainting.h"

#include "render/slides/TextFitting.h"

#include <QPainter>

#include <algorithm>

namespace ryx {

void paintStageLayout(QPainter& painter, const QRectF& target, const StageLayout& layout,
                      const StageTextProvider& text, const StagePixmapProvider& pixmap)
{
    painter.save();
    painter.fillRect(target, layout.backgroundColor);
    const double width = std::max(1.0, layout.canvasWidth);
    const double height = std::max(1.0, layout.canvasHeight);
    const double scale = std::min(target.width() / width, target.height() / height);
    const QPointF origin(target.x() + (target.width() - width * scale) / 2,
                         target.y() + (target.height() - height * scale) / 2);
    for (const StageElement& element : layout.objects) {
        const QRectF frame(origin.x() + element.frame.x() * scale, origin.y() + element.frame.y() * scale,
                           element.frame.width() * scale, element.frame.height() * scale);
        painter.setOpacity(std::clamp(element.opacity, 0.0, 1.0));
        if (element.fill)
            painter.fillRect(frame, *element.fill);
        QString shown = element.text;
        if (element.type == StageElementType::LinkedText && element.source) {
            if (pixmap) {
                const QPixmap picture = pixmap(*element.source);
                if (!picture.isNull()) {
                    painter.drawPixmap(frame, picture, picture.rect());
                    continue;
                }
            }
            shown = text(*element.source);
        }
        if (shown.isEmpty())
            continue;
        const double size = std::clamp(element.fontSize * scale, 1.0, 2000.0);
        painter.setFont(makeTextFont(QStringLiteral("Geist"), size, element.fontWeight == QLatin1String("bold"),
                                     false, 0));
        painter.setPen(element.fontColor);
        const int horizontal = element.align == StageTextAlign::Center  ? Qt::AlignHCenter
                               : element.align == StageTextAlign::Right ? Qt::AlignRight
                                                                        : Qt::AlignLeft;
        painter.drawText(frame, horizontal | Qt::AlignVCenter | Qt::TextWordWrap, shown);
    }
    painter.restore();
}

QString sampleStageText(StageObjectSource)
{
    return {};
}

TextFit effectiveStageTextFit(const StageElement& element)
{
    return element.scaling.value_or(TextFit{});
}

} // namespace ryx
