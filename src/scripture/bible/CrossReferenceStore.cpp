#include "scripture/bible/CrossReferenceStore.h"

#include "scripture/bible/BibleFiles.h"
#include "scripture/bible/ExecutableFolder.h"
#include "scripture/references/BibleBooks.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kBookCount = int(std::tuple_size_v<decltype(kBibleBooks)>);

} // namespace

std::optional<CrossReferenceTable> parseCrossReferences(const QByteArray& bytes)
{
    const std::optional<QJsonDocument> document = parseBibleJson(bytes);
    if (!document || !document->isObject())
        return std::nullopt;
    const QJsonObject object = document->object();
    CrossReferenceTable table;
    table.reserve(object.size());
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonArray targets = it.value().toArray();
        if (targets.isEmpty())
            continue;
        QStringList keys;
        keys.reserve(targets.size());
        for (const QJsonValue& target : targets)
            keys.append(target.toString());
        table.insert(it.key(), std::move(keys));
    }
    return table;
}

QList<VerseLocation> crossReferencesOf(const CrossReferenceTable& table, const QString& book,
                                       int chapter, int verse)
{
    const int index = bookIndex(book);
    if (index >= kBookCount)
        return {};
    const auto found = table.constFind(u"%1.%2.%3"_s.arg(index + 1).arg(chapter).arg(verse));
    if (found == table.constEnd())
        return {};
    QList<VerseLocation> locations;
    for (const QString& target : *found) {
        const QStringList parts = target.split(u'.');
        if (parts.size() != 3)
            continue;
        bool bookOk = false, chapterOk = false, verseOk = false;
        const int number = parts[0].toInt(&bookOk);
        const int targetChapter = parts[1].toInt(&chapterOk);
        const int targetVerse = parts[2].toInt(&verseOk);
        // A chapter or verse below 1 names no verse at all.
        if (!bookOk || !chapterOk || !verseOk || number < 1 || number > kBookCount
            || targetChapter < 1 || targetVerse < 1)
            continue;
        locations.append({kBibleBooks[number - 1].name, targetChapter, targetVerse});
    }
    return locations;
}

CrossReferenceStore& CrossReferenceStore::instance()
{
    static CrossReferenceStore store(candidatePaths());
    return store;
}

QStringList CrossReferenceStore::candidatePaths()
{
    // No candidate relative to the working directory: a file planted wherever the program
    // happens to be started could put its links on air.
    QStringList paths;
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (!appData.isEmpty())
        paths.append(appData + u"/Bibles/cross-references.json"_s);
    const QString appDir = executableFolder();
    paths.append(appDir + u"/Bible/cross-references.json"_s);
    paths.append(appDir + u"/../Resources/Bible/cross-references.json"_s);
    paths.append(appDir + u"/../../resources/Bible/cross-references.json"_s);
    return paths;
}

CrossReferenceStore::CrossReferenceStore(QStringList candidates)
    : m_candidates(std::move(candidates))
{
}

QList<VerseLocation> CrossReferenceStore::lookup(const QString& book, int chapter, int verse)
{
    ensureLoaded();
    return crossReferencesOf(m_links, book, chapter, verse);
}

bool CrossReferenceStore::isAvailable()
{
    ensureLoaded();
    return !m_links.isEmpty();
}

void CrossReferenceStore::ensureLoaded()
{
    if (m_loadAttempted)
        return;
    m_loadAttempted = true;
    for (const QString& path : std::as_const(m_candidates)) {
        const std::optional<QByteArray> bytes = readBoundedFile(path, kMaxTranslationFileBytes);
        if (!bytes)
            continue;
        std::optional<CrossReferenceTable> table = parseCrossReferences(*bytes);
        if (!table)
            continue;
        m_links = std::move(*table);
        return;
    }
}

} // namespace ryx
