#include "scripture/references/NumberWords.h"

#include "scripture/references/CompiledPattern.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Past this a total names no verse or chapter; stopping here also keeps the sum in range.
constexpr int kLargestWordTotal = 1000000;

const QHash<QString, QString>& irregularOrdinals()
{
    static const QHash<QString, QString> ordinals = {
        {u"first"_s, u"one"_s},   {u"second"_s, u"two"_s},   {u"third"_s, u"three"_s},
        {u"fifth"_s, u"five"_s},  {u"eighth"_s, u"eight"_s}, {u"ninth"_s, u"nine"_s},
        {u"twelfth"_s, u"twelve"_s},
    };
    return ordinals;
}

const QRegularExpression& ordinalDigits()
{
    static const QRegularExpression pattern = compiledPattern(u"^([0-9]+)(?:st|nd|rd|th)$"_s);
    return pattern;
}

} // namespace

const QStringList kVerseRangeWords = {
    u"to"_s, u"through"_s, u"thru"_s, u"till"_s, u"until"_s, u"unto"_s, u"down"_s, u"hasta"_s, u"al"_s,
};

const QHash<QString, int>& numberWords()
{
    static const QHash<QString, int> words = {
        {u"zero"_s, 0},         {u"cero"_s, 0},
        {u"one"_s, 1},          {u"first"_s, 1},         {u"uno"_s, 1},
        {u"two"_s, 2},          {u"second"_s, 2},        {u"dos"_s, 2},
        {u"three"_s, 3},        {u"third"_s, 3},         {u"tres"_s, 3},
        {u"four"_s, 4},         {u"cuatro"_s, 4},
        {u"five"_s, 5},         {u"cinco"_s, 5},
        {u"six"_s, 6},          {u"seis"_s, 6},
        {u"seven"_s, 7},        {u"siete"_s, 7},
        {u"eight"_s, 8},        {u"ocho"_s, 8},
        {u"nine"_s, 9},         {u"nueve"_s, 9},
        {u"ten"_s, 10},         {u"diez"_s, 10},
        {u"eleven"_s, 11},      {u"once"_s, 11},
        {u"twelve"_s, 12},      {u"doce"_s, 12},
        {u"thirteen"_s, 13},    {u"trece"_s, 13},
        {u"fourteen"_s, 14},    {u"catorce"_s, 14},
        {u"fifteen"_s, 15},     {u"quince"_s, 15},
        {u"sixteen"_s, 16},     {u"dieciséis"_s, 16},    {u"dieciseis"_s, 16},
        {u"seventeen"_s, 17},   {u"diecisiete"_s, 17},
        {u"eighteen"_s, 18},    {u"dieciocho"_s, 18},
        {u"nineteen"_s, 19},    {u"diecinueve"_s, 19},
        {u"twenty"_s, 20},      {u"veinte"_s, 20},
        {u"veintiuno"_s, 21},
        {u"veintidós"_s, 22},   {u"veintidos"_s, 22},
        {u"veintitrés"_s, 23},  {u"veintitres"_s, 23},
        {u"veinticuatro"_s, 24},
        {u"veinticinco"_s, 25},
        {u"veintiséis"_s, 26},  {u"veintiseis"_s, 26},
        {u"veintisiete"_s, 27},
        {u"veintiocho"_s, 28},
        {u"veintinueve"_s, 29},
        {u"thirty"_s, 30},      {u"treinta"_s, 30},
        {u"forty"_s, 40},       {u"cuarenta"_s, 40},
        {u"fifty"_s, 50},       {u"cincuenta"_s, 50},
        {u"sixty"_s, 60},       {u"sesenta"_s, 60},
        {u"seventy"_s, 70},     {u"setenta"_s, 70},
        {u"eighty"_s, 80},      {u"ochenta"_s, 80},
        {u"ninety"_s, 90},      {u"noventa"_s, 90},
        {u"hundred"_s, 100},    {u"cien"_s, 100},        {u"ciento"_s, 100},
    };
    return words;
}

QString ordinalToCardinal(const QString& word)
{
    const QHash<QString, QString>& irregular = irregularOrdinals();
    if (const auto it = irregular.constFind(word); it != irregular.cend())
        return *it;
    if (word.endsWith(u"ieth"_s))
        return word.chopped(4) + u'y';
    if (word.endsWith(u"th"_s) && word.size() > 3)
        return word.chopped(2);
    return {};
}

const QRegularExpression& wordTokenSeparator(bool keepHyphens)
{
    static const QRegularExpression withHyphens = compiledPattern(u"[^\\p{L}\\p{N}-]+"_s);
    static const QRegularExpression withoutHyphens = compiledPattern(u"[^\\p{L}\\p{N}]+"_s);
    return keepHyphens ? withHyphens : withoutHyphens;
}

const QRegularExpression& letterRunSeparator()
{
    static const QRegularExpression pattern = compiledPattern(u"[^\\p{L}-]+"_s);
    return pattern;
}

bool isNumberConnector(const QString& token)
{
    return token == u"and"_s || token == u"y"_s;
}

QStringList tokenizeWords(const QString& text, bool keepHyphens)
{
    return text.toLower().split(wordTokenSeparator(keepHyphens), Qt::SkipEmptyParts);
}

bool isIntegerToken(const QString& token)
{
    bool ok = false;
    (void)token.toInt(&ok);
    return ok;
}

std::optional<int> parseNumberPhrase(const QString& text)
{
    const QString cleaned = text.toLower().trimmed().remove(u'.');
    bool ok = false;
    const int whole = cleaned.toInt(&ok);
    if (ok)
        return whole;
    if (const QRegularExpressionMatch digits = ordinalDigits().match(cleaned); digits.hasMatch()) {
        const int value = digits.captured(1).toInt(&ok);
        if (ok)
            return value;
        return std::nullopt;
    }
    const QStringList words = cleaned.split(letterRunSeparator(), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    const QHash<QString, int>& values = numberWords();
    int total = 0;
    for (const QString& word : words) {
        if (isNumberConnector(word))
            continue;
        auto found = values.constFind(word);
        if (found == values.cend()) {
            const QString cardinal = ordinalToCardinal(word);
            if (!cardinal.isEmpty())
                found = values.constFind(cardinal);
        }
        if (found == values.cend())
            return std::nullopt;
        if (*found == 100)
            total = std::max(total, 1) * 100;
        else
            total += *found;
        if (total > kLargestWordTotal)
            return std::nullopt;
    }
    if (total < 1)
        return std::nullopt;
    return total;
}

std::optional<std::pair<int, int>> readNumberRun(const QStringList& tokens, int start)
{
    const QHash<QString, int>& values = numberWords();
    const int first = std::max(start, 0);
    int end = first;
    while (end < tokens.size() && (isIntegerToken(tokens[end]) || values.contains(tokens[end])))
        ++end;
    if (end == first)
        return std::nullopt;
    const std::optional<int> value = parseNumberPhrase(tokens.mid(first, end - first).join(u' '));
    if (!value)
        return std::nullopt;
    return std::pair{*value, end};
}

} // namespace ryx
