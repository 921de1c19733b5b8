#pragma once

#include "model/screens/Output.h"
#include "model/screens/ScreenModel.h"
#include "output/feeds/FeedRenderState.h"
#include "output/feeds/ScreenFrameSink.h"
#include "render/scene/SceneComposition.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace ryx {

class FeedWorker;
class KelvaneEngine;

// Renders the outputs that are network feeds off screen and hands their frames to a sink
// each. Which outputs and which sinks are given as functions. Every 33 ms the GUI thread
// picks the feeds whose picture changed or still moves and copies what they show; a worker
// per feed renders it (a feed still rendering skips the tick), and the frame reaches the
// sink back on the GUI thread. A still picture is rendered once.
class ScreenOutputPublisher : public QObject {
    Q_OBJECT

public:
    using OutputsFor = std::function<QList<Output>(const ScreenModel&)>;
    using MakeSink = std::function<std::unique_ptr<ScreenFrameSink>(const Output&)>;
    using FeedRenderState = ryx::FeedRenderState;

    struct Feed {
        std::shared_ptr<ScreenFrameSink> sink; // null when the factory gave none
        QString signature;
        bool dirty = true;
        // Beyond the published record: the output, the feed's render worker and the
        // scenes kept until the feed is marked dirty.
        Output output;
        std::shared_ptr<FeedWorker> worker;
        bool wasMoving = false; // a scene or fade moved at the last render started
        std::optional<Scene> movingScene;
        std::optional<Scene> renderScene;
    };

    ScreenOutputPublisher(KelvaneEngine* engine, OutputsFor outputsFor, MakeSink makeSink,
                          QObject* parent = nullptr);
    ~ScreenOutputPublisher() override;

    void reconcile();
    void markAllDirty();

    // The whole picture of one output at nowMs, premultiplied 1920x1080, rendered here and
    // now; waits while that output's worker renders.
    QImage render(const QString& outputId, qint64 nowMs);
    QString feedName(const Output& output) const;
    bool needsFrame(const QString& outputId, qint64 nowMs) const;
    int activeFeedCount() const;
    bool isFeedActive(const QString& outputId) const;
    bool isTicking() const { return m_timer.isActive(); }

public slots:
    void tick();

signals:
    void liveCountChanged(int n);

private:
    struct RenderSlot;

    QString signatureOf(const Output& output) const;
    std::shared_ptr<RenderSlot> renderSlot(const QString& outputId);
    bool fadeRunning(const QString& outputId, qint64 nowMs) const;
    void startRender(const QString& outputId, Feed& feed, qint64 nowMs);
    Q_INVOKABLE void collectFrames();
    void updateLiveCount();
    QString keepAwakeReason() const;

    QPointer<KelvaneEngine> m_engine;
    OutputsFor m_outputsFor;
    MakeSink m_makeSink;
    QHash<QString, Feed> m_feeds;
    QHash<QString, std::shared_ptr<RenderSlot>> m_renderStates;
    QTimer m_timer;
    int m_liveCount = 0;
    QString m_countdownText;
};

} // namespace ryx
