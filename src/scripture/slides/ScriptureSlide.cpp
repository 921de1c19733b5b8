#include "scripture/slides/ScriptureSlide.h"

namespace ryx {

Slide makeScriptureSlide(const QString& reference, const QString& translation, const QStringList& verseTexts)
{
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.reference = reference;
    slide.translation = translation;
    slide.verses = verseTexts;
    return slide;
}

} // namespace ryx
