/*
 * Builds the small input rows and fields of an editor and reports each user change through a
 * callback. Every builder sets its starting value before it connects signals, so building a
 * control reports nothing. State lives in the widgets or in values shared by their handlers, and
 * no control is handed back a new value by its callback. Handlers that open a colour dialog hold
 * guarded pointers, since the widgets may be gone when it closes. The callbacks must not be empty,
 * because calling an empty std::function throws.
 */
#include "editors/theme/EditorControls.h"

#include "editors/theme/ControlValue.h"

#include "render/widgets/Fonts.h"
#include "render/widgets/SegmentedPills.h"
#include "render/widgets/TintedSvg.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kCaptionSheet = u"color:rgba(255,255,255,140);background:transparent;"_s;
constexpr int kCaptionWidth = 52;

QPushButton* makeSwatchButton(QWidget* parent, const QColor& color)
{
    auto* swatch = new QPushButton(parent);
    swatch->setFixedSize(40, 18);
    swatch->setCursor(Qt::PointingHandCursor);
    styleColorSwatch(swatch, color);
    return swatch;
}

// QColor(200, 16, 46) gives #C8102E, or #FFC8102E with alpha: Qt puts the alpha pair first, and
// QColor::fromString reads it back in the same order.
QString hexName(const QColor& color, bool withAlpha)
{
    return color.name(withAlpha ? QColor::HexArgb : QColor::HexRgb).toUpper();
}

// The swatch and hex field of a colour row or field. The field's text is the state; the
// last colour applied stands in for it when the text is no colour, so the dialog never
// opens on an invalid one.
QLineEdit* makeHexPair(QWidget* parent, QPushButton* swatch, const QColor& color, const QString& dialogTitle,
                       bool withAlpha, std::function<void(const QColor&)> onChange)
{
    auto* hex = new QLineEdit(hexName(color, withAlpha), parent);
    hex->setFixedWidth(80);
    hex->setToolTip(QObject::tr("Hex colour"));
    // Both handlers below write this colour, so they share one object that lives as long as either
    // of them.
    auto shown = std::make_shared<QColor>(color);
    QPointer<QWidget> dialogParent = parent;
    QObject::connect(swatch, &QPushButton::clicked, swatch, [=, guardSwatch = QPointer<QPushButton>(swatch),
                                                             guardHex = QPointer<QLineEdit>(hex)] {
        if (!guardHex)
            return;
        // The text counts even when editing has not finished, so the dialog opens on what the user
        // sees. A text such as "#12" is no colour and falls back to the last one applied.
        QColor initial = QColor::fromString(guardHex->text().trimmed());
        if (!initial.isValid())
            initial = *shown;
        const QColorDialog::ColorDialogOptions options =
            withAlpha ? QColorDialog::ShowAlphaChannel : QColorDialog::ColorDialogOptions();
        const QColor picked = QColorDialog::getColor(initial, dialogParent, dialogTitle, options);
        // Cancelling returns an invalid colour, which must leave the field, the swatch and the
        // caller's value as they were.
        if (!picked.isValid())
            return;
        // The dialog ran an event loop: the row may have been rebuilt away meanwhile.
        *shown = picked;
        if (guardSwatch)
            styleColorSwatch(guardSwatch, picked);
        if (guardHex)
            guardHex->setText(hexName(picked, withAlpha));
        // The callback runs last and from a local copy, so what it captured stays alive even if it
        // rebuilds the row and destroys the swatch. The handler for typed text does the same.
        const auto report = onChange;
        report(picked);
    });
    QObject::connect(hex, &QLineEdit::editingFinished, hex, [=] {
        const QColor typed = QColor::fromString(hex->text().trimmed());
        // Unreadable text stays in the field for correction; nothing is reported and the swatch
        // keeps its colour.
        if (!typed.isValid())
            return;
        *shown = typed;
        styleColorSwatch(swatch, typed);
        const auto report = onChange;
        report(typed);
    });
    return hex;
}

} // namespace

// The button comes back without a parent; the caller owns it until a layout or parent takes it.
QToolButton* makeIconButton(const QString& iconName, const QString& tooltip)
{
    auto* button = new QToolButton;
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"border:none;background:transparent;"_s);
    button->setIcon(tintedSvgIcon(iconName, QColor(255, 255, 255, 180), 14));
    button->setToolTip(tooltip);
    return button;
}

QLabel* makeRowCaption(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(monoFontSpaced(9, 1.0));
    label->setStyleSheet(kCaptionSheet);
    return label;
}

void styleColorSwatch(QWidget* swatch, const QColor& color)
{
    if (!swatch)
        return;
    // The fill leaves alpha out, so a half-transparent red looks the same as a solid one. Only the
    // hex text of a row with alpha tells them apart.
    swatch->setStyleSheet(
        u"background:%1;border:1px solid %2;"_s.arg(color.name(QColor::HexRgb), QColor(42, 42, 42).name()));
}

QHBoxLayout* makeColorRow(QWidget* parent, const QString& caption, const QColor& color, const QString& dialogTitle,
                          bool withAlpha, std::function<void(const QColor&)> onChange)
{
    auto* row = new QHBoxLayout;
    QLabel* label = makeRowCaption(caption);
    // The row layout belongs to no widget yet and so cannot give the label a parent. Setting it
    // here ties the label's life to the parent from the start.
    label->setParent(parent);
    QPushButton* swatch = makeSwatchButton(parent, color);
    QLineEdit* hex = makeHexPair(parent, swatch, color, dialogTitle, withAlpha, std::move(onChange));
    row->addWidget(label);
    row->addStretch();
    row->addWidget(swatch);
    row->addWidget(hex);
    return row;
}

QWidget* makeColorField(QWidget* parent, const QColor& color, const QString& dialogTitle,
                        std::function<void(const QColor&)> onChange)
{
    auto* field = new QWidget(parent);
    auto* row = new QHBoxLayout(field);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    QPushButton* swatch = makeSwatchButton(field, color);
    QLineEdit* hex = makeHexPair(field, swatch, color, dialogTitle, false, std::move(onChange));
    hex->setFont(monoFont(11));
    row->addWidget(swatch);
    row->addWidget(hex);
    row->addStretch();
    return field;
}

QPushButton* makeColorSwatch(QWidget* parent, const QColor& color, const QString& title,
                             std::function<void(const QColor&)> onChange)
{
    QPushButton* swatch = makeSwatchButton(parent, color);
    swatch->setToolTip(title);
    // With no text field beside it, this swatch keeps its colour in a property. The click reads it
    // from there, so the dialog opens on the latest colour and not on the one passed in at
    // creation.
    swatch->setProperty(kSwatchColorProperty, QVariant(color));
    QPointer<QWidget> dialogParent = parent;
    QObject::connect(swatch, &QPushButton::clicked, swatch,
                     [=, guard = QPointer<QPushButton>(swatch)] {
                         const QColor current = guard->property(kSwatchColorProperty).value<QColor>();
                         const QColor picked = QColorDialog::getColor(current, dialogParent, title);
                         if (!picked.isValid())
                             return;
                         // The dialog runs its own event loop, in which the swatch may be
                         // destroyed. The choice is still reported then.
                         if (guard) {
                             guard->setProperty(kSwatchColorProperty, QVariant(picked));
                             styleColorSwatch(guard, picked);
                         }
                         const auto report = onChange;
                         report(picked);
                     });
    return swatch;
}

// The slider counts whole steps from the minimum and the box holds the real value. With minimum
// 0.5, maximum 3 and step 0.1, a value of 2.5 is position 20 of 25. onChange follows every change,
// while onCommit marks the end of an edit.
QHBoxLayout* makeSliderRow(QWidget* parent, const QString& caption, double value, double minimum, double maximum,
                           double step, int decimals, std::function<void(double)> onChange,
                           std::function<void()> onCommit)
{
    // Saturating: a stored 1e300 or NaN puts the slider at an end instead of overflowing.
    const auto position = [minimum, step](double v) { return controlValue((v - minimum) / step, 0, INT_MAX); };
    auto* row = new QHBoxLayout;
    QLabel* label = makeRowCaption(caption);
    label->setParent(parent);
    label->setFixedWidth(kCaptionWidth);

    auto* slider = new QSlider(Qt::Horizontal, parent);
    // At least one step remains when minimum and maximum coincide, so the slider's range is never
    // empty.
    slider->setRange(0, std::max(1, position(maximum)));
    slider->setValue(position(value));

    auto* box = new QDoubleSpinBox(parent);
    box->setDecimals(decimals);
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    // NaN compares false with both ends of a range, so it is replaced before the box sees it. The
    // slider also falls to its minimum for it, and the two agree.
    box->setValue(std::isnan(value) ? minimum : value);
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    box->setFixedWidth(72);

    // The box finishes editing at Return and again when it loses focus: only the first
    // after a change commits, so one edit is one undo step.
    auto changed = std::make_shared<bool>(false);
    QObject::connect(slider, &QSlider::valueChanged, box, [=](int i) {
        {
            // Without the blocker the box would answer with its own valueChanged, move the slider
            // again and report the same change twice.
            const QSignalBlocker blocker(box);
            box->setValue(i * step + minimum);
        }
        *changed = true;
        // What the box shows, rounded to its decimals: 2.5, not 2.5000000000000004.
        onChange(box->value());
    });
    QObject::connect(box, &QDoubleSpinBox::valueChanged, slider, [=](double v) {
        {
            // The slider rounds to its nearest step, and blocking it keeps that rounding out of
            // the box: with minimum 0 and step 0.1, a typed 2.54 puts the slider at 25 while the
            // box keeps 2.54.
            const QSignalBlocker blocker(slider);
            slider->setValue(position(v));
        }
        *changed = true;
        onChange(v);
    });
    const auto commit = [changed, onCommit] {
        if (!*changed)
            return;
        *changed = false;
        onCommit();
    };
    // A drag reports many values but is released once, and so commits once. The flag is shared
    // with the box and cleared before onCommit runs, so an editing end that follows without a new
    // change commits nothing.
    QObject::connect(slider, &QSlider::sliderReleased, slider, commit);
    QObject::connect(box, &QDoubleSpinBox::editingFinished, box, commit);

    row->addWidget(label);
    row->addWidget(slider, 1);
    row->addWidget(box);
    return row;
}

// The index of an option is also its id in the group and the number reported. A currentIndex
// outside the list leaves every button unchecked.
QHBoxLayout* makeChoiceRow(QWidget* parent, const QString& caption, const QStringList& options, int currentIndex,
                           std::function<void(int)> onChange)
{
    auto* row = new QHBoxLayout;
    QLabel* label = makeRowCaption(caption);
    label->setParent(parent);
    label->setFixedWidth(kCaptionWidth);
    row->addWidget(label);
    row->addStretch();
    // The group lives as long as the row's caption, so a rebuild takes it with the row.
    auto* group = new QButtonGroup(label);
    group->setExclusive(true);
    for (int index = 0; index < options.size(); ++index) {
        auto* button = new QToolButton(parent);
        button->setText(options.at(index));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setChecked(index == currentIndex);
        group->addButton(button, index);
        row->addWidget(button);
    }
    // idClicked comes from clicks and not from setChecked, so the initial choice is not reported.
    // Clicking the option that is already checked reports it again.
    QObject::connect(group, &QButtonGroup::idClicked, group, [onChange](int id) { onChange(id); });
    return row;
}

QWidget* makeSegmentedPills(QWidget* parent, const QStringList& options, int currentIndex, const QString& tooltip,
                            std::function<void(int)> onChange)
{
    // The overlay form builds the capsule; this one takes it out of a scratch layout and
    // adds what the inspector's pills need on top.
    QWidget* pill = nullptr;
    QButtonGroup* group = nullptr;
    {
        QHBoxLayout scratch;
        group = makeSegmentedPills(nullptr, &scratch, options, currentIndex);
        // The pill must be fetched while the scratch layout exists. The layout's end deletes its
        // items but not the widgets in them, which leaves the pill without an owner until it gets
        // its parent below.
        pill = scratch.itemAt(0)->widget();
    }
    pill->setParent(parent);
    // The group goes to the pill, so both are destroyed together and the click connection ends
    // with them.
    group->setParent(pill);
    pill->setToolTip(tooltip);
    // The cast is unchecked: it relies on the capsule arranging its buttons in a box layout, which
    // the stretch factors need.
    auto* row = static_cast<QBoxLayout*>(pill->layout());
    for (QAbstractButton* button : group->buttons()) {
        button->setToolTip(tooltip);
        button->setCursor(Qt::PointingHandCursor);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Equal stretch and an expanding policy share the capsule's spare width evenly among the
        // buttons.
        row->setStretchFactor(button, 1);
    }
    QObject::connect(group, &QButtonGroup::idClicked, group, [onChange](int id) { onChange(id); });
    return pill;
}

QWidget* makeSpinField(QWidget* parent, int value, int minimum, int maximum, int step, const QString& unit,
                       const QString& caption, std::function<void(int)> onChange)
{
    auto* field = new QWidget(parent);
    auto* column = new QVBoxLayout(field);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);

    auto* spin = new QSpinBox(field);
    spin->setRange(minimum, maximum);
    spin->setSingleStep(step);
    // std::clamp needs a lower end no greater than the upper one. A range of 10 to 5 is treated as
    // 10 to 10, which matches QSpinBox, where the minimum is then the only value.
    spin->setValue(std::clamp(value, minimum, std::max(minimum, maximum)));
    // Typing 120 reports once, when the entry is finished, and not 1, 12 and 120 in turn. Arrow
    // steps still report at once.
    spin->setKeyboardTracking(false);
    spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    spin->setFont(monoFont(11));
    spin->setMinimumWidth(68);
    row->addWidget(spin, 1);
    if (!unit.isEmpty()) {
        auto* unitLabel = new QLabel(unit, field);
        unitLabel->setFont(monoFont(10));
        unitLabel->setStyleSheet(kCaptionSheet);
        row->addWidget(unitLabel);
    }
    column->addLayout(row);
    if (!caption.isEmpty()) {
        auto* captionLabel = new QLabel(caption, field);
        captionLabel->setFont(uiFont(10));
        captionLabel->setStyleSheet(kCaptionSheet);
        captionLabel->setAlignment(Qt::AlignHCenter);
        column->addWidget(captionLabel);
    }
    QObject::connect(spin, &QSpinBox::valueChanged, spin, [onChange](int v) { onChange(v); });
    return field;
}

} // namespace ryx
