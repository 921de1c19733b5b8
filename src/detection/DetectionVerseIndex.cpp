#include "detection/DetectionController.h"

#include "detection/DetectionLog.h"
#include "detection/scripture/ScriptureIntent.h"

// The verse index of the controller: built off the GUI thread when listening starts on a
// translation it was not built from, swapped in when it lands, and searched with each line
// that the scripture-reference stage did not take.

namespace ryx {

namespace {

// The verse-search stage's limits: how many verses it offers, and the lowest score it
// offers when the line sounds like scripture (or a book was named before) and otherwise.
constexpr int kMaxVerseHits = 5;
constexpr double kIntentThreshold = 0.5;
constexpr double kFloorWithIntent = 0.38;
constexpr double kFloorWithoutIntent = 0.45;

} // namespace

void DetectionController::buildVerseIndexIfStale()
{
    const QString id = bible.currentTranslation();
    if (id == verseIndex.translationId)
        return;
    // A build of this translation already under way is joined, not started again.
    verseIndexBuilder.request(id);
}

void DetectionController::takeVerseIndex(const VerseIndex& index)
{
    verseIndex = index;
    appendDetectionLog(detectionlog::verseIndex(int(verseIndex.entries.size()), verseIndex.translationId));
}

void DetectionController::searchVerses(const QString& text)
{
    if (verseIndex.postings.isEmpty() || lockedCue >= 0)
        return;
    const double intent = scriptureIntentScore(text, previousLine);
    const double floor = intent >= kIntentThreshold || !lastBook.isEmpty() ? kFloorWithIntent : kFloorWithoutIntent;
    const QList<VerseHit> hits = verseIndex.search(text, kMaxVerseHits, floor);
    if (!hits.isEmpty())
        emit verseSuggestions(hits);
}

} // namespace ryx
