#pragma once

#include <QJsonObject>
#include <QString>

// The logo or watermark laid over the program picture, kept as compact JSON under
// "overlay/logo". Written by the logo editor, read by every output that paints it.
namespace ryx {

inline constexpr char kLogoOverlayKey[] = "overlay/logo";

// 0 top leading, 1 top trailing, 2 bottom leading, 3 bottom trailing, 4 centre.
inline constexpr int kLogoCornerBottomTrailing = 3;

struct LogoOverlaySettings {
    bool enabled = false;
    QString imagePath; // as chosen; the file is not copied
    int corner = kLogoCornerBottomTrailing;
    double widthFraction = 0.12;  // of the frame width
    double opacity = 0.85;
    double marginFraction = 0.04; // of the frame width, on both axes
};

// The corner's key word; "bottomTrailing" for any number outside 0..4.
QString logoCornerName(int corner);

// Starts from the defaults; the corner words match exactly, any other text reads as
// bottom trailing. Never fails.
LogoOverlaySettings logoOverlaySettingsFromJson(const QJsonObject& object);
// "enabled" only when on and "imagePath" only when set; the other four keys always.
QJsonObject logoOverlaySettingsToJson(const LogoOverlaySettings& settings);

// The stored record; the defaults for a missing, empty or damaged value. Any thread.
LogoOverlaySettings readLogoOverlaySettings();
// Stores the record as compact JSON. Announces nothing.
void writeLogoOverlaySettings(const LogoOverlaySettings& settings);

} // namespace ryx
