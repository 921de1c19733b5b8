#pragma once

#include "import/propresenter/PresentationImport.h"
#include "model/service/Song.h"

#include <QByteArrayView>
#include <QString>

// Presentation documents: one protobuf message of cue groups (name, colour, members) and
// cues (an identifier and RTF text somewhere below). Only the lyric text, the group names
// and the group colours are taken; slides follow the group order. Pure and safe on any
// thread.
namespace ryx::propresenter {

// The bytes are a message with a field 13, or with a Bytes field 2 holding a 36-character
// identifier.
bool isPresentation(QByteArrayView bytes);

// Slides of at most maxLinesPerSlide lines where consecutive groups of one name allow.
// fallbackTitle, trimmed, wins over the presentation's own name.
PresentationImport readPresentation(QByteArrayView bytes, const QString& fallbackTitle, int maxLinesPerSlide);

// The file read whole (within the document cap), titled by its complete base name.
PresentationImport readPresentationFile(const QString& path, int maxLinesPerSlide);

// The library song of a successful read: one section per run of equally labelled slides.
Song songFromPresentation(const PresentationImport& presentation);

// "#RRGGBB" from a colour message of float components (Fixed32 fields 1 to 3); empty for
// black, for no components and for bytes that are no message.
QString colorText(QByteArrayView colourMessage);

} // namespace ryx::propresenter
