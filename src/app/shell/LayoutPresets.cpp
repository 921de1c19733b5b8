#include "app/shell/LayoutPresets.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

struct Preset {
    const char* name;
    const char* icon;
};

constexpr Preset kPresets[] = {
    {QT_TRANSLATE_NOOP("ryx", "General"), "rectangle.3.group"},
    {QT_TRANSLATE_NOOP("ryx", "Sermon"), "text.bubble"},
    {QT_TRANSLATE_NOOP("ryx", "Conference"), "person.2.wave.2"},
    {QT_TRANSLATE_NOOP("ryx", "Stream"), "dot.radiowaves.left.and.right"},
    {QT_TRANSLATE_NOOP("ryx", "Custom"), "rectangle"},
};

const Preset* presetNamed(const QString& name)
{
    for (const Preset& preset : kPresets) {
        if (name.compare(QLatin1StringView(preset.name), Qt::CaseInsensitive) == 0)
            return &preset;
    }
    return nullptr;
}

} // namespace

const QStringList& layoutPresetNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Preset& preset : kPresets)
            list << QString::fromLatin1(preset.name);
        return list;
    }();
    return names;
}

QString layoutPresetIcon(const QString& name)
{
    const Preset* preset = presetNamed(name);
    return QString::fromLatin1(preset ? preset->icon : kPresets[0].icon);
}

QString layoutPresetTitle(const QString& name)
{
    const Preset* preset = presetNamed(name);
    return preset ? QCoreApplication::translate("ryx", preset->name) : name;
}

std::optional<LayoutPanels> layoutPresetPanels(const QString& name)
{
    if (name == u"Custom"_s)
        return std::nullopt;
    LayoutPanels panels;
    if (name == u"Sermon"_s)
        panels.mediaTray = false;
    panels.scenesStrip = name == u"Conference"_s || name == u"Stream"_s;
    return panels;
}

} // namespace ryx
