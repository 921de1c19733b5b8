#pragma once

#include "model/screens/ColorAdjustments.h"
#include "model/screens/CornerPin.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace ryx {

enum class OutputKind { Hdmi = 0, Ndi = 1, Sdi = 2, Spout = 3, Placeholder = 4 };
enum class FullscreenMode { BorderlessFullscreen = 0, NativeFullscreen = 1, Windowed = 2 };
enum class StageLayoutMode { Auto = 0, Preview = 1, Teleprompter = 2 };
enum class AlphaMode { Straight = 0, Premultiplied = 1 };

// "hdmi" for values outside the enum.
QString outputKindKey(int kind);

// One destination of a screen's picture: a window on a display, an SDI card, a Spout or
// NDI sender, or a placeholder not yet bound to hardware.
struct Output {
    QString id;
    QString name;
    OutputKind kind = OutputKind::Hdmi;
    std::optional<quint32> displayID;
    QString displayUUID;
    FullscreenMode fullscreenMode = FullscreenMode::BorderlessFullscreen;
    QString colorProfile;
    std::optional<CornerPin> cornerPin;
    bool enabled = true;
    std::optional<StageLayoutMode> stageLayout;
    QString stageDisplayLayoutID; // a stage layout's id
    std::optional<AlphaMode> alphaMode;
    std::optional<int> sdiDeviceIndex;
    std::optional<ColorAdjustments> colorAdjustments; // a neutral one is not written
    QString stageThemeID;
    // The layers this output does not draw, by the output code's names ("slide", "media",
    // "props", "messages"); present and empty differ.
    std::optional<QStringList> hiddenLayers;
    std::optional<bool> mirrorProgram;
};

Output outputFromJson(const QJsonObject& object);
QJsonObject outputToJson(const Output& output);

} // namespace ryx
