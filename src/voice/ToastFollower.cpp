/*
 * Recomputes the toast's place from the host's new size on each resize event, and passes the event
 * on.
 */
#include "voice/ToastFollower.h"

#include <QEvent>

namespace ryx {

namespace {

constexpr int kToastBottomGap = 28;

} // namespace

void placeToast(QWidget* toast, const QWidget* host)
{
    // Must come before the move, which uses the toast's width and height.
    toast->adjustSize();
    toast->move((host->width() - toast->width()) / 2, host->height() - toast->height() - kToastBottomGap);
}

ToastFollower::ToastFollower(QWidget* toast)
    : QObject(toast)
    , m_toast(toast)
{
}

bool ToastFollower::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && m_toast && watched->isWidgetType())
        placeToast(m_toast, static_cast<QWidget*>(watched));
    return false;
}

} // namespace ryx
