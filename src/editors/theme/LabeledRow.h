#pragma once

#include <QString>

class QHBoxLayout;
class QWidget;

namespace ryx {

// An inspector row: a right-aligned 96 px caption and the widget, which takes the rest of
// the width. The layout has no parent; the inspector layout takes it.
QHBoxLayout* makeLabeledRow(const QString& label, QWidget* widget);

} // namespace ryx
