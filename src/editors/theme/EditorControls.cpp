#include "editors/theme/EditorControls.h"

#include "render/widgets/TintedSvg.h"

#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ryx {

QToolButton* makeIconButton(const QString& iconName, const QString& tooltip)
{
    auto* button = new QToolButton;
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"border:none;background:transparent;"_s);
    button->setIcon(tintedSvgIcon(iconName, QColor(255, 255, 255, 180), 14));
    button->setToolTip(tooltip);
    return button;
}

} // namespace ryx
