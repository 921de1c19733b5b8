/*
 * Cuts one text or scripture slide into two neighbours and keeps the cue's arrangements in step.
 * The content is halved first, and the cue is changed only once both halves exist. Because the
 * insert shifts later slide indices, the arrangements are rewritten afterwards, and a caller
 * holding an arranged position translates it with arrangedPositionAfterSplit.
 */
#include "engine/runningorder/SlideSplit.h"

#include "model/JsonRead.h"
#include "render/scene/LowerThirdLineSplit.h"

#include <QStringList>

#include <limits>
#include <optional>
#include <utility>

namespace ryx {

namespace {

std::optional<std::pair<QStringList, QStringList>> halves(const QStringList& entries)
{
    QStringList kept;
    for (const QString& entry : entries) {
        if (!entry.trimmed().isEmpty())
            kept.append(entry);
    }
    const qsizetype n = kept.size();
    if (n >= 2) {
        // Rounds up: 5 entries give 3 and 2.
        const qsizetype first = (n + 1) / 2;
        return std::pair{kept.mid(0, first), kept.mid(first)};
    }
    if (n == 1) {
        if (const auto parts = splitLowerThirdLine(kept.first()))
            return std::pair{QStringList{parts->first}, QStringList{parts->second}};
    }
    return std::nullopt;
}

} // namespace

bool splitCueSlide(Cue& cue, int slideIndex)
{
    if (slideIndex < 0 || slideIndex >= int(cue.slides.size()))
        return false;
    Slide& slide = cue.slides[slideIndex];
    // A pointer to member lets the code below treat lines and verses alike.
    QStringList Slide::*entries = nullptr;
    if (slide.kind == SlideKind::Text)
        entries = &Slide::lines;
    else if (slide.kind == SlideKind::Scripture)
        entries = &Slide::verses;
    else
        return false;
    const auto split = halves(slide.*entries);
    if (!split)
        return false;

    // Both halves are written before the insert, which may move the list's storage and leave the
    // reference `slide` dangling.
    Slide second = slide;
    second.id = newId();
    second.*entries = split->second;
    slide.*entries = split->first;
    cue.slides.insert(slideIndex + 1, second);

    // Splitting slide 1 turns the order 0, 1, 2, 1 into 0, 1, 2, 3, 1, 2.
    for (Arrangement& arrangement : cue.arrangements) {
        QList<int> order;
        order.reserve(arrangement.order.size());
        for (const int index : std::as_const(arrangement.order)) {
            if (index == slideIndex) {
                order.append(index);
                order.append(index + 1);
            } else {
                // Past the end stays past the end; nothing is added there.
                order.append(index > slideIndex && index < std::numeric_limits<int>::max() ? index + 1 : index);
            }
        }
        arrangement.order = order;
    }
    return true;
}

// With 0, 1, 2, 1 and slide 1 split, position 2 becomes 3. An occurrence at the position itself
// does not count, so a position on the split slide stays on its first half.
int arrangedPositionAfterSplit(const QList<int>& arrangedBefore, int splitSlideIndex, int position)
{
    int shift = 0;
    for (int i = 0; i < position && i < int(arrangedBefore.size()); ++i) {
        if (arrangedBefore.at(i) == splitSlideIndex)
            ++shift;
    }
    return position + shift;
}

} // namespace ryx
