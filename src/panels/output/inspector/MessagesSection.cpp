/*
 * A blank widget: the engine argument goes unused and refresh() does nothing.
 */
#include "panels/output/inspector/MessagesSection.h"

namespace ryx {

MessagesSection::MessagesSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
{
    Q_UNUSED(engine);
}

void MessagesSection::refresh() {}

} // namespace ryx
