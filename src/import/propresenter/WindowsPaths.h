#pragma once

#include <QChar>
#include <QString>

// Windows locations named in playlist documents ("C:/Users/Public", paths behind a drive
// letter), as local paths of this computer. On Windows they are the real paths. Elsewhere
// a table stands in for the drives and the public folder; it starts empty, so such a path
// resolves nowhere until the table is filled. Safe on any thread.
namespace ryx::propresenter {

// The public user folder: on Windows the one the system names (normally
// "C:/Users/Public"); elsewhere the table's, or empty.
QString windowsPublicFolder();

// A path that starts with a drive letter, ":" and a separator (or ends after the ":"),
// as a local path: on Windows the path itself, slashes for backslashes; elsewhere the
// table's folder for the drive joined with the rest, or empty when the drive has none.
// Any other path comes back unchanged.
QString localDrivePath(const QString& path);

// The table used off Windows; ignored on Windows. An empty folder removes the entry.
void setWindowsDriveFolder(QChar letter, const QString& folder);
void setWindowsPublicFolder(const QString& folder);
void clearWindowsFolders();

} // namespace ryx::propresenter
