#pragma once

// Where a slider's handle is drawn, so a test presses and drags it where a person would.
#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <optional>

namespace ryx::test {

// The handle's rectangle with the slider at `position`, or where it is shown now: its slider
// position, which runs ahead of its value while a drag without tracking is held. The option
// is filled as the slider fills it for painting, so inverted, vertical and right-to-left
// sliders put the handle where they draw it.
inline QRect sliderHandleRect(const QSlider* slider, std::optional<int> position = std::nullopt)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    const bool horizontal = slider->orientation() == Qt::Horizontal;
    option.orientation = slider->orientation();
    if (horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = position.value_or(slider->sliderPosition());
    option.sliderValue = position.value_or(slider->value());
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // A vertical slider has its minimum at the bottom; a horizontal one flips with the
    // layout direction, carried here by upsideDown rather than by the option's direction.
    option.upsideDown = horizontal ? slider->invertedAppearance() != (slider->layoutDirection() == Qt::RightToLeft)
                                   : !slider->invertedAppearance();
    option.direction = Qt::LeftToRight;
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
}

} // namespace ryx::test
