#pragma once

#include "documents/packages/OwnDocuments.h"
#include "model/service/Cue.h"
#include "model/service/ServiceTemplate.h"
#include "model/service/Song.h"
#include "model/theme/Theme.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>

namespace ryx {

class FileOps;
class KelvaneEngine;

// What committing one song document stored: at most one of the ids is set.
struct CommittedSong {
    QString songId;
    QString cueId;
    QString title;
};

// One of the program's own documents read, unpacked and with its media copied into the
// documents folder: the file half of an import, made on any thread. The engine half,
// RyxDocumentIO::commitOpenedDocument, runs on the GUI thread.
struct OpenedDocument {
    enum class Kind { Song, Playlist, Theme, LibraryFolder };
    struct PlaylistSong {
        SongDocument document;
        QString note; // the song's own operator note, else the header above it
    };
    Kind kind = Kind::Song;
    QString path;
    QString error; // set when the document could not be read: the text to show
    std::optional<SongDocument> song;
    std::optional<PlaylistDocument> playlist;
    QList<PlaylistSong> playlistSongs;
    std::optional<ThemeDocument> theme;
    int unrestored = 0; // media left at a place that is gone once the read is over
    QList<OpenedDocument> contents; // a library folder: its themes, songs, then services
};

// Copies of the collections a backup writes, taken on the GUI thread so that the backup
// itself can run on a worker.
struct LibrarySnapshot {
    QList<Song> songs;
    QList<Theme> themes;
    QList<ServiceTemplate> serviceTemplates;
    QList<Cue> runningOrder;

    static LibrarySnapshot of(const KelvaneEngine& engine);
};

// The program's own documents to and from the engine: song documents, playlist and theme
// packages, the backup into the documents folder and the import of a library folder.
// The imports and exports block while they copy and zip; the read halves of the imports
// may run on a worker. Writes, copies and zips go
// through `files` (null: the local file system).
class RyxDocumentIO {
    Q_DECLARE_TR_FUNCTIONS(ryx::RyxDocumentIO)

public:
    // The written file's path, or empty with `error` set.
    static QString exportSongDocument(const Song& song, const QString& folder, QString* error = nullptr,
                                      FileOps* files = nullptr);
    static bool exportThemePackage(const Theme& theme, const QString& targetPath, QString* error = nullptr,
                                   FileOps* files = nullptr);
    static bool exportPlaylistPackage(const QString& name, const QString& id, const QString& description,
                                      const QStringList& cueIds, const KelvaneEngine& engine,
                                      const QString& targetPath, QString* error = nullptr, FileOps* files = nullptr);
    // The same from copies; any thread.
    static bool exportPlaylistPackage(const QString& name, const QString& id, const QString& description,
                                      const QStringList& cueIds, const LibrarySnapshot& library,
                                      const QString& targetPath, QString* error = nullptr, FileOps* files = nullptr);
    // Every song, theme, service template and the running order into the documents
    // folder; the summary of what was written.
    static QString backupToDocuments(const KelvaneEngine& engine, FileOps* files = nullptr);
    // The same from copies; any thread.
    static QString backupToDocuments(const LibrarySnapshot& library, FileOps* files = nullptr);

    // The file halves of the imports below; any thread, nothing touches the engine.
    static OpenedDocument readSongFile(const QString& path, FileOps* files = nullptr);
    static OpenedDocument readPlaylistFile(const QString& path, FileOps* files = nullptr);
    static OpenedDocument readThemeFile(const QString& path, FileOps* files = nullptr);
    static OpenedDocument readHome(const QString& libraryFolder, FileOps* files = nullptr);
    // The engine half: what the matching import call stores and says (a library folder's
    // summary as the message); false for a document that could not be read, or a song
    // document holding neither a song nor a cue.
    static bool commitOpenedDocument(const OpenedDocument& opened, KelvaneEngine& engine, QString* message = nullptr);
    // The same, telling what a song document became (`created`) and the id of the stored
    // service template or theme (`storedId`); a library folder tells neither.
    static bool commitOpenedDocument(const OpenedDocument& opened, KelvaneEngine& engine, QString* message,
                                     CommittedSong* created, QString* storedId);

    static bool importSongFile(const QString& path, KelvaneEngine& engine, QString* message = nullptr,
                               CommittedSong* created = nullptr);
    static bool importPlaylistFile(const QString& path, KelvaneEngine& engine, QString* message = nullptr,
                                   QString* serviceTemplateId = nullptr);
    static bool importThemeFile(const QString& path, KelvaneEngine& engine, QString* message = nullptr,
                                QString* themeId = nullptr);
    static CommittedSong commitImportedSong(const SongDocument& document, KelvaneEngine& engine);
    // Themes, then songs, then services of a library folder; the summary.
    static QString importHome(const QString& libraryFolder, KelvaneEngine& engine);
    // The entries of one documents subfolder the predicate takes, an unpacked package
    // counted once as a whole, in natural order.
    static QStringList listDocuments(const QString& libraryFolder, int subfolderIndex,
                                     const std::function<bool(const QFileInfo&)>& predicate);
};

} // namespace ryx
