#include "app/shell/ShellBars.h"

#include <QColor>
#include <QFrame>
#include <QHBoxLayout>
#include <QMargins>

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

QWidget* makeShellBar(const QString& objectName, int height, const QMargins& margins, int spacing)
{
    auto* bar = new QWidget;
    bar->setObjectName(objectName);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(height);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return bar;
}

QHBoxLayout* shellBarLayout(QWidget* bar)
{
    return static_cast<QHBoxLayout*>(bar->layout());
}

} // namespace ryx
