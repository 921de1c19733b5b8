#pragma once

#include "engine/media/MediaCopies.h"
#include "import/propresenter/MediaBins.h"
#include "import/propresenter/PlaylistTree.h"
#include "import/propresenter/ThemeImport.h"
#include "model/media/MediaAsset.h"
#include "model/service/Song.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace ryx {
class KelvaneEngine;
}

// What the read half of a library pass hands its apply half: plain values, made on any
// thread, holding everything the apply needs so that it touches no file.
namespace ryx::propresenter {

// A presentation a playlist uses, found on disk.
struct ResolvedPresentation
{
    QString path;
    QString header;    // the last header entry before it in its playlist, or empty
    QString entryName; // the playlist entry's name
};

struct ResolvedPlaylist
{
    QString id;
    QString name;
    QList<ResolvedPresentation> presentations; // in playlist order
    QList<PlaylistItem> missing;               // presentation entries whose file was not found
};

struct ServiceCommit
{
    QStringList services; // the playlists committed as services, in order
    int newSongs = 0;
    int existingSongs = 0;
    int missing = 0;
    QStringList importedFiles; // canonical paths of the presentations that gave a song, repeats kept
};

// One distinct presentation, read once however many entries name it.
struct PresentationSong
{
    QString canonicalPath;
    std::optional<Song> song; // none: unreadable, or no sections
};

// What a read half may know of the engine, copied on the GUI thread at its start.
struct LibrarySnapshot
{
    QSet<QString> assetUrls;      // normalised urls of the media assets
    QStringList smartDirectories; // watched folders of the library's smart folders

    // GUI thread.
    static LibrarySnapshot of(const KelvaneEngine& engine);
};

// A file of the library's Media folder the apply may add.
struct MediaFolderFile
{
    QString path;          // normalised
    QString canonicalPath; // compared with the canonical paths the bins tried
};

struct LibraryPassRead
{
    enum Pass { PlaylistFile = 0, LibraryFolder = 1 };

    Pass pass = PlaylistFile;
    bool stopped = false; // asked to stop: the apply applies nothing
    QString error;        // a playlist source that did not load: the whole summary
    QString name;         // the document's name, or the library folder's file name

    // Presentation playlists in commit order, and each distinct presentation by path.
    QList<ResolvedPlaylist> playlists;
    QHash<QString, PresentationSong> presentations;
    int presentationEntries = 0; // resolved plus missing, over every playlist

    // Library folder: the themes that read, and the Libraries presentations no playlist
    // uses that gave a song, in walk order.
    QList<ThemeImport> themes;
    QStringList loosePresentations;

    // Media: a media or audio playlist source, or the library's bins, resolved; the
    // managed copies of their found files and of the Media folder's.
    bool mediaDocument = false;
    QList<ResolvedMediaBin> bins;
    MediaCopies copies;
    QHash<QString, QString> canonicalBinFiles; // found bin path -> its canonical path
    QList<MediaFolderFile> mediaFolderFiles;   // sorted without regard to case
    // Listed only when the bins hold a smart playlist: directory -> the media files in it.
    QHash<QString, QList<MediaAsset>> smartFolderFiles;
};

} // namespace ryx::propresenter
