#pragma once

#include "model/service/Slide.h"
#include "model/theme/ThemeObject.h"

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;

// Painting the objects of a content template or of a theme's own scene on the
// 1920 x 1080 canvas: text with its fit, shadow and outline; rectangle shapes; images;
// and the simple build-in animation.
namespace ryx {

// Sorts its copy by zIndex (stable: equal zIndex keeps list order) and paints each object
// over the canvas. "{{reference}}" leaves out the translation when an object of the list
// shows "{{translation}}" itself.
void paintTemplateObjects(QPainter& painter, const Slide& slide, QList<ThemeObject> objects, qint64 elapsedMs);

// One object; its fractional rectangle refers to `frame`. Without a slide a text is drawn
// as written, tokens included. elapsedMs is the time since the slide went live; a
// negative value shows the object complete.
void paintThemeObject(QPainter& painter, const ThemeObject& object, const QRectF& frame, const Slide* slide,
                      qint64 elapsedMs, bool translationShownSeparately);

// A text object's already expanded text in `rect`, with the object's style; the object's
// unexpanded text decides the default fit.
void paintTextObject(QPainter& painter, const QRectF& rect, const QString& text, const ThemeObject& object);

// Draws text with extraSpacing pixels added between lines; about zero uses the platform's
// own wrapping layout.
void drawTextWithLineSpacing(QPainter& painter, const QRectF& rect, const QString& text, int flags, double extraSpacing);

// The alignment flags of a text object, always with word wrap.
int themeObjectTextFlags(const ThemeObject& object);

} // namespace ryx
