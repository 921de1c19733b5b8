#pragma once

#include "output/overlays/LogoOverlaySettings.h"

#include <QRectF>

#include <functional>

class QPainter;

// The logo drawn over a frame: by the compositor from its own copy of the settings, and
// by the frame publishers and the stream, on their own threads, from the setting itself.
namespace ryx {

// The settings' image (decoded once per file version, scaled once per size) into its place
// in frame, at the settings' opacity; fractions are taken within 0..1. Paints nothing for
// an image that does not load. Any thread.
void paintLogo(QPainter& painter, const LogoOverlaySettings& settings, const QRectF& frame);

// paintLogo with the "overlay/logo" setting, read again only when more than a second has
// passed since the last read, so a per-frame caller does not parse settings every frame;
// the image file is looked at with each read, not with each paint. Any thread.
void paintLogoOverlay(QPainter& painter, const QRectF& frame);

// Tests: the clock (ms) and the reader paintLogoOverlay uses; empty functions restore the
// system clock and readLogoOverlaySettings. Either call forgets the copy read so far.
void setLogoOverlaySource(std::function<qint64()> clock, std::function<LogoOverlaySettings()> read);

} // namespace ryx
