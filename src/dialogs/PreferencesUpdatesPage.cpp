// The Updates page: the version and the way to the main window's update check.
#include "dialogs/PreferencesDialog.h"

#include "render/widgets/WidgetFactories.h"

#include <QAction>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The menu bar's update check, found by name since its text is translated.
QAction* updateCheckAction(QMainWindow* mainWindow)
{
    if (!mainWindow || !mainWindow->menuBar())
        return nullptr;
    return mainWindow->menuBar()->findChild<QAction*>(u"checkForUpdatesAction"_s);
}

} // namespace

QWidget* PreferencesDialog::buildUpdates()
{
    return prefsScrollPage([](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("Updates")));
        layout->addWidget(prefsFieldLabel(tr("Current version:  %1").arg(QCoreApplication::applicationVersion())));
        auto* check = makePrimaryButton(tr("Check for Updates…"));
        connect(check, &QPushButton::clicked, check, [check] {
            if (QAction* action = updateCheckAction(prefsMainWindow(check)))
                action->trigger();
        });
        layout->addWidget(check, 0, Qt::AlignLeft);
    });
}

} // namespace ryx
