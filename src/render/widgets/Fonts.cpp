#include "render/widgets/Fonts.h"

#include "resources/Resources.h"

#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QSettings>

#include <algorithm>
#include <atomic>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The kept answer of isRightToLeftLanguage: -1 until it is first asked for.
std::atomic<int> keptRightToLeft{-1};
// Set once Geist is in the font database: only then do the script faces follow it, so a
// font whose family is missing still falls back to the platform's default face whole.
std::atomic<bool> bundledFontsRegistered{false};

QFont familyFont(const QString& family, QFont::StyleHint hint, int pixelSize)
{
    QFont font;
    if (bundledFontsRegistered.load(std::memory_order_relaxed))
        font.setFamilies(withScriptFallbacks(family));
    else
        font.setFamily(family);
    font.setStyleHint(hint, QFont::PreferDefault);
    font.setPixelSize(std::clamp(pixelSize, 1, kMaxFontPixelSize));
    return font;
}

} // namespace

int registerBundledFonts()
{
    linkBundledResources();
    // The variable Geist face gives no 600 weight under Qt's font engine, so the static
    // semi-bold and bold faces are registered beside it under the same family.
    static const QString files[] = {
        u":/fonts/Geist.ttf"_s,
        u":/fonts/Geist-SemiBold.ttf"_s,
        u":/fonts/Geist-Bold.ttf"_s,
        u":/fonts/GeistMono.ttf"_s,
    };
    int registered = 0;
    for (const QString& file : files) {
        if (QFile::exists(file) && QFontDatabase::addApplicationFont(file) >= 0)
            ++registered;
    }
    if (QFontDatabase::hasFamily(uiFontFamily()))
        bundledFontsRegistered.store(true, std::memory_order_relaxed);
    return registered;
}

QString uiFontFamily()
{
    return u"Geist"_s;
}

QStringList withScriptFallbacks(const QString& family)
{
    // Left to the platform, Chinese came in the Japanese forms of the characters and Arabic in
    // a face made for Latin; the simplified Chinese face also carries Hangul.
    return {family, u"Noto Sans Arabic"_s, u"Noto Sans CJK SC"_s};
}

QFont uiFont(int pixelSize)
{
    return familyFont(uiFontFamily(), QFont::SansSerif, pixelSize);
}

QFont semiBoldFont(int pixelSize)
{
    QFont font = uiFont(pixelSize);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont monoFont(int pixelSize)
{
    if (isRightToLeftLanguage())
        return uiFont(pixelSize);
    return familyFont(u"Geist Mono"_s, QFont::Monospace, pixelSize);
}

QFont monoFontSpaced(int pixelSize, double letterSpacing)
{
    if (isRightToLeftLanguage())
        return uiFont(pixelSize);
    QFont font = familyFont(u"Geist Mono"_s, QFont::Monospace, pixelSize);
    if (std::isfinite(letterSpacing))
        font.setLetterSpacing(QFont::AbsoluteSpacing, std::clamp(letterSpacing, -1000.0, 1000.0));
    return font;
}

bool isRightToLeftLanguageCode(const QString& language)
{
    return language.startsWith("ar"_L1, Qt::CaseInsensitive) || language.startsWith("fa"_L1, Qt::CaseInsensitive)
        || language.startsWith("ur"_L1, Qt::CaseInsensitive);
}

bool isRightToLeftLanguage()
{
    const int kept = keptRightToLeft.load(std::memory_order_relaxed);
    if (kept >= 0)
        return kept != 0;
    QString language = QSettings().value("prefs/language"_L1).toString();
    if (language.isEmpty())
        language = QLocale::system().name();
    const bool rightToLeft = isRightToLeftLanguageCode(language);
    keptRightToLeft.store(rightToLeft ? 1 : 0, std::memory_order_relaxed);
    return rightToLeft;
}

void forgetInterfaceLanguage()
{
    keptRightToLeft.store(-1, std::memory_order_relaxed);
}

} // namespace ryx
