#pragma once

#include "output/feeds/FrameInfo.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace ryx {

// Where the rendered frames of one published output leave the program. GUI thread.
class ScreenFrameSink {
public:
    virtual ~ScreenFrameSink() = default;

    // True when the sink runs, or is about to run, under that name.
    virtual bool start(const QString& name) = 0;
    virtual void stop() = 0;
    // Frames pushed now go out.
    virtual bool isActive() const = 0;
    // Premultiplied when the output asks for premultiplied alpha, straight ARGB32 otherwise.
    virtual void push(const QImage& frame, FrameInfo info) = 0;
    // An invalid size: any size will do.
    virtual QSize preferredSize() const = 0;
};

} // namespace ryx
