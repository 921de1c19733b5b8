#include "detection/scripture/ScriptureIntent.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kReadingScore = 1.0;
constexpr double kQuotationScore = 0.6;
constexpr double kReadingVerbScore = 0.5;
constexpr double kPassingPenalty = 0.6;

bool isAsciiSpace(char32_t c)
{
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The line read after the one before it, so a phrase split across two lines still counts.
QString intentContext(const QString& normalisedLine, const QString& previousLine)
{
    const QString previous = normalizeIntentText(previousLine);
    return previous.isEmpty() ? normalisedLine : previous + u' ' + normalisedLine;
}

// Plain substrings, no word boundaries: "ago to" holds "go to".
bool containsAny(const QString& context, const QStringList& phrases)
{
    for (const QString& phrase : phrases) {
        if (context.contains(phrase))
            return true;
    }
    return false;
}

const QRegularExpression& readingVerbPattern()
{
    static const QRegularExpression pattern(u"\\b(turn|open|read|look|go|schlagt|abran|abra|ouvrez|leamos|vamos)\\b"_s);
    return pattern;
}

} // namespace

const QStringList& readingIntentPhrases()
{
    static const QStringList phrases{
        // English
        u"turn with me to"_s, u"turn with me"_s, u"turn to"_s, u"turn in your bible"_s, u"open your bible"_s,
        u"open your bibles"_s, u"open to"_s, u"open up to"_s, u"go with me to"_s, u"go to"_s, u"look with me at"_s,
        u"look at"_s, u"our text today is"_s, u"our text is"_s, u"todays text is"_s, u"the word of god says"_s,
        u"the bible says"_s, u"scripture says"_s, u"lets read"_s, u"let us read"_s, u"we read in"_s,
        u"reading from"_s, u"found in"_s, u"if you have your bible"_s, u"follow along"_s,
        // Spanish
        u"abran sus biblias"_s, u"abre tu biblia"_s, u"vamos a leer"_s, u"leamos"_s, u"en el libro de"_s,
        u"la palabra de dios dice"_s, u"la biblia dice"_s, u"nuestro texto de hoy"_s, u"vayan conmigo a"_s,
        // French
        u"ouvrez vos bibles"_s, u"ouvrez votre bible"_s, u"lisons"_s, u"allons lire"_s, u"dans le livre de"_s,
        u"la parole de dieu dit"_s, u"la bible dit"_s, u"notre texte aujourdhui"_s,
        // Portuguese
        u"abram suas biblias"_s, u"abra sua biblia"_s, u"vamos ler"_s, u"leiamos"_s, u"no livro de"_s,
        u"a palavra de deus diz"_s, u"a biblia diz"_s, u"nosso texto de hoje"_s,
        // German
        u"schlagt auf"_s, u"lasst uns lesen"_s, u"die bibel sagt"_s, u"im buch"_s,
    };
    return phrases;
}

const QStringList& quotationPhrases()
{
    static const QStringList phrases{
        // English
        u"it reads"_s, u"and i quote"_s, u"it says"_s, u"which says"_s, u"listen to this"_s, u"hear the word"_s,
        u"this is what it says"_s, u"verse says"_s,
        // Spanish
        u"dice asi"_s, u"que dice"_s, u"escuchen"_s,
        // French
        u"il est ecrit"_s, u"qui dit"_s, u"ecoutez"_s,
        // Portuguese
        u"esta escrito"_s, u"que diz"_s, u"oucam"_s,
    };
    return phrases;
}

const QStringList& passingMentionPhrases()
{
    static const QStringList phrases{
        // English
        u"favourite verse"_s, u"favorite verse"_s, u"favourite scripture"_s, u"favorite scripture"_s,
        u"reminds me of"_s, u"sounds like"_s, u"as we said"_s, u"we talked about"_s, u"last week"_s,
        u"next week"_s, u"i memorised"_s, u"i memorized"_s, u"you all know"_s, u"everybody knows"_s,
        u"we all know"_s,
        // Spanish
        u"versiculo favorito"_s, u"me recuerda a"_s, u"la semana pasada"_s,
        // French
        u"verset prefere"_s, u"me rappelle"_s, u"la semaine derniere"_s,
        // Portuguese
        u"versiculo favorito"_s, u"me lembra"_s, u"semana passada"_s,
    };
    return phrases;
}

QString normalizeIntentText(const QString& text)
{
    const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
    QString kept;
    kept.reserve(decomposed.size());
    // Code points, so a letter outside the basic plane is kept whole and a lone surrogate,
    // being neither letter, number nor space, goes. Only the ASCII white space survives, as
    // it would a plain \s: a no-break space is deleted like punctuation.
    for (const char32_t c : decomposed.toUcs4()) {
        if (QChar::category(c) == QChar::Mark_NonSpacing)
            continue;
        if (QChar::isLetter(c) || QChar::isNumber(c) || isAsciiSpace(c))
            kept += QString::fromUcs4(&c, 1);
    }
    return kept.simplified();
}

bool isMentionedInPassing(const QString& line, const QString& previousLine)
{
    const QString n = normalizeIntentText(line);
    if (n.isEmpty())
        return false;
    return containsAny(intentContext(n, previousLine), passingMentionPhrases());
}

double scriptureIntentScore(const QString& line, const QString& previousLine)
{
    const QString n = normalizeIntentText(line);
    if (n.isEmpty())
        return 0.0;
    const QString context = intentContext(n, previousLine);
    double score = 0.0;
    if (containsAny(context, readingIntentPhrases()))
        score = kReadingScore;
    else if (containsAny(context, quotationPhrases()))
        score = kQuotationScore;
    // The verb must be in the line itself: "go" ending the line before says nothing of this one.
    else if (readingVerbPattern().match(n).hasMatch())
        score = kReadingVerbScore;
    if (containsAny(context, passingMentionPhrases()))
        score -= kPassingPenalty;
    return std::clamp(score, 0.0, 1.0);
}

} // namespace ryx
