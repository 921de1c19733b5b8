#pragma once

#include "model/screens/StageObjectSource.h"
#include "model/theme/TextFit.h"

#include <QColor>
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <optional>

namespace ryx {

enum class StageElementType { Text = 0, LinkedText = 1, Shape = 2, Image = 3, Video = 4 };
enum class StageTextAlign { Left = 0, Center = 1, Right = 2 };

// One element of a stage layout: static text, text from a live source, a shape, an image
// or a video. The frame is in the layout's canvas units, x and y its top-left corner.
struct StageElement {
    QString id;
    StageElementType type = StageElementType::Text;
    QRectF frame;
    QString text;
    std::optional<StageObjectSource> source;
    double fontSize = 48;
    QColor fontColor{255, 255, 255};
    QString fontWeight = QStringLiteral("regular");
    QString fontFamily;
    StageTextAlign align = StageTextAlign::Left;
    std::optional<QColor> fill;
    QString src; // the image or video file
    double opacity = 1.0;
    std::optional<TextFit> scaling;
};

// Colours are hex text (alpha last). An invalid "fontColor" keeps white; an invalid "fill"
// still sets a fill, Qt's gray.
StageElement stageElementFromJson(const QJsonObject& object);
QJsonObject stageElementToJson(const StageElement& element);

} // namespace ryx
