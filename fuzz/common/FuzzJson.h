#pragma once

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

// What every reader fuzz target checks: reading never fails, and once a value has been
// read, writing it and reading it back gives the same bytes.
namespace ryx::fuzz {

inline QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Reads the object and aborts when write(read(write(read(x)))) differs from write(read(x)).
template <typename Read, typename Write>
auto stableRoundTrip(const QJsonObject& object, Read read, Write write)
{
    const auto value = read(object);
    const QByteArray once = compact(write(value));
    const QByteArray twice = compact(write(read(QJsonDocument::fromJson(once).object())));
    if (once != twice)
        std::abort();
    return value;
}

} // namespace ryx::fuzz
