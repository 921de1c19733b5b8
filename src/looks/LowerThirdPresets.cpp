/*
 * Finds built-in presets by id or style in one shared list and turns a preset into an operator's
 * copy with an id of its own.
 */
#include "looks/LowerThirdPresets.h"

#include "model/JsonRead.h"

using namespace Qt::StringLiterals;

namespace ryx {

const QList<ContentTemplate>& builtInLowerThirdPresets()
{
    static const QList<ContentTemplate> presets = buildLowerThirdPresets();
    return presets;
}

std::optional<ContentTemplate> findLowerThirdPreset(const QString& id)
{
    for (const ContentTemplate& preset : builtInLowerThirdPresets()) {
        if (preset.id == id)
            return preset;
    }
    return std::nullopt;
}

ContentTemplate lowerThirdPresetForStyle(LowerThirdStyle style)
{
    if (std::optional<ContentTemplate> preset = findLowerThirdPreset(u"preset."_s + lowerThirdStyleKey(style)))
        return *preset;
    // constFirst needs a non-empty list, so buildLowerThirdPresets must return at least one
    // preset.
    return builtInLowerThirdPresets().constFirst();
}

bool isBuiltInPresetId(const QString& id)
{
    return id.startsWith("preset."_L1);
}

ContentTemplate makeLowerThirdTheme(const ContentTemplate& preset, const QString& name)
{
    ContentTemplate copy = preset;
    // The new prefix also makes isBuiltInPresetId return false for the copy.
    copy.id = u"lt-"_s + newId().left(8);
    if (!name.isEmpty())
        copy.name = name;
    copy.role = u"lowerThird"_s;
    return copy;
}

} // namespace ryx
