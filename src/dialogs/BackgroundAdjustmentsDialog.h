#pragma once

#include <QDialog>
#include <QList>

class QSlider;
class QWidget;

namespace ryx {

// A slider row: the caption, a slider over 0..1000 standing for minimum..maximum, and a
// read-out of the mapped value times displayFactor, filled into the printf-style format.
struct SliderRow {
    QWidget* row = nullptr;
    QSlider* slider = nullptr;
};

// The slider starts at the initial value's position, truncated towards zero.
SliderRow makeSliderRow(const QString& caption, double minimum, double maximum, double initial, const char* format,
                        double displayFactor);

// The adjustments of a background laid out with live read-outs. Nothing is read when it
// opens and nothing reaches the engine, a theme or the settings: every opening starts from
// the same constants.
class BackgroundAdjustmentsDialog : public QDialog {
    Q_OBJECT

public:
    explicit BackgroundAdjustmentsDialog(QWidget* parent = nullptr);

private:
    // The six sliders with their starting positions, which Reset puts back.
    QList<QPair<QSlider*, int>> m_sliders;
};

} // namespace ryx
