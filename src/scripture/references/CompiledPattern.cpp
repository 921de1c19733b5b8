#include "scripture/references/CompiledPattern.h"

namespace ryx {

QRegularExpression compiledPattern(const QString& text, QRegularExpression::PatternOptions options)
{
    QRegularExpression pattern(text, options);
    pattern.optimize();
    return pattern;
}

} // namespace ryx
