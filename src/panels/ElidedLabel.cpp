/*
 * Draws one line of text, cut with an ellipsis to the label's current width. The full text is kept
 * apart from QLabel's own text, a bounded one-line prefix that sizing and painting work from.
 * Setting the text, resizing and font or style changes each recompute the tooltip, since each can
 * change whether the text is cut.
 */
#include "panels/ElidedLabel.h"

#include "panels/PlainText.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace ryx {

namespace {

// Longer than any panel is wide at the smallest font; eliding more would shape all of a
// pasted page on every resize.
constexpr qsizetype kShownSourceLength = 400;
constexpr int kMinHintWidth = 40;

} // namespace

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setFullText(text);
}

void ElidedLabel::setFullText(const QString& text)
{
    m_fullText = text;
    setText(oneLinePrefix(text, kShownSourceLength));
    updateTip();
}

QSize ElidedLabel::minimumSizeHint() const
{
    // A hint 25 px wide stays 25 and one of 300 px becomes 40, so a layout can shrink the label.
    const QSize whole = QLabel::minimumSizeHint();
    return {std::min(whole.width(), kMinHintWidth), whole.height()};
}

QString ElidedLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, std::max(1, contentsRect().width() - 2 * margin()));
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    style()->drawItemText(&painter, room, int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), shownText(),
                          foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    updateTip();
}

void ElidedLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        updateTip();
}

void ElidedLabel::updateTip()
{
    // Compared with the text as typed, so a two-line text gets a tooltip even when its joined line
    // fits.
    const bool cut = shownText() != m_fullText;
    setToolTip(cut ? plainToolTip(m_fullText.left(kShownSourceLength * 2)) : QString());
}

} // namespace ryx
