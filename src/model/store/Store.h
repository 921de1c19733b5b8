#pragma once

#include "model/store/StoreSafety.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QString>
#include <QVariantList>

#include <functional>

#include <optional>

class QSqlQuery;

namespace ryx {

struct Cue;
struct MediaAsset;
struct MediaPlaylist;
struct ServiceTemplate;
struct Song;
struct Theme;

// The library in one SQLite file: a row per song in "songs", every other collection as
// compact JSON text (and a few plain texts) under a key of "kv". Each statement commits
// by itself, except the rows of saveSongs, which commit together. A damaged file goes
// into quarantine instead of being used, a value that no longer parses is saved aside,
// and writes stop while a quarantine record is pending or once a backup has been put
// back. Every write reports to StoreHealth.
class Store {
public:
    Store(const QString& databasePath, const StoreSafety& safety);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // ryx.db in the application data folder (created when missing).
    static QString defaultDatabasePath();

    bool isOpen() const { return m_isOpen; }
    bool restoredFromBackup() const { return m_restoredFromBackup; }
    // The backup a restore cut short by a crash was completed from at this open; empty
    // when there was none.
    const QString& finishedRestore() const { return m_finishedRestore; }
    const QString& connectionName() const { return m_connectionName; }
    const QString& databasePath() const { return m_databasePath; }
    const StoreSafety& safety() const { return m_safety; }

    // True when the store is open afterwards; it may still refuse writes while a
    // quarantine record is pending.
    bool open();
    void close();

    QString loadValue(const QString& key);
    void putValue(const QString& key, const QString& text);
    // Parses a stored text; one that does not parse is saved aside, pauses writing and
    // leaves `document` empty.
    bool parseStoredValue(const QString& name, const QString& text, QJsonDocument& document);
    // Runs one write and reports its outcome.
    bool exec(QSqlQuery& query);

    QList<Song> loadSongs();
    void saveSong(const Song& song);
    // The rows in one transaction: one commit for the lot, reported once; a row or the
    // commit that fails reports as a single save's failure does.
    void saveSongs(const QList<Song>& songs);
    void deleteSong(const QString& id);

    QList<Cue> loadRunningOrder();
    void saveRunningOrder(const QList<Cue>& cues);
    QList<MediaAsset> loadMediaLibrary();
    void saveMediaLibrary(const QList<MediaAsset>& assets);
    QList<MediaPlaylist> loadMediaPlaylists();
    void saveMediaPlaylists(const QList<MediaPlaylist>& playlists);
    // Called with the key ("mediaLibrary" or "mediaPlaylists") of every save of the media
    // records, before it is written; tests count the saves of a batch with it.
    void setMediaSaveHookForTest(std::function<void(const QString& key)> hook) { m_mediaSaveHook = std::move(hook); }
    QList<ServiceTemplate> loadServiceTemplates();
    void saveServiceTemplates(const QList<ServiceTemplate>& templates);
    QList<Theme> loadThemes();
    void saveThemes(const QList<Theme>& themes);
    QString loadActiveThemeId();
    void saveActiveThemeId(const QString& id);

    // Path of the backup written; empty when none was kept.
    QString backupNow();
    // Path of the backup put back; the store then stays closed and refuses writes until
    // the process restarts, so nothing held in memory overwrites the restored file.
    QString restoreLatestBackup();

private:
    // `startFresh`: the operator chose to start over, so an empty library is wanted.
    bool openStore(bool startFresh);
    bool backupsHoldContent() const;
    void registerHealthHooks();
    bool writable() const;
    // Prepares, binds and runs one write when writing is allowed.
    bool write(const QString& statement, const QVariantList& values);
    QString storedText(const QString& key);
    QJsonArray loadArray(const QString& key);
    void saveArray(const QString& key, const QJsonArray& array);
    void quarantineOnOpen(const QString& reason);

    bool m_isOpen = false;
    bool m_restoredFromBackup = false;
    QString m_finishedRestore;
    // An unreadable value pauses writing for this process even when its pending record
    // could not be written.
    bool m_unreadablePaused = false;
    QString m_connectionName;
    QString m_databasePath;
    StoreSafety m_safety;
    // Inside saveSongs: a row's success waits for the commit's report.
    bool m_inTransaction = false;
    bool m_transactionRowFailed = false;
    // The text of the last running-order save, kept for its space.
    QString m_runningOrderText;
    // The song rows parsed by the open's check, for the first loadSongs after it; dropped
    // by any write and by close.
    std::optional<QList<QJsonDocument>> m_checkedSongs;
    std::function<void(const QString& key)> m_mediaSaveHook;
};

// The integrity check ("PRAGMA quick_check" on a read-only connection). On failure
// `error` receives the reason.
bool checkDatabase(const QString& path, QString* error = nullptr);

} // namespace ryx
