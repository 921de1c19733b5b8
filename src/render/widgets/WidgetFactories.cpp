#include "render/widgets/WidgetFactories.h"

#include "render/widgets/Fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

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

QLabel* makeSpacedLabel(const QString& text, int pixelSize, double letterSpacing, const QColor& color)
{
    auto* label = new QLabel(text);
    label->setFont(monoFontSpaced(pixelSize, letterSpacing));
    label->setStyleSheet(u"color:%1;background:transparent;"_s.arg(color.name(QColor::HexRgb)));
    return label;
}

QFrame* makeDivider(bool horizontal)
{
    auto* divider = new QFrame;
    if (horizontal)
        divider->setFixedHeight(1);
    else
        divider->setFixedWidth(1);
    divider->setStyleSheet(u"background:#2a2a2a;"_s);
    return divider;
}

QLabel* makeEditorLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap)
{
    auto* label = new QLabel(text);
    label->setFont(uiFont(pixelSize));
    label->setWordWrap(wordWrap);
    label->setStyleSheet(u"color:%1;"_s.arg(color.name(QColor::HexArgb)));
    return label;
}

QLabel* makeSectionHeading(const QString& text)
{
    return makeMonoLabel(text, 9, 1.5, defaultAccentColor());
}

QPushButton* makePrimaryButton(const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(u"Primary"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(u"QPushButton#Primary{background:%1;color:white;border:none;border-radius:6px;padding:6px 14px;}"_s
                              .arg(defaultAccentColor().name(QColor::HexRgb)));
    return button;
}

} // namespace ryx
