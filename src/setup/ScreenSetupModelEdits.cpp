/*
 * Changes a ScreenModel in place, keeping its screens and outputs in step through the output ids
 * that tie them together. Adding puts in the output first and then the screen assigned to it.
 * Removing strips the output's assignments first and then deletes the screens this emptied.
 */
#include "setup/ScreenSetupModelEdits.h"

#include "engine/screens/ScreenModelEdits.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString addNewScreen(ScreenModel& model, int role, const QString& name)
{
    // Both ids are taken before anything is added, so neither sees the other.
    const QString outputId = uniqueOutputId(model, role);
    const QString screenId = uniqueScreenId(model, role);

    Output output;
    output.id = outputId;
    output.name = defaultOutputName(model, role);
    output.kind = OutputKind::Placeholder;
    model.outputs.append(output);

    Screen screen;
    screen.id = screenId;
    const QString trimmed = name.trimmed();
    screen.name = trimmed.isEmpty() ? uniqueScreenName(model, ScreenRole(role)) : trimmed;
    screen.role = ScreenRole(role);
    screen.visibleLayers = kBaseLayerSet;
    screen.outputAssignments = {OutputAssignment{outputId, OutputAssignmentMode{}}};
    model.screens.append(screen);
    return screenId;
}

void renameOutput(ScreenModel& model, const QString& outputId, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    const auto index = findOutputIndex(model, outputId);
    if (!index)
        return;
    model.outputs[*index].name = trimmed;
    for (Screen& screen : model.screens) {
        if (screen.outputAssignments.size() == 1 && screen.outputAssignments.first().outputID == outputId) {
            screen.name = trimmed;
            return;
        }
    }
}

QList<RemovedScreen> removeOutput(ScreenModel& model, const QString& outputId)
{
    // Walking back to front keeps the places still to be visited unshifted.
    for (qsizetype i = model.outputs.size() - 1; i >= 0; --i)
        if (model.outputs.at(i).id == outputId)
            model.outputs.removeAt(i);

    // The flags go by place in the list, so all are set before the first screen is deleted.
    QList<bool> emptied(model.screens.size(), false);
    for (qsizetype i = 0; i < model.screens.size(); ++i) {
        QList<OutputAssignment>& assignments = model.screens[i].outputAssignments;
        const qsizetype before = assignments.size();
        assignments.removeIf([&outputId](const OutputAssignment& a) { return a.outputID == outputId; });
        emptied[i] = before > 0 && assignments.isEmpty();
    }

    // Only screens this removal emptied go; an empty screen of any role that was empty
    // before stays, and so does each role's first screen.
    const auto firstOfRole = [&model](qsizetype i) {
        for (qsizetype j = 0; j < i; ++j)
            if (model.screens.at(j).role == model.screens.at(i).role)
                return false;
        return true;
    };
    QList<RemovedScreen> removed;
    // Going from the back, a deletion leaves the flags and places of earlier screens valid. With
    // two screens of one role at 1 and 3, both emptied, 3 goes and 1 stays as its role's first.
    for (qsizetype i = model.screens.size() - 1; i >= 0; --i) {
        if (!emptied.at(i) || firstOfRole(i))
            continue;
        // Only later screens have gone so far, so i is still the place before the removal;
        // prepending turns the backward walk into ascending order.
        removed.prepend(RemovedScreen{model.screens.at(i), int(i)});
        model.screens.removeAt(i);
    }
    return removed;
}

} // namespace ryx
