#include "setup/ScreenSetupDialog.h"

#include <QVBoxLayout>
#include <QWidget>

namespace ryx {

// The brightness, saturation and contrast page; its controls come with the colour work.
QWidget* ScreenSetupDialog::buildSubTabColor()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addStretch();
    return page;
}

} // namespace ryx
