#pragma once

#include "model/theme/ContentLowerThirdSettings.h"
#include "model/theme/ContentTemplate.h"
#include "model/theme/HorizontalAlignment.h"
#include "model/theme/ThemeObject.h"

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace ryx {

enum class BackgroundMode { Solid = 0, Gradient = 1, Image = 2, Transparent = 3 };
enum class BackgroundFit { Fill = 0, Fit = 1, Stretch = 2 };

// Store words; values outside an enum are written as the first word, unknown words read
// as the first value.
QString backgroundModeWord(BackgroundMode mode);
BackgroundMode backgroundModeFromWord(const QString& word);
QString backgroundFitWord(BackgroundFit fit);
BackgroundFit backgroundFitFromWord(const QString& word);

// The visual style of slides: the classic background, text and scripture styles, the
// theme's own object scene, and its content templates. Sizes are kept as read (even
// negative); whoever turns them into pixels bounds them first.
struct Theme {
    QString id;
    QString name = QStringLiteral("Default");
    QColor background{8, 8, 8}; // solid colour, first gradient colour, fill under an image
    BackgroundMode backgroundMode = BackgroundMode::Solid;
    QColor gradientEnd{0, 0, 0};
    double gradientAngle = 90.0; // degrees
    QString backgroundImagePath;
    BackgroundFit backgroundFit = BackgroundFit::Fill;
    double backgroundDim = 0.0; // black veil over an image, 0..1

    // Classic text style.
    QColor textColor{255, 255, 255};
    QColor sectionLabelColor{180, 180, 180};
    double lineFontSize = 72.0;
    double sectionLabelFontSize = 28.0;
    HorizontalAlignment textAlign = HorizontalAlignment::Center;
    double lineSpacing = 8.0;

    // Classic scripture style.
    QColor verseColor{255, 255, 255};
    QColor referenceColor{255, 210, 120};
    QColor translationColor{160, 160, 160};
    double verseFontSize = 60.0;
    double referenceFontSize = 34.0;
    double translationFontSize = 24.0;
    HorizontalAlignment scriptureAlign = HorizontalAlignment::Center;

    QList<ThemeObject> objects;
    QList<ContentTemplate> slides; // content templates
    std::optional<ContentLowerThirdSettings> contentLowerThirds;

    Theme();

    // True when some template of `slides` is not a lower-third layout.
    bool hasContentTemplate() const;
    // Completes `slides` with the default "Lyrics", "Bible" and "Compare 2..4" layouts
    // built from the classic styles or the theme's own objects; running it again adds
    // nothing. Defined in DefaultContentTemplates.cpp.
    void buildContentTemplates();
};

Theme themeFromJson(const QJsonObject& object);
QJsonObject themeToJson(const Theme& theme);

} // namespace ryx
