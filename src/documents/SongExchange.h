#pragma once

#include "model/service/Slide.h"
#include "model/service/Song.h"

#include <QJsonObject>
#include <QList>

// The song entry of song documents and playlist packages. Sections travel as text slides:
// the section id in the slide id, the label in the section label, the arrangement in the
// order of the slides.
namespace ryx {

// Writes the given slides unchanged; with none, generates them from the song in play
// order with stable ids: the section id, then "id~2", "id~3", … for its repeats.
QJsonObject songToExchangeJson(const Song& song, const QList<Slide>& slides);

// Rebuilds the song from an entry. Slides with the same label and lines become one
// section listed again in the arrangement. False, and the song untouched, when no
// text or scripture slide gives a section.
bool songFromExchangeJson(const QJsonObject& object, Song& song);

} // namespace ryx
