/*
 * Plays a library audio item through one QMediaPlayer whose output device is looked up in
 * AudioRouter. A non-empty m_currentItemId means an item is current, and the getters, stop, pause
 * and seek test it rather than the player, which may still be sounding the tail of a fade. Play
 * sets the id and title before the source is loaded; stop, the end of the media and failures clear
 * them and emit changed. Player errors are handled in two steps, the second queued and tied to
 * m_playSerial so that it cannot end a later item.
 */
#include "engine/audio/AudioPlayout.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRouter.h"
#include "model/media/MediaFiles.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>
#include <QVariantAnimation>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kFadeMs = 600;

} // namespace

AudioPlayout* AudioPlayout::instance()
{
    static AudioPlayout* playout = new AudioPlayout();
    return playout;
}

AudioPlayout::AudioPlayout()
    : m_player(new QMediaPlayer(this))
    , m_output(new QAudioOutput(this))
    , m_fade(new QVariantAnimation(this))
{
    m_player->setAudioOutput(m_output);
    applyOutputDevice();
    connect(AudioRouter::instance(), &AudioRouter::changed, this, &AudioPlayout::applyOutputDevice);

    // The status travels as an int because the header merely forward-declares QMediaPlayer and so
    // cannot name its nested enum.
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) { onMediaStatusChanged(int(status)); });
    connect(m_player, &QMediaPlayer::playbackStateChanged, this, &AudioPlayout::changed);
    connect(m_player, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error error, const QString& text) {
                if (error != QMediaPlayer::NoError)
                    onPlayerError(text);
            });

    m_fade->setDuration(kFadeMs);
    connect(m_fade, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { m_output->setVolume(value.toFloat()); });
    // The signal finished comes when the fade has run its full length, not when stop() cuts it
    // short. A play() that interrupts a fade therefore does not get its new source cleared here.
    // The volume goes back to full after the player has stopped, so the tail is not heard again.
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_player->stop();
        m_player->setSource(QUrl());
        m_output->setVolume(1.0f);
    });
}

// Runs at construction and on any router change, including changes to translations or azimuths
// that do not concern this output. Comparing the devices first leaves a running output alone in
// those cases. A null device, meaning the assigned one is not connected, becomes the system
// default.
void AudioPlayout::applyOutputDevice()
{
    QAudioDevice device = AudioRouter::instance()->deviceForRole(FrontOfHouse);
    if (device.isNull())
        device = QMediaDevices::defaultAudioOutput();
    if (m_output->device() != device)
        m_output->setDevice(device);
}

void AudioPlayout::play(const MediaAsset& asset)
{
    AudioEngine::instance()->stop();
    // A fade still running from an earlier stop() would keep lowering the volume and then unload
    // the new item, so it ends before the volume is reset.
    m_fade->stop();
    m_output->setVolume(1.0f);

    // A new serial makes a queued clean-up from the previous item's error return without touching
    // this one.
    ++m_playSerial;
    m_currentItemId = asset.id;
    m_title = asset.name;
    // Forgetting the last failure lets the same item report again when it is tried a second time.
    m_lastFailedItemId.clear();

    // A plain path is never parsed as a URL, so '#' and '%' in a file name stay in the name.
    const QUrl url = QUrl::fromLocalFile(localPathFromUrl(asset.url));
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) {
        // The player may still hold the previous item, so it is emptied even though the new file
        // was never loaded. The id and title set above are taken back before changed goes out, so
        // listeners find no current item.
        m_player->stop();
        m_player->setSource(QUrl());
        if (!m_currentItemId.isEmpty()) {
            m_currentItemId.clear();
            m_title.clear();
            emit changed();
        }
        qWarning("audio: file missing %s", qPrintable(url.toLocalFile()));
        emit playbackFailed(asset.name);
        return;
    }

    AudioRouter::instance()->reportFohFallback();
    m_player->setSource(url);
    m_player->play();
    emit changed();
}

void AudioPlayout::stop()
{
    if (m_currentItemId.isEmpty())
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState) {
        m_fade->stop();
        // The fade starts from the volume in force. A second stop() during it returns at the empty
        // id above and does not start it over.
        m_fade->setStartValue(double(m_output->volume()));
        m_fade->setEndValue(0.0);
        m_fade->start();
    } else {
        // A paused or stopped player makes no sound that could be faded, so it is let go at once.
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_currentItemId.clear();
    m_title.clear();
    emit changed();
}

void AudioPlayout::togglePause()
{
    if (m_currentItemId.isEmpty())
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        m_player->pause();
    else
        m_player->play();
    emit changed();
}

void AudioPlayout::seek(double fraction)
{
    if (m_currentItemId.isEmpty())
        return;
    const qint64 length = m_player->duration();
    if (length < 1)
        return;
    // The clamp keeps the target inside the item: 0.25 of 240000 ms seeks to 60000, and 1.7 seeks
    // to the end. A length below 1, as before the media has loaded, was turned away above.
    m_player->setPosition(qint64(std::clamp(fraction, 0.0, 1.0) * double(length)));
}

qint64 AudioPlayout::position() const
{
    return m_currentItemId.isEmpty() ? 0 : m_player->position();
}

qint64 AudioPlayout::duration() const
{
    return m_currentItemId.isEmpty() ? 0 : m_player->duration();
}

bool AudioPlayout::isPaused() const
{
    return !m_currentItemId.isEmpty() && m_player->playbackState() == QMediaPlayer::PausedState;
}

// Invalid media and the end of the media both finish the item; other statuses change nothing. The
// failure is reported before the id and title are cleared, because reportFailure reads both.
void AudioPlayout::onMediaStatusChanged(int status)
{
    if (status == QMediaPlayer::InvalidMedia)
        reportFailure(u"invalid media"_s);
    else if (status != QMediaPlayer::EndOfMedia)
        return;
    if (m_currentItemId.isEmpty())
        return;
    m_currentItemId.clear();
    m_title.clear();
    emit changed();
}

// The FFmpeg back-end reports a file it cannot open as an error alone, never as invalid
// media, and then sits in the playing state with nothing to play; the item ends here so
// the strip and the tray do not show it as playing. The error arrives from inside
// setSource, which goes on using the player's decoder, so the player is let go of later.
void AudioPlayout::onPlayerError(const QString& text)
{
    reportFailure(text);
    if (m_currentItemId.isEmpty())
        return;
    const quint64 serial = m_playSerial;
    QMetaObject::invokeMethod(this, [this, serial] {
        if (serial != m_playSerial || m_currentItemId.isEmpty())
            return;
        m_player->stop();
        m_player->setSource(QUrl());
        m_currentItemId.clear();
        m_title.clear();
        emit changed();
    }, Qt::QueuedConnection);
}

// Emits playbackFailed once per attempt, although one bad item can arrive here both as invalid
// media and as a player error. The id remembered in m_lastFailedItemId stops the second report,
// and play() resets it.
void AudioPlayout::reportFailure(const QString& reason)
{
    if (m_currentItemId.isEmpty() || m_currentItemId == m_lastFailedItemId)
        return;
    m_lastFailedItemId = m_currentItemId;
    qWarning("audio: could not play %s -- %s", qPrintable(m_title), qPrintable(reason));
    emit playbackFailed(m_title);
}

} // namespace ryx
