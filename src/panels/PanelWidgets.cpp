/*
 * Builds small parentless widgets for panels and empties the layouts that hold them. The factories
 * set the look once, at creation. clearLayout takes items out one by one and descends into nested
 * layouts, so the outer layout can be filled again.
 */
#include "panels/PanelWidgets.h"

#include "panels/PanelColors.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>

using namespace Qt::StringLiterals;

namespace ryx {

QLabel* makePanelCaption(const QString& text, int pixelSize, double letterSpacing, const QColor& color,
                         bool wordWrap)
{
    return makeMonoLabelWrapped(text, pixelSize, letterSpacing, color, wordWrap);
}

QFrame* makePanelRule()
{
    // makeDivider's hairline without a frame border, styled once.
    auto* rule = new QFrame;
    rule->setFixedHeight(1);
    rule->setStyleSheet(u"background:%1;border:none;"_s.arg(kPanelRuleColor.name(QColor::HexRgb)));
    return rule;
}

QLabel* makeIconLabel(const QString& iconName, const QColor& color, int logicalSize)
{
    auto* label = new QLabel;
    label->setPixmap(tintedSvgPixmap(iconName, color, logicalSize));
    return label;
}

void setStyleSheetIfChanged(QWidget* widget, const QString& style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

void clearLayout(QLayout* layout)
{
    if (!layout)
        return;
    // The remaining items move up after each take, so index 0 reaches them all until takeAt
    // returns null.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // The widget stays a child of its parent until the event loop deletes it, so unhidden
            // it could still show among the new rows.
            widget->hide();
            widget->deleteLater();
        } else if (QLayout* nested = item->layout()) {
            clearLayout(nested);
        }
        // A nested layout is its own item: deleting the item deletes that layout.
        delete item;
    }
}

} // namespace ryx
