#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

class QTimer;

namespace ryx {

// "cue_hash": the title trimmed and lower-cased, SHA-256 of its UTF-8, the first 12
// lower-case hex digits; the same song gives the same hash however it is typed.
QString titleHash(const QString& title);

// How well live detection follows a service, reported as telemetry: matches, how soon
// after the words they came, whether the operator let them stand, silent stretches and
// the speech engine's health. The main window feeds it from the detection controller and
// the engine and gives it a probe for the engine's statistics. Every event goes through
// Telemetry::track, which keeps it only with consent; nothing is stored here beyond the
// current session and the latest match. Process-wide, GUI thread only.
class DetectionQuality : public QObject {
    Q_OBJECT

public:
    static constexpr int kAcceptMs = 8000;
    static constexpr int kHealthMs = 300000;
    // A cue change this soon after a match of the same cue is the match's own.
    static constexpr qint64 kAttributionMs = 1500;
    static constexpr qint64 kLatencyLimitMs = 60000;
    static constexpr qint64 kSilenceSeconds = 30;

    static DetectionQuality& instance();

    // Samples the speech engine and calls engineHealth; set by the owner.
    std::function<void()> healthProbe;

    void detectStart(const QString& engine, const QString& model, const QString& mode, const QString& language);
    void detectStop(const QString& reason);
    void detectMatch(int cueIndex, const QString& title, const QString& cueKind, double confidence);
    void cueChange(int cueIndex, const QString& cueKind);
    void noteFinalTranscript();
    void engineHealth(double rtf, int drops, int emptyRounds, int reconnects);

    // Tests see every call by name with its arguments; an empty recorder stops that.
    using Recorder = std::function<void(const QString& call, const QVariantList& args)>;
    void setRecorderForTest(Recorder recorder) { m_recorder = std::move(recorder); }
    // Tests only: back to the state of a fresh run, timers stopped, the probe kept.
    void resetForTest();

private:
    DetectionQuality();
    void record(const QString& call, const QVariantList& args);
    void onAcceptTimeout();
    void settlePending(const QString& kind, const QDateTime& now);
    void accrueSilence(const QDateTime& now);
    QVariantMap engineProps() const;

    Recorder m_recorder;
    QTimer* m_acceptTimer = nullptr;
    QTimer* m_healthTimer = nullptr;

    bool m_acceptPending = false;
    int m_pendingCueIndex = -1;
    double m_pendingConfidence = 0.0;
    QDateTime m_pendingSince;

    QString m_sessionEngine = QStringLiteral("unknown");
    QString m_sessionModel;
    QDateTime m_sessionStart;
    QDateTime m_lastMatchAt;
    QDateTime m_lastFinalAt;
    QDateTime m_lastDetectionAt;
    int m_lastDetectedCueIndex = -1;
    int m_matchCount = 0;
    int m_correctionCount = 0;
    qint64 m_silentSeconds = 0;
};

} // namespace ryx
