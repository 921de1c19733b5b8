#pragma once

#include <QJsonObject>
#include <QString>

namespace ryx {

// In the exchange form a value of the wrong JSON type counts as missing: the text under
// the key when it is text, else the current value.
inline QString exchangeText(const QJsonObject& json, QLatin1StringView key, const QString& current)
{
    const QJsonValue value = json.value(key);
    return value.isString() ? value.toString() : current;
}

} // namespace ryx
