/*
 * Lists the machine's cameras and runs one of them through a capture session, whose sink passes
 * each frame on as a QImage. The session and sink live as long as the object; open and close only
 * swap the camera attached to them.
 */
#include "output/video/CameraVideoInput.h"

#include <QCamera>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QVideoFrame>

namespace ryx {

CameraVideoInput::CameraVideoInput(QObject* parent)
    : QObject(parent)
{
    m_session.setVideoOutput(&m_sink);
    connect(&m_sink, &QVideoSink::videoFrameChanged, this, &CameraVideoInput::deliver);
}

CameraVideoInput::~CameraVideoInput()
{
    close();
}

QList<QPair<QString, QString>> CameraVideoInput::listSources()
{
    QList<QPair<QString, QString>> sources;
    for (const QCameraDevice& device : QMediaDevices::videoInputs())
        sources.append({QString::fromUtf8(device.id()), device.description()});
    return sources;
}

bool CameraVideoInput::open(const QString& id)
{
    close();
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty())
        return false;
    // Stays the choice when no device id matches, such as a saved camera that is now unplugged.
    QCameraDevice chosen = devices.first();
    for (const QCameraDevice& device : devices) {
        if (QString::fromUtf8(device.id()) == id) {
            chosen = device;
            break;
        }
    }
    m_camera = new QCamera(chosen, this);
    m_session.setCamera(m_camera);
    m_camera->setActive(true);
    return m_camera->isActive();
}

void CameraVideoInput::close()
{
    if (!m_camera)
        return;
    // Stopped and detached from the session before deletion, which waits for the event loop;
    // clearing the pointer makes isOpen false at once.
    m_camera->setActive(false);
    m_session.setCamera(nullptr);
    m_camera->deleteLater();
    m_camera = nullptr;
}

bool CameraVideoInput::isOpen() const
{
    return m_camera && m_camera->isActive();
}

void CameraVideoInput::setFrameHandler(FrameHandler handler)
{
    m_handler = std::move(handler);
}

void CameraVideoInput::deliver(const QVideoFrame& frame)
{
    if (!m_handler || !frame.isValid())
        return;
    // The conversion can fail and give a null image, which the handler never receives.
    const QImage image = frame.toImage();
    if (!image.isNull())
        m_handler(image);
}

} // namespace ryx
