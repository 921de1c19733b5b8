#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QColor;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// The inspector's shared controls. Each factory builds its widgets, keeps them consistent
// among themselves and reports the user's changes through the callback it takes last; none
// writes into a theme. A returned layout has no parent: the layout it is added to takes
// its widgets.
namespace ryx {

// The editors' borderless icon button: the named icon in white at alpha 180, 14 px, the
// tooltip and the pointing-hand cursor; no parent, the layout takes it.
QToolButton* makeIconButton(const QString& iconName, const QString& tooltip);

// The rows' caption: monoFont 9 px, letter spacing 1 px (none for right-to-left
// languages), white at alpha 140 on a transparent background. Also the spin field's unit
// and caption colour.
QLabel* makeRowCaption(const QString& text);

// "background:<#rrggbb>;border:1px solid #2a2a2a;": the swatch shows the colour opaque.
void styleColorSwatch(QWidget* swatch, const QColor& color);

// Caption, stretch, a 40 x 18 swatch and an 80 px hex field (#RRGGBB, or #AARRGGBB when
// withAlpha). The swatch opens the colour dialog on the field's colour; Return or focus
// loss in the field applies any colour QColor parses and ignores anything else.
QHBoxLayout* makeColorRow(QWidget* parent, const QString& caption, const QColor& color, const QString& dialogTitle,
                          bool withAlpha, std::function<void(const QColor&)> onChange);

// A swatch and a mono hex field in a bare container; never edits alpha.
QWidget* makeColorField(QWidget* parent, const QColor& color, const QString& dialogTitle,
                        std::function<void(const QColor&)> onChange);

// The swatch alone; its colour lives in the button's "color" property. Tooltip and dialog
// title are the title.
QPushButton* makeColorSwatch(QWidget* parent, const QColor& color, const QString& title,
                             std::function<void(const QColor&)> onChange);

// The colour property makeColorSwatch keeps on its button.
inline constexpr char kSwatchColorProperty[] = "color";

// Caption (52 px), a slider in whole steps over minimum..maximum and a number box (72 px)
// kept in step with it. onChange follows every change of either; onCommit comes at the
// slider's release and when the number box finishes editing. step must be positive.
QHBoxLayout* makeSliderRow(QWidget* parent, const QString& caption, double value, double minimum, double maximum,
                           double step, int decimals, std::function<void(double)> onChange,
                           std::function<void()> onCommit);

// Caption (52 px), stretch, one checkable tool button per option in an exclusive group
// with the index as id; the current index starts checked (none when out of range). Every
// click, also on the checked button, calls onChange with the index.
QHBoxLayout* makeChoiceRow(QWidget* parent, const QString& caption, const QStringList& options, int currentIndex,
                           std::function<void(int)> onChange);

// The "SegPill" container of "SegBtn" buttons sharing its width, each with the tooltip;
// every click calls onChange with the index.
QWidget* makeSegmentedPills(QWidget* parent, const QStringList& options, int currentIndex, const QString& tooltip,
                            std::function<void(int)> onChange);

// A compact integer field: the spin box (value clamped into minimum..maximum, keyboard
// tracking off) with the unit after it and the caption centred below; either text may be
// empty and is then left out. onChange follows every value change.
QWidget* makeSpinField(QWidget* parent, int value, int minimum, int maximum, int step, const QString& unit,
                       const QString& caption, std::function<void(int)> onChange);

} // namespace ryx
