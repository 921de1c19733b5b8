#pragma once

#include "model/service/Cue.h"

#include <QJsonObject>
#include <QString>

// The document form of a cue. It differs from the store form: kind 2 is written "video",
// arrangements list slide ids rather than positions, the active arrangement is not
// carried, and look, theme, lanes, label colour and lyrics mode are.
namespace ryx {

// libraryRef names the library song a song cue was made from; left out when empty.
QJsonObject cueToExchangeJson(const Cue& cue, const QString& libraryRef);
// Never fails. When libraryRef is not null it receives the "libraryRef" text ("" when missing).
Cue cueFromExchangeJson(const QJsonObject& object, QString* libraryRef = nullptr);

} // namespace ryx
