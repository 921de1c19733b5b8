/*
 * Supplies the labels, style sheets and small widget helpers that timer and message controls are
 * built from. The functions keep no state: the style functions return text for the caller to
 * apply, and the others create or restyle the widgets they are given. Route numbers tie the pieces
 * together, since a toggle's id in addRouteButtons() has the meaning routeShortLabel() gives it.
 */
#include "panels/output/pages/TimerControls.h"

#include "panels/PanelColors.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QToolButton>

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

QString routeButtonStyle()
{
    return u"QToolButton{color:rgba(255,255,255,140);background:transparent;border:1px solid %1;border-radius:3px;"
           "padding:2px 8px;} QToolButton:checked{color:white;background:%2;border-color:%3;}"_s.arg(
               kPanelRuleColor.name(QColor::HexRgb), panelAccent(31).name(QColor::HexArgb),
               panelAccent(153).name(QColor::HexArgb));
}

QButtonGroup* addRouteButtons(QBoxLayout* layout, QObject* owner, const QStringList& texts, int checkedId,
                              const QStringList& toolTips)
{
    // The owner holds the group alone; the buttons belong to the widget whose layout receives
    // them.
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    const QString style = routeButtonStyle();
    for (int id = 0; id < texts.size(); ++id) {
        auto* button = new QToolButton;
        button->setText(texts.at(id));
        // The tip list may be shorter than the texts, or empty; buttons past its end get no tip.
        if (id < toolTips.size())
            button->setToolTip(toolTips.at(id));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(monoFontSpaced(9, 1));
        button->setStyleSheet(style);
        // Checked before joining the group, so the starting choice sends no signal through it. A
        // checkedId outside the list leaves no toggle checked.
        button->setChecked(id == checkedId);
        group->addButton(button, id);
        layout->addWidget(button);
    }
    return group;
}

QString accentPushButtonStyle()
{
    return u"QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:4px 12px;}"_s.arg(
        kPanelAccentColor.name(QColor::HexRgb));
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
    // The rule names QToolButton, so a button of another class would keep its look.
    button->setStyleSheet(u"QToolButton{background:%1;border:1px solid %2;border-radius:4px;}"_s.arg(
        colour.name(QColor::HexRgb), kPanelRuleColor.name(QColor::HexRgb)));
}

QString formatTimerSeconds(qint64 seconds)
{
    // Minutes are not carried into hours: 3725 seconds reads "62:05".
    const qint64 s = seconds > 0 ? seconds : 0;
    return QString::asprintf("%lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
}

} // namespace ryx
