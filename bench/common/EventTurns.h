#pragma once

#include <QCoreApplication>

namespace ryx::bench {

// The posted events and the deferred deletions, at once: what a step leaves for the loop.
inline void sendPosted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace ryx::bench
