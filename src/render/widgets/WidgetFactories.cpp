#include "render/widgets/WidgetFactories.h"

#include "render/widgets/Fonts.h"

#include <QFrame>
#include <QLabel>

#include <cmath>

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

QColor defaultAccentColor()
{
    return QColor(200, 16, 46);
}

QLabel* makeLabel(const QString& text, int pixelSize, const QColor& color, bool wordWrap)
{
    QLabel* label = styledLabel(text, uiFont(pixelSize), color);
    label->setWordWrap(wordWrap);
    return label;
}

QLabel* makeMonoCaption(const QString& text, int pixelSize, double letterSpacing, const QColor& color)
{
    QFont font = monoFont(pixelSize);
    if (!isRightToLeftLanguage() && std::isfinite(letterSpacing))
        font.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
    return styledLabel(text, font, color);
}

QLabel* makeMonoLabel(const QString& text, int pixelSize, double letterSpacing, const QColor& color)
{
    return styledLabel(text, monoFontSpaced(pixelSize, letterSpacing), color);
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

} // namespace ryx
