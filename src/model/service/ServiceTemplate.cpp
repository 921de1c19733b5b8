/*
 * Converts service templates to and from JSON; cues are held by id only, in running order, and the
 * ids are not checked here against existing cues.
 */
#include "model/service/ServiceTemplate.h"

#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

ServiceTemplate::ServiceTemplate()
    : id(newId())
{
}

ServiceTemplate serviceTemplateFromJson(const QJsonObject& object)
{
    ServiceTemplate serviceTemplate;
    // Replaces the id the constructor has just made.
    serviceTemplate.id = readId(object);
    serviceTemplate.name = readText(object, "name"_L1);
    serviceTemplate.cueIDs = readStringList(object, "cueIDs"_L1);
    return serviceTemplate;
}

QJsonObject serviceTemplateToJson(const ServiceTemplate& serviceTemplate)
{
    return {
        {"id"_L1, serviceTemplate.id},
        {"name"_L1, serviceTemplate.name},
        {"cueIDs"_L1, QJsonArray::fromStringList(serviceTemplate.cueIDs)},
    };
}

} // namespace ryx
