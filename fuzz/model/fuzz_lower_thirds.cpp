// Feeds arbitrary text to the lower-third list reader (both the current and the legacy
// element form), then checks that every record read survives writing and reading again.
#include "model/service/LowerThird.h"

#include <QJsonDocument>

#include <cstdlib>

namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const ryx::LowerThird& lt : ryx::lowerThirdsFromJsonText(text)) {
        if (lt.id.isEmpty())
            std::abort();
        const QByteArray once = compact(ryx::lowerThirdToJson(lt));
        const QByteArray twice =
            compact(ryx::lowerThirdToJson(ryx::lowerThirdFromJson(QJsonDocument::fromJson(once).object())));
        if (once != twice)
            std::abort();
    }
    return 0;
}
