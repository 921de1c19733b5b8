/*
 * Tells whether a heard line names another Bible reference than the line before, folds titles so
 * they can be compared for equality, and reads fraction settings with a fallback. The text form of
 * the reference check runs the finder on both lines and leaves the comparison to the list form.
 * Nothing is kept between calls.
 */
#include "detection/DetectionFunctions.h"

#include "scripture/references/ScriptureReferenceFinder.h"

#include <QSettings>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

bool namesNewReference(const QList<ScriptureReference>& previous, const QList<ScriptureReference>& current)
{
    if (current.isEmpty())
        return false;
    // The first reference of each list decides; later ones in the same line are not looked at.
    const ScriptureReference& now = current.first();
    if (previous.isEmpty())
        return true;
    const ScriptureReference& before = previous.first();
    if (before.book != now.book || before.chapter != now.chapter)
        return true;
    // Must come before the values are compared: past this point both verses are present or both
    // absent, so *now.verse is never read empty.
    if (before.verse.has_value() != now.verse.has_value())
        return true;
    return before.verse && *before.verse != *now.verse;
}

bool namesNewReference(const QString& previous, const QString& current)
{
    const QList<ScriptureReference> now = ScriptureReferenceFinder::find(current);
    if (now.isEmpty())
        return false;
    return namesNewReference(ScriptureReferenceFinder::find(previous), now);
}

QString foldForMatch(const QString& text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    // A space is owed until the next letter or digit, so none leads or trails: "Don't -- Stop!"
    // gives "don t stop".
    bool pendingSpace = false;
    // Code points, so a letter outside the basic plane is one letter and a lone surrogate
    // is not a letter.
    for (const char32_t c : decomposed.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
            || category == QChar::Mark_Enclosing)
            continue;
        if (QChar::isLetter(c) || QChar::isDigit(c)) {
            if (pendingSpace && !folded.isEmpty())
                folded += u' ';
            pendingSpace = false;
            const char32_t lower = QChar::toLower(c);
            folded += QString::fromUcs4(&lower, 1);
        } else {
            pendingSpace = true;
        }
    }
    return folded;
}

double fractionSetting(const QString& key, double fallback)
{
    const QVariant stored = QSettings().value(key);
    if (!stored.isValid())
        return fallback;
    bool ok = false;
    const double value = stored.toString().trimmed().toDouble(&ok);
    // NaN passes both range comparisons, so isfinite has to catch it.
    if (!ok || !std::isfinite(value) || value < 0.0 || value > 1.0)
        return fallback;
    return value;
}

} // namespace ryx
