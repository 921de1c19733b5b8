/*
 * Holds the fixed label palette, paints a colour as a round dot, and builds the menu that offers
 * the palette. The menu builder turns each colour text into a dot for its icon but hands the
 * callback the text itself, so what a caller stores is the table's own spelling.
 */
#include "workspaces/edit/CueLabelColors.h"

#include "model/ColorText.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace ryx {

const QList<std::pair<QString, QString>>& cueLabelColors()
{
    static const QList<std::pair<QString, QString>> colors = {
        {u"Red"_s, u"#FF3B30"_s},   {u"Orange"_s, u"#FF9500"_s}, {u"Yellow"_s, u"#FFCC00"_s},
        {u"Green"_s, u"#34C759"_s}, {u"Teal"_s, u"#30B0C7"_s},   {u"Blue"_s, u"#007AFF"_s},
        {u"Purple"_s, u"#AF52DE"_s},
    };
    return colors;
}

QPixmap colorSwatchPixmap(const QColor& color, int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap starts with undefined pixels, so the corners outside the circle have to be
    // cleared before painting.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color.isValid() ? color : QColor(255, 255, 255, 90));
    painter.drawEllipse(QRect(0, 0, size, size));
    return pixmap;
}

void fillLabelColorMenu(QMenu* menu, const QString& current, const std::function<void(const QString&)>& apply)
{
    for (const auto& [name, colorText] : cueLabelColors()) {
        QAction* action = menu->addAction(QIcon(colorSwatchPixmap(parseHexColor(colorText), 12)), name);
        action->setCheckable(true);
        // Exact up to case: a stored text with a blank around it still draws its dot but
        // is not the table's entry.
        action->setChecked(current.compare(colorText, Qt::CaseInsensitive) == 0);
        // Both captures are copies because the entry is chosen after this function has returned;
        // with the menu as context, the connection ends when the menu goes.
        QObject::connect(action, &QAction::triggered, menu, [apply, colorText] { apply(colorText); });
    }
    menu->addSeparator();
    QAction* clear = menu->addAction(QCoreApplication::translate("ryx::EditWorkspace", "Clear"));
    QObject::connect(clear, &QAction::triggered, menu, [apply] { apply(QString()); });
}

} // namespace ryx
