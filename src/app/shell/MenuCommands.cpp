#include "app/shell/MenuCommands.h"

#include "engine/KelvaneEngine.h"
#include "speech/models/SpeechModels.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The three editors share the names of these operations but no base that declares them.
template<typename Edit>
void run(Edit* edit, EditCommand command)
{
    switch (command) {
    case EditCommand::Undo:
        edit->undo();
        break;
    case EditCommand::Redo:
        edit->redo();
        break;
    case EditCommand::Cut:
        edit->cut();
        break;
    case EditCommand::Copy:
        edit->copy();
        break;
    case EditCommand::Paste:
        edit->paste();
        break;
    case EditCommand::SelectAll:
        edit->selectAll();
        break;
    }
}

} // namespace

bool applyEditCommand(QWidget* focus, EditCommand command)
{
    if (auto* line = qobject_cast<QLineEdit*>(focus)) {
        run(line, command);
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(focus)) {
        run(rich, command);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) {
        run(plain, command);
        return true;
    }
    return false;
}

QString arrangementCueId(const KelvaneEngine& engine)
{
    if (const Cue* live = engine.liveCue(); live && live->kind == CueKind::Song)
        return live->id;
    for (const Cue& cue : engine.runningOrder) {
        if (cue.kind == CueKind::Song)
            return cue.id;
    }
    return {};
}

QString ensureSpeechModelFolder()
{
    QString folder = firstModelFolder();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/models"_s;
    QDir().mkpath(folder);
    return folder;
}

} // namespace ryx
