/*
 * A blank widget: it drops the engine argument, and refresh() is empty.
 */
#include "panels/output/inspector/TimersSection.h"

namespace ryx {

TimersSection::TimersSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(engine);
}

void TimersSection::refresh() {}

} // namespace ryx
