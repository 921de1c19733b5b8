#include "model/service/Arrangement.h"

#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

Arrangement::Arrangement()
    : id(newId())
{
}

Arrangement arrangementFromJson(const QJsonObject& object)
{
    Arrangement arrangement;
    arrangement.id = readId(object);
    arrangement.name = readText(object, "name"_L1);
    const QJsonArray order = object.value("order"_L1).toArray();
    arrangement.order.reserve(order.size());
    for (const QJsonValue& index : order)
        arrangement.order.append(intFromJson(index, 0));
    return arrangement;
}

QJsonObject arrangementToJson(const Arrangement& arrangement)
{
    QJsonArray order;
    for (int index : arrangement.order)
        order.append(index);
    return {
        {"id"_L1, arrangement.id},
        {"name"_L1, arrangement.name},
        {"order"_L1, order},
    };
}

} // namespace ryx
