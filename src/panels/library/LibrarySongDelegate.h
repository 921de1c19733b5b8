#pragma once

#include <QRect>
#include <QStyledItemDelegate>

namespace ryx {

// Paints one LIBRARY song row: a rounded card (selected over previewed over idle), the
// note icon, the title, the artist, the quoted lyric hit and the add button. The rows are
// drawn, not built, so a library of thousands follows every keystroke.
class LibrarySongDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // Where a row's parts sit inside the rectangle the view gives it.
    struct Layout {
        QRect card;
        QRect icon;
        QRect title;
        QRect artist; // empty without an artist
        QRect hit;    // empty without a hit
        QRect add;
    };

    static constexpr int kRowGap = 2;

    // The card's height: 28, 10 more with an artist, 14 more with a hit.
    static int cardHeight(bool hasArtist, bool hasHit);
    static Layout layout(const QRect& rowRect, bool hasArtist, bool hasHit);

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // "Add to Cue Plan" over the add button, the whole line over a hit.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    static Layout layout(const QRect& rowRect, const QModelIndex& index);
};

} // namespace ryx
