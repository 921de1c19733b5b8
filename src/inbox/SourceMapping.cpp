#include "inbox/SourceMapping.h"

#include "model/JsonWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonValue>
#include <QList>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QDateTime& referenceTime()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return reference;
}

// Beyond this many milliseconds from the reference a double no longer tells one
// millisecond from the next after a write and a read (about 31,700 years each way).
constexpr double kFurthestMs = 1e15;

// Seconds as written (milliseconds / 1000) come back times 1000 within two roundings of the
// millisecond they were made from; only a value further off than that holds a fraction,
// which is cut toward zero. Without the correction, 1.005 s would read as 1004 ms.
std::optional<qint64> millisecondsFromSeconds(double seconds)
{
    const double ms = seconds * 1000.0;
    if (!std::isfinite(ms) || std::abs(ms) > kFurthestMs)
        return std::nullopt;
    const double nearest = std::round(ms);
    if (std::abs(ms - nearest) <= 2 * std::numeric_limits<double>::epsilon() * std::abs(ms))
        return qint64(nearest);
    return qint64(std::trunc(ms));
}

// Indexed by SourceMapping::Target::Kind.
constexpr QLatin1StringView kKindNames[] = {"libraryEntry"_L1, "mediaAsset"_L1, "theme"_L1, "serviceTemplate"_L1};

std::optional<int> kindFromName(const QString& name)
{
    for (int kind = 0; kind < int(std::size(kKindNames)); ++kind) {
        if (name == kKindNames[kind])
            return kind;
    }
    return std::nullopt;
}

} // namespace

QString sourceKey(const QString& path, const QString& fragment)
{
    QString key = "file:"_L1 + QDir::cleanPath(QFileInfo(path).absoluteFilePath()).replace(u'\\', u'/');
    if (!fragment.isEmpty())
        key += u'#' + fragment;
    return key;
}

qsizetype moveSourceMappings(QHash<QString, SourceMapping>& mappings, const QString& from, const QString& to)
{
    if (from == to)
        return 0;
    const QString fragments = from + u'#';
    QList<SourceMapping> moved;
    for (auto it = mappings.begin(); it != mappings.end();) {
        if (it.key() == from || it.key().startsWith(fragments)) {
            SourceMapping mapping = it.value();
            mapping.source = to + mapping.source.mid(from.size());
            moved.append(mapping);
            it = mappings.erase(it);
        } else {
            ++it;
        }
    }
    for (const SourceMapping& mapping : std::as_const(moved))
        mappings.insert(mapping.source, mapping);
    return moved.size();
}

QHash<QString, SourceMapping> sourceMappingsFromJson(const QJsonObject& root)
{
    QHash<QString, SourceMapping> result;
    const QJsonObject members = root.value("mappings"_L1).toObject();
    // QJsonObject keeps its members sorted by name, so a later member wins a shared source.
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        const QJsonObject member = it.value().toObject();
        const QJsonObject target = member.value("target"_L1).toObject();
        if (target.isEmpty())
            continue;
        const std::optional<int> kind = kindFromName(target.constBegin().key());
        if (!kind)
            continue;
        SourceMapping mapping;
        const QJsonValue source = member.value("source"_L1);
        mapping.source = source.isString() ? source.toString() : it.key();
        mapping.fingerprint = member.value("fingerprint"_L1).toString();
        mapping.target.kind = *kind;
        mapping.target.id = target.constBegin().value().toObject().value("_0"_L1).toString();
        const std::optional<qint64> ms = millisecondsFromSeconds(member.value("updatedAt"_L1).toDouble());
        mapping.updatedAt = referenceTime().addMSecs(ms.value_or(0));
        result.insert(mapping.source, mapping);
    }
    return result;
}

QByteArray sourceMappingsText(const QHash<QString, SourceMapping>& mappings)
{
    QList<const SourceMapping*> sorted;
    sorted.reserve(mappings.size());
    for (const SourceMapping& mapping : mappings) {
        // No name to write an unknown kind under; a read would drop it anyway.
        if (mapping.target.kind >= 0 && mapping.target.kind < int(std::size(kKindNames)))
            sorted.append(&mapping);
    }
    // Every mapping is filed under its own source, so this is the order of the members.
    std::sort(sorted.begin(), sorted.end(),
              [](const SourceMapping* a, const SourceMapping* b) { return a->source < b->source; });

    // Written straight from the mappings: a tree of QJsonObjects first would cost several
    // times the text on a large store.
    JsonWriter writer;
    writer.beginObject();
    writer.key("mappings"_L1);
    writer.beginObject();
    for (const SourceMapping* mapping : std::as_const(sorted)) {
        writer.key(mapping->source);
        writer.beginObject();
        if (!mapping->fingerprint.isEmpty()) {
            writer.key("fingerprint"_L1);
            writer.string(mapping->fingerprint);
        }
        writer.key("source"_L1);
        writer.string(mapping->source);
        writer.key("target"_L1);
        writer.beginObject();
        writer.key(kKindNames[mapping->target.kind]);
        writer.beginObject();
        writer.key("_0"_L1);
        writer.string(mapping->target.id);
        writer.endObject();
        writer.endObject();
        writer.key("updatedAt"_L1);
        writer.value(QJsonValue(double(referenceTime().msecsTo(mapping->updatedAt)) / 1000.0));
        writer.endObject();
    }
    writer.endObject();
    writer.endObject();
    return writer.takeText().toUtf8();
}

} // namespace ryx
