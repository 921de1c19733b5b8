#include "output/ndi/NdiSink.h"

#include "output/ndi/NdiSender.h"

namespace ryx {

NdiSink::NdiSink()
    : m_sender(new NdiSender())
{
}

NdiSink::~NdiSink()
{
    m_sender->stop();
    m_sender->deleteLater();
}

bool NdiSink::start(const QString& name)
{
    return m_sender->start(name);
}

void NdiSink::stop()
{
    m_sender->stop();
}

bool NdiSink::isActive() const
{
    return m_sender->status() == NdiSender::Status::Live;
}

void NdiSink::push(const QImage& frame, FrameInfo info)
{
    if (info.isPremultiplied() && frame.format() == QImage::Format_ARGB32_Premultiplied) {
        // Relabelling a shared image would copy it here on the GUI thread; a view of the
        // same bytes that keeps the frame alive costs nothing.
        auto* kept = new QImage(frame);
        const QImage relabelled(
            kept->constBits(), kept->width(), kept->height(), kept->bytesPerLine(), QImage::Format_ARGB32,
            [](void* image) { delete static_cast<QImage*>(image); }, kept);
        m_sender->pushFrame(relabelled);
        return;
    }
    m_sender->pushFrame(frame);
}

QSize NdiSink::preferredSize() const
{
    return {};
}

} // namespace ryx
