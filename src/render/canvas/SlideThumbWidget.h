#pragma once

#include "model/service/Slide.h"
#include "model/theme/Theme.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

// The small 16:9 picture of one slide that the slide grids show, rendered once when the
// tile is built through a process-wide cache, so that rebuilding a grid renders only the
// slides whose content or theme changed. The tile takes no mouse events: clicks, hovers
// and tool tips go to the card that holds it.
namespace ryx {

class SlideThumbWidget : public QWidget
{
public:
    SlideThumbWidget(const Slide& slide, const Theme& theme, QWidget* parent = nullptr);
    ~SlideThumbWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override;

    // The owner writes these and then asks for a repaint.
    QImage image;
    bool live = false;
    bool liveOutline = true;
    bool roundBottomCorners = true;
    int cornerRadius = 4;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The slide with the theme at most 640 x 360, from the cache or rendered into it.
QImage slideThumbnailImage(const Slide& slide, const Theme& theme);
// What the picture depends on, hashed: the identity, enabled and licensed state, playback
// flags and label colour of the slide are left out.
QByteArray slideThumbnailKey(const Slide& slide, const Theme& theme);

// The accent of a slide's tile and label: its own label colour when that is a valid hex
// colour, else the section colour of its label (of its reference for scripture).
QColor slideTileColor(const Slide& slide);
// The colour of the first section word found in the label, else the default accent.
QColor sectionLabelColor(const QString& label);

} // namespace ryx
