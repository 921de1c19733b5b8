/*
 * Reads and writes the store form of a cue. cueFromJson builds a cue from an object, handing
 * slides, arrangements, transition and audio trigger to their own readers. The way back exists
 * twice: cueToJson builds an object tree, while writeCueJson streams the same keys and values to a
 * JsonWriter. Both leave out optional parts under the same conditions, so a key added or a
 * condition changed in one must be changed in the other, and a new key needs a line in the reader
 * too.
 */
#include "model/service/Cue.h"

#include "model/JsonRead.h"
#include "model/JsonWriter.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// A word's position is its CueKind value, "media" at 2 for CueKind::Media, so a new kind goes in
// at the index of its enum value. The words are stored: renaming one makes cues already saved with
// it read as custom.
constexpr WordTable kKindWords = {"song",   "scripture",    "media",      "announcement", "sermon", "custom",
                                  "presentation", "lowerThird", "prayer", "offering",     "timer"};
}

QString cueKindWord(CueKind kind)
{
    return enumWord(kind, kKindWords, "custom");
}

CueKind cueKindFromWord(const QString& word)
{
    // The document format's name for this kind is not in the table; without this case it would
    // fall through to Custom.
    if (word == "video"_L1)
        return CueKind::Media;
    return enumFromWord(word, kKindWords, CueKind::Custom);
}

Cue::Cue()
    : id(newId())
{
}

// Fields the store form leaves out, such as themeID and targetLanes, keep their defaults here.
Cue cueFromJson(const QJsonObject& object)
{
    Cue cue;
    cue.id = readId(object);
    cue.title = readText(object, "title"_L1);
    cue.operatorNote = readText(object, "operatorNote"_L1);
    cue.lowerThirdRef = readText(object, "lowerThirdRef"_L1);
    cue.activeArrangementId = readText(object, "activeArrangementId"_L1);
    cue.kind = cueKindFromWord(readText(object, "kind"_L1));
    cue.autoAdvanceSeconds = readInt(object, "autoAdvanceSeconds"_L1, 0);
    cue.transition = cueTransitionFromJson(object.value("transition"_L1));

    // Presence of the key decides: a value that is no object still sets a trigger, read from an
    // empty object.
    if (object.contains("audioTrigger"_L1))
        cue.audioTrigger = audioTriggerFromJson(object.value("audioTrigger"_L1).toObject());

    if (object.contains("atemTrigger"_L1)) {
        const QJsonObject atem = object.value("atemTrigger"_L1).toObject();
        AtemTrigger trigger;
        trigger.programInput = readInt(atem, "programInput"_L1, 0);
        trigger.macroSlot = readInt(atem, "macroSlot"_L1, -1);
        cue.atemTrigger = trigger;
    }

    // A missing key or a value that is no array gives an empty array, so the loop adds nothing.
    const QJsonArray arrangements = object.value("arrangements"_L1).toArray();
    cue.arrangements.reserve(arrangements.size());
    for (const QJsonValue& element : arrangements)
        cue.arrangements.append(arrangementFromJson(element.toObject()));

    const QJsonArray slides = object.value("slides"_L1).toArray();
    cue.slides.reserve(slides.size());
    for (const QJsonValue& element : slides)
        cue.slides.append(slideFromJson(element.toObject()));
    return cue;
}

QJsonObject cueToJson(const Cue& cue)
{
    QJsonArray slides;
    for (const Slide& slide : cue.slides)
        slides.append(slideToJson(slide));

    QJsonObject object{
        {"id"_L1, cue.id},
        {"title"_L1, cue.title},
        {"kind"_L1, cueKindWord(cue.kind)},
        {"slides"_L1, slides},
    };
    if (!cue.operatorNote.isEmpty())
        object.insert("operatorNote"_L1, cue.operatorNote);
    if (!cue.lowerThirdRef.isEmpty())
        object.insert("lowerThirdRef"_L1, cue.lowerThirdRef);
    if (!cue.activeArrangementId.isEmpty())
        object.insert("activeArrangementId"_L1, cue.activeArrangementId);
    if (!cue.arrangements.isEmpty()) {
        QJsonArray arrangements;
        for (const Arrangement& arrangement : cue.arrangements)
            arrangements.append(arrangementToJson(arrangement));
        object.insert("arrangements"_L1, arrangements);
    }
    // Zero and negative both mean off, so -5 is dropped here and reads back as 0.
    if (cue.autoAdvanceSeconds > 0)
        object.insert("autoAdvanceSeconds"_L1, cue.autoAdvanceSeconds);
    if (cue.transition)
        object.insert("transition"_L1, cueTransitionToJson(*cue.transition));
    // A trigger without media is dropped whole, its fades and gain with it.
    if (cue.audioTrigger && cue.audioTrigger->hasMedia())
        object.insert("audioTrigger"_L1, audioTriggerToJson(*cue.audioTrigger));
    if (cue.atemTrigger && cue.atemTrigger->hasAction()) {
        object.insert("atemTrigger"_L1, QJsonObject{
                                            {"programInput"_L1, cue.atemTrigger->programInput},
                                            {"macroSlot"_L1, cue.atemTrigger->macroSlot},
                                        });
    }
    return object;
}

// QJsonObject keeps its keys sorted, so a new key must go in at its sorted place, not at the end,
// for the text to stay that of cueToJson.
void writeCueJson(JsonWriter& writer, const Cue& cue)
{
    // The keys of cueToJson in the order its object keeps them.
    writer.beginObject();
    if (!cue.activeArrangementId.isEmpty()) {
        writer.key("activeArrangementId"_L1);
        writer.string(cue.activeArrangementId);
    }
    if (!cue.arrangements.isEmpty()) {
        writer.key("arrangements"_L1);
        writer.beginArray();
        for (const Arrangement& arrangement : cue.arrangements)
            writeArrangementJson(writer, arrangement);
        writer.endArray();
    }
    if (cue.atemTrigger && cue.atemTrigger->hasAction()) {
        writer.key("atemTrigger"_L1);
        writer.beginObject();
        // macroSlot comes first because of the sorting, although cueToJson lists programInput
        // first.
        writer.key("macroSlot"_L1);
        writer.integer(cue.atemTrigger->macroSlot);
        writer.key("programInput"_L1);
        writer.integer(cue.atemTrigger->programInput);
        writer.endObject();
    }
    if (cue.audioTrigger && cue.audioTrigger->hasMedia()) {
        writer.key("audioTrigger"_L1);
        writer.value(audioTriggerToJson(*cue.audioTrigger)); // small, and its channel names are free text
    }
    if (cue.autoAdvanceSeconds > 0) {
        writer.key("autoAdvanceSeconds"_L1);
        writer.integer(cue.autoAdvanceSeconds);
    }
    writer.key("id"_L1);
    writer.string(cue.id);
    writer.key("kind"_L1);
    writer.string(cueKindWord(cue.kind));
    if (!cue.lowerThirdRef.isEmpty()) {
        writer.key("lowerThirdRef"_L1);
        writer.string(cue.lowerThirdRef);
    }
    if (!cue.operatorNote.isEmpty()) {
        writer.key("operatorNote"_L1);
        writer.string(cue.operatorNote);
    }
    writer.key("slides"_L1);
    writer.beginArray();
    for (const Slide& slide : cue.slides)
        writeSlideJson(writer, slide);
    writer.endArray();
    writer.key("title"_L1);
    writer.string(cue.title);
    if (cue.transition) {
        writer.key("transition"_L1);
        writer.value(cueTransitionToJson(*cue.transition));
    }
    writer.endObject();
}

} // namespace ryx

