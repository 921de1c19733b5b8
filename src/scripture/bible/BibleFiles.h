#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonDocument>
#include <QString>
#include <QStringList>

#include <optional>

// Readers of the files that lie in the Bible folders and the chapter cache. Every one of
// them comes from outside the program, so each is bounded in size and must be valid UTF-8
// JSON; anything else reads as unreadable.
namespace ryx {

inline constexpr qint64 kMaxTranslationFileBytes = 64LL * 1024 * 1024;
inline constexpr qint64 kMaxSmallBibleFileBytes = 1024LL * 1024; // catalogue, cache file

// The whole file, or nothing when it cannot be opened or is larger than `maxBytes`.
std::optional<QByteArray> readBoundedFile(const QString& path, qint64 maxBytes);

// The parsed document, a leading byte-order mark skipped; nothing for bytes that are not
// valid UTF-8 JSON.
std::optional<QJsonDocument> parseBibleJson(QByteArray bytes);

// Fills the verse table ("Book|chapter|verse" to text) and the chapter-length table
// ("Book|chapter" to the highest verse seen) from the bytes of a translation file in any
// of its three layouts; true when at least one verse was stored.
bool readTranslationBytes(const QByteArray& bytes, QHash<QString, QString>& verses,
                          QHash<QString, int>& lengths);

// Merges a catalogue into the display-name and attribution tables; an id that already has
// a display name keeps it and its attribution.
void readCatalogueBytes(const QByteArray& bytes, QHash<QString, QString>& names,
                        QHash<QString, QString>& attributions);

// The verse texts of a chapter cache file, unchanged; empty when it is not a text array.
QStringList readCacheBytes(const QByteArray& bytes);
QByteArray cacheBytes(const QStringList& verses);

// The file name of a cached chapter: "<id>__<Book_with_underscores>__<chapter>.json".
// Ids that could not name a plain file are percent-encoded, and names too long for the
// file system are shortened with a digest of the id. Empty when the book is not canonical.
QString cacheFileName(const QString& translation, const QString& book, int chapter);

} // namespace ryx
