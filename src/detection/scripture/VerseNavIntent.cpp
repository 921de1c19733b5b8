/*
 * Decides whether spoken words ask for the next verse, the previous one or no move at all. The
 * text is first normalised into the spelling the phrase lists use, then searched for their
 * phrases, and the order in which the lists are tried settles a text that fits several.
 */
#include "detection/scripture/VerseNavIntent.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

bool containsAny(const QString& text, const QStringList& phrases)
{
    for (const QString& phrase : phrases)
        if (text.contains(phrase))
            return true;
    return false;
}

} // namespace

QString normalizeVerseNavText(const QString& text)
{
    // By code point, so a letter outside the basic plane stays a letter.
    QList<uint> points = text.toLower().toUcs4();
    for (uint& c : points) {
        // The curly apostrophe becomes the straight one, as the phrases spell it; otherwise "let’s
        // continue" would turn into "let s continue" and miss.
        if (c == 0x2019)
            c = 0x27;
        else if (c != 0x27 && !QChar::isLetter(c) && !QChar::isDigit(c))
            c = u' ';
    }
    // Runs before the white space is trimmed, so a "lets" followed by punctuation still has the
    // space this needs. "Lets continue" becomes "let's continue" and is found.
    QString out = QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
    // Substring on purpose: the result is only ever searched for phrases.
    out.replace(u"lets "_s, u"let's "_s);
    return out.simplified();
}

const QStringList& nextVersePhrases()
{
    // A new phrase must already be in normalised form, without commas or hyphens, or it can't
    // match.
    static const QStringList phrases{
        u"next verse"_s,          u"the next verse"_s,      u"next verse says"_s,
        u"the next verse says"_s, u"next verse reads"_s,    u"verse after that"_s,
        u"the verse after that"_s, u"read on"_s,            u"reading on"_s,
        u"continue reading"_s,    u"let us continue"_s,     u"let's continue"_s,
        u"moving on to the next verse"_s, u"look at the next verse"_s, u"go to the next verse"_s,
    };
    return phrases;
}

const QStringList& previousVersePhrases()
{
    static const QStringList phrases{
        u"previous verse"_s,  u"the previous verse"_s, u"verse before that"_s, u"the verse before that"_s,
        u"go back a verse"_s, u"back one verse"_s,     u"go back one verse"_s,
    };
    return phrases;
}

const QStringList& sameVersePhrases()
{
    static const QStringList phrases{
        u"the verse says"_s,     u"the verse reads"_s, u"that verse says"_s, u"this verse says"_s,
        u"the verse tells us"_s, u"same verse"_s,      u"that same verse"_s,
    };
    return phrases;
}

VerseNavIntent verseNavIntent(const QString& text)
{
    const QString normalized = normalizeVerseNavText(text);
    // "This verse says more than the next verse" gives None, because the same-verse list is tried
    // first. "The next verse says" passes on, since "next" breaks up "the verse says".
    if (normalized.isEmpty() || containsAny(normalized, sameVersePhrases()))
        return VerseNavIntent::None;
    // With both directions in one text, as in "the previous verse, not the next verse", the answer
    // is Previous.
    if (containsAny(normalized, previousVersePhrases()))
        return VerseNavIntent::Previous;
    if (containsAny(normalized, nextVersePhrases()))
        return VerseNavIntent::Next;
    return VerseNavIntent::None;
}

} // namespace ryx
