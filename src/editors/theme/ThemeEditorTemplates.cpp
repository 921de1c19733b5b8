// The theme editor's slide templates: the SLIDES list, the "Add slide template" menus, the
// list's context menu (Rename, Duplicate, Use for, Delete) and the layout reset. Template
// changes stay in the edited theme until Save or Make Active.

#include "editors/theme/SlideTemplateRules.h"
#include "editors/theme/ThemeEditorDialog.h"

#include "looks/BuiltInLooks.h"
#include "looks/CompareLooks.h"
#include "looks/LowerThirdPresets.h"
#include "panels/PlainText.h"
#include "render/canvas/CanvasObject.h"
#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/TintedSvg.h"

#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Any content other than lyrics or scripture gets the general lower-third icon, so a new kind
// still has one.
QString lowerThirdIconName(const QString& content)
{
    if (content == u"lyrics"_s)
        return u"music.note"_s;
    if (content == u"scripture"_s)
        return u"book"_s;
    return u"text.below.photo"_s;
}

// Returns the position of the first template with this id, or -1. Positions shift when templates
// are added, moved or removed, so code that waits for the user keeps the id and asks here
// afterwards.
int indexOfTemplate(const QList<ContentTemplate>& templates, const QString& id)
{
    const auto it =
        std::find_if(templates.cbegin(), templates.cend(), [&](const ContentTemplate& t) { return t.id == id; });
    return it == templates.cend() ? -1 : int(it - templates.cbegin());
}

// True when at least one object has a motion with its `change` part set. The motion is tested
// first because `change` is read through it; a template without objects gives false.
bool hasContentChangeMotion(const ContentTemplate& slideTemplate)
{
    return std::any_of(slideTemplate.objects.cbegin(), slideTemplate.objects.cend(),
                       [](const ThemeObject& object) { return object.motion && object.motion->change; });
}

// The window's tr() for the built-in looks' and presets' names, which are data.
QString translatedName(const QString& name)
{
    // The lookup uses the dialog's translation context, so a name without an entry there comes
    // back unchanged.
    return ThemeEditorDialog::tr(name.toUtf8().constData());
}

// A name as a menu entry: "Rise & Reveal" must not lose its "&" to a shortcut letter.
QString menuEntry(const QString& name)
{
    return mnemonicSafe(translatedName(name));
}

// The common end of every "add" action. The canvas is written back to its template before another
// one is shown, so edits not yet stored are kept. The new template goes last and is opened: with
// four templates after the append, index 3 is shown.
void appendTemplate(ThemeEditorDialog& dialog, const ContentTemplate& slideTemplate)
{
    dialog.syncCanvasToTemplate();
    dialog.editedTheme.slides.append(slideTemplate);
    dialog.rebuildTemplateList();
    dialog.showTemplate(int(dialog.editedTheme.slides.size()) - 1);
}

} // namespace

void ThemeEditorDialog::rebuildTemplateList()
{
    // Holds back the list's signals until the function returns, so clearing, filling and selecting
    // a row are not taken for actions of the user.
    const QSignalBlocker block(templateList);
    templateList->clear();
    for (const ContentTemplate& slideTemplate : std::as_const(editedTheme.slides)) {
        auto* item = new QListWidgetItem(slideTemplate.name, templateList);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        if (slideTemplate.isLowerThird())
            item->setIcon(
                tintedSvgIcon(lowerThirdIconName(slideTemplate.lowerThirdContent), QColor(255, 255, 255, 170), 12));
    }
    // With an index of -1, which the menu actions set before they call this, no row is selected
    // here; the showTemplate call that follows them picks the template.
    if (currentTemplateIndex >= 0 && currentTemplateIndex < templateList->count())
        templateList->setCurrentRow(currentTemplateIndex);
    if (templateTooltipUpdater)
        templateTooltipUpdater();
    // Exactly as tall as its rows, so no empty space shows below them.
    int height = 2 * templateList->frameWidth();
    // Spacing counts on both sides of a row. With a frame of 1, spacing of 2 and three rows of 24,
    // the height is 2 + 3 * (24 + 4) = 86.
    for (int row = 0; row < templateList->count(); ++row)
        height += templateList->sizeHintForRow(row) + 2 * templateList->spacing();
    // The height is only an upper limit; with a minimum of 0 the layout may make the list shorter.
    templateList->setMinimumHeight(0);
    templateList->setMaximumHeight(height);
}

// Takes the edited text of a list row into the template at the same position, which relies on rows
// and slides having the same order. Surrounding spaces are dropped, and a name that is empty after
// that is refused.
void ThemeEditorDialog::renameTemplate(QListWidgetItem* item)
{
    const int row = templateList->row(item);
    if (row < 0 || row >= editedTheme.slides.size())
        return;
    const QString name = item->text().trimmed();
    if (name.isEmpty()) {
        // setText would emit itemChanged again, so the signals are held back while the old name is
        // restored.
        const QSignalBlocker block(templateList);
        item->setText(editedTheme.slides.at(row).name);
        return;
    }
    editedTheme.slides[row].name = name;
}

// Fills the menu anew for the kind of theme being edited: lower-third themes offer built-in looks
// and comparisons, other themes full-slide layouts. The "Lower Third" presets follow in both
// cases.
void ThemeEditorDialog::populateTemplateMenu()
{
    templateMenu->clear();
    if (isLowerThirdTheme(editedTheme)) {
        const std::pair<QString, QString> kinds[] = {{u"lyrics"_s, tr("Lyrics")}, {u"scripture"_s, tr("Bible")}};
        for (const auto& [kind, title] : kinds) {
            QMenu* submenu = templateMenu->addMenu(title);
            const QList<ContentTemplate> looks = builtInLooksForKind(kind);
            // Two passes over the same looks put each one under exactly one heading: gallery
            // presets under Static first, the rest under Animated.
            for (const bool gallery : {true, false}) {
                submenu->addSection(gallery ? tr("Static") : tr("Animated"));
                for (const ContentTemplate& look : looks) {
                    if (isGalleryPresetId(look.id) != gallery)
                        continue;
                    // The action keeps a copy of the id, since `looks` is gone when it is clicked.
                    // The look is then searched for again, and nothing is added if it is not
                    // found.
                    const QString id = look.id;
                    submenu->addAction(menuEntry(look.name), this, [this, id] {
                        if (const std::optional<ContentTemplate> found = findBuiltInLook(id))
                            addTemplateFromLook(*found);
                    });
                }
            }
        }
        templateMenu->addSeparator();
        for (const int translations : {2, 3, 4})
            templateMenu->addAction(tr("Compare %1 Translations").arg(translations), this,
                                    [this, translations] { addCompareLowerThirdTemplate(translations); });
    } else {
        // `text` is the translated caption and `name` the fixed key handed to addTemplateByName,
        // so the layout chosen does not depend on the interface language.
        const auto add = [this](const QString& text, const QString& name) {
            templateMenu->addAction(text, this, [this, name] { addTemplateByName(name); });
        };
        add(tr("Lyrics"), u"Lyrics"_s);
        add(tr("Bible"), u"Bible"_s);
        add(tr("Title"), u"Title"_s);
        add(tr("Blank"), u"Blank"_s);
        templateMenu->addSeparator();
        add(tr("Compare 2 Translations"), u"Compare 2"_s);
        add(tr("Compare 3 Translations"), u"Compare 3"_s);
        add(tr("Compare 4 Translations"), u"Compare 4"_s);
    }
    templateMenu->addSeparator();
    QMenu* presets = templateMenu->addMenu(tr("Lower Third"));
    for (const ContentTemplate& preset : builtInLowerThirdPresets()) {
        const QString id = preset.id;
        presets->addAction(menuEntry(preset.name), this, [this, id] { addLowerThirdPresetTemplate(id); });
    }
}

// The layout is built from the theme as it stands before appendTemplate writes the canvas back.
void ThemeEditorDialog::addTemplateByName(const QString& name)
{
    const QString suffix = newUuidText().left(6);
    appendTemplate(*this, builtInLayoutFor(editedTheme, name, suffix));
}

void ThemeEditorDialog::addTemplateFromLook(const ContentTemplate& look)
{
    appendTemplate(*this, makeLowerThirdThemeFromPreset(look, translatedName(look.name)));
}

// An id that matches no preset adds nothing.
void ThemeEditorDialog::addLowerThirdPresetTemplate(const QString& presetId)
{
    const std::optional<ContentTemplate> preset = findLowerThirdPreset(presetId);
    if (!preset)
        return;
    appendTemplate(*this, makeLowerThirdTheme(*preset, translatedName(preset->name)));
}

void ThemeEditorDialog::addCompareLowerThirdTemplate(int translations)
{
    // Decided on the stored templates, before adding synchronises the canvas.
    const int scripture = templateUsedFor(editedTheme.slides, u"scripture"_s);
    // The new comparison follows the template now used for scripture: it is animated if that one
    // has content-change motion. Without a scripture template the index is -1, the test stops
    // there and the result is not animated.
    const bool animated = scripture >= 0 && hasContentChangeMotion(editedTheme.slides.at(scripture));
    // max stops a negative count from wrapping round in the conversion: -1 would become the
    // largest std::size_t value.
    addTemplateFromLook(makeComparePreset(std::size_t(std::max(translations, 0)), animated));
}

void ThemeEditorDialog::showTemplateMenu(const QPoint& position)
{
    QListWidgetItem* item = templateList->itemAt(position);
    // A click below the last row hits no item, which gives -1 and opens no menu.
    const int row = item ? templateList->row(item) : -1;
    if (row < 0 || row >= editedTheme.slides.size())
        return;
    // Done before the template is read, so the slot count and the other conditions reflect what is
    // on the canvas.
    syncCanvasToTemplate();
    const ContentTemplate& chosen = editedTheme.slides.at(row);
    // Id and content are copied because `chosen` refers into the slides list, which may be
    // replaced while the menu is open.
    const QString templateId = chosen.id;
    const QString content = chosen.lowerThirdContent;
    // "Use for" is offered only for a template with lower-third content and no verse slots that is
    // not already the one in use for that content.
    const bool offerUseFor = !content.isEmpty() && chosen.verseSlotCount() == 0
        && templateUsedFor(editedTheme.slides, content) != row;

    QMenu menu(this);
    QAction* rename = menu.addAction(tr("Rename"));
    QAction* duplicate = menu.addAction(tr("Duplicate"));
    // Stays null when the entry is not offered. `picked` is known to be non-null by the time they
    // are compared, so that branch cannot then match.
    QAction* useFor = nullptr;
    if (offerUseFor)
        useFor = menu.addAction(tr("Use for %1").arg(content == u"lyrics"_s ? tr("Lyrics") : tr("Bible")));
    menu.addSeparator();
    QAction* remove = menu.addAction(tr("Delete"));
    remove->setEnabled(canDeleteTemplate(editedTheme, row));
    QAction* picked = menu.exec(templateList->viewport()->mapToGlobal(position));
    if (!picked)
        return;

    // The engine may have reloaded the window while the menu was open.
    const int index = indexOfTemplate(editedTheme.slides, templateId);
    if (index < 0)
        return;
    if (picked == rename) {
        if (QListWidgetItem* shown = templateList->item(index))
            templateList->editItem(shown);
        return;
    }
    // Must come before the list changes: currentTemplateIndex still names the canvas's own
    // template here, and a duplicate then includes the latest canvas edits.
    syncCanvasToTemplate();
    if (picked == duplicate) {
        editedTheme.slides.insert(index + 1, duplicateTemplate(editedTheme.slides.at(index)));
        // The insertion shifts later templates; the canvas must not be written into one.
        currentTemplateIndex = -1;
        rebuildTemplateList();
        showTemplate(index + 1);
    } else if (picked == useFor) {
        // Asked again because the list may have changed while the menu was open.
        const int used = templateUsedFor(editedTheme.slides, content);
        if (used < 0)
            return;
        // Puts the chosen template where the used one stood and pushes that one down: moving index
        // 3 to 1 turns A, B, C, D into A, D, B, C.
        editedTheme.slides.move(index, used);
        currentTemplateIndex = -1;
        rebuildTemplateList();
        showTemplate(used);
    } else if (picked == remove) {
        editedTheme.slides.removeAt(index);
        // The index may now name the template after the deleted one, or none, so the canvas is
        // detached from it before another template is shown.
        currentTemplateIndex = -1;
        rebuildTemplateList();
        // Shows the template that moved into the gap, or the new last one: deleting index 3 of
        // four leaves three and shows index 2.
        showTemplate(std::min(index, int(editedTheme.slides.size()) - 1));
    }
}

// Replaces the canvas objects with those of the built-in layout that the template's name selects.
// Only the objects are taken from that layout, so the template keeps its own id, name and content.
void ThemeEditorDialog::resetTemplateLayout()
{
    if (currentTemplateIndex < 0 || currentTemplateIndex >= editedTheme.slides.size())
        return;
    const QString name = editedTheme.slides.at(currentTemplateIndex).name;
    QMessageBox box(QMessageBox::Question, tr("Reset layout"),
                    tr("Replace the objects in the “%1” template with the built-in layout?\n\nThis cannot be undone "
                       "with Close — use Undo if you change your mind.")
                        .arg(name),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText); // the name is the operator's
    // Pressing Enter without choosing keeps the present objects.
    box.setDefaultButton(QMessageBox::No);
    // Theme and template are remembered here and compared after the question closes, so the answer
    // applies only to the template it was asked about.
    const QString themeId = editedThemeId;
    const int index = currentTemplateIndex;
    if (box.exec() != QMessageBox::Yes)
        return;
    // The question ran the event loop: a theme loaded meanwhile keeps its own objects.
    if (editedThemeId != themeId || currentTemplateIndex != index)
        return;
    const QString suffix = newUuidText().left(6);
    const ContentTemplate layout = builtInLayoutFor(editedTheme, name, suffix);
    canvas->setObjects(toCanvasObjects(layout.objects));
    // Emitted once the new objects are in place, so the replacement counts as a finished edit. The
    // object list and inspector are rebuilt afterwards because their rows still describe the old
    // objects.
    emit canvas->committed();
    rebuildObjectList();
    rebuildInspector();
}

} // namespace ryx
