#include "app/palette/CommandPalette.h"

#include "app/shell/LayoutPresets.h"
#include "engine/KelvaneEngine.h"
#include "engine/runningorder/RunningOrderEdits.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kWidth = 560;
constexpr int kEmptyQueryRows = 20;
// A row costs a few hundred microseconds and a laid-out list costs more the longer it is:
// rows are built a batch at a time, as the operator moves towards them, so that a query
// matching the whole library leaves the outputs their frames.
constexpr int kRowBatch = 20;
constexpr int kRowsAhead = 10;
const QColor kAccent{0xC8, 0x10, 0x2E};
const QColor kCaptionColor{255, 255, 255, 102};

bool passes(const std::array<QString, 3>& folded, const QString& query)
{
    return query.isEmpty() || folded[0].contains(query) || folded[1].contains(query) || folded[2].contains(query);
}

} // namespace

QWidget* makePaletteHint(const QString& glyph, const QString& word)
{
    auto* hint = new QWidget;
    auto* layout = new QHBoxLayout(hint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    layout->addWidget(makeMonoCaption(glyph, 9, 1, QColor(255, 255, 255, 140)));
    layout->addWidget(makeMonoCaption(word, 9, 1, kCaptionColor));
    return hint;
}

QWidget* makePaletteRow(const CommandPalette::Item& item, bool selected)
{
    // Every key stroke builds all rows again, so only the selected row carries a style
    // sheet of its own (each is parsed anew): the list's one sheet colours the texts by
    // object name. The fonts are made once, the icons come from the icon cache.
    static const QFont titleFont = uiFont(13);
    static const QFont subtitleFont = monoFont(9);
    static const QFont sectionFont = monoFontSpaced(9, 1.5);

    auto* row = new QWidget;
    row->setObjectName(u"CmdRow"_s);
    if (selected)
        row->setStyleSheet(u"#CmdRow{background:rgba(200,16,46,0.12);}"_s);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->setSpacing(8);

    auto* icon = new QLabel;
    icon->setFixedWidth(16);
    icon->setPixmap(tintedSvgPixmap(item.icon, kAccent, 14));
    layout->addWidget(icon);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(1);
    // Titles are the operator's and the library's: shown as typed, never as markup.
    auto* title = new QLabel;
    setPlainLabelText(title, item.title);
    title->setObjectName(u"CmdTitle"_s);
    title->setFont(titleFont);
    texts->addWidget(title);
    if (!item.subtitle.isEmpty()) {
        auto* subtitle = new QLabel;
        setPlainLabelText(subtitle, item.subtitle);
        subtitle->setObjectName(u"CmdSubtitle"_s);
        subtitle->setFont(subtitleFont);
        texts->addWidget(subtitle);
    }
    layout->addLayout(texts, 1);

    auto* section = new QLabel;
    setPlainLabelText(section, item.section);
    section->setObjectName(u"CmdSection"_s);
    section->setFont(sectionFont);
    layout->addWidget(section);
    return row;
}

CommandPalette::CommandPalette(KelvaneEngine* engine, std::function<void(int)> showWorkspace,
                               std::function<void(const QString&)> applyLayout, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_engine(engine)
    , m_showWorkspace(std::move(showWorkspace))
    , m_applyLayout(std::move(applyLayout))
{
    setFixedWidth(kWidth);
    setStyleSheet(u"QDialog{background:%1;border:1px solid %2;border-radius:8px;}"_s.arg(u"#080808"_s, u"#2a2a2a"_s));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto* searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(12, 12, 12, 12);
    searchRow->setSpacing(8);
    auto* searchIcon = new QLabel;
    searchIcon->setPixmap(tintedSvgPixmap(u"command"_s, kAccent, 16));
    searchRow->addWidget(searchIcon);
    m_search = new QLineEdit;
    m_search->setPlaceholderText(tr("Search cues, library, looks, scenes…"));
    m_search->setFont(uiFont(16));
    m_search->setFrame(false);
    m_search->setStyleSheet(u"background:transparent;color:white;"_s);
    searchRow->addWidget(m_search, 1);
    outer->addLayout(searchRow);

    auto* divider = new QWidget;
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background:%1;"_s.arg(u"#2a2a2a"_s));
    outer->addWidget(divider);

    m_scroll = new QScrollArea;
    QScrollArea* scroll = m_scroll;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setMaximumHeight(360);
    auto* content = new QWidget;
    content->setStyleSheet(u"#CmdRow{background:transparent;}"
                           "#CmdTitle{color:white;}"
                           "#CmdSubtitle{color:rgba(255,255,255,0.45);}"
                           "#CmdSection{color:#66ffffff;background:transparent;}"_s);
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_rows->addStretch();
    scroll->setWidget(content);
    outer->addWidget(scroll);

    auto* footer = new QWidget;
    footer->setStyleSheet(u"background:%1;"_s.arg(u"#141414"_s));
    auto* footerLayout = new QHBoxLayout(footer);
    footerLayout->setContentsMargins(12, 6, 12, 6);
    footerLayout->setSpacing(12);
    footerLayout->addWidget(makePaletteHint(u"↕"_s, tr("navigate")));
    footerLayout->addWidget(makePaletteHint(u"↵"_s, tr("select")));
    footerLayout->addWidget(makePaletteHint(u"esc"_s, tr("dismiss")));
    footerLayout->addStretch();
    m_count = makeMonoCaption(QString(), 9, 1, kCaptionColor);
    footerLayout->addWidget(m_count);
    outer->addWidget(footer);

    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        QScrollBar* bar = m_scroll->verticalScrollBar();
        if (value >= bar->maximum() - bar->pageStep())
            buildRowsNear(m_built, kRowsAhead);
    });

    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, [this] {
        m_selected = 0;
        refresh();
    });

    buildItems();
    refresh();
    m_search->setFocus();
}

CommandPalette::~CommandPalette() = default;

void CommandPalette::buildItems()
{
    KelvaneEngine* engine = m_engine;
    for (const Cue& cue : std::as_const(engine->runningOrder)) {
        // By id, looked up when chosen: the palette stays open while the running order
        // changes, and a moved cue must not put its neighbour on air.
        const QString id = cue.id;
        m_items.append({u"list.bullet.rectangle"_s, cue.title, cueKindWord(cue.kind), u"CUE"_s, [engine, id] {
                            const int index = indexOfCue(engine->runningOrder, id);
                            if (index >= 0)
                                engine->goLive(index, 0);
                        }});
    }
    for (const Song& song : std::as_const(engine->songs)) {
        const QString id = song.id;
        m_items.append({u"books.vertical"_s, song.title, song.artist, u"LIBRARY"_s,
                        [engine, id] { engine->setPreviewedSong(id); }});
    }
    const QString workspaces[] = {tr("Stage"), tr("Song"), tr("Edit"), tr("Bible"), tr("Looks"), tr("Cue Plan")};
    for (int i = 0; i < 6; ++i) {
        m_items.append({u"rectangle.3.group"_s, workspaces[i], QString(), tr("WORKSPACE"),
                        [this, i] { m_showWorkspace(i); }});
    }
    for (const Theme& theme : std::as_const(engine->themes)) {
        const QString id = theme.id;
        // "paintpalette" is no symbol of the icon set: the cell stays empty.
        m_items.append({u"paintpalette"_s, theme.name, u"Look"_s, u"LOOK"_s, [engine, id] { engine->setActiveTheme(id); }});
    }
    for (const ServiceTemplate& plan : std::as_const(engine->serviceTemplates)) {
        m_items.append({u"list.bullet.rectangle"_s, plan.name, u"Service Plan"_s, u"PLAN"_s,
                        [this] { m_showWorkspace(5); }});
    }
    for (const QString& preset : layoutPresetNames()) {
        m_items.append({u"rectangle.3.offgrid.fill"_s, layoutPresetTitle(preset), QString(), tr("LAYOUT"),
                        [this, preset] { m_applyLayout(preset); }});
    }
    m_folded.clear();
    m_folded.reserve(m_items.size());
    for (const Item& item : std::as_const(m_items))
        m_folded.append({item.title.toLower(), item.subtitle.toLower(), item.section.toLower()});
}

void CommandPalette::refresh()
{
    // Off screen while the rows change (see buildRows).
    QWidget* list = m_rows->parentWidget();
    list->hide();
    // Everything but the trailing stretch.
    while (m_rows->count() > 1) {
        QLayoutItem* item = m_rows->takeAt(0);
        if (QWidget* widget = item->widget()) {
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }

    const QString query = m_search->text().trimmed().toLower();
    m_filtered.clear();
    for (qsizetype i = 0; i < m_items.size(); ++i) {
        if (!passes(m_folded.at(i), query))
            continue;
        m_filtered.append(m_items.at(i));
        if (query.isEmpty() && m_filtered.size() == kEmptyQueryRows)
            break;
    }

    m_built = 0;
    if (m_filtered.isEmpty()) {
        auto* none = new QLabel(tr("No matches"));
        none->setFont(uiFont(12));
        none->setContentsMargins(16, 16, 16, 16);
        none->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
        m_rows->insertWidget(0, none);
    }
    buildRows(std::max(kRowBatch, m_selected + kRowsAhead));
    list->show();

    m_count->setText(m_filtered.size() == 1 ? tr("1 result") : tr("%1 results").arg(m_filtered.size()));
}

void CommandPalette::buildRows(int count)
{
    count = std::min(count, int(m_filtered.size()));
    if (count <= m_built)
        return;
    // The list is taken off screen while rows join it: a row shown in a shown list lays out
    // the whole list at once; shown again afterwards, the rows are laid out in one pass.
    QWidget* list = m_rows->parentWidget();
    if (list->isHidden()) {
        for (; m_built < count; ++m_built)
            m_rows->insertWidget(m_built, makePaletteRow(m_filtered.at(m_built), m_built == m_selected));
        return;
    }
    QScrollBar* bar = m_scroll->verticalScrollBar();
    const int scrolled = bar->value();
    list->hide();
    buildRows(count);
    list->show();
    // Laid out and sized now, so that the place the operator scrolled to is kept and a row
    // just built can be scrolled into view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    bar->setValue(scrolled);
}

void CommandPalette::buildRowsNear(int index, int margin)
{
    if (index + margin >= m_built)
        buildRows(m_built + kRowBatch);
}

void CommandPalette::select(int index)
{
    if (index == m_selected)
        return;
    buildRowsNear(index, kRowsAhead);
    // Only the two rows concerned change: rebuilding a long list per key would stall.
    const auto rowAt = [this](int k) -> QWidget* {
        return k >= 0 && k < m_built ? m_rows->itemAt(k)->widget() : nullptr;
    };
    if (QWidget* old = rowAt(m_selected))
        old->setStyleSheet(QString());
    m_selected = index;
    if (QWidget* row = rowAt(m_selected)) {
        row->setStyleSheet(u"#CmdRow{background:rgba(200,16,46,0.12);}"_s);
        m_scroll->ensureWidgetVisible(row, 0, 0);
    }
}

bool CommandPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_search || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_selected >= 0 && m_selected < m_filtered.size()) {
            // A copy: the action may reach back into the palette.
            const std::function<void()> action = m_filtered.at(m_selected).action;
            action();
            accept();
        }
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!m_filtered.isEmpty()) {
            const int step = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up ? -1 : 1;
            select(std::clamp(m_selected + step, 0, int(m_filtered.size()) - 1));
        }
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

} // namespace ryx
