#pragma once

#include <QRegularExpression>
#include <QString>

namespace ryx {

// A pattern compiled at once rather than on its first match: the shared patterns are built
// under one-time initialisation and afterwards only read, from any thread.
QRegularExpression compiledPattern(const QString& text,
                                   QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption);

} // namespace ryx
