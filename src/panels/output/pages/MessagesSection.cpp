/*
 * Builds the quick-screen page and moves texts between its fields, the settings store and the
 * engine. Four fixed rows are created once; below them a list box is emptied and refilled by
 * refresh(), which shows a live pill while a quick screen is on air and the stored presets and
 * recents otherwise. Typed and stored texts take the same path: the engine shows the text on the
 * current route, the text moves to the front of the recents, and the page refreshes. The lists are
 * not cached in members, so each action reads a list from the settings, changes it and writes it
 * back whole before refreshing.
 */
#include "panels/output/pages/MessagesSection.h"

#include "engine/KelvaneEngine.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "panels/output/pages/ElidedToolButton.h"
#include "panels/output/pages/PageFrame.h"
#include "panels/output/pages/TimerControls.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr auto kPresetsKey = "quickScreens/presets"_L1;
constexpr auto kRecentsKey = "quickScreens/recents"_L1;
// More recents are kept than shown: with ten stored, deleting one of the five visible entries lets
// the sixth move up into view.
constexpr qsizetype kKeptRecents = 10;
constexpr qsizetype kShownRecents = 5;
// Counted in UTF-16 units, as QString counts; prefix() may stop one unit earlier.
constexpr qsizetype kPresetNamePrefill = 30;

// A key that was never written gives an empty list, which refresh() takes as a section to leave
// out.
QStringList readList(QLatin1StringView key)
{
    // A one-entry list may come back as a plain string; anything else reads as empty.
    return QSettings().value(key).toStringList();
}

// Replaces the whole stored list, so callers must pass everything that is to be kept, not just the
// new entry.
void writeList(QLatin1StringView key, const QStringList& list)
{
    QSettings().setValue(key, list);
}

// A stored preset read back: the name before the first tab, the text after it (later
// tabs are part of the text). An entry without a tab, written elsewhere, stands for
// itself as both.
struct Preset {
    QString name;
    QString text;
};

// "Welcome<TAB>Hi<TAB>all" gives the name "Welcome" and the text "Hi<TAB>all", since only the
// first tab is searched for. An empty part is possible: "<TAB>Hi" has an empty name.
Preset splitPreset(const QString& entry)
{
    const qsizetype tab = entry.indexOf(u'\t');
    if (tab < 0)
        return {entry, entry};
    return {entry.left(tab), entry.mid(tab + 1)};
}

// The button has no parent yet; it gets one when the caller adds it to a layout that belongs to a
// widget.
QToolButton* monoTextButton(const QString& text, const QString& style)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(monoFontSpaced(9, 1.0));
    button->setStyleSheet(style);
    return button;
}

// The same size goes to the drawing and to the button's icon size, so the two must be changed
// together.
QToolButton* iconButton(const QString& icon, const QColor& color, int size)
{
    auto* button = new QToolButton;
    button->setIcon(tintedSvgIcon(icon, color, size));
    button->setIconSize(QSize(size, size));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QToolButton{border:none;background:transparent;}"_s);
    return button;
}

// The first `length` characters, without splitting a character drawn from two units.
QString prefix(const QString& text, qsizetype length)
{
    // With length 30, a high surrogate at index 29 has its other half at index 30, just past the
    // cut, so 29 units are taken instead. The test for a length above 0 keeps the index from
    // becoming -1.
    if (text.size() > length && length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace

MessagesSection::MessagesSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    QVBoxLayout* layout = setUpPageFrame(this, 8);
    layout->addWidget(buildHeaderRow());
    layout->addWidget(buildRouteRow());
    layout->addWidget(buildComposeRow());
    layout->addWidget(buildPresetNameRow());

    m_listBox = new QWidget;
    m_listLayout = new QVBoxLayout(m_listBox);
    m_listLayout->setContentsMargins(0, 0, 0, 0);
    m_listLayout->setSpacing(8);
    layout->addWidget(m_listBox);
    layout->addStretch();
    // Last in the constructor: refresh() uses the CLEAR button from the header row and the list
    // layout made just above.
    refresh();
}

QWidget* MessagesSection::buildHeaderRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makePanelCaption(tr("MESSAGES"), 11, 2.0, kPanelAccentColor, false));
    layout->addStretch();
    m_clearButton = monoTextButton(
        tr("CLEAR"), u"QToolButton{color:white;background:%1;border:none;border-radius:9px;padding:2px 6px;}"_s.arg(
                         kPanelAmberColor.name(QColor::HexRgb)));
    // Goes straight to the engine without a refresh here; the pill gives way to the lists when
    // refresh() is next called.
    connect(m_clearButton, &QToolButton::clicked, m_engine, &KelvaneEngine::clearQuickScreen);
    layout->addWidget(m_clearButton);
    return row;
}

QWidget* MessagesSection::buildRouteRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(makePanelCaption(tr("ROUTE"), 9, 1.5, panelWhite(128), false));

    // The position of a text in the list becomes its button id, and that id is the route number
    // sent to the engine, so the order ALL, STG, AUD must stay. m_route starts at 1, so STG begins
    // checked.
    m_routeGroup = addRouteButtons(layout, row, {tr("ALL"), tr("STG"), tr("AUD")}, m_route,
                                   {tr("Broadcast to every output (audience + stage)"),
                                    tr("Stage display only — operator → speaker channel"),
                                    tr("Audience only — ticker/announcement on the projector")});
    // idClicked reports clicks and not checks set by code, so the starting route comes from
    // m_route itself. A negative id, which a button group uses for "none", falls back to route 0.
    connect(m_routeGroup, &QButtonGroup::idClicked, this, [this](int id) { m_route = id < 0 ? 0 : id; });
    layout->addStretch();
    return row;
}

QWidget* MessagesSection::buildComposeRow()
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    m_messageField = new QLineEdit;
    m_messageField->setPlaceholderText(tr("Type a quick screen message…"));
    m_messageField->setFont(uiFont(12));
    layout->addWidget(m_messageField, 1);

    auto* show = new QPushButton(tr("SHOW"));
    show->setCursor(Qt::PointingHandCursor);
    show->setStyleSheet(accentPushButtonStyle());
    layout->addWidget(show);

    QToolButton* bookmark = iconButton(u"bookmark"_s, panelWhite(178), 13);
    bookmark->setToolTip(tr("Save current message as a preset"));
    layout->addWidget(bookmark);

    connect(show, &QPushButton::clicked, this, &MessagesSection::showTypedQuickScreen);
    connect(m_messageField, &QLineEdit::returnPressed, this, &MessagesSection::showTypedQuickScreen);
    connect(bookmark, &QToolButton::clicked, this, &MessagesSection::togglePresetNameRow);
    return row;
}

QWidget* MessagesSection::buildPresetNameRow()
{
    m_presetNameRow = new QWidget;
    // Hidden explicitly, so showing the page does not show this row along with its siblings.
    m_presetNameRow->hide();
    auto* layout = new QHBoxLayout(m_presetNameRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    m_presetNameField = new QLineEdit;
    m_presetNameField->setPlaceholderText(tr("Preset name"));
    m_presetNameField->setFont(uiFont(11));
    layout->addWidget(m_presetNameField, 1);

    auto* save = new QPushButton(tr("Save"));
    save->setStyleSheet(accentPushButtonStyle());
    layout->addWidget(save);
    connect(save, &QPushButton::clicked, this, &MessagesSection::saveQuickScreenPreset);
    return m_presetNameRow;
}

void MessagesSection::togglePresetNameRow()
{
    // isHidden() reads the row's own flag. isVisible() would also be false whenever the page
    // itself is not on screen, so it could not tell an open row from a closed one.
    m_presetNameRow->setVisible(m_presetNameRow->isHidden());
    // Runs on every toggle, so the name field starts again from the current message and a name
    // typed earlier is replaced.
    m_presetNameField->setText(prefix(m_messageField->text(), kPresetNamePrefill));
}

// Can be called at any time and repeatedly, since it starts from an emptied list and reads both
// the engine and the settings afresh. While a quick screen is on air the lists are left out
// altogether, so another stored text cannot be picked from here until it is taken down.
void MessagesSection::refresh()
{
    if (!m_listLayout)
        return;
    const bool onAir = m_engine->quickScreen.shown;
    m_clearButton->setVisible(onAir);
    clearLayout(m_listLayout);
    if (onAir) {
        addLivePill();
        return;
    }
    if (const QStringList presets = readList(kPresetsKey); !presets.isEmpty())
        addPresets(presets);
    if (const QStringList recents = readList(kRecentsKey); !recents.isEmpty())
        addRecents(recents);
}

void MessagesSection::addLivePill()
{
    // Scoped to the pill: a bare rule would frame every label inside it as well.
    auto* pill = new QWidget;
    pill->setObjectName(u"QuickScreenLivePill"_s);
    pill->setStyleSheet(u"#QuickScreenLivePill{background:rgba(87,199,115,0.15);"
                        "border:1px solid rgba(87,199,115,0.45);border-radius:4px;}"_s);
    auto* layout = new QHBoxLayout(pill);
    layout->setContentsMargins(8, 5, 8, 5);
    layout->setSpacing(6);
    auto* dot = new QLabel(u"●"_s);
    dot->setStyleSheet(u"color:%1;font-size:8px;"_s.arg(kPanelLiveGreenColor.name(QColor::HexRgb)));
    layout->addWidget(dot);
    layout->addWidget(makePanelCaption(tr("Quick Screen is live"), 11, 0, panelWhite(217), false));
    layout->addStretch();
    m_listLayout->addWidget(pill);
}

// Puts the chips side by side in one row, in stored order. Each chip carries two actions that need
// different data: the name button sends just the text, while the cross needs the complete stored
// entry.
void MessagesSection::addPresets(const QStringList& presets)
{
    m_listLayout->addWidget(makePanelCaption(tr("PRESETS"), 9, 1.5, panelWhite(128), false));
    auto* chipRow = new QWidget;
    auto* rowLayout = new QHBoxLayout(chipRow);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(4);
    rowLayout->setAlignment(Qt::AlignLeft);
    // The border colour is written as HexArgb because HexRgb would lose its transparency.
    const QString chipStyle = u"#QuickScreenChip{background:%1;border:1px solid %2;border-radius:10px;}"_s.arg(
        kPanelCardColor.name(QColor::HexRgb), panelAccent(115).name(QColor::HexArgb));
    for (const QString& entry : presets) {
        const Preset preset = splitPreset(entry);
        auto* chip = new QWidget;
        chip->setObjectName(u"QuickScreenChip"_s);
        chip->setStyleSheet(chipStyle);
        auto* chipLayout = new QHBoxLayout(chip);
        chipLayout->setContentsMargins(10, 3, 5, 3);
        chipLayout->setSpacing(3);

        auto* name = new QToolButton;
        // Only the label passes through mnemonicSafe(); the text that goes on air is captured
        // untouched below.
        name->setText(mnemonicSafe(preset.name));
        name->setCursor(Qt::PointingHandCursor);
        name->setFont(uiFont(11));
        name->setStyleSheet(u"QToolButton{color:white;background:transparent;border:none;}"_s);
        connect(name, &QToolButton::clicked, this, [this, text = preset.text] { showStoredQuickScreen(text); });
        chipLayout->addWidget(name);

        QToolButton* remove = iconButton(u"xmark"_s, panelWhite(110), 10);
        remove->setToolTip(tr("Delete preset"));
        // Deletion compares whole entries, so "Intro<TAB>Hello" goes while "Intro<TAB>Good
        // evening" stays. Capturing the name alone would not tell them apart.
        connect(remove, &QToolButton::clicked, this, [this, entry] { deleteQuickScreenPreset(entry); });
        chipLayout->addWidget(remove);
        rowLayout->addWidget(chip);
    }
    // Takes up the spare width, so the chips stay at the left.
    rowLayout->addStretch();
    m_listLayout->addWidget(chipRow);
}

void MessagesSection::addRecents(const QStringList& recents)
{
    auto* header = new QHBoxLayout;
    header->addWidget(makePanelCaption(tr("RECENT"), 9, 1.5, panelWhite(128), false));
    header->addStretch();
    QToolButton* clearAll = monoTextButton(
        tr("CLEAR ALL"), u"QToolButton{color:rgba(255,255,255,115);background:transparent;border:none;}"_s);
    connect(clearAll, &QToolButton::clicked, this, &MessagesSection::clearAllRecents);
    header->addWidget(clearAll);
    m_listLayout->addLayout(header);

    // first() requires a count no larger than the list, hence the minimum: three stored texts give
    // three rows, ten give five.
    for (const QString& text : recents.first(std::min(kShownRecents, recents.size()))) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        auto* entry = new ElidedToolButton(text);
        entry->setCursor(Qt::PointingHandCursor);
        entry->setFont(uiFont(11));
        entry->setToolButtonStyle(Qt::ToolButtonTextOnly);
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        entry->setStyleSheet(u"QToolButton{color:rgba(255,255,255,191);background:rgba(26,26,26,0.4);border:none;"
                             "border-radius:3px;padding:2px 6px;text-align:left;}"_s);
        connect(entry, &QToolButton::clicked, this, [this, text] { showStoredQuickScreen(text); });
        row->addWidget(entry, 1);

        QToolButton* remove = iconButton(u"xmark"_s, panelWhite(102), 11);
        connect(remove, &QToolButton::clicked, this, [this, text] { deleteQuickScreenRecent(text); });
        row->addWidget(remove);
        m_listLayout->addLayout(row);
    }
}

// Copies the field's text before anything else, so clearing the field later does not affect what
// was shown or remembered. A text of spaces stops here and stays in the field.
void MessagesSection::showTypedQuickScreen()
{
    const QString text = m_messageField->text().trimmed();
    if (text.isEmpty())
        return;
    // The engine is called before refresh(), which reads the engine's on-air flag to choose
    // between the pill and the lists.
    m_engine->showQuickScreen(text, m_route);
    rememberRecent(text);
    m_messageField->clear();
    refresh();
}

// Leaves the message field alone, so a half-typed message survives sending a preset or a recent.
// The current route applies, as the stored entries hold no route of their own.
void MessagesSection::showStoredQuickScreen(const QString& text)
{
    m_engine->showQuickScreen(text, m_route);
    rememberRecent(text);
    refresh();
}

void MessagesSection::rememberRecent(const QString& text)
{
    QStringList recents = readList(kRecentsKey);
    // Removing before prepending keeps a text from being listed twice: with A, B, C stored,
    // sending B gives B, A, C. The comparison is exact, so "Hello" and "hello" are separate
    // entries.
    recents.removeAll(text);
    recents.prepend(text);
    // Drops from the end, where the oldest texts are: an eleventh distinct text pushes out the
    // first of the ten.
    while (recents.size() > kKeptRecents)
        recents.removeLast();
    writeList(kRecentsKey, recents);
}

void MessagesSection::saveQuickScreenPreset()
{
    // The stored form splits at the first tab, so a tab in the name would move the split.
    QString name = m_presetNameField->text();
    name.replace(u'\t', u' ');
    // Trimmed after the replacement, so a tab at either end of the name goes too: "<TAB>Intro"
    // becomes " Intro" and then "Intro".
    name = name.trimmed();
    const QString text = m_messageField->text().trimmed();
    // With either part blank nothing is written and the row stays open, so the missing part can be
    // filled in.
    if (name.isEmpty() || text.isEmpty())
        return;
    QStringList presets = readList(kPresetsKey);
    // Appended without looking for an equal name, so two presets may share one. The message may
    // contain tabs, because reading splits at the first one only.
    presets.append(name + u'\t' + text);
    writeList(kPresetsKey, presets);
    m_presetNameField->clear();
    m_presetNameRow->hide();
    refresh();
}

void MessagesSection::deleteQuickScreenPreset(const QString& entry)
{
    QStringList presets = readList(kPresetsKey);
    // If the same name and text were saved twice, both copies go at once, as nothing distinguishes
    // them.
    presets.removeAll(entry);
    writeList(kPresetsKey, presets);
    refresh();
}

void MessagesSection::deleteQuickScreenRecent(const QString& text)
{
    QStringList recents = readList(kRecentsKey);
    // Matches the full text, not the shortened form a narrow row may display.
    recents.removeAll(text);
    writeList(kRecentsKey, recents);
    refresh();
}

void MessagesSection::clearAllRecents()
{
    // Removes the key itself, so the stored recents beyond the five shown go as well; reading a
    // missing key gives an empty list.
    QSettings().remove(kRecentsKey);
    refresh();
}

} // namespace ryx
