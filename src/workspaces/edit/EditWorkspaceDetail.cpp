#include "workspaces/edit/EditWorkspace.h"

#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

void EditWorkspace::showDetail()
{
    // The replaced pane is deleted later: a rebuild may come from one of its own tiles.
    if (QWidget* old = detailArea->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    auto* content = new QWidget;
    content->setObjectName(u"CenterStage"_s);
    new QVBoxLayout(content);
    detailArea->setWidget(content);
}

void EditWorkspace::editSlide(const QString& cueId, int position)
{
}

} // namespace ryx
