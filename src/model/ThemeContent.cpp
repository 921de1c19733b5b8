#include "model/ThemeContent.h"

#include "model/Constants.h"

using namespace Qt::StringLiterals;

namespace ryx {

ThemeContent makeScriptureContent(const QStringList& verseTexts, const QStringList& translationLabels,
                                  const QString& reference)
{
    ThemeContent content;
    content.kind = kScriptureKind;
    content.verse = verseTexts.join(u' ');
    content.translation = translationLabels.join(u" \u00B7 "_s);
    content.reference = reference;
    content.verses = verseTexts;
    content.translations = translationLabels;
    return content;
}

} // namespace ryx
