/*
 * Compares slide lists and maps the slides of a changed list back to those seen earlier.
 * matchSeenSlides runs three passes from the surest sign to the weakest; they share the result map
 * and the set of claimed seen ids, so a later pass neither overrides an earlier match nor uses a
 * seen slide twice.
 */
#include "model/service/SlideMatch.h"

#include <QSet>

namespace ryx {

bool sameSlides(const QList<Slide>& a, const QList<Slide>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].id != b[i].id || !drawsAlike(a[i], b[i]))
            return false;
    }
    return true;
}

bool drawAlike(const QList<Slide>& a, const QList<Slide>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!drawsAlike(a[i], b[i]))
            return false;
    }
    return true;
}

// The pointer leads into the caller's list, so it is good only while that list lives unchanged.
const Slide* slideWithId(const QList<Slide>& slides, const QString& id)
{
    for (const Slide& slide : slides) {
        if (slide.id == id)
            return &slide;
    }
    return nullptr;
}

QHash<QString, QString> matchSeenSlides(const QList<Slide>& seen, const QList<Slide>& current)
{
    QHash<QString, QString> seenIdOf;
    QSet<QString> claimed;
    for (const Slide& slide : current) {
        if (slideWithId(seen, slide.id) && !claimed.contains(slide.id)) {
            seenIdOf.insert(slide.id, slide.id);
            claimed.insert(slide.id);
        }
    }
    for (const Slide& slide : current) {
        if (seenIdOf.contains(slide.id))
            continue;
        for (const Slide& before : seen) {
            // A seen slide whose id is still in use stands for that slide, so it is no candidate
            // here.
            if (!claimed.contains(before.id) && !slideWithId(current, before.id) && drawsAlike(before, slide)) {
                seenIdOf.insert(slide.id, before.id);
                claimed.insert(before.id);
                break;
            }
        }
    }
    // Last, a section rebuilt with other lines: the one gone slide of its label.
    for (const Slide& slide : current) {
        if (seenIdOf.contains(slide.id) || slide.sectionLabel.isEmpty())
            continue;
        const Slide* only = nullptr;
        int candidates = 0;
        for (const Slide& before : seen) {
            if (!claimed.contains(before.id) && !slideWithId(current, before.id)
                && before.sectionLabel == slide.sectionLabel) {
                only = &before;
                ++candidates;
            }
        }
        // Two gone slides labelled "Chorus" leave it open which one was meant, so the slide stays
        // unmatched rather than guessed.
        if (candidates == 1) {
            seenIdOf.insert(slide.id, only->id);
            claimed.insert(only->id);
        }
    }
    return seenIdOf;
}

} // namespace ryx
