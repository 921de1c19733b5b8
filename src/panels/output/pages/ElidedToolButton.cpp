#include "panels/output/pages/ElidedToolButton.h"

#include "panels/PlainText.h"

#include <QEvent>
#include <QFontMetrics>

#include <algorithm>

namespace ryx {

namespace {

// More than any panel is wide at the smallest font; eliding a longer text would shape
// all of it on every resize.
constexpr qsizetype kShownSourceLength = 400;
// What the button asks for at most: the layout gives it the rest when there is room.
constexpr int kMaxHintWidth = 240;
constexpr int kMinHintWidth = 40;
// The style's horizontal padding with the frame, left and right together.
constexpr int kTextInset = 16;

// The text cut to `length` characters, an ellipsis marking a cut.
QString cut(const QString& text, qsizetype length)
{
    return text.size() > length ? text.left(length) + QChar(0x2026) : text;
}

} // namespace

ElidedToolButton::ElidedToolButton(const QString& text, QWidget* parent)
    : QToolButton(parent)
    , m_fullText(text)
    , m_shownSource(oneLinePrefix(text, kShownSourceLength))
{
    setText(mnemonicSafe(m_shownSource));
}

QSize ElidedToolButton::sizeHint() const
{
    const QSize base = QToolButton::sizeHint();
    return {std::min(base.width(), kMaxHintWidth), base.height()};
}

QSize ElidedToolButton::minimumSizeHint() const
{
    const QSize base = QToolButton::sizeHint();
    return {std::min(base.width(), kMinHintWidth), base.height()};
}

void ElidedToolButton::resizeEvent(QResizeEvent* event)
{
    QToolButton::resizeEvent(event);
    elide();
}

void ElidedToolButton::changeEvent(QEvent* event)
{
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        elide();
}

void ElidedToolButton::elide()
{
    const int room = std::max(1, width() - kTextInset);
    const QString shown = fontMetrics().elidedText(m_shownSource, Qt::ElideRight, room);
    const QString label = mnemonicSafe(shown);
    if (label != text())
        setText(label);
    setToolTip(shown != m_fullText ? plainToolTip(cut(m_fullText, kShownSourceLength * 2)) : QString());
}

} // namespace ryx
