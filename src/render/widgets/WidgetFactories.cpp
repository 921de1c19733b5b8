/*
 * Builds labels, dividers and buttons in code, each with its look in a style sheet set on the
 * widget itself. Colours travel as text inside that style sheet and not through the palette, so
 * the chosen name format decides whether their alpha survives. The monospaced labels with alpha
 * share styledLabel, and the heading and the field caption are fixed settings of makeMonoLabel.
 */
#include "render/widgets/WidgetFactories.h"

#include "render/widgets/Fonts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Writes the colour as "#aarrggbb": white with alpha 128 becomes "#80ffffff". The transparent
// background lets the parent show through whatever an outer style sheet sets for labels.
QLabel* styledLabel(const QString& text, const QFont& font, const QColor& color)
{
    auto* label = new QLabel(text);
    label->setFont(font);
    label->setStyleSheet(u"color:%1;background:transparent;"_s.arg(color.name(QColor::HexArgb)));
    return label;
}

} // namespace

QLabel* makeLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap)
{
    QLabel* label = styledLabel(text, uiFont(pixelSize), color);
    label->setWordWrap(wordWrap);
    return label;
}

QLabel* makeMonoCaption(const QString& text, int pixelSize, double letterSpacing, const QColor& color)
{
    return styledLabel(text, monoFontSpaced(pixelSize, letterSpacing), color);
}

QLabel* makeMonoLabel(const QString& text, int pixelSize, double letterSpacing, const QColor& color)
{
    return styledLabel(text, monoFontSpaced(pixelSize, letterSpacing), color);
}

QLabel* makeMonoLabelWrapped(const QString& text, int pixelSize, double letterSpacing, const QColor& color,
                             bool wordWrap)
{
    QLabel* label = makeMonoLabel(text, pixelSize, letterSpacing, color);
    // QLabel guesses the format by default and would render a name such as "<b>x</b>" as markup.
    // Plain text shows it as typed.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wordWrap);
    return label;
}

QLabel* makeSpacedLabel(const QString& text, int pixelSize, double letterSpacing, const QColor& color)
{
    auto* label = new QLabel(text);
    label->setFont(monoFontSpaced(pixelSize, letterSpacing));
    // The short form drops the alpha: white with alpha 128 is written "#ffffff" and drawn opaque.
    // This is why styledLabel is not used here.
    label->setStyleSheet(u"color:%1;background:transparent;"_s.arg(color.name(QColor::HexRgb)));
    return label;
}

QFrame* makeDivider(bool horizontal)
{
    auto* divider = new QFrame;
    // Only the thickness is fixed; the length is left to the layout.
    if (horizontal)
        divider->setFixedHeight(1);
    else
        divider->setFixedWidth(1);
    divider->setStyleSheet(u"background:#2a2a2a;"_s);
    return divider;
}

QLabel* makeCaptionLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap)
{
    auto* label = new QLabel(text);
    label->setFont(uiFont(pixelSize));
    label->setWordWrap(wordWrap);
    // Sets no background, unlike styledLabel, so an outer style sheet may still give this label
    // one.
    label->setStyleSheet(u"color:%1;"_s.arg(color.name(QColor::HexArgb)));
    return label;
}

QLabel* makeEditorLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap)
{
    return makeCaptionLabel(text, pixelSize, color, wordWrap);
}

QLabel* makeHintLabel(const QString& text)
{
    auto* label = new QLabel(text);
    label->setFont(uiFont(10));
    label->setWordWrap(true);
    label->setStyleSheet(u"color:rgba(255,255,255,0.45);"_s);
    return label;
}

QLabel* makeUnavailableNote(const QString& sentence)
{
    auto* label = new QLabel(sentence);
    label->setFont(uiFont(10));
    label->setWordWrap(true);
    label->setStyleSheet(u"color:rgba(255,186,84,0.75);"_s);
    return label;
}

QLabel* makeSectionHeading(const QString& text)
{
    return makeMonoLabel(text, 9, 1.5, defaultAccentColor());
}

QLabel* makeFieldCaption(const QString& text)
{
    // Alpha 128 of 255 is about half opacity, and it survives because makeMonoLabel writes the
    // alpha into the style sheet.
    return makeMonoLabel(text, 9, 1.5, QColor(255, 255, 255, 128));
}

QPushButton* makePrimaryButton(const QString& text)
{
    auto* button = new QPushButton(text);
    // The object name must match the "#Primary" selector below, or the button loses its fill. An
    // outer style sheet can also address the button by this name.
    button->setObjectName(u"Primary"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QPushButton#Primary{background:%1;color:white;border:none;border-radius:6px;padding:6px 14px;}"_s
                              .arg(defaultAccentColor().name(QColor::HexRgb)));
    return button;
}

QPushButton* makeAccentButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    // Selects by type alone, so the look does not depend on an object name and the caller may set
    // one freely.
    button->setStyleSheet(u"QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:6px 14px;}"_s
                              .arg(defaultAccentColor().name(QColor::HexRgb)));
    return button;
}

QPushButton* makeSecondaryButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    // The border comes on top of the same 6 px and 14 px padding as the filled buttons have, which
    // adds 1 px on each side.
    button->setStyleSheet(
        u"QPushButton{background:transparent;color:white;border:1px solid #2a2a2a;border-radius:6px;padding:6px 14px;}"_s);
    return button;
}

} // namespace ryx
