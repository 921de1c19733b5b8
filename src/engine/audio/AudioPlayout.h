#pragma once

#include "model/media/MediaAsset.h"

#include <QObject>
#include <QString>

class QAudioOutput;
class QMediaPlayer;
class QVariantAnimation;

namespace ryx {

// One library audio item at a time on the front-of-house output. Stopping while it plays
// fades it out over 600 ms; the item itself is gone at once, so the strip and the tray
// follow the operator, not the tail of the fade. Starting an item stops all cue audio, so
// the two players never sound together. GUI thread only.
class AudioPlayout : public QObject {
    Q_OBJECT

public:
    // Made on first use and kept for the life of the process.
    static AudioPlayout* instance();

    void play(const MediaAsset& asset);
    void stop();
    void togglePause();
    // A fraction of the duration, clamped to 0..1.
    void seek(double fraction);

    qint64 position() const;
    qint64 duration() const;
    bool isPaused() const;
    QString currentItemId() const { return m_currentItemId; }
    QString title() const { return m_title; }

signals:
    void changed();
    void playbackFailed(const QString& name);

private:
    AudioPlayout();
    void applyOutputDevice();
    void onMediaStatusChanged(int status);
    void onPlayerError(const QString& text);
    void reportFailure(const QString& reason);

    QMediaPlayer* m_player = nullptr;
    QAudioOutput* m_output = nullptr;
    QVariantAnimation* m_fade = nullptr;
    QString m_currentItemId;
    QString m_title;
    QString m_lastFailedItemId;
    quint64 m_playSerial = 0; // tells a later play from the one a deferred step belongs to
};

} // namespace ryx
