#pragma once

#include <QDateTime>
#include <QString>

namespace ryx {

// The countdown the timer overlay shows. Displays compute the remaining time from the
// local wall-clock end; the engine runs no timer for it.
struct CountdownTimer {
    bool active = false;
    QDateTime endsAt;
    int style = 1; // display style chosen by the caller
    QString label;
};

} // namespace ryx
