#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class QNetworkAccessManager;
class QTimer;

namespace ryx {

// The recorder of anonymous usage events. Nothing is kept, written, created or sent until
// "telemetry/consent" reads exactly "granted". With consent, events are stamped, gathered
// into batches at flush time (every 120 s, every 50th event, the end of a listening
// session, the quit), kept in a queue file beside the other application data and sent one
// batch at a time to the gateway under its shared request rules, on a network manager of
// its own. Events carry only the properties their callers name; the Bearer token of a
// signed-in account is the one account datum sent. GUI thread only; nothing is shown.
class Telemetry : public QObject {
    Q_OBJECT
public:
    enum class Consent { Unset = 0, Granted = 1, Denied = 2 };

    static constexpr int kFlushIntervalMs = 120000;
    static constexpr int kFlushAtEvents = 50;
    static constexpr int kTransferTimeoutMs = 15000;
    static constexpr qint64 kMaxQueueBytes = 2 * 1024 * 1024;
    // A queue file this large was not written by us; it counts as unreadable.
    static constexpr qint64 kMaxQueueFileBytes = 8 * 1024 * 1024;
    static constexpr int kMaxTextChars = 120;

    // The program's one recorder, made on first use. Tests may build their own for a fresh
    // run (new session id, uptime counted from their construction).
    static Telemetry& instance();
    Telemetry();
    ~Telemetry() override;

    // Read from the settings on every call: exactly "granted" or "denied", else Unset.
    static Consent consent();
    // Granted starts the flush timer and loads the queue; anything else stops the timer and
    // discards what is pending and queued together with the queue file; Denied takes the
    // song-titles choice with it. The install id stays.
    void setConsent(Consent choice);
    static bool shareTitles();
    static void setShareTitles(bool share);

    void start();
    void track(const QString& name, const QVariantMap& props = {});
    void trackAppQuit();
    void flush();

    // The anonymous installation id, created and stored on first need.
    static QString installId();
    // <AppDataLocation>/Telemetry/queue.jsonl; the folder is not made here.
    static QString queuePath();

    // bool, int, qlonglong and double pass; text is cut to 120 UTF-16 units; the rest goes.
    static QVariantMap sanitizeProps(const QVariantMap& props);
    // Confidence in two decimals: a value that is not finite gives 0, one beyond ±10^6 is
    // clamped first so the integer conversion stays defined.
    static double roundConfidence(double value);

    // The batches in file form: loading drops blank lines, trimming drops the oldest until
    // the bytes (separators not counted) fit kMaxQueueBytes, the file text joins by LF.
    static QList<QByteArray> parseQueue(const QByteArray& fileBytes);
    static void trimQueue(QList<QByteArray>& batches);
    static QByteArray joinQueue(const QList<QByteArray>& batches);

    // One UTC clock for telemetry and the detection-quality reporter, and one factor on
    // their timer intervals (flush, transfer time-out, accept and health timers). Tests
    // only; an empty clock restores the system's, a scale of 1 the shipped intervals.
    using Clock = std::function<QDateTime()>;
    static QDateTime now();
    static void setClockForTest(Clock clock);
    static void setIntervalScaleForTest(double scale);
    // ms times the scale, at least 1.
    static int scaledInterval(int ms);

    QString sessionId() const { return m_sessionId; }
    QDateTime startedAt() const { return m_startedAt; }
    // State for tests to read.
    int pendingEventCount() const { return int(m_pendingEvents.size()); }
    QList<QByteArray> queuedBatches() const { return m_queuedBatches; }
    bool uploadInFlight() const { return m_uploadInFlight; }
    QDateTime retryAfter() const { return m_retryAfter; }
    bool flushTimerActive() const;

signals:
    // Consent or the song-titles choice was set, from whichever place: every place that
    // shows them reads them again.
    void consentChanged();

private:
    static void releaseForExit();
    void ensureRunning();
    void flushPending();
    QByteArray buildBatch() const;
    void loadQueue();
    void saveQueue();
    void uploadNext();
    void onUploadFinished(quint64 generation, const QByteArray& sent, int status, bool networkOk);

    QNetworkAccessManager* m_network = nullptr;
    QTimer* m_flushTimer = nullptr;
    QVariantList m_pendingEvents;
    QList<QByteArray> m_queuedBatches;
    QString m_sessionId;
    QDateTime m_startedAt;
    QDateTime m_retryAfter;
    int m_failureCount = 0;
    bool m_queueLoaded = false;
    bool m_uploadInFlight = false;
    // Grows with every withdrawal, so a reply to a batch of an earlier consent removes nothing.
    quint64 m_generation = 0;
};

} // namespace ryx
