// Feeds arbitrary bytes to the cross-reference reader, then looks up every source key it
// kept and a few verses the input names, checking that every linked verse names a
// canonical book with chapter and verse from 1, and never more links than were listed.
#include "common/FuzzCheck.h"
#include "scripture/bible/CrossReferenceStore.h"
#include "scripture/references/BibleBooks.h"

#include <cstdint>
#include <cstdlib>

using namespace ryx;

using ryx::fuzz::check;

namespace {

void checkLinks(const CrossReferenceTable& table, const QString& book, int chapter, int verse)
{
    const QList<VerseLocation> links = crossReferencesOf(table, book, chapter, verse);
    const QString key = QStringLiteral("%1.%2.%3").arg(bookIndex(book) + 1).arg(chapter).arg(verse);
    check(links.size() <= table.value(key).size());
    check(bookIndex(book) < 66 || links.isEmpty());
    for (const VerseLocation& link : links)
        check(bookIndex(link.book) < 66 && link.chapter >= 1 && link.verse >= 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<CrossReferenceTable> table = parseCrossReferences(bytes);
    if (!table)
        return 0;
    check(table->size() <= bytes.size());
    for (auto it = table->constBegin(); it != table->constEnd(); ++it) {
        check(!it.value().isEmpty());
        const QStringList parts = it.key().split(u'.');
        if (parts.size() != 3)
            continue;
        const int number = parts[0].toInt();
        const QString book = number >= 1 && number <= 66 ? kBibleBooks[number - 1].name : parts[0];
        checkLinks(*table, book, parts[1].toInt(), parts[2].toInt());
    }
    for (size_t i = 0; i + 2 < size && i < 30; i += 3)
        checkLinks(*table, kBibleBooks[data[i] % 66].name, data[i + 1] - 2, data[i + 2] - 2);
    checkLinks(*table, QString::fromUtf8(bytes.left(40)), 1, 1);
    return 0;
}
