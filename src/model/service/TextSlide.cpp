/*
 * Fills a default slide as text, moving the by-value lines in to spare a copy.
 */
#include "model/service/TextSlide.h"

#include <utility>

namespace ryx {

Slide makeTextSlide(QStringList lines, const QString& sectionLabel)
{
    Slide slide;
    slide.kind = SlideKind::Text;
    slide.lines = std::move(lines);
    slide.sectionLabel = sectionLabel;
    return slide;
}

} // namespace ryx
