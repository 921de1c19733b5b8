// Feeds arbitrary bytes to the readers of translation files, catalogues and chapter cache
// files, and checks what the service relies on: every verse filed under a canonical book
// with chapter and verse from 1, chapter lengths covering their verses, tables no larger
// than the input, catalogue ids usable as ids, and cache names that stay plain names.
#include "common/FuzzCheck.h"
#include "scripture/bible/BibleFiles.h"
#include "scripture/references/BibleBooks.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace ryx;

using ryx::fuzz::check;

namespace {

void checkTranslation(const QByteArray& bytes)
{
    QHash<QString, QString> verses;
    QHash<QString, int> lengths;
    const bool loaded = readTranslationBytes(bytes, verses, lengths);
    check(loaded == !verses.isEmpty());
    check(verses.size() <= bytes.size() && lengths.size() <= verses.size());
    for (auto it = verses.constBegin(); it != verses.constEnd(); ++it) {
        const QStringList parts = it.key().split(u'|');
        check(parts.size() == 3);
        check(bookIndex(parts[0]) < 66);
        bool chapterOk = false, verseOk = false;
        const int chapter = parts[1].toInt(&chapterOk);
        const int verse = parts[2].toInt(&verseOk);
        check(chapterOk && verseOk && chapter >= 1 && verse >= 1);
        check(lengths.value(parts[0] + u'|' + parts[1]) >= verse);
        check(it.value() == it.value().simplified());
    }
    for (auto it = lengths.constBegin(); it != lengths.constEnd(); ++it) {
        const QStringList parts = it.key().split(u'|');
        check(parts.size() == 2 && bookIndex(parts[0]) < 66 && parts[1].toInt() >= 1);
        check(it.value() >= 1);
    }
}

void checkCatalogue(const QByteArray& bytes)
{
    QHash<QString, QString> names;
    QHash<QString, QString> attributions;
    readCatalogueBytes(bytes, names, attributions);
    check(names.size() == attributions.size());
    for (auto it = names.constBegin(); it != names.constEnd(); ++it) {
        check(!it.key().isEmpty() && !it.key().contains(u'.') && it.key() == it.key().toLower());
        check(attributions.contains(it.key()));
    }
}

void checkCacheFile(const QByteArray& bytes)
{
    const QStringList verses = readCacheBytes(bytes);
    check(verses.size() <= bytes.size());
}

void checkCacheName(const QByteArray& bytes)
{
    const QString id = QString::fromUtf8(bytes.left(400));
    const QString book = kBibleBooks[bytes.isEmpty() ? 0 : quint8(bytes[0]) % 66].name;
    const QString name = cacheFileName(id, book, 1 + int(bytes.size()));
    check(!name.isEmpty() && name.toUtf8().size() <= 255);
    check(!name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0)));
    check(!name.startsWith(u'.'));
    check(name.endsWith(QStringLiteral(".json")));
    check(cacheFileName(id, id, 1).isEmpty() == (bookIndex(id) >= 66));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkTranslation(bytes);
    checkCatalogue(bytes);
    checkCacheFile(bytes);
    checkCacheName(bytes);
    return 0;
}
