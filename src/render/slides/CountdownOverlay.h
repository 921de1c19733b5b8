#pragma once

#include "model/service/CountdownTimer.h"

#include <QColor>
#include <QDateTime>
#include <QRectF>
#include <QString>

class QPainter;

// The countdown card and the quick message drawn over an output picture. Both scale every
// measure by frame height / 1080.
namespace ryx {

inline constexpr double kTimerFontScaleMin = 0.6;
inline constexpr double kTimerFontScaleMax = 3.0;

// How the countdown card looks; kept in "timer/fontScale", "timer/timeUpMessage" and
// "timer/timeUpColor".
struct TimerStyle {
    double fontScale = 1.0; // kept within 0.6..3
    QString timeUpMessage = QStringLiteral("TIME UP");
    QString timeUpColor = QStringLiteral("#E5484D");

    // The time-up colour as "#RGB" or "#RRGGBB" (the "#" optional); amber otherwise.
    QColor timeUpQColor() const;
};

TimerStyle loadTimerStyle();
void saveTimerStyle(const TimerStyle& style);

// Whole seconds, rounded up, never below 0; every place that shows a countdown rounds
// with it, so screens and the operator's page show the same figure.
qint64 countdownWholeSeconds(double seconds);
// Whole seconds, rounded up, as "MM:SS"; minutes are not wrapped into hours and negative
// values show 00:00.
QString formatCountdown(double seconds);
// Seconds left until the end, never below 0; 0 when the end time is invalid.
double countdownRemainingSeconds(const CountdownTimer& timer, const QDateTime& now);

// The card in the bottom-right corner while the timer is active.
void paintCountdown(QPainter& painter, const QRectF& frame, const CountdownTimer& timer, const QDateTime& now,
                    const TimerStyle& style);
// The dimmed frame with a centred card: a "QUICK" badge over the message lines.
void paintQuickMessage(QPainter& painter, const QRectF& frame, const QString& message);

} // namespace ryx
