/*
 * Makes small text buttons whose fixed size is worked out from their own font and text.
 */
#include "panels/output/ControlPill.h"

#include "render/widgets/Fonts.h"

#include <QFontMetricsF>
#include <QToolButton>

#include <cmath>

namespace ryx {

QSize pillSize(const QFont& font, const QString& text, int padX, int padY)
{
    const QFontMetricsF metrics(font);
    // Rounded up before the padding is added, so a fractional advance is not cut off: 30.2 with
    // padX 8 gives 31 + 16 = 47.
    return {int(std::ceil(metrics.horizontalAdvance(text))) + 2 * padX, int(std::ceil(metrics.height())) + 2 * padY};
}

QToolButton* ctlPill(const QString& text, int pixelSize, double letterSpacing, int padX, int padY)
{
    auto* pill = new QToolButton;
    pill->setText(text);
    pill->setFont(monoFontSpaced(pixelSize, letterSpacing));
    pill->setCursor(Qt::PointingHandCursor);
    pill->setCheckable(false);
    pill->setObjectName(QStringLiteral("CtlPill"));
    // Measured with the button's font, so setFont has to come first.
    pill->setFixedSize(pillSize(pill->font(), text, padX, padY));
    return pill;
}

} // namespace ryx
