/*
 * Builds a window of background adjustment sliders in a scrolling column between a fixed header
 * and footer. Each slider works on whole-number positions that a small mapping turns into a real
 * value for its read-out. The constructor does all the work: it lays out the sections, notes where
 * each slider came to rest, and wires Reset to put those positions back. Values live in the
 * widgets alone, so closing the window by either route hands nothing to the caller beyond the
 * dialog result.
 */
#include "dialogs/BackgroundAdjustmentsDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/SegmentedPills.h"
#include "render/widgets/WidgetFactories.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// QSlider holds integers only, so every range is cut into this many steps. The same constant
// converts both ways in makeSliderRow; a scale of 0.5 to 2 therefore moves 0.0015 per step.
constexpr int kSliderSteps = 1000;

// The new section becomes a child layout of content, so the caller appends widgets to the returned
// pointer and never deletes it.
QVBoxLayout* addSection(QVBoxLayout* content, const QString& name)
{
    auto* section = new QVBoxLayout;
    section->setSpacing(8);
    section->addWidget(makeMonoCaption(name.toUpper(), 9, 1.5, QColor(255, 255, 255, 140)));
    content->addLayout(section);
    return section;
}

} // namespace

// The maximum must differ from the minimum, since the range is a divisor, and the format must take
// exactly one double. The row comes back without a parent; adding it to a layout gives it an
// owner.
SliderRow makeSliderRow(const QString& caption, double minimum, double maximum, double initial, const char* format,
                        double displayFactor)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    QLabel* name = makeLabel(caption, 10, QColor(255, 255, 255, 153), false);
    name->setFixedWidth(70);
    layout->addWidget(name);
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(0, kSliderSteps);
    layout->addWidget(slider, 1);
    QLabel* readout = makeMonoCaption(QString(), 9, 0, QColor(255, 255, 255, 178));
    readout->setFixedWidth(64);
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(readout);

    // The lambda outlives this call, so it keeps its own copy of the format text instead of the
    // caller's pointer.
    const QByteArray pattern(format);
    const auto show = [readout, pattern, minimum, maximum, displayFactor](int position) {
        // The range is a double and is multiplied before the division, so no integer division
        // drops the fraction. For an offset of -0.5 to 0.5, position 750 gives 0.25, which a
        // factor of 100 shows as +25%.
        const double value = minimum + (maximum - minimum) * position / kSliderSteps;
        readout->setText(QString::asprintf(pattern.constData(), value * displayFactor));
    };
    // A scale starting at 1 within 0.5 to 2 lands on 333.33, cut to 333. That maps back to 0.9995,
    // which the read-out still rounds to 1.00.
    slider->setValue(static_cast<int>((initial - minimum) / (maximum - minimum) * kSliderSteps));
    // The first read-out is filled by hand: the signal is not connected yet, and a slider starting
    // at position 0 would not emit a change anyway.
    show(slider->value());
    QObject::connect(slider, &QSlider::valueChanged, readout, show);
    return {row, slider};
}

BackgroundAdjustmentsDialog::BackgroundAdjustmentsDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Background Inspector"));
    setMinimumSize(520, 640);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(makeCompactHeader(u"photo.on.rectangle.angled"_s, tr("BACKGROUND INSPECTOR"), this, true, 14));
    root->addWidget(makeDivider(true));

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget;
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(20, 20, 20, 20);
    contentLayout->setSpacing(18);

    // Rows go through this helper so that each slider is also registered for Reset.
    const auto addSlider = [this](QVBoxLayout* section, const QString& caption, double minimum, double maximum,
                                  double initial, const char* format, double displayFactor) {
        const SliderRow row = makeSliderRow(caption, minimum, maximum, initial, format, displayFactor);
        // The position is read back from the slider rather than worked out again, so Reset returns
        // to exactly the truncated start.
        m_sliders.append({row.slider, row.slider->value()});
        section->addWidget(row.row);
    };

    QVBoxLayout* fit = addSection(contentLayout, tr("Fit"));
    makeSegmentedPills(this, fit, {tr("Stretch"), tr("Fill"), tr("Blurfill"), tr("Fit"), tr("Tile")}, 1);
    fit->addWidget(makeLabel(tr("Fit governs how the source pixels map onto the canvas."), 10,
                             QColor(255, 255, 255, 128), true));
    contentLayout->addWidget(makeDivider(true));

    QVBoxLayout* transform = addSection(contentLayout, tr("Transform"));
    addSlider(transform, u"Scale"_s, 0.5, 2, 1, "%.2f×", 1);
    addSlider(transform, u"Offset X"_s, -0.5, 0.5, 0, "%+.0f%%", 100);
    addSlider(transform, u"Offset Y"_s, -0.5, 0.5, 0, "%+.0f%%", 100);
    contentLayout->addWidget(makeDivider(true));

    QVBoxLayout* look = addSection(contentLayout, tr("Look"));
    addSlider(look, u"Opacity"_s, 0, 1, 1, "%.0f%%", 100);
    addSlider(look, u"Blur"_s, 0, 40, 0, "%.0fpt", 1);
    contentLayout->addWidget(makeDivider(true));

    QVBoxLayout* overlay = addSection(contentLayout, tr("Color overlay"));
    auto* hexRow = new QHBoxLayout;
    hexRow->setSpacing(8);
    QLabel* hexCaption = makeLabel(tr("Hex"), 10, QColor(255, 255, 255, 153), false);
    hexCaption->setFixedWidth(70);
    hexRow->addWidget(hexCaption);
    auto* hex = new QLineEdit;
    hex->setPlaceholderText(u"#000000"_s);
    hex->setFixedWidth(120);
    hex->setStyleSheet(dialogFieldStyleSheet());
    hexRow->addWidget(hex);
    hexRow->addStretch();
    overlay->addLayout(hexRow);
    addSlider(overlay, u"Overlay opacity"_s, 0, 1, 0, "%.0f%%", 100);
    // The stretch takes up spare height, keeping the sections packed at the top when the window is
    // taller than they are.
    contentLayout->addStretch();

    // The content goes in once its layout is in place, as QScrollArea expects, and the scroll area
    // then owns it.
    scroll->setWidget(content);
    root->addWidget(scroll, 1);
    root->addWidget(makeDivider(true));

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(16, 10, 16, 10);
    QPushButton* reset = makeSecondaryButton(u"Reset"_s);
    footer->addWidget(reset);
    footer->addStretch();
    QPushButton* save = makeAccentButton(u"Save defaults"_s);
    footer->addWidget(save);
    root->addLayout(footer);

    // Only the sliders go back; the fit and the hex text are the operator's.
    connect(reset, &QPushButton::clicked, this, [this] {
        // Each setValue that really moves a slider emits valueChanged, which refreshes its
        // read-out, so nothing else needs updating here.
        for (const auto& [slider, start] : std::as_const(m_sliders))
            slider->setValue(start);
    });
    // Nothing stores defaults yet: the button only closes.
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace ryx
