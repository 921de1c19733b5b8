#include "app/shell/LaunchPrompts.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

bool whatsNewShouldShow(const QString& shownFor, const QString& current, bool eligible)
{
    return eligible && !current.isEmpty() && current != shownFor;
}

LaunchSheetState readLaunchSheetState()
{
    LaunchSheetState state;
    state.skipped = qEnvironmentVariableIsSet("RYX_NO_LAUNCH_SHEETS");
    const QSettings settings;
    state.seenOnboarding = settings.value(u"app/seenOnboarding"_s, false).toBool();
    state.whatsNewShownFor = settings.value(u"app/whatsNewShownFor"_s).toString();
    // Consent: the telemetry service's decision (none stored: undecided) is read here once
    // that service exists; until then no decision can have been stored.
    state.consentUndecided = true;
    return state;
}

QList<QueuedLaunchPrompt> launchPromptsToQueue(const LaunchSheetState& state, const QString& currentVersion)
{
    QList<QueuedLaunchPrompt> prompts;
    if (state.skipped)
        return prompts;
    if (!state.seenOnboarding)
        prompts.append({LaunchPrompt::Tour, 1, 2000});
    else if (whatsNewShouldShow(state.whatsNewShownFor, currentVersion))
        prompts.append({LaunchPrompt::WhatsNew, 2, 2000});
    if (state.consentUndecided)
        prompts.append({LaunchPrompt::PrivacyChoice, 3, 12000});
    return prompts;
}

} // namespace ryx
