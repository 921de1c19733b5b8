#pragma once

#include <QString>

namespace ryx {

// The folder that holds the running executable, where the bundled Bible folder lies.
// Tests point it at a folder of their own; an empty text restores the real one.
QString executableFolder();
void overrideExecutableFolder(const QString& folder);

} // namespace ryx
