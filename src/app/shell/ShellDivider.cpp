/*
 * Builds a parentless frame one pixel high, filled with #2a2a2a; the caller has to place it and
 * own it.
 */
#include "app/shell/ShellDivider.h"

#include <QColor>
#include <QFrame>

using namespace Qt::StringLiterals;

namespace ryx {

QFrame* makeShellDivider()
{
    auto* divider = new QFrame;
    divider->setObjectName(u"Divider"_s);
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background:%1;border:none;"_s.arg(QColor(42, 42, 42).name()));
    return divider;
}

} // namespace ryx
