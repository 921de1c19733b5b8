#pragma once

#include "app/banners/LaunchPromptPill.h"

#include <QList>
#include <QString>

namespace ryx {

// What start-up decides the sheets from.
struct LaunchSheetState {
    bool skipped = false;          // RYX_NO_LAUNCH_SHEETS is set, to any value
    bool seenOnboarding = false;   // app/seenOnboarding
    QString whatsNewShownFor;      // app/whatsNewShownFor
    bool consentUndecided = true;  // no usage-reporting decision stored
};

struct QueuedLaunchPrompt {
    LaunchPrompt prompt;
    int priority;
    qint64 delayMs;
    friend bool operator==(const QueuedLaunchPrompt&, const QueuedLaunchPrompt&) = default;
};

LaunchSheetState readLaunchSheetState();

// The sheets to queue at start-up, in order: the tour on a first run, else the what's-new
// notes of a new version, each 2 s after start; then the privacy choice after 12 s while
// consent is undecided. Nothing when skipped.
QList<QueuedLaunchPrompt> launchPromptsToQueue(const LaunchSheetState& state, const QString& currentVersion);

} // namespace ryx
