#pragma once

#include <QByteArray>
#include <QString>

class QBoxLayout;
class QToolButton;

namespace ryx {

// Adds a caption and a drop-down button showing the current value to the layout; the
// button opens its menu on press. The role is a tag for identification only. The caller
// gives the button its menu.
QToolButton* addPickerButton(QBoxLayout* layout, const QString& label, const QString& current,
                             const QString& toolTip, const QByteArray& role);

} // namespace ryx
