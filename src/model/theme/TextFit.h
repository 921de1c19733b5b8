#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace ryx {

enum class TextFitMode { None = 0, UpOrDown = 1, Up = 2, Down = 3 };

// Font-size fitting between two sizes, stored under "scaling" by theme objects and stage
// elements. The reader keeps 1 <= minFontSize <= maxFontSize.
struct TextFit {
    TextFitMode mode = TextFitMode::None;
    double minFontSize = 18;
    double maxFontSize = 400;
};

// "none" for values outside the enum.
QString keyForTextFitMode(TextFitMode mode);
// A value that is not an object gives none.
std::optional<TextFit> textFitFromJson(const QJsonValue& value);
QJsonObject textFitToJson(const TextFit& fit);

// The text holds flowing content ("{{lyrics", "{{verse" or "{{scripture", case-sensitive,
// anywhere): such a text without stored scaling shrinks to fit its box.
bool hasContentToken(const QString& text);

} // namespace ryx
