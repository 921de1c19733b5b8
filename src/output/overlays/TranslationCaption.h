#pragma once

#include "output/overlays/TranslationOverlaySettings.h"

#include <QFont>
#include <QSize>

class QPainter;

// The typed caption drawn across an output: a band at the top, centre or bottom, every
// measure scaled by height / 1080.
namespace ryx {

// "Geist" semi-bold at 44 px scaled by height / 1080.
QFont translationCaptionFont(int frameHeight);

// Paints nothing for an empty text.
void paintTranslationCaption(QPainter& painter, const TranslationOverlaySettings& settings, QSize frameSize);

} // namespace ryx
