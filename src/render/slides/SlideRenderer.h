#pragma once

#include "model/theme/HorizontalAlignment.h"
#include "model/service/Slide.h"
#include "model/theme/Theme.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QStringList>

class QPainter;

// The classic slide renderer: one slide and a theme drawn on the logical 1920 x 1080
// canvas, through the theme's objects when it supplies them for the slide, otherwise by
// the fixed classic layout; the CCLI and credit lines always last. No state of its own.
namespace ryx {

// Draws on the painter's logical canvas; the caller maps it onto its target. Without
// drawBackground nothing is drawn that a theme background or an image slide would cover
// (the transparent text layer). A negative elapsedMs shows every object complete. Turns
// on antialiasing, text antialiasing and smooth pixmap transforms and leaves them on.
void paintSlide(QPainter& painter, const Slide& slide, const Theme& theme, bool drawBackground, qint64 elapsedMs);

// An opaque 1920 x 1080 premultiplied ARGB32 picture with the background, over black;
// a kept layer (SlideLayerCache.h).
QImage renderSlideFrame(const Slide& slide, const Theme& theme);
// A transparent 1920 x 1080 premultiplied ARGB32 text layer; kept when elapsedMs is
// negative (the slide at rest).
QImage renderSlideOverlay(const Slide& slide, const Theme& theme, qint64 elapsedMs);

// Solid colour, gradient through the centre at gradientAngle, image with its fit and dim,
// or nothing (transparent).
void paintThemeBackground(QPainter& painter, const QRectF& canvas, const Theme& theme);

// The classic block of lines in `area`, shrunk in 2 px steps until it fits or the size is
// no longer above 20 px.
void drawFittedLines(QPainter& painter, const QRectF& area, const QStringList& lines, const QColor& color, double size,
                     HorizontalAlignment align);
// The pixel size drawFittedLines draws at, in the painter's current font.
int fittedLinesPixelSize(QPainter& painter, const QRectF& area, const QString& text, int flags, double size);

// Whether a scripture slide's verses fit the classic text area above its reference line
// at the theme's size or, shrunk, at the smallest size; true for slides the classic
// layout does not draw (template objects, translations side by side).
bool scriptureVersesFit(const Slide& slide, const Theme& theme);

// Translations side by side under the reference, one labelled column per verse text.
void paintCompareLayout(QPainter& painter, const QRectF& area, const Slide& slide, const Theme& theme);

// The "CCLI <number>" line and the song credit, on text slides of a song when
// "prefs/ccli" holds a licence number.
void paintCreditLines(QPainter& painter, const QRectF& canvas, const Slide& slide);

} // namespace ryx
