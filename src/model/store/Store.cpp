#include "model/store/Store.h"

#include "model/service/Cue.h"
#include "model/JsonRead.h"
#include "model/JsonWriter.h"
#include "model/media/MediaAsset.h"
#include "model/media/MediaPlaylist.h"
#include "model/service/ServiceTemplate.h"
#include "model/service/Song.h"
#include "model/store/StoreHealth.h"
#include "model/theme/Theme.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kDriver = u"QSQLITE"_s;

// Whether a stored value is JSON is a property of its key, never of its first character:
// an id in braces is still a plain text.
const QSet<QString> kJsonKeys = {
    u"runningOrder"_s, u"serviceTemplates"_s, u"mediaLibrary"_s, u"mediaPlaylists"_s,
    u"themes"_s,       u"looks"_s,            u"stageLayouts"_s, u"screens"_s,
    u"outputs"_s,      u"lowerThirds"_s,
};

// SQLite's primary result codes that mean the file itself is bad. Everything else
// (busy, locked, read-only, I/O, full, cannot open) says nothing about the file's
// contents and is worth another try later.
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

int primaryCode(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

bool meansDamage(const QSqlError& error)
{
    const int code = primaryCode(error);
    return code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

enum class Health { Healthy, Damaged, Unavailable };

struct CheckResult {
    Health health = Health::Unavailable;
    QString error;
    bool needsRecovery = false;
};

// The songs' JSON column as the UTF-8 bytes SQLite keeps, which spares two conversions of
// every song of a large library; in a database of another text encoding, as text.
QString songJsonColumn(const QSqlDatabase& db)
{
    QSqlQuery query(db);
    const bool utf8 = query.exec(u"PRAGMA encoding"_s) && query.next() && query.value(0).toString() == "UTF-8"_L1;
    return utf8 ? u"CAST(json AS BLOB)"_s : u"json"_s;
}

// A song's stored JSON, from its bytes or its text; bytes that do not parse go the way of
// any stored text.
QJsonDocument parseSongValue(const QVariant& value, QJsonParseError* error)
{
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray bytes = value.toByteArray();
        QJsonDocument document = QJsonDocument::fromJson(bytes, error);
        if (error->error == QJsonParseError::NoError)
            return document;
    }
    return QJsonDocument::fromJson(value.toString().toUtf8(), error);
}

// Whether every stored value that the loaders parse does parse: song rows, and the values
// under the collection keys. On failure `error` receives the value's name or the SQL error.
// `songs`, when given, receives the parsed song rows in the order Store::loadSongs reads them.
bool storedValuesParse(const QSqlDatabase& db, QString* error = nullptr, QList<QJsonDocument>* songs = nullptr)
{
    const auto parses = [](const QString& text) {
        QJsonParseError parse;
        QJsonDocument::fromJson(text.toUtf8(), &parse);
        return parse.error == QJsonParseError::NoError;
    };
    const auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString order = songs ? u" ORDER BY json"_s : QString();
    if (!query.exec(u"SELECT id, %1 FROM songs%2"_s.arg(songJsonColumn(db), order)))
        return fail(query.lastError().text());
    while (query.next()) {
        QJsonParseError parse;
        QJsonDocument document = parseSongValue(query.value(1), &parse);
        if (parse.error != QJsonParseError::NoError)
            return fail(u"song-"_s + query.value(0).toString());
        if (songs)
            songs->append(std::move(document));
    }
    if (!query.exec(u"SELECT key, json FROM kv"_s))
        return fail(query.lastError().text());
    while (query.next()) {
        const QString text = query.value(1).toString();
        if (kJsonKeys.contains(query.value(0).toString()) && !text.isEmpty() && !parses(text))
            return fail(query.value(0).toString());
    }
    return true;
}

CheckResult inspectDatabase(const QString& path, bool readOnly, bool values = false)
{
    if (!QFileInfo::exists(path))
        return {Health::Unavailable, u"missing"_s};
    CheckResult result;
    const QString name = u"ryx-check-"_s + newId().left(8);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (!db.open()) {
            result = {meansDamage(db.lastError()) ? Health::Damaged : Health::Unavailable,
                      db.lastError().text()};
        } else {
            QSqlQuery query(db);
            if (!query.exec(u"PRAGMA quick_check"_s) || !query.next()) {
                const QSqlError error = query.lastError();
                result = {meansDamage(error) ? Health::Damaged : Health::Unavailable, error.text()};
                // A hot journal left by a crash can only be rolled back by a writer.
                result.needsRecovery = readOnly && primaryCode(error) == kSqliteReadOnly;
            } else {
                const QString answer = query.value(0).toString();
                result = {answer == "ok"_L1 ? Health::Healthy : Health::Damaged,
                          answer == "ok"_L1 ? QString() : answer};
                query.finish();
                if (result.health == Health::Healthy && values && !storedValuesParse(db, &result.error))
                    result.health = Health::Damaged;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

// The check made at open: read-only as the candidates of a restore are, then, when the
// file was left mid-write, once more on a connection that lets SQLite roll the journal
// back, so an interrupted write never counts as damage.
CheckResult checkForOpen(const QString& path)
{
    CheckResult result = inspectDatabase(path, true);
    if (result.needsRecovery)
        result = inspectDatabase(path, false);
    return result;
}

// What a backup must pass to be put back: what an open checks, and every value the
// loaders will read parses, so that a restore never brings the same damage back. A
// zero-length file is not a backup the store writes.
bool isRestorable(const QString& path)
{
    return QFileInfo(path).size() > 0 && inspectDatabase(path, true, true).health == Health::Healthy;
}

// A library with at least one song or stored value; a fresh library has none.
bool holdsContent(const QString& path)
{
    const QString name = u"ryx-check-"_s + newId().left(8);
    bool content = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, name);
        db.setDatabaseName(path);
        db.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
        if (db.open()) {
            QSqlQuery query(db);
            content = query.exec(u"SELECT EXISTS(SELECT 1 FROM songs) OR EXISTS(SELECT 1 FROM kv)"_s)
                && query.next() && query.value(0).toInt() != 0;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return content;
}

template <typename Record, typename Reader>
QList<Record> readRecords(const QJsonArray& array, Reader read)
{
    QList<Record> records;
    records.reserve(array.size());
    for (const QJsonValue& element : array)
        records.append(read(element.toObject()));
    return records;
}

template <typename Record, typename Writer>
QJsonArray writeRecords(const QList<Record>& records, Writer write)
{
    QJsonArray array;
    for (const Record& record : records)
        array.append(write(record));
    return array;
}

} // namespace

bool checkDatabase(const QString& path, QString* error)
{
    const CheckResult result = inspectDatabase(path, true);
    if (error && result.health != Health::Healthy)
        *error = result.error;
    return result.health == Health::Healthy;
}

Store::Store(const QString& databasePath, const StoreSafety& safety)
    : m_databasePath(databasePath)
    , m_safety(safety)
{
}

Store::~Store()
{
    StoreHealth& health = StoreHealth::instance();
    if (health.hookOwner == this) {
        health.pendingQuarantineHook = nullptr;
        health.backupNowHook = nullptr;
        health.restoreLatestBackupHook = nullptr;
        health.dismissQuarantineHook = nullptr;
        health.backupsFolderHook = nullptr;
        health.finishedRestoreHook = nullptr;
        health.hookOwner = nullptr;
    }
    close();
}

QString Store::defaultDatabasePath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + u"/.kelvane"_s;
    QDir().mkpath(folder);
    return folder + u"/ryx.db"_s;
}

void Store::registerHealthHooks()
{
    StoreHealth& health = StoreHealth::instance();
    health.hookOwner = this;
    health.pendingQuarantineHook = [this] { return m_safety.pendingQuarantine(); };
    health.backupNowHook = [this] { return backupNow(); };
    health.restoreLatestBackupHook = [this] { return restoreLatestBackup(); };
    health.dismissQuarantineHook = [this] {
        m_safety.clearPendingQuarantine();
        m_unreadablePaused = false;
        if (!m_isOpen)
            openStore(true);
    };
    health.backupsFolderHook = [this] { return backupsFolderFor(m_databasePath); };
    health.finishedRestoreHook = [this] { return m_finishedRestore; };
}

void Store::quarantineOnOpen(const QString& reason)
{
    const StoreSafety::Quarantine record =
        m_safety.quarantineDatabase(reason, QDateTime::currentDateTimeUtc());
    StoreHealth::instance().report(StoreHealth::Kind::Quarantined, record.reason);
}

bool Store::open()
{
    return openStore(false);
}

bool Store::backupsHoldContent() const
{
    const QStringList backups = m_safety.listBackups();
    return std::any_of(backups.begin(), backups.end(), holdsContent);
}

bool Store::openStore(bool startFresh)
{
    close();
    registerHealthHooks();
    StoreHealth& health = StoreHealth::instance();
    FileOps& files = m_safety.files();
    const QDateTime now = QDateTime::currentDateTimeUtc();

    QString restoredFrom;
    if (m_safety.finishInterruptedWork(isRestorable, &restoredFrom)) {
        // The banner says what the interrupted restore did, not the reason it answered.
        m_finishedRestore = restoredFrom;
        health.report(StoreHealth::Kind::RestoreFinished, restoredFrom);
    }
    const QString staleLog = QFileInfo(m_databasePath).fileName() + u"-wal"_s;
    const StoreSafety::Quarantine log = m_safety.quarantineStaleLog(
        u"Changes left beside the library database were set aside (%1)"_s.arg(staleLog), now);
    if (!log.reason.isEmpty())
        health.report(StoreHealth::Kind::Quarantined, log.reason);
    // The pending record is reported once, also when it is the log's own.
    const auto reportPending = [&] {
        const QString reason = m_safety.pendingQuarantine().reason;
        if (reason != log.reason)
            health.report(StoreHealth::Kind::Quarantined, reason);
    };

    const bool fileExists = files.exists(m_databasePath);
    if (m_safety.hasPendingQuarantine() && !fileExists) {
        reportPending();
        return false;
    }
    if (fileExists && !files.isFile(m_databasePath)) {
        quarantineOnOpen(u"The library database is damaged (%1)"_s.arg(u"not a file"_s));
        return false;
    }

    const bool empty = !fileExists || files.size(m_databasePath) == 0;
    // An empty library where backups with content exist has lost its file: opening it
    // would quietly start over, and its backups would soon push out the good ones.
    if (empty && !startFresh && backupsHoldContent()) {
        if (fileExists) {
            quarantineOnOpen(u"The library database is damaged (%1)"_s.arg(u"empty file"_s));
        } else {
            const StoreSafety::Quarantine record{
                m_databasePath, m_databasePath,
                u"The library database is damaged (%1)"_s.arg(u"missing"_s), now};
            m_safety.writePendingQuarantine(record);
            health.report(StoreHealth::Kind::Quarantined, record.reason);
        }
        return false;
    }

    if (!empty) {
        const CheckResult check = checkForOpen(m_databasePath);
        if (check.health == Health::Damaged) {
            quarantineOnOpen(u"The library database is damaged (%1)"_s.arg(check.error));
            return false;
        }
        if (check.health == Health::Unavailable) {
            // Busy, locked, full or forbidden: the file stays where it is for the next open.
            health.report(StoreHealth::Kind::WriteFailed,
                          u"The library database could not be opened (%1)"_s.arg(check.error));
            return false;
        }
    }

    m_connectionName = u"ryx-store-"_s + newId().left(8);
    QSqlError failure;
    bool ok = false;
    bool clean = false;
    QList<QJsonDocument> checkedSongs;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, m_connectionName);
        db.setDatabaseName(m_databasePath);
        if (!db.open()) {
            failure = db.lastError();
        } else {
            QSqlQuery query(db);
            // 8 MiB of page cache, a limit rather than an allocation: with SQLite's 2 MiB a
            // library of some thousand songs is read from the file again on every pass over
            // it, and its load is sorted through a temporary file. Much more only makes
            // the backup's copy dearer.
            query.exec(u"PRAGMA cache_size=-8192"_s);
            ok = query.exec(u"CREATE TABLE IF NOT EXISTS songs (id TEXT PRIMARY KEY, rev INTEGER, json TEXT)"_s)
                && query.exec(u"CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY, json TEXT)"_s);
            if (!ok)
                failure = query.lastError();
            clean = ok && !m_safety.hasPendingQuarantine() && storedValuesParse(db, nullptr, &checkedSongs);
        }
    }

    if (ok) {
        m_isOpen = true;
        if (clean)
            m_checkedSongs = std::move(checkedSongs);
        if (m_safety.hasPendingQuarantine())
            reportPending();
        else if (clean)
            backupNow(); // a value the loaders will set aside must not become the newest backup
        return true;
    }

    close();
    const QString reason = u"The library database could not be opened (%1)"_s.arg(failure.text());
    if (meansDamage(failure))
        quarantineOnOpen(reason);
    else
        health.report(StoreHealth::Kind::WriteFailed, reason);
    return false;
}

void Store::close()
{
    if (m_connectionName.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_connectionName.clear();
    m_isOpen = false;
    m_checkedSongs.reset();
}

bool Store::writable() const
{
    return m_isOpen && !m_restoredFromBackup && !m_unreadablePaused
        && !m_safety.hasPendingQuarantine();
}

bool Store::exec(QSqlQuery& query)
{
    m_checkedSongs.reset(); // a write may change the songs
    StoreHealth& health = StoreHealth::instance();
    if (query.exec()) {
        if (!m_inTransaction)
            health.report(StoreHealth::Kind::WriteSucceeded, QString());
        return true;
    }
    m_transactionRowFailed = m_inTransaction;
    health.report(StoreHealth::Kind::WriteFailed, query.lastError().text());
    return false;
}

bool Store::write(const QString& statement, const QVariantList& values)
{
    if (!writable())
        return false;
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    if (!query.prepare(statement)) {
        // Running it anyway would report a parameter mismatch instead of the cause.
        StoreHealth::instance().report(StoreHealth::Kind::WriteFailed, query.lastError().text());
        return false;
    }
    for (const QVariant& value : values)
        query.addBindValue(value);
    return exec(query);
}

void Store::putValue(const QString& key, const QString& text)
{
    write(u"INSERT INTO kv(key,json) VALUES(?,?) ON CONFLICT(key) DO UPDATE SET json=excluded.json"_s,
          {key, text});
}

void Store::saveSong(const Song& song)
{
    if (!writable())
        return;
    write(u"INSERT INTO songs(id,rev,json) VALUES(?,?,?) ON CONFLICT(id) DO UPDATE SET rev=excluded.rev, json=excluded.json"_s,
          {song.id, song.rev,
           JsonWriter::compact(songToJson(song))});
}

void Store::saveSongs(const QList<Song>& songs)
{
    if (!writable() || songs.isEmpty())
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    if (songs.size() == 1 || !db.transaction()) {
        for (const Song& song : songs)
            saveSong(song);
        return;
    }
    m_inTransaction = true;
    m_transactionRowFailed = false;
    for (const Song& song : songs)
        saveSong(song);
    m_inTransaction = false;
    StoreHealth& health = StoreHealth::instance();
    if (!db.commit()) {
        const QString why = db.lastError().text();
        db.rollback();
        health.report(StoreHealth::Kind::WriteFailed, why);
    } else if (!m_transactionRowFailed) {
        health.report(StoreHealth::Kind::WriteSucceeded, QString());
    }
}

void Store::deleteSong(const QString& id)
{
    write(u"DELETE FROM songs WHERE id=?"_s, {id});
}

bool Store::parseStoredValue(const QString& name, const QString& text, QJsonDocument& document)
{
    const QByteArray bytes = text.toUtf8();
    QJsonParseError error;
    document = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError)
        return true;
    const QString message = u"Saved %1 could not be read (%2)"_s.arg(name, error.errorString());
    m_safety.saveUnreadableValue(name, bytes, message, QDateTime::currentDateTimeUtc());
    m_unreadablePaused = true;
    StoreHealth::instance().report(StoreHealth::Kind::Quarantined, message);
    document = QJsonDocument();
    return false;
}

QString Store::storedText(const QString& key)
{
    if (!m_isOpen)
        return {};
    QSqlQuery query(QSqlDatabase::database(m_connectionName, false));
    query.prepare(u"SELECT json FROM kv WHERE key=?"_s);
    query.addBindValue(key);
    if (!query.exec() || !query.next())
        return {};
    return query.value(0).toString();
}

QString Store::loadValue(const QString& key)
{
    const QString text = storedText(key);
    if (text.isEmpty() || !kJsonKeys.contains(key))
        return text;
    QJsonDocument document;
    return parseStoredValue(key, text, document) ? text : QString();
}

QJsonArray Store::loadArray(const QString& key)
{
    const QString text = storedText(key);
    QJsonDocument document;
    if (text.isEmpty() || !parseStoredValue(key, text, document))
        return {};
    return document.array(); // an object reads as an empty array
}

void Store::saveArray(const QString& key, const QJsonArray& array)
{
    putValue(key, JsonWriter::compact(array));
}

QList<Song> Store::loadSongs()
{
    QList<Song> songs;
    if (!m_isOpen)
        return songs;
    if (std::optional<QList<QJsonDocument>> checked = std::exchange(m_checkedSongs, std::nullopt)) {
        songs.reserve(checked->size());
        for (const QJsonDocument& document : std::as_const(*checked))
            songs.append(songFromJson(document.object()));
        return songs;
    }
    const QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(u"SELECT id, %1 FROM songs ORDER BY json"_s.arg(songJsonColumn(db))))
        return songs;
    while (query.next()) {
        QJsonParseError error;
        QJsonDocument document = parseSongValue(query.value(1), &error);
        if (error.error == QJsonParseError::NoError
            || parseStoredValue(u"song-"_s + query.value(0).toString(), query.value(1).toString(), document))
            songs.append(songFromJson(document.object()));
    }
    return songs;
}

QList<Cue> Store::loadRunningOrder()
{
    return readRecords<Cue>(loadArray(u"runningOrder"_s), cueFromJson);
}

void Store::saveRunningOrder(const QList<Cue>& cues)
{
    if (!writable())
        return;
    // Written straight to text, into the space of the last save: the whole order is
    // saved on every edit.
    JsonWriter writer(std::exchange(m_runningOrderText, QString()));
    writer.beginArray();
    for (const Cue& cue : cues)
        writeCueJson(writer, cue);
    writer.endArray();
    m_runningOrderText = writer.takeText();
    putValue(u"runningOrder"_s, m_runningOrderText);
}

QList<MediaAsset> Store::loadMediaLibrary()
{
    return readRecords<MediaAsset>(loadArray(u"mediaLibrary"_s), mediaAssetFromJson);
}

void Store::saveMediaLibrary(const QList<MediaAsset>& assets)
{
    if (m_mediaSaveHook)
        m_mediaSaveHook(u"mediaLibrary"_s);
    saveArray(u"mediaLibrary"_s, writeRecords(assets, mediaAssetToJson));
}

QList<MediaPlaylist> Store::loadMediaPlaylists()
{
    return readRecords<MediaPlaylist>(loadArray(u"mediaPlaylists"_s), mediaPlaylistFromJson);
}

void Store::saveMediaPlaylists(const QList<MediaPlaylist>& playlists)
{
    if (m_mediaSaveHook)
        m_mediaSaveHook(u"mediaPlaylists"_s);
    saveArray(u"mediaPlaylists"_s, writeRecords(playlists, mediaPlaylistToJson));
}

QList<ServiceTemplate> Store::loadServiceTemplates()
{
    return readRecords<ServiceTemplate>(loadArray(u"serviceTemplates"_s), serviceTemplateFromJson);
}

void Store::saveServiceTemplates(const QList<ServiceTemplate>& templates)
{
    saveArray(u"serviceTemplates"_s, writeRecords(templates, serviceTemplateToJson));
}

QList<Theme> Store::loadThemes()
{
    return readRecords<Theme>(loadArray(u"themes"_s), themeFromJson);
}

void Store::saveThemes(const QList<Theme>& themes)
{
    saveArray(u"themes"_s, writeRecords(themes, themeToJson));
}

QString Store::loadActiveThemeId()
{
    return loadValue(u"activeThemeId"_s);
}

void Store::saveActiveThemeId(const QString& id)
{
    putValue(u"activeThemeId"_s, id);
}

QString Store::backupNow()
{
    if (!m_isOpen || m_safety.hasPendingQuarantine())
        return {};
    const QString connection = m_connectionName;
    return m_safety.writeBackup(
        [connection](const QString& target) {
            // The path is bound, never spliced into the statement.
            QSqlQuery query(QSqlDatabase::database(connection, false));
            query.prepare(u"VACUUM INTO ?"_s);
            query.addBindValue(target);
            return query.exec();
        },
        QDateTime::currentDateTimeUtc(), holdsContent);
}

QString Store::restoreLatestBackup()
{
    const bool wasOpen = m_isOpen;
    close();
    const QString path = m_safety.restoreNewestBackup(isRestorable, QDateTime::currentDateTimeUtc());
    if (path.isEmpty()) {
        // Nothing was put back, so the open library goes on being saved.
        if (wasOpen)
            open();
        return path;
    }
    m_restoredFromBackup = true;
    StoreHealth::instance().report(StoreHealth::Kind::Restored, path);
    return path;
}

} // namespace ryx
