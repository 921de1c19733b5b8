/*
 * Lays out the Network page as a heading and two lines of text above a RemotePhonesPanel working
 * on RemoteAccessStore::instance().
 */
#include "dialogs/PreferencesDialog.h"

#include "remote/RemoteAccessStore.h"
#include "remote/RemotePhonesPanel.h"
#include "render/widgets/WidgetFactories.h"

#include <QBoxLayout>
#include <QLabel>
#include <QScrollArea>

namespace ryx {

QWidget* PreferencesDialog::buildNetwork()
{
    return prefsScrollPage([](QVBoxLayout* layout) {
        layout->addWidget(prefsSectionHeading(tr("Network")));
        layout->addWidget(prefsFieldLabel(tr("Local interfaces (for remote operator tablets)")));
        layout->addWidget(makeHintLabel(tr("A remote-operator app can reach the dashboard at one of these addresses.")));
        layout->addWidget(prefsDivider());
        // Made without a parent: the layout passes it to the page's content widget, which then
        // deletes it.
        layout->addWidget(new RemotePhonesPanel(RemoteAccessStore::instance()));
    });
}

} // namespace ryx
