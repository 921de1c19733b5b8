#include "render/slides/CountdownOverlay.h"

#include "render/widgets/Fonts.h"

#include <QFontMetricsF>
#include <QList>
#include <QPainter>
#include <QSettings>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kAmber(245, 158, 11);
const QColor kBadgeRed(200, 16, 46);
// The largest count formatCountdown shows; keeps the whole-number conversion defined.
constexpr double kMaxCountdownSeconds = 1e15;

// Not-a-number counts as below the range.
double clampFontScale(double scale)
{
    if (!(scale >= kTimerFontScaleMin))
        return kTimerFontScaleMin;
    return std::min(scale, kTimerFontScaleMax);
}

// A scaled font size as a whole pixel size of at least 1, in the range a font takes.
int pixelSize(double size)
{
    if (!(size >= 1.0))
        return 1;
    return size >= kMaxFontPixelSize ? kMaxFontPixelSize : qRound(size);
}

struct Row {
    QString text;
    QFont font;
    QColor color;
    double height = 0;
};

// Lays the text out as QPainter::drawText does with Qt::TextWordWrap in a box `limit`
// wide: lines on whole pixels, the font's leading between them. Returns the size of the
// box the text takes (its widest line, its height).
QSizeF layOutWrapped(QTextLayout& layout, const QString& text, const QFont& font, double limit,
                     const QPainter& painter)
{
    // Tabs and carriage returns show as spaces, as drawText shows them.
    QString shown = text;
    for (QChar& c : shown) {
        if (c == u'\t' || c == u'\r')
            c = u' ';
    }
    layout.setText(shown);
    layout.setFont(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    const double leading = QFontMetricsF(font).leading();
    double height = -leading;
    double width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(limit);
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();
    return {width, height};
}

// Draws the lines of a layout made by layOutWrapped, each centred in a box `width` wide
// whose top left is `origin`; lines wholly outside `visible` are left out.
void drawWrapped(QPainter& painter, const QTextLayout& layout, const QPointF& origin, double width,
                 const QRectF& visible)
{
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const double top = origin.y() + line.y();
        // Glyphs reach a little past their line box; a line's height of slack covers it.
        const double slack = line.height();
        if (top + line.height() + slack < visible.top())
            continue;
        if (top - slack > visible.bottom())
            break;
        line.draw(&painter, QPointF(origin.x() + (width - line.horizontalAdvance()) / 2, origin.y()));
    }
}

} // namespace

QColor TimerStyle::timeUpQColor() const
{
    QString hex = timeUpColor.trimmed();
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    if (hex.size() == 6 || hex.size() == 3) {
        const QColor color = QColor::fromString(QString(u'#' + hex));
        if (color.isValid())
            return color;
    }
    return kAmber;
}

TimerStyle loadTimerStyle()
{
    const QSettings settings;
    TimerStyle style;
    style.fontScale = clampFontScale(settings.value("timer/fontScale"_L1, 1.0).toDouble());
    if (settings.contains("timer/timeUpMessage"_L1))
        style.timeUpMessage = settings.value("timer/timeUpMessage"_L1).toString();
    const QString color = settings.value("timer/timeUpColor"_L1).toString().trimmed();
    if (!color.isEmpty())
        style.timeUpColor = color;
    return style;
}

void saveTimerStyle(const TimerStyle& style)
{
    QSettings settings;
    settings.setValue("timer/fontScale"_L1, clampFontScale(style.fontScale));
    settings.setValue("timer/timeUpMessage"_L1, style.timeUpMessage);
    settings.setValue("timer/timeUpColor"_L1, style.timeUpColor);
}

qint64 countdownWholeSeconds(double seconds)
{
    // The small offset keeps a count that is whole up to rounding error from showing one
    // second more.
    const double clamped = seconds > 0 ? std::min(seconds, kMaxCountdownSeconds) : 0.0;
    return std::max<qint64>(0, static_cast<qint64>(std::ceil(clamped - 1e-9)));
}

QString formatCountdown(double seconds)
{
    const qint64 s = countdownWholeSeconds(seconds);
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
}

double countdownRemainingSeconds(const CountdownTimer& timer, const QDateTime& now)
{
    if (!timer.endsAt.isValid())
        return 0;
    return std::max(0.0, static_cast<double>(now.msecsTo(timer.endsAt)) / 1000.0);
}

void paintCountdown(QPainter& painter, const QRectF& frame, const CountdownTimer& timer, const QDateTime& now,
                    const TimerStyle& style)
{
    if (!timer.active || frame.isEmpty() || !std::isfinite(frame.height()) || !std::isfinite(frame.width()))
        return;
    const double k = frame.height() / 1080.0;
    const double c = clampFontScale(style.fontScale);
    const double remaining = countdownRemainingSeconds(timer, now);
    const bool timeUp = remaining <= 0;
    const QColor accent = timeUp ? style.timeUpQColor() : remaining < 10 ? kAmber : QColor(Qt::white);

    QList<Row> rows;
    if (!timer.label.isEmpty())
        rows.append({timer.label.toUpper(), monoFontSpaced(pixelSize(c * 14 * k), 2 * k), QColor(255, 255, 255, 166)});
    if (timeUp && !style.timeUpMessage.trimmed().isEmpty())
        rows.append({style.timeUpMessage.toUpper(), monoFontSpaced(pixelSize(c * 22 * k), 3 * k), accent});
    rows.append({formatCountdown(remaining), monoFontSpaced(pixelSize(c * 56 * k), 0), accent});

    const double rowGap = c * 4 * k;
    double widest = 0;
    double height = rowGap * static_cast<double>(rows.size() - 1);
    for (Row& row : rows) {
        const QFontMetricsF metrics(row.font);
        row.height = metrics.height();
        widest = std::max(widest, metrics.horizontalAdvance(row.text));
        height += row.height;
    }
    // The margins never shrink below those of the normal size, so a small card stays legible.
    const double t = std::max(c, 1.0);
    height += 2 * t * 14 * k;
    const double side = t * 24 * k;
    const double width = 2 * side + widest;
    const QRectF card(frame.right() - 40 * k - width, frame.bottom() - 40 * k - height, width, height);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 140));
    painter.drawRoundedRect(card, 8 * k, 8 * k, Qt::AbsoluteSize);
    double y = card.top() + t * 14 * k;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const Row& row = rows.at(i);
        if (i > 0)
            y += rowGap;
        painter.setFont(row.font);
        painter.setPen(row.color);
        painter.drawText(QRectF(card.left() + side, y, widest, row.height), Qt::AlignRight | Qt::AlignTop, row.text);
        y += row.height;
    }
    painter.restore();
}

void paintQuickMessage(QPainter& painter, const QRectF& frame, const QString& message)
{
    if (message.trimmed().isEmpty() || frame.isEmpty() || !std::isfinite(frame.height()) ||
        !std::isfinite(frame.width()))
        return;
    const double k = frame.height() / 1080.0;
    const QStringList lines = message.split(u'\n');

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(frame, QColor(0, 0, 0, 102));

    const QFont badgeFont = monoFontSpaced(pixelSize(18 * k), 3 * k);
    const QFont textFont = semiBoldFont(pixelSize(72 * k));
    const QFontMetricsF badgeMetrics(badgeFont);
    const QFontMetricsF textMetrics(textFont);
    const QString badge = u"QUICK"_s;
    const double limit = std::max(1.0, frame.width() - 120 * k);

    // Each message line is laid out once, wrapped at the limit, and only its visual lines
    // that reach into the frame are drawn: a pasted page runs far past the frame, and
    // shaping and filling all of it twice per paint took several frames.
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    layouts.reserve(size_t(lines.size()));
    double widest = badgeMetrics.horizontalAdvance(badge);
    const double badgeHeight = badgeMetrics.height();
    double height = badgeHeight;
    QList<QSizeF> boxes;
    boxes.reserve(lines.size());
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            layouts.push_back(nullptr);
            boxes.append(QSizeF(0, textMetrics.height()));
            height += 16 * k + textMetrics.height();
            continue;
        }
        const QSizeF box = layOutWrapped(*layouts.emplace_back(std::make_unique<QTextLayout>()), line, textFont,
                                         limit, painter);
        boxes.append(box);
        height += 16 * k + box.height();
        widest = std::max(widest, std::min(limit, box.width()));
    }

    const double cardWidth = std::min(120 * k + widest, frame.width());
    const double cardHeight = height + 80 * k;
    QRectF card(0, 0, cardWidth, cardHeight);
    card.moveCenter(frame.center());
    painter.fillRect(card, QColor(0, 0, 0, 166));
    // A card taller than the frame stays within it.
    if (!frame.contains(card))
        painter.setClipRect(frame, Qt::IntersectClip);

    painter.setFont(badgeFont);
    painter.setPen(kBadgeRed);
    painter.drawText(QRectF(card.left(), card.top() + 40 * k, card.width(), badgeHeight), Qt::AlignHCenter | Qt::AlignTop,
                     badge);

    painter.setFont(textFont);
    painter.setPen(Qt::white);
    const double lineWidth = std::min(card.width(), limit);
    const double x = card.left() + (card.width() - lineWidth) / 2;
    double y = card.top() + 40 * k + badgeHeight;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        y += 16 * k;
        const QSizeF& box = boxes.at(i);
        if (const QTextLayout* layout = layouts.at(size_t(i)).get()) {
            // A word wider than the line is cut at the line's box.
            const bool overflows = box.width() > lineWidth;
            if (overflows) {
                painter.save();
                painter.setClipRect(QRectF(x, y, lineWidth, box.height()), Qt::IntersectClip);
            }
            drawWrapped(painter, *layout, QPointF(x, y), lineWidth, frame);
            if (overflows)
                painter.restore();
        }
        y += box.height();
    }
    painter.restore();
}

} // namespace ryx
