/*
 * A blank widget: the engine is ignored and refresh() changes nothing.
 */
#include "panels/output/inspector/MacrosSection.h"

namespace ryx {

MacrosSection::MacrosSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(engine);
}

void MacrosSection::refresh() {}

} // namespace ryx
