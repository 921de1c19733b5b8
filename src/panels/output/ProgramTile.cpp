#include "panels/output/ProgramTile.h"

#include "engine/KelvaneEngine.h"
#include "render/canvas/SlideCanvasWidget.h"

#include <QVBoxLayout>

namespace ryx {

ProgramTile::ProgramTile(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    setObjectName(QStringLiteral("RightPanel"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 8);
    m_canvas = new SlideCanvasWidget;
    layout->addWidget(m_canvas);
}

void ProgramTile::refreshProgram()
{
    if (!m_engine)
        return;
    m_canvas->setTheme(m_engine->activeTheme);
    m_canvas->setSlide(m_engine->liveSlide());
}

SlideCanvasWidget* ProgramTile::programCanvas() const
{
    return m_canvas;
}

} // namespace ryx
