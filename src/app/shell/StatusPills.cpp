/*
 * Builds the pills, makes them clickable and colours their labels. makePill hands back an empty
 * row for the caller to fill; installPillClick hangs an event filter on a widget, and its two
 * callbacks are set by the caller afterwards. setPillTint works apart from both and can be called
 * again whenever the state shown changes.
 */
#include "app/shell/StatusPills.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ryx {

QWidget* makePill(const QString& objectName)
{
    auto* pill = new QWidget;
    pill->setObjectName(objectName);
    pill->setAttribute(Qt::WA_StyledBackground);
    pill->setFixedHeight(18);
    auto* layout = new QHBoxLayout(pill);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(4);
    return pill;
}

bool PillClick::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        // Released away from the pill, the press was abandoned.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!widget->rect().contains(mouse->position().toPoint()) || !onClick)
            return false;
        onClick();
        return true;
    }
    // Qt delivers a double click as press, release, double click, release, so with both callbacks
    // set onClick runs before and again after onDoubleClick.
    case QEvent::MouseButtonDblClick:
        if (!onDoubleClick)
            return false;
        onDoubleClick();
        return true;
    default:
        return false;
    }
}

PillClick* installPillClick(QWidget* widget)
{
    auto* click = new PillClick(widget);
    widget->installEventFilter(click);
    widget->setCursor(Qt::PointingHandCursor);
    return click;
}

void setPillTint(QLabel* dot, QLabel* text, const QColor& colour, double textOpacity)
{
    // Either label may be null and is then left out.
    if (dot)
        dot->setStyleSheet(u"color:%1;font-size:6px;background:transparent;"_s.arg(colour.name(QColor::HexArgb)));
    if (text)
        text->setStyleSheet(u"color:rgba(255,255,255,%1);background:transparent;"_s.arg(QString::number(textOpacity)));
}

} // namespace ryx
