/*
 * Shows a list of objects on a 16:9 frame and lets the mouse select, move and resize them. The
 * stored rectangles are fractions of that frame, mapped to widget pixels for painting and hit
 * testing, and a mouse move is divided by the frame size to get back to fractions. Painting takes
 * one of three routes: the plain drawing, the same picture put together from cached layers while
 * an object is dragged, or a laid-out scene with sample content in the motion preview. Edits
 * change the list in place and report through signals: objectsChanged for each change, committed
 * once an edit is complete. Code that changes what the plain drawing shows has to drop the drag
 * layers first, or a drag would go on showing the old picture.
 */
#include "render/canvas/ObjectCanvasWidget.h"

#include "looks/SampleContent.h"
#include "model/service/LowerThird.h"
#include "render/motion/ContentTransitions.h"
#include "render/slides/ImageCache.h"
#include "render/slides/ImageFit.h"
#include "render/scene/ScenePainter.h"
#include "render/slides/ThemeObjectPainter.h"

#include <limits>
#include <QDateTime>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QtMath>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Objects are painted in these units and scaled to the frame, so font sizes and stroke widths look
// the same relative to the frame at any widget size.
constexpr double kCanvasWidth = 1920;
constexpr double kCanvasHeight = 1080;
constexpr double kMinExtent = 0.02;   // of the frame, per dimension, while resizing
constexpr double kKeepOnFrame = 0.06; // of an object stays on the frame while moving
constexpr double kHandleSize = 9;
// Added on each side of a handle for hit testing only: a 9 pixel square is drawn, but a press
// within 19 pixels square around its centre takes it.
constexpr double kHandleReach = 5;

const QColor kFrameOutline(42, 42, 42);
const QColor kAccent(200, 16, 46);
const QColor kLockedOutline(255, 190, 70);

// Handle centres from the top-left corner clockwise.
std::array<QPointF, 8> handleCentres(const QRectF& r)
{
    // The order is what the handle numbers mean: mouseMoveEvent picks the edges to move, and
    // updateHoverCursor the cursor, by index into this array.
    const double cx = r.center().x();
    const double cy = r.center().y();
    return {QPointF(r.left(), r.top()), QPointF(cx, r.top()),       QPointF(r.right(), r.top()),
            QPointF(r.right(), cy),     QPointF(r.right(), r.bottom()), QPointF(cx, r.bottom()),
            QPointF(r.left(), r.bottom()), QPointF(r.left(), cy)};
}

QRectF handleSquare(QPointF centre, double grow)
{
    const double half = kHandleSize / 2 + grow;
    return {centre.x() - half, centre.y() - half, 2 * half, 2 * half};
}

// The first handle whose hit area holds p, or -1.
int handleAt(const QRectF& rect, QPointF p)
{
    const std::array<QPointF, 8> centres = handleCentres(rect);
    // On a very small rectangle the hit areas overlap and the lower index wins, so a corner may be
    // taken where a side handle also lies.
    for (int i = 0; i < 8; ++i)
        if (handleSquare(centres[i], kHandleReach).contains(p))
            return i;
    return -1;
}

void drawHandles(QPainter& painter, const QRectF& rect)
{
    painter.setPen(QPen(QColor(0, 0, 0, 200), 1));
    painter.setBrush(QColor(255, 255, 255, 245));
    for (const QPointF& c : handleCentres(rect))
        painter.drawRect(handleSquare(c, 0));
}

void drawSelectionOutline(QPainter& painter, const QRectF& rect, const QColor& colour, Qt::PenStyle style)
{
    painter.setBrush(Qt::NoBrush);
    // The wide dark line goes under the coloured one, so the outline stays readable on light and
    // dark content alike; with a dashed or dotted style it also shows through the gaps.
    painter.setPen(QPen(QColor(0, 0, 0, 200), 3));
    painter.drawRect(rect);
    QPen pen(colour, 1.5);
    pen.setStyle(style);
    painter.setPen(pen);
    painter.drawRect(rect);
}

// Rounds instead of truncating, so a sum of seconds such as 2.3 that lies a hair below its decimal
// value still gives 2300.
qint64 wholeMs(double seconds)
{
    return std::llround(seconds * 1000);
}

// Content for the preview when no content kind is set; buildPreviewScene lays the template out
// with it.
LowerThird sampleLowerThird()
{
    LowerThird lt;
    lt.title = u"Jordan Avery"_s;
    lt.subtitle = u"Senior Pastor"_s;
    lt.style = LowerThirdStyle::ClassicBar;
    lt.horizontalAlignment = HorizontalAlignment::Leading;
    lt.backgroundOpacity = 0.8;
    lt.bottomOffsetFraction = 0.055;
    return lt;
}

} // namespace

ObjectCanvasWidget::ObjectCanvasWidget(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 180);
    // Without tracking, moves arrive only while a button is down, and the hover cursor in
    // mouseMoveEvent would not change.
    setMouseTracking(true);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The flag lets a layout ask heightForWidth. A layout may still give another shape, and
    // frameRect then centres the frame in it.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize ObjectCanvasWidget::sizeHint() const
{
    return {640, 360};
}

int ObjectCanvasWidget::heightForWidth(int w) const
{
    return w * 9 / 16;
}

bool ObjectCanvasWidget::hasHeightForWidth() const
{
    return true;
}

// All preview times come from here, so a clock set with setClock drives the whole loop, and the
// start time and the present time are on the same scale.
qint64 ObjectCanvasWidget::now() const
{
    return m_clock ? m_clock() : QDateTime::currentMSecsSinceEpoch();
}

void ObjectCanvasWidget::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void ObjectCanvasWidget::setObjects(const QList<CanvasObject>& objects)
{
    dropDragLayers();
    m_objects = objects;
    // The selection is an index, so it stays on the same position in the new list even if another
    // object is there now; it is cleared only when the new list is too short.
    if (m_selection >= m_objects.size())
        m_selection = -1;
    // No committed here: the list came from the caller and is not an edit made on the canvas.
    emit objectsChanged();
    emit selectionChanged(m_selection);
    update();
}

CanvasObject* ObjectCanvasWidget::objectAt(int index)
{
    // The caller may change the object.
    dropDragLayers();
    if (index < 0 || index >= m_objects.size())
        return nullptr;
    // Points into the list, so it holds only until the list is next changed or replaced. Writing
    // through it sends no signal and asks for no repaint; that is left to the caller.
    return &m_objects[index];
}

CanvasObject* ObjectCanvasWidget::selectedObject()
{
    dropDragLayers();
    // With nothing selected the index is -1, which objectAt answers with null.
    return objectAt(m_selection);
}

void ObjectCanvasWidget::setSelection(int index)
{
    // -1 is allowed and clears the selection. An unchanged index returns without a signal, so a
    // listener that sets the selection back does not start a loop.
    if (index < -1 || index >= m_objects.size() || index == m_selection)
        return;
    dropDragLayers();
    m_selection = index;
    emit selectionChanged(m_selection);
    update();
}

// Adds an object with a starting size for its kind, puts it above the others and selects it. The
// signals go out only after list and selection agree, as a listener may read both.
void ObjectCanvasWidget::addObject(int kind)
{
    dropDragLayers();
    CanvasObject o;
    o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    o.kind = kind;
    switch (kind) {
    case 1:
        o.rect = QRectF(0.3, 0.3, 0.4, 0.4);
        o.color = QColor(255, 255, 255);
        o.label = u"Shape"_s;
        break;
    case 2:
        o.rect = QRectF(0.35, 0.35, 0.3, 0.3);
        o.label = u"Image"_s;
        break;
    default:
        o.text = u"{{lyrics}}"_s;
        o.rect = QRectF(0.1, 0.4, 0.8, 0.2);
        o.label = u"Text"_s;
        break;
    }
    // Imported themes may hold INT_MAX: the new object then ties with the top one.
    const int top = m_objects.isEmpty() ? -1 : maxZIndex();
    // Adding 1 to INT_MAX would overflow. In a tie the new object still draws last, since it is
    // appended and drawingOrder keeps list order among equals. In an empty list top is -1, so the
    // first object gets 0.
    o.zIndex = top == std::numeric_limits<int>::max() ? top : top + 1;
    m_objects.append(o);
    m_selection = int(m_objects.size()) - 1;
    emit objectsChanged();
    emit selectionChanged(m_selection);
    emit committed();
    update();
}

void ObjectCanvasWidget::deleteSelected()
{
    if (m_selection < 0 || m_selection >= m_objects.size())
        return;
    dropDragLayers();
    m_objects.removeAt(m_selection);
    // The objects behind the removed one move down by one, so the old index would now name a
    // neighbour.
    m_selection = -1;
    emit objectsChanged();
    emit selectionChanged(m_selection);
    emit committed();
    update();
}

// Removing objects shifts the indices behind them, so the selection is remembered by id and looked
// up again afterwards. With index 3 selected and objects 0 and 1 removed, it becomes 1. If the
// selected object is itself removed, nothing is selected.
void ObjectCanvasWidget::removeObjects(const QSet<QString>& ids)
{
    if (ids.isEmpty())
        return;
    dropDragLayers();
    const QString selectedId = m_selection >= 0 && m_selection < m_objects.size() ? m_objects[m_selection].id : QString();
    const bool keep = m_selection >= 0 && !ids.contains(selectedId);
    m_objects.removeIf([&ids](const CanvasObject& o) { return ids.contains(o.id); });
    m_selection = -1;
    if (keep) {
        for (int i = 0; i < m_objects.size(); ++i) {
            if (m_objects[i].id == selectedId) {
                m_selection = i;
                break;
            }
        }
    }
    emit objectsChanged();
    emit selectionChanged(m_selection);
    emit committed();
    update();
}

int ObjectCanvasWidget::maxZIndex() const
{
    // Starting from 0 means the result is never negative: objects at -3 and -1 give 0, and a new
    // object then gets 1.
    int z = 0;
    for (const CanvasObject& o : m_objects)
        z = std::max(z, o.zIndex);
    return z;
}

int ObjectCanvasWidget::minZIndex() const
{
    // The counterpart of maxZIndex: never above 0, so objects at 2 and 5 give 0.
    int z = 0;
    for (const CanvasObject& o : m_objects)
        z = std::min(z, o.zIndex);
    return z;
}

void ObjectCanvasWidget::setShowGuides(bool show)
{
    m_showGuides = show;
    // Guides and rulers are painted into the layer below the dragged object, so it has to be built
    // again.
    dropDragLayers();
    update();
}

void ObjectCanvasWidget::setShowRulers(bool show)
{
    m_showRulers = show;
    dropDragLayers();
    update();
}

void ObjectCanvasWidget::setBackground(int mode, const QColor& secondColor, double gradientAngle,
                                       const QString& imagePath, int fit, double dim)
{
    m_backgroundMode = mode;
    m_secondColor = secondColor;
    m_gradientAngle = gradientAngle;
    m_imagePath = imagePath;
    m_imageFit = fit;
    m_dim = dim;
    // The decoded image belongs to the old path. Clearing it makes paintFrameBackground load the
    // new one at the next paint that needs it.
    m_image = QImage();
    dropDragLayers();
    update();
}

// An empty content kind previews a single built-in lower third; any other kind makes the playing
// preview change from a first sample to a second.
void ObjectCanvasWidget::setSampleContent(const QString& contentKind,
                                          const std::optional<ContentLowerThirdSettings>& settings)
{
    m_contentKind = contentKind;
    m_lowerThirdSettings = settings;
    dropDragLayers();
    update();
}

void ObjectCanvasWidget::setMotionPreviewEnabled(bool enabled)
{
    if (enabled == m_motionPreview)
        return;
    m_motionPreview = enabled;
    dropDragLayers();
    // Leaving the preview also ends playback. Entering it shows a still picture until
    // setMotionPlaying starts the loop.
    if (!enabled) {
        m_motionPlaying = false;
        if (m_previewTimer)
            m_previewTimer->stop();
    }
    update();
}

// Play is accepted only in the motion preview; outside it the call acts as a stop. The timer is
// made on first use, belongs to the widget and only asks for repaints, about 60 a second; the
// picture itself is computed from the clock, so a late tick skips ahead and does not slow the
// motion.
void ObjectCanvasWidget::setMotionPlaying(bool play)
{
    if (play && m_motionPreview) {
        m_motionPlaying = true;
        if (!m_previewTimer) {
            m_previewTimer = new QTimer(this);
            m_previewTimer->setInterval(16);
            connect(m_previewTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
        }
        if (!m_previewTimer->isActive())
            m_previewTimer->start();
        // Set on each call, so asking to play while already playing starts the loop over.
        m_playStartMs = now();
    } else {
        m_motionPlaying = false;
        if (m_previewTimer)
            m_previewTimer->stop();
    }
    update();
}

// Wraps the current objects in a temporary lower third template and lays it out. This is done
// afresh on each call, so edits show at once, and nothing of the layout is kept. The variant
// matters only when a content kind is set.
ThemeLayout ObjectCanvasWidget::buildPreviewScene(int variant) const
{
    ContentTemplate tmpl;
    tmpl.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    tmpl.name.clear();
    for (const CanvasObject& o : m_objects)
        tmpl.objects.append(o.toThemeObject());
    tmpl.role = u"lowerThird"_s;
    tmpl.autoPlace = false;
    tmpl.lowerThirdContent = m_contentKind;
    if (m_contentKind.isEmpty())
        return layoutTheme(tmpl, sampleLowerThird());
    return layoutThemeContent(sampleContentForTheme(tmpl, variant == 1), tmpl, m_lowerThirdSettings, measureText);
}

// Builds the scene for the present moment without storing anything: from the clock it works out
// when the running cycle began, then gives the item start, change and leave times relative to
// that. Painting the scene at the same time yields the right phase of the motion.
Scene ObjectCanvasWidget::previewScene() const
{
    const ThemeLayout a = buildPreviewScene(0);
    const qint64 t = now();
    SceneItem item;
    if (!m_motionPlaying) {
        item = stillSceneItem(a);
        item.id = u"canvas"_s;
        return {item};
    }
    item.id = u"canvas"_s;
    // The start of the cycle that holds t. With playback begun at 3000, a 3000 ms cycle and t =
    // 10000, 1000 ms have passed and the start is 9000. If the clock was set back, the remainder
    // is negative and one cycle is added, so the start is never later than t.
    const auto cycleStart = [t, this](qint64 cycleMs) {
        const qint64 into = (t - m_playStartMs) % cycleMs;
        return t - (into < 0 ? into + cycleMs : into);
    };
    if (m_contentKind.isEmpty()) {
        // One round is the entrance, 1.8 s of rest, the exit and 0.6 s of empty frame. With 0.5 s
        // each way that is 3400 ms, leaving at 2300. The lower bound keeps the divisor in
        // cycleStart above zero.
        const qint64 cycle = std::max<qint64>(100, wholeMs(a.inDuration + 1.8 + a.outDuration + 0.6));
        item.layout = a;
        item.startMs = cycleStart(cycle);
        item.leaveMs = item.startMs + wholeMs(a.inDuration + 1.8);
        return {item};
    }
    const ThemeLayout b = buildPreviewScene(1);
    const double d = transitionDuration(b, a);
    // Enter with the first sample, rest, change to the second, rest, leave, pause. With 0.5 s in,
    // a 0.4 s change and 0.5 s out this is 5200 ms: the change starts at 2100 and the exit at
    // 4100.
    const qint64 cycle = std::max<qint64>(100, wholeMs(a.inDuration + 1.6 + d + 1.6 + b.outDuration + 0.6));
    item.startMs = cycleStart(cycle);
    const qint64 change = item.startMs + wholeMs(a.inDuration + 1.6);
    if (t < change) {
        item.layout = a;
        return {item};
    }
    item.layout = b;
    // The first layout goes along with the time of the change, as the transition needs both
    // pictures.
    item.previous = SceneItem::Previous{a, change};
    item.leaveMs = change + wholeMs(d + 1.6);
    return {item};
}

// The largest 16:9 rectangle that fits, centred. A widget of 800 by 400 would need a height of
// 450, so the height decides: the frame is about 711 by 400 and starts about 44 pixels from the
// left.
QRectF ObjectCanvasWidget::frameRect() const
{
    double fw = width();
    double fh = fw * 9 / 16;
    if (fh > height()) {
        fh = height();
        fw = fh * 16 / 9;
    }
    return {(width() - fw) / 2, (height() - fh) / 2, fw, fh};
}

QRectF ObjectCanvasWidget::toWidget(const QRectF& r) const
{
    const QRectF f = frameRect();
    return {f.left() + r.x() * f.width(), f.top() + r.y() * f.height(), r.width() * f.width(), r.height() * f.height()};
}

bool ObjectCanvasWidget::isAutoPlacedInPreview(const CanvasObject& object) const
{
    return m_motionPreview && object.autoPlace.has_value();
}

// Where the object appears on screen, in frame fractions. In the preview an auto-placed object
// sits where the layout put it, not at its stored rectangle; it is found by id and falls back to
// the stored one if the layout does not hold it.
QRectF ObjectCanvasWidget::displayRect(int index, const ThemeLayout* previewLayout) const
{
    const CanvasObject& o = m_objects[index];
    if (previewLayout && isAutoPlacedInPreview(o)) {
        for (const LaidOutObject& laid : previewLayout->objects)
            if (laid.object.id == o.id)
                return laid.rect;
    }
    return o.rect;
}

QList<int> ObjectCanvasWidget::drawingOrder() const
{
    QList<int> order;
    for (int i = 0; i < m_objects.size(); ++i)
        order.append(i);
    // Stable, so objects with equal zIndex keep their list order and do not swap between paints.
    // The zIndex values 2, 0, 2 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_objects[a].zIndex < m_objects[b].zIndex; });
    return order;
}

void ObjectCanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF frame = frameRect();
    // The layers of a drag cover the whole widget, its black included.
    if (!m_motionPreview && paintWithDragLayers(painter, frame))
        return;
    painter.fillRect(rect(), Qt::black);
    if (m_motionPreview)
        paintPreview(painter, frame);
    else
        paintNormal(painter, frame);
}

void ObjectCanvasWidget::paintPreview(QPainter& painter, const QRectF& frame)
{
    QLinearGradient backdrop(frame.topLeft(), frame.bottomLeft());
    backdrop.setColorAt(0, QColor(77, 77, 77));
    backdrop.setColorAt(1, QColor(128, 128, 128));
    painter.fillRect(frame, backdrop);
    painter.setPen(QPen(kFrameOutline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    const qint64 t = now();
    painter.save();
    // Motion may carry objects past the frame's edge; the clip keeps them off the black border.
    painter.setClipRect(frame);
    paintScene(painter, frame, previewScene(), t);
    painter.restore();

    // The outline would not follow a moving object, so it is shown only on the still preview.
    if (m_motionPlaying || m_selection < 0 || m_selection >= m_objects.size())
        return;
    const CanvasObject& selected = m_objects[m_selection];
    const ThemeLayout layout = buildPreviewScene(0);
    const QRectF r = toWidget(displayRect(m_selection, &layout));
    painter.setRenderHint(QPainter::Antialiasing);
    drawSelectionOutline(painter, r, QColor(255, 255, 255, 235), Qt::DashLine);
    // Matches mousePressEvent, which offers no resize handle on a locked or auto-placed object
    // here.
    if (!selected.locked && !selected.autoPlace)
        drawHandles(painter, r);
}

void ObjectCanvasWidget::paintFrameBackground(QPainter& painter, const QRectF& frame)
{
    switch (m_backgroundMode) {
    case 1: {
        const double a = qDegreesToRadians(m_gradientAngle);
        const QPointF direction(std::cos(a), std::sin(a));
        // Half the diagonal reaches the corners at any angle, so no corner lies beyond the
        // gradient's ends. The y axis points down, so 90 degrees runs from top to bottom. On a
        // 1600 by 900 frame the line is about 1836 long, and the frame then shows the part from
        // about 0.25 to 0.75 of it.
        const double half = std::hypot(frame.width(), frame.height()) / 2;
        QLinearGradient g(frame.center() - direction * half, frame.center() + direction * half);
        g.setColorAt(0, backgroundColor);
        g.setColorAt(1, m_secondColor);
        painter.fillRect(frame, g);
        return;
    }
    case 2: {
        painter.fillRect(frame, backgroundColor);
        if (m_image.isNull() && !m_imagePath.isEmpty())
            m_image = cachedImage(m_imagePath);
        // Without an image only the background colour is shown, undimmed. The member stays null,
        // so the next paint asks for the image again.
        if (m_image.isNull())
            return;
        painter.save();
        painter.setClipRect(frame);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(fitImageRect(m_image.size(), frame, m_imageFit == 1 || m_imageFit == 2 ? m_imageFit : 0),
                          m_image);
        painter.restore();
        if (m_dim > 0)
            painter.fillRect(frame, QColor(0, 0, 0, int(std::clamp(m_dim, 0.0, 1.0) * 255)));
        return;
    }
    case 3: {
        const int w = int(frame.width());
        const int h = int(frame.height());
        for (int y = 0; y < h; y += 8) {
            for (int x = 0; x < w; x += 8) {
                const bool even = ((x / 8) + (y / 8)) % 2 == 0;
                // The last column and row are cut to the frame: at a width of 20 the third cell is
                // 4 pixels wide.
                painter.fillRect(QRectF(frame.left() + x, frame.top() + y, std::min(8, w - x), std::min(8, h - y)),
                                 even ? QColor(32, 32, 32) : QColor(48, 48, 48));
            }
        }
        return;
    }
    default:
        painter.fillRect(frame, backgroundColor);
        return;
    }
}

// Everything below the objects. The plain drawing and the lower drag layer both use it, so the two
// look the same.
void ObjectCanvasWidget::paintUnderObjects(QPainter& painter, const QRectF& frame)
{
    paintFrameBackground(painter, frame);
    painter.setPen(QPen(kFrameOutline, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    if (m_showGuides) {
        painter.setPen(QPen(QColor(255, 255, 255, 38), 1));
        for (const double f : {1.0 / 3, 2.0 / 3}) {
            const double x = frame.left() + frame.width() * f;
            const double y = frame.top() + frame.height() * f;
            painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
            painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        }
        QColor centre = kAccent;
        centre.setAlpha(120);
        painter.setPen(QPen(centre, 1));
        const QPointF c = frame.center();
        painter.drawLine(QPointF(c.x(), frame.top()), QPointF(c.x(), frame.bottom()));
        painter.drawLine(QPointF(frame.left(), c.y()), QPointF(frame.right(), c.y()));
    }
    if (m_showRulers) {
        painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
        for (int i = 0; i <= 10; ++i) {
            // Ticks stand at each tenth of the frame, longer at both ends and in the middle.
            const double length = (i == 0 || i == 5 || i == 10) ? 8 : 4;
            const double x = frame.left() + frame.width() * i / 10;
            const double y = frame.top() + frame.height() * i / 10;
            painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.top() + length));
            painter.drawLine(QPointF(frame.left(), y), QPointF(frame.left() + length, y));
        }
    }
}

void ObjectCanvasWidget::paintObjects(QPainter& painter, const QRectF& frame, const QList<int>& indices)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF canvas(0, 0, kCanvasWidth, kCanvasHeight);
    for (const int i : indices) {
        const CanvasObject& o = m_objects[i];
        const bool selected = i == m_selection;
        // A hidden object is left out unless it is selected. Then it is drawn at a quarter of its
        // opacity, 0.8 becoming 0.2, so it can still be seen and edited. The change is made on a
        // copy and does not reach the stored object.
        if (!o.visible && !selected)
            continue;
        ThemeObject drawn = o.toThemeObject();
        if (!o.visible) {
            drawn.visible = true;
            drawn.opacity *= 0.25;
        }
        painter.save();
        painter.translate(frame.topLeft());
        // From here on one unit is 1/1920 of the frame's width: a font size of 48 comes out 24
        // pixels high on a frame 960 wide.
        painter.scale(frame.width() / kCanvasWidth, frame.height() / kCanvasHeight);
        paintThemeObject(painter, drawn, canvas, nullptr, -1, false);
        painter.restore();
    }
}

void ObjectCanvasWidget::paintSelection(QPainter& painter)
{
    if (m_selection < 0 || m_selection >= m_objects.size())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    const CanvasObject& selected = m_objects[m_selection];
    const QRectF r = toWidget(selected.rect);
    if (selected.locked) {
        QColor amber = kLockedOutline;
        amber.setAlpha(235);
        drawSelectionOutline(painter, r, amber, Qt::DotLine);
        return;
    }
    drawSelectionOutline(painter, r, QColor(255, 255, 255, 235), Qt::DashLine);
    drawHandles(painter, r);
}

// The outline comes last, so it stays visible even when other objects cover the selected one.
// paintWithDragLayers has to keep this same order.
void ObjectCanvasWidget::paintNormal(QPainter& painter, const QRectF& frame)
{
    paintUnderObjects(painter, frame);
    paintObjects(painter, frame, drawingOrder());
    paintSelection(painter);
}

// A null lower layer is what makes the next drag paint rebuild the set, so the stored size, ratio
// and background colour need no reset.
void ObjectCanvasWidget::dropDragLayers()
{
    m_dragBelow = QImage();
    m_dragAbove = QImage();
    m_dragOutline = QImage();
    m_dragLayerObject = -1;
}

// Draws the outline and handles of the dragged object from a cached image where that gives the
// same pixels, and afresh where it does not.
void ObjectCanvasWidget::paintDragSelection(QPainter& painter, qreal ratio)
{
    const QRectF r = toWidget(m_objects[m_selection].rect);
    if (m_dragOutline.isNull()) {
        // Room for the outer pen and the handles around the rectangle.
        constexpr double kMargin = kHandleSize / 2 + 4;
        const QRectF device(r.topLeft() * ratio - QPointF(kMargin, kMargin) * ratio,
                            (r.size() + QSizeF(2 * kMargin, 2 * kMargin)) * ratio);
        // The image starts on a whole device pixel, rounded outwards, and is given a spare pixel
        // at the far side, so nothing at its edges is cut off.
        m_dragOutlineOrigin = QPoint(qFloor(device.left()), qFloor(device.top()));
        const QSize pixels(qCeil(device.right()) - m_dragOutlineOrigin.x() + 1,
                           qCeil(device.bottom()) - m_dragOutlineOrigin.y() + 1);
        m_dragOutline = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_dragOutline.setDevicePixelRatio(ratio);
        m_dragOutline.fill(Qt::transparent);
        m_dragOutlineRect = r;
        QPainter outline(&m_dragOutline);
        // Shifts widget coordinates so that the image's origin lands at its top-left corner;
        // paintSelection can then draw as it does on the widget.
        outline.translate(-QPointF(m_dragOutlineOrigin) / ratio);
        paintSelection(outline);
    }
    const QPointF shift = (r.topLeft() - m_dragOutlineRect.topLeft()) * ratio;
    const QPoint whole = shift.toPoint();
    const bool sameShape = std::abs(r.width() - m_dragOutlineRect.width()) < 1e-9
                           && std::abs(r.height() - m_dragOutlineRect.height()) < 1e-9;
    // A copy moved by part of a pixel would differ from a fresh drawing, and a resize changes the
    // shape. At a ratio of 1.5 a move by 2 widget pixels is 3 device pixels and reuses the image;
    // a move by 1 is 1.5 and is drawn directly.
    if (!sameShape || std::abs(shift.x() - whole.x()) > 1e-6 || std::abs(shift.y() - whole.y()) > 1e-6) {
        paintSelection(painter);
        return;
    }
    painter.drawImage(QPointF(m_dragOutlineOrigin + whole) / ratio, m_dragOutline);
}

// During a drag only the dragged object moves: the rest is drawn once into two layers,
// below and above it, at the device's pixels, so each move draws one object between two
// copies. Anything else (a rotated painter, the motion preview) paints the usual way.
bool ObjectCanvasWidget::paintWithDragLayers(QPainter& painter, const QRectF& frame)
{
    // Returns false before anything is painted, so the caller can take the usual route. Layers are
    // built only once the object has moved; a mere click does not pay for them.
    if (m_dragHandle == kNoHandle || !m_dragged || m_selection < 0 || m_selection >= m_objects.size())
        return false;
    const QTransform device = painter.deviceTransform();
    // The layers are kept at a single ratio, so only an even, positive scale without rotation can
    // use them.
    if (device.type() > QTransform::TxScale || device.m11() != device.m22() || device.m11() <= 0)
        return false;
    const qreal ratio = device.m11();
    // backgroundColor is a public field that can change without a call that drops the layers, so
    // it is compared here, as are the size and ratio.
    if (m_dragBelow.isNull() || m_dragLayerSize != size() || m_dragLayerRatio != ratio
        || m_dragLayerObject != m_selection || m_dragLayerBackground != backgroundColor) {
        const QList<int> order = drawingOrder();
        const qsizetype at = order.indexOf(m_selection);
        const QSize pixels(qCeil(width() * ratio), qCeil(height() * ratio));
        // Everything below is opaque (the widget is filled black first), so it is copied,
        // not blended.
        m_dragBelow = QImage(pixels, QImage::Format_RGB32);
        m_dragBelow.setDevicePixelRatio(ratio);
        m_dragBelow.fill(Qt::black);
        {
            // The inner block ends this painter, so the layer is finished before it is drawn onto
            // the widget.
            QPainter below(&m_dragBelow);
            paintUnderObjects(below, frame);
            paintObjects(below, frame, order.first(at));
        }
        m_dragAbove = QImage();
        const QList<int> above = order.sliced(at + 1);
        // With nothing visible above, the upper layer stays null and each move saves blending a
        // full-size transparent image.
        if (std::any_of(above.cbegin(), above.cend(), [this](int i) { return m_objects[i].visible; })) {
            m_dragAbove = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_dragAbove.setDevicePixelRatio(ratio);
            m_dragAbove.fill(Qt::transparent);
            QPainter painter(&m_dragAbove);
            paintObjects(painter, frame, above);
        }
        m_dragLayerSize = size();
        m_dragLayerRatio = ratio;
        m_dragLayerObject = m_selection;
        m_dragLayerBackground = backgroundColor;
        // The outline may belong to another object or ratio, so it is rebuilt together with the
        // layers.
        m_dragOutline = QImage();
    }
    painter.drawImage(QPointF(0, 0), m_dragBelow);
    paintObjects(painter, frame, {m_selection});
    if (!m_dragAbove.isNull())
        painter.drawImage(QPointF(0, 0), m_dragAbove);
    paintDragSelection(painter, ratio);
    return true;
}

// A press on a locked selection is left to the parent; a press elsewhere leaves it the
// usual way. A press that selects a locked object selects it but moves nothing.
void ObjectCanvasWidget::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    const int before = m_selection;
    const bool hasSelection = m_selection >= 0 && m_selection < m_objects.size();
    std::optional<ThemeLayout> layout;
    if (m_motionPreview)
        layout = buildPreviewScene(0);
    const ThemeLayout* previewLayout = layout ? &*layout : nullptr;

    if (hasSelection && m_objects[m_selection].locked && toWidget(displayRect(m_selection, previewLayout)).contains(p)) {
        event->ignore();
        return;
    }

    int handle = -1;
    // Handles are tried before the objects: they reach outside the rectangle, where the press
    // would otherwise hit another object or clear the selection.
    if (hasSelection && !m_objects[m_selection].locked && !isAutoPlacedInPreview(m_objects[m_selection]))
        handle = handleAt(toWidget(displayRect(m_selection, previewLayout)), p);
    if (handle >= 0) {
        m_dragHandle = handle;
    } else {
        m_selection = -1;
        m_dragHandle = kNoHandle;
        for (int i = int(m_objects.size()) - 1; i >= 0; --i) {
            if (toWidget(displayRect(i, previewLayout)).contains(p)) {
                m_selection = i;
                m_dragHandle = m_objects[i].locked ? kNoHandle : kMoveHandle;
                break;
            }
        }
    }
    if (m_selection != before)
        emit selectionChanged(m_selection);
    // Cleared on each press, so a click without movement does not end in committed.
    m_dragged = false;
    dropDragLayers();
    if (m_selection >= 0) {
        m_pressPos = p;
        // The stored rectangle, which is what the drag changes, and not the place the preview may
        // show.
        m_pressRect = m_objects[m_selection].rect;
    }
    update();
}

void ObjectCanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position();
    if (!(event->buttons() & Qt::LeftButton)) {
        updateHoverCursor(p);
        return;
    }
    if (m_selection < 0 || m_selection >= m_objects.size() || m_dragHandle == kNoHandle)
        return;
    const QRectF frame = frameRect();
    // A widget without area has an empty frame, and the divisions below would be by zero.
    if (frame.width() <= 0 || frame.height() <= 0)
        return;
    // Measured from the press, not from the last move, so rounding does not add up, and an object
    // held at a limit picks up the pointer again when it comes back.
    const double dx = (p.x() - m_pressPos.x()) / frame.width();
    const double dy = (p.y() - m_pressPos.y()) / frame.height();
    const QRectF& start = m_pressRect;
    QRectF result;
    if (m_dragHandle == kMoveHandle) {
        // At least 0.06 of the frame's extent stays covered, so the object can be grabbed again.
        // With a width of 0.4 the left edge stays between -0.34 and 0.94.
        double left = std::min(start.left() + dx, 1 - kKeepOnFrame);
        left = std::max(left, kKeepOnFrame - start.width());
        double top = std::min(start.top() + dy, 1 - kKeepOnFrame);
        top = std::max(top, kKeepOnFrame - start.height());
        result = QRectF(left, top, start.width(), start.height());
    } else {
        double left = start.left();
        double top = start.top();
        double right = start.right();
        double bottom = start.bottom();
        const int h = m_dragHandle;
        // A corner is in two of these groups and moves two edges, a side handle in one. Handle 2,
        // at the top right, adds dx to the right edge and dy to the top.
        if (h == 0 || h == 6 || h == 7)
            left += dx;
        if (h == 2 || h == 3 || h == 4)
            right += dx;
        if (h == 0 || h == 1 || h == 2)
            top += dy;
        if (h == 4 || h == 5 || h == 6)
            bottom += dy;
        // Keeps both dimensions at 0.02 or more, so the rectangle does not turn inside out: a left
        // edge pulled past a right edge at 0.5 stops at 0.48.
        left = std::min(right - kMinExtent, left);
        right = std::max(left + kMinExtent, right);
        top = std::min(bottom - kMinExtent, top);
        bottom = std::max(top + kMinExtent, bottom);
        result = QRectF(QPointF(left, top), QPointF(right, bottom));
    }
    // Written directly and not through objectAt, which would drop the drag layers on each move and
    // undo their gain.
    m_objects[m_selection].rect = result;
    m_dragged = true;
    emit objectsChanged();
    update();
}

void ObjectCanvasWidget::updateHoverCursor(const QPointF& p)
{
    if (m_selection < 0 || m_selection >= m_objects.size() || m_objects[m_selection].locked) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QRectF r = toWidget(m_objects[m_selection].rect);
    // Opposite handles resize along the same line and share a cursor. Inside the rectangle but off
    // the handles, the cursor shows that the object can be moved.
    switch (handleAt(r, p)) {
    case 0:
    case 4:
        setCursor(Qt::SizeFDiagCursor);
        return;
    case 2:
    case 6:
        setCursor(Qt::SizeBDiagCursor);
        return;
    case 1:
    case 5:
        setCursor(Qt::SizeVerCursor);
        return;
    case 3:
    case 7:
        setCursor(Qt::SizeHorCursor);
        return;
    default:
        setCursor(r.contains(p) ? Qt::SizeAllCursor : Qt::ArrowCursor);
        return;
    }
}

void ObjectCanvasWidget::mouseReleaseEvent(QMouseEvent*)
{
    // A whole drag is reported as one finished edit, after the objectsChanged sent for each move.
    if (m_dragHandle != kNoHandle && m_dragged)
        emit committed();
    m_dragHandle = kNoHandle;
    m_dragged = false;
    dropDragLayers();
}

} // namespace ryx
