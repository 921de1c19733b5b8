#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace ryx {

// A picture source for the live stream: a camera or an NDI source. A caller lists the
// sources, opens one by its id and gets every decoded frame through its handler. Failures are
// not worded: `open` is false and the list empty when there is nothing to take from.
class VideoInput {
public:
    using FrameHandler = std::function<void(const QImage&)>;

    virtual ~VideoInput() = default;
    // (id, display name) pairs.
    virtual QList<QPair<QString, QString>> listSources() = 0;
    virtual bool open(const QString& id) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void setFrameHandler(FrameHandler handler) = 0;
    // Whether close() and the destructor may run on another thread than the one that
    // opened it (an input whose close waits for its own receive thread).
    virtual bool closesOnAnyThread() const { return false; }
};

} // namespace ryx
