/*
 * Presents the engine's screen model as clickable cards and carries out the edits started from
 * them. An edit changes m_engine->screenModel, then persists it, then emits screensChanged; the
 * add, rename and remove paths finish by rebuilding the widgets. Handlers keep output ids rather
 * than indices or pointers, since edits shift the model's lists and rebuilds replace the cards.
 * Two members carry work between steps: m_renamingOutputId turns one card into an editor at the
 * next rebuild, and an UndoEntry holds what a removal took away.
 */
#include "setup/ScreenSetupDialog.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenModelEdits.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/windows/ConnectedDisplays.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"
#include "setup/ScreenSetupModelEdits.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The output cards of a screen, the role's add button, selection, rename and removal.
namespace ryx {

namespace {

// Room for a card's name: the 240 px column less the list's and the card's margins.
constexpr int kCardTextWidth = 240 - 2 * 8 - 2 * 10;

// Gives the small line under a card's name. A Spout output has none, so its card gets no caption.
// HDMI leaves the switch and depends on its display: no stored display reads "UNASSIGNED", a
// connected one shows its size, such as 1920×1080, and one that is not connected shows a dash for
// the size. The switch has no default, so a kind added later would also end up in the HDMI part.
QString cardStatus(const Output& output)
{
    const QString gap = u"  "_s;
    switch (output.kind) {
    case OutputKind::Ndi:
        return ScreenSetupDialog::tr("LIVE") + gap + ScreenSetupDialog::tr("NDI");
    case OutputKind::Sdi:
        return ScreenSetupDialog::tr("LIVE") + gap + ScreenSetupDialog::tr("SDI");
    case OutputKind::Placeholder:
        return ScreenSetupDialog::tr("UNASSIGNED") + gap + u"—"_s;
    case OutputKind::Spout:
        return {};
    case OutputKind::Hdmi:
        break;
    }
    if (output.displayUUID.isEmpty())
        return ScreenSetupDialog::tr("UNASSIGNED") + gap + u"—"_s;
    // The stored displayUUID is used as a display name here, and the lookup may return null.
    const QScreen* display = connectedDisplayNamed(output.displayUUID);
    const QString size = display ? u"%1×%2"_s.arg(display->size().width()).arg(display->size().height()) : u"—"_s;
    return ScreenSetupDialog::tr("LIVE") + gap + size;
}

// A name shown whole only in its tooltip: typed text, never markup, elided to the card.
QLabel* nameLabel(const QString& name, bool selected)
{
    // Created empty so that the plain-text format is in force before the name is set.
    QLabel* label = makeLabel(QString(), 13, QColor(255, 255, 255, selected ? 255 : 225), false);
    label->setObjectName(u"CardName"_s);
    label->setTextFormat(Qt::PlainText);
    // With the width ignored, a long name cannot push the column wider.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Cut to 204 px (240 - 16 - 20) in the label's own font, so the font must be set before this
    // measurement.
    label->setText(label->fontMetrics().elidedText(name, Qt::ElideRight, kCardTextWidth));
    // The tooltip is rich text, so the name is escaped, or a less-than sign in it would start a
    // tag. The pre-wrap style keeps repeated spaces as typed.
    label->setToolTip(u"<p style='white-space:pre-wrap'>%1</p>"_s.arg(name.toHtmlEscaped()));
    // The label covers part of the button; letting the mouse through keeps clicks and right-clicks
    // on the name working as clicks on the card.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

void ScreenSetupDialog::addOutputCards(QBoxLayout* layout, const Screen& screen, const QColor& roleColour)
{
    if (!m_engine)
        return;
    const ScreenModel& model = m_engine->screenModel;
    // The screen is looked up again by id, so the cards follow the engine's current assignments
    // rather than those in the caller's copy. Outputs are gathered as copies in assignment order,
    // and an assignment whose output no longer exists is passed over.
    QList<Output> outputs;
    for (const Screen& candidate : model.screens) {
        if (candidate.id != screen.id)
            continue;
        for (const OutputAssignment& assignment : candidate.outputAssignments)
            if (const auto index = findOutputIndex(model, assignment.outputID))
                outputs.append(model.outputs.at(*index));
        break;
    }

    const QString selectedId = currentOutputId();
    for (const Output& output : outputs) {
        const QString id = output.id;
        // The output being renamed gets an editor in place of its card. Nothing is edited in the
        // model until commitRename runs.
        if (id == m_renamingOutputId) {
            auto* editor = new QLineEdit(output.name);
            editor->setObjectName(u"RenameEditor"_s);
            editor->setFont(uiFont(12));
            editor->setStyleSheet(
                u"QLineEdit{background:%1;color:white;border:none;border-left:2px solid %2;padding:6px 10px;}"_s.arg(
                    QColor(26, 26, 26).name(QColor::HexRgb), QColor(200, 16, 46).name(QColor::HexRgb)));
            editor->setMinimumHeight(44);
            connect(editor, &QLineEdit::returnPressed, this, [this, editor, id] { commitRename(id, editor->text()); });
            // Return already committed and ended the rename; the editing-finished that
            // follows it (and the one from losing focus in the rebuild) then does nothing.
            connect(editor, &QLineEdit::editingFinished, this, [this, editor, id] {
                if (m_renamingOutputId == id)
                    commitRename(id, editor->text());
            });
            layout->addWidget(editor);
            // Shown at once, because a child added to a visible parent is otherwise shown later,
            // and a hidden editor cannot take the focus yet.
            editor->show();
            editor->setFocus(Qt::OtherFocusReason);
            editor->selectAll();
            continue;
        }

        const bool selected = id == selectedId;
        auto* card = new QToolButton;
        card->setObjectName(u"OutputCard"_s);
        card->setToolButtonStyle(Qt::ToolButtonTextOnly);
        card->setCursor(Qt::PointingHandCursor);
        card->setCheckable(true);
        card->setChecked(selected);
        QColor tint = roleColour;
        // An alpha of 60 out of 255 keeps the role colour a faint tint. It has to be written as
        // HexArgb, since HexRgb would drop the alpha and paint the card solid.
        tint.setAlpha(60);
        card->setStyleSheet(
            u"QToolButton{text-align:left;padding:6px 10px;border:none;border-radius:6px;background:%1;}"_s.arg(
                selected ? tint.name(QColor::HexArgb) : u"transparent"_s));
        card->setMinimumHeight(44);
        card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto* inner = new QVBoxLayout(card);
        inner->setContentsMargins(10, 6, 10, 6);
        inner->setSpacing(2);
        inner->addWidget(nameLabel(output.name, selected));
        const QString status = cardStatus(output);
        if (!status.isEmpty()) {
            QLabel* caption = makeMonoLabelWrapped(status, 9, 1, QColor(255, 255, 255, 120), false);
            caption->setObjectName(u"CardStatus"_s);
            caption->setAttribute(Qt::WA_TransparentForMouseEvents);
            inner->addWidget(caption);
        }
        // A tool button sizes itself from its own text and icon and ignores a layout placed inside
        // it. If the labels need 52 px, say with a larger font, the minimum must be raised from 44
        // to 52 or they would be squeezed.
        if (inner->minimumSize().height() > 44)
            card->setMinimumHeight(inner->minimumSize().height());

        connect(card, &QToolButton::clicked, this, [this, id] { selectOutput(id); });
        // Lets code that receives just the widget, as an event filter does, tell which output the
        // card stands for.
        card->setProperty("ryxOutputId", id);
        card->installEventFilter(this);
        card->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(card, &QWidget::customContextMenuRequested, this, [this, card, id](const QPoint& pos) {
            QMenu menu;
            QAction* rename = menu.addAction(tr("Rename…"));
            // exec blocks until the menu closes and returns null when it is dismissed, which also
            // counts as not choosing Rename.
            if (menu.exec(card->mapToGlobal(pos)) != rename)
                return;
            // Set before the rebuild, which reads it to decide which card becomes the editor.
            m_renamingOutputId = id;
            rebuildList();
        });
        layout->addWidget(card);
    }
}

// Builds the "+" button of one role, where 1 means stage. Without an engine it comes back disabled
// and without a menu, so the menu handlers below can use m_engine directly.
QToolButton* ScreenSetupDialog::buildAddToRoleButton(int role)
{
    auto* add = new QToolButton;
    add->setObjectName(u"RoleAddButton"_s);
    add->setText(u"+"_s);
    add->setCursor(Qt::PointingHandCursor);
    add->setToolButtonStyle(Qt::ToolButtonTextOnly);
    add->setStyleSheet(u"QToolButton{border:none;background:transparent;color:white;font-size:15px;}"
                       u"QToolButton::menu-indicator{image:none;width:0px;}"_s);
    add->setToolTip(role == 1 ? tr("Add to the stage role: a new screen with its own content, or another "
                                   "destination for the screen you already have.")
                              : tr("Add to the audience role: a new screen with its own content, or another "
                                   "destination for the screen you already have."));
    if (!m_engine) {
        add->setEnabled(false);
        return add;
    }
    auto* menu = new QMenu(add);
    // Shared ending of both menu actions. Leftover settings are cleared before screensChanged goes
    // out, so listeners do not pick up the values of an earlier output with the same id. The
    // handlers hold copies of this lambda, as the local is gone when they run.
    const auto added = [this](const QString& outputId) {
        startOutputClean(outputId);
        m_engine->persistScreens();
        emit m_engine->screensChanged();
        rebuildList();
    };
    connect(menu->addAction(tr("New screen — its own layers and theme")), &QAction::triggered, this,
            [this, role, added] {
                // addNewScreen returns a screen id, which has to be turned into the id of its
                // output; addScreen below returns an output id already.
                const QString screenId = addNewScreen(m_engine->screenModel, role, QString());
                added(screenIdOutput(screenId));
            });
    connect(menu->addAction(tr("Another output — same content, second destination")), &QAction::triggered, this,
            [this, role, added] { added(addScreen(m_engine->screenModel, role, QString())); });
    add->setMenu(menu);
    add->setPopupMode(QToolButton::InstantPopup);
    return add;
}

// Returns the first output assigned to the screen, or an empty string if the screen is unknown or
// has no assignment. Needs an engine.
QString ScreenSetupDialog::screenIdOutput(const QString& screenId) const
{
    for (const Screen& screen : m_engine->screenModel.screens)
        if (screen.id == screenId && !screen.outputAssignments.isEmpty())
            return screen.outputAssignments.first().outputID;
    return {};
}

void ScreenSetupDialog::startOutputClean(const QString& outputId)
{
    // An id freed by a removal comes back with the first free number: what the removed
    // output left in the store must not carry over to the new one.
    QSettings settings;
    // For an id X the three keys are screen/output/X, screen/XDisplay and screen/XColor.
    const QString recordKey = u"screen/output/%1"_s.arg(outputId);
    const QString displayKey = u"screen/%1Display"_s.arg(outputId);
    const QString colourKey = u"screen/%1Color"_s.arg(outputId);
    // A leftover record is overwritten with defaults, named after the id, and announced on the
    // bus. An id without a record is not announced.
    if (settings.contains(recordKey)) {
        Output fresh;
        fresh.id = fresh.name = outputId;
        writeOutputSettings(outputId, fresh);
        emit OutputBus::instance()->changed(outputId);
    }
    settings.remove(displayKey);
    settings.remove(colourKey);
    // A pending undo for this id would find it taken and restore nothing, yet still write the
    // removed output's display setting onto the new one.
    if (m_undo.kind == UndoEntry::RemovedOutput && m_undo.output.id == outputId)
        dismissUndo();
}

// Makes an output the selected one and drops any mirror selection with it. The role follows the
// output's screen; if the model knows no role for the id, the previous role stays. Choosing the
// output already selected returns early and rebuilds nothing.
void ScreenSetupDialog::selectOutput(const QString& outputId)
{
    if (outputId == m_selectedOutputId)
        return;
    m_selectedOutputId = outputId;
    m_selectedMirror = -1;
    if (m_engine)
        if (const auto role = roleOfOutput(m_engine->screenModel, outputId))
            m_selectedRole = *role == ScreenRole::Stage ? u"stage"_s : u"audience"_s;
    rebuildList();
    rebuildDetail();
}

void ScreenSetupDialog::commitRename(const QString& outputId, const QString& text)
{
    // Cleared before the rebuild, or the list would come back with the editor still open.
    m_renamingOutputId.clear();
    const QString name = text.trimmed();
    // Blank text leaves the name unchanged; the rebuild below still swaps the editor for the card.
    if (!name.isEmpty() && m_engine) {
        renameOutput(m_engine->screenModel, outputId, name);
        m_engine->persistScreens();
        emit m_engine->screensChanged();
    }
    rebuildList();
    rebuildDetail();
}

// Removes an output and offers to put it back. Whatever the undo needs is copied into the entry
// before removeOutput changes the model, because positions and assignment cannot be worked out
// afterwards.
void ScreenSetupDialog::removeOutputWithUndo(const QString& outputId, const QString& name)
{
    if (!m_engine)
        return;
    ScreenModel& model = m_engine->screenModel;
    const auto outputIndex = findOutputIndex(model, outputId);
    if (!outputIndex)
        return; // nothing to remove, and nothing an undo could put back

    UndoEntry entry;
    entry.kind = UndoEntry::RemovedOutput;
    entry.output = model.outputs.at(*outputIndex);
    entry.outputIndex = *outputIndex;
    int screenIndex = -1;
    // Finds the first screen that holds the output. The break leaves the inner loop, and the
    // screenIndex test in the outer condition then ends the search. If no screen holds it,
    // screenIndex stays -1.
    for (qsizetype i = 0; i < model.screens.size() && screenIndex < 0; ++i) {
        const Screen& screen = model.screens.at(i);
        for (qsizetype a = 0; a < screen.outputAssignments.size(); ++a) {
            if (screen.outputAssignments.at(a).outputID != outputId)
                continue;
            screenIndex = int(i);
            entry.screenId = screen.id;
            entry.assignmentMode = screen.outputAssignments.at(a).mode;
            entry.role = int(screen.role);
            entry.assignmentIndex = int(a);
            break;
        }
    }
    entry.displayName = QSettings().value(u"screen/%1Display"_s.arg(outputId)).toString();
    entry.message = tr("Removed “%1”").arg(name);

    // Removing an output can take its screen along. Just the screen found above is kept for the
    // undo, matched by its position before the removal.
    for (const RemovedScreen& gone : removeOutput(model, outputId)) {
        if (gone.index != screenIndex)
            continue;
        entry.screenRemoved = true;
        entry.removedScreen = gone.screen;
        entry.removedScreenIndex = gone.index;
    }
    m_engine->persistScreens();
    emit m_engine->screensChanged();

    // The selection moves to the first remaining output, or stays empty when none is left.
    m_selectedOutputId.clear();
    if (!model.outputs.isEmpty())
        m_selectedOutputId = model.outputs.first().id;
    showUndo(entry);
    rebuildList();
    rebuildDetail();
}

// Puts a removed output back at its former positions, in the output list and in its screen's
// assignments, then selects it. If its id is in use again, the model is left as it is, but it is
// still persisted and announced. Needs an engine.
void ScreenSetupDialog::undoRemovedOutput(const UndoEntry& entry)
{
    ScreenModel& model = m_engine->screenModel;
    const QString id = entry.output.id;
    if (!findOutputIndex(model, id)) {
        // The screen the removal deleted comes back where it stood, so the output returns
        // to its former screen rather than to the role's first.
        const bool screenThere = std::any_of(model.screens.cbegin(), model.screens.cend(),
                                             [&entry](const Screen& s) { return s.id == entry.screenId; });
        if (entry.screenRemoved && !screenThere) {
            Screen screen = entry.removedScreen;
            // reinsertOutput adds the assignment itself, so the copy goes in without its old ones
            // to avoid listing the output twice.
            screen.outputAssignments.clear();
            // The list may have shrunk since the removal: a former index of 3 in a list of 2
            // becomes 2, the end.
            model.screens.insert(std::clamp<qsizetype>(entry.removedScreenIndex, 0, model.screens.size()), screen);
        }
        reinsertOutput(model, entry.output, entry.screenId, entry.assignmentMode, ScreenRole(entry.role));
        // reinsertOutput appends; move the output and its assignment back to their places.
        if (entry.outputIndex >= 0 && entry.outputIndex < model.outputs.size() - 1)
            model.outputs.move(model.outputs.size() - 1, entry.outputIndex);
        for (Screen& screen : model.screens) {
            QList<OutputAssignment>& assignments = screen.outputAssignments;
            // The screen that received the output is recognised by having it as its last
            // assignment, which holds only until the move below.
            if (assignments.isEmpty() || assignments.last().outputID != id)
                continue;
            if (entry.assignmentIndex >= 0 && entry.assignmentIndex < assignments.size() - 1)
                assignments.move(assignments.size() - 1, entry.assignmentIndex);
            break;
        }
    }
    m_engine->persistScreens();
    emit m_engine->screensChanged();
    // An empty name means no display was stored at removal, so the key is not created.
    if (!entry.displayName.isEmpty())
        QSettings().setValue(u"screen/%1Display"_s.arg(id), entry.displayName);
    m_selectedOutputId = id;
}

} // namespace ryx
