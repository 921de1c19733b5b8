/*
 * Gathers consented usage events in memory, turns them into JSON batches and posts the batches one
 * at a time, oldest first. track() fills the pending list; flushPending(), reached from the timer,
 * a full list or an explicit flush, makes one batch of it, writes the queue file and then uploads.
 * onUploadFinished() decides whether the head batch is removed or stays for a later try. The queue
 * file is rewritten whole from the list in memory, so loadQueue() has to run before the first
 * save. Withdrawing consent empties both and raises m_generation, which disowns an upload still
 * out.
 */
#include "services/Telemetry.h"

#include "services/AccountSession.h"
#include "services/GatewayClient.h"
#include "services/ServiceRequest.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr auto kConsentKey = "telemetry/consent"_L1;
constexpr auto kInstallIdKey = "telemetry/installId"_L1;
constexpr auto kTitlesKey = "telemetry/titles"_L1;
constexpr auto kBatchPath = "/v1/telemetry/batch"_L1;
constexpr int kBackoffSeconds[] = {30, 120, 600, 1800};

Telemetry::Clock& testClock()
{
    static Telemetry::Clock clock;
    return clock;
}

double& intervalScale()
{
    static double scale = 1.0;
    return scale;
}

// Given a recorder only by instance(), so one built directly is not touched by the exit routine.
Telemetry* livingInstance = nullptr;

QString bareUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString platformName()
{
#ifdef Q_OS_WIN
    return u"windows"_s;
#else
    return QSysInfo::kernelType();
#endif
}

} // namespace

Telemetry& Telemetry::instance()
{
    static Telemetry telemetry;
    if (!livingInstance) {
        livingInstance = &telemetry;
        qAddPostRoutine(&Telemetry::releaseForExit);
    }
    return telemetry;
}

// The static instance outlives the application object; its network manager and timer may not.
void Telemetry::releaseForExit()
{
    if (!livingInstance)
        return;
    delete livingInstance->m_flushTimer;
    // Later calls on the object test these pointers, so a deleted one must read as null.
    livingInstance->m_flushTimer = nullptr;
    delete livingInstance->m_network;
    livingInstance->m_network = nullptr;
}

Telemetry::Telemetry()
    : m_sessionId(bareUuid())
    , m_startedAt(now())
{
}

Telemetry::~Telemetry()
{
    if (livingInstance == this)
        livingInstance = nullptr;
}

Telemetry::Consent Telemetry::consent()
{
    const QString stored = QSettings().value(kConsentKey).toString();
    if (stored == "granted"_L1)
        return Consent::Granted;
    if (stored == "denied"_L1)
        return Consent::Denied;
    return Consent::Unset;
}

void Telemetry::setConsent(Consent choice)
{
    const QString text = choice == Consent::Granted ? u"granted"_s : choice == Consent::Denied ? u"denied"_s : QString();
    QSettings settings;
    settings.setValue(kConsentKey, text);
    if (choice == Consent::Denied)
        settings.setValue(kTitlesKey, false); // titles go with usage data
    settings.sync();
    if (choice == Consent::Granted) {
        // Reads the choice back through a fresh QSettings, so the timer starts only if the stored
        // text really says granted; the signal goes out either way.
        if (consent() == Consent::Granted)
            ensureRunning();
        emit consentChanged();
        return;
    }
    if (m_flushTimer)
        m_flushTimer->stop();
    m_pendingEvents.clear();
    m_queuedBatches.clear();
    // A reply still on its way carries the old number and will leave the new queue alone. The save
    // that follows finds an empty list and deletes the file.
    ++m_generation;
    saveQueue();
    emit consentChanged();
}

bool Telemetry::shareTitles()
{
    return QSettings().value(kTitlesKey, false).toBool();
}

void Telemetry::setShareTitles(bool share)
{
    QSettings settings;
    settings.setValue(kTitlesKey, share);
    settings.sync();
    emit instance().consentChanged();
}

void Telemetry::start()
{
    if (consent() == Consent::Granted)
        ensureRunning();
}

void Telemetry::ensureRunning()
{
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    if (!m_flushTimer) {
        m_flushTimer = new QTimer(this);
        connect(m_flushTimer, &QTimer::timeout, this, &Telemetry::flushPending);
    }
    // A running timer is left alone; restarting it on each call would push the next flush back.
    if (!m_flushTimer->isActive())
        m_flushTimer->start(scaledInterval(kFlushIntervalMs));
    loadQueue();
}

bool Telemetry::flushTimerActive() const
{
    return m_flushTimer && m_flushTimer->isActive();
}

void Telemetry::track(const QString& name, const QVariantMap& props)
{
    if (consent() != Consent::Granted)
        return;
    loadQueue();
    m_pendingEvents.append(QVariantMap{{u"t"_s, double(now().toMSecsSinceEpoch())},
                                       {u"name"_s, name},
                                       {u"props"_s, sanitizeProps(props)}});
    if (m_pendingEvents.size() >= kFlushAtEvents)
        flushPending();
}

void Telemetry::trackAppQuit()
{
    if (consent() != Consent::Granted)
        return;
    track(u"app_quit"_s, {{u"uptime_s"_s, int(m_startedAt.secsTo(now()))}});
    flushPending();
}

void Telemetry::flush()
{
    if (consent() == Consent::Granted)
        flushPending();
}

void Telemetry::flushPending()
{
    // Earlier batches must be in the list before a new one is appended and saved, or the save
    // would overwrite them on disk.
    loadQueue();
    if (!m_pendingEvents.isEmpty()) {
        QByteArray batch = buildBatch();
        m_pendingEvents.clear();
        if (!batch.isEmpty()) {
            m_queuedBatches.append(std::move(batch));
            trimQueue(m_queuedBatches);
            saveQueue();
        }
    }
    // An invalid retry time means no wait is set. New batches are saved before this point, so one
    // held back here can go out at a later flush or in a later run.
    if (!m_queuedBatches.isEmpty() && !m_uploadInFlight && (!m_retryAfter.isValid() || m_retryAfter <= now()))
        uploadNext();
}

QByteArray Telemetry::buildBatch() const
{
    const QJsonObject app{
        {u"arch"_s, QSysInfo::currentCpuArchitecture()},
        {u"hw"_s, u"cpu_%1t"_s.arg(std::max(1, QThread::idealThreadCount()))},
        {u"locale"_s, QLocale::system().name()},
        {u"os"_s, QSysInfo::productVersion()},
        {u"platform"_s, platformName()},
        {u"version"_s, u"2.5.1"_s},
    };
    const QJsonObject batch{
        {u"app"_s, app},
        {u"consent"_s, QJsonObject{{u"titles"_s, shareTitles()}, {u"usage"_s, true}}},
        {u"events"_s, QJsonArray::fromVariantList(m_pendingEvents)},
        {u"install_id"_s, installId()},
        {u"schema"_s, 1},
        {u"session_id"_s, m_sessionId},
    };
    // Compact output has no line breaks, which the one-batch-per-line queue file depends on.
    return QJsonDocument(batch).toJson(QJsonDocument::Compact);
}

QString Telemetry::installId()
{
    QSettings settings;
    QString id = settings.value(kInstallIdKey).toString();
    if (id.isEmpty()) {
        id = bareUuid();
        settings.setValue(kInstallIdKey, id);
        settings.sync();
    }
    return id;
}

QString Telemetry::queuePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/Telemetry/queue.jsonl"_L1;
}

// Works as an allow list by exact type: an unsigned integer, a list or a nested map is dropped
// with its key.
QVariantMap Telemetry::sanitizeProps(const QVariantMap& props)
{
    QVariantMap kept;
    for (auto it = props.cbegin(); it != props.cend(); ++it) {
        switch (it.value().typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::Double:
            kept.insert(it.key(), it.value());
            break;
        case QMetaType::QString:
            kept.insert(it.key(), it.value().toString().left(kMaxTextChars));
            break;
        default:
            break;
        }
    }
    return kept;
}

double Telemetry::roundConfidence(double value)
{
    if (!std::isfinite(value))
        return 0.0;
    // Shifts by half away from zero before the cast cuts the fraction: 0.876 gives 87.6, then
    // 88.1, 88 and 0.88; -0.126 gives -12.6, then -13.1, -13 and -0.13.
    const double scaled = std::clamp(value, -1e6, 1e6) * 100.0;
    return double(qint64(scaled + (scaled < 0 ? -0.5 : 0.5))) / 100.0;
}

QList<QByteArray> Telemetry::parseQueue(const QByteArray& fileBytes)
{
    QList<QByteArray> batches;
    for (const QByteArray& line : fileBytes.split('\n')) {
        if (!line.trimmed().isEmpty())
            batches.append(line);
    }
    trimQueue(batches);
    return batches;
}

void Telemetry::trimQueue(QList<QByteArray>& batches)
{
    qint64 total = 0;
    for (const QByteArray& batch : std::as_const(batches))
        total += batch.size();
    // Removes from the front, where the oldest are: 1.5 MiB followed by 1 MiB exceeds the 2 MiB
    // limit, so the first goes and 1 MiB stays. One batch above the limit by itself leaves the
    // list empty.
    while (total > kMaxQueueBytes && !batches.isEmpty())
        total -= batches.takeFirst().size();
}

QByteArray Telemetry::joinQueue(const QList<QByteArray>& batches)
{
    return batches.join('\n');
}

void Telemetry::loadQueue()
{
    if (m_queueLoaded)
        return;
    // Set before reading, so a missing, oversized or unopenable file is not tried again by this
    // recorder.
    m_queueLoaded = true;
    // A run killed while renaming its rewrite over the queue leaves the new copy beside it.
    const QFileInfo queueInfo(queuePath());
    QDir folder = queueInfo.dir();
    for (const QString& stale : folder.entryList({queueInfo.fileName() + u".*"_s}, QDir::Files | QDir::Hidden))
        folder.remove(stale);
    QFile file(queuePath());
    if (file.size() > kMaxQueueFileBytes || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    m_queuedBatches.append(parseQueue(file.readAll()));
    trimQueue(m_queuedBatches);
}

void Telemetry::saveQueue()
{
    const QString path = queuePath();
    if (m_queuedBatches.isEmpty()) {
        // No batches means no file; a leftover one would be loaded and sent again by the next run.
        QFile::remove(path);
        return;
    }
    // Written beside and renamed over the old file, so a kill mid-write leaves one whole queue.
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(joinQueue(m_queuedBatches));
    file.commit();
}

void Telemetry::uploadNext()
{
    if (m_queuedBatches.isEmpty())
        return;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    ServiceRequest request;
    request.verb = "POST";
    request.path = kBatchPath;
    request.jsonBody = m_queuedBatches.constFirst();
    const QString token = AccountSession::instance().accessToken();
    if (!token.isEmpty())
        request.headers.append({"Authorization"_ba, u"Bearer "_s + token});
    ServiceRequest::Endpoint endpoint = GatewayClient::currentEndpoint();
    endpoint.transferTimeoutMs = scaledInterval(kTransferTimeoutMs);
    m_uploadInFlight = true;
    const quint64 generation = m_generation;
    // A copy to recognise the batch by, as trimming can drop the head while the request is out.
    const QByteArray sent = m_queuedBatches.constFirst();
    request.send(m_network, endpoint, this, [this, generation, sent](const ServiceRequest::Reply& reply) {
        onUploadFinished(generation, sent, reply.status, !reply.notSent && reply.error == QNetworkReply::NoError);
    });
}

void Telemetry::onUploadFinished(quint64 generation, const QByteArray& sent, int status, bool networkOk)
{
    // Cleared ahead of the generation check; an early return with it still set would block later
    // uploads.
    m_uploadInFlight = false;
    // Consent was withdrawn while this was out: what it sent is gone, and what is queued
    // now was never sent.
    if (generation != m_generation)
        return;
    const bool headIsSent = !m_queuedBatches.isEmpty() && m_queuedBatches.constFirst() == sent;
    if (networkOk && status >= 200 && status <= 299) {
        if (headIsSent)
            m_queuedBatches.removeFirst();
        m_failureCount = 0;
        m_retryAfter = QDateTime();
        saveQueue();
        // Success goes straight on to the next batch, so a backlog drains without waiting for the
        // timer.
        if (!m_queuedBatches.isEmpty())
            uploadNext();
        return;
    }
    // Qt reports these statuses as errors too, so they are told apart by number. The batch is
    // dropped and the next waits for a later flush; the retry time stays as it was.
    if (status >= 400 && status <= 499) {
        if (headIsSent)
            m_queuedBatches.removeFirst();
        saveQueue();
        return;
    }
    // The batch stays at the head. Waits run 30, 120, 600 and then 1800 seconds: the index stops
    // at 3 while the count goes on, and a success sets it back to 0.
    m_retryAfter = now().addSecs(kBackoffSeconds[std::min(m_failureCount, 3)]);
    ++m_failureCount;
}

QDateTime Telemetry::now()
{
    if (testClock())
        return testClock()().toUTC();
    return QDateTime::currentDateTimeUtc();
}

void Telemetry::setClockForTest(Clock clock)
{
    testClock() = std::move(clock);
}

void Telemetry::setIntervalScaleForTest(double scale)
{
    intervalScale() = scale > 0 ? scale : 1.0;
}

int Telemetry::scaledInterval(int ms)
{
    // Rounds, then keeps at least 1: a scale of 0.001 turns 120000 ms into 120 and 15000 ms into
    // 15.
    return std::max(1, int(std::lround(ms * intervalScale())));
}

} // namespace ryx
