/*
 * Converts JSON values to and from bytes, and applies a function to the strings inside a value.
 * Both conversions branch on object or array, the two shapes handled at the top level.
 */
#include "documents/packages/DocumentJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace ryx {

QByteArray jsonToBytes(const QJsonValue& value, bool compact)
{
    const QJsonDocument::JsonFormat format = compact ? QJsonDocument::Compact : QJsonDocument::Indented;
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(format);
    return QJsonDocument(value.toObject()).toJson(format);
}

std::optional<QJsonValue> parseJsonBytes(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    if (document.isObject())
        return QJsonValue(document.object());
    if (document.isArray())
        return QJsonValue(document.array());
    return std::nullopt;
}

QJsonValue rewriteJsonStrings(const QJsonValue& value, const std::function<QString(const QString&)>& rewrite)
{
    if (value.isString())
        return rewrite(value.toString());
    if (value.isArray()) {
        // This is an implicitly shared copy that detaches on the first write, so the caller's
        // value keeps its strings.
        QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i)
            array[i] = rewriteJsonStrings(array.at(i), rewrite);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        // Only values are assigned, with no key added or removed, so the iterator stays valid
        // through the recursion.
        for (auto it = object.begin(); it != object.end(); ++it)
            it.value() = rewriteJsonStrings(it.value(), rewrite);
        return object;
    }
    // Numbers, booleans and null end the recursion unchanged.
    return value;
}

} // namespace ryx
