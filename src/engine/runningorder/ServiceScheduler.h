#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace ryx {

class KelvaneEngine;

// Starts the service at a time chosen in advance, optionally after bringing the running
// order into a service template's order. The schedule lives in the settings, so it
// survives a restart; once its time is reached it is used up, started or not.
//
// The main window makes the running scheduler with the engine; it checks every second.
// `instance()` is a separate notifier without an engine, never started, on which the
// static setters announce `scheduleChanged`.
class ServiceScheduler : public QObject {
    Q_OBJECT

public:
    ServiceScheduler(KelvaneEngine* engine, QObject* parent = nullptr);

    static ServiceScheduler* instance();

    // Absent unless "service/scheduledStart" holds a whole number of ms above 0 that makes
    // a valid date-time.
    static std::optional<QDateTime> scheduledStart();
    static QString scheduledTemplate();
    // An invalid start clears the schedule.
    static void setSchedule(const QDateTime& start, const QString& templateId);
    static void clearSchedule();

    // One check of the schedule against `now`. True when the start was carried out (the
    // service may still stay idle with an empty running order).
    bool check(const QDateTime& now);

    QPointer<KelvaneEngine> engine;
    QTimer timer;
    // The current local date-time of every tick; replaceable so that time can be driven.
    std::function<QDateTime()> clock;

signals:
    void scheduleChanged();
    void fired();

private:
    ServiceScheduler();
};

} // namespace ryx
