#pragma once

#include "model/service/Slide.h"

#include <QJsonObject>
#include <QList>

// The document form of a slide: the kind-specific content nested under "content", with
// the slide's id and label colour carried beside it.
namespace ryx {

QJsonObject slideContentToJson(const Slide& slide);
// A missing or unknown content kind gives a blank slide; never fails.
Slide slideContentFromJson(const QJsonObject& object);

// The slides of the object's "slides" array, in order.
QList<Slide> slidesFromExchangeJson(const QJsonObject& object);

} // namespace ryx
