#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <functional>
#include <optional>

// JSON text helpers shared by the document readers, writers and media rewriting.
namespace ryx {

// An array is written as an array; anything else as an object (a non-object gives {}).
QByteArray jsonToBytes(const QJsonValue& value, bool compact);

// Present only for text whose top level is an object or an array.
std::optional<QJsonValue> parseJsonBytes(const QByteArray& bytes);

// A copy with every string value, at any depth, replaced by `rewrite` of it; keys, order
// and other values stay.
QJsonValue rewriteJsonStrings(const QJsonValue& value, const std::function<QString(const QString&)>& rewrite);

} // namespace ryx
