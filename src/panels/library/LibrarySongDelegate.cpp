/*
 * Draws a song row from the model's roles and answers its size and tooltips. layout() is the
 * single source of geometry: paint() draws into its rectangles, helpEvent() tests the mouse
 * against them, and LibrarySongView uses them to tell a card click from an add click. Height comes
 * from cardHeight(), which the model hands to sizeHint() and LibrarySongList sums for the view's
 * fixed height, so these must stay in agreement.
 */
#include "panels/library/LibrarySongDelegate.h"

#include "panels/PanelColors.h"
#include "panels/PlainText.h"
#include "panels/library/LibrarySongModel.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kIconSize = 13;
constexpr int kAddIconSize = 14;
constexpr int kAddButtonSize = 20;
constexpr int kSpacing = 6;
constexpr int kLineSpacing = 1;

// layout() measures with these fonts and paint() draws with them; a size changed here reaches
// both, so text keeps fitting its rectangle.
QFont titleFont() { return uiFont(12); }
QFont artistFont() { return monoFont(9); }
QFont hitFont()
{
    QFont font = uiFont(10);
    font.setItalic(true);
    return font;
}

struct CardStyle {
    QColor fill;
    QColor border;
};

// Selection is tested first, so a row that is both selected and previewed gets the red card; only
// its amber note icon, chosen in paint(), still shows the preview.
CardStyle cardStyle(bool selected, bool previewed)
{
    if (selected)
        return {QColor(200, 16, 46, 56), QColor(200, 16, 46, 166)};
    if (previewed)
        return {QColor(245, 158, 11, 38), QColor(245, 158, 11, 128)};
    // The border's zero alpha is what makes paint() use no pen at all.
    return {QColor(26, 26, 26, 102), Qt::transparent};
}

QString quoted(const QString& hit)
{
    return u"\u201c%1\u201d"_s.arg(hit);
}

} // namespace

int LibrarySongDelegate::cardHeight(bool hasArtist, bool hasHit)
{
    return 28 + (hasArtist ? 10 : 0) + (hasHit ? 14 : 0);
}

// The card takes its height from cardHeight(), not from rowRect, so the gap below it belongs to no
// part. For a row at 0,0 that is 200 wide with an artist and no hit, the card is 200x38, the icon
// starts at x 8, the add button at x 172, and the text runs from x 27 for 139 pixels.
LibrarySongDelegate::Layout LibrarySongDelegate::layout(const QRect& rowRect, bool hasArtist, bool hasHit)
{
    Layout parts;
    parts.card = QRect(rowRect.topLeft(), QSize(rowRect.width(), cardHeight(hasArtist, hasHit)));
    const QRect content = parts.card.adjusted(8, 4, -8, -4);
    parts.icon = QRect(content.left(), content.center().y() - kIconSize / 2, kIconSize, kIconSize);
    // QRect::right() is the last pixel inside the rectangle, hence the + 1 before subtracting a
    // width.
    parts.add = QRect(content.right() + 1 - kAddButtonSize, content.center().y() - kAddButtonSize / 2 + 1,
                      kAddButtonSize, kAddButtonSize);
    const int left = parts.icon.right() + 1 + kSpacing;
    // A row too narrow for both icons gets text of width 0 instead of a negative one.
    const int width = qMax(0, parts.add.left() - kSpacing - left);

    const int titleHeight = QFontMetrics(titleFont()).height();
    const int artistHeight = hasArtist ? QFontMetrics(artistFont()).height() : 0;
    const int hitHeight = hasHit ? QFontMetrics(hitFont()).height() : 0;
    // The lines present are centred as one block, and each line after the title brings its own
    // spacing, so a missing artist leaves no hole above the hit.
    const int block = titleHeight + (hasArtist ? kLineSpacing + artistHeight : 0) + (hasHit ? kLineSpacing + hitHeight : 0);
    int y = content.top() + (content.height() - block) / 2;
    parts.title = QRect(left, y, width, titleHeight);
    y += titleHeight + kLineSpacing;
    // A part that is absent keeps its null rectangle, which contains no point; helpEvent() relies
    // on that.
    if (hasArtist) {
        parts.artist = QRect(left, y, width, artistHeight);
        y += artistHeight + kLineSpacing;
    }
    if (hasHit)
        parts.hit = QRect(left, y, width, hitHeight);
    return parts;
}

LibrarySongDelegate::Layout LibrarySongDelegate::layout(const QRect& rowRect, const QModelIndex& index)
{
    return layout(rowRect, !index.data(LibrarySongModel::ArtistRole).toString().isEmpty(),
                  !index.data(LibrarySongModel::HitRole).toString().isEmpty());
}

void LibrarySongDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString title = index.data(Qt::DisplayRole).toString();
    const QString artist = index.data(LibrarySongModel::ArtistRole).toString();
    const QString hit = index.data(LibrarySongModel::HitRole).toString();
    const bool previewed = index.data(LibrarySongModel::PreviewedRole).toBool();
    const bool selected = index.data(LibrarySongModel::SelectedRole).toBool();
    const Layout parts = layout(option.rect, !artist.isEmpty(), !hit.isEmpty());

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const CardStyle style = cardStyle(selected, previewed);
    // A one-pixel stroke is centred on its path, so the half-pixel inset below puts it on whole
    // pixels inside the card.
    painter->setPen(style.border.alpha() ? QPen(style.border, 1) : QPen(Qt::NoPen));
    painter->setBrush(style.fill);
    painter->drawRoundedRect(QRectF(parts.card).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

    painter->drawPixmap(parts.icon.topLeft(),
                        tintedSvgPixmap(u"music.note"_s, previewed ? kPanelAmberColor : kPanelAccentColor, kIconSize));
    const QPixmap add = tintedSvgPixmap(u"plus.circle.fill"_s, QColor(200, 16, 46, 217), kAddIconSize);
    QRect addIcon(0, 0, kAddIconSize, kAddIconSize);
    // The icon is smaller than the button, so the clickable area reaches 3 pixels past it on each
    // side.
    addIcon.moveCenter(parts.add.center());
    painter->drawPixmap(addIcon.topLeft(), add);

    // Outside text is drawn as it stands: a painter never reads markup or "&".
    painter->setFont(titleFont());
    painter->setPen(QColor(255, 255, 255, 230));
    painter->drawText(parts.title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                      QFontMetrics(titleFont()).elidedText(title, Qt::ElideRight, parts.title.width()));
    if (!artist.isEmpty()) {
        painter->setFont(artistFont());
        painter->setPen(QColor(255, 255, 255, 128));
        painter->drawText(parts.artist, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          QFontMetrics(artistFont()).elidedText(artist, Qt::ElideRight, parts.artist.width()));
    }
    if (!hit.isEmpty()) {
        // A long line is cut at the edge, not wrapped.
        painter->setFont(hitFont());
        painter->setPen(QColor(200, 16, 46, 217));
        // The clip is set last, when the other parts are already drawn, and restore() drops it
        // before the next row.
        painter->setClipRect(parts.hit);
        painter->drawText(parts.hit, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, quoted(hit));
    }
    painter->restore();
}

// The last row has no gap, which makes the hints add up to the height buildRows() sets: three bare
// rows give 30 + 30 + 28 = 88.
QSize LibrarySongDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    Q_UNUSED(option);
    const bool last = index.row() + 1 >= index.model()->rowCount(index.parent());
    return {0, index.data(LibrarySongModel::CardHeightRole).toInt() + (last ? 0 : kRowGap)};
}

bool LibrarySongDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    // Only tooltips over a real row are handled here; other help events go to the base class.
    if (!event || event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const Layout parts = layout(option.rect, index);
    QString tip;
    if (parts.add.contains(event->pos()))
        tip = tr("Add to Cue Plan");
    else if (parts.hit.contains(event->pos()))
        tip = plainToolTip(index.data(LibrarySongModel::HitRole).toString());
    // Over the rest of the card the tip is empty, and a tip still showing from another part is
    // taken down. A shown tip is tied to its part's rectangle, so it goes when the mouse leaves
    // that part.
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(), tip, view->viewport(), parts.add.contains(event->pos()) ? parts.add : parts.hit);
    return true;
}

} // namespace ryx
