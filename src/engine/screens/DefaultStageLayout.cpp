/*
 * Builds stage elements and assembles the built-in stage layout from them. Both public makers
 * start from styledElement, which fills in the shared look, and then set the element type with the
 * one field that goes with it: a source for linked text or a literal string for plain text.
 * defaultStageLayout calls the same makers, so its elements are made just like those built
 * elsewhere through them.
 */
#include "engine/screens/DefaultStageLayout.h"

#include "model/ColorText.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// Leaves the element's type, source and text at their defaults; the caller has to set what its
// kind of element needs.
StageElement styledElement(const QString& id, const QRectF& frame, double fontSize, const QString& color,
                           const QString& fontWeight, StageTextAlign align)
{
    StageElement element;
    element.id = id;
    element.frame = frame;
    element.fontSize = fontSize;
    // The colour is assigned only when it parses, so unreadable text cannot overwrite the default
    // with an invalid QColor.
    if (const QColor parsed = parseHexColor(color); parsed.isValid())
        element.fontColor = parsed;
    element.fontWeight = fontWeight;
    element.align = align;
    return element;
}
} // namespace

StageElement makeStageSourceElement(const QString& id, const QRectF& frame, StageObjectSource source,
                                    double fontSize, const QString& color, const QString& fontWeight,
                                    StageTextAlign align)
{
    StageElement element = styledElement(id, frame, fontSize, color, fontWeight, align);
    element.type = StageElementType::LinkedText;
    element.source = source;
    return element;
}

StageElement makeStageTextElement(const QString& id, const QRectF& frame, const QString& text, double fontSize,
                                  const QString& color, const QString& fontWeight, StageTextAlign align)
{
    StageElement element = styledElement(id, frame, fontSize, color, fontWeight, align);
    element.type = StageElementType::Text;
    element.text = text;
    return element;
}

StageLayout defaultStageLayout()
{
    using Source = StageObjectSource;
    using Align = StageTextAlign;
    // Frames are x, y, width, height. The current slide ends at 220 + 480 = 700, the label runs
    // from 760 to 796, the next slide from 800 to 970, and the timer starts at 980. Enlarging a
    // box means checking the one below it. The element ids are fixed text and have to stay
    // distinct within the layout.
    StageLayout layout;
    // The next slide's box ends above the timer's, so the two never draw over each other.
    layout.objects = {
        makeStageSourceElement(u"clock"_s, {1640, 30, 250, 70}, Source::SystemClock, 56, u"#FFFFFF"_s, u"bold"_s,
                               Align::Right),
        makeStageSourceElement(u"ai-conf"_s, {30, 30, 280, 50}, Source::AiConfidence, 24, u"#22C55E"_s, u"bold"_s,
                               Align::Left),
        makeStageSourceElement(u"current"_s, {80, 220, 1760, 480}, Source::CurrentSlide, 96, u"#FFFFFF"_s,
                               u"bold"_s, Align::Center),
        makeStageTextElement(u"next-label"_s, {80, 760, 200, 36}, u"NEXT"_s, 24, u"#888888"_s, u"bold"_s,
                             Align::Left),
        makeStageSourceElement(u"next"_s, {80, 800, 1760, 170}, Source::NextSlide, 56, u"#AAAAAA"_s, u"regular"_s,
                               Align::Left),
        makeStageSourceElement(u"timer"_s, {1500, 980, 380, 70}, Source::Timer, 56, u"#F59E0B"_s, u"bold"_s,
                               Align::Right),
    };
    return layout;
}

} // namespace ryx
