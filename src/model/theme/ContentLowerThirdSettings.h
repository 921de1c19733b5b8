#pragma once

#include "model/theme/HorizontalAlignment.h"

#include <QJsonObject>
#include <QString>

namespace ryx {

// A theme's settings for showing the live slide's text as a lower third. The two colour
// texts are kept exactly as typed.
struct ContentLowerThirdSettings {
    bool enabled = true;
    QString lyricsTemplateID;
    QString scriptureTemplateID;
    QString accentHex;
    QString textColorHex;
    double backgroundOpacity = 0.75;
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Center;
    double bottomOffsetFraction = 0.05;
};

// This block reads its alignment unlike the general table: a missing key gives center, a
// present one "center" or "trailing", and any other value (not text too) leading.
HorizontalAlignment lowerThirdAlignmentFromJson(const QJsonObject& object);
// "leading" for 0 and for values outside the enum.
QString lowerThirdAlignmentWord(HorizontalAlignment alignment);

// Store form: all eight keys are written.
ContentLowerThirdSettings contentLowerThirdSettingsFromJson(const QJsonObject& object);
QJsonObject contentLowerThirdSettingsToJson(const ContentLowerThirdSettings& settings);

} // namespace ryx
