#pragma once

#include <QJsonObject>
#include <QString>

// The caption typed by the operator that every output draws over its picture, kept as
// compact JSON under "overlay/translation"; no value means no caption.
namespace ryx {

inline constexpr char kTranslationOverlayKey[] = "overlay/translation";

enum class TranslationPosition { Top = 0, Bottom = 1, Center = 2 };
enum class TranslationStyle { LowerThird = 0, Translucent = 1, TextOnly = 2 };

struct TranslationOverlaySettings {
    QString text; // nothing is drawn while it is empty
    QString languageCode = QStringLiteral("en"); // kept, not used for drawing
    TranslationPosition position = TranslationPosition::Bottom;
    TranslationStyle style = TranslationStyle::LowerThird;
};

// Starts from the defaults; words match exactly, any other word (or none) gives bottom and
// lowerThird. Never fails.
TranslationOverlaySettings translationOverlaySettingsFromJson(const QJsonObject& object);
// All four keys, always.
QJsonObject translationOverlaySettingsToJson(const TranslationOverlaySettings& settings);

// The stored record; the defaults for a missing, empty or damaged value. Any thread.
TranslationOverlaySettings readTranslationOverlaySettings();
// Stores the record as compact JSON. Announces nothing.
void writeTranslationOverlaySettings(const TranslationOverlaySettings& settings);

} // namespace ryx
