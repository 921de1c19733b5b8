#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The two bundled font families and the fonts every painter and widget makes from them.
// Each helper starts from the family alone (default weight, upright, default style
// strategy) and sets a pixel size, clamped to 1..kMaxFontPixelSize.
namespace ryx {

inline constexpr int kMaxFontPixelSize = 2000;

// Registers the embedded "Geist" (with its static semi-bold and bold faces) and
// "Geist Mono" resources with the application font database; a missing resource is
// skipped. Returns how many files were registered. Needs a QGuiApplication.
int registerBundledFonts();

// "Geist".
QString uiFontFamily();
// The family, then the faces for the scripts it lacks (Arabic, Chinese and Korean) that the
// platform's fallback would otherwise choose less well. Every font below starts from these.
QStringList withScriptFallbacks(const QString& family);
// "Geist", sans-serif hint.
QFont uiFont(int pixelSize);
// "Geist" at weight 600, sans-serif hint.
QFont semiBoldFont(int pixelSize);
// "Geist Mono", monospace hint; "Geist" with the sans-serif hint for right-to-left
// interface languages, whose scripts the mono face does not carry.
QFont monoFont(int pixelSize);
// monoFont with an absolute letter spacing, left out for right-to-left languages.
QFont monoFontSpaced(int pixelSize, double letterSpacing);

// True when the interface language ("prefs/language", else the system locale's name)
// starts with "ar", "fa" or "ur", ignoring case. Read from the settings at the first call
// and kept until forgetInterfaceLanguage.
bool isRightToLeftLanguage();
// Makes the next isRightToLeftLanguage read the settings again; setUiLanguage and
// installUiLanguage call it, and so must anything else that writes "prefs/language".
void forgetInterfaceLanguage();
// The test itself on a language code.
bool isRightToLeftLanguageCode(const QString& language);

} // namespace ryx
