/*
 * Lays out, paints and handles the mouse for one row of the plan. Painting, tooltips and hit tests
 * all take their rectangles from parts(), which works them out afresh from the row's size, live
 * flag and look, so what is drawn and what can be clicked stay in step. A left press decides the
 * gesture: on an icon it is held in m_pressedIcon until the release, elsewhere it goes to
 * QToolButton and ends as a click or, once the pointer has moved far enough, as a drag. A row that
 * receives a drag checks the payload and passes cue ids, not positions, to its drop handler.
 */
#include "panels/cueplan/CueRowWidget.h"

#include "panels/CueKindIcon.h"
#include "panels/PanelColors.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QToolTip>

#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Logical pixels, used by parts(). The delete area is wider than the 12-pixel trash icon drawn in
// it, which leaves a larger click target.
constexpr int kSpacing = 6;
constexpr int kRightMargin = 8;
constexpr int kDeleteWidth = 20;
const QColor kBlue(0, 122, 255);

QFont titleFont()
{
    return uiFont(12);
}

// parts() measures the slide count in this font and paintEvent draws it in the same one; with two
// different fonts the number could outgrow its box. badgeFont() is shared in the same way.
QFont captionFont()
{
    return monoFontSpaced(9, 0);
}

QFont badgeFont()
{
    QFont bold = monoFontSpaced(9, 0);
    bold.setWeight(QFont::Bold);
    return bold;
}

void drawIcon(QPainter& painter, const QRect& box, const QString& name, const QColor& color, int size)
{
    const QPixmap pixmap = tintedSvgPixmap(name, color, size);
    if (pixmap.isNull())
        return;
    // On a high-density screen the pixmap can hold more device pixels than its logical size, so
    // centring uses the logical one: a 12-pixel icon in a box 12 wide and 16 high starts 2 pixels
    // down.
    const QSize shown = pixmap.deviceIndependentSize().toSize();
    painter.drawPixmap(QRect(QPoint(box.x() + (box.width() - shown.width()) / 2, box.y() + (box.height() - shown.height()) / 2), shown),
                       pixmap);
}

} // namespace

CueRowWidget::CueRowWidget(const QString& cueId, const QString& planId, bool isLive, QWidget* parent)
    : QToolButton(parent)
    , m_cueId(cueId)
    , m_planId(planId)
    , m_isLive(isLive)
{
    setAcceptDrops(true);
    setAttribute(Qt::WA_Hover);
}

void CueRowWidget::setLook(const CueRowLook& look)
{
    m_look = look;
    updateGeometry();
    update();
}

QSize CueRowWidget::sizeHint() const
{
    // The 8 is the 4 pixels above and below the content that parts() takes off again. A 15-pixel
    // font gives max(15, 16) + 8 = 24.
    const int text = QFontMetrics(titleFont()).height();
    return QSize(200, qMax(text, 16) + 8);
}

QSize CueRowWidget::minimumSizeHint() const
{
    return QSize(80, sizeHint().height());
}

CueRowWidget::Parts CueRowWidget::parts() const
{
    Parts p;
    const int top = 4;
    const int h = height() - 8;
    // The left-hand parts have fixed widths. In a row that is not live they start at 8, 26 and 50
    // and the title at 69; in a live row each sits 2 pixels further in, beside the accent strip.
    int x = m_isLive ? 10 : 8;
    p.marker = QRect(x, top, 12, h);
    x += 12 + kSpacing;
    p.position = QRect(x, top, 18, h);
    x += 18 + kSpacing;
    p.kind = QRect(x, top, 13, h);
    x += 13 + kSpacing;

    // From here `right` moves leftwards, each part taking its width and a gap, and the title gets
    // the rest. At width 300, not live and without a note, the delete area starts at 272 and a
    // 6-pixel count at 260, so the title runs from 69 to 254.
    int right = width() - kRightMargin;
    p.remove = QRect(right - kDeleteWidth, top, kDeleteWidth, h);
    right = p.remove.left() - kSpacing;
    if (m_isLive) {
        const int badgeWidth = QFontMetrics(badgeFont()).horizontalAdvance(tr("LIVE")) + 8;
        p.badge = QRect(right - badgeWidth, top + (h - 14) / 2, badgeWidth, 14);
        right = p.badge.left() - kSpacing;
    }
    const int countWidth = QFontMetrics(captionFont()).horizontalAdvance(QString::number(m_look.slideCount));
    p.count = QRect(right - countWidth, top, countWidth, h);
    right = p.count.left() - kSpacing;
    if (!m_look.note.isEmpty()) {
        p.note = QRect(right - 11, top, 11, h);
        right = p.note.left() - kSpacing;
    }
    // In a narrow row the right-hand parts can pass x, as they do at the minimum width of 80; the
    // title's width then stops at 0 instead of going negative.
    p.title = QRect(x, top, qMax(0, right - x), h);
    // Right to left, the row reads from the right like the layouts around it.
    if (isRightToLeft()) {
        // Mirrors each part within the row: at width 300, a marker at 8 that is 12 wide moves to
        // 280. A missing note or badge stays null.
        for (QRect* part : {&p.marker, &p.position, &p.kind, &p.remove, &p.badge, &p.count, &p.note, &p.title}) {
            if (!part->isNull())
                *part = QStyle::visualRect(Qt::RightToLeft, rect(), *part);
        }
    }
    return p;
}

QRect CueRowWidget::deleteRect() const
{
    return parts().remove;
}

QRect CueRowWidget::chevronRect() const
{
    // An empty rectangle contains no point, so presses and tooltips there need no test of their
    // own for a row without a chevron.
    if (m_look.selected || !m_onExpand)
        return {};
    // The whole strip left of the position, so the small icon is easy to hit.
    const QRect marker = parts().marker;
    if (isRightToLeft())
        return QRect(marker.left() - kSpacing / 2, 0, width() - marker.left() + kSpacing / 2, height());
    // QRect::right() is the last pixel inside, hence the + 1. A marker at 8 gives 19 + 1 + 3 = 23,
    // half of the gap before the position at 26.
    return QRect(0, 0, marker.right() + 1 + kSpacing / 2, height());
}

QRect CueRowWidget::noteRect() const
{
    return parts().note;
}

bool CueRowWidget::event(QEvent* event)
{
    // The parts are painted, not child widgets, so the cursor position picks the text. Where no
    // part has one, hiding the tip removes what a neighbouring part left showing.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Parts p = parts();
        QString tip;
        if (p.remove.contains(help->pos()))
            tip = tr("Delete this cue");
        else if (chevronRect().contains(help->pos()))
            tip = m_look.expanded ? tr("Hide the slides") : tr("Show the slides");
        else if (!p.note.isEmpty() && p.note.contains(help->pos()))
            tip = plainToolTip(m_look.note);
        if (tip.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), tip, this);
        }
        return true;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        update(); // the hover background
    return QToolButton::event(event);
}

QRect CueRowWidget::iconRect(PressedIcon icon) const
{
    switch (icon) {
    case PressedIcon::Delete:
        return deleteRect();
    case PressedIcon::Chevron:
        return chevronRect();
    case PressedIcon::None:
        break;
    }
    return {};
}

void CueRowWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_pressPos = event->position().toPoint();
        // A press on an icon is kept from QToolButton, so the button does not go down and its
        // release emits no click.
        m_pressedIcon = deleteRect().contains(m_pressPos) ? PressedIcon::Delete
            : chevronRect().contains(m_pressPos)          ? PressedIcon::Chevron
                                                          : PressedIcon::None;
        if (m_pressedIcon != PressedIcon::None) {
            event->accept();
            return;
        }
    }
    QToolButton::mousePressEvent(event);
}

void CueRowWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_pressedIcon != PressedIcon::None) {
        // Reset before the handler runs, so the next press starts afresh. Releasing outside the
        // icon cancels the action.
        const PressedIcon icon = std::exchange(m_pressedIcon, PressedIcon::None);
        event->accept();
        // Copied first: the handler rebuilds the plan, which retires this row.
        const std::function<void()> handler = icon == PressedIcon::Delete ? m_onDelete : m_onExpand;
        if (iconRect(icon).contains(event->position().toPoint()) && handler)
            handler();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

void CueRowWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || m_pressedIcon != PressedIcon::None) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    const QPoint moved = event->position().toPoint() - m_pressPos;
    // Small jitters stay a click. The length is the sum of both axes: with a drag distance of 10,
    // 6 across and 5 down make 11 and start the drag.
    if (moved.manhattanLength() < QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(makeCueDragData(m_cueId));
    // A drag is no click: the release that ends it must not take the cue live.
    setDown(false);
    const std::function<void(bool)> hook = m_dragHook; // the row may be retired once it returns
    if (hook)
        hook(true);
    // Blocks in its own event loop until the drag ends, so a drop handler runs before the hook is
    // told false.
    drag->exec(Qt::MoveAction);
    if (hook)
        hook(false);
}

void CueRowWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect());
    QColor background = Qt::transparent;
    // The first match wins: live hides hover, and hover hides the highlight.
    if (m_isLive)
        background = QColor(200, 16, 46, 82);
    else if (underMouse())
        background = panelWhite(13);
    else if (m_look.highlighted)
        background = QColor(0, 122, 255, 56);
    if (background.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(bounds, 4, 4);
    }

    const Parts p = parts();
    if (m_look.selected)
        drawIcon(painter, p.marker, u"checkmark"_s, kBlue, 12);
    else
        drawIcon(painter, p.marker, m_look.expanded ? u"chevron.down"_s : u"chevron.right"_s, panelWhite(64), 12);
    painter.setFont(captionFont());
    painter.setPen(panelWhite(89));
    painter.drawText(p.position, Qt::AlignRight | Qt::AlignVCenter, m_look.position);
    drawIcon(painter, p.kind, cueKindIconName(m_look.kind), m_isLive ? kPanelAccentColor : panelWhite(140), 13);

    painter.setFont(titleFont());
    painter.setPen(panelWhite(m_isLive ? 255 : 230));
    const QString title = QFontMetrics(titleFont()).elidedText(m_look.title, Qt::ElideRight, p.title.width());
    painter.drawText(p.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
    if (!p.note.isEmpty())
        drawIcon(painter, p.note, u"note.text"_s, panelWhite(140), 11);
    painter.setFont(captionFont());
    painter.setPen(panelWhite(77));
    painter.drawText(p.count, Qt::AlignRight | Qt::AlignVCenter, QString::number(m_look.slideCount));
    if (m_isLive) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPanelAccentColor);
        painter.drawRoundedRect(QRectF(p.badge), 7, 7);
        painter.setFont(badgeFont());
        painter.setPen(Qt::white);
        painter.drawText(p.badge, Qt::AlignCenter, tr("LIVE"));
    }
    drawIcon(painter, p.remove, u"trash"_s, panelWhite(110), 12);

    if (m_isLive) {
        QPainterPath rounded;
        rounded.addRoundedRect(bounds, 4, 4);
        painter.save();
        painter.setClipPath(rounded);
        // The clip keeps the strip's square corners inside the row's rounded ones.
        painter.fillRect(QRectF(isRightToLeft() ? width() - 4 : 0, 0, 4, height()), kPanelAccentColor);
        painter.restore();
        painter.setPen(QPen(kPanelAccentColor, 1.5));
        painter.setBrush(Qt::NoBrush);
        // Inset by half the 1.5-pixel pen, so the whole stroke falls inside the widget.
        painter.drawRoundedRect(bounds.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    }
    // Drawn last to lie over everything else, on the top edge because the dragged cue lands before
    // this one.
    if (m_dropHighlight)
        painter.fillRect(QRect(0, 0, width(), 2), kPanelAccentColor);
}

void CueRowWidget::dragEnterEvent(QDragEnterEvent* event)
{
    const std::optional<QString> id = droppableCueId(event->mimeData(), m_exists);
    if (!id) {
        event->ignore();
        return;
    }
    // The row's own cue is taken too (without a line): left to the section behind it, a
    // release on the row it started from would move the cue to the section's end.
    setDropHighlight(*id != m_cueId);
    event->acceptProposedAction();
}

void CueRowWidget::dragMoveEvent(QDragMoveEvent* event)
{
    if (droppableCueId(event->mimeData(), m_exists))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CueRowWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDropHighlight(false);
    QToolButton::dragLeaveEvent(event);
}

void CueRowWidget::dropEvent(QDropEvent* event)
{
    // No leave event follows a drop, so the line is cleared here as well as in dragLeaveEvent.
    setDropHighlight(false);
    const std::optional<QString> id = droppableCueId(event->mimeData(), m_exists);
    if (!id) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The handler rebuilds the plan, which retires this row; nothing of it is used after.
    if (*id != m_cueId && m_onDrop)
        m_onDrop(*id, m_cueId, m_planId);
}

void CueRowWidget::setDropHighlight(bool on)
{
    if (m_dropHighlight == on)
        return;
    m_dropHighlight = on;
    update();
}

} // namespace ryx
