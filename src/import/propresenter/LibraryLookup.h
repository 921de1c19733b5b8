#pragma once

#include "import/propresenter/PlaylistTree.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// ProPresenter libraries: what counts as one, where its playlist documents are, and how
// the file references those documents carry (often written on another computer) become
// local paths. Only reads the file system; safe on any thread. Not the program's own
// documents folder, which ryx::isLibraryFolder tests.
//
// Nothing below a given folder is reached through a link: a linked entry is absent, the
// walks pass over links, and a path found through a relative reference must lie, with
// links resolved, inside the folder it was joined to.
namespace ryx::propresenter {

// The folders a reference is resolved against, fixed for one import pass.
struct PathContext
{
    QString libraryRoot;  // the library folder, or empty; roots 10 and 12
    QString searchFolder; // relative paths and bare names are looked for below it, or empty
    QString homeFolder;   // the user's home folder
};

// A folder in which at least two of "Libraries", "Playlists", "Themes", "Configuration"
// and "Media" are folders (names as the file system compares them); links do not count.
bool isLibraryFolder(const QString& path);

// The playlist sources below the library's "Playlists" folder: ".proPlaylist" entries,
// folders holding "data", and manifest files, sorted without regard to case. Entries
// whose name starts with "." are left out (their contents are still looked at).
QStringList findPlaylistSources(const QString& libraryRoot);

// Every playlist document of the library that loads, sorted by type code (presentations,
// media, audio, other, then any other code), then by name case-sensitively. Documents
// that do not load are left out; archives' temporary folders are already removed, so
// files only inside an archive are not found later.
QList<PlaylistDocument> loadLibraryPlaylists(const QString& libraryRoot);

// The folder of a root code (1..12), or empty.
QString rootFolder(const PathContext& context, int root);

// base + "/" + relative, cleaned, backslashes read as slashes and leading slashes dropped.
// Empty when base is empty or when the cleaned path leaves base.
QString joinUnder(const QString& base, const QString& relative);

// A path below another user's folder (/Users/name/..., or C:/Users/name/...) moved below
// homeFolder; empty when it is not one ("Shared", "Public" and the current user's own name
// are not moved).
QString rehomeUserPath(const PathContext& context, const QString& path);

// Exactly a letter and ":".
bool isDriveSpec(const QString& text);

// One place a reference may be found, and the folder it was joined to (empty for a path
// the reference gave whole). A candidate under a base counts only while it lies there.
struct PathCandidate
{
    QString path;
    QString base;
};

// The parts of a file reference the lookup reads: its URL, root code, relative path and
// file name.
struct ReferenceParts
{
    QUrl url;
    int root = 0;
    QString relativePath;
    QString fileName;
};

ReferenceParts referenceParts(const FileReference& reference);

// The ordered candidates of a reference, without duplicates; only absolute local paths
// (Windows paths are mapped through WindowsPaths.h or dropped).
QList<PathCandidate> pathCandidates(const PathContext& context, const ReferenceParts& reference);
QStringList candidatePaths(const PathContext& context, const ReferenceParts& reference);
QStringList candidatePaths(const PathContext& context, const FileReference& reference);

// True when the candidate names a file or folder that is no link, no pipe and no device,
// and, when it has a base, lies inside that base once links are resolved.
bool isTakenCandidate(const PathCandidate& candidate);

// An existing file or folder for the reference, or empty. Walks the search folder once
// for this call; FileResolver keeps that walk for a whole pass.
QString resolveFile(const PathContext& context, const ReferenceParts& reference);
QString resolveFile(const PathContext& context, const FileReference& reference);

} // namespace ryx::propresenter
