#pragma once

#include "model/motion/AutoPlace.h"
#include "model/theme/HorizontalAlignment.h"
#include "model/theme/LineFit.h"
#include "model/motion/ObjectMotion.h"
#include "model/theme/TextFit.h"

#include <QColor>
#include <QJsonObject>
#include <QRectF>
#include <QString>

#include <optional>

namespace ryx {

enum class ThemeObjectKind { Text = 0, Shape = 1, Image = 2 };
enum class VerticalAlignment { Top = 0, Middle = 1, Bottom = 2 };
enum class BuildStyle { None = 0, FadeIn = 1, SlideUp = 2, SlideDown = 3, SlideLeft = 4, SlideRight = 5, ScaleIn = 6 };
enum class LineTransform {
    None = 0,
    OneWordPerLine = 1,
    OneCharacterPerLine = 2,
    RemoveLineReturns = 3,
    ReplaceLineReturns = 4,
};

// Store words; a value outside an enum is written as its first word ("middle" for
// vertical alignment). Unknown words read as the first value (middle for vAlign).
QString themeObjectKindWord(ThemeObjectKind kind);
ThemeObjectKind themeObjectKindFromWord(const QString& word);
QString verticalAlignmentWord(VerticalAlignment alignment);
VerticalAlignment verticalAlignmentFromWord(const QString& word);
QString buildStyleWord(BuildStyle style);
BuildStyle buildStyleFromWord(const QString& word);
QString lineTransformWord(LineTransform transform);
LineTransform lineTransformFromWord(const QString& word);

// One text, shape or image object of a theme's scene or of a content template. The
// rectangle is in fractions of the 1920x1080 canvas and is kept as read, even when it
// lies outside the canvas; painters bound what they draw.
struct ThemeObject {
    QString label;
    QString id;
    ThemeObjectKind kind = ThemeObjectKind::Text;
    QRectF rect{0.05, 0.1, 0.9, 0.8};
    QString text = QStringLiteral("{{lyrics}}");
    QColor color{255, 255, 255};
    double fontSize = 72.0;
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    QColor fillColor{0, 0, 0, 0};
    QString imagePath;
    QString fontFamily; // empty: the renderer's default face
    bool bold = false;
    bool italic = false;
    bool allCaps = false;
    VerticalAlignment vAlign = VerticalAlignment::Middle;
    double opacity = 1.0;
    double rotation = 0.0; // degrees
    int zIndex = 0;
    double lineSpacing = 8.0;
    double letterSpacing = 0.0;
    QColor strokeColor{0, 0, 0};
    double strokeWidth = 0.0; // 0 draws no outline
    QColor shadowColor{0, 0, 0, 0};
    double shadowRadius = 0.0;
    double shadowDx = 0.0;
    double shadowDy = 0.0;
    bool underline = false;
    bool strikethrough = false;
    bool visible = true;
    bool locked = false; // editing only
    BuildStyle buildStyle = BuildStyle::None;
    int buildDurationMs = 400;
    int buildDelayMs = 0;
    QString shapePath = QStringLiteral("rect");
    QString colorToken; // e.g. "{{accent}}": replaces color when laid out
    QString fillToken;  // the same for fillColor
    std::optional<ObjectMotion> motion;
    std::optional<AutoPlace> fit;
    std::optional<LineFit> textFit;
    std::optional<TextFit> scaling;
    LineTransform lineTransform = LineTransform::None;
    QString lineReplacement = QStringLiteral(" / ");

    ThemeObject();
};

ThemeObject themeObjectFromJson(const QJsonObject& object);
QJsonObject themeObjectToJson(const ThemeObject& object);

} // namespace ryx
