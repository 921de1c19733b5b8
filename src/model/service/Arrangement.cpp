/*
 * Converts an Arrangement to and from a QJsonObject, and also writes it as text through a
 * JsonWriter without building an object first. The two writers have to be changed together.
 */
#include "model/service/Arrangement.h"

#include "model/JsonRead.h"
#include "model/JsonWriter.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

// A new arrangement gets its own id at once; reading replaces it with the result of readId.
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
    // Entries are not dropped or checked here, so the order keeps its length and may repeat a
    // slide.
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

// QJsonObject keeps its keys sorted, so id, name, order must be written in this alphabetical
// sequence to give the same text.
void writeArrangementJson(JsonWriter& writer, const Arrangement& arrangement)
{
    writer.beginObject();
    writer.key("id"_L1);
    writer.string(arrangement.id);
    writer.key("name"_L1);
    writer.string(arrangement.name);
    writer.key("order"_L1);
    writer.beginArray();
    for (int index : arrangement.order)
        writer.integer(index);
    writer.endArray();
    writer.endObject();
}

} // namespace ryx
