#pragma once

#include <QString>

class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// The pieces the detection settings build their sections from, shared by the dialog's
// backend rows and the model section's rows.
namespace ryx {

// The checkable choice row's style: transparent, a faint hover, the accent when checked.
QString choiceRowStyleSheet();
// A checkable QPushButton with the pointing-hand cursor and choiceRowStyleSheet.
QPushButton* makeChoiceRow(QWidget* parent = nullptr);
// The 16 × 16 ring, with the accent dot when selected.
QPixmap choiceIndicatorPixmap(bool selected);
// A 16 × 16 label holding choiceIndicatorPixmap(false), top-aligned by its caller.
QLabel* makeChoiceIndicator(const char* objectName);
// Sets the indicator's pixmap for the checked state.
void setChoiceIndicator(QLabel* indicator, bool selected);

// The section title: translated by the caller, upper-cased here, figures font 11 px,
// spacing 2, white at alpha 128.
QLabel* makeSettingsSectionHeader(const QString& title);
// The card every section body but Audio Input and Language sits in: #1A1A1A, radius 8.
// The caller gives it a layout with margins 12 and its own spacing.
QWidget* makeSettingsCard(QWidget* parent = nullptr);
// The outlined button of the cards: transparent, white text, a #2A2A2A border, radius 6.
QString outlinedSettingsButtonStyle();

} // namespace ryx
