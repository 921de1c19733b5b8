#pragma once

#include <QString>

namespace ryx {

struct Slide;

// One line of a slide's content: a text slide's lines or a scripture slide's verses joined
// by single spaces, "Image", "Video", or "(blank)" for anything else. Not translated.
QString slideSummaryText(const Slide& slide);

} // namespace ryx
