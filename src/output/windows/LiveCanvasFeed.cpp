/*
 * Remembers the last slide, change serial and theme JSON handed on, and compares each new
 * hand-over with them before the canvas is touched.
 */
#include "output/windows/LiveCanvasFeed.h"

#include "engine/LiveChange.h"
#include "render/canvas/SlideCanvasWidget.h"

namespace ryx {

void LiveCanvasFeed::giveSlide(const Slide& slide, const LiveChange& change)
{
    const bool newChange = change.serial != m_shownSlideChange && change.kind != LiveChange::BackgroundChanged;
    if (m_shownSlide && drawsAlike(*m_shownSlide, slide) && !newChange)
        return;
    m_shownSlide = slide;
    // Reached only when the slide is handed on; a skipped call leaves the remembered serial alone.
    m_shownSlideChange = change.serial;
    m_canvas->setSlide(slide);
}

void LiveCanvasFeed::giveTheme(const Theme& theme)
{
    QJsonObject json = themeToJson(theme);
    if (m_shownTheme && *m_shownTheme == json)
        return;
    m_shownTheme = std::move(json);
    m_canvas->setTheme(theme);
}

} // namespace ryx
