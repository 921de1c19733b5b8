#include "app/banners/DetectionFollowControl.h"

#include <QToolButton>

namespace ryx {

DetectionFollowControl::DetectionFollowControl(QWidget* parent)
    : QWidget(parent)
{
}

void DetectionFollowControl::setMode(int mode)
{
    Q_UNUSED(mode)
}

} // namespace ryx
