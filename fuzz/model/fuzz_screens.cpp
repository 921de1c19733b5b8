// Feeds arbitrary JSON to every reader of the screen setup (screens, outputs, stage
// layouts and elements, looks), then checks that writing what was read and reading it
// again gives the same bytes, and that any text given as a colour parses without harm.
#include "model/ColorText.h"
#include "model/Look.h"
#include "model/Output.h"
#include "model/Screen.h"
#include "model/StageLayout.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

template <typename Read, typename Write>
void roundTrip(const QJsonObject& object, Read read, Write write)
{
    const QByteArray once = compact(write(read(object)));
    const QByteArray twice = compact(write(read(QJsonDocument::fromJson(once).object())));
    if (once != twice)
        std::abort();
}

void readAll(const QJsonObject& object)
{
    roundTrip(object, ryx::screenFromJson, ryx::screenToJson);
    roundTrip(object, ryx::outputFromJson, ryx::outputToJson);
    roundTrip(object, ryx::stageElementFromJson, ryx::stageElementToJson);
    roundTrip(object, ryx::stageLayoutFromJson, ryx::stageLayoutToJson);
    roundTrip(object, ryx::lookFromJson, ryx::lookToJson);
    roundTrip(object, ryx::lookScreenAssignmentFromJson, ryx::lookScreenAssignmentToJson);
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QColor color = ryx::parseHexColor(it.value().toString());
        if (color.isValid() && ryx::parseHexColor(ryx::colorToHex(color)).rgba() != color.rgba())
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject()) {
        readAll(document.object());
    } else if (document.isArray()) {
        for (const QJsonValue& element : document.array())
            readAll(element.toObject());
    }
    return 0;
}
