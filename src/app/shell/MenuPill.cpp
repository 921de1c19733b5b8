#include "app/shell/MenuPill.h"

#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace ryx {

void buildMenuPill(QToolButton* button, const QString& iconName, const QString& text)
{
    button->setText(QString());
    button->setStyleSheet(u"QToolButton#MenuPill{padding:0;}"_s);
    auto* layout = new QHBoxLayout(button);
    layout->setContentsMargins(12, 0, 12, 0);
    layout->setSpacing(6);
    auto* icon = new QLabel;
    icon->setObjectName(u"MenuPillIcon"_s);
    auto* caption = makeMonoLabel(text, 10, 1.5, QColor(255, 255, 255, 217));
    caption->setObjectName(u"MenuPillText"_s);
    auto* chevron = new QLabel;
    chevron->setPixmap(tintedSvgPixmap(u"chevron.down"_s, QColor(255, 255, 255, 128), 9));
    for (QLabel* label : {icon, caption, chevron}) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(label);
    }
    setMenuPill(button, iconName, text);
}

void setMenuPill(QWidget* pill, const QString& iconName, const QString& text)
{
    if (auto* icon = pill->findChild<QLabel*>(u"MenuPillIcon"_s))
        icon->setPixmap(tintedSvgPixmap(iconName, QColor(255, 255, 255, 217), 11));
    if (auto* caption = pill->findChild<QLabel*>(u"MenuPillText"_s))
        caption->setText(text);
    if (QLayout* layout = pill->layout()) {
        layout->invalidate();
        pill->setFixedWidth(layout->sizeHint().width());
    }
}

} // namespace ryx
