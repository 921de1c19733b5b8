#pragma once

#include "model/service/Slide.h"
#include "model/theme/Theme.h"

#include <QJsonObject>

#include <optional>

namespace ryx {

class SlideCanvasWidget;
struct LiveChange;

// What the live picture's canvases are given: a slide only when it draws differently or a
// new live change put it on air (a chorus again replays its entrance; a refresh for the
// clear target, a blank that leaves this picture as it was or a change of background media
// alone keeps the slide running), a theme only when it changed.
class LiveCanvasFeed {
public:
    explicit LiveCanvasFeed(SlideCanvasWidget* canvas = nullptr) : m_canvas(canvas) {}

    void giveSlide(const Slide& slide, const LiveChange& change);
    void giveTheme(const Theme& theme);

private:
    SlideCanvasWidget* m_canvas;
    std::optional<Slide> m_shownSlide;
    int m_shownSlideChange = -1; // the live change's serial when the slide was given
    std::optional<QJsonObject> m_shownTheme;
};

} // namespace ryx
