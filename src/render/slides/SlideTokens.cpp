/*
 * Fills the tokens of a theme text with the values of one slide. expandSlideTokens walks the
 * matches and copies the plain text between them, while tokenValue picks each value from the
 * slide's verses, lines, labels or reference. The reference line and the label split are shared
 * helpers, so direct callers and tokens get the same strings. Nothing is kept between calls except
 * the compiled token pattern.
 */
#include "render/slides/SlideTokens.h"

#include "model/Constants.h"
#include "model/theme/DefaultContentTemplates.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QStringList translationLabels(const Slide& slide)
{
    // Empty parts are dropped, so label N is the Nth non-empty one.
    return slide.translation.split(kCompareLabelSeparator, Qt::SkipEmptyParts);
}

// The index N of "<prefix>N" for N 1..8 written plainly ("verse:3"); 0 for anything else.
int tokenIndex(QStringView name, QLatin1StringView prefix)
{
    if (!name.startsWith(prefix))
        return 0;
    const QStringView digits = name.mid(prefix.size());
    // Exactly one digit is accepted: "verse:12" and "verse:03" both give 0.
    if (digits.size() != 1)
        return 0;
    const int n = digits.at(0).unicode() - u'0';
    // Also rejects a character that is no digit: "verse:a" gives 97 - 48 = 49.
    return n >= 1 && n <= kMaxCompareTranslations ? n : 0;
}

QString tokenValue(QStringView name, const Slide& slide, bool translationShownSeparately)
{
    if (name == "lyrics"_L1)
        return (slide.kind == SlideKind::Scripture ? slide.verses : slide.lines).join(u'\n');
    if (name == "verse"_L1 || name == "scripture"_L1)
        return slide.verses.join(u'\n');
    if (name == "reference"_L1)
        return translationShownSeparately ? slide.reference : scriptureReferenceLine(slide);
    if (name == "translation"_L1)
        return slide.translation;
    if (name == "section"_L1)
        return slide.sectionLabel.toUpper();
    if (const int n = tokenIndex(name, "verse:"_L1))
        return n <= slide.verses.size() ? slide.verses.at(n - 1) : QString();
    // The index is only checked for its range; each valid N yields the same reference.
    if (tokenIndex(name, "reference:"_L1))
        return slide.reference;
    if (const int n = tokenIndex(name, "translation:"_L1)) {
        const QStringList labels = translationLabels(slide);
        return n <= labels.size() ? labels.at(n - 1).trimmed() : QString();
    }
    // An unknown name ends here with an empty value, which removes its token from the text.
    return {};
}

} // namespace

int compareTranslationCount(const Slide& slide)
{
    if (slide.kind != SlideKind::Scripture || slide.verses.size() < 2 || !slide.translation.contains(kCompareLabelSeparator))
        return 0;
    return int(translationLabels(slide).size());
}

QString scriptureReferenceLine(const Slide& slide)
{
    QStringList parts;
    if (!slide.reference.isEmpty())
        parts.append(slide.reference);
    if (!slide.translation.isEmpty())
        parts.append(slide.translation);
    return parts.join(u"  ·  "_s);
}

QString expandSlideTokens(const QString& text, const Slide& slide, bool translationShownSeparately)
{
    static const QRegularExpression token(u"\\{\\{([a-zA-Z0-9_:]+)\\}\\}"_s);
    QString result;
    result.reserve(text.size());
    // End of the last token handled. In "A {{section}} B" the match spans 2 to 13: "A " is copied,
    // the value appended, and " B" follows after the loop.
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = token.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result.append(QStringView(text).mid(copied, match.capturedStart() - copied));
        result.append(tokenValue(match.capturedView(1), slide, translationShownSeparately));
        copied = match.capturedEnd();
    }
    result.append(QStringView(text).mid(copied));
    return result;
}

} // namespace ryx
