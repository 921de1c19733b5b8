#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace ryx {

// Watches an engine's audio capture: notices when audio stops arriving or the input list
// changes, asks the engine to rebuild its capture, and says when the capture is lost and
// when audio flows again. It never touches a device; the engine reports what happened and
// performs the rebuilds. GUI thread only.
class CaptureWatch : public QObject {
    Q_OBJECT

public:
    struct Options {
        int silenceMs = 8000;   // no audio for this long counts as a loss
        int checkMs = 2000;     // check period; least time between two reopen attempts
        int settleMs = 1500;    // quiet time after the last input-list change
        int armGraceMs = 2000;  // input-list changes this soon after arming are ignored
        int fedWindowMs = 1000; // audio this recent counts as still flowing
    };

    explicit CaptureWatch(const Options& options, QObject* parent = nullptr);

    void arm();
    void disarm();
    void noteOpened();
    // An open that failed: the next check retries it even if the previous capture had
    // delivered audio.
    void noteOpenFailed();
    void audioArrived();
    bool recentlyFed() const;
    void reportLost(const QString& why);
    void reportStopped(const QString& why);
    void onDevicesChanged();

    void setPendingRecovery(bool pending) { m_pendingRecovery = pending; }
    bool pendingRecovery() const { return m_pendingRecovery; }
    bool isArmed() const { return m_armed; }
    bool isLost() const { return m_lost; }
    bool audioSeen() const { return m_audioSeen; }
    const Options& options() const { return m_options; }

signals:
    void lost(const QString& why);
    void recovered();
    void rebuild(const QString& why);
    void devicesSettled();

private:
    void check();
    void settle();
    void markLost(const QString& why);
    void scheduleRebuild(const QString& why);

    const Options m_options;
    QTimer m_checkTimer;
    QTimer m_settleTimer;
    QElapsedTimer m_sinceArmed;
    QElapsedTimer m_sinceAudio;
    QElapsedTimer m_sinceOpened;
    bool m_armed = false;
    bool m_lost = false;
    bool m_pendingRecovery = false;
    bool m_audioSeen = false;
    bool m_rebuildPending = false;
    quint64 m_run = 0; // counts arms and disarms; a queued rebuild of an earlier run is dropped
};

} // namespace ryx
