/*
 * Shows the theme gallery with a short section on looks below it, and lets the user activate,
 * select and delete themes. The constructor lays both out once; afterwards rebuildThemes replaces
 * the tiles when the engine signals a theme change, and updateLooksSection refreshes the look
 * count and note. A tile's click goes to clickTheme and its context menu to showThemeMenu, which
 * may lead on to deleteThemes. They share the selection, which holds theme ids rather than tiles
 * and so outlives a rebuild.
 */
#include "workspaces/looks/LooksWorkspace.h"

#include "editors/LookEditorDialog.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kAccent(200, 16, 46);
const QColor kTileBorder(42, 42, 42);
const QColor kBackground(15, 15, 15);
// White at 40 percent: an alpha of 102 out of 255.
const QColor kCaption(255, 255, 255, 102);

QPushButton* makeHeaderButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(11));
    return button;
}

// The ids in the engine's order, which is also the order of the tiles.
QStringList themeIds(const KelvaneEngine* engine)
{
    QStringList ids;
    ids.reserve(engine->themes.size());
    for (const Theme& theme : engine->themes)
        ids.append(theme.id);
    return ids;
}

// The tile shows its parts but takes every click itself.
template <class W>
W* passThrough(W* widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    return widget;
}

// Every widget is made inside its parent before its style sheet is set: a sheet set earlier
// is worked out again when the widget moves into its parent, a third of a large rebuild.
QToolButton* makeThemeTile(const Theme& theme, bool selected, bool active, QWidget* parent)
{
    auto* tile = new QToolButton(parent);
    tile->setObjectName(u"ThemeTile"_s);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The swatch (96), the margins (8 each) and the spacing (8) take 120 of the 150, which leaves
    // 30 for the row with the name.
    tile->setMinimumHeight(150);
    // A selected tile shows as selected even when it is the active one.
    const QString border = selected ? u"rgba(255,255,255,0.85)"_s
                           : active ? kAccent.name(QColor::HexRgb)
                                    : kTileBorder.name(QColor::HexRgb);
    tile->setStyleSheet(u"QToolButton#ThemeTile{background:rgba(26,26,26,0.9);border:2px solid %1;border-radius:8px;"
                        "text-align:left;padding:0;}QToolButton#ThemeTile:hover{background:rgba(38,38,38,0.95);}"_s
                            .arg(border));

    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(8, 8, 8, 8);
    column->setSpacing(8);

    // The colours alone, whatever the theme's background mode.
    auto* swatch = passThrough(new QLabel(u"Aa"_s, tile));
    swatch->setFixedHeight(96);
    swatch->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    swatch->setContentsMargins(12, 12, 12, 12);
    swatch->setFont(semiBoldFont(26));
    swatch->setStyleSheet(u"background:%1;color:%2;border-radius:4px;"_s.arg(theme.background.name(QColor::HexRgb),
                                                                               theme.textColor.name(QColor::HexRgb)));
    column->addWidget(swatch);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    auto* name = passThrough(new QLabel(tile));
    setPlainLabelText(name, theme.name);
    name->setFont(uiFont(13));
    name->setStyleSheet(u"color:white;background:transparent;"_s);
    row->addWidget(name);
    row->addStretch();
    // Depends on active alone, so a tile that is both selected and active has the white border and
    // still carries the badge.
    if (active) {
        // A free function has no tr() of its own, so it borrows the translation context of the
        // class.
        QLabel* badge = passThrough(makeMonoLabel(LooksWorkspace::tr("LIVE"), 9, 1, Qt::white));
        // The label is made without a parent, so it gets one here, before its style sheet is set.
        badge->setParent(tile);
        badge->setStyleSheet(
            u"color:white;background:%1;border-radius:7px;padding:1px 5px;"_s.arg(kAccent.name(QColor::HexRgb)));
        row->addWidget(badge);
    }
    column->addLayout(row);
    return tile;
}

} // namespace

LooksWorkspace::LooksWorkspace(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , engine(engine)
{
    setObjectName(u"CenterStage"_s);
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    // The rule goes by object name, so child widgets do not take the background, except for the
    // themes header below, which is given the same name.
    setStyleSheet(u"#CenterStage{background:%1;}"_s.arg(kBackground.name(QColor::HexRgb)));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    root->addWidget(scroll);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    scroll->setWidget(content);

    // THEMES.
    auto* themes = new QVBoxLayout;
    themes->setSpacing(12);
    auto* themesHeader = new QWidget;
    themesHeader->setObjectName(u"CenterStage"_s);
    auto* themesRow = new QHBoxLayout(themesHeader);
    themesRow->setContentsMargins(0, 0, 0, 0);
    themesRow->setSpacing(8);
    themesRow->addWidget(makeMonoLabel(tr("THEMES"), 11, 2, kAccent));
    themeCountLabel = makeMonoLabel(QString::number(engine->themes.size()), 10, 0, kCaption);
    themesRow->addWidget(themeCountLabel);
    themesRow->addStretch();
    QPushButton* editThemes = makeHeaderButton(tr("Edit Themes"));
    // this->engine is the member: inside the constructor the bare name means the parameter, which
    // the lambda does not capture.
    connect(editThemes, &QPushButton::clicked, this, [this] { openThemeEditor(this->engine, window()); });
    themesRow->addWidget(editThemes);
    themes->addWidget(themesHeader);
    themeGrid = new QGridLayout;
    themeGrid->setHorizontalSpacing(12);
    themeGrid->setVerticalSpacing(12);
    for (int c = 0; c < 3; ++c)
        themeGrid->setColumnStretch(c, 1);
    // The grid has to be joined to the content's layout, through this line and the next, before
    // the first rebuildThemes. That method makes the tiles children of themeGrid->parentWidget(),
    // which is found by walking up the chain of layouts.
    themes->addLayout(themeGrid);
    column->addLayout(themes);

    rebuildThemes();
    // Both signals lead to a full rebuild: the active theme shows in a tile's border and badge,
    // the list of themes in the tiles and the count.
    connect(engine, &KelvaneEngine::themeChanged, this, &LooksWorkspace::rebuildThemes);
    connect(engine, &KelvaneEngine::themesChanged, this, &LooksWorkspace::rebuildThemes);

    // LOOKS: what a look is, until there are some, and the way to the look editor.
    auto* looks = new QVBoxLayout;
    looks->setSpacing(12);
    auto* looksHeader = new QWidget;
    auto* looksRow = new QHBoxLayout(looksHeader);
    looksRow->setContentsMargins(0, 0, 0, 0);
    looksRow->setSpacing(8);
    looksRow->addWidget(makeMonoLabel(tr("LOOKS"), 11, 2, kAccent));
    lookCountLabel = makeMonoLabel(u"0"_s, 10, 0, kCaption);
    looksRow->addWidget(lookCountLabel);
    looksRow->addStretch();
    QPushButton* editLooks = makeHeaderButton(tr("Edit Looks"));
    connect(editLooks, &QPushButton::clicked, this, [this] {
        LookEditorDialog dialog(this->engine, this);
        dialog.exec();
    });
    looksRow->addWidget(editLooks);
    looks->addWidget(looksHeader);
    lookNote = new QLabel(u"No Looks authored. A Look is a named per-screen theme assignment — for example, Worship's "
                          "audience screen on a warm theme while the stage screen runs a high-contrast cue list."_s);
    lookNote->setWordWrap(true);
    lookNote->setFont(uiFont(12));
    lookNote->setStyleSheet(
        u"color:rgba(255,255,255,0.45);background:rgba(26,26,26,0.4);border-radius:8px;padding:12px;"_s);
    looks->addWidget(lookNote);
    column->addLayout(looks);
    column->addStretch();

    // Replaces the "0" set above and settles whether the note shows, since looksChanged reports
    // later changes and not the present state.
    updateLooksSection();
    connect(engine, &KelvaneEngine::looksChanged, this, &LooksWorkspace::updateLooksSection);
}

LooksWorkspace::~LooksWorkspace() = default;

// The note explains what a look is, so it shows just while there are none.
void LooksWorkspace::updateLooksSection()
{
    lookCountLabel->setText(QString::number(engine->looks.size()));
    lookNote->setVisible(engine->looks.isEmpty());
}

void LooksWorkspace::rebuildThemes()
{
    // Tiles are hidden now and deleted later: the rebuild may come from a tile's own click.
    clearLayout(themeGrid);
    themeCountLabel->setText(QString::number(engine->themes.size()));
    const QStringList ids = themeIds(engine);
    // Comes before the tiles are made, because their borders are read from selection.ids, and a
    // deleted theme must not go on counting as selected.
    selection.retainOnly(ids);

    const QString activeId = engine->activeTheme.id;
    for (qsizetype i = 0; i < engine->themes.size(); ++i) {
        const Theme& theme = engine->themes.at(i);
        // The handlers need a copy of the id, as the reference to the theme is good for this pass
        // of the loop only.
        const QString id = theme.id;
        QToolButton* tile = makeThemeTile(theme, selection.ids.contains(id), id == activeId, themeGrid->parentWidget());
        // Each tile carries the id order it was drawn with. QStringList is implicitly shared, so
        // these captures do not copy the strings.
        connect(tile, &QToolButton::clicked, this, [this, id, ids] { clickTheme(id, ids); });
        tile->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the tile's own coordinates. Capturing the tile is sound because
        // it is also the sender, so the connection ends with it.
        connect(tile, &QWidget::customContextMenuRequested, this,
                [this, id, ids, tile](const QPoint& pos) { showThemeMenu(id, ids, tile->mapToGlobal(pos)); });
        // Three to a row: the theme at index 5 goes to row 1, column 2.
        themeGrid->addWidget(tile, int(i / 3), int(i % 3));
    }
}

// A result of 1 from the selection is handled as a plain click. Any other result leaves the active
// theme alone and just redraws the gallery, since a tile's border is fixed when the tile is made.
void LooksWorkspace::clickTheme(const QString& themeId, const QStringList& orderedIds)
{
    if (selection.click(themeId, orderedIds, QApplication::keyboardModifiers()) == 1) {
        // A plain click activates and leaves nothing selected, not even an anchor, so a
        // Shift-click right after it is a plain click too.
        selection = IdSelection();
        // The selection is emptied before this call, because the rebuild it sets off draws the
        // borders from it.
        engine->setActiveTheme(themeId); // its themeChanged rebuilds the gallery
        return;
    }
    rebuildThemes();
}

void LooksWorkspace::showThemeMenu(const QString& themeId, const QStringList& orderedIds, const QPoint& globalPos)
{
    // A right-click inside the selection stands for all of it, one outside it for that theme
    // alone. With three themes selected, the menu on one of them offers "Delete 3 themes", and on
    // a fourth "Delete theme", without changing the selection. "Make Active" applies to the
    // clicked theme in both cases.
    const int count = selection.ids.contains(themeId) ? int(selection.ids.size()) : 1;
    QMenu menu(this);
    QAction* makeActive = menu.addAction(tr("Make Active"));
    menu.addSeparator();
    QAction* remove = menu.addAction(count < 2 ? tr("Delete theme") : tr("Delete %1 themes").arg(count));
    // Acted on after the menu closed, on the themes as they are then.
    QAction* chosen = menu.exec(globalPos);
    // exec() returns null when the menu is dismissed, which matches neither action, so nothing
    // happens.
    if (chosen == makeActive)
        engine->setActiveTheme(themeId);
    else if (chosen == remove)
        deleteThemes(themeId, count, orderedIds);
}

void LooksWorkspace::deleteThemes(const QString& themeId, int count, const QStringList& orderedIds)
{
    // Collected into a list of its own, because a removal rebuilds the gallery and that trims the
    // selection while the loop below is still running.
    const QStringList ids = count < 2 ? QStringList{themeId} : selection.selectedInOrder(orderedIds);
    const qsizetype m = ids.size();
    // Counts the ids just gathered rather than using count, as a rebuild while the menu was open
    // may have trimmed the selection.
    const QString question = m < 2 ? tr("Delete this theme? This cannot be undone.")
                                   : tr("Delete %1 themes? This cannot be undone.").arg(m);
    // Any answer but Yes, closing the box included, leaves the themes and the selection as they
    // are.
    if (QMessageBox::question(this, tr("Delete themes"), question, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    // The engine keeps the last theme whatever is asked; each removal saves and rebuilds.
    for (const QString& id : ids)
        engine->removeTheme(id);
    // A theme the engine kept may still be selected, and emptying the selection sends no signal,
    // so the gallery is rebuilt once more by hand.
    selection = IdSelection();
    rebuildThemes();
}

} // namespace ryx
