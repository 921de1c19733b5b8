/*
 * Assembles a screen's overlay scene from the engine's current state, and decides which screen is
 * the program and which layers are hidden. buildScreenScene makes the content items before the
 * lower third, since the latter is placed around them. programScreenId checks the stored choice
 * against the screen model before using it, and otherwise falls back to defaultProgramScreenId.
 */
#include "output/ScreenScene.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenLayerOverrides.h"
#include "engine/screens/ScreenResolution.h"
#include "output/OutputSettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

Scene lowerThirdItems(const KelvaneEngine& engine, const Theme& theme)
{
    return lowerThirdSceneItems(engine.lowerThirdById(engine.onAirLowerThirdId), engine.lowerThirdShownAtMs,
                                engine.lowerThirdLeaving, engine.lowerThirdLeftAtMs, theme.slides);
}

} // namespace

Scene buildScreenScene(const KelvaneEngine& engine, const QString& screenId, bool withLowerThird,
                       bool withContentLowerThird)
{
    // With no screen id, withContentLowerThird has no effect.
    if (screenId.isEmpty())
        return withLowerThird ? lowerThirdItems(engine, engine.activeTheme) : Scene();

    const Theme& theme = themeForScreen(engine, screenId);
    Scene content;
    if (withContentLowerThird && theme.contentLowerThirds && theme.contentLowerThirds->enabled) {
        content = contentLowerThirdSceneItems(engine.contentLowerThird, engine.contentLowerThirdSinceMs,
                                              engine.contentLowerThirdSwapOut, engine.contentLowerThirdSwapSinceMs,
                                              engine.contentLowerThirdLeaving,
                                              engine.contentLowerThirdLeavingSinceMs, theme);
    }
    if (!withLowerThird)
        return content;
    const Scene lowerThirds = lowerThirdItems(engine, theme);
    if (lowerThirds.isEmpty())
        return content;
    Scene scene = content;
    // The content goes in as the obstacles and is itself left unchanged. Its items stay first in
    // the resulting scene.
    scene.append(addSceneObstacles(lowerThirds, content));
    return scene;
}

QString defaultProgramScreenId(const KelvaneEngine& engine)
{
    const ScreenModel& model = engine.screenModel;
    // Two separate passes, so an assignment on a later screen beats the role of an earlier one. If
    // the first screen merely has the Audience role and the second carries the "audience" output,
    // the second is returned. This pass does not look at the role.
    for (const Screen& screen : model.screens) {
        for (const OutputAssignment& assignment : screen.outputAssignments) {
            if (assignment.outputID == "audience"_L1)
                return screen.id;
        }
    }
    for (const Screen& screen : model.screens) {
        if (screen.role == ScreenRole::Audience)
            return screen.id;
    }
    return QString();
}

QString programScreenId(const KelvaneEngine& engine)
{
    const QString chosen = QSettings().value(u"program/screenID"_s).toString();
    if (!chosen.isEmpty()) {
        // The stored id may name a screen that has since been removed or given another role;
        // either case falls through to the default.
        for (const Screen& screen : engine.screenModel.screens) {
            if (screen.id == chosen && screen.role == ScreenRole::Audience)
                return chosen;
        }
    }
    return defaultProgramScreenId(engine);
}

bool isLayerHidden(const QString& outputId, const QString& layerName)
{
    const std::optional<QStringList> saved = storedHiddenLayers(outputId);
    if (saved && saved->contains(layerName))
        return true;
    const QHash<QString, QSet<QString>>& overrides = screenLayerOverrides();
    // constFind adds no entry for an id without overrides, so asking leaves the shared hash
    // unchanged.
    const auto found = overrides.constFind(outputId);
    return found != overrides.constEnd() && found->contains(layerName);
}

} // namespace ryx
