#include "output/video/NdiVideoInput.h"

#if defined(Q_OS_LINUX)
#include <pthread.h>
#endif

namespace ryx {

namespace {

// Also how long closing waits for the receive thread: closing runs on the GUI thread.
constexpr int kCaptureTimeoutMs = 40;
constexpr int kFindWaitMs = 1000;
constexpr uint32_t kFourCCBgrx = ndiFourCC('B', 'G', 'R', 'X');

// Named from outside, so the name holds as soon as open returns.
void nameReceiveThread(std::thread& thread)
{
#if defined(Q_OS_LINUX)
    pthread_setname_np(thread.native_handle(), "ryx-ndi-recv");
#else
    Q_UNUSED(thread);
#endif
}

} // namespace

QImage imageFromNdiFrame(const uchar* data, int width, int height, int stride, uint32_t fourCC)
{
    if (!data || width < 1 || height < 1 || qint64(stride) < qint64(width) * 4)
        return {};
    const QImage::Format format = fourCC == kFourCCBgrx ? QImage::Format_RGB32 : QImage::Format_ARGB32;
    return QImage(data, width, height, stride, format).copy();
}

NdiVideoInput::~NdiVideoInput()
{
    close();
}

QList<QPair<QString, QString>> NdiVideoInput::listSources()
{
    QList<QPair<QString, QString>> sources;
    if (!m_runtime.isLoaded())
        m_runtime.load();
    if (!m_runtime.isLoaded() || !m_runtime.canReceive())
        return sources;
    NdiFindHandle finder = m_runtime.createFinder();
    if (!finder)
        return sources;
    const QStringList names = m_runtime.sourceNames(finder, kFindWaitMs);
    m_runtime.destroyFinder(finder);
    for (const QString& name : names)
        sources.append({name, name});
    return sources;
}

bool NdiVideoInput::open(const QString& sourceName)
{
    // Also joins a receive thread that ended on its own.
    close();
    if (sourceName.isEmpty() || findNdiRuntimePath().isEmpty())
        return false;
    // The first binding loads and initialises the runtime library, which takes a while:
    // the receive thread does that and creates the receiver before it receives.
    m_running.store(true);
    m_thread = std::thread([this, name = sourceName] {
        if (!m_runtime.isLoaded())
            m_runtime.load();
        if (m_runtime.isLoaded() && m_runtime.canReceive())
            m_receiver = m_runtime.createReceiver(name);
        if (!m_receiver) {
            qWarning("NDI source %s could not be received: the NDI runtime did not load", qPrintable(name));
            m_running.store(false);
            return;
        }
        receive();
    });
    nameReceiveThread(m_thread);
    return true;
}

void NdiVideoInput::close()
{
    // The join also waits out a runtime still loading on the receive thread.
    m_running.store(false);
    if (m_thread.joinable())
        m_thread.join();
    if (m_receiver) {
        m_runtime.destroyReceiver(m_receiver);
        m_receiver = nullptr;
    }
}

bool NdiVideoInput::isOpen() const
{
    return m_running.load();
}

void NdiVideoInput::setFrameHandler(FrameHandler handler)
{
    const std::lock_guard lock(m_handlerMutex);
    m_handler = std::move(handler);
}

void NdiVideoInput::receive()
{
    while (m_running.load()) {
        NdiVideoFrame frame;
        const uchar* data = nullptr;
        int width = 0, height = 0, stride = 0;
        uint32_t fourCC = 0;
        if (!m_runtime.captureVideo(m_receiver, kCaptureTimeoutMs, &data, &width, &height, &stride, &fourCC, &frame))
            continue;
        const QImage image = imageFromNdiFrame(data, width, height, stride, fourCC);
        m_runtime.freeVideo(m_receiver, &frame);
        if (image.isNull())
            continue;
        FrameHandler handler;
        {
            const std::lock_guard lock(m_handlerMutex);
            handler = m_handler;
        }
        if (handler)
            handler(image);
    }
}

} // namespace ryx
