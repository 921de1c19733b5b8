#pragma once

#include <QString>

class QToolButton;

namespace ryx {

// The editors' borderless icon button: the named icon in white at alpha 180, 14 px, the
// tooltip and the pointing-hand cursor; no parent, the layout takes it.
QToolButton* makeIconButton(const QString& iconName, const QString& tooltip);

} // namespace ryx
