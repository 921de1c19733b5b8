#pragma once

#include "model/theme/HorizontalAlignment.h"
#include "model/theme/ThemeObject.h"

#include <QColor>
#include <QString>

#include <optional>

namespace ryx {

// The typography of one text object of a built-in lyrics, scripture or compare look.
struct PresetTextStyle {
    struct Shadow {
        QColor color{0, 0, 0, 204};
        double radius = 14;
        double dy = 3;
    };

    double size = 36; // canvas pixels
    bool mono = false;
    bool bold = false;
    bool italic = false;
    QString color = QStringLiteral("{{text}}"); // a colour token, or hex text
    HorizontalAlignment alignment = HorizontalAlignment::Center;
    VerticalAlignment vAlign = VerticalAlignment::Bottom;
    double letterSpacingPx = 0;
    bool allCaps = false;
    double lineHeight = 1.18; // multiple of the size
    std::optional<Shadow> shadow{};
    int z = 2;
    int maxLines = 0; // above 0: the text shrinks to fit this many lines

    // Black at alpha 204, radius 14, 3 pixels down.
    static Shadow standardShadow() { return {}; }
};

} // namespace ryx
