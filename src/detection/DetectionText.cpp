/*
 * Two stateless text helpers: one compares the first Bible reference found in each of two strings,
 * the other reduces a string to bare lower-case words.
 */
#include "detection/DetectionText.h"

#include "scripture/references/ScriptureReferenceFinder.h"

namespace ryx {

bool namesNewReference(const QString& previous, const QString& current)
{
    const QList<ScriptureReference> named = ScriptureReferenceFinder::find(current);
    if (named.isEmpty())
        return false;
    const QList<ScriptureReference> before = ScriptureReferenceFinder::find(previous);
    if (before.isEmpty())
        return true;
    // Later references in either string are not compared, so a new one that follows a repeated
    // first one goes unreported.
    const ScriptureReference& now = named.first();
    const ScriptureReference& then = before.first();
    if (now.book != then.book || now.chapter != then.chapter)
        return true;
    if (now.verse.has_value() != then.verse.has_value())
        return true;
    // Both verses are set or both unset by now, so testing one covers both dereferences.
    return now.verse.has_value() && *now.verse != *then.verse;
}

QString foldForMatch(const QString& text)
{
    const QList<uint> points = text.normalized(QString::NormalizationForm_D).toUcs4();
    QString folded;
    folded.reserve(points.size());
    bool pendingSpace = false;
    for (const char32_t c : points) {
        // Skipped without requesting a space, so a decomposed "é" becomes "e" and does not split
        // its word.
        if (QChar::isMark(c))
            continue;
        if (QChar::isLetter(c) || QChar::isDigit(c)) {
            // Written only ahead of a kept character, so " Grace -- Alone! " gives "grace alone".
            if (pendingSpace && !folded.isEmpty())
                folded.append(u' ');
            pendingSpace = false;
            folded.append(QStringView(QChar::fromUcs4(QChar::toLower(c))));
        } else {
            pendingSpace = true;
        }
    }
    return folded;
}

} // namespace ryx
