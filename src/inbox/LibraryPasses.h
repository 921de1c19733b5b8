#pragma once

#include "import/propresenter/FileResolver.h"
#include "import/propresenter/PlaylistTree.h"
#include "inbox/LibraryPassRead.h"
#include "model/theme/Theme.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

namespace ryx {
class KelvaneEngine;
}

// The two whole-library entry points of the ProPresenter import: one playlist source (an
// archive, a folder or a bare manifest) and a whole library folder, each giving one
// summary line and whether anything changed. Like the per-file imports each comes in a
// read half (every file: documents, archives, references, presentations, themes, the
// Libraries and Media walks, the managed copies; any thread) and an apply half (engine
// only, GUI thread; see LibraryPassApply); the entry points here run both in a row.
//
// Songs are matched to the library by title without regard to case, so a second import
// finds its songs "already in Library"; two different songs of one title become one.
namespace ryx::propresenter {

// Both halves in a row. `changed` is set to false first.
QString importPlaylistFile(KelvaneEngine& engine, const QString& path, bool& changed);
QString importLibraryFolder(KelvaneEngine& engine, const QString& libraryRoot, bool& changed);

// The playlists of a tree, depth first in order, descending into folders and leaving out
// smart playlists with everything below them.
QList<PlaylistNode> collectPlaylists(const QList<PlaylistNode>& nodes);

// Every playlist of the document with its presentations looked up. A reference is
// followed only to a regular file named ".pro" or ".pro7" (any case); anything else is
// missing. Files whose base name starts with "_" are passed over. Any thread.
QList<ResolvedPlaylist> resolvePresentationPlaylists(const PlaylistDocument& document, const PathContext& context);
QList<ResolvedPlaylist> resolvePresentationPlaylists(const PlaylistDocument& document, FileResolver& resolver);

// The loose files the library-folder pass takes from the Media folder: not hidden, and a
// picture or video suffix of its own short list (no tif, no audio, no decks), any case.
bool isMediaFolderFile(const QString& fileName);

// The canonical path (links resolved); for a path that does not exist, the cleaned
// absolute path. Any thread.
QString canonicalPath(const QString& path);

// Stores an imported theme: over the engine's theme of the same name, else as a new one
// (with a new id when it has none, so the next new theme cannot replace it). The theme stored.
Theme upsertImportedTheme(KelvaneEngine& engine, Theme theme);

// The library song of one presentation: read with at most two lines per slide; none when
// it cannot be read or has no sections. Any thread.
std::optional<Song> readPresentationSong(const QString& path);

// The library song of a presentation read earlier: the first library song of the same
// title without regard to case, else a new "lib-" song (isNew set). Empty for no song.
// GUI thread.
QString applyPresentationSong(KelvaneEngine& engine, const std::optional<Song>& song, bool& isNew);
// Reads the file, then as above.
QString importPresentationSong(KelvaneEngine& engine, const QString& path, bool& isNew);

// Songs, cues, operator notes and one service template per playlist that gave a song,
// from presentations read earlier (by path; a path not read counts as missing). GUI
// thread. The second form reads each distinct presentation first.
ServiceCommit commitPlaylistsAsServices(KelvaneEngine& engine, const QList<ResolvedPlaylist>& playlists,
                                        const QHash<QString, PresentationSong>& presentations);
ServiceCommit commitPlaylistsAsServices(KelvaneEngine& engine, const QList<ResolvedPlaylist>& playlists);

// The two steps of the commit, for an apply that spreads one over several turns: one
// presentation's song and cue (its song id appended once to `playlistSongIds`), then the
// playlist's service template when it gave a song. GUI thread.
void commitPresentationCue(KelvaneEngine& engine, const ResolvedPresentation& presentation,
                           const QHash<QString, PresentationSong>& presentations, ServiceCommit& commit,
                           QStringList& playlistSongIds);
void commitServiceTemplate(KelvaneEngine& engine, const ResolvedPlaylist& playlist, const QStringList& songIds,
                           ServiceCommit& commit);

// Read halves. `snapshot` is taken on the GUI thread before (LibrarySnapshot::of); `stop`,
// when given and set, ends the read between presentations and between steps, and the read
// is then marked stopped. The temporary folder of an archive is released before these
// return, on every path: the read keeps all it needs of it.
LibraryPassRead readPlaylistFilePass(const QString& path, const LibrarySnapshot& snapshot,
                                     const std::atomic_bool* stop = nullptr);
LibraryPassRead readLibraryFolderPass(const QString& libraryRoot, const LibrarySnapshot& snapshot,
                                      const std::atomic_bool* stop = nullptr);

} // namespace ryx::propresenter
