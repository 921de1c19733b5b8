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

// The language code to hand the speech model for a code of the table: "auto" for a language
// the model was not trained on ("ig", "xh", "zu"), so it listens for the language itself
// rather than decoding with a prompt it cannot read; the code before any "-" otherwise.
QString modelLanguageCode(const QString& code);
// False for a language of the table the speech model does not know.
bool modelKnowsLanguage(const QString& code);

// Every code of the table, sorted: "am" ... "zh", "zh-tw", "zu".
QStringList supportedLanguageCodes();

} // namespace ryx
