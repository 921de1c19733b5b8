#pragma once

#include "engine/LiveChange.h"
#include "model/screens/Layer.h"
#include "model/screens/Look.h"
#include "model/screens/ScreenModel.h"

#include <QList>
#include <QString>

#include <optional>

// Which look settings apply to a screen, and from them its theme, layers and crossfade.
// Outputs ask on every frame: nothing here allocates, and the pointers returned point into
// the list of looks, valid until it changes.
namespace ryx {

// The looks that apply, in order of precedence: the live cue's look, then the active look
// (once, when both ids name the same look). Unknown and empty ids are skipped.
class LookChain {
public:
    const Look* const* begin() const { return m_looks; }
    const Look* const* end() const { return m_looks + m_count; }
    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    const Look& at(int i) const { return *m_looks[i]; }

    void append(const Look* look)
    {
        if (m_count < 2)
            m_looks[m_count++] = look;
    }

private:
    const Look* m_looks[2] = {nullptr, nullptr};
    int m_count = 0;
};

LookChain lookChain(const QList<Look>& looks, const QString& cueLookId, const QString& activeLookId);

// The assignment for the screen of the first look in the chain that has one; null when
// none has. Settings are never merged between looks.
const LookScreenAssignment* findEffectiveLookAssignment(const QList<Look>& looks, const QString& cueLookId,
                                                        const QString& activeLookId, const QString& screenId);
std::optional<LookScreenAssignment> effectiveLookAssignment(const QList<Look>& looks, const QString& cueLookId,
                                                            const QString& activeLookId, const QString& screenId);

// A look in the chain (its theme for the screen, else its global theme), else the cue's
// theme, else the active theme, else the first theme.
QString resolveScreenThemeId(const QList<Look>& looks, const QString& cueLookId, const QString& activeLookId,
                             const QString& cueThemeId, const QString& activeThemeId, const QString& firstThemeId,
                             const QString& screenId);

// The layers of the screen's effective look assignment (even none), else those of the
// first screen of the model with that id, else the base layers.
LayerSet screenVisibleLayers(const QList<Look>& looks, const QString& cueLookId, const QString& activeLookId,
                             const ScreenModel& model, const QString& screenId);

// True when the condition holds and media is in `shown` but not in `before`.
bool mediaLayerGained(LayerSet shown, LayerSet before, bool condition);

// The crossfade in ms of a layer transition: fade 250, crossfade 500, slides 300, cut 0.
int layerTransitionMs(LayerTransition transition);

// The crossfade in ms after `latest`. `backgroundShown` (a live move on an output) says the
// background media shows through the screen's layers; `mediaTransition` (a background
// change on an output) is the media layer's transition in the screen's look, if any.
int crossfadeMsForChange(const LiveChange& latest, bool preview, bool backgroundShown,
                         std::optional<LayerTransition> mediaTransition);

} // namespace ryx
