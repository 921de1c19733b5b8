/*
 * Draws the ruler, clips and playhead, and turns mouse presses and moves into a selection and new
 * clip starts. One scale, pixels per second, links time to x, and painting and hit testing both
 * work from a freshly sorted copy of the dialog's clips. A press stores a clip id, its start and
 * the pointer's x; later moves compute the new start from these and write it into the dialog's own
 * list, until the release clears the id. The playhead's time arrives separately, through
 * updatePlayhead, and painting uses the stored value.
 */
#include "workspaces/timing/TimelineCanvas.h"

#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/timing/LearnTimingDialog.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kTimelineFloorSeconds = 360.0;
constexpr double kTimelineTailSeconds = 30.0;
constexpr double kNeighbourGap = 0.1;
// In pixels: a pointer that wanders 2 px from the press is still clicking, and the third pixel
// starts a drag.
constexpr int kDragThreshold = 2;
const QColor kPlayheadColor{0x22, 0xc5, 0x5e};
const QColor kBandOutline{0x2a, 0x2a, 0x2a};

// A stored timing may hold any number; positions far off the canvas must not overflow int.
int toPixel(double value)
{
    // std::clamp lets NaN through, and converting NaN to int is undefined, so it has to stop here.
    if (!std::isfinite(value))
        return 0;
    return int(std::clamp(value, -1.0e9, 1.0e9));
}

// Picks the seconds between ticks so that they stay 80 to 240 px apart over the allowed zoom: 15 s
// at 12 px/s is 180 px, 5 s at 16 px/s is 80 px.
double rulerStep(double pixelsPerSecond)
{
    if (pixelsPerSecond < 8.0)
        return 30.0;
    if (pixelsPerSecond < 16.0)
        return 15.0;
    return 5.0;
}

QColor white(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

QColor accent(int alpha)
{
    QColor colour = kDefaultAccentColor;
    colour.setAlpha(alpha);
    return colour;
}

} // namespace

QString formatTimelineTime(double seconds)
{
    if (!std::isfinite(seconds) || seconds < 0.0)
        seconds = 0.0;
    // Adding a half and truncating rounds to the nearest second: 59.5 becomes 60 and prints as
    // 1:00. The cap comes before the cast because a double beyond qint64's range cannot be
    // converted.
    const qint64 whole = qint64(std::min(seconds + 0.5, 1.0e15));
    return u"%1:%2"_s.arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

TimelineCanvas::TimelineCanvas(LearnTimingDialog* dialog, QWidget* parent)
    : QWidget(parent), m_dialog(dialog)
{
    // Delivers moves with no button held, which the hover cursor in mouseMoveEvent needs.
    setMouseTracking(true);
    setMinimumHeight(186);
    setStyleSheet(u"background:transparent;"_s);
    // Reads the dialog's clips, so the dialog must be non-null and its clip list already
    // constructed.
    applyMinimumWidth();
}

TimelineCanvas::~TimelineCanvas() = default;

void TimelineCanvas::setPixelsPerSecond(double pixelsPerSecond)
{
    // The lower bound also keeps the scale above zero, since dragging and the ruler divide by it.
    m_pixelsPerSecond = std::clamp(pixelsPerSecond, kMinPixelsPerSecond, kMaxPixelsPerSecond);
    applyMinimumWidth();
    update();
}

double TimelineCanvas::timelineSeconds() const
{
    double latest = 0.0;
    for (const TimingClip& clip : m_dialog->clips())
        latest = std::max(latest, clip.start);
    // The tail gives the last clip a length to span: a latest start of 100 s gives 390 s, one of
    // 400 s gives 430 s.
    return std::max(kTimelineFloorSeconds, latest) + kTimelineTailSeconds;
}

int TimelineCanvas::minimumCanvasWidth() const
{
    const int band = toPixel(timelineSeconds() * m_pixelsPerSecond);
    // Capping before the addition keeps the sum within Qt's largest widget size. With no clips at
    // 12 px/s the result is 390 × 12 + 40 = 4720.
    return std::min(band, QWIDGETSIZE_MAX - kWidthBeyondTimeline) + kWidthBeyondTimeline;
}

void TimelineCanvas::applyMinimumWidth()
{
    setMinimumWidth(minimumCanvasWidth());
}

int TimelineCanvas::clipAt(QPoint point, bool* onRightEdge) const
{
    if (onRightEdge)
        *onRightEdge = false;
    if (point.y() < kBandTop || point.y() > kBandBottom)
        return -1;
    const TimingClips sorted = m_dialog->sortedClips();
    const double end = timelineSeconds();
    const double k = m_pixelsPerSecond;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const bool last = i + 1 == sorted.size();
        const double x0 = sorted[i].start * k;
        // Starts 0.1 s apart at 12 px/s differ by 1.2 px, so the clip is widened to 4 px to stay
        // clickable. Where widened clips overlap, the earlier one is returned.
        const double x1 = std::max((last ? end : sorted[i + 1].start) * k, x0 + kMinClipWidth);
        if (x0 <= point.x() && point.x() <= x1) {
            if (onRightEdge)
                *onRightEdge = !last && point.x() >= x1 - kEdgeGrabWidth;
            return int(i);
        }
    }
    return -1;
}

QRect TimelineCanvas::playheadStrip(int x)
{
    // Line from x, 2 wide; knob of radius 5 around x + 1; one pixel spare for antialiasing.
    return QRect(x - 5, 0, 12, kPlayheadHeight);
}

int TimelineCanvas::playheadX() const
{
    return m_playheadSeconds >= 0.0 ? toPixel(m_playheadSeconds * m_pixelsPerSecond) : -1;
}

void TimelineCanvas::updatePlayhead()
{
    const double position = m_dialog->playheadPosition();
    // A NaN position fails the comparison too and becomes -1.
    const double next = position >= 0.0 ? position : -1.0;
    const int oldX = playheadX();
    m_playheadSeconds = next;
    const int newX = playheadX();
    // Compares pixels, not seconds: at 4 px/s a 0.1 s advance is 0.4 px, so a tick may need no
    // repaint.
    if (oldX == newX)
        return;
    if (oldX >= 0)
        update(playheadStrip(oldX));
    if (newX >= 0)
        update(playheadStrip(newX));
}

void TimelineCanvas::mousePressEvent(QMouseEvent* event)
{
    bool onRightEdge = false;
    const int index = clipAt(event->position().toPoint(), &onRightEdge);
    if (index < 0) {
        m_dialog->setSelectedClipId(-1);
    } else {
        const TimingClips sorted = m_dialog->sortedClips();
        // The edge flag is set only when a later clip exists, so index + 1 is in range.
        const TimingClip& target = sorted[onRightEdge ? index + 1 : index];
        m_dragClipId = target.id;
        m_pressStart = target.start;
        m_pressX = event->position().toPoint().x();
        m_dragMoved = false;
        m_dialog->setSelectedClipId(target.id);
    }
    m_dialog->refresh();
    update();
}

void TimelineCanvas::mouseReleaseEvent(QMouseEvent*)
{
    m_dragClipId = -1;
    m_dragMoved = false;
}

void TimelineCanvas::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (m_dragClipId < 0) {
        bool onRightEdge = false;
        clipAt(point, &onRightEdge);
        // Not reached during a drag, so the cursor shape from the last hover stays until the
        // release.
        setCursor(onRightEdge ? Qt::SizeHorCursor : Qt::ArrowCursor);
        return;
    }
    const int dx = point.x() - m_pressX;
    if (!m_dragMoved) {
        if (std::abs(dx) <= kDragThreshold)
            return;
        // Taken once per drag and before the first change, so one undo reverses the whole drag and
        // a plain click adds no history.
        m_dialog->pushUndo();
        m_dragMoved = true;
    }
    const TimingClips sorted = m_dialog->sortedClips();
    const auto found = std::find_if(sorted.cbegin(), sorted.cend(),
                                    [this](const TimingClip& clip) { return clip.id == m_dragClipId; });
    if (found == sorted.cend()) {
        // An undo during the drag took the clip away: the drag ends here.
        m_dragClipId = -1;
        m_dragMoved = false;
        return;
    }
    const qsizetype b = found - sorted.cbegin();
    const double lower = b > 0 ? sorted[b - 1].start + kNeighbourGap : 0.0;
    const double upper =
        b + 1 < sorted.size() ? sorted[b + 1].start - kNeighbourGap : timelineSeconds() - kNeighbourGap;
    // dx counts from the press, so rounding does not build up: 24 px at 12 px/s takes a start of
    // 10 s to 12 s. With neighbours under 0.2 s apart, lower exceeds upper and upper wins;
    // std::clamp would require ordered bounds.
    const double start = std::min(std::max(dx / m_pixelsPerSecond + m_pressStart, lower), upper);
    // The sorted list is a copy, so the new start goes into the dialog's list, matched by id.
    for (TimingClip& clip : m_dialog->clips()) {
        if (clip.id == m_dragClipId)
            clip.start = start;
    }
    m_dialog->refresh();
    update();
}

void TimelineCanvas::paintEvent(QPaintEvent* event)
{
    const QRect exposed = event->rect();
    const double k = m_pixelsPerSecond;
    const double end = timelineSeconds();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Ruler: from the tick at or left of the exposed rectangle, whose label may reach into it
    // (a label is far narrower than the 80 px of the closest steps), to the last one inside.
    painter.setFont(monoFont(8));
    const double step = rulerStep(k);
    // With a 15 s step at 12 px/s, an exposed left of 500 gives floor(500 / 180) = 2, the tick at
    // 30 s and x = 360.
    const qint64 firstTick = std::max<qint64>(0, qint64(std::floor(exposed.left() / (k * step))));
    for (qint64 n = firstTick;; ++n) {
        const double t = double(n) * step;
        const int x = toPixel(t * k);
        if (t > end || x > exposed.right())
            break;
        painter.fillRect(QRect(x, kRulerTop, 1, kRulerHeight), white(15));
        painter.setPen(white(115));
        painter.drawText(QPoint(x + 4, kRulerBaseline), formatTimelineTime(t));
    }

    // Band.
    const QRectF band(0, kBandTop, toPixel(k * end), kBandBottom - kBandTop);
    if (band.adjusted(-1, -1, 1, 1).intersects(exposed)) {
        painter.setPen(QPen(kBandOutline, 1));
        painter.setBrush(QColor(0, 0, 0, 90));
        painter.drawRoundedRect(band, 6, 6);
    }

    // Clips.
    const TimingClips sorted = m_dialog->sortedClips();
    const qint64 selected = m_dialog->selectedClipId();
    const QFont numberFont = monoFont(9);
    const QFont textFont = uiFont(10);
    const QFont startFont = monoFont(8);
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const TimingClip& clip = sorted[i];
        const bool last = i + 1 == sorted.size();
        const double clipEnd = last ? end : sorted[i + 1].start;
        const double left = std::clamp(clip.start * k, -1.0e9, 1.0e9);
        // Uses the same 4 px minimum as clipAt, so a short clip is drawn as wide as it can be
        // clicked.
        const double width = std::clamp((clipEnd - clip.start) * k, double(kMinClipWidth), 1.0e9);
        const QRectF rect(left, kClipTop, width, kClipHeight);
        // The margin covers the selected outline, whose 2 px pen straddles the edge; without it a
        // partial repaint could cut the outline off.
        if (!rect.adjusted(-2, -2, 2, 2).intersects(exposed))
            continue;
        const bool isSelected = clip.id == selected;

        QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
        fill.setColorAt(0.0, accent(230));
        fill.setColorAt(1.0, accent(140));
        painter.setBrush(fill);
        painter.setPen(isSelected ? QPen(Qt::white, 2) : QPen(white(38), 1));
        painter.drawRoundedRect(rect, 5, 5);

        painter.setPen(Qt::white);
        painter.setFont(numberFont);
        // Shows the slide's position counted from 1, not the clip's place in time: slide 0 reads
        // 01.
        painter.drawText(QPointF(rect.left() + 6, rect.top() + 14), u"%1"_s.arg(clip.slide + 1, 2, 10, QLatin1Char('0')));
        if (width > kTextWiderThan) {
            painter.setPen(white(235));
            painter.setFont(textFont);
            painter.drawText(QRectF(rect.left() + 6, rect.top() + 18, width - 12, 30),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_dialog->slideText(clip.slide));
        }
        painter.setPen(white(217));
        painter.setFont(startFont);
        painter.drawText(QPointF(rect.left() + 5, rect.bottom() - 5), formatTimelineTime(clip.start));
        // The last clip has no following start to move, so it gets no trim handle.
        if (!last) {
            painter.fillRect(QRectF(rect.right() - kTrimHandleWidth, rect.top(), kTrimHandleWidth, rect.height()),
                             white(isSelected ? 128 : 56));
        }
    }

    // Playhead, as the last tick read it.
    const int x = playheadX();
    // Tests the same strip that updatePlayhead marks for repainting, so line and knob must stay
    // inside it.
    if (x >= 0 && playheadStrip(x).intersects(exposed)) {
        painter.fillRect(QRect(x, 0, 2, kPlayheadHeight), kPlayheadColor);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPlayheadColor);
        painter.drawEllipse(QPointF(x + 1, 4), 5, 5);
    }
}

} // namespace ryx
