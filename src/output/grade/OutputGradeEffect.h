#pragma once

#include "model/screens/ColorAdjustments.h"
#include "model/screens/CornerPin.h"
#include "output/grade/WallSlice.h"

#include <QGraphicsEffect>

#include <optional>

namespace ryx {

// The last stage of a live output window: its colour grade, its LED-wall slice with
// edge blend and its corner-pin warp, in that order, applied to every repaint of the
// content it is installed on. With none in force the picture passes untouched. Holds no
// settings of its own; the window feeds it.
class OutputGradeEffect : public QGraphicsEffect
{
    Q_OBJECT

public:
    explicit OutputGradeEffect(QObject* parent = nullptr);
    ~OutputGradeEffect() override;

    // Stored as given, neutral or not.
    void setColorAdjustments(const std::optional<ColorAdjustments>& adjustments);
    void setCornerPin(const std::optional<CornerPin>& pin);
    // Keeps only a valid slice; repaints when a valid slice is held before or after.
    void setWallSlice(const std::optional<WallSlice>& slice);

protected:
    void draw(QPainter* painter) override;

private:
    void requestRepaint();

    std::optional<ColorAdjustments> m_colour;
    std::optional<CornerPin> m_pin;
    std::optional<WallSlice> m_slice;
};

} // namespace ryx
