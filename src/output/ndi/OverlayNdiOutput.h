#pragma once

#include "render/scene/SceneComposition.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QTimer;

namespace ryx {

class KelvaneEngine;
class NdiSender;
class OverlayCompositor;

// The overlays-only NDI source for a video mixer to key over its own program: the lower
// thirds and the content lower third of the program screen, the logo and the caption, on a
// transparent 1920x1080 background. It renders only when something changes, every 33 ms
// while something moves and once at the next timed change; in between the sender repeats
// the last frame. Runs while "stream/ndiOverlaysEnabled" is on and ends for good when the
// application is about to quit. GUI thread only.
class OverlayNdiOutput : public QObject {
    Q_OBJECT

public:
    // Created on first use and kept for the rest of the process.
    static OverlayNdiOutput* instance();

    // Only the first engine counts; the feed starts at once when the setting is on.
    void attachEngine(KelvaneEngine* engine);
    // Stores the setting; starts or stops the feed once an engine is attached.
    void setEnabled(bool on);
    bool enabledSetting() const;
    // "stream/ndiName" (default "Kelvane") and " Overlays".
    QString sourceName() const;
    // Rebuilds what the feed shows, renders and pushes one frame and schedules the next;
    // nothing unless the feed is live.
    void renderFrame();

private:
    OverlayNdiOutput();
    ~OverlayNdiOutput() override;

    qint64 now() const;
    bool isLive() const;
    // One frame of the kept scene at the present time, and the next render or wake-up.
    void pushFrame();
    void holdKeepAwake();
    // The sender with its pump and binding, the compositor and the keep-awake reason go
    // while the application still exists; the feed is not started again.
    void shutDown();

    QPointer<KelvaneEngine> m_engine;
    NdiSender* m_sender = nullptr;
    std::unique_ptr<OverlayCompositor> m_compositor;
    QTimer* m_renderTimer = nullptr;
    QTimer* m_wakeTimer = nullptr;
    Scene m_scene;
    bool m_shutDown = false;
};

} // namespace ryx
