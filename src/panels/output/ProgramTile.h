#pragma once

#include <QWidget>

namespace ryx {

class KelvaneEngine;
class SlideCanvasWidget;

// Stand-in for the PROGRAM tile: a plain widget holding the preview canvas.
class ProgramTile : public QWidget {
    Q_OBJECT

public:
    explicit ProgramTile(KelvaneEngine* engine, QWidget* parent = nullptr);

    void refreshProgram();
    SlideCanvasWidget* programCanvas() const;

private:
    KelvaneEngine* m_engine = nullptr;
    SlideCanvasWidget* m_canvas = nullptr;
};

} // namespace ryx
