/*
 * Paints a check box as a track with a knob and leaves state, keyboard and signals to QCheckBox.
 * The style sheet shrinks the native indicator to nothing, and size hint, hit test and painting
 * are replaced together, since all three must agree on the track's geometry.
 */
#include "render/widgets/RyxSwitch.h"

#include "render/widgets/WidgetFactories.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr int kTrackWidth = 28;
constexpr int kTrackHeight = 16;
constexpr int kKnob = 12;
// The track's 28 pixels plus a gap of 8.
constexpr int kTextLeft = 36;
} // namespace

RyxSwitch::RyxSwitch(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setUp();
}

RyxSwitch::RyxSwitch(QWidget* parent)
    : QCheckBox(parent)
{
    setUp();
}

RyxSwitch::~RyxSwitch() = default;

void RyxSwitch::setUp()
{
    accent_ = defaultAccentColor();
    setCursor(Qt::PointingHandCursor);
    // The check box's own indicator must take no room: the track replaces it.
    setStyleSheet(u"QCheckBox::indicator{width:0px;height:0px;}"_s);
}

void RyxSwitch::setAccentColor(const QColor& color)
{
    accent_ = color;
    update();
}

QSize RyxSwitch::sizeHint() const
{
    if (text().isEmpty())
        return {kTrackWidth, kTrackHeight};
    const QSize line = fontMetrics().size(Qt::TextSingleLine, text());
    // A label 50 wide and 14 high gives 86 x 16: the track sets the least height.
    return {line.width() + kTextLeft, std::max(line.height(), kTrackHeight)};
}

QSize RyxSwitch::minimumSizeHint() const
{
    return sizeHint();
}

bool RyxSwitch::hitButton(const QPoint& position) const
{
    // The base class asks the style for the clickable area, which knows nothing of the painted
    // track.
    return rect().contains(position);
}

void RyxSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const int top = (height() - kTrackHeight) / 2;

    QColor track = isChecked() ? accent_ : QColor(43, 43, 43);
    // Replaces the accent's own alpha instead of scaling it.
    if (!enabled)
        track.setAlpha(90);
    painter.setPen(Qt::NoPen);
    painter.setBrush(track);
    painter.drawRoundedRect(QRectF(0, top, kTrackWidth, kTrackHeight), 8, 8, Qt::AbsoluteSize);

    QColor knob(255, 255, 255);
    if (!enabled)
        knob.setAlpha(140);
    painter.setBrush(knob);
    // The knob keeps 2 pixels from the track's edge on either side: checked, 28 - 12 - 2 = 14.
    painter.drawEllipse(QRectF(isChecked() ? 14 : 2, top + 2, kKnob, kKnob));

    if (!text().isEmpty()) {
        QColor pen(255, 255, 255);
        if (!enabled)
            pen.setAlpha(110);
        painter.setPen(pen);
        // A widget narrower than 36 would otherwise give the text a negative width.
        painter.drawText(QRect(kTextLeft, 0, std::max(0, width() - kTextLeft), height()),
                         Qt::AlignLeft | Qt::AlignVCenter, text());
    }
}

} // namespace ryx
