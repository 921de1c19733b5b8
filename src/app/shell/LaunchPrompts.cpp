#include "app/shell/LaunchPrompts.h"

#include "editors/WhatsNewDialog.h"
#include "services/Telemetry.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

LaunchSheetState readLaunchSheetState()
{
    LaunchSheetState state;
    state.skipped = qEnvironmentVariableIsSet("RYX_NO_LAUNCH_SHEETS");
    const QSettings settings;
    state.seenOnboarding = settings.value(u"app/seenOnboarding"_s, false).toBool();
    state.whatsNewShownFor = settings.value(u"app/whatsNewShownFor"_s).toString();
    state.consentUndecided = Telemetry::consent() == Telemetry::Consent::Unset;
    return state;
}

QList<QueuedLaunchPrompt> launchPromptsToQueue(const LaunchSheetState& state, const QString& currentVersion)
{
    QList<QueuedLaunchPrompt> prompts;
    if (state.skipped)
        return prompts;
    if (!state.seenOnboarding)
        prompts.append({LaunchPrompt::Tour, 1, 2000});
    else if (WhatsNewDialog::shouldShow(state.whatsNewShownFor, currentVersion))
        prompts.append({LaunchPrompt::WhatsNew, 2, 2000});
    if (state.consentUndecided)
        prompts.append({LaunchPrompt::PrivacyChoice, 3, 12000});
    return prompts;
}

} // namespace ryx
