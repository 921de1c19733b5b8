#pragma once

#include <QString>

namespace ryx {

// True when current names a Bible reference that previous does not: another book or
// chapter, another verse, or a verse where previous had none (or the other way round).
// False when current names none.
bool namesNewReference(const QString& previous, const QString& current);

// Text reduced for comparing titles: accents dropped after canonical decomposition,
// letters and digits lower-cased, everything else a single space, ends trimmed.
QString foldForMatch(const QString& text);

} // namespace ryx
