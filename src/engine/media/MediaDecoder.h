#pragma once

#include "model/media/MediaFit.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <atomic>
#include <memory>

class QAudioOutput;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

namespace ryx {

class KelvaneEngine;
class VideoFrameConverter;

// Turns the engine's media state into pictures and sound. The primary decoder plays the
// video of the live slide, the secondary the background media (a video, or a still
// picture it loads itself); both hand every new picture out with frameReady and report
// back to the engine.
//
// The objects live on the GUI thread, but nothing heavy runs there: the player decodes on
// its own threads, video frames become images on the converter's thread (only the newest
// waits), and posters and still pictures load on the global thread pool. The GUI thread
// only takes finished images and drops those of a source it has left (a generation count).
class MediaDecoder : public QObject {
    Q_OBJECT

public:
    enum Kind { Primary = 0, Secondary = 1 };

    static MediaDecoder* primary();
    static MediaDecoder* secondary();

    MediaDecoder(int kind, QObject* parent);
    ~MediaDecoder() override;

    void attachEngine(KelvaneEngine* engine);

    int kind() const { return m_kind; }

    // The picture last handed out (null when none) and the fit it went out with.
    QImage currentFrame() const { return m_image; }
    MediaFit currentFit() const { return m_fit; }
    // The live output window routes and mutes the live video's sound through this.
    QAudioOutput* audioOutput() const { return m_audioOutput; }

signals:
    void frameReady(const QImage& frame, ryx::MediaFit fit);

private:
    void applyAudioDevice();
    void syncLive();
    void syncBackground();
    void onFrame(const QVideoFrame& frame); // any thread
    void collectFrame();                    // GUI thread
    void onMediaStatus(int status);
    void onError(int error, const QString& errorString);
    void reportState();
    void onPosition(qint64 positionMs);
    void play();
    void pause();
    void togglePlay();
    void seek(qint64 positionMs);

    void stopAndClearSource();
    void setPlayerSource(const QUrl& url);
    void handOut(const QImage& image);
    void loadPoster(const QString& path);
    void loadStill(const QString& url);
    bool hasValidSource() const;

    int m_kind = Primary;
    QPointer<KelvaneEngine> m_engine;
    QMediaPlayer* m_player = nullptr;
    QVideoSink* m_sink = nullptr;
    QAudioOutput* m_audioOutput = nullptr;
    QImage m_image;
    MediaFit m_fit = MediaFit::Fill;
    qint64 m_lastReportedPositionMs = -1;
    QString m_backgroundSource;
    QString m_liveSource;
    bool m_awaitingFirstFrame = false;
    // Raised whenever the player's source changes; frames and loaded pictures carry the
    // value they were started under.
    std::atomic<quint64> m_generation{0};
    QString m_pendingStill; // the still picture being loaded; empty when none
    std::unique_ptr<VideoFrameConverter> m_converter;
};

} // namespace ryx
