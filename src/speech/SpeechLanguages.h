#pragma once

#include <QString>
#include <QStringList>

namespace ryx {

// One row of the fixed table of languages the transcriber can be told the room speaks.
struct SpeechLanguage {
    const char* code;       // lower-case ASCII, the transcriber's language code
    const char* nativeName; // UTF-8, the language's name in itself
};

// The native name of a language code (any case); a code not in the table comes back
// upper-cased.
QString languageNativeName(const QString& code);

// Every code of the table, sorted: "am" ... "zh", "zh-tw", "zu".
QStringList supportedLanguageCodes();

} // namespace ryx
