#pragma once

#include "output/video/VideoInput.h"

#include <QMediaCaptureSession>
#include <QObject>
#include <QVideoSink>

class QCamera;

namespace ryx {

// A camera attached to this machine. Lives on the GUI thread and calls its handler there.
class CameraVideoInput : public QObject, public VideoInput {
    Q_OBJECT

public:
    explicit CameraVideoInput(QObject* parent = nullptr);
    ~CameraVideoInput() override;

    QList<QPair<QString, QString>> listSources() override;
    // An id that matches no device takes the first camera; false only without any.
    bool open(const QString& id) override;
    void close() override;
    // Turns false by itself when the platform stops the camera.
    bool isOpen() const override;
    void setFrameHandler(FrameHandler handler) override;

    // Where the session delivers its frames.
    QVideoSink* videoSink() { return &m_sink; }

private:
    void deliver(const QVideoFrame& frame);

    QMediaCaptureSession m_session;
    QVideoSink m_sink;
    QCamera* m_camera = nullptr;
    FrameHandler m_handler;
};

} // namespace ryx
