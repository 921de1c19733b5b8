/*
 * Gives panel pages a common layout and wraps them for scrolling. A page is framed first, with or
 * without a caption, and the caller then adds its rows to the returned layout.
 */
#include "panels/output/pages/PageFrame.h"

#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

QVBoxLayout* setUpPageFrame(QWidget* page, int spacing)
{
    page->setObjectName(u"RightPanel"_s);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(spacing);
    return layout;
}

QVBoxLayout* setUpCaptionedPage(QWidget* page, const QString& caption, int spacing)
{
    QVBoxLayout* layout = setUpPageFrame(page, spacing);
    layout->addWidget(makePanelCaption(caption, 11, 2, kPanelAccentColor, false));
    return layout;
}

// The returned area has no parent, so the caller must place it.
QScrollArea* wrapInScrollArea(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setObjectName(u"RightPanel"_s);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setStyleSheet(u"QScrollArea{background:transparent;border:none;}"_s);
    // The viewport is a widget of its own that paints behind the page, so it needs its own
    // transparent background.
    area->viewport()->setStyleSheet(u"background:transparent;"_s);
    // The area takes ownership of the page and deletes it with itself.
    area->setWidget(page);
    return area;
}

} // namespace ryx
