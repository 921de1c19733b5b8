#include "speech/capture/CaptureWatch.h"

using namespace Qt::StringLiterals;

namespace ryx {

CaptureWatch::CaptureWatch(const Options& options, QObject* parent)
    : QObject(parent)
    , m_options(options)
{
    m_checkTimer.setInterval(m_options.checkMs);
    m_settleTimer.setSingleShot(true);
    m_settleTimer.setInterval(m_options.settleMs);
    connect(&m_checkTimer, &QTimer::timeout, this, &CaptureWatch::check);
    connect(&m_settleTimer, &QTimer::timeout, this, &CaptureWatch::settle);
}

void CaptureWatch::arm()
{
    m_armed = true;
    m_lost = false;
    m_pendingRecovery = false;
    m_rebuildPending = false;
    ++m_run;
    m_sinceArmed.start();
    m_checkTimer.start();
}

void CaptureWatch::disarm()
{
    m_armed = false;
    m_lost = false;
    m_pendingRecovery = false;
    m_rebuildPending = false;
    ++m_run;
    m_checkTimer.stop();
    m_settleTimer.stop();
    m_sinceAudio.invalidate();
    m_sinceOpened.invalidate();
}

void CaptureWatch::noteOpened()
{
    m_sinceOpened.start();
    m_sinceAudio.start();
    m_audioSeen = false;
}

void CaptureWatch::noteOpenFailed()
{
    // Audio seen on the capture before this one must not hold back the retries.
    m_audioSeen = false;
}

void CaptureWatch::audioArrived()
{
    m_sinceAudio.start();
    m_audioSeen = true;
    if (m_armed && (m_lost || m_pendingRecovery)) {
        m_lost = false;
        m_pendingRecovery = false;
        emit recovered();
    }
}

bool CaptureWatch::recentlyFed() const
{
    return m_audioSeen && m_sinceAudio.isValid() && m_sinceAudio.elapsed() < m_options.fedWindowMs;
}

void CaptureWatch::reportLost(const QString& why)
{
    markLost(why);
}

void CaptureWatch::reportStopped(const QString& why)
{
    if (!m_armed)
        return;
    markLost(why);
    // Even when already lost: the stopped capture has to be reopened.
    scheduleRebuild(why);
}

void CaptureWatch::onDevicesChanged()
{
    if (!m_armed)
        return;
    // The engine's own first open makes the list flicker; a lost capture wants every chance.
    if (!m_lost && m_sinceArmed.isValid() && m_sinceArmed.elapsed() < m_options.armGraceMs)
        return;
    m_settleTimer.start();
}

void CaptureWatch::check()
{
    if (!m_armed)
        return;
    if (!m_lost) {
        if (m_sinceAudio.isValid() && m_sinceAudio.elapsed() >= m_options.silenceMs) {
            const QString why = u"no audio from the input for %1s"_s.arg(m_sinceAudio.elapsed() / 1000);
            markLost(why);
            scheduleRebuild(why);
        }
        return;
    }
    if (m_audioSeen)
        return;
    // A fresh capture gets one period to deliver before it is replaced.
    if (m_sinceOpened.isValid() && m_sinceOpened.elapsed() < m_options.checkMs)
        return;
    scheduleRebuild(u"retrying the audio input"_s);
}

void CaptureWatch::settle()
{
    if (m_armed)
        emit devicesSettled();
}

void CaptureWatch::markLost(const QString& why)
{
    if (!m_armed || m_lost)
        return;
    m_lost = true;
    m_pendingRecovery = false;
    emit lost(why);
}

void CaptureWatch::scheduleRebuild(const QString& why)
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // Requests made while this one waits fold into it. A request from before a disarm
    // (or a fresh arm) belongs to the capture that is gone and is dropped.
    const quint64 run = m_run;
    QTimer::singleShot(0, this, [this, run, why] {
        if (run != m_run)
            return;
        m_rebuildPending = false;
        if (m_armed)
            emit rebuild(why);
    });
}

} // namespace ryx
