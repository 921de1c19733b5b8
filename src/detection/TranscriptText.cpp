#include "detection/TranscriptText.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

const QSet<QString> kFillerWords = {u"oh"_s, u"ah"_s,  u"aah"_s, u"mm"_s,  u"mmm"_s,
                                    u"na"_s, u"la"_s,  u"da"_s,  u"uh"_s,  u"um"_s,
                                    u"hmm"_s, u"yeah"_s, u"you"_s, u"the"_s};

const QList<QString> kHallucinationPhrases = {
    u"oh, jesus, i sing for"_s, u"oh jesus i sing for"_s, u"punch punch punch"_s,
    u"bu bu bu"_s,              u"thank you for watching"_s, u"thanks for watching"_s,
    u"subscribe to my channel"_s, u"please subscribe"_s};

namespace {

constexpr char16_t kEighthNote = u'\u266A';
constexpr char16_t kBeamedNotes = u'\u266B';

// The annotation patterns, in the order they are removed.
struct AnnotationPatterns {
    QRegularExpression square{u"\\[[^\\]]*\\]"_s};
    QRegularExpression round{u"\\([^)]*\\)"_s};
    QRegularExpression starred{u"\\*[^*]*\\*"_s};

    void strip(QString& text) const
    {
        text.remove(square);
        text.remove(round);
        text.remove(starred);
        text.remove(kEighthNote);
        text.remove(kBeamedNotes);
    }
};

bool hasLetter(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isLetter(c))
            return true;
    }
    return false;
}

} // namespace

QStringList transcriptWords(const QString& text)
{
    // Code points, not UTF-16 units, so letters beyond the basic plane stay whole; a lone
    // surrogate comes back from toUcs4 as U+FFFD and separates words.
    const QList<uint> points = text.toUcs4();
    QStringList words;
    QString word;
    for (const char32_t c : points) {
        if (QChar::isLetter(c) || QChar::isDigit(c)) {
            const char32_t lower = QChar::toLower(c);
            word.append(QStringView(QChar::fromUcs4(lower)));
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty())
        words.append(word);
    return words;
}

bool isJunkTranscript(const QString& text, double seconds, bool songLocked)
{
    static const AnnotationPatterns patterns;
    const QString lowered = text.toLower().trimmed();
    if (lowered.isEmpty())
        return true;

    QString outside = lowered;
    patterns.strip(outside);
    if (!hasLetter(outside))
        return true;

    for (const QString& phrase : kHallucinationPhrases) {
        if (lowered.contains(phrase))
            return true;
    }

    // Annotated words count towards the rate: the model spent the time hearing them.
    const QStringList words = transcriptWords(lowered);
    if (words.isEmpty())
        return true;
    if (double(words.size()) / std::max(4.0, seconds) > 12.0)
        return true;

    if (songLocked)
        return false;
    for (const QString& word : words) {
        if (!kFillerWords.contains(word))
            return false;
    }
    return true;
}

QString cleanTranscript(const QString& text)
{
    static const AnnotationPatterns patterns;
    static const QRegularExpression spaceRun(u"\\s{2,}"_s);
    QString cleaned = text;
    patterns.strip(cleaned);
    cleaned.replace(spaceRun, u" "_s);
    return cleaned.trimmed();
}

bool isNearRepeat(const QString& previous, const QString& current, double threshold)
{
    const QStringList previousList = transcriptWords(previous.toLower());
    const QStringList currentList = transcriptWords(current.toLower());
    const QSet<QString> known(previousList.cbegin(), previousList.cend());
    const QSet<QString> heard(currentList.cbegin(), currentList.cend());
    if (known.isEmpty() || heard.isEmpty())
        return false;
    qsizetype missing = 0;
    for (const QString& word : heard) {
        if (!known.contains(word))
            ++missing;
    }
    return (1.0 - threshold) > double(missing) / double(heard.size());
}

} // namespace ryx
