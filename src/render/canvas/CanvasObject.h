#pragma once

#include "model/motion/AutoPlace.h"
#include "model/theme/LineFit.h"
#include "model/motion/ObjectMotion.h"
#include "model/theme/TextFit.h"
#include "model/theme/ThemeObject.h"

#include <QColor>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace ryx {

// The editable form of a theme object on the object canvas: every field of ThemeObject
// but the fill colour (a shape fills with `color`). Enumerations are kept as plain
// integers while editing.
struct CanvasObject {
    QString id;
    int kind = 0; // 0 text, 1 shape, 2 image
    QRectF rect{0.1, 0.1, 0.4, 0.15}; // frame fractions
    QString text = QStringLiteral("{{lyrics}}");
    QColor color{255, 255, 255};
    double fontSize = 48;
    int alignment = 1; // 0 leading, 1 center, 2 trailing
    QString imagePath;
    QString fontFamily;
    bool bold = false;
    bool italic = false;
    bool allCaps = false;
    int vAlign = 1; // 0 top, 1 middle, 2 bottom
    double opacity = 1;
    double rotation = 0; // degrees
    int zIndex = 0;
    double lineSpacing = 8;
    double letterSpacing = 0;
    QColor strokeColor{0, 0, 0};
    double strokeWidth = 0;
    QColor shadowColor{0, 0, 0, 0};
    double shadowRadius = 0;
    double shadowDx = 0;
    double shadowDy = 0;
    bool underline = false;
    bool strikethrough = false;
    bool visible = true;
    bool locked = false;
    QString label;
    int buildStyle = 0;
    int buildDurationMs = 400;
    int buildDelayMs = 0;
    QString shapePath = QStringLiteral("rect");
    QString colorToken;
    QString fillToken;
    std::optional<ObjectMotion> motion;
    std::optional<AutoPlace> autoPlace;
    std::optional<LineFit> textFit;
    std::optional<TextFit> scaling;
    int lineTransform = 0;
    QString lineReplacement = QStringLiteral(" / ");

    // The theme object defaults with every field copied; kind 1 is a shape (filled with
    // color), 2 an image, anything else text.
    ThemeObject toThemeObject() const;
};

// The canvas form of theme objects, in order: a kind other than shape or image becomes
// text, and a shape with a visible fill shows its fill colour.
QList<CanvasObject> toCanvasObjects(const QList<ThemeObject>& objects);
// The way back, object by object (toThemeObject).
QList<ThemeObject> toThemeObjects(const QList<CanvasObject>& objects);

} // namespace ryx
