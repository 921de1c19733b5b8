#pragma once

#include "model/motion/ChangeMotion.h"

#include <QList>
#include <QString>

#include <optional>

namespace ryx {

// How an object's text changes while the object stays on screen, in menu order.
enum class TextTransitionStyle {
    Crossfade = 0,
    Rise = 1,
    Slide = 2,
    Focus = 3,
    WordByWord = 4,
    Typewriter = 5,
    Cut = 6,
};

// The change block of a style; none for crossfade (the default change applies) and for a
// value outside the enum.
std::optional<ChangeMotion> makeTransitionMotion(TextTransitionStyle style);

// "crossfade", "rise", "slide", "focus", "wordByWord", "typewriter", "cut"; empty for a
// value outside the enum.
QString textTransitionId(TextTransitionStyle style);
// The menu label; empty for a value outside the enum.
QString textTransitionLabel(TextTransitionStyle style);
// The seven styles in menu order.
QList<TextTransitionStyle> textTransitionStyles();

} // namespace ryx
