#include "model/RecordMerge.h"

#include <QJsonArray>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QJsonValue mergeValue(const QJsonValue& base, const QJsonValue& mine, const QJsonValue& theirs, bool& overlapped);

QJsonObject mergeObjects(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs, bool& overlapped)
{
    QJsonObject out;
    QStringList keys = theirs.keys();
    for (const QString& key : mine.keys())
        if (!theirs.contains(key))
            keys.append(key);
    for (const QString& key : std::as_const(keys)) {
        const QJsonValue value = mergeValue(base.value(key), mine.value(key), theirs.value(key), overlapped);
        if (!value.isUndefined())
            out.insert(key, value);
    }
    return out;
}

// The "id" of every element, or an empty list when some element has none.
QStringList elementIds(const QJsonArray& array)
{
    QStringList ids;
    for (const QJsonValue& element : array) {
        const QString id = element.toObject().value("id"_L1).toString();
        if (id.isEmpty() || ids.contains(id))
            return {};
        ids.append(id);
    }
    return ids;
}

QJsonValue elementWithId(const QJsonArray& array, const QString& id)
{
    for (const QJsonValue& element : array)
        if (element.toObject().value("id"_L1).toString() == id)
            return element;
    return QJsonValue(QJsonValue::Undefined);
}

// Entries merge by id in the other side's order; an entry added here follows the entry it
// follows here.
QJsonArray mergeById(const QJsonArray& base, const QJsonArray& mine, const QJsonArray& theirs, bool& overlapped)
{
    const QStringList mineIds = elementIds(mine);
    QStringList order = elementIds(theirs);
    const QStringList baseIds = elementIds(base);
    for (qsizetype i = 0; i < mineIds.size(); ++i) {
        if (order.contains(mineIds.at(i)) || baseIds.contains(mineIds.at(i)))
            continue;
        const qsizetype after = i == 0 ? -1 : order.indexOf(mineIds.at(i - 1));
        order.insert(after + 1, mineIds.at(i));
    }
    for (const QString& id : baseIds) // gone on both sides, or kept here and removed there
        if (!order.contains(id) && mineIds.contains(id))
            order.append(id);
    QJsonArray out;
    for (const QString& id : std::as_const(order)) {
        const QJsonValue value =
            mergeValue(elementWithId(base, id), elementWithId(mine, id), elementWithId(theirs, id), overlapped);
        if (!value.isUndefined())
            out.append(value);
    }
    return out;
}

bool mergesById(const QJsonValue& base, const QJsonValue& mine, const QJsonValue& theirs)
{
    const auto listed = [](const QJsonValue& v, bool mayBeMissing) {
        if (v.isUndefined())
            return mayBeMissing;
        return v.isArray() && (v.toArray().isEmpty() || !elementIds(v.toArray()).isEmpty());
    };
    return mine.isArray() && theirs.isArray() && listed(mine, false) && listed(theirs, false) && listed(base, true);
}

QJsonValue mergeValue(const QJsonValue& base, const QJsonValue& mine, const QJsonValue& theirs, bool& overlapped)
{
    if (mine == theirs || mine == base)
        return theirs;
    if (theirs == base)
        return mine;
    if (mine.isObject() && theirs.isObject() && (base.isObject() || base.isUndefined()))
        return mergeObjects(base.toObject(), mine.toObject(), theirs.toObject(), overlapped);
    if (mergesById(base, mine, theirs))
        return mergeById(base.toArray(), mine.toArray(), theirs.toArray(), overlapped);
    overlapped = true;
    return theirs;
}

} // namespace

RecordMerge mergeRecord(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs)
{
    RecordMerge result;
    result.merged = mergeObjects(base, mine, theirs, result.overlapped);
    return result;
}

} // namespace ryx
