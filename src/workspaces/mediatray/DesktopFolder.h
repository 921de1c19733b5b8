#pragma once

#include <QString>

class QObject;

namespace ryx {

class TrayTasks;

// Opens a folder in the desktop's file browser. The desktop is handed only a folder that
// exists, never a file: a file's URL would open or run the file itself. The folder test
// runs on tasks, since a dead network share can block it, and the opening is posted back
// to the GUI thread while context still exists. Anything that is not an existing folder
// opens nothing.
void openFolderOnDesktop(TrayTasks& tasks, QObject* context, const QString& folder);

} // namespace ryx
