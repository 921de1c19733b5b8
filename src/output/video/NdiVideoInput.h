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

// An NDI source on the network, received on a thread of its own ("ryx-ndi-recv") that loads
// the runtime, creates the receiver and calls the handler. The public operations belong to
// the GUI thread; listSources is not called while the input is open.
class NdiVideoInput : public VideoInput {
public:
    NdiVideoInput() = default;
    ~NdiVideoInput() override;
    NdiVideoInput(const NdiVideoInput&) = delete;
    NdiVideoInput& operator=(const NdiVideoInput&) = delete;

    // Waits up to a second for sources to announce themselves.
    QList<QPair<QString, QString>> listSources() override;
    // Waits neither for the runtime's loading nor for a first frame: a silent or unknown
    // source still opens. False without a name or an installed runtime; a runtime that then
    // fails to load ends the input (isOpen turns false).
    bool open(const QString& sourceName) override;
    // Joins the receive thread; its capture time-out bounds the wait, or a first load of the
    // runtime still under way.
    void close() override;
    bool isOpen() const override;
    // Any thread; a replaced handler may be called once more.
    void setFrameHandler(FrameHandler handler) override;
    bool closesOnAnyThread() const override { return true; }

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
