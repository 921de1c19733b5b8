#pragma once

#include <QColor>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;

// The label, caption and divider widgets every panel builds in code, so the interface
// shares one label style and one hairline. Each returns a new widget without a parent:
// the layout it is added to takes ownership.
namespace ryx {

// The interface's accent, RGB (200, 16, 46): live state and primary actions.
inline constexpr QColor kDefaultAccentColor{200, 16, 46};

// kDefaultAccentColor.
inline QColor defaultAccentColor()
{
    return kDefaultAccentColor;
}

// uiFont at the pixel size; the colour is written alpha first, so translucency is kept.
QLabel* makeLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap);
// monoFont with an absolute letter spacing unless the language is right to left.
QLabel* makeMonoCaption(const QString& text, int pixelSize, double letterSpacing, const QColor& color);
// monoFontSpaced.
QLabel* makeMonoLabel(const QString& text, int pixelSize, double letterSpacing, const QColor& color);
// monoFontSpaced, word wrap as asked, shown as plain text: the captions that carry names.
QLabel* makeMonoLabelWrapped(const QString& text, int pixelSize, double letterSpacing, const QColor& color,
                             bool wordWrap);
// monoFontSpaced, coloured without the colour's alpha: the main window's bar captions.
QLabel* makeSpacedLabel(const QString& text, int pixelSize, double letterSpacing, const QColor& color);
// A 1 px hairline in #2a2a2a: horizontal (fixed height) or vertical (fixed width).
QFrame* makeDivider(bool horizontal);

// The dialogs' plain label: uiFont at the pixel size, "color:" the colour alpha first.
QLabel* makeCaptionLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap);
// makeCaptionLabel under the name the editor dialogs use.
QLabel* makeEditorLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap);
// A word-wrapped hint under a control: uiFont 10 px, white at 0.45.
QLabel* makeHintLabel(const QString& text);
// An amber note saying, in one plain sentence, what is not available; word-wrapped,
// uiFont 10 px.
QLabel* makeUnavailableNote(const QString& sentence);
// The small capital caption over each group of an editor dialog: mono, 9 px, in the accent.
QLabel* makeSectionHeading(const QString& text);
// The small capital caption over a form field: mono, 9 px, spacing 1.5, white at 128.
QLabel* makeFieldCaption(const QString& text);
// The dialog's main action, "Primary", filled with the accent.
QPushButton* makePrimaryButton(const QString& text);
// Filled with the accent like makePrimaryButton, but without the "Primary" object name.
QPushButton* makeAccentButton(const QString& text);
// Transparent, outlined in #2a2a2a.
QPushButton* makeSecondaryButton(const QString& text);

} // namespace ryx
