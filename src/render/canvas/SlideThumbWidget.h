#pragma once

#include "model/service/Slide.h"
#include "model/theme/Theme.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

// The small 16:9 picture of one slide that the slide grids show, rendered once through a
// process-wide cache, so that rebuilding a grid renders only the slides whose content or
// theme changed; a new one is rendered in a worker and shown once it is drawn. The tile takes no mouse events: clicks, hovers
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
// The same picture from the cache, or null while a worker renders it; `ready` then gets it
// on the GUI thread, unless `receiver` is gone by then. A grid of new slides would
// otherwise hold every output for a render per tile. GUI thread.
QImage requestSlideThumbnail(const Slide& slide, const Theme& theme, QObject* receiver,
                             std::function<void(const QImage&)> ready);
// Waits for the thumbnails under way and hands them over now (tests, and pictures taken of
// a grid that must show its slides).
void finishSlideThumbnails();
// What the picture depends on, hashed: the slide layer's key of the frame (with the licence
// setting and the picture files' stamps) and the preview size; the identity, enabled and
// licensed state, playback flags and label colour of the slide are left out.
QByteArray slideThumbnailKey(const Slide& slide, const Theme& theme);

// The accent of a slide's tile and label: its own label colour when that is a valid hex
// colour, else the section colour of its label (of its reference for scripture).
QColor slideTileColor(const Slide& slide);
// The colour of the first section word found in the label, else the default accent.
QColor sectionLabelColor(const QString& label);

} // namespace ryx
