/*
 * Keeps a queue of start-up sheets sorted by priority and opens them one at a time. The timer runs
 * tick, which measures how long the liveness flags have been clear and picks the first due entry.
 * A click runs openFirstNow, which skips both the quiet period and the due time but still respects
 * the blocked test. Both take the entry out of the queue before open hands it to the owner's
 * callback, and refresh keeps the label in step with the queue.
 */
#include "app/banners/LaunchPromptPill.h"

#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QDateTime>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Shared by the whole process. The constructor copies it, so a later change doesn't reach pills
// that already exist.
LaunchPromptPill::Clock& startClock()
{
    static LaunchPromptPill::Clock clock;
    return clock;
}

} // namespace

LaunchPromptPill::LaunchPromptPill(LivenessProbe liveness, BlockedTest blocked, Opener opener, QWidget* parent)
    : QToolButton(parent)
    , m_liveness(std::move(liveness))
    , m_blocked(std::move(blocked))
    , m_opener(std::move(opener))
    , m_clock(startClock())
{
    if (!m_liveness || !m_opener)
        qWarning("LaunchPromptPill: without a liveness probe and an opener no start-up sheet ever opens");

    setObjectName(u"LaunchPromptPill"_s);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIcon(tintedSvgIcon(u"megaphone"_s, Qt::white, 12));
    setFont(monoFontSpaced(9, 1.0));
    setStyleSheet(u"QToolButton#LaunchPromptPill{color:white;background:%1;border:1px solid rgba(255,255,255,0.2);"
                  "border-radius:9px;padding:2px 10px;}"_s.arg(u"#1a1a1a"_s));
    setToolTip(tr("Waiting for a quiet moment so it doesn't interrupt a live service. Click to open it now."));
    connect(this, &QToolButton::clicked, this, &LaunchPromptPill::openFirstNow);

    m_timer = new QTimer(this);
    m_timer->setInterval(kTickMs);
    connect(m_timer, &QTimer::timeout, this, &LaunchPromptPill::tick);
    m_timer->start();
    refresh();
}

void LaunchPromptPill::enqueue(LaunchPrompt kind, int priority, qint64 delayMs)
{
    if (std::any_of(m_queue.cbegin(), m_queue.cend(), [kind](const Entry& entry) { return entry.kind == kind; }))
        return;
    // The due time is absolute: queued at 50000 with a delay of 3000, a sheet is due at 53000.
    m_queue.append({kind, priority, now() + delayMs});
    std::stable_sort(m_queue.begin(), m_queue.end(),
                     [](const Entry& a, const Entry& b) { return a.priority < b.priority; });
    refresh();
}

QString LaunchPromptPill::promptName(LaunchPrompt kind)
{
    switch (kind) {
    case LaunchPrompt::Tour:
        return tr("TOUR");
    case LaunchPrompt::WhatsNew:
        return tr("WHAT'S NEW");
    case LaunchPrompt::PrivacyChoice:
        return tr("PRIVACY CHOICE");
    }
    return QString();
}

void LaunchPromptPill::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void LaunchPromptPill::setStartClock(Clock clock)
{
    startClock() = std::move(clock);
}

void LaunchPromptPill::tick()
{
    // A sheet's own modal event loop keeps the timer firing; those ticks open nothing.
    if (m_opening)
        return;
    const bool blocked = m_blocked && m_blocked();
    // Without a probe the pill assumes it is on air, so the quiet period can't begin.
    const LaunchLiveness live = m_liveness ? m_liveness() : LaunchLiveness{true, false, false};
    const qint64 at = now();
    std::optional<LaunchPrompt> picked;
    // A live flag resets the quiet period, but a blocked test doesn't: the period runs on behind a
    // dialog, and a due sheet may open on the first tick after it closes.
    if (live.onAir || live.listening || live.outputLive) {
        m_quiet = false;
    } else {
        // The first quiet tick starts the count. If that is at 100000, a sheet can open from
        // 110000 on.
        if (!m_quiet) {
            m_quiet = true;
            m_quietSince = at;
        }
        // A sheet not yet due does not hold back a later one that is.
        if (m_opener && !blocked && at - m_quietSince >= kQuietPeriodMs) {
            const auto due = std::find_if(m_queue.cbegin(), m_queue.cend(),
                                          [at](const Entry& entry) { return entry.due <= at; });
            if (due != m_queue.cend()) {
                // The kind is copied out first, since erasing invalidates the iterator.
                picked = due->kind;
                m_queue.erase(due);
            }
        }
    }
    // Done before opening, because open returns only when the sheet's callback does; meanwhile the
    // pill already names the next sheet.
    refresh();
    if (picked)
        open(*picked);
}

void LaunchPromptPill::refresh()
{
    if (m_queue.isEmpty()) {
        hide();
        return;
    }
    // Three waiting sheets with the tour in front read "TOUR  +2".
    QString text = promptName(m_queue.constFirst().kind);
    if (m_queue.size() > 1)
        text += u"  +%1"_s.arg(m_queue.size() - 1);
    setText(text);
    show();
}

void LaunchPromptPill::openFirstNow()
{
    // The opening flag matters when the sheet's owner gives no blocked test.
    if (m_opening || !m_opener || (m_blocked && m_blocked()) || m_queue.isEmpty())
        return;
    const LaunchPrompt kind = m_queue.takeFirst().kind;
    refresh();
    open(kind);
}

void LaunchPromptPill::open(LaunchPrompt kind)
{
    // The sheet runs its own event loop, in which the window and this pill may be closed.
    const QPointer<LaunchPromptPill> alive(this);
    // Blocks both tick and openFirstNow while the callback runs, so a second sheet can't open on
    // top of the first.
    m_opening = true;
    m_opener(kind);
    if (!alive)
        return;
    m_opening = false;
    refresh();
}

qint64 LaunchPromptPill::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

} // namespace ryx
