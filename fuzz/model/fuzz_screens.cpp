// Feeds arbitrary JSON to every reader of the screen setup (screens, outputs, stage
// layouts and elements, looks), then checks that writing what was read and reading it
// again gives the same bytes, and that any text given as a colour parses without harm.
// The raw bytes also go into a per-output settings record, which must read as finite
// numbers and stay the same from its first rewrite on.
#include "model/ColorText.h"
#include "model/screens/Look.h"
#include "model/screens/Output.h"
#include "model/screens/Screen.h"
#include "model/screens/StageLayout.h"
#include "output/OutputSettings.h"

#include "common/FuzzJson.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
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

bool finite(const QPointF& point)
{
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

void checkFinite(const ryx::Output& output)
{
    if (const auto& c = output.colorAdjustments) {
        if (!std::isfinite(c->brightness) || !std::isfinite(c->saturation) || !std::isfinite(c->contrast))
            std::abort();
    }
    if (const auto& pin = output.cornerPin) {
        if (!finite(pin->topLeft) || !finite(pin->topRight) || !finite(pin->bottomRight) || !finite(pin->bottomLeft))
            std::abort();
    }
}

QByteArray storedRecord(const QString& key)
{
    return QSettings().value(key).toByteArray();
}

void readOutputRecord(const QByteArray& bytes)
{
    const QString id = QStringLiteral("fuzz");
    const QString key = QStringLiteral("screen/output/fuzz");
    QSettings().setValue(key, bytes);
    const ryx::Output first = ryx::readOutputSettings(id);
    checkFinite(first);
    ryx::writeOutputSettings(id, first);
    const QByteArray once = storedRecord(key);
    if (once.contains('\n'))
        std::abort();
    const ryx::Output second = ryx::readOutputSettings(id);
    checkFinite(second);
    ryx::writeOutputSettings(id, second);
    if (storedRecord(key) != once)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The records go to a settings file of this run only, in memory where there is a
    // place for it: each record is written to the file at once.
    const QString memory = QStringLiteral("/dev/shm");
    static QTemporaryDir folder(QDir(memory).exists() ? memory + QStringLiteral("/kelvane-fuzz-XXXXXX")
                                                      : QDir::tempPath() + QStringLiteral("/kelvane-fuzz-XXXXXX"));
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    QCoreApplication::setOrganizationName(QStringLiteral("Morvath"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readOutputRecord(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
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
