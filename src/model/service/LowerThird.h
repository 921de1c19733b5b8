#pragma once

#include "model/theme/HorizontalAlignment.h"
#include "model/theme/LowerThirdStyle.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace ryx {

// A named caption (a title such as a speaker's name and a subtitle such as a role) that
// the operator prepares and takes on air. The layout reads its colours, font sizes and
// placement; the colour texts are kept exactly as typed.
struct LowerThird {
    QString id; // a new one is given on load
    QString title;    // {{title}}
    QString subtitle; // {{subtitle}}
    QString accentHex;    // {{accent}}
    QString textColorHex; // {{text}} and {{textDim}}
    LowerThirdStyle style = LowerThirdStyle::ClassicBar; // the built-in template when no other applies
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Leading;
    double backgroundOpacity = 0.8;      // of {{panel}}
    double bottomOffsetFraction = 0.055; // of the frame height, above its bottom edge
    std::optional<double> titleFontSize;
    std::optional<double> subtitleFontSize;
    QString templateID; // empty: by style
    std::optional<double> autoHideSeconds;
};

// The current form. A missing "id" reads as empty; the loader gives such a lower third a
// new one.
LowerThird lowerThirdFromJson(const QJsonObject& object);
QJsonObject lowerThirdToJson(const LowerThird& lowerThird);
// The older form, told apart by a "style" that is not text. It has no id.
LowerThird lowerThirdFromLegacyJson(const QJsonObject& object);
// A stored list in either form, element by element; every lower third gets an id.
// Anything but a JSON array gives an empty list.
QList<LowerThird> lowerThirdsFromJsonText(const QByteArray& text);

} // namespace ryx
