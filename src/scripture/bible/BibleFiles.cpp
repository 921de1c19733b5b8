/*
 * Turns the bytes of translation, catalogue and chapter cache files into tables and lists, and
 * builds cache file names. Bytes enter through readBoundedFile, pass parseBibleJson and are then
 * taken apart by the reader for their kind of file. Translation files come in three layouts, which
 * all end in the same pair of tables under the same keys. The readers add to tables the caller
 * owns and keep no state between calls.
 */
#include "scripture/bible/BibleFiles.h"

#include "scripture/references/BibleBooks.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <climits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kBookCount = int(std::tuple_size_v<decltype(kBibleBooks)>);

// Common file systems allow 255 bytes for one name.
constexpr qsizetype kMaxFileNameBytes = 255;

QString chapterKey(const QString& book, int chapter)
{
    return book + u'|' + QString::number(chapter);
}

// Stores one verse and raises the chapter's length to the highest number seen, so verses 1 and 3
// alone give length 3. A repeated verse replaces the earlier text. A new chapter starts from
// length 0, which the hash supplies.
void fileVerse(const QString& book, int chapter, int verse, const QString& text,
               QHash<QString, QString>& verses, QHash<QString, int>& lengths)
{
    verses.insert(chapterKey(book, chapter) + u'|' + QString::number(verse), text.simplified());
    int& length = lengths[chapterKey(book, chapter)];
    length = std::max(length, verse);
}

// A list of books is named by position only when its names cannot name it: when they do
// not all normalise to different canonical books, a file in another language is taken in
// canonical order, while a file in another book order is filed by its own names.
bool namesAreDistinctBooks(const QJsonArray& books)
{
    // A list longer than the canon must hold a repeated or unknown name, so the loop is not
    // needed.
    if (books.size() > kBookCount)
        return false;
    QSet<QString> seen;
    for (const QJsonValue& book : books) {
        const QString name = normalizeBookName(book.toObject().value("name"_L1).toString());
        // One unknown or repeated name is enough to reject the names of the whole list.
        if (name.isEmpty() || seen.contains(name))
            return false;
        seen.insert(name);
    }
    return true;
}

// Files nested arrays of books, chapters and verse texts, where the position gives the number:
// index 0 is chapter 1 or verse 1. With `positional` set, the canonical order overrides the names
// in the file.
void readBooks(const QJsonArray& books, bool positional, QHash<QString, QString>& verses,
               QHash<QString, int>& lengths)
{
    for (qsizetype i = 0; i < books.size(); ++i) {
        const QJsonObject book = books[i].toObject();
        QString name = normalizeBookName(book.value("name"_L1).toString());
        // An unrecognised name falls back to its position even when names are used. Past the end
        // of the canon there is no position to fall back on, and the entry is skipped below.
        if ((name.isEmpty() || positional) && i < kBookCount)
            name = kBibleBooks[i].name;
        if (name.isEmpty())
            continue;
        const QJsonArray chapters = book.value("chapters"_L1).toArray();
        // Chapter and verse numbers are int, so both loops stop before index + 1 could overflow.
        for (qsizetype c = 0; c < chapters.size() && c < INT_MAX; ++c) {
            const QJsonArray texts = chapters[c].toArray();
            // An empty chapter gets no length entry, which keeps it distinguishable as absent, but
            // it still uses up its number.
            if (texts.isEmpty())
                continue;
            const QString chapter = chapterKey(name, int(c + 1));
            const QString prefix = chapter + u'|';
            const qsizetype count = std::min<qsizetype>(texts.size(), INT_MAX);
            for (qsizetype v = 0; v < count; ++v)
                verses.insert(prefix + QString::number(v + 1), texts[v].toString().simplified());
            int& length = lengths[chapter];
            // Two entries filed under the same book merge, and the longer chapter sets the length.
            length = std::max(length, int(count));
        }
    }
}

void readVerseList(const QJsonArray& list, QHash<QString, QString>& verses,
                   QHash<QString, int>& lengths)
{
    for (const QJsonValue& entry : list) {
        const QJsonObject verse = entry.toObject();
        const QString book = normalizeBookName(verse.value("book_name"_L1).toString());
        // A missing or non-numeric value reads as 0 and is dropped by the test below, since
        // numbering starts at 1.
        const int chapter = verse.value("chapter"_L1).toInt(0);
        const int number = verse.value("verse"_L1).toInt(0);
        if (book.isEmpty() || chapter < 1 || number < 1)
            continue;
        fileVerse(book, chapter, number, verse.value("text"_L1).toString(), verses, lengths);
    }
}

// Plain ids go into a file name unchanged. A leading dot, a path separator, an upper-case letter
// or a double dot sends the id to the encoder in fileNameId, where "a/b" becomes "a%2Fb".
bool isPlainId(const QString& id)
{
    static const QRegularExpression plain(u"^[a-z0-9][a-z0-9._-]*$"_s);
    return plain.match(id).hasMatch() && !id.contains(".."_L1);
}

QString fileNameId(const QString& id)
{
    if (isPlainId(id))
        return id;
    // "." and "~" are encoded too, so the result holds letters, digits, "-", "_" and "%"
    // only and can never be "." or "..".
    return QString::fromLatin1(QUrl::toPercentEncoding(id, QByteArray(), ".~"));
}

} // namespace

std::optional<QByteArray> readBoundedFile(const QString& path, qint64 maxBytes)
{
    // Only plain files: opening a planted pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The file may grow between the size check and the read, so the read is bounded too.
    if (file.size() > maxBytes)
        return std::nullopt;
    // Asking for one byte beyond the limit tells a file of exactly `maxBytes` from a longer one.
    QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

std::optional<QJsonDocument> parseBibleJson(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // The parser rejects malformed UTF-8 inside strings, and any byte above 0x7F outside
    // them is a syntax error.
    QJsonParseError error;
    QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document;
}

// The layouts are an array of books, an object with "books" and an object with "verses"; "books"
// wins when both are there. The tables are added to and not cleared, so the result speaks for this
// file only when they start empty.
bool readTranslationBytes(const QByteArray& bytes, QHash<QString, QString>& verses,
                          QHash<QString, int>& lengths)
{
    const std::optional<QJsonDocument> document = parseBibleJson(bytes);
    if (!document)
        return false;
    if (document->isArray()) {
        const QJsonArray books = document->array();
        readBooks(books, !namesAreDistinctBooks(books), verses, lengths);
    } else {
        const QJsonObject root = document->object();
        if (root.contains("books"_L1)) {
            const QJsonArray books = root.value("books"_L1).toArray();
            // Here positions replace names only when the list has the full number of books. In a
            // shorter list, position 0 need not be the first canonical book.
            readBooks(books, books.size() == kBookCount && !namesAreDistinctBooks(books), verses,
                      lengths);
        } else if (root.contains("verses"_L1)) {
            readVerseList(root.value("verses"_L1).toArray(), verses, lengths);
        }
    }
    return !verses.isEmpty();
}

void readCatalogueBytes(const QByteArray& bytes, QHash<QString, QString>& names,
                        QHash<QString, QString>& attributions)
{
    const std::optional<QJsonDocument> document = parseBibleJson(bytes);
    if (!document)
        return;
    const QJsonArray entries = document->object().value("translations"_L1).toArray();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        // The id is the file name up to its first dot in lower case: "KJV.json" gives "kjv".
        const QString id = entry.value("data_file"_L1).toString().section(u'.', 0, 0).toLower();
        if (id.isEmpty() || names.contains(id))
            continue;
        const QString holder = entry.value("copyright_holder"_L1).toString();
        const QString license = entry.value("license"_L1).toString();
        QString attribution = holder;
        // The separator appears only when both parts exist, so a lone holder or licence stands by
        // itself.
        if (!license.isEmpty())
            attribution = holder.isEmpty() ? license : holder + u" \u00B7 "_s + license;
        names.insert(id, entry.value("display_name"_L1).toString());
        attributions.insert(id, attribution);
    }
}

QStringList readCacheBytes(const QByteArray& bytes)
{
    const std::optional<QJsonDocument> document = parseBibleJson(bytes);
    if (!document || !document->isArray())
        return {};
    QStringList verses;
    const QJsonArray array = document->array();
    verses.reserve(array.size());
    // An element that is not a string becomes an empty text and is not skipped, because the
    // position in the list is the verse number.
    for (const QJsonValue& value : array)
        verses.append(value.toString());
    return verses;
}

QByteArray cacheBytes(const QStringList& verses)
{
    return QJsonDocument(QJsonArray::fromStringList(verses)).toJson(QJsonDocument::Compact);
}

QString cacheFileName(const QString& translation, const QString& book, int chapter)
{
    // Only canonical books pass, which matters because the book name goes into the file name
    // without encoding.
    if (bookIndex(book) >= kBookCount)
        return {};
    QString id = fileNameId(translation);
    const QString tail = u"__"_s + QString(book).replace(u' ', u'_') + u"__"_s
        + QString::number(chapter) + u".json"_s;
    // By now the id is ASCII, so its characters count as bytes.
    if (id.size() + tail.size() > kMaxFileNameBytes) {
        // "~" appears in no other form of an id, so a shortened name meets no other.
        const QByteArray digest =
            QCryptographicHash::hash(translation.toUtf8(), QCryptographicHash::Sha256).toHex();
        // The shortened id has at most 64 + 1 + 64 = 129 characters, which leaves room for the
        // tail. The digest covers the whole original id, so ids that share their first 64
        // characters still get different names.
        id = id.left(64) + u'~' + QString::fromLatin1(digest);
    }
    return id + tail;
}

} // namespace ryx
