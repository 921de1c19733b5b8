/*
 * Turns a lyric match into a decision about where the live slide should go. A match is first
 * settled on one position in the live cue, then that position's section label and its strong-word
 * overlap with the heard text serve as inputs to classifyLyricMove, which names the kind of move.
 * The functions don't call each other in that chain; the caller passes the results along. Apart
 * from the fixed word list, nothing is kept between calls.
 */
#include "detection/lyrics/LyricFollow.h"

#include "detection/lyrics/LyricIndex.h"
#include "engine/navigation/ArrangedSlides.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kRepeatScore = 0.75;
constexpr int kStrongWords = 3;

} // namespace

const QStringList& repeatingSectionWords()
{
    static const QStringList words = {u"pre-chorus"_s, u"pre chorus"_s, u"prechorus"_s, u"chorus"_s,
                                      u"refrain"_s,    u"bridge"_s,     u"tag"_s};
    return words;
}

LyricMatch nearestToLiveSlide(const LyricMatch& best, const QList<LyricMatch>& candidates, int liveCue, int liveSlide)
{
    if (!best.found() || best.cueIndex != liveCue || liveSlide < 0)
        return best;
    const LyricMatch* chosen = nullptr;
    for (const LyricMatch& p : candidates) {
        if (p.cueIndex != liveCue)
            continue;
        if (!chosen) {
            chosen = &p;
            continue;
        }
        // The live slide counts as ahead at distance 0, so it beats everything else. Direction
        // outranks distance: with slide 4 live and candidates 2, 3 and 7, slide 3 replaces 2, then
        // 7 replaces 3. Score only separates entries at the same position.
        const bool pAhead = p.slideIndex >= liveSlide;
        const bool rAhead = chosen->slideIndex >= liveSlide;
        const int pDistance = std::abs(p.slideIndex - liveSlide);
        const int rDistance = std::abs(chosen->slideIndex - liveSlide);
        if ((pAhead && !rAhead) || (pAhead == rAhead && pDistance < rDistance)
            || (pAhead == rAhead && pDistance == rDistance && p.score > chosen->score))
            chosen = &p;
    }
    return chosen ? *chosen : best;
}

QString sectionLabelAt(const Cue& cue, int slide)
{
    const QList<int> order = arrangedSlideIndices(cue);
    if (slide < 0 || slide >= int(order.size()))
        return {};
    for (int position = slide; position >= 0; --position) {
        // The walk goes back through play positions, and order maps each to its index in
        // cue.slides; an unlabelled slide thus takes the label of what plays before it, not of
        // what is stored before it.
        const Slide& s = cue.slides.at(order.at(position));
        if (s.kind != SlideKind::Text)
            continue;
        const QString label = s.sectionLabel.trimmed();
        if (!label.isEmpty())
            return label;
    }
    return {};
}

int strongWordOverlap(const QString& text, const Slide& slide)
{
    if (slide.kind != SlideKind::Text)
        return 0;
    // Both sides are sets, so a word sung several times counts once towards the overlap.
    const QSet<QString> heard = strongLyricWords(text);
    if (heard.isEmpty())
        return 0;
    const QSet<QString> shown = strongLyricWords(slide.lines.join(u' '));
    int shared = 0;
    for (const QString& word : heard)
        shared += shown.contains(word) ? 1 : 0;
    return shared;
}

bool isRepeatingSection(const QString& label)
{
    QString folded = label.toLower().trimmed();
    // Only opening brackets need removing: a closing one after the word passes the non-letter test
    // below. The second trim covers a space after the bracket, as in "[ Chorus".
    while (!folded.isEmpty() && u"[({<"_s.contains(folded.front()))
        folded.remove(0, 1);
    folded = folded.trimmed();
    for (const QString& word : repeatingSectionWords()) {
        if (!folded.startsWith(word))
            continue;
        // The first prefix hit decides, which is enough because no listed word begins with
        // another. "chorus 2]" has a space after the word and passes; "choruses" has a letter
        // there and fails.
        return folded.size() == word.size() || !folded.at(word.size()).isLetter();
    }
    return false;
}

LyricMove classifyLyricMove(int liveSlide, int target, double score, const QString& label, int strong)
{
    // Staying and stepping are settled by position alone, before score or label are looked at.
    if (target == liveSlide)
        return MoveStay;
    if (target == liveSlide + 1)
        return MoveStep;
    // A chorus scoring 0.8 with only two strong words still needs votes, as does any other jump,
    // forward or back.
    if (isRepeatingSection(label) && score >= kRepeatScore)
        return strong >= kStrongWords ? MoveRepeatJump : MoveNeedsVote;
    return MoveNeedsVote;
}

} // namespace ryx
