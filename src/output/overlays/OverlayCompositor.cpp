/*
 * Paints the overlay layers in a fixed order from state the setters store, and decides when the
 * next repaint is due. Scene changes go through scheduleRepaint(), which either keeps the frame
 * timer running or arms one single shot for the next change. A lower-third preview is turned into
 * an ordinary one-item scene by effectiveScene(), so paintEvent() draws both the same way. The
 * countdown has a timer of its own, while the message, logo and caption only ask for an update.
 */
#include "output/overlays/OverlayCompositor.h"

#include "output/overlays/LogoOverlay.h"
#include "output/overlays/TranslationCaption.h"
#include "render/slides/CountdownOverlay.h"
#include "render/scene/ScenePainter.h"

#include <QDateTime>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kFrameIntervalMs = 16;
constexpr int kCountdownIntervalMs = 1000;
// One day in milliseconds still fits the int that a QTimer interval takes.
constexpr qint64 kMaxWaitMs = 86'400'000;
constexpr double kPreviewPauseSeconds = 0.6;
constexpr qint64 kMinPreviewPeriodMs = 100;
// Durations come from theme JSON and callers: a day bounds them, so the millisecond
// arithmetic below stays within 64 bits.
constexpr double kMaxPreviewSeconds = 86'400;

// NaN would pass through std::clamp unchanged, and converting it to an integer is undefined, so it
// becomes 0 first. Infinities end at one of the bounds.
double boundedSeconds(double seconds, double lowest)
{
    if (std::isnan(seconds))
        return 0;
    return std::clamp(seconds, lowest, kMaxPreviewSeconds);
}

// Cuts toward zero: 1.2345 s gives 1234 ms. The largest sum passed in is three bounded days plus
// the pause.
qint64 truncatedMs(double seconds)
{
    return qint64(seconds * 1000);
}

} // namespace

OverlayCompositor::OverlayCompositor(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);

    m_frameTimer.setObjectName(u"frameTimer"_s);
    m_frameTimer.setInterval(kFrameIntervalMs);
    m_nextChangeTimer.setObjectName(u"nextChangeTimer"_s);
    m_nextChangeTimer.setSingleShot(true);
    m_countdownTimer.setObjectName(u"countdownTimer"_s);
    m_countdownTimer.setInterval(kCountdownIntervalMs);
    // Children, so tests and tools find them by name.
    m_frameTimer.setParent(this);
    // The timers are members, so they are destroyed, and leave the child list, before the QObject
    // base deletes its children. None is deleted twice.
    m_nextChangeTimer.setParent(this);
    m_countdownTimer.setParent(this);
    connect(&m_frameTimer, &QTimer::timeout, this, &OverlayCompositor::frameTick);
    connect(&m_nextChangeTimer, &QTimer::timeout, this, &OverlayCompositor::nextChangeTick);
    connect(&m_countdownTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

void OverlayCompositor::attachTo(QWidget* target)
{
    // Without this the former target would keep sending its events through eventFilter().
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (!target)
        return;
    target->installEventFilter(this);
    fitToTarget();
}

void OverlayCompositor::setOverlayObjects(const Scene& scene)
{
    // Must come before scheduleRepaint(), which keeps the frame timer running for as long as a
    // preview is set.
    m_lowerThird.reset();
    m_overlayObjects = scene;
    scheduleRepaint();
    update();
}

void OverlayCompositor::setLowerThird(const ThemeLayout& layout, double holdSeconds)
{
    // The scene is dropped, not set aside: when the preview ends nothing comes back until
    // setOverlayObjects() is called again.
    m_overlayObjects.clear();
    if (layout.objects.isEmpty()) {
        m_lowerThird.reset();
        scheduleRepaint();
    } else {
        m_lowerThird = layout;
        // A negative hold is kept: it is what shortens a period to the 100 ms floor.
        m_lowerThirdHoldSeconds = boundedSeconds(holdSeconds, -kMaxPreviewSeconds);
        // The start is put back by the enter time, so the first paint lands at the end of the
        // entrance. With an inDuration of 0.5 the cycle began 500 ms ago.
        m_lowerThirdStartMs = now() - truncatedMs(boundedSeconds(layout.inDuration, 0));
        // A single shot still pending for the replaced scene has no use now, as the frame timer
        // repaints the whole loop.
        m_nextChangeTimer.stop();
        m_frameTimer.start();
    }
    update();
}

void OverlayCompositor::setMessage(const QString& text)
{
    if (text == m_message)
        return;
    m_message = text;
    update();
}

void OverlayCompositor::setCountdown(const std::optional<CountdownTimer>& countdown)
{
    if (countdown && countdown->active) {
        m_countdown = countdown;
        // A running timer is left alone, so frequent calls cannot keep pushing its next tick back.
        if (!m_countdownTimer.isActive())
            m_countdownTimer.start();
    } else {
        m_countdown.reset();
        m_countdownTimer.stop();
    }
    update();
}

void OverlayCompositor::reloadSettings()
{
    m_logo = readLogoOverlaySettings();
    m_translation = readTranslationOverlaySettings();
    update();
}

void OverlayCompositor::setLogoSettings(const LogoOverlaySettings& settings)
{
    m_logo = settings;
    update();
}

void OverlayCompositor::setTranslationSettings(const TranslationOverlaySettings& settings)
{
    m_translation = settings;
    update();
}

void OverlayCompositor::setClock(std::function<qint64()> clock)
{
    m_clock = std::move(clock);
}

Scene OverlayCompositor::effectiveScene(qint64 nowMs) const
{
    if (!m_lowerThird)
        return m_overlayObjects;
    const double in = boundedSeconds(m_lowerThird->inDuration, 0);
    const double out = boundedSeconds(m_lowerThird->outDuration, 0);
    // Enter 0.5, hold 1.8 and leave 0.5 with the 0.6 pause make a cycle of about 3.4 s, in which
    // leaving starts about 2.3 s in.
    qint64 period = truncatedMs(in + m_lowerThirdHoldSeconds + out + kPreviewPauseSeconds);
    // A strongly negative hold can bring the sum to zero or below, and the remainder below needs a
    // positive divisor.
    if (period <= kMinPreviewPeriodMs)
        period = kMinPreviewPeriodMs;
    // Floored, so a clock before the start still lands in a cycle that has begun.
    qint64 into = (nowMs - m_lowerThirdStartMs) % period;
    // The C++ remainder takes the sign of the dividend: 100 ms before the start with a period of
    // 3400 gives -100, which becomes 3300.
    if (into < 0)
        into += period;
    SceneItem item;
    item.id = u"preview"_s;
    item.layout = *m_lowerThird;
    item.startMs = nowMs - into;
    item.leaveMs = item.startMs + truncatedMs(in + m_lowerThirdHoldSeconds);
    return {item};
}

bool OverlayCompositor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_target && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        fitToTarget();
    // The event is only observed; false lets the target handle it as usual.
    return false;
}

void OverlayCompositor::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF frame = rect();
    // Read once, so the scene is built and painted for the same moment. The countdown below uses
    // the system time and ignores a clock set by setClock().
    const qint64 nowMs = now();
    paintScene(painter, frame, effectiveScene(nowMs), nowMs);
    if (!m_message.isEmpty())
        m_messageCard.paint(painter, frame, m_message, this);
    // Later calls paint over earlier ones: the logo covers the message, then comes the countdown,
    // and the caption ends on top.
    if (m_logo.enabled && !m_logo.imagePath.isEmpty())
        paintLogo(painter, m_logo, frame);
    if (m_countdown)
        paintCountdown(painter, frame, *m_countdown, QDateTime::currentDateTime(), loadTimerStyle());
    if (!m_translation.text.isEmpty())
        paintTranslationCaption(painter, m_translation, size());
}

qint64 OverlayCompositor::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

void OverlayCompositor::fitToTarget()
{
    if (!m_target)
        return;
    const QSize target = m_target->size();
    // The largest 16:9 box that fits: a 1024x768 target gives 1024x576, placed at y 96. The
    // position is in the target's own coordinates, which suits a compositor that is its child.
    const QSize box = QSize(16, 9).scaled(target, Qt::KeepAspectRatio);
    setGeometry((target.width() - box.width()) / 2, (target.height() - box.height()) / 2, box.width(),
                box.height());
    raise();
}

void OverlayCompositor::scheduleRepaint()
{
    m_nextChangeTimer.stop();
    const qint64 nowMs = now();
    // A preview counts as moving even during its hold and pause, because the loop has to come
    // round again.
    if (m_lowerThird || sceneIsAnimating(m_overlayObjects, nowMs)) {
        if (!m_frameTimer.isActive())
            m_frameTimer.start();
        return;
    }
    m_frameTimer.stop();
    // With no change ahead neither of the two scene timers runs, and the picture stands until a
    // setter or a resize repaints it.
    if (const std::optional<qint64> next = nextSceneChangeTime(m_overlayObjects, nowMs)) {
        // Written as a comparison so a far-off time cannot overflow the subtraction.
        const qint64 wait = *next <= nowMs ? 0 : (*next - nowMs > kMaxWaitMs ? kMaxWaitMs : *next - nowMs);
        // A change more than a day off wakes the timer early; nextChangeTick() then comes back
        // here and arms the rest of the wait.
        m_nextChangeTimer.start(int(wait));
    }
}

void OverlayCompositor::frameTick()
{
    update();
    // The update is requested before the timer can stop, so the final resting state is still
    // painted after the last movement.
    if (!m_lowerThird && !sceneIsAnimating(m_overlayObjects, now()))
        scheduleRepaint();
}

void OverlayCompositor::nextChangeTick()
{
    // The change just reached may begin a movement, so scheduleRepaint() chooses again between the
    // frame timer and another single shot.
    update();
    scheduleRepaint();
}

} // namespace ryx
