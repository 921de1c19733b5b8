/*
 * Maps the sources of live stage data to their stored keys and to display labels, and keys back to
 * sources. Each mapping is a lookup by the enum's number, so the two tables and the enum have to
 * keep the same order.
 */
#include "model/screens/StageObjectSource.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// "timer" at index 2 is StageObjectSource::Timer. A new source needs its enum value, its key here,
// its label below and a higher kStageObjectSourceCount.
constexpr WordTable kSourceWords = {
    "current_slide",  "next_slide",           "timer",           "system_clock",
    "presentation_name", "ai_confidence",     "stage_message",   "operator_note",
    "video_countdown", "slide_count",         "playlist",        "chord_chart",
    "scripture_reference", "scripture_translation", "scripture_verse", "next_scripture_reference",
    "next_scripture_translation", "next_scripture_verse",
};
} // namespace

QString stageObjectSourceKey(int source)
{
    return enumWord(source, kSourceWords, "current_slide");
}

QString stageObjectSourceLabel(int source)
{
    // Built once, on the first call. The array has a fixed size: too many labels do not compile,
    // but too few leave empty strings at the end.
    static const QString kLabels[kStageObjectSourceCount] = {
        u"Current Slide"_s,
        u"Next Slide"_s,
        u"Timer"_s,
        u"System Clock"_s,
        u"Presentation Name"_s,
        u"AI Confidence"_s,
        u"Stage Message"_s,
        u"Operator Note"_s,
        u"Video Countdown"_s,
        u"Slide Count"_s,
        u"Playlist Position"_s,
        u"Chord Chart"_s,
        u"Scripture — Reference"_s,
        u"Scripture — Translation"_s,
        u"Scripture — Verse Text"_s,
        u"Next Scripture — Reference"_s,
        u"Next Scripture — Translation"_s,
        u"Next Scripture — Verse Text"_s,
    };
    // The check keeps the index inside the array: 17 gives the last label, while 18 and -1 give
    // the first.
    return kLabels[source >= 0 && source < kStageObjectSourceCount ? source : 0];
}

std::optional<StageObjectSource> stageObjectSourceFromKey(const QString& key)
{
    const int index = wordIndex(key, kSourceWords);
    if (index < 0)
        return std::nullopt;
    return StageObjectSource(index);
}

} // namespace ryx
