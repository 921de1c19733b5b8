#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ryx {

// A saved skeleton of cue ids from which a new service starts.
struct ServiceTemplate {
    QString id;
    QString name;
    QStringList cueIDs; // running order

    ServiceTemplate();
};

ServiceTemplate serviceTemplateFromJson(const QJsonObject& object);
QJsonObject serviceTemplateToJson(const ServiceTemplate& serviceTemplate);

} // namespace ryx
