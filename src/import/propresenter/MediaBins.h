#pragma once

#include "import/propresenter/FileResolver.h"
#include "import/propresenter/PlaylistTree.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// ProPresenter media and audio bins (playlist documents of type media or audio) into a
// media library: folders, playlists of media files and smart playlists watching a folder,
// audio documents gathered under one "Audio Bin" folder. The walk writes only through
// MediaBinTarget, so it knows nothing of the engine.
//
// Like the per-file imports it comes in two halves: resolveMediaBins does the file work
// (every reference resolved, on any thread) and applyMediaBins only talks to the target;
// importMediaBins runs both in a row.
namespace ryx::propresenter {

// The receiver of one media-bin import. `type` is a node kind of the playlist tree:
// 0 folder, 1 playlist, 2 smart playlist.
class MediaBinTarget
{
public:
    virtual ~MediaBinTarget() = default;

    // The id of an existing node of that type and name directly under `parentId` (empty:
    // the top level), or empty.
    virtual QString findChildPlaylist(const QString& parentId, const QString& name, int type) = 0;
    // The new node's id, or empty on failure; `directory` matters only for smart playlists.
    virtual QString createPlaylist(const QString& parentId, const QString& name, int type,
                                   const QString& directory) = 0;
    virtual void setSmartDirectory(const QString& playlistId, const QString& directory) = 0;
    // The names of the media assets already in the playlist.
    virtual QStringList playlistAssetNames(const QString& playlistId) = 0;
    // Adds the file as a media asset (or reuses one) and puts it into the playlist;
    // `fileExists` tells whether `path` was found on disk.
    virtual bool addFileToPlaylist(const QString& playlistId, const QString& path, const QString& name,
                                   bool fileExists) = 0;
};

struct MediaBinStats
{
    int foldersCreated = 0;
    int playlistsCreated = 0;
    int smartPlaylistsCreated = 0;
    int filesAdded = 0;    // found on disk and added
    int missingMarked = 0; // not found, added at their first candidate path
    QSet<QString> files;   // the found paths of every file the import tried to add
    QStringList problems;  // one text per item left behind, in walk order

    // "2 media playlists · 1 folder · 13 media files — 1 missing, marked for Relink"; empty
    // when nothing was counted and nothing was left behind.
    QString summary() const;
};

// A media entry with its file looked up: the found path, else its first candidate.
struct ResolvedBinEntry
{
    QString path;
    QString name; // the entry's name, or the complete base name of `path`
    bool fileExists = false;
};

// A node with its references looked up. Entries other than media files with a usable
// path are already left out, and smart playlists keep none.
struct ResolvedBinNode
{
    QString name; // the node's name, or "Playlist"
    int kind = PlaylistNode::Playlist;
    QList<ResolvedBinNode> children;  // folders
    QList<ResolvedBinEntry> entries;  // playlists
    QString directory;                // smart playlists: the watched folder, or empty
};

// One media or audio document worth importing.
struct ResolvedMediaBin
{
    int type = PlaylistDocument::MediaFiles;
    QList<ResolvedBinNode> nodes;
};

// Read half: the media and audio documents of the list, in order, with every reference
// resolved through one FileResolver; other documents and bins holding only an empty
// playlist named "Playlist" are left out. A media entry counts as found only when its path
// is a regular file with a media kind, and its candidate is kept only when it has a media
// kind; a smart playlist's directory is only ever a folder or a path where nothing is.
// Any thread.
QList<ResolvedMediaBin> resolveMediaBins(const QList<PlaylistDocument>& documents, const PathContext& context);
QList<ResolvedBinNode> resolveBinNodes(FileResolver& resolver, const QList<PlaylistNode>& nodes);

// The found paths of the bins' entries, in walk order, each once: what a managed import
// may have to copy.
QStringList foundBinFiles(const QList<ResolvedMediaBin>& bins);

// Apply half: only target calls, in walk order.
MediaBinStats applyMediaBins(const QList<ResolvedMediaBin>& bins, MediaBinTarget& target);
void applyBinNodes(MediaBinTarget& target, MediaBinStats& stats, const QList<ResolvedBinNode>& nodes,
                   const QString& parentId, const QString& pathPrefix);

// Both halves in a row.
MediaBinStats importMediaBins(const QList<PlaylistDocument>& documents, const PathContext& context,
                              MediaBinTarget& target);
void importBinNodes(const PathContext& context, MediaBinTarget& target, MediaBinStats& stats,
                    const QList<PlaylistNode>& nodes, const QString& parentId, const QString& pathPrefix);

} // namespace ryx::propresenter
