/*
 * Turns a cue's stored slides into the sequence that plays, and finds the slide a live index
 * stands for in it. The index list from arrangedSlideIndices is the reference: arrangedSlides
 * copies slides through it, while arrangedSlideAt repeats the same selection by counting, without
 * building a list. A change to which slides are skipped, or to the fallback, has to be made in
 * both places or they would disagree about what is live.
 */
#include "engine/navigation/ArrangedSlides.h"

#include <algorithm>

namespace ryx {

namespace {

QList<int> enabledIndices(const QList<Slide>& slides)
{
    QList<int> indices;
    indices.reserve(slides.size());
    for (int i = 0; i < int(slides.size()); ++i) {
        if (!slides.at(i).disabled)
            indices.append(i);
    }
    return indices;
}

// The pointer refers into the cue's own list, so it holds only while the cue is alive and its
// arrangements are unchanged.
const Arrangement* activeArrangement(const Cue& cue)
{
    if (cue.activeArrangementId.isEmpty())
        return nullptr;
    for (const Arrangement& arrangement : cue.arrangements) {
        if (arrangement.id == cue.activeArrangementId)
            return &arrangement;
    }
    return nullptr;
}

} // namespace

QList<int> arrangedSlideIndices(const Cue& cue)
{
    const Arrangement* arrangement = activeArrangement(cue);
    if (!arrangement || arrangement->order.isEmpty())
        return enabledIndices(cue.slides);
    QList<int> indices;
    indices.reserve(arrangement->order.size());
    for (const int index : arrangement->order) {
        if (index >= 0 && index < int(cue.slides.size()) && !cue.slides.at(index).disabled)
            indices.append(index);
    }
    // With two slides, slide 1 disabled and an order of [1, 5], the walk keeps nothing and the
    // result is [0].
    return indices.isEmpty() ? enabledIndices(cue.slides) : indices;
}

QList<Slide> arrangedSlides(const Cue& cue)
{
    const QList<int> indices = arrangedSlideIndices(cue);
    QList<Slide> slides;
    slides.reserve(indices.size());
    for (const int index : indices)
        slides.append(cue.slides.at(index));
    return slides;
}

const Slide* arrangedSlideAt(const Cue& cue, int liveSlideIndex)
{
    const auto usable = [&cue](int index) {
        return index >= 0 && index < int(cue.slides.size()) && !cue.slides.at(index).disabled;
    };
    // The arrangement's walk when it keeps a slide, else every enabled slide: as
    // arrangedSlideIndices, counting first and then stepping to the clamped position.
    if (const Arrangement* arrangement = activeArrangement(cue)) {
        const int count = int(std::count_if(arrangement->order.begin(), arrangement->order.end(), usable));
        if (count > 0) {
            int position = std::clamp(liveSlideIndex, 0, count - 1);
            for (const int index : arrangement->order) {
                // The kind of test matters: position drops only on usable entries, because &&
                // skips the decrement for the others. With order [2, 0, 2], all usable, a live
                // index of 5 is clamped to 2 and the third entry returns slide 2.
                if (usable(index) && position-- == 0)
                    return &cue.slides.at(index);
            }
        }
    }
    const int count =
        int(std::count_if(cue.slides.begin(), cue.slides.end(), [](const Slide& s) { return !s.disabled; }));
    if (count == 0)
        return nullptr;
    int position = std::clamp(liveSlideIndex, 0, count - 1);
    for (const Slide& slide : cue.slides) {
        if (!slide.disabled && position-- == 0)
            return &slide;
    }
    return nullptr;
}

bool isAudioOnlyCue(const Cue& cue)
{
    if (!cue.audioTrigger || cue.audioTrigger->mediaAssetID.isEmpty())
        return false;
    // A cue without slides passes this loop, so its audio trigger alone decides.
    for (const Slide& slide : cue.slides) {
        if (slide.kind != SlideKind::Blank)
            return false;
    }
    return true;
}

} // namespace ryx
