/*
 * Turns calls about live detection into telemetry events. detectStart clears the session's
 * counters, and detectStop sends their totals. In between, each detectMatch leaves one match
 * pending, which ends in one of four ways: the accept timer runs out, another match arrives, the
 * operator moves to a different cue, or the session stops. Whichever comes first clears the
 * pending flag, so a match is reported as accepted or corrected at most once.
 */
#include "services/DetectionQuality.h"

#include "services/Telemetry.h"

#include <QCryptographicHash>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace ryx {

QString titleHash(const QString& title)
{
    const QByteArray digest =
        QCryptographicHash::hash(title.trimmed().toLower().toUtf8(), QCryptographicHash::Sha256).toHex();
    // Twelve hex digits keep 48 of the digest's 256 bits, so a clash between two titles is
    // unlikely but possible.
    return QString::fromLatin1(digest.left(12));
}

DetectionQuality& DetectionQuality::instance()
{
    static DetectionQuality quality;
    return quality;
}

DetectionQuality::DetectionQuality()
    : m_acceptTimer(new QTimer(this))
    , m_healthTimer(new QTimer(this))
{
    m_acceptTimer->setSingleShot(true);
    connect(m_acceptTimer, &QTimer::timeout, this, &DetectionQuality::onAcceptTimeout);
    // The probe is looked up on each tick, so one replaced or cleared while the timer runs takes
    // effect at the next tick.
    connect(m_healthTimer, &QTimer::timeout, this, [this] {
        if (healthProbe)
            healthProbe();
    });
}

void DetectionQuality::record(const QString& call, const QVariantList& args)
{
    if (m_recorder)
        m_recorder(call, args);
}

// Before the first session the engine reads "unknown" and the model is empty. Both outlive
// detectStop, so a later event still names the last engine.
QVariantMap DetectionQuality::engineProps() const
{
    return {{u"engine"_s, m_sessionEngine}, {u"model"_s, m_sessionModel}};
}

void DetectionQuality::detectStart(const QString& engine, const QString& model, const QString& mode,
                                   const QString& language)
{
    record(u"detectStart"_s, {engine, model, mode, language});
    m_sessionEngine = engine;
    m_sessionModel = model;
    m_sessionStart = Telemetry::now();
    // With no last match, accrueSilence measures the first gap from the session's start.
    m_lastMatchAt = QDateTime();
    m_matchCount = 0;
    m_correctionCount = 0;
    m_silentSeconds = 0;
    // Periodic sampling begins only if the probe is set by now, so the owner must set it before
    // the session starts.
    if (healthProbe)
        m_healthTimer->start(Telemetry::scaledInterval(kHealthMs));
    QVariantMap props = engineProps();
    props.insert(u"mode"_s, mode);
    props.insert(u"lang"_s, language.isEmpty() ? u"auto"_s : language);
    Telemetry::instance().track(u"detect_start"_s, props);
}

void DetectionQuality::detectStop(const QString& reason)
{
    record(u"detectStop"_s, {reason});
    // A valid start time marks a running session. A second stop reaches the recorder but sends no
    // event.
    if (!m_sessionStart.isValid())
        return;
    m_healthTimer->stop();
    if (healthProbe)
        healthProbe();
    // The probe may take a moment; the stop is timed after it.
    const QDateTime now = Telemetry::now();
    // The empty kind drops a match still waiting: it had too little time to count as accepted, and
    // nothing corrected it.
    settlePending({}, now);
    // The stretch since the last match must be added before the totals are read below.
    accrueSilence(now);
    QVariantMap props = engineProps();
    props.insert(u"reason"_s, reason);
    props.insert(u"listen_s"_s, m_sessionStart.secsTo(now));
    props.insert(u"matches"_s, m_matchCount);
    props.insert(u"corrections"_s, m_correctionCount);
    props.insert(u"silent_s"_s, m_silentSeconds);
    m_sessionStart = QDateTime();
    Telemetry& telemetry = Telemetry::instance();
    telemetry.track(u"detect_stop"_s, props);
    telemetry.flush();
}

void DetectionQuality::detectMatch(int cueIndex, const QString& title, const QString& cueKind, double confidence)
{
    record(u"detectMatch"_s, {cueIndex, title, cueKind, confidence});
    const QDateTime now = Telemetry::now();
    // Must run before m_lastMatchAt moves to now, or the gap would always measure zero.
    accrueSilence(now);
    m_lastMatchAt = now;
    ++m_matchCount;
    // Settles the previous match while the pending fields still describe it; they are overwritten
    // below. A match at 0 s followed by one at 3 s sends "redetect" with since_ms 3000, whichever
    // cue the second names.
    settlePending(u"redetect"_s, now);

    QVariantMap props = engineProps();
    props.insert(u"conf"_s, Telemetry::roundConfidence(confidence));
    props.insert(u"cue_kind"_s, cueKind);
    props.insert(u"cue_hash"_s, titleHash(title));
    // Latency runs from the latest final transcript. A negative gap, as after a clock change, or
    // one of 60000 ms or more is left out, while the match itself is still sent.
    if (m_lastFinalAt.isValid()) {
        const qint64 latency = m_lastFinalAt.msecsTo(now);
        if (latency >= 0 && latency < kLatencyLimitMs)
            props.insert(u"latency_ms"_s, int(latency));
    }
    if (Telemetry::shareTitles())
        props.insert(u"title"_s, title);
    Telemetry::instance().track(u"detect_match"_s, props);

    m_acceptPending = true;
    m_pendingCueIndex = cueIndex;
    m_pendingConfidence = confidence;
    m_pendingSince = now;
    // Kept apart from the pending fields because cueChange needs them even after the match is
    // settled.
    m_lastDetectedCueIndex = cueIndex;
    m_lastDetectionAt = now;
    // Starting a running timer restarts it, so the waiting time counts from the newest match.
    m_acceptTimer->start(Telemetry::scaledInterval(kAcceptMs));
}

void DetectionQuality::onAcceptTimeout()
{
    if (!m_acceptPending)
        return;
    m_acceptPending = false;
    QVariantMap props = engineProps();
    props.insert(u"conf"_s, Telemetry::roundConfidence(m_pendingConfidence));
    Telemetry::instance().track(u"detect_accept"_s, props);
}

// Ends the wait without an accept event. A non-empty kind also counts and reports a correction; an
// empty one leaves no trace. With nothing pending it does nothing, so callers need not check
// first.
void DetectionQuality::settlePending(const QString& kind, const QDateTime& now)
{
    if (!m_acceptPending)
        return;
    m_acceptPending = false;
    m_acceptTimer->stop();
    if (kind.isEmpty())
        return;
    ++m_correctionCount;
    QVariantMap props = engineProps();
    props.insert(u"conf"_s, Telemetry::roundConfidence(m_pendingConfidence));
    props.insert(u"since_ms"_s, m_pendingSince.msecsTo(now));
    props.insert(u"kind"_s, kind);
    Telemetry::instance().track(u"detect_correct"_s, props);
}

// Adds a gap in full once it exceeds 30 s, not just the excess. With a start at 0 s, matches at 20
// s and 65 s and a stop at 95 s, the gaps are 20, 45 and 30, and only the 45 is added.
void DetectionQuality::accrueSilence(const QDateTime& now)
{
    const QDateTime reference = m_lastMatchAt.isValid() ? m_lastMatchAt : m_sessionStart;
    if (!reference.isValid())
        return;
    const qint64 gap = reference.secsTo(now);
    if (gap > kSilenceSeconds)
        m_silentSeconds += gap;
}

void DetectionQuality::cueChange(int cueIndex, const QString& cueKind)
{
    record(u"cueChange"_s, {cueIndex, cueKind});
    const QDateTime now = Telemetry::now();
    // A change to the matched cue 1400 ms after the match counts as "detection"; at 1500 ms it
    // counts as "operator".
    const bool byDetection = cueIndex == m_lastDetectedCueIndex && m_lastDetectionAt.isValid()
        && m_lastDetectionAt.msecsTo(now) < kAttributionMs;
    Telemetry::instance().track(u"cue_change"_s, {{u"source"_s, byDetection ? u"detection"_s : u"operator"_s},
                                                  {u"cue_kind"_s, cueKind}});
    // Stepping through the matched cue's own slides corrects nothing.
    if (!byDetection && m_acceptPending && cueIndex != m_pendingCueIndex)
        settlePending(u"manual"_s, now);
}

void DetectionQuality::noteFinalTranscript()
{
    record(u"noteFinalTranscript"_s, {});
    // Each final transcript replaces the one before, so a match is timed from the most recent.
    m_lastFinalAt = Telemetry::now();
}

void DetectionQuality::engineHealth(double rtf, int drops, int emptyRounds, int reconnects)
{
    record(u"engineHealth"_s, {rtf, drops, emptyRounds, reconnects});
    QVariantMap props = engineProps();
    props.insert(u"rtf"_s, rtf);
    props.insert(u"drops"_s, drops);
    props.insert(u"empty_rounds"_s, emptyRounds);
    props.insert(u"reconnects"_s, reconnects);
    Telemetry::instance().track(u"engine_health"_s, props);
}

void DetectionQuality::resetForTest()
{
    m_acceptTimer->stop();
    m_healthTimer->stop();
    m_acceptPending = false;
    m_pendingCueIndex = -1;
    m_pendingConfidence = 0.0;
    m_pendingSince = QDateTime();
    // These values repeat the member initialisers in the header; keep the two in step.
    m_sessionEngine = u"unknown"_s;
    m_sessionModel.clear();
    m_sessionStart = QDateTime();
    m_lastMatchAt = QDateTime();
    m_lastFinalAt = QDateTime();
    m_lastDetectionAt = QDateTime();
    m_lastDetectedCueIndex = -1;
    m_matchCount = 0;
    m_correctionCount = 0;
    m_silentSeconds = 0;
}

} // namespace ryx
