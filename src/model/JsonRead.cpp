#include "model/JsonRead.h"

#include <QUuid>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString readId(const QJsonObject& object)
{
    const auto it = object.constFind("id"_L1);
    return it == object.constEnd() ? newId() : it->toString();
}

QString readText(const QJsonObject& object, QLatin1StringView key)
{
    return object.value(key).toString();
}

bool readBool(const QJsonObject& object, QLatin1StringView key, bool fallback)
{
    const QJsonValue value = object.value(key);
    return value.isBool() ? value.toBool() : fallback;
}

double readDouble(const QJsonObject& object, QLatin1StringView key, double fallback)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    return std::isfinite(number) ? number : fallback;
}

int intFromJson(const QJsonValue& value, int fallback)
{
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::floor(number) != number)
        return fallback;
    if (number < double(std::numeric_limits<int>::min()) || number > double(std::numeric_limits<int>::max()))
        return fallback;
    return int(number);
}

int readInt(const QJsonObject& object, QLatin1StringView key, int fallback)
{
    return intFromJson(object.value(key), fallback);
}

qint64 readInt64Truncated(const QJsonObject& object, QLatin1StringView key, qint64 fallback)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return fallback;
    const double number = value.toDouble();
    if (std::isnan(number))
        return fallback;
    // 2^63 is exactly representable; anything at or past it would overflow the cast.
    constexpr double limit = 9223372036854775808.0;
    if (number >= limit)
        return std::numeric_limits<qint64>::max();
    if (number <= -limit)
        return std::numeric_limits<qint64>::min();
    return qint64(number);
}

QStringList stringListFromJson(const QJsonArray& array)
{
    QStringList list;
    list.reserve(array.size());
    for (const QJsonValue& element : array)
        list.append(element.toString());
    return list;
}

QStringList readStringList(const QJsonObject& object, QLatin1StringView key)
{
    return stringListFromJson(object.value(key).toArray());
}

int wordIndex(const QString& word, WordTable words)
{
    int index = 0;
    for (const char* candidate : words) {
        if (word == QLatin1StringView(candidate))
            return index;
        ++index;
    }
    return -1;
}

} // namespace ryx
