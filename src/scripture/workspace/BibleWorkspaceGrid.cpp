// The Bible workspace's verse grid: one tile per verse, the selection made by clicks, the
// LIVE marks that follow the engine, the pick bar and the columns.
#include "scripture/workspace/BibleWorkspace.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "render/widgets/Fonts.h"
#include "scripture/slides/ScriptureSettings.h"
#include "scripture/slides/ScriptureText.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSettings>
#include <QStyle>
#include <QStyleHints>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kGridSpacing = 12;

class VerseTile : public QFrame {
public:
    explicit VerseTile(QWidget* parent)
        : QFrame(parent)
    {
        setObjectName(u"VerseTile"_s);
        setCursor(Qt::PointingHandCursor);
        setToolTip(QApplication::translate("ryx::BibleWorkspace", "Click to preview · double-click to go live"));
        setFocusPolicy(Qt::NoFocus);
    }
    ~VerseTile() override = default;

    std::function<void(Qt::KeyboardModifiers)> onClick;
    std::function<void()> onDoubleClick;
    std::function<void(const QPoint&)> onContextMenu;
    QLabel* liveBadge = nullptr; // made when the tile first goes live
    QFont badgeFont;
    int state = -1;

    void showBadge(bool shown)
    {
        if (!shown && !liveBadge)
            return;
        if (!liveBadge) {
            liveBadge = new QLabel(QApplication::translate("ryx::BibleWorkspace", "LIVE"), this);
            liveBadge->setObjectName(u"LiveBadge"_s);
            liveBadge->setFont(badgeFont);
            placeBadge();
        }
        liveBadge->setVisible(shown);
    }

protected:
    void placeBadge()
    {
        if (!liveBadge)
            return;
        liveBadge->adjustSize();
        liveBadge->move(width() - liveBadge->width() - 5, 5);
        liveBadge->raise();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onClick)
            onClick(event->modifiers());
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton && onDoubleClick)
            onDoubleClick();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QFrame::resizeEvent(event);
        placeBadge();
    }
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (onContextMenu)
            onContextMenu(event->globalPos());
    }
};

// A verse's text. The tile's height is fixed from the chapter's tallest verse and the grid's
// columns share the width equally, so the text needs no size of its own: a rich-text label
// lays its whole text out several times to find one, which for a chapter of 176 verses
// costs more than the rest of the grid. The text is laid out once, when it is painted.
class VerseText : public QLabel {
public:
    explicit VerseText(const QString& text, QWidget* parent)
        : QLabel(parent)
    {
        // A rich-text label keeps the clicks on its words for itself; the tile takes them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // The format before the text: a later change of format parses the text again.
        setTextFormat(Qt::RichText);
        setText(text);
    }
    bool hasHeightForWidth() const override { return false; }
    QSize sizeHint() const override { return {0, fontMetrics().lineSpacing()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The three looks, one rule each, in the one sheet the grid carries: a tile carries only its
// state, so building a grid of 176 tiles parses no style sheet and restyling a tile only
// polishes it again.
const QString kGridSheet = uR"(
QFrame#VerseTile{border-radius:4px;}
QFrame#VerseTile[tileState="0"]{background:rgba(26,26,26,0.40);border:1px solid #2a2a2a;}
QFrame#VerseTile[tileState="1"]{background:rgba(26,26,26,0.85);border:2px solid #f59e0b;}
QFrame#VerseTile[tileState="2"]{background:rgba(200,16,46,0.25);border:3px solid #c8102e;}
QFrame#VerseTile QLabel{border:none;background:transparent;}
QFrame#VerseTile QLabel#VerseText{color:white;background:transparent;}
QFrame#VerseTile QLabel#VerseNumber{color:#c8102e;background:transparent;border:none;}
QFrame#VerseTile QLabel#LiveBadge{color:white;background:#c8102e;border:none;border-radius:3px;padding:2px 5px;}
)"_s;

// Restyles only on a change of state.
void applyTileState(VerseTile* tile, int state)
{
    if (tile->state == state)
        return;
    const bool styled = tile->state >= 0;
    tile->state = state;
    tile->setProperty("tileState", state);
    if (styled) {
        tile->style()->unpolish(tile);
        tile->style()->polish(tile);
        tile->update();
    }
    tile->showBadge(state == 2);
}

int smallLineSpacing()
{
    return QFontMetrics(monoFont(9)).lineSpacing();
}

} // namespace

void BibleWorkspace::rebuildVerseGrid()
{
    if (!gridLayout || book.isEmpty())
        return;
    if (verseGrid->styleSheet().isEmpty())
        verseGrid->setStyleSheet(kGridSheet);
    while (QLayoutItem* item = gridLayout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
    tiles.clear();
    if (!bible.isLoaded()) {
        auto* loading = new QLabel(tr("Loading…"), verseGrid);
        loading->setObjectName(u"BibleLoading"_s);
        loading->setStyleSheet(u"color:rgba(255,255,255,102);background:transparent;"_s);
        gridLayout->addWidget(loading, 0, 0);
        return;
    }

    const int textHeight = uniformTileTextHeight();
    const bool numbers = showsVerseNumbers();
    const bool reference = showsReference();
    const bool translation = showsTranslation();
    const QString code = bible.currentTranslation().toUpper();
    const QString codeSpan = translation
        ? u" <span style=\"color:rgba(255,255,255,0.35);\">&mdash; %1</span>"_s.arg(code.toHtmlEscaped())
        : QString();
    const bool secondLine = reference || numbers;
    const int tileHeight = textHeight + 26 + (secondLine ? smallLineSpacing() + 6 : 0);
    const int count = bible.verseCount(book, chapter);
    QFont badgeFont = monoFont(9);
    badgeFont.setWeight(QFont::Bold);
    const QFont textFont = uiFont(13);

    const QSet<int> live = liveVerses();
    tiles.clear();
    tiles.reserve(count);
    VerseTile* firstSelected = nullptr;
    for (int v = 1; v <= count; ++v) {
        // Made in their parents, so each widget takes the grid's style once.
        auto* tile = new VerseTile(verseGrid);
        auto* column = new QVBoxLayout(tile);
        column->setContentsMargins(12, 10, 12, 10);
        column->setSpacing(6);
        tile->badgeFont = badgeFont;

        auto* text = new VerseText(bible.verseText(book, chapter, v).toHtmlEscaped() + codeSpan, tile);
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        text->setFont(textFont);
        text->setObjectName(u"VerseText"_s);
        column->addWidget(text, 1);
        if (secondLine) {
            auto* label = new QLabel(reference ? verseReference(book, chapter, v) : QString::number(v), tile);
            label->setTextFormat(Qt::PlainText);
            label->setFont(badgeFont);
            label->setObjectName(u"VerseNumber"_s);
            column->addWidget(label);
        }
        tile->setFixedHeight(tileHeight);
        tile->onClick = [this, v](Qt::KeyboardModifiers modifiers) { onVerseClicked(v, modifiers); };
        tile->onDoubleClick = [this, v] { onVerseDoubleClicked(v); };
        tile->onContextMenu = [this, v](const QPoint& position) { onVerseContextMenu(v, position); };
        const bool selected = (v >= verseStart && v <= verseEnd) || selectedVerses.contains(v);
        // Styled before it joins the grid, so it is polished once.
        applyTileState(tile, live.contains(v) ? 2 : selected ? 1 : 0);
        tiles.append(tile);
        gridLayout->addWidget(tile, (v - 1) / gridColumns, (v - 1) % gridColumns);
        if (!firstSelected && selected)
            firstSelected = tile;
    }
    refreshTileStates();
    updatePickBar();
    for (int c = 0; c < gridColumns; ++c)
        gridLayout->setColumnStretch(c, 1);

    scrollTarget = firstSelected;
    if (firstSelected)
        QTimer::singleShot(0, this, &BibleWorkspace::scrollToTarget);
}

void BibleWorkspace::scrollToTarget()
{
    if (scrollTarget && gridScroll)
        gridScroll->ensureWidgetVisible(scrollTarget, 0, 40);
}

int BibleWorkspace::uniformTileTextHeight() const
{
    const int viewport = gridScroll ? gridScroll->viewport()->width() : 0;
    const int width = viewport > 400 ? viewport : 1200;
    const int columnWidth = (width - kGridSpacing * gridColumns + kGridSpacing) / qMax(1, gridColumns);
    const int textWidth = qMax(columnWidth, 140) - 24;
    const QFontMetrics metrics(uiFont(13));
    int height = metrics.lineSpacing();
    // The translation's code follows the text on its last line and may wrap it once more.
    const QString suffix =
        showsTranslation() ? u" \u2014 %1"_s.arg(bible.currentTranslation().toUpper()) : QString();
    const int count = bible.verseCount(book, chapter);
    for (int v = 1; v <= count; ++v) {
        const QString text = bible.verseText(book, chapter, v);
        if (text.isEmpty())
            continue;
        height = qMax(height,
                      metrics.boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, text + suffix).height());
    }
    return height;
}

void BibleWorkspace::relayoutTileHeights()
{
    if (!gridLayout)
        return;
    const int height = uniformTileTextHeight()
        + (showsReference() || showsVerseNumbers() ? smallLineSpacing() + 32 : 26);
    for (int i = 0; i < gridLayout->count(); ++i) {
        if (QWidget* widget = gridLayout->itemAt(i)->widget())
            widget->setFixedHeight(height);
    }
}

bool BibleWorkspace::eventFilter(QObject* watched, QEvent* event)
{
    // Placed again when a control's text changes width too (another translation's name).
    if (watched == headerBar && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        placeDisplayToggles(headerBar->width());
    if (gridScroll && watched == gridScroll->viewport() && event->type() == QEvent::Resize) {
        const int width = static_cast<QResizeEvent*>(event)->size().width();
        if (qAbs(width - lastViewportWidth) > 8) {
            lastViewportWidth = width;
            relayoutTileHeights();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QSet<int> BibleWorkspace::liveVerses() const
{
    if (!engine || engine->blank)
        return {};
    const Cue* cue = engine->liveCue();
    if (!cue || cue->kind != CueKind::Scripture)
        return {};
    QStringList candidates;
    const Slide slide = engine->rawLiveSlide();
    if (slide.kind == SlideKind::Scripture && !slide.reference.isEmpty())
        candidates.append(slide.reference);
    candidates.append(cue->title);
    for (const QString& candidate : std::as_const(candidates)) {
        const std::optional<ParsedPassage> passage = parseReferenceText(candidate);
        if (passage && passage->book == book && passage->chapter == chapter && !passage->verses.isEmpty())
            return QSet<int>(passage->verses.cbegin(), passage->verses.cend());
    }
    return {};
}

void BibleWorkspace::refreshTileStates()
{
    const QSet<int> live = liveVerses();
    for (int i = 0; i < tiles.size(); ++i) {
        const int v = i + 1;
        const bool selected = (v >= verseStart && v <= verseEnd) || selectedVerses.contains(v);
        applyTileState(static_cast<VerseTile*>(tiles.at(i)), live.contains(v) ? 2 : selected ? 1 : 0);
    }
}

void BibleWorkspace::onVerseClicked(int verse, Qt::KeyboardModifiers modifiers)
{
    if (modifiers.testFlag(Qt::ControlModifier)) {
        if (selectedVerses.isEmpty()) {
            for (int v = verseStart; v <= verseEnd; ++v)
                selectedVerses.insert(v);
        }
        if (!selectedVerses.remove(verse))
            selectedVerses.insert(verse);
        selectVerse(verse);
        return;
    }
    if (modifiers.testFlag(Qt::ShiftModifier)) {
        selectedVerses.clear();
        for (int v = qMin(verseStart, verse); v <= qMax(verseStart, verse); ++v)
            selectedVerses.insert(v);
        refreshTileStates();
        updatePickBar();
        return;
    }
    if (selectedVerses.size() > 1 && selectedVerses.contains(verse)) {
        pendingClickVerse = verse;
        clickTimer.start(QGuiApplication::styleHints()->mouseDoubleClickInterval());
        return;
    }
    selectedVerses.clear();
    selectVerse(verse);
}

void BibleWorkspace::onClickTimeout()
{
    selectedVerses.clear();
    selectVerse(pendingClickVerse);
}

void BibleWorkspace::onVerseDoubleClicked(int verse)
{
    clickTimer.stop();
    if (selectedVerses.size() > 1 && selectedVerses.contains(verse)) {
        showSelection(true);
        return;
    }
    selectedVerses.clear();
    selectVerse(verse);
    presentRange(true);
}

void BibleWorkspace::presentRange(bool goLive)
{
    QList<int> verses;
    for (int v = verseStart; v <= verseEnd; ++v)
        verses.append(v);
    presentPassage(verses, goLive, false);
}

void BibleWorkspace::showSelection(bool goLive)
{
    QList<int> verses(selectedVerses.cbegin(), selectedVerses.cend());
    if (verses.isEmpty())
        return;
    std::sort(verses.begin(), verses.end());
    presentPassage(verses, goLive, true);
    clearSelection();
}

void BibleWorkspace::clearSelection()
{
    clickTimer.stop();
    selectedVerses.clear();
    refreshTileStates();
    updatePickBar();
}

void BibleWorkspace::updatePickBar()
{
    const bool shown = selectedVerses.size() > 1;
    if (shown)
        pickCountLabel->setText(tr("%1 verses selected").arg(selectedVerses.size()));
    pickBar->setVisible(shown);
}

void BibleWorkspace::setColumns(int n)
{
    gridColumns = n < 3 ? 2 : n > 6 ? 6 : n;
    QSettings().setValue(u"bible/columns"_s, gridColumns);
    for (int c = 0; c < 8; ++c)
        gridLayout->setColumnStretch(c, 0);
    rebuildVerseGrid();
    relayoutTileHeights();
}

} // namespace ryx
