#pragma once

#include <QString>
#include <QTextDocument>

namespace ryx::test {

// What a tooltip shows: Qt reads it as markup when it looks like markup.
inline QString shownToolTip(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

} // namespace ryx::test
