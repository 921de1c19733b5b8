#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace ryx {

// The parts of a text between separators, empty parts dropped, read only as far as asked:
// the same tokens as QString::split with Qt::SkipEmptyParts. The text after a book name
// runs to the end of the searched text, and most chapter-and-verse forms look at its
// first few tokens only.
class TokenStream {
public:
    TokenStream(const QString& text, const QRegularExpression& separator);

    // True when there is a token at index, reading as far as needed.
    bool has(int index);

    // Only for an index that has() confirmed.
    const QString& at(int index) const { return m_tokens[index]; }

private:
    bool readNext();

    QString m_text;
    QRegularExpressionMatchIterator m_separators;
    qsizetype m_position = 0;
    QStringList m_tokens;
};

} // namespace ryx
