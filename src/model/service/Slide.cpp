/*
 * Holds the store form of a slide and the comparison of what two slides draw. slideFromJson takes
 * the flat store form and the nested document form alike; slideToJson and writeSlideJson both
 * produce the flat one, as an object or as streamed text. The two writers must keep the same keys
 * and conditions. Because the id is not written, a slide that has been saved and read again can be
 * recognised only by its content, which is what drawsAlike compares.
 */
#include "model/service/Slide.h"

#include "model/JsonRead.h"
#include "model/JsonWriter.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// Indexed by SlideKind value, "image" at 2 for SlideKind::Image. An unknown word reads as a text
// slide.
constexpr WordTable kKindWords = {"text", "scripture", "image", "video", "blank"};
}

QString slideKindWord(SlideKind kind)
{
    return enumWord(kind, kKindWords, "text");
}

SlideKind slideKindFromWord(const QString& word)
{
    return enumFromWord(word, kKindWords, SlideKind::Text);
}

Slide::Slide()
    : id(newId())
{
}

// A field added to Slide belongs in this list too, unless it is like the id; otherwise two slides
// differing only in that field count as the same, and matchSeenSlides may pair them.
bool drawsAlike(const Slide& a, const Slide& b)
{
    return a.kind == b.kind && a.lines == b.lines && a.sectionLabel == b.sectionLabel && a.reference == b.reference
           && a.translation == b.translation && a.verses == b.verses && a.isLicensed == b.isLicensed
           && a.source == b.source && a.fit == b.fit && a.loops == b.loops && a.muted == b.muted
           && a.disabled == b.disabled && a.playlistTrigger == b.playlistTrigger && a.creditLine == b.creditLine
           && a.isSongSlide == b.isSongSlide && a.labelColor == b.labelColor;
}

// The id is the one the constructor made, even if the object carries one. creditLine, isSongSlide
// and labelColor keep their defaults.
Slide slideFromJson(const QJsonObject& object)
{
    Slide slide;
    // The document format nests the content under "content"; the store form is flat.
    const QJsonValue nested = object.value("content"_L1);
    const QJsonObject content = nested.isObject() ? nested.toObject() : object;

    // Content fields come from the nested object when there is one; reading them from the outer
    // object would lose them in the document form.
    slide.kind = slideKindFromWord(readText(content, "kind"_L1));
    slide.lines = readStringList(content, "lines"_L1);
    slide.verses = readStringList(content, "verses"_L1);
    slide.sectionLabel = readText(content, "sectionLabel"_L1);
    slide.reference = readText(content, "reference"_L1);
    slide.translation = readText(content, "translation"_L1);
    slide.source = readText(content, "source"_L1);
    slide.isLicensed = readBool(content, "isLicensed"_L1, false);
    slide.fit = mediaFitFromWord(readText(content, "fit"_L1));
    // The fallback must stay true, because the writers leave loops and muted out when they are on.
    slide.loops = readBool(content, "loops"_L1, true);
    slide.muted = readBool(content, "muted"_L1, true);

    // These two sit beside "content", not inside it, so they are read from the outer object in
    // both forms.
    slide.disabled = readBool(object, "disabled"_L1, false);
    slide.playlistTrigger = readText(object, "playlistTrigger"_L1);
    return slide;
}

QJsonObject slideToJson(const Slide& slide)
{
    QJsonObject object{
        {"kind"_L1, slideKindWord(slide.kind)},
        {"lines"_L1, QJsonArray::fromStringList(slide.lines)},
        {"sectionLabel"_L1, slide.sectionLabel},
        {"reference"_L1, slide.reference},
        {"translation"_L1, slide.translation},
        {"verses"_L1, QJsonArray::fromStringList(slide.verses)},
        {"source"_L1, slide.source},
        {"fit"_L1, mediaFitWord(slide.fit)},
        {"disabled"_L1, slide.disabled},
    };
    if (slide.isLicensed)
        object.insert("isLicensed"_L1, true);
    if (!slide.playlistTrigger.isEmpty())
        object.insert("playlistTrigger"_L1, slide.playlistTrigger);
    // Both default to on; the operator's choice to turn one off must survive a restart.
    if (!slide.loops)
        object.insert("loops"_L1, false);
    if (!slide.muted)
        object.insert("muted"_L1, false);
    return object;
}

// The object sorts its keys, so the optional ones are written between the others at their sorted
// places, "loops" after "lines" for example. A new key must go in the same way.
void writeSlideJson(JsonWriter& writer, const Slide& slide)
{
    // The keys of slideToJson in the order its object keeps them.
    writer.beginObject();
    writer.key("disabled"_L1);
    writer.boolean(slide.disabled);
    writer.key("fit"_L1);
    writer.string(mediaFitWord(slide.fit));
    if (slide.isLicensed) {
        writer.key("isLicensed"_L1);
        writer.boolean(true);
    }
    writer.key("kind"_L1);
    writer.string(slideKindWord(slide.kind));
    writer.key("lines"_L1);
    writer.stringList(slide.lines);
    if (!slide.loops) {
        writer.key("loops"_L1);
        writer.boolean(false);
    }
    if (!slide.muted) {
        writer.key("muted"_L1);
        writer.boolean(false);
    }
    if (!slide.playlistTrigger.isEmpty()) {
        writer.key("playlistTrigger"_L1);
        writer.string(slide.playlistTrigger);
    }
    writer.key("reference"_L1);
    writer.string(slide.reference);
    writer.key("sectionLabel"_L1);
    writer.string(slide.sectionLabel);
    writer.key("source"_L1);
    writer.string(slide.source);
    writer.key("translation"_L1);
    writer.string(slide.translation);
    writer.key("verses"_L1);
    writer.stringList(slide.verses);
    writer.endObject();
}

} // namespace ryx
