#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace ryx {

class JsonWriter;

// A named play order of a cue's slides, as indices into its slide list. Indices are
// checked against the slide count by whoever walks the arrangement.
struct Arrangement {
    QString id;
    QString name;
    QList<int> order;

    Arrangement();
};

Arrangement arrangementFromJson(const QJsonObject& object);
QJsonObject arrangementToJson(const Arrangement& arrangement);
// The text of arrangementToJson, written straight to `writer`.
void writeArrangementJson(JsonWriter& writer, const Arrangement& arrangement);

} // namespace ryx
