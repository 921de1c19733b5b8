#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

namespace ryx {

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

} // namespace ryx
