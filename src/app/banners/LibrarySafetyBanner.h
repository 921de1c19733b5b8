#pragma once

#include "model/store/StoreHealth.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QTimer;
class QToolButton;

namespace ryx {

// The full-width strip that says when the library store cannot be trusted to keep the
// operator's work, with the ways out; it also asks the store for its regular backups.
// Everything goes through the store-health hooks, so it has no signals.
class LibrarySafetyBanner : public QWidget
{
    Q_OBJECT

public:
    // RestoreFinished: a restore cut short by a crash was completed at this start.
    enum class State : std::int32_t { Hidden = 0, SetAside = 1, Restored = 2, NotSaving = 3, RestoreFinished = 4 };

    // Installs itself as the store-health listener, shows trouble reported before it
    // existed and starts the backup schedule.
    explicit LibrarySafetyBanner(QWidget* parent = nullptr);
    ~LibrarySafetyBanner() override;

    State state() const { return m_state; }
    QString setAsidePath() const { return m_setAsidePath; }

    // Whether a backup may run now; without a probe it always may. The hourly backup that
    // falls due while the probe says no waits for the first quiet check after it.
    void setQuietProbe(std::function<bool()> probe) { m_quiet = std::move(probe); }
    // One hour unless a test shortens it; while a backup waits, quiet is checked this
    // often, at most once a minute.
    void setBackupInterval(int milliseconds);
    int backupInterval() const { return m_interval; }

    // Test seam: told of every report the banner applies, on the GUI thread.
    static void setReportProbe(std::function<void(const LibrarySafetyBanner*, StoreHealth::Kind, const QString&)> probe);

private:
    void setState(State state, const QString& message);
    void apply(StoreHealth::Kind kind, const QString& message);
    void backupTick();
    void backUpNow();
    void restoreBackup();
    void showSetAsideFile();
    void showBackups();
    void startFresh();

    State m_state = State::Hidden;
    QString m_setAsidePath;
    QLabel* m_title = nullptr;
    QLabel* m_body = nullptr;
    QToolButton* m_restore = nullptr;
    QToolButton* m_showFile = nullptr;
    QToolButton* m_showBackups = nullptr;
    QToolButton* m_startFresh = nullptr;
    QToolButton* m_dismiss = nullptr;
    QTimer* m_backupTimer = nullptr;
    int m_interval = 3600000;
    bool m_backupDue = false;
    std::function<bool()> m_quiet;
};

} // namespace ryx
