#include "scripture/references/ScriptureReference.h"

#include "model/service/Cue.h"
#include "scripture/references/ScriptureReferenceFinder.h"

namespace ryx {

int ScriptureReference::findInPlan(const QList<Cue>& cues) const
{
    return placeInPlan(cues).first;
}

std::pair<int, int> ScriptureReference::placeInPlan(const QList<Cue>& cues) const
{
    // The slide's reference is read as a reference rather than searched as text: a plain
    // substring test takes "John 3:16" for John 3:1 and "1 John 3:1" for John 3:1.
    for (qsizetype i = 0; i < cues.size(); ++i) {
        if (cues[i].kind != CueKind::Scripture)
            continue;
        for (qsizetype s = 0; s < cues[i].slides.size(); ++s) {
            const Slide& slide = cues[i].slides[s];
            if (slide.kind != SlideKind::Scripture)
                continue;
            const QList<ScriptureReference> shown = ScriptureReferenceFinder::find(slide.reference);
            if (shown.isEmpty())
                continue;
            const ScriptureReference& first = shown.first();
            if (first.book != book || first.chapter != chapter)
                continue;
            if (!verse)
                return {int(i), 0};
            if (first.verse == verse)
                return {int(i), int(s)};
        }
    }
    return {-1, -1};
}

} // namespace ryx
