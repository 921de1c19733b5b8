/*
 * Builds a text key from a cue's kind and contents, which indexOfMatchingCue compares to find an
 * equal entry already in the running order.
 */
#include "engine/navigation/CueIdentity.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString cueIdentityKey(const Cue& cue)
{
    switch (cue.kind) {
    case CueKind::Scripture:
        // Both values go into one arg call, so a "%2" inside the title is not taken for a
        // placeholder.
        return u"scripture|%1|%2"_s.arg(cue.title,
                                        cue.slides.isEmpty() ? QString() : cue.slides.first().translation);
    case CueKind::Media:
        return u"media|%1|%2"_s.arg(cue.slides.isEmpty() ? QString() : cue.slides.first().source,
                                    QString::number(cue.slides.size()));
    default:
        return u"id|%1"_s.arg(cue.id);
    }
}

} // namespace ryx
