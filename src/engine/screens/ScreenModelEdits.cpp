/*
 * Edits a screen model that the caller owns, finding free ids and names by scanning its lists.
 * Screens refer to outputs only by id, through their assignments, so an output is shown on a
 * screen once both the output and a matching assignment exist. Adding and putting back follow the
 * same path: append the output, look for a screen to take the assignment, and create a screen only
 * when none fits. Changing an output's id therefore means updating both lists.
 */
#include "engine/screens/ScreenModelEdits.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

bool hasOutputId(const ScreenModel& model, const QString& id)
{
    return std::any_of(model.outputs.begin(), model.outputs.end(), [&](const Output& o) { return o.id == id; });
}

bool hasOutputName(const ScreenModel& model, const QString& name)
{
    return std::any_of(model.outputs.begin(), model.outputs.end(), [&](const Output& o) { return o.name == name; });
}

bool hasScreenId(const ScreenModel& model, const QString& id)
{
    return std::any_of(model.screens.begin(), model.screens.end(), [&](const Screen& s) { return s.id == id; });
}

bool hasScreenName(const ScreenModel& model, const QString& name)
{
    return std::any_of(model.screens.begin(), model.screens.end(), [&](const Screen& s) { return s.name == name; });
}

const Screen* screenOfOutput(const ScreenModel& model, const QString& outputId)
{
    // The result points into model.screens, so it must not be used after that list changes.
    for (const Screen& screen : model.screens) {
        for (const OutputAssignment& assignment : screen.outputAssignments) {
            if (assignment.outputID == outputId)
                return &screen;
        }
    }
    return nullptr;
}

// Renames the output `from` to `to`, with the assignments that name it, unless another
// output already has that id.
void renameOutput(ScreenModel& model, const QString& from, const QString& to)
{
    // Taking an id that is in use would make two outputs answer to the same assignments, so the
    // output then keeps its old id.
    if (from == to || hasOutputId(model, to))
        return;
    for (Output& output : model.outputs) {
        if (output.id == from)
            output.id = to;
    }
    // An assignment left on the old id would no longer lead to any output, and the screen would
    // lose it.
    for (Screen& screen : model.screens) {
        for (OutputAssignment& assignment : screen.outputAssignments) {
            if (assignment.outputID == from)
                assignment.outputID = to;
        }
    }
}

} // namespace

QString defaultScreenName(int role)
{
    return screenRoleDisplayName(role) + " Main"_L1;
}

QString defaultOutputName(const ScreenModel& model, int role)
{
    const QString base = screenRoleDisplayName(role) + " Output"_L1;
    if (!hasOutputName(model, base))
        return base;
    // At most outputs.size() names are taken, so one of the next outputs.size() + 1 is free.
    for (qsizetype n = 2;; ++n) {
        const QString name = u"%1 %2"_s.arg(base).arg(n);
        if (!hasOutputName(model, name))
            return name;
    }
}

QString uniqueOutputId(const ScreenModel& model, int role)
{
    const QString key = screenRoleKey(role);
    // Takes the lowest free number, not the highest plus one: with the key "stage" and "stage-1"
    // and "stage-3" in use, the result is "stage-2". The id of a removed output can therefore be
    // given out again.
    for (qsizetype n = 1;; ++n) {
        const QString id = u"%1-%2"_s.arg(key).arg(n);
        if (!hasOutputId(model, id))
            return id;
    }
}

QString uniqueScreenId(const ScreenModel& model, int role)
{
    const QString base = screenRoleKey(role) + "-main"_L1;
    if (!hasScreenId(model, base))
        return base;
    // The base without a number counts as the first, so numbering starts at 2.
    for (qsizetype n = 2;; ++n) {
        const QString id = u"%1-%2"_s.arg(base).arg(n);
        if (!hasScreenId(model, id))
            return id;
    }
}

QString addScreen(ScreenModel& model, int role, const QString& outputName)
{
    // A role outside the table is the audience role everywhere it is named, so it is here too.
    if (role < int(ScreenRole::Audience) || role > int(ScreenRole::Confidence))
        role = int(ScreenRole::Audience);
    Output output;
    output.id = uniqueOutputId(model, role);
    output.name = outputName.trimmed();
    // A name of nothing but spaces is empty after trimming and also gets the default. A name that
    // was passed in is not compared with those of other outputs; only the default is made unique.
    if (output.name.isEmpty())
        output.name = defaultOutputName(model, role);
    output.kind = OutputKind::Placeholder;
    const QString id = output.id;
    model.outputs.append(output);

    const OutputAssignment assignment{id, {}};
    // Returning at the first match keeps the new output on one screen even when several screens
    // share the role.
    for (Screen& screen : model.screens) {
        if (int(screen.role) == role) {
            screen.outputAssignments.append(assignment);
            return id;
        }
    }
    Screen screen;
    screen.id = uniqueScreenId(model, role);
    screen.name = defaultScreenName(role);
    // The range check at the top has already replaced a role outside the table, so the cast yields
    // a known one.
    screen.role = ScreenRole(role);
    screen.outputAssignments = {assignment};
    model.screens.append(screen);
    return id;
}

void addDefaultScreens(ScreenModel& model)
{
    // The returned ids are kept because their numbers depend on which ids the model already uses.
    // The renames below need them to find the right outputs.
    const QString audience = addScreen(model, int(ScreenRole::Audience), QString());
    const QString stage = addScreen(model, int(ScreenRole::Stage), QString());
    // Renaming after attaching works because the assignments follow the id. An output created as
    // "audience-1" becomes "audience", and its screen still finds it.
    renameOutput(model, audience, u"audience"_s);
    renameOutput(model, stage, u"stage"_s);
}

std::optional<int> findOutputIndex(const ScreenModel& model, const QString& outputId)
{
    for (qsizetype i = 0; i < model.outputs.size(); ++i) {
        if (model.outputs[i].id == outputId)
            return int(i);
    }
    return std::nullopt;
}

std::optional<ScreenRole> roleOfOutput(const ScreenModel& model, const QString& outputId)
{
    if (const Screen* screen = screenOfOutput(model, outputId))
        return screen->role;
    return std::nullopt;
}

QString screenIdOfOutput(const ScreenModel& model, const QString& outputId)
{
    const Screen* screen = screenOfOutput(model, outputId);
    return screen ? screen->id : QString();
}

void setOutputKind(ScreenModel& model, const QString& outputId, int kind)
{
    // The condition asks whether an index was found, not whether it is nonzero, so the output at
    // position 0 is updated too. The cast does not check the range, so the caller has to pass a
    // valid kind.
    if (const std::optional<int> index = findOutputIndex(model, outputId))
        model.outputs[*index].kind = OutputKind(kind);
}

QString uniqueScreenName(const ScreenModel& model, ScreenRole role)
{
    const QString name = defaultScreenName(int(role));
    if (!hasScreenName(model, name))
        return name;
    // The numbered form says "Screen" in place of "Main": for a role displayed as "Stage", a taken
    // "Stage Main" leads to "Stage Screen 2", then "Stage Screen 3".
    const QString display = screenRoleDisplayName(int(role));
    for (qsizetype n = 2;; ++n) {
        const QString candidate = u"%1 Screen %2"_s.arg(display).arg(n);
        if (!hasScreenName(model, candidate))
            return candidate;
    }
}

void reinsertOutput(ScreenModel& model, const Output& output, const QString& screenId,
                    const OutputAssignmentMode& mode, ScreenRole role)
{
    // Checked before anything is appended, so putting the same output back twice adds neither a
    // second output nor a second assignment.
    if (hasOutputId(model, output.id))
        return;
    model.outputs.append(output);
    const OutputAssignment assignment{output.id, mode};
    // The screen with the given id wins whatever its role is now. The role counts only when that
    // screen is gone.
    for (Screen& screen : model.screens) {
        if (screen.id == screenId) {
            screen.outputAssignments.append(assignment);
            return;
        }
    }
    for (Screen& screen : model.screens) {
        if (screen.role == role) {
            screen.outputAssignments.append(assignment);
            return;
        }
    }
    Screen screen;
    // With an id given, the first loop has shown that no screen uses it, so taking it again keeps
    // screen ids unique and lets anything that still names the id find the screen.
    screen.id = screenId.isEmpty() ? uniqueScreenId(model, int(role)) : screenId;
    screen.name = uniqueScreenName(model, role);
    screen.role = role;
    // The caller passes no layers of the former screen, so a recreated one starts with the base
    // set.
    screen.visibleLayers = kBaseLayerSet;
    screen.outputAssignments = {assignment};
    model.screens.append(screen);
}

} // namespace ryx
