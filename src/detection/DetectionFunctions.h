#pragma once

#include "scripture/references/ScriptureReference.h"

#include <QList>

#include <QString>
#include <QStringList>

// Small functions that several detection stages share.
namespace ryx {

// True when current names a Bible reference that previous does not: another book, another
// chapter, or a verse where previous has another verse or none (and the other way round).
// False when current names no reference.
bool namesNewReference(const QString& previous, const QString& current);
// The same over the finder's references of the two lines, when they are already at hand.
bool namesNewReference(const QList<ScriptureReference>& previous, const QList<ScriptureReference>& current);

// Text folded for comparing titles: accents dropped, letters and digits lower-cased,
// everything else a single space, trimmed.
QString foldForMatch(const QString& text);

// A setting that is a fraction (a confidence, a level): its default when the key is absent,
// its value does not read as a number, or it lies outside 0..1.
double fractionSetting(const QString& key, double fallback);

} // namespace ryx
