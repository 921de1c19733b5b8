#include "setup/ScreenSetupDialog.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenModelEdits.h"
#include "render/widgets/WidgetFactories.h"

#include <QBoxLayout>
#include <QSettings>
#include <QToolButton>

using namespace Qt::StringLiterals;

// The output cards of a screen, the role's add button, selection, rename and removal.
namespace ryx {

void ScreenSetupDialog::addOutputCards(QBoxLayout* layout, const Screen& screen, const QColor& roleColour)
{
    Q_UNUSED(roleColour);
    if (!m_engine)
        return;
    for (const OutputAssignment& assignment : screen.outputAssignments) {
        const auto index = findOutputIndex(m_engine->screenModel, assignment.outputID);
        if (!index)
            continue;
        const Output& output = m_engine->screenModel.outputs.at(*index);
        auto* card = new QToolButton;
        card->setText(output.name);
        card->setCheckable(true);
        card->setChecked(output.id == currentOutputId());
        card->setProperty("ryxOutputId", output.id);
        card->installEventFilter(this);
        const QString id = output.id;
        connect(card, &QToolButton::clicked, this, [this, id] { selectOutput(id); });
        layout->addWidget(card);
    }
}

QToolButton* ScreenSetupDialog::buildAddToRoleButton(int role, const QString& roleName)
{
    Q_UNUSED(role);
    auto* add = new QToolButton;
    add->setText(u"+"_s);
    add->setToolTip(tr("Add to the %1 role: a new screen with its own content, or another destination for the "
                       "screen you already have.")
                        .arg(roleName.toLower()));
    add->setEnabled(m_engine != nullptr);
    return add;
}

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
    Q_UNUSED(outputId);
    Q_UNUSED(text);
    m_renamingOutputId.clear();
    rebuildList();
    rebuildDetail();
}

void ScreenSetupDialog::removeOutputWithUndo(const QString& outputId, const QString& name)
{
    Q_UNUSED(outputId);
    Q_UNUSED(name);
}

void ScreenSetupDialog::undoRemovedOutput(const UndoEntry& entry)
{
    reinsertOutput(m_engine->screenModel, entry.output, entry.screenId, entry.assignmentMode,
                   ScreenRole(entry.role));
    m_engine->persistScreens();
    emit m_engine->screensChanged();
    if (!entry.displayName.isEmpty())
        QSettings().setValue(u"screen/%1Display"_s.arg(entry.output.id), entry.displayName);
    m_selectedOutputId = entry.output.id;
}

} // namespace ryx
