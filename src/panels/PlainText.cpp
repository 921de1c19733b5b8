#include "panels/PlainText.h"

#include <QLabel>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace ryx {

void setPlainLabelText(QLabel* label, const QString& text)
{
    if (!label)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

QString plainToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Escaping alone is not enough: a tip without a tag would show "&amp;" as typed. The
    // paragraph makes Qt read it as markup, so the entities turn back into the text.
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

QString literalToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? plainToolTip(text) : text;
}

QString mnemonicSafe(const QString& text)
{
    QString result = text;
    result.replace(u'&', "&&"_L1);
    return result;
}

QString oneLinePrefix(const QString& text, qsizetype length)
{
    QString shown = text.size() > length ? text.left(length) + QChar(0x2026) : text;
    for (QChar& c : shown) {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    }
    return shown;
}

} // namespace ryx
