/*
 * Polls a stored start time once a second and puts the service on air when it is reached. The
 * setters write to QSettings and each check reads it back, so the running scheduler needs no
 * message about a changed schedule. A due schedule is erased before it is acted on, which makes it
 * fire at most once.
 */
#include "engine/runningorder/ServiceScheduler.h"

#include "engine/KelvaneEngine.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kStartKey = u"service/scheduledStart"_s;
const QString kTemplateKey = u"service/scheduledTemplate"_s;

// A schedule found later than this after its start is dropped unstarted.
constexpr qint64 kLatestStartSecs = 1800;

} // namespace

ServiceScheduler::ServiceScheduler()
    : clock([] { return QDateTime::currentDateTime(); })
{
    timer.setInterval(1000);
}

ServiceScheduler::ServiceScheduler(KelvaneEngine* engine, QObject* parent)
    : QObject(parent)
    , engine(engine)
    , clock([] { return QDateTime::currentDateTime(); })
{
    timer.setInterval(1000);
    connect(&timer, &QTimer::timeout, this, [this] { check(clock()); });
    timer.start();
}

ServiceScheduler* ServiceScheduler::instance()
{
    // Created on first use and never deleted, so connections to it can last until the process
    // ends.
    static ServiceScheduler* notifier = new ServiceScheduler();
    return notifier;
}

std::optional<QDateTime> ServiceScheduler::scheduledStart()
{
    const QVariant value = QSettings().value(kStartKey);
    if (!value.isValid())
        return std::nullopt;
    bool ok = false;
    const qint64 ms = value.toLongLong(&ok);
    if (!ok || ms <= 0)
        return std::nullopt;
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(ms);
    // An invalid date-time would compare as long gone and start the service at once.
    if (!start.isValid())
        return std::nullopt;
    return start;
}

QString ServiceScheduler::scheduledTemplate()
{
    return QSettings().value(kTemplateKey).toString();
}

void ServiceScheduler::setSchedule(const QDateTime& start, const QString& templateId)
{
    if (!start.isValid()) {
        clearSchedule();
        return;
    }
    QSettings settings;
    settings.setValue(kStartKey, start.toMSecsSinceEpoch());
    settings.setValue(kTemplateKey, templateId);
    emit instance()->scheduleChanged();
}

void ServiceScheduler::clearSchedule()
{
    QSettings settings;
    settings.remove(kStartKey);
    settings.remove(kTemplateKey);
    emit instance()->scheduleChanged();
}

bool ServiceScheduler::check(const QDateTime& now)
{
    if (!engine)
        return false;
    const std::optional<QDateTime> start = scheduledStart();
    if (!start || now < *start)
        return false;

    // The template id is read first because clearSchedule removes it too. Clearing before the
    // start keeps the next tick from starting the service again.
    const QString templateId = scheduledTemplate();
    clearSchedule();
    // With a start at 10:00:00, a check at 10:30:00 still starts the service and one at 10:30:01
    // drops it.
    if (start->secsTo(now) > kLatestStartSecs) {
        emit fired();
        return false;
    }
    // The engine is tested again because a slot reached by scheduleChanged may have destroyed it,
    // which empties the QPointer.
    if (!engine || engine->serviceState != 0)
        return false;

    // Reordering comes before goOnAir, which goes live at index 0, so the service opens with the
    // first cue of the new order.
    if (!templateId.isEmpty())
        engine->applyServiceTemplate(templateId);
    if (engine)
        engine->goOnAir();
    emit fired();
    return true;
}

} // namespace ryx
