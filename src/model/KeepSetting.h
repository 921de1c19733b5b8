#pragma once

#include <QSettings>

namespace ryx {

// Sets `key` only when it does not hold `value` already. A QSettings that changed writes
// its whole file to disk when it goes, so a value set again for nothing costs a disk write
// on the thread that set it. Compared as text: a value read back from the file is text
// whatever it was written as.
void keepSetting(QSettings& settings, const QString& key, const QVariant& value);

} // namespace ryx
