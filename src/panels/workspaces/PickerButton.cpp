/*
 * Builds a caption label and a text-only drop-down button in the panel's colours and appends both,
 * caption first, to a layout the caller supplies.
 */
#include "panels/workspaces/PickerButton.h"

#include "panels/PanelColors.h"
#include "render/widgets/Fonts.h"

#include <QBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ryx {

QToolButton* addPickerButton(QBoxLayout* layout, const QString& label, const QString& current,
                             const QString& toolTip, const QByteArray& role)
{
    // Neither widget gets a parent here: the layout hands them to the widget it is installed on,
    // which then owns them.
    auto* caption = new QLabel(label);
    caption->setFont(uiFont(12));
    caption->setStyleSheet(u"color:rgba(255,255,255,0.55);background:transparent;"_s);
    layout->addWidget(caption);

    auto* button = new QToolButton;
    button->setProperty("ryxRole", role);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(12));
    button->setText(current);
    button->setToolTip(toolTip);
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The right padding leaves room for the menu arrow: 6px from the edge plus a width of 10px
    // makes 16, so 22px keeps a gap of 6px between text and arrow.
    button->setStyleSheet(
        u"QToolButton{color:white;background:%1;border:1px solid %2;border-radius:4px;padding:4px 22px 4px 10px;"
        "text-align:left;}QToolButton:hover{border-color:%3;}QToolButton::menu-indicator{subcontrol-position:"
        "right center;subcontrol-origin:padding;right:6px;width:10px;}"_s.arg(
            kPanelCardColor.name(QColor::HexRgb), kPanelRuleColor.name(QColor::HexRgb),
            kPanelAccentColor.name(QColor::HexRgb)));
    layout->addWidget(button);
    return button;
}

} // namespace ryx
