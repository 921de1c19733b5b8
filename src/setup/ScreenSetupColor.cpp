/*
 * Builds the color page: three sliders that edit the optional color adjustments of the current
 * output. A slider position is a stored component times 100, and each change goes through
 * editCurrentOutput, which replaces that one component and leaves the others as stored. While a
 * handle is down the settings sync is held; it ends at release, or when the page is destroyed, so
 * a page torn down in mid-slide does not leave it held.
 */
#include "setup/ScreenSetupDialog.h"

#include "output/OutputSettings.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// A stored component as a slider position: the record may hold anything another writer
// put there, so it is clamped in double before rounding, and no number shows neutral.
int sliderPosition(double value, int minimum, int maximum, int neutral)
{
    // A NaN would pass through the clamp unchanged, and lround gives no specified result for it.
    if (!std::isfinite(value))
        return neutral;
    // With a range of 0 to 200, a stored 1.25 gives 125, 0.333 gives 33 and 7.0 stops at 200.
    return int(std::lround(std::clamp(value * 100, double(minimum), double(maximum))));
}

} // namespace

// Shared with the corner-pin page. The caller names the button, adds it to a layout, which gives
// it a parent, and connects the click.
QPushButton* makeSetupResetButton()
{
    auto* button = new QPushButton(ScreenSetupDialog::tr("Reset"));
    button->setCursor(Qt::PointingHandCursor);
    button->setIcon(tintedSvgIcon(u"arrow.counterclockwise"_s, QColor(255, 255, 255, 180), 12));
    return button;
}

QWidget* ScreenSetupDialog::buildSubTabColor()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(makeMonoLabelWrapped(tr("COLOR ADJUSTMENTS"), 9, 0, QColor(255, 255, 255, 140), false));

    const ColorAdjustments initial = readOutputSettings(currentOutputId()).colorAdjustments.value_or(ColorAdjustments{});
    struct Row {
        QString label;
        int minimum;
        int maximum;
        int neutral;
        double initial;
        // The member pointer lets one handler serve every row: the lambda below copies it and
        // writes through it.
        double ColorAdjustments::*component;
    };
    const Row rows[] = {
        {u"Brightness"_s, -100, 100, 0, initial.brightness, &ColorAdjustments::brightness},
        {u"Saturation"_s, 0, 200, 100, initial.saturation, &ColorAdjustments::saturation},
        {u"Contrast"_s, 0, 200, 100, initial.contrast, &ColorAdjustments::contrast},
    };
    QList<QSlider*> sliders;
    for (const Row& row : rows) {
        auto* rowLayout = new QHBoxLayout;
        rowLayout->addWidget(makeMonoLabelWrapped(row.label, 9, 0, QColor(255, 255, 255, 180), false));
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setObjectName(row.label + u"Slider"_s);
        slider->setRange(row.minimum, row.maximum);
        // Set before valueChanged is connected, so showing the stored value is not taken for an
        // edit.
        slider->setValue(sliderPosition(row.initial, row.minimum, row.maximum, row.neutral));
        rowLayout->addWidget(slider, 1);
        layout->addLayout(rowLayout);
        sliders.append(slider);
        connect(slider, &QAbstractSlider::sliderReleased, [] { endOutputSettingsSync(); });
        // The other components are written back as the record holds them, not as the
        // sliders show them.
        const auto component = row.component;
        connect(slider, &QAbstractSlider::valueChanged, this, [this, slider, component](int value) {
            // The steps of a slide write the file once, at its release.
            if (slider->isSliderDown())
                holdOutputSettingsSync();
            editCurrentOutput([component, value](Output& output) {
                ColorAdjustments adjustments = output.colorAdjustments.value_or(ColorAdjustments{});
                adjustments.*component = value / 100.0;
                // Once every component is back at neutral the record is dropped, not stored as an
                // identity.
                if (adjustments.isNeutral())
                    output.colorAdjustments.reset();
                else
                    output.colorAdjustments = adjustments;
            });
        });
    }

    QPushButton* reset = makeSetupResetButton();
    reset->setObjectName(u"ColorReset"_s);
    layout->addWidget(reset, 0, Qt::AlignLeft);
    connect(reset, &QPushButton::clicked, this, [this, sliders] {
        // In the order of the rows above; a row added there needs its neutral position here.
        const int neutral[] = {0, 100, 100};
        for (int i = 0; i < sliders.size(); ++i)
            sliders.at(i)->setValue(neutral[i]);
        // setValue emits nothing when the position stays the same. A stored contrast of 1.004
        // already shows as 100, so only this edit clears it.
        editCurrentOutput([](Output& output) { output.colorAdjustments.reset(); });
    });
    layout->addWidget(makeLabel(tr("Reset brightness, saturation, and contrast to identity."), 10,
                                QColor(255, 255, 255, 120), false));
    connect(page, &QObject::destroyed, [] { endOutputSettingsSync(); });
    layout->addStretch();
    return page;
}

} // namespace ryx
