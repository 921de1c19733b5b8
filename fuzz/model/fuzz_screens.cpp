// Feeds arbitrary JSON to every reader of the screen setup (screens, outputs, stage
// layouts and elements, looks), then checks that writing what was read and reading it
// again gives the same bytes, and that any text given as a colour parses without harm.
#include "model/ColorText.h"
#include "model/Look.h"
#include "model/Output.h"
#include "model/Screen.h"
#include "model/StageLayout.h"

#include "common/FuzzJson.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

using ryx::fuzz::stableRoundTrip;

namespace {

void readAll(const QJsonObject& object)
{
    stableRoundTrip(object, ryx::screenFromJson, ryx::screenToJson);
    stableRoundTrip(object, ryx::outputFromJson, ryx::outputToJson);
    stableRoundTrip(object, ryx::stageElementFromJson, ryx::stageElementToJson);
    stableRoundTrip(object, ryx::stageLayoutFromJson, ryx::stageLayoutToJson);
    stableRoundTrip(object, ryx::lookFromJson, ryx::lookToJson);
    stableRoundTrip(object, ryx::lookScreenAssignmentFromJson, ryx::lookScreenAssignmentToJson);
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
