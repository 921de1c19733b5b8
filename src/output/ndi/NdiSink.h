#pragma once

#include "output/feeds/ScreenFrameSink.h"

namespace ryx {

class NdiSender;

// A feed's frames out as an NDI source, through a sender of its own. GUI thread.
class NdiSink : public ScreenFrameSink {
public:
    NdiSink();
    // Stops the sender and leaves its deletion to the event loop.
    ~NdiSink() override;
    NdiSink(const NdiSink&) = delete;
    NdiSink& operator=(const NdiSink&) = delete;

    bool start(const QString& name) override;
    void stop() override;
    bool isActive() const override;
    // Premultiplied frames go out with their bytes as they are, labelled straight, so the
    // receiver gets premultiplied colour values; the sender makes any other frame straight.
    void push(const QImage& frame, FrameInfo info) override;
    // Any size: frames go out at the canvas size.
    QSize preferredSize() const override;

private:
    NdiSender* m_sender;
};

} // namespace ryx
