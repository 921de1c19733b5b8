#pragma once

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>
#include <utility>

class QMenu;

namespace ryx {

// The label colours a cue or slide can carry, as (name, colour text) pairs in menu order.
// The names are shown as they stand; the colour text is what a `labelColor` stores.
const QList<std::pair<QString, QString>>& cueLabelColors();

// A size by size circle of the colour; an invalid colour gives a translucent white one.
QPixmap colorSwatchPixmap(const QColor& color, int size);

// Fills the label-colour submenu: one checkable entry per colour, checked when `current`
// equals its colour text ignoring case, then "Clear". Choosing an entry hands its colour
// text, or an empty text for "Clear", to `apply`.
void fillLabelColorMenu(QMenu* menu, const QString& current, const std::function<void(const QString&)>& apply);

} // namespace ryx
