/*
 * Turns a slide into JSON and back. On the way out, the slide's id and flags sit in an outer
 * object, while a helper writes the fields of its kind into the nested content object. On the way
 * in, the kind word picks which fields are read, and the rest keep what a fresh Slide starts with.
 * A whole array is read by running the single-slide reader over its elements in order.
 */
#include "documents/SlideExchange.h"

#include "documents/ExchangeRead.h"
#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Writes only the fields that belong to the slide's kind. The kind words must match those compared
// in slideContentFromJson, or the slide reads back as blank.
QJsonObject contentToJson(const Slide& slide)
{
    switch (slide.kind) {
    case SlideKind::Text: {
        QJsonObject content{
            {"kind"_L1, u"text"_s},
            {"lines"_L1, QJsonArray::fromStringList(slide.lines)},
        };
        if (!slide.sectionLabel.isEmpty())
            content.insert("sectionLabel"_L1, slide.sectionLabel);
        return content;
    }
    case SlideKind::Scripture:
        return {
            {"kind"_L1, u"scripture"_s},
            {"reference"_L1, slide.reference},
            {"translation"_L1, slide.translation},
            {"verses"_L1, QJsonArray::fromStringList(slide.verses)},
            {"isLicensed"_L1, slide.isLicensed},
        };
    case SlideKind::Image:
        return {
            {"kind"_L1, u"image"_s},
            {"source"_L1, slide.source},
            {"fit"_L1, mediaFitWord(slide.fit)},
        };
    case SlideKind::Video:
        return {
            {"kind"_L1, u"video"_s},
            {"source"_L1, slide.source},
            {"fit"_L1, mediaFitWord(slide.fit)},
            {"loops"_L1, slide.loops},
            {"muted"_L1, slide.muted},
            // Always on; carried for other readers of the format and never read back.
            {"autoplay"_L1, true},
        };
    case SlideKind::Blank:
        break;
    }
    // A kind outside the enum carries no content it could be read back with.
    return {{"kind"_L1, u"blank"_s}};
}

} // namespace

QJsonObject slideContentToJson(const Slide& slide)
{
    QJsonObject object{
        {"id"_L1, slide.id},
        {"content"_L1, contentToJson(slide)},
    };
    // Written only when set; the reader takes a missing key as false.
    if (slide.disabled)
        object.insert("disabled"_L1, true);
    if (!slide.labelColor.isEmpty())
        object.insert("labelColor"_L1, slide.labelColor);
    return object;
}

Slide slideContentFromJson(const QJsonObject& object)
{
    Slide slide; // new id, text kind, fill, loops and muted on
    // The id made for the fresh slide is the fallback for an entry without one.
    slide.id = exchangeText(object, "id"_L1, slide.id);
    slide.disabled = readBool(object, "disabled"_L1, false);
    slide.labelColor = readText(object, "labelColor"_L1);

    // A missing or mistyped content value converts to an empty object, which has no kind and so
    // ends in the blank branch.
    const QJsonObject content = object.value("content"_L1).toObject();
    const QString kind = readText(content, "kind"_L1);
    if (kind == "text"_L1) {
        slide.kind = SlideKind::Text;
        slide.lines = readStringList(content, "lines"_L1);
        slide.sectionLabel = readText(content, "sectionLabel"_L1);
    } else if (kind == "scripture"_L1) {
        slide.kind = SlideKind::Scripture;
        slide.reference = readText(content, "reference"_L1);
        slide.translation = readText(content, "translation"_L1);
        slide.verses = readStringList(content, "verses"_L1);
        slide.isLicensed = readBool(content, "isLicensed"_L1, false);
    } else if (kind == "image"_L1) {
        slide.kind = SlideKind::Image;
        slide.source = readText(content, "source"_L1);
        slide.fit = mediaFitFromWord(readText(content, "fit"_L1));
    } else if (kind == "video"_L1) {
        slide.kind = SlideKind::Video;
        slide.source = readText(content, "source"_L1);
        slide.fit = mediaFitFromWord(readText(content, "fit"_L1));
        // The fallback is true here, so a video entry without these two keys loops and is muted.
        slide.loops = readBool(content, "loops"_L1, true);
        slide.muted = readBool(content, "muted"_L1, true);
    } else {
        slide.kind = SlideKind::Blank;
    }
    return slide;
}

QList<Slide> slidesFromExchangeJson(const QJsonObject& object)
{
    const QJsonArray array = object.value("slides"_L1).toArray();
    QList<Slide> slides;
    slides.reserve(array.size());
    // An element that is not an object converts to an empty one and gives a blank slide, so the
    // list is as long as the array.
    for (const QJsonValue& element : array)
        slides.append(slideContentFromJson(element.toObject()));
    return slides;
}

} // namespace ryx
