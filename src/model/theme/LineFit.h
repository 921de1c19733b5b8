#pragma once

#include <QJsonObject>

namespace ryx {

// Stored under a theme object's "textFit": the scene layout shrinks the text in steps
// until it takes no more than maxLines lines or its scale reaches minScale.
struct LineFit {
    int maxLines = 2;      // at least 1
    double minScale = 0.7; // within 0.3 .. 1.0
};

// Missing or mistyped keys give the defaults; the limits above are enforced. Shared by the
// store and exchange forms, which read it alike.
LineFit lineFitFromJson(const QJsonObject& object);
QJsonObject lineFitToJson(const LineFit& fit);

} // namespace ryx
