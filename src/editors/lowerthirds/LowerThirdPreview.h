#pragma once

#include "model/service/LowerThird.h"
#include "model/theme/ContentTemplate.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace ryx {

class OverlayCompositor;

// One lower third as an output shows it, scaled into a 16:9 box over a dark backdrop with a
// guide line, looping its entrance, hold and exit. The compositor child draws and animates
// it; this widget draws only the backdrop. Changes that come faster than a frame are laid
// out once, with the last record, so a burst of keys costs one layout.
class LowerThirdPreview : public QWidget {
    Q_OBJECT

public:
    explicit LowerThirdPreview(QWidget* parent = nullptr);
    ~LowerThirdPreview() override;

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

    // Used from the next setLowerThird on.
    void setTemplates(const QList<ContentTemplate>& templates);
    // Shown settled within a frame, holding 1.8 s before the loop goes on.
    void setLowerThird(const LowerThird& lowerThird);

    // The compositor child, for its clock and what it paints.
    OverlayCompositor* overlayCompositor() const { return compositor; }
    // Layouts made so far; a burst of changes within one frame counts once.
    int layoutCount() const { return m_layouts; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutPending();

    OverlayCompositor* compositor = nullptr;
    QList<ContentTemplate> templates;
    std::optional<LowerThird> m_pending;
    QTimer m_frameGate;
    QElapsedTimer m_sinceLayout;
    int m_layouts = 0;
};

} // namespace ryx
