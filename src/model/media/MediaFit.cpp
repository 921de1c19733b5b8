/*
 * Maps the scaling modes to the words stored for them and back.
 */
#include "model/media/MediaFit.h"

#include "model/JsonRead.h"

namespace ryx {

namespace {
// In the order of the MediaFit values; a new mode needs its word at the same position.
constexpr WordTable kWords = {"fill", "fit", "stretch", "tile", "blurFill"};
}

QString mediaFitWord(MediaFit fit)
{
    return enumWord(fit, kWords, "fill");
}

MediaFit mediaFitFromWord(const QString& word)
{
    return enumFromWord(word, kWords, MediaFit::Fill);
}

} // namespace ryx
