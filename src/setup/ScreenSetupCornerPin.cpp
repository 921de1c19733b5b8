#include "setup/ScreenSetupDialog.h"

#include <QVBoxLayout>
#include <QWidget>

namespace ryx {

// The keystone page; its editor comes with the corner-pin work.
QWidget* ScreenSetupDialog::buildSubTabCornerPin()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addStretch();
    return page;
}

} // namespace ryx
