/*
 * Turns a stream of lower-third changes into at most one layout per frame and hands each to a
 * child compositor that covers the whole widget. setLowerThird stores the record and starts a
 * single-shot timer; the timeout runs layOutPending, which takes the record, restarts the frame
 * clock and passes the layout on. paintEvent draws only what lies beneath the child.
 */
#include "editors/lowerthirds/LowerThirdPreview.h"

#include "output/overlays/OverlayCompositor.h"
#include "render/scene/SceneComposition.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>

#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kHoldSeconds = 1.8;
constexpr int kFrameMs = 16;

} // namespace

LowerThirdPreview::LowerThirdPreview(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 180);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);

    compositor = new OverlayCompositor(this);
    compositor->setAttribute(Qt::WA_TransparentForMouseEvents);
    compositor->setGeometry(rect());

    // Laying out a lower third costs more than a key press: the gate lets the last record
    // of a frame through, once.
    m_frameGate.setObjectName(u"previewFrameGate"_s);
    // As a member, the timer is destroyed before the QWidget base deletes its children and has
    // left the child list by then, so the parent causes no second delete.
    m_frameGate.setParent(this);
    m_frameGate.setSingleShot(true);
    connect(&m_frameGate, &QTimer::timeout, this, &LowerThirdPreview::layOutPending);
}

LowerThirdPreview::~LowerThirdPreview() = default;

QSize LowerThirdPreview::sizeHint() const
{
    return {420, 236};
}

int LowerThirdPreview::heightForWidth(int width) const
{
    // Integer division drops the fraction: 420 wide gives 236, the same pair as sizeHint.
    return width * 9 / 16;
}

bool LowerThirdPreview::hasHeightForWidth() const
{
    return true;
}

void LowerThirdPreview::setTemplates(const QList<ContentTemplate>& list)
{
    templates = list;
}

void LowerThirdPreview::setLowerThird(const LowerThird& lowerThird)
{
    m_pending = lowerThird;
    if (m_frameGate.isActive())
        return;
    // The first change after a quiet spell goes out on the next turn of the event loop;
    // later ones wait for the rest of the frame.
    const qint64 since = m_sinceLayout.isValid() ? m_sinceLayout.elapsed() : kFrameMs;
    // With the last layout 5 ms ago the timer runs 11 ms; after 16 ms or more, or before the first
    // layout, it runs 0 ms. Calls made while it runs only replace m_pending.
    m_frameGate.start(int(since >= kFrameMs ? 0 : kFrameMs - since));
}

void LowerThirdPreview::layOutPending()
{
    if (!m_pending)
        return;
    const LowerThird lowerThird = *std::exchange(m_pending, std::nullopt);
    m_sinceLayout.start();
    ++m_layouts;
    compositor->setLowerThird(layoutLowerThird(lowerThird, templates), kHoldSeconds);
}

void LowerThirdPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = rect();

    QLinearGradient backdrop(area.topLeft(), area.bottomRight());
    backdrop.setColorAt(0, QColor(42, 45, 52));
    backdrop.setColorAt(1, QColor(14, 15, 18));
    painter.fillRect(area, backdrop);

    QPen guide(QColor(255, 255, 255, 28), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(guide);
    const double guideY = height() * 0.9;
    painter.drawLine(QPointF(0, guideY), QPointF(width(), guideY));

    painter.setPen(QPen(QColor(255, 255, 255, 40), 1));
    painter.setBrush(Qt::NoBrush);
    // An outline of the full rect would put its right and bottom edges one pixel past the last
    // column and row.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void LowerThirdPreview::resizeEvent(QResizeEvent* event)
{
    compositor->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace ryx
