#pragma once

#include "engine/onair/SceneAction.h"
#include "model/JsonRead.h"

#include <QList>
#include <QString>

namespace ryx {

// A snapshot of the live state that can be replayed; memory only.
struct SceneGroup {
    QString id = newId();
    QString name;
    QList<SceneAction> actions;
};

} // namespace ryx
