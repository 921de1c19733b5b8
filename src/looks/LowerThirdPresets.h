#pragma once

#include "model/theme/ContentTemplate.h"
#include "model/theme/LowerThirdStyle.h"

#include <QList>
#include <QString>

#include <optional>

// The built-in lower-third presets: title-and-subtitle templates with ids "preset." + key,
// built once per process and handed out as copies. They are never stored; only the
// operator's copies made with makeLowerThirdTheme are.
namespace ryx {

// The twelve presets in their fixed order, freshly built. Classic Bar comes first and is
// the fallback.
QList<ContentTemplate> buildLowerThirdPresets();

// The shared list, built on first use (thread-safe) and never changed.
const QList<ContentTemplate>& builtInLowerThirdPresets();

// A copy of the preset with exactly this id (case-sensitive), or none.
std::optional<ContentTemplate> findLowerThirdPreset(const QString& id);
// The preset "preset." + lowerThirdStyleKey(style), else the first preset.
ContentTemplate lowerThirdPresetForStyle(LowerThirdStyle style);
// Any id starting with "preset." (case-sensitive).
bool isBuiltInPresetId(const QString& id);

// The operator's own copy of a preset: everything kept but the id, which becomes "lt-" and
// 8 hexadecimal digits, and the name, which is kept when the given one is empty.
ContentTemplate makeLowerThirdTheme(const ContentTemplate& preset, const QString& name);

} // namespace ryx
