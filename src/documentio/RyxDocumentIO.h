#pragma once

#include "documents/packages/OwnDocuments.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <functional>

namespace ryx {

class FileOps;
class KelvaneEngine;
struct Song;
struct Theme;

// What committing one song document stored: at most one of the ids is set.
struct CommittedSong {
    QString songId;
    QString cueId;
    QString title;
};

// The program's own documents to and from the engine: song documents, playlist and theme
// packages, the backup into the documents folder and the import of a library folder.
// GUI thread; every call blocks while it copies and zips. Writes, copies and zips go
// through `files` (null: the local file system).
class RyxDocumentIO {
public:
    // The written file's path, or empty with `error` set.
    static QString exportSongDocument(const Song& song, const QString& folder, QString* error = nullptr,
                                      FileOps* files = nullptr);
    static bool exportThemePackage(const Theme& theme, const QString& targetPath, QString* error = nullptr,
                                   FileOps* files = nullptr);
    static bool exportPlaylistPackage(const QString& name, const QString& id, const QString& description,
                                      const QStringList& cueIds, const KelvaneEngine& engine,
                                      const QString& targetPath, QString* error = nullptr, FileOps* files = nullptr);
    // Every song, theme, service template and the running order into the documents
    // folder; the summary of what was written.
    static QString backupToDocuments(const KelvaneEngine& engine, FileOps* files = nullptr);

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
