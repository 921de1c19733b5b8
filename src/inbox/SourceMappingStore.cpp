/*
 * Keeps the record of what each imported source became, as a map in memory that is loaded once
 * from a JSON file. Lookups read the map alone. Recording, moving and pruning change the map first
 * and then rewrite the whole file, and they skip the write when nothing changed. Pruning asks the
 * engine whether each target still exists.
 */
#include "inbox/SourceMappingStore.h"

#include "engine/KelvaneEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

Q_LOGGING_CATEGORY(lcSourceMappings, "ryx.inbox.mappings")

bool targetExists(const SourceMapping::Target& target, const KelvaneEngine& engine)
{
    // Songs and assets are looked up by id, while themes and templates are searched in the
    // engine's lists.
    switch (target.kind) {
    case SourceMapping::Target::libraryEntry:
        return engine.songById(target.id) != nullptr;
    case SourceMapping::Target::mediaAsset:
        return engine.mediaAssetById(target.id) != nullptr;
    case SourceMapping::Target::theme:
        return std::any_of(engine.themes.cbegin(), engine.themes.cend(),
                           [&](const Theme& theme) { return theme.id == target.id; });
    case SourceMapping::Target::serviceTemplate:
        return std::any_of(engine.serviceTemplates.cbegin(), engine.serviceTemplates.cend(),
                           [&](const ServiceTemplate& item) { return item.id == target.id; });
    }
    return true; // a kind nobody can check is not ours to drop
}

} // namespace

SourceMappingStore& SourceMappingStore::instance()
{
    // A function-local static, so the file is read at the first call and not at program start.
    static SourceMappingStore store(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                        .filePath(u"source-mappings.json"_s));
    return store;
}

SourceMappingStore::SourceMappingStore(const QString& path)
    : m_path(path)
{
    QFile file(m_path);
    // A file that does not exist yet, as before the first import, leaves the map empty.
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A malformed file reads as an empty object; the next save replaces it.
    m_mappings = sourceMappingsFromJson(QJsonDocument::fromJson(file.readAll()).object());
}

std::optional<SourceMapping> SourceMappingStore::find(const QString& source) const
{
    const auto it = m_mappings.constFind(source);
    if (it == m_mappings.constEnd())
        return std::nullopt;
    return it.value();
}

void SourceMappingStore::recordAll(const QList<SourceMapping>& mappings)
{
    if (mappings.isEmpty())
        return;
    // The whole batch goes into the map before one save, so an import with many targets writes the
    // file once.
    for (const SourceMapping& mapping : mappings)
        m_mappings.insert(mapping.source, mapping);
    save();
}

void SourceMappingStore::moveSources(const QString& from, const QString& to)
{
    // Moving a source onto itself counts as zero and writes nothing.
    if (moveSourceMappings(m_mappings, from, to) > 0)
        save();
}

void SourceMappingStore::prune(const KelvaneEngine& engine)
{
    const qsizetype removed =
        m_mappings.removeIf([&](const auto& entry) { return !targetExists(entry.value().target, engine); });
    if (removed > 0)
        save();
}

void SourceMappingStore::save()
{
    // Nothing here reaches the operator: the map keeps every mapping and the next change
    // writes them all.
    const QString folder = QFileInfo(m_path).absolutePath();
    // QSaveFile does not create missing folders, so this has to come first.
    if (!QDir().mkpath(folder)) {
        qCWarning(lcSourceMappings, "could not create %s for the source mappings", qPrintable(folder));
        return;
    }
    // The text goes to a temporary file that replaces the real one only on commit, so a write
    // broken off midway leaves the previous mappings on disk.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcSourceMappings, "could not write %s: %s", qPrintable(m_path), qPrintable(file.errorString()));
        return;
    }
    file.write(sourceMappingsText(m_mappings));
    // The result of the write needs no check of its own: a failed write makes commit fail too.
    if (!file.commit())
        qCWarning(lcSourceMappings, "could not write %s: %s", qPrintable(m_path), qPrintable(file.errorString()));
}

} // namespace ryx
