/*
 * Changes the line structure of a text by cutting it into pieces, dropping the blank ones and
 * joining the rest with the separator the mode asks for.
 */
#include "render/slides/LineTransform.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextBoundaryFinder>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QString joinedLines(const QString& text, const QString& separator)
{
    // A run of breaks counts as one, so CR LF or an empty line between two lines yields a single
    // separator.
    static const QRegularExpression breaks(u"[\\n\\r\\x{0B}\\x{0C}\\x{85}\\x{2028}\\x{2029}]+"_s);
    QStringList parts;
    for (const QString& part : text.split(breaks)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            parts.append(trimmed);
    }
    return parts.join(separator);
}

} // namespace

QString applyLineTransform(const QString& text, LineTransform mode, const QString& replacement)
{
    switch (mode) {
    case LineTransform::OneWordPerLine: {
        // The Unicode option lets \s match blanks beyond ASCII, such as the ideographic space.
        static const QRegularExpression whitespace(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
        return text.split(whitespace, Qt::SkipEmptyParts).join(u'\n');
    }
    case LineTransform::OneCharacterPerLine: {
        QStringList clusters;
        // Grapheme boundaries keep a letter and its combining accents, or a surrogate pair, on one
        // line.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = finder.toNextBoundary();
            // The finder gives -1 when no boundary is left; taking the rest of the text then
            // guarantees that the loop advances.
            if (end <= start)
                end = text.size();
            const QString cluster = text.mid(start, end - start);
            if (!cluster.trimmed().isEmpty())
                clusters.append(cluster);
            start = end;
        }
        return clusters.join(u'\n');
    }
    case LineTransform::RemoveLineReturns:
        return joinedLines(text, u" "_s);
    case LineTransform::ReplaceLineReturns:
        return joinedLines(text, replacement);
    default:
        return text;
    }
}

} // namespace ryx
