#pragma once

#include "output/ndi/NdiRuntime.h"
#include "output/video/VideoInput.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace ryx {

// A deep copy of one received NDI frame: 32-bit RGB for "BGRX", straight ARGB otherwise.
// Null for frames that cannot be read safely: no pixels, no area, or lines shorter than the
// width's four bytes a pixel (the frame comes from the network).
QImage imageFromNdiFrame(const uchar* data, int width, int height, int stride, uint32_t fourCC);

// An NDI source on the network, received on a thread of its own ("ryx-ndi-recv") that calls
// the handler. The public operations belong to the GUI thread.
class NdiVideoInput : public VideoInput {
public:
    NdiVideoInput() = default;
    ~NdiVideoInput() override;
    NdiVideoInput(const NdiVideoInput&) = delete;
    NdiVideoInput& operator=(const NdiVideoInput&) = delete;

    // Waits up to a second for sources to announce themselves.
    QList<QPair<QString, QString>> listSources() override;
    // Does not wait for a first frame: a silent or unknown source still opens.
    bool open(const QString& sourceName) override;
    // Joins the receive thread; its capture time-out bounds the wait.
    void close() override;
    bool isOpen() const override;
    // Any thread; a replaced handler may be called once more.
    void setFrameHandler(FrameHandler handler) override;

private:
    void receive();

    NdiRuntime m_runtime;
    NdiRecvHandle m_receiver = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::mutex m_handlerMutex;
    FrameHandler m_handler;
};

} // namespace ryx
