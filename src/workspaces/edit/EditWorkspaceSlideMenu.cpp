#include "workspaces/edit/EditWorkspace.h"

#include "model/service/Slide.h"

namespace ryx {

void EditWorkspace::showSlideMenu(const QString& cueId, int position, QWidget* tile, bool hasMedia, const QPoint& pos)
{
}

void EditWorkspace::changeSlide(const QString& cueId, int position, const std::function<void(Slide&)>& change)
{
}

} // namespace ryx
