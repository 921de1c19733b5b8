#pragma once

#include "model/theme/ContentLowerThirdSettings.h"
#include "model/theme/ContentTemplate.h"
#include "model/service/LowerThird.h"
#include "model/theme/ThemeContent.h"
#include "model/theme/ThemeObject.h"
#include "render/scene/ScenePhase.h"
#include "render/scene/TextMeasure.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>

// A content template laid out for one content: tokens filled, texts measured and shrunk
// to their line limits, boxes hugging their texts, auto-placed objects around their
// anchors, the group moved to the lower-third position, objects in drawing order.
// Rectangles are frame fractions of the 1920x1080 canvas; paddings, thicknesses and font
// sizes canvas pixels.
namespace ryx {

struct LaidOutObject {
    ThemeObject object; // colour tokens resolved, font sizes applied and fitted
    QString text;       // tokens expanded (upper-cased for all caps); empty for shapes and images
    QRectF rect;        // the laid-out box
};

struct ThemeLayout {
    QString id; // of the template
    QList<LaidOutObject> objects; // ascending zIndex, template order among equals
    double inDuration = 0;   // seconds: the longest entrance (keyframes or text build)
    double outDuration = 0;  // the longest exit
    double loopDuration = 0; // the longest loop
    QPointF origin{0.5, 0.5}; // centre of all boxes: the pivot of group-origin motion
    bool overflow = false; // some fitted text still needs more lines than it may take

    // Entering or leaving, or shown with a loop.
    bool isAnimatingIn(const ScenePhase& phase) const;
    // How fully the layout is on screen, 0..1: eased in over the entrance, out over the exit.
    double presence(const ScenePhase& phase) const;
    // Lowest box edge, 0 without objects; highest box edge, 1 without objects.
    double bottomEdge() const;
    double topEdge() const;
    // Every box and the origin moved up by dy.
    ThemeLayout lifted(double dy) const;
};

// The core layout. An empty measure is taken as measureText.
ThemeLayout layoutThemeObjects(const ContentTemplate& tmpl, const LowerThird& record, const TokenMap& tokens,
                               const TextMeasure& measure = measureText);
// A lower third: its title and subtitle fill the template.
ThemeLayout layoutTheme(const ContentTemplate& tmpl, const LowerThird& lowerThird,
                        const TextMeasure& measure = measureText);
// A content lower third: the content fills the template, the settings (or their defaults)
// give colours and placement.
ThemeLayout layoutThemeContent(const ThemeContent& content, const ContentTemplate& tmpl,
                               const std::optional<ContentLowerThirdSettings>& settings,
                               const TextMeasure& measure = measureText);

// Colour tokens resolved into the colours (the token fields cleared), and for text the
// record's title, then subtitle, font size where the text holds that token.
ThemeObject applyLowerThirdOverrides(const ThemeObject& object, const LowerThird& record);

// Lines of a measured text: its height over the height of "Ag" in the object's font,
// rounded; at least 1.
int measuredLineCount(const ThemeObject& object, const QSizeF& measured, const TextMeasure& measure);

} // namespace ryx
