#pragma once

#include <QMetaType>
#include <QString>

namespace ryx {

// The record of one acoustic identification attempt, kept for the diagnostics log.
// reason is the outcome in words; it is empty only when the winning vote names no song
// of the bank. Fields an outcome does not reach stay 0.
struct IdentifyTrace {
    int landmarks = 0;
    int best = 0;
    int runnerUp = 0;
    double concentration = 0.0;
    QString reason;
};

} // namespace ryx

Q_DECLARE_METATYPE(ryx::IdentifyTrace)
