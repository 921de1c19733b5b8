#pragma once

#include "model/screens/Look.h"

#include <QList>
#include <QString>

// The list edits behind the engine's look operations.
namespace ryx {

// Overwrites the first look with the same id, else appends the look.
void upsertLookInList(QList<Look>& looks, const Look& look);
// Removes every look with the id.
void removeLooksWithId(QList<Look>& looks, const QString& id);

} // namespace ryx
