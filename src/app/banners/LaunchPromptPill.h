#pragma once

#include <QList>
#include <QToolButton>

#include <functional>

class QTimer;

namespace ryx {

// What the launch prompts wait for: a quiet moment with none of these set.
struct LaunchLiveness {
    bool onAir = false;
    bool listening = false;
    bool outputLive = false;
};

enum class LaunchPrompt { Tour = 0, WhatsNew = 1, PrivacyChoice = 2 };

// The status-bar pill that holds the start-up sheets back so they never interrupt a live
// service: it names the next waiting one and opens it by itself once nothing has been live
// for ten seconds, or at once on a click. It knows nothing of services or dialogs; its
// owner's callbacks tell it what is live, whether a modal dialog is in the way, and open a
// sheet. GUI thread only.
class LaunchPromptPill : public QToolButton
{
    Q_OBJECT

public:
    using LivenessProbe = std::function<LaunchLiveness()>;
    using BlockedTest = std::function<bool()>;
    using Opener = std::function<void(LaunchPrompt)>;
    // Milliseconds since the epoch.
    using Clock = std::function<qint64()>;

    static constexpr qint64 kQuietPeriodMs = 10000;
    static constexpr int kTickMs = 1000;

    // An empty blocked test counts as never blocked; the probe and the opener are needed
    // (without them nothing ever opens, and the pill says so once).
    LaunchPromptPill(LivenessProbe liveness, BlockedTest blocked, Opener opener, QWidget* parent = nullptr);

    // Queues a sheet that may open no earlier than now + delay; a kind already queued keeps
    // its first entry. Lower priorities come first, equal ones in the order queued.
    void enqueue(LaunchPrompt kind, int priority, qint64 delayMs);

    static QString promptName(LaunchPrompt kind);

    // Tests replace the wall clock and drive the ticks themselves.
    void setClock(Clock clock);
    // The clock every pill made from now on starts with (empty: the wall clock), so a test
    // can time the sheets a window queues while it is built.
    static void setStartClock(Clock clock);
    // What the repeating timer runs: keeps the quiet clock and opens at most one due sheet.
    void tick();

private:
    struct Entry {
        LaunchPrompt kind;
        int priority;
        qint64 due;
    };

    void refresh();
    void openFirstNow();
    void open(LaunchPrompt kind);
    qint64 now() const;

    LivenessProbe m_liveness;
    BlockedTest m_blocked;
    Opener m_opener;
    Clock m_clock;
    QList<Entry> m_queue;
    bool m_quiet = false;
    qint64 m_quietSince = 0;
    bool m_opening = false;
    QTimer* m_timer = nullptr;
};

} // namespace ryx
