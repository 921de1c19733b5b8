/*
 * Converts the three own documents between bytes and records. Each reader runs checkEnvelope first
 * and picks out fields only when it passes; each writer starts from the shared envelope, adds its
 * payload and ends in indented JSON. Missing text fields read as empty strings, while song and
 * theme payloads must be JSON objects to count as present.
 */
#include "documents/packages/OwnDocuments.h"

#include "documents/packages/DocumentEnvelope.h"
#include "documents/packages/DocumentJson.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The object behind bytes that passed the envelope check.
QJsonObject checkedObject(const QByteArray& bytes)
{
    // Call this only after checkEnvelope has accepted the same bytes; the parse error is not
    // looked at here, and bad text would give an empty object.
    return QJsonDocument::fromJson(bytes).object();
}

std::optional<QJsonObject> objectAt(const QJsonObject& object, QLatin1StringView key)
{
    const QJsonValue value = object.value(key);
    // Keeps absent apart from empty: {} gives a value holding an empty object, while a missing
    // key, null or another type gives nothing.
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

QJsonObject envelope(const char* format, const QString& generator)
{
    // QJsonObject keeps its keys sorted, so the order here does not decide the order in the
    // written text.
    return {{"format"_L1, QString::fromLatin1(format)},
            {"version"_L1, DocumentEnvelope::currentVersion},
            {"generator"_L1, generator}};
}

} // namespace

std::optional<SongDocument> readSongDocument(const QByteArray& bytes, const QString& displayName,
                                             DocumentError* error)
{
    if (!checkEnvelope(bytes, QString::fromLatin1(songFormat), displayName, error))
        return std::nullopt;
    const QJsonObject object = checkedObject(bytes);
    SongDocument document;
    document.generator = object.value("generator"_L1).toString();
    // Neither part is required, so a song document with no entry and no cue still reads
    // successfully.
    document.entry = objectAt(object, "entry"_L1);
    document.cue = objectAt(object, "cue"_L1);
    return document;
}

std::optional<PlaylistDocument> readPlaylistDocument(const QByteArray& bytes, const QString& displayName,
                                                     DocumentError* error)
{
    if (!checkEnvelope(bytes, QString::fromLatin1(playlistFormat), displayName, error))
        return std::nullopt;
    const QJsonObject object = checkedObject(bytes);
    PlaylistDocument document;
    document.generator = object.value("generator"_L1).toString();
    document.id = object.value("id"_L1).toString();
    document.name = object.value("name"_L1).toString();
    document.description = object.value("description"_L1).toString();
    const QJsonArray items = object.value("items"_L1).toArray();
    document.items.reserve(items.size());
    for (const QJsonValue& value : items) {
        // An element that is not an object turns into an empty one and is still appended, so the
        // later items keep their positions.
        const QJsonObject item = value.toObject();
        // Only the exact text "header" makes a header; a missing or unknown kind is read as a
        // song.
        document.items.append({item.value("kind"_L1).toString() == "header"_L1, item.value("name"_L1).toString(),
                               item.value("file"_L1).toString()});
    }
    return document;
}

std::optional<ThemeDocument> readThemeDocument(const QByteArray& bytes, const QString& displayName,
                                               DocumentError* error)
{
    if (!checkEnvelope(bytes, QString::fromLatin1(themeFormat), displayName, error))
        return std::nullopt;
    const QJsonObject object = checkedObject(bytes);
    const std::optional<QJsonObject> theme = objectAt(object, "theme"_L1);
    if (!theme) {
        // The envelope check has already reset the error to none, so the missing theme must be
        // reported here or the caller would get nothing without a reason.
        if (error)
            *error = DocumentError::notADocument(displayName);
        return std::nullopt;
    }
    return ThemeDocument{object.value("generator"_L1).toString(), *theme};
}

QByteArray writeSongDocument(const SongDocument& document)
{
    QJsonObject object = envelope(songFormat, document.generator);
    // An entry that is present but empty is written as {}, so it is still present when read back.
    if (document.entry)
        object.insert("entry"_L1, *document.entry);
    if (document.cue)
        object.insert("cue"_L1, *document.cue);
    return jsonToBytes(object, false);
}

QByteArray writePlaylistDocument(const PlaylistDocument& document)
{
    QJsonObject object = envelope(playlistFormat, document.generator);
    object.insert("id"_L1, document.id);
    object.insert("name"_L1, document.name);
    // Leaving out an empty description loses nothing, as the reader gives an empty string for a
    // missing key. The same holds for an item's file below.
    if (!document.description.isEmpty())
        object.insert("description"_L1, document.description);
    QJsonArray items;
    for (const PlaylistDocumentItem& item : document.items) {
        QJsonObject written{{"kind"_L1, item.isHeader ? u"header"_s : u"song"_s}, {"name"_L1, item.name}};
        if (!item.file.isEmpty())
            written.insert("file"_L1, item.file);
        items.append(written);
    }
    object.insert("items"_L1, items);
    return jsonToBytes(object, false);
}

QByteArray writeThemeDocument(const QString& generator, const QJsonObject& theme)
{
    QJsonObject object = envelope(themeFormat, generator);
    object.insert("theme"_L1, theme);
    return jsonToBytes(object, false);
}

QString songDocumentTitle(const SongDocument& document)
{
    // The presence of the entry decides, not its title: an entry without one gives an empty
    // string, even when the cue has a title.
    if (document.entry)
        return document.entry->value("title"_L1).toString();
    if (document.cue)
        return document.cue->value("title"_L1).toString();
    return QCoreApplication::translate("ryx::SongDocument", "Untitled");
}

} // namespace ryx
