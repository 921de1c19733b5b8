/*
 * Converts a StageLayout to and from JSON. Reading starts from a default layout and hands its own
 * values to the readers as fallbacks, so the defaults are stated once, in the struct. The elements
 * are converted in list order by the functions of StageElement.
 */
#include "model/screens/StageLayout.h"

#include "model/ColorText.h"
#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// Only a value that is not a string gives the fallback. An empty string counts as given, so a
// layout can have an empty id or name instead of "default" or "Default".
QString textOr(const QJsonObject& object, QLatin1StringView key, const QString& fallback)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : fallback;
}
} // namespace

StageLayout stageLayoutFromJson(const QJsonObject& object)
{
    StageLayout layout;
    layout.id = textOr(object, "id"_L1, layout.id);
    layout.name = textOr(object, "name"_L1, layout.name);
    layout.canvasWidth = readDouble(object, "canvasWidth"_L1, layout.canvasWidth);
    layout.canvasHeight = readDouble(object, "canvasHeight"_L1, layout.canvasHeight);
    // A colour that does not parse leaves the default black in place.
    if (const QColor color = parseHexColor(readText(object, "backgroundColor"_L1)); color.isValid())
        layout.backgroundColor = color;
    const QJsonArray objects = object.value("objects"_L1).toArray();
    layout.objects.reserve(objects.size());
    for (const QJsonValue& element : objects)
        layout.objects.append(stageElementFromJson(element.toObject()));
    return layout;
}

QJsonObject stageLayoutToJson(const StageLayout& layout)
{
    QJsonObject object{
        {"id"_L1, layout.id},
        {"name"_L1, layout.name},
        {"canvasWidth"_L1, layout.canvasWidth},
        {"canvasHeight"_L1, layout.canvasHeight},
        {"backgroundColor"_L1, colorToHex(layout.backgroundColor)},
    };
    // An empty list is left out; the reader turns the missing key into an empty list again.
    if (!layout.objects.isEmpty()) {
        QJsonArray objects;
        for (const StageElement& element : layout.objects)
            objects.append(stageElementToJson(element));
        object.insert("objects"_L1, objects);
    }
    return object;
}

} // namespace ryx
