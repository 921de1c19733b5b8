#include "scripture/references/TokenStream.h"

namespace ryx {

TokenStream::TokenStream(const QString& text, const QRegularExpression& separator)
    : m_text(text), m_separators(separator.globalMatch(text))
{
}

bool TokenStream::has(int index)
{
    while (m_tokens.size() <= index && readNext()) {
    }
    return index >= 0 && index < m_tokens.size();
}

bool TokenStream::readNext()
{
    while (m_position < m_text.size()) {
        if (!m_separators.hasNext()) {
            m_tokens.append(m_text.mid(m_position));
            m_position = m_text.size();
            return true;
        }
        const QRegularExpressionMatch separator = m_separators.next();
        const qsizetype start = m_position;
        m_position = separator.capturedEnd();
        if (separator.capturedStart() > start) {
            m_tokens.append(m_text.mid(start, separator.capturedStart() - start));
            return true;
        }
    }
    return false;
}

} // namespace ryx
