// The theme editor's left column and the operations on whole themes: the THEMES and
// LOWER THIRD THEMES lists following the engine, picking, creating and deleting themes.

#include "editors/theme/EditorControls.h"
#include "editors/theme/SlideTemplateRules.h"
#include "editors/theme/ThemeEditorDialog.h"

#include "engine/KelvaneEngine.h"
#include "looks/SeededLowerThirdThemes.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// White at alpha 140 of 255, so about 55 percent opaque.
const QColor kCaptionColor(255, 255, 255, 140);

// The row is returned without a parent; the caller's addLayout takes it over and gives the caption
// and button their parent widget.
QHBoxLayout* headerRow(const QString& caption, QToolButton* button)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(makeMonoCaption(caption, 10, 2, kCaptionColor));
    row->addStretch();
    row->addWidget(button);
    return row;
}

// Tall enough for the rows and no more.
int rowsHeight(const QListWidget* list)
{
    // The frame counts twice, for the top and bottom edge, and so does the spacing, which lies on
    // both sides of a row. With a frame of 1, no spacing and three rows of 20 the result is 2 + 60
    // = 62; an empty list gives just its frame.
    int height = 2 * list->frameWidth();
    for (int row = 0; row < list->count(); ++row)
        height += list->sizeHintForRow(row) + 2 * list->spacing();
    return height;
}

// Current row and selection are separate states in Qt, and both matter here: deleteCurrentTheme
// reads the current row, deleteSelectedThemes the selection.
void clearCurrent(QListWidget* list)
{
    list->setCurrentRow(-1);
    list->clearSelection();
}

void appendThemeRow(QListWidget* list, const QString& name, const QString& id)
{
    // Passing the list to the constructor appends the item and makes the list its owner. The id
    // travels in UserRole, so rows can be found again even when two themes share a name.
    auto* item = new QListWidgetItem(name, list);
    item->setData(Qt::UserRole, id);
}

// The result points into the list passed in, so it holds only until that list changes. A theme
// that was created here but not yet saved gives nullptr.
const Theme* findTheme(const QList<Theme>& themes, const QString& id)
{
    const auto it = std::find_if(themes.cbegin(), themes.cend(), [&](const Theme& t) { return t.id == id; });
    return it == themes.cend() ? nullptr : &*it;
}

int rowOf(const QListWidget* list, const QString& id)
{
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == id)
            return row;
    }
    return -1;
}

} // namespace

// The connections capture this and read the list members when a signal arrives, which is why the
// handler of themeList can name lowerThirdThemeList before that list is created further down. The
// lists start empty; refreshThemeLists fills the two theme lists.
QWidget* ThemeEditorDialog::buildLeftColumn()
{
    auto* column = new QWidget(this);
    column->setFixedWidth(240);
    column->setStyleSheet(u"background:%1;"_s.arg(u"#080808"_s));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    QToolButton* newThemeButton = makeIconButton(u"plus.circle"_s, tr("New theme"));
    connect(newThemeButton, &QToolButton::clicked, this, [this] { newTheme(); });
    layout->addLayout(headerRow(tr("THEMES"), newThemeButton));

    themeList = new QListWidget(column);
    themeList->setObjectName(u"ThemesList"_s);
    // Several themes can be picked here for deleteSelectedThemes, which reads this list alone; the
    // lower third list allows one row at a time.
    themeList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(themeList, &QListWidget::currentRowChanged, this,
            [this](int row) { selectThemeRow(themeList, lowerThirdThemeList, row); });
    layout->addWidget(themeList);

    QToolButton* newLowerThirdButton = makeIconButton(u"plus.circle"_s, tr("New lower third theme"));
    connect(newLowerThirdButton, &QToolButton::clicked, this, [this] { newLowerThirdTheme(); });
    layout->addLayout(headerRow(tr("LOWER THIRD THEMES"), newLowerThirdButton));

    lowerThirdThemeList = new QListWidget(column);
    lowerThirdThemeList->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(lowerThirdThemeList, &QListWidget::currentRowChanged, this,
            [this](int row) { selectThemeRow(lowerThirdThemeList, themeList, row); });
    layout->addWidget(lowerThirdThemeList);

    QToolButton* addTemplateButton = makeIconButton(u"plus.circle"_s, tr("Add slide template"));
    addTemplateButton->setPopupMode(QToolButton::InstantPopup);
    addTemplateButton->setStyleSheet(
        u"QToolButton{border:none;background:transparent;}QToolButton::menu-indicator{image:none;width:0;}"_s);
    templateMenu = new QMenu(addTemplateButton);
    // The entries are filled in each time the menu is about to open, not once when the column is
    // built.
    connect(templateMenu, &QMenu::aboutToShow, this, [this] { populateTemplateMenu(); });
    addTemplateButton->setMenu(templateMenu);
    layout->addLayout(headerRow(tr("SLIDES"), addTemplateButton));

    templateList = new QListWidget(column);
    templateList->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    templateList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Clearing the list reports row -1, and code may make the row of the template already shown
    // current; neither may trigger another showTemplate.
    connect(templateList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != currentTemplateIndex)
            showTemplate(row);
    });
    // Qt emits itemChanged for changes made by code too, not only for a name the operator typed.
    connect(templateList, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { renameTemplate(item); });
    connect(templateList, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { showTemplateMenu(position); });
    layout->addWidget(templateList, 1);

    layout->addStretch();
    auto* deleteButton = new QPushButton(tr("Delete"), column);
    deleteButton->setCursor(Qt::PointingHandCursor);
    deleteButton->setStyleSheet(
        u"QPushButton{color:%1;background:transparent;border:none;text-align:left;}"_s.arg(u"#c8102e"_s));
    connect(deleteButton, &QPushButton::clicked, this, [this] { deleteCurrentTheme(); });
    layout->addWidget(deleteButton);
    return column;
}

// Rebuilds both theme lists from the engine and finds the edited theme's row again. If the engine
// no longer has that theme and it is not a new unsaved one, the window moves to the active theme,
// with a notice unless the deletion was started here.
void ThemeEditorDialog::refreshThemeLists()
{
    QListWidget* editedList = nullptr;
    int editedRow = -1;
    {
        // Unblocked, clearing the lists and setting the current row would run selectThemeRow,
        // which loads the engine's copy over the edits in the window.
        const QSignalBlocker blockThemes(themeList);
        const QSignalBlocker blockLowerThirds(lowerThirdThemeList);
        themeList->clear();
        lowerThirdThemeList->clear();
        for (const Theme& theme : engine->themes) {
            QListWidget* list = isLowerThirdTheme(theme) ? lowerThirdThemeList : themeList;
            appendThemeRow(list, theme.name, theme.id);
            if (theme.id == editedThemeId) {
                editedList = list;
                // The row just appended is the last one: as the third row of its list the edited
                // theme gets count 3 and row 2.
                editedRow = list->count() - 1;
            }
        }
        if (editedList) {
            // Once the engine holds the theme it counts as an ordinary one, so its later
            // disappearance is treated as a removal.
            pendingNewTheme = false;
        } else if (pendingNewTheme && editedTheme.id == editedThemeId) {
            // The new theme is not in the engine until Save or Make Active.
            editedList = isLowerThirdTheme(editedTheme) ? lowerThirdThemeList : themeList;
            // Name and id come from editedTheme here, hence the condition that its id matches
            // editedThemeId: otherwise the row would describe a different theme.
            appendThemeRow(editedList, editedTheme.name, editedTheme.id);
            editedRow = editedList->count() - 1;
        }
        if (editedList)
            editedList->setCurrentRow(editedRow);
    }
    // Content of 62 pixels keeps that height; content of 200 is cut to 150 and the list scrolls.
    themeList->setFixedHeight(std::min(150, rowsHeight(themeList)));
    lowerThirdThemeList->setFixedHeight(std::min(110, rowsHeight(lowerThirdThemeList)));

    // Nothing to switch when the edited theme has a row, or when the engine has no theme to fall
    // back on. The flag is cleared on this path as well, so it never silences a later removal.
    if (editedList || engine->themes.isEmpty()) {
        suppressRemovedNotice = false;
        return;
    }

    // The edited theme is gone: show the active one.
    const bool silently = suppressRemovedNotice;
    suppressRemovedNotice = false;
    editedThemeId = engine->activeTheme.id;
    // Only the list that holds the active theme gets a current row; rowOf gives -1 for the other,
    // which stays cleared. Signals are blocked because loadTheme is called once, explicitly,
    // below.
    for (QListWidget* list : {themeList, lowerThirdThemeList}) {
        const QSignalBlocker block(list);
        clearCurrent(list);
        const int row = rowOf(list, editedThemeId);
        if (row >= 0)
            list->setCurrentRow(row);
    }
    loadTheme(engine->activeTheme);
    if (activeStateUpdater)
        activeStateUpdater(true);
    if (silently)
        return;
    auto* notice = new QMessageBox(QMessageBox::Information, tr("Theme removed"),
                                   tr("The theme you were editing was deleted from the main window. Showing the "
                                      "active theme instead — your unsaved changes to the deleted theme were not "
                                      "saved."),
                                   QMessageBox::Ok, this);
    notice->setObjectName(u"ThemeRemovedNotice"_s);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    // Unlike exec, open returns at once, so the refresh finishes while the notice is still up. The
    // box therefore lives on the heap and deletes itself when closed.
    notice->open();
}

// Runs when the current row of either theme list changes, with otherList being the one that was
// not touched. Row -1, which a cleared list reports, is ignored.
void ThemeEditorDialog::selectThemeRow(QListWidget* list, QListWidget* otherList, int row)
{
    if (row < 0 || row >= list->count())
        return;
    {
        const QSignalBlocker block(otherList);
        // At most one theme may be current across both lists. deleteCurrentTheme asks themeList
        // first, so a row left current there would be deleted instead of the lower third theme
        // just picked.
        clearCurrent(otherList);
    }
    const QString id = list->item(row)->data(Qt::UserRole).toString();
    const Theme* theme = findTheme(engine->themes, id);
    if (!theme)
        return; // the provisional row of a new theme: its edits went when it was left
    editedThemeId = id;
    loadTheme(*theme);
    activeStateUpdater(id == engine->activeTheme.id);
}

void ThemeEditorDialog::newTheme()
{
    // The number is the row count before the new row is added: with three rows the name is "New
    // Theme 3". Names may repeat, since rows are told apart by id.
    const QString name = tr("New Theme %1").arg(themeList->count());
    Theme theme;
    theme.name = name;
    {
        const QSignalBlocker blockThemes(themeList);
        const QSignalBlocker blockLowerThirds(lowerThirdThemeList);
        // The current row too: the Delete button acts on it.
        clearCurrent(lowerThirdThemeList);
        // Making a row current adds it to an extended selection; the Delete key would take
        // the theme edited before along.
        themeList->clearSelection();
        appendThemeRow(themeList, name, theme.id);
        themeList->setCurrentRow(themeList->count() - 1);
    }
    // The id and the pending flag belong together: they let refreshThemeLists add the row again,
    // instead of reporting the theme as removed, while the engine does not know it.
    editedThemeId = theme.id;
    pendingNewTheme = true;
    loadTheme(theme);
    activeStateUpdater(false);
}

void ThemeEditorDialog::newLowerThirdTheme()
{
    const QString name = tr("New Lower Third Theme");
    // The id is made first because the theme and its row must carry the same one.
    const QString id = newUuidText();
    const Theme theme = makeSeededLowerThirdTheme(id, name, false);
    {
        const QSignalBlocker blockThemes(themeList);
        const QSignalBlocker blockLowerThirds(lowerThirdThemeList);
        clearCurrent(themeList);
        appendThemeRow(lowerThirdThemeList, name, id);
        // This list is single-selection, so making the row current replaces the old selection and
        // no clearSelection is needed, unlike in newTheme.
        lowerThirdThemeList->setCurrentRow(lowerThirdThemeList->count() - 1);
    }
    editedThemeId = id;
    pendingNewTheme = true;
    loadTheme(theme);
    activeStateUpdater(false);
}

void ThemeEditorDialog::deleteCurrentTheme()
{
    QListWidgetItem* item = themeList->currentItem();
    if (!item)
        item = lowerThirdThemeList->currentItem();
    // The last remaining theme cannot be deleted from here: with one theme in the engine the
    // button does nothing.
    if (!item || engine->themes.size() < 2)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    if (id.isEmpty())
        return;
    // Set before the removal, because the refresh that follows reads the flag to decide whether to
    // show the notice.
    if (id == editedThemeId)
        suppressRemovedNotice = true;
    engine->removeTheme(id);
}

void ThemeEditorDialog::deleteSelectedThemes()
{
    // The ids are collected as copies before anything is removed, since each removal rebuilds the
    // list and destroys its items.
    QStringList ids; // in list order, not in the order the rows were picked
    for (int row = 0; row < themeList->count(); ++row) {
        const QListWidgetItem* item = themeList->item(row);
        const QString id = item->data(Qt::UserRole).toString();
        if (item->isSelected() && !id.isEmpty())
            ids.append(id);
    }
    if (ids.isEmpty())
        return;
    const QString question = ids.size() == 1 ? tr("Delete this theme? This cannot be undone.")
                                             : tr("Delete %1 themes? This cannot be undone.").arg(ids.size());
    QMessageBox box(QMessageBox::Question, tr("Delete themes"), question, QMessageBox::Yes | QMessageBox::No, this);
    // Closing the box without an answer counts as No.
    if (box.exec() != QMessageBox::Yes)
        return;
    for (const QString& id : std::as_const(ids)) {
        // Each removal refreshes the lists, which moves the window to the active theme and
        // clears the flag; that theme may be the next to go, so the flag is set per step.
        if (id == editedThemeId)
            suppressRemovedNotice = true;
        engine->removeTheme(id);
    }
}

} // namespace ryx
