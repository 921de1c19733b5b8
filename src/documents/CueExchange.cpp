/*
 * Turns a cue into the JSON object a document stores and builds a cue back from such an object.
 * Writing leaves optional keys out when they carry nothing, and reading falls back to a default
 * for a missing key, so a change to one direction needs its match in the other. Arrangements fix
 * the order of the reading steps: in memory they hold positions in the cue's slide list, in the
 * document slide ids, which can be resolved only once the slides are restored. Unusable entries
 * are dropped or defaulted without any report to the caller.
 */
#include "documents/CueExchange.h"

#include "documents/ExchangeRead.h"
#include "documents/SlideExchange.h"
#include "model/service/CueNames.h"
#include "model/JsonRead.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Nearest integer, halves away from zero; a non-number or one past the int range gives 0.
int roundedSeconds(const QJsonValue& value)
{
    if (!value.isDouble())
        return 0;
    // Rounding comes before the range test, so 2147483647.4 still fits while 2147483647.5 becomes
    // 2147483648 and gives 0. The test has to precede the cast, because converting a double
    // outside the int range is undefined.
    const double rounded = std::round(value.toDouble());
    if (!std::isfinite(rounded) || rounded < double(std::numeric_limits<int>::min())
        || rounded > double(std::numeric_limits<int>::max()))
        return 0;
    return int(rounded);
}

// Positions outside the slide list are dropped and repeats are kept: with slides A, B, C the order
// 0, 2, 0, 7 is written as A, C, A. Unique slide ids are what lets an order survive the round
// trip, since a shared id reads back as its first slide.
QJsonObject arrangementToExchangeJson(const Arrangement& arrangement, const QList<Slide>& slides)
{
    QJsonArray slideIds;
    for (int position : arrangement.order) {
        if (position >= 0 && position < slides.size())
            slideIds.append(slides.at(position).id);
    }
    return {
        {"id"_L1, arrangement.id},
        {"name"_L1, arrangement.name},
        {"slideIDs"_L1, slideIds},
    };
}

// firstPosition maps each slide id to the position of the first slide carrying it.
Arrangement arrangementFromExchangeJson(const QJsonObject& object, const QHash<QString, int>& firstPosition)
{
    Arrangement arrangement;
    arrangement.id = exchangeText(object, "id"_L1, arrangement.id);
    arrangement.name = readText(object, "name"_L1);
    const QJsonArray slideIds = object.value("slideIDs"_L1).toArray();
    arrangement.order.reserve(slideIds.size());
    for (const QJsonValue& element : slideIds) {
        if (!element.isString())
            continue;
        // An id that no slide carries is dropped and the later entries move up, so every position
        // stored here is valid for the slide list the hash was built from.
        const auto it = firstPosition.constFind(element.toString());
        if (it != firstPosition.constEnd())
            arrangement.order.append(*it);
    }
    return arrangement;
}

} // namespace

QJsonObject cueToExchangeJson(const Cue& cue, const QString& libraryRef)
{
    QJsonArray slides;
    for (const Slide& slide : cue.slides)
        slides.append(slideContentToJson(slide));

    QJsonObject object{
        {"id"_L1, cue.id},
        {"title"_L1, cue.title},
        {"kind"_L1, cueKindName(cue.kind)},
        {"slides"_L1, slides},
    };
    if (!cue.lookID.isEmpty())
        object.insert("lookID"_L1, cue.lookID);
    if (!cue.themeID.isEmpty())
        object.insert("themeID"_L1, cue.themeID);
    // Zero and negative values are left out, and a missing key reads back as 0.
    if (cue.autoAdvanceSeconds > 0)
        object.insert("autoAdvanceSeconds"_L1, cue.autoAdvanceSeconds);
    if (!cue.arrangements.isEmpty()) {
        QJsonArray arrangements;
        for (const Arrangement& arrangement : cue.arrangements)
            arrangements.append(arrangementToExchangeJson(arrangement, cue.slides));
        object.insert("arrangements"_L1, arrangements);
    }
    // A list that is set but empty is still written, as an empty array, which keeps it distinct
    // from an unset one, whose key is absent.
    if (cue.targetLanes) {
        // Written as a set in name order, so equal lane sets give equal documents.
        QStringList names;
        names.reserve(cue.targetLanes->size());
        for (Lane lane : *cue.targetLanes)
            names.append(laneRoleName(lane));
        std::sort(names.begin(), names.end());
        // Only neighbouring repeats are removed here, so this relies on the sort just before it.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        object.insert("targetLanes"_L1, QJsonArray::fromStringList(names));
    }
    if (!libraryRef.isEmpty())
        object.insert("libraryRef"_L1, libraryRef);
    if (cue.audioTrigger && cue.audioTrigger->hasMedia())
        object.insert("audioTrigger"_L1, audioTriggerToJson(*cue.audioTrigger));
    if (cue.lyricsScroll)
        object.insert("lyricsRenderMode"_L1, u"scroll"_s);
    if (!cue.operatorNote.isEmpty())
        object.insert("operatorNote"_L1, cue.operatorNote);
    if (!cue.labelColor.isEmpty())
        object.insert("labelColor"_L1, cue.labelColor);
    if (!cue.lowerThirdRef.isEmpty())
        object.insert("lowerThirdRef"_L1, cue.lowerThirdRef);
    if (cue.atemTrigger && cue.atemTrigger->hasAction()) {
        QJsonObject atem{{"programInput"_L1, cue.atemTrigger->programInput}};
        // A negative slot is expressed by the missing key, which the reader turns into -1.
        if (cue.atemTrigger->macroSlot >= 0)
            atem.insert("macroSlot"_L1, cue.atemTrigger->macroSlot);
        object.insert("atemTrigger"_L1, atem);
    }
    if (cue.transition)
        object.insert("transition"_L1, cueTransitionToJson(*cue.transition));
    return object;
}

Cue cueFromExchangeJson(const QJsonObject& object, QString* libraryRef)
{
    Cue cue;
    cue.id = exchangeText(object, "id"_L1, cue.id);
    cue.title = readText(object, "title"_L1);
    cue.kind = cueKindFromName(readText(object, "kind"_L1));
    cue.lookID = readText(object, "lookID"_L1);
    cue.themeID = readText(object, "themeID"_L1);
    cue.autoAdvanceSeconds = roundedSeconds(object.value("autoAdvanceSeconds"_L1));
    cue.operatorNote = readText(object, "operatorNote"_L1);
    cue.labelColor = readText(object, "labelColor"_L1);
    cue.lowerThirdRef = readText(object, "lowerThirdRef"_L1);
    cue.lyricsScroll = readText(object, "lyricsRenderMode"_L1) == "scroll"_L1;
    cue.transition = cueTransitionFromJson(object.value("transition"_L1));
    if (libraryRef)
        *libraryRef = readText(object, "libraryRef"_L1);

    // Slides first: arrangements name them by id.
    cue.slides = slidesFromExchangeJson(object);
    const QJsonArray arrangements = object.value("arrangements"_L1).toArray();
    if (!arrangements.isEmpty()) {
        QHash<QString, int> firstPosition;
        firstPosition.reserve(cue.slides.size());
        // With slide ids A, B, A the inserts run A=2, B=1, A=0, so A ends up at 0.
        for (int i = int(cue.slides.size()) - 1; i >= 0; --i)
            firstPosition.insert(cue.slides.at(i).id, i); // walking back leaves the first
        cue.arrangements.reserve(arrangements.size());
        for (const QJsonValue& element : arrangements)
            cue.arrangements.append(arrangementFromExchangeJson(element.toObject(), firstPosition));
    }

    const QJsonValue lanes = object.value("targetLanes"_L1);
    // Any array sets the lanes, even one without a single known name, which gives an empty list. A
    // missing key or another type leaves them as constructed.
    if (lanes.isArray()) {
        QList<Lane> list;
        for (const QJsonValue& element : lanes.toArray()) {
            if (const std::optional<Lane> lane = laneFromName(element.toString()))
                list.append(*lane);
        }
        cue.targetLanes = list;
    }

    if (object.contains("audioTrigger"_L1))
        cue.audioTrigger = audioTriggerFromJson(object.value("audioTrigger"_L1).toObject());

    // The presence of the key decides, not its type: a null or a number becomes an empty object,
    // so the trigger is still set, with input 0 and slot -1.
    if (object.contains("atemTrigger"_L1)) {
        const QJsonObject atem = object.value("atemTrigger"_L1).toObject();
        AtemTrigger trigger;
        trigger.programInput = readInt(atem, "programInput"_L1, 0);
        trigger.macroSlot = readInt(atem, "macroSlot"_L1, -1);
        cue.atemTrigger = trigger;
    }
    return cue;
}

} // namespace ryx
