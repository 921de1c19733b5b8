/*
 * Keeps the logo overlay's settings as compact JSON bytes under one QSettings key. Reading starts
 * from the struct's defaults and replaces what the object holds; writing turns the corner number
 * back into its word. Fractions pass through unclamped in both directions, since painting limits
 * them to 0..1.
 */
#include "output/overlays/LogoOverlaySettings.h"

#include "model/JsonRead.h"

#include <QJsonDocument>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A word's position is the corner number that painting switches on, so the order matters:
// "bottomLeading" is 2, which moves only y.
constexpr WordTable kCornerWords = {"topLeading", "topTrailing", "bottomLeading", "bottomTrailing", "center"};

} // namespace

QString logoCornerName(int corner)
{
    return enumWord(corner, kCornerWords, "bottomTrailing");
}

LogoOverlaySettings logoOverlaySettingsFromJson(const QJsonObject& object)
{
    LogoOverlaySettings settings;
    settings.enabled = readBool(object, "enabled"_L1, settings.enabled);
    settings.imagePath = readText(object, "imagePath"_L1);
    const int corner = wordIndex(readText(object, "corner"_L1), kCornerWords);
    // A negative index means no word matched.
    settings.corner = corner < 0 ? kLogoCornerBottomTrailing : corner;
    settings.widthFraction = readDouble(object, "widthFraction"_L1, settings.widthFraction);
    settings.opacity = readDouble(object, "opacity"_L1, settings.opacity);
    settings.marginFraction = readDouble(object, "marginFraction"_L1, settings.marginFraction);
    return settings;
}

QJsonObject logoOverlaySettingsToJson(const LogoOverlaySettings& settings)
{
    QJsonObject object;
    // Off and an empty path are expressed by leaving the key out.
    if (settings.enabled)
        object.insert("enabled"_L1, true);
    if (!settings.imagePath.isEmpty())
        object.insert("imagePath"_L1, settings.imagePath);
    object.insert("corner"_L1, logoCornerName(settings.corner));
    object.insert("widthFraction"_L1, settings.widthFraction);
    object.insert("opacity"_L1, settings.opacity);
    object.insert("marginFraction"_L1, settings.marginFraction);
    return object;
}

LogoOverlaySettings readLogoOverlaySettings()
{
    const QByteArray bytes = QSettings().value(QLatin1StringView(kLogoOverlayKey)).toByteArray();
    if (bytes.isEmpty())
        return {};
    // Bytes that do not parse give a null document, whose object is empty, so broken JSON ends in
    // defaults too.
    return logoOverlaySettingsFromJson(QJsonDocument::fromJson(bytes).object());
}

void writeLogoOverlaySettings(const LogoOverlaySettings& settings)
{
    QSettings().setValue(QLatin1StringView(kLogoOverlayKey),
                         QJsonDocument(logoOverlaySettingsToJson(settings)).toJson(QJsonDocument::Compact));
}

} // namespace ryx
