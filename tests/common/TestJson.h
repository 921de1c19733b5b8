#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdio>

// JSON fixtures shared by the record and document tests.
namespace ryx::test {

// A fixture that does not parse is a broken test, not a failing one.
inline QJsonObject parse(const QByteArray& json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        qFatal("bad fixture %s: %s", json.constData(), qPrintable(error.errorString()));
    return document.object();
}

// Compact text of any value, to compare written JSON byte for byte; "absent" for a
// missing value.
inline QByteArray compact(const QJsonValue& value)
{
    if (value.isUndefined())
        return "absent";
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

inline QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Key lists written as plain words, and in sorted order for comparing key sets.
inline QStringList words(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* word : list)
        result.append(QLatin1StringView(word));
    return result;
}

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

// A fresh id: a UUID in lower case without braces.
inline bool isFreshId(const QString& id)
{
    return id.size() == 36 && id == id.toLower() && !id.startsWith(u'{');
}

} // namespace ryx::test
