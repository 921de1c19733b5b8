/*
 * Picks one line of text by the slide's kind; a text slide without lines gives an empty string,
 * not "(blank)", which is kept for blank slides.
 */
#include "workspaces/edit/SlideSummary.h"

#include "model/service/Slide.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString slideSummaryText(const Slide& slide)
{
    switch (slide.kind) {
    case SlideKind::Text:
        return slide.lines.join(u' ');
    case SlideKind::Scripture:
        return slide.verses.join(u' ');
    case SlideKind::Image:
        return u"Image"_s;
    case SlideKind::Video:
        return u"Video"_s;
    case SlideKind::Blank:
        break;
    }
    return u"(blank)"_s;
}

} // namespace ryx
