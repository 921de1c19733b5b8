#include "panels/output/pages/TimerControls.h"

#include "panels/PanelColors.h"
#include "render/widgets/TintedSvg.h"

#include <QAbstractButton>

using namespace Qt::StringLiterals;

namespace ryx {

QString routeShortLabel(int route)
{
    switch (route) {
    case 0: return u"ALL"_s;
    case 1: return u"STG"_s;
    case 2: return u"AUD"_s;
    default: return {};
    }
}

void setDisclosureChevron(QAbstractButton* button, bool open)
{
    if (!button)
        return;
    button->setIcon(tintedSvgIcon(open ? u"chevron.down"_s : u"chevron.right"_s, QColor(255, 255, 255, 115), 8));
}

void styleColorSwatch(QAbstractButton* button, const QColor& colour)
{
    if (!button)
        return;
    button->setStyleSheet(u"QToolButton{background:%1;border:1px solid %2;border-radius:4px;}"_s.arg(
        colour.name(QColor::HexRgb), kPanelRuleColor.name(QColor::HexRgb)));
}

QString formatTimerSeconds(qint64 seconds)
{
    const qint64 s = seconds > 0 ? seconds : 0;
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
}

} // namespace ryx
