/*
 * Looks up language codes in one fixed table and translates them into what the speech model
 * accepts. Table codes must be lower case, because only the code asked for is lowered before
 * comparing.
 */
#include "speech/SpeechLanguages.h"

namespace ryx {

namespace {

constexpr SpeechLanguage languages[] = {
    {"am", "አማርኛ"},
    {"ar", "العربية"},
    {"de", "Deutsch"},
    {"en", "English"},
    {"es", "Español"},
    {"fr", "Français"},
    {"ha", "Hausa"},
    {"hi", "हिन्दी"},
    {"id", "Bahasa Indonesia"},
    {"ig", "Igbo"},
    {"it", "Italiano"},
    {"ja", "日本語"},
    {"ko", "한국어"},
    {"ms", "Bahasa Melayu"},
    {"nl", "Nederlands"},
    {"pl", "Polski"},
    {"pt", "Português"},
    {"ro", "Română"},
    {"ru", "Русский"},
    {"sw", "Kiswahili"},
    {"ta", "தமிழ்"},
    {"te", "తెలుగు"},
    {"tl", "Tagalog"},
    {"tr", "Türkçe"},
    {"uk", "Українська"},
    {"xh", "isiXhosa"},
    {"yo", "Yorùbá"},
    {"zh", "中文 (简体)"},
    {"zh-tw", "中文 (繁體)"},
    {"zu", "isiZulu"},
};

} // namespace

QString languageNativeName(const QString& code)
{
    const QString wanted = code.toLower();
    for (const SpeechLanguage& language : languages) {
        if (wanted == QLatin1StringView(language.code))
            return QString::fromUtf8(language.nativeName);
    }
    // A code not in the table is shown as itself, so "sv" reads "SV".
    return code.toUpper();
}

bool modelKnowsLanguage(const QString& code)
{
    static const QStringList unknown = {QStringLiteral("ig"), QStringLiteral("xh"), QStringLiteral("zu")};
    // Only the part before the hyphen counts, so "zu-ZA" is unknown just as "zu" is.
    return !unknown.contains(code.toLower().section(u'-', 0, 0));
}

QString modelLanguageCode(const QString& code)
{
    // Regions are dropped: "zh-TW" gives "zh", while "ig" falls back to "auto".
    const QString lower = code.toLower();
    if (lower == QLatin1StringView("auto") || !modelKnowsLanguage(lower))
        return QStringLiteral("auto");
    return lower.section(u'-', 0, 0);
}

QStringList supportedLanguageCodes()
{
    // Includes the languages the model doesn't know.
    QStringList codes;
    codes.reserve(std::size(languages));
    for (const SpeechLanguage& language : languages)
        codes.append(QString::fromLatin1(language.code));
    codes.sort(Qt::CaseSensitive);
    return codes;
}

} // namespace ryx
