// What the Preferences pages reach through the main window beneath them.
#include "dialogs/PreferencesDialog.h"

#include <QAction>
#include <QMainWindow>

using namespace Qt::StringLiterals;

namespace ryx {

QMainWindow* prefsMainWindow(QWidget* control)
{
    if (!control)
        return nullptr;
    return qobject_cast<QMainWindow*>(control->window()->parentWidget());
}

void openDetectionSettings(QWidget* control)
{
    QMainWindow* mainWindow = prefsMainWindow(control);
    if (!mainWindow)
        return;
    // The action opens its dialog over the main window, after Preferences, so it shows above
    // the still open Preferences window.
    if (auto* action = mainWindow->findChild<QAction*>(u"detectionSettingsAction"_s))
        action->trigger();
}

} // namespace ryx
