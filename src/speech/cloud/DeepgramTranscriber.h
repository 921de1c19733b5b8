#pragma once

#include "speech/Transcriber.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QUrl>
#include <QUrlQuery>

class QAudioSource;
class QIODevice;
class QTimer;
class QWebSocket;

namespace ryx {

class CaptureWatch;

// The cloud recogniser: captures the room microphone, streams it as 16-bit mono PCM over
// one WebSocket to the streaming speech service, either with the operator's service key
// (kept in the system keychain) or through the gateway's speech proxy with the signed-in
// account's token, and turns the service's interim and final results into partial and
// finalText. Needs no model. Everything runs on the GUI thread's event loop.
//
// A stream that does not stream is never silent: no credentials, a service refused or out
// of reach, a handshake that does not finish, or a connection dropped and not retried is
// reported once through captureLost, and captureRecovered follows once the stream is
// connected and audio flows. Capture losses come from the capture watchdog as well.
class DeepgramTranscriber final : public Transcriber {
    Q_OBJECT

public:
    // mode: the tuning word; "auto" and "song" ask for interim results and quick
    // endpointing, anything else for formatted finals only. The factory passes "auto".
    explicit DeepgramTranscriber(const QString& mode, QObject* parent = nullptr);
    ~DeepgramTranscriber() override;

    // The keychain entry (SecretStore) holding the operator's service key. A plain setting
    // of the same name left by an earlier version moves there at the next connection
    // attempt and leaves the settings once it is stored.
    static QString keySecretName();
    // The settings key of the service's listen endpoint and its default.
    static QString endpointSettingKey();
    static QString defaultEndpoint();
    // The gateway's speech proxy: the build's gateway origin as a secure WebSocket URL
    // followed by the proxy path; invalid when the build names no https gateway.
    static QUrl gatewayStreamUrl();

    // The query of the opening request for this mode and sample rate, from the settings.
    static QUrlQuery streamQuery(const QString& mode, int sampleRate);
    // The "language" value for a language setting and a model name.
    static QString languageFor(const QString& languageSetting, const QString& model);

    // Captured bytes to little-endian 16-bit mono PCM: each frame becomes the clamped sum
    // of its channels; NaN and infinite floats count as 0. Bytes ending inside a frame wait
    // in carry for the next read. Formats other than Float and Int16 give nothing (and
    // clear carry).
    static QByteArray monoPcm16(QByteArrayView bytes, QAudioFormat::SampleFormat format, int channels,
                                QByteArray& carry);

    // One message from the service (text, or binary holding UTF-8 JSON): a result becomes
    // partial or finalText; anything else is ignored. Public so the stream's messages can
    // be fed straight in.
    void handleResult(const QByteArray& json);

    QString mode() const { return m_mode; }
    bool isConnected() const { return m_connected; }
    // The sample rate, channel count and format of the open capture.
    int sampleRate() const { return m_sampleRate; }
    int channelCount() const { return m_channels; }
    QAudioFormat::SampleFormat sampleFormat() const { return m_sampleFormat; }
    // The id of the input opened last, and whether it stood in for a missing preferred one.
    QByteArray inputId() const { return m_inputId; }
    bool usingFallbackInput() const { return m_usingFallbackInput; }

    TranscriberStats takeStats() override;
    double realtimeFactor() override { return 0.0; }
    bool loadModel(const QString&) override { return true; }
    void preloadModel(const QString&) override {}
    void setSongLocked(bool) override {}
    void setPowerConstrained(bool) override {}
    bool needsModel() override { return false; }
    void start() override;
    void stop() override;
    bool isRunning() override { return m_running; }

    // Tests only, never a setting. The gateway origin to use instead of the build's, such
    // as a ws:// server on the loopback (an empty URL restores it); a factor on the reconnect delays, the 3 s lifetime, the
    // keep-alive period and the handshake limit; the capture format to ask for instead of
    // 16 kHz mono Float (an invalid format restores it). Apply to what happens afterwards.
    static void overrideGatewayOriginForTests(const QUrl& origin);
    static void setDelayScaleForTests(double scale);
    static void requestCaptureFormatForTests(const QAudioFormat& format);

private:
    struct Endpoint {
        QUrl url;
        QByteArray authorization;
        QString refusal; // why there is no stream, when url is empty
    };

    void resolveStreamEndpoint(int attempt);
    void openStream(const Endpoint& endpoint);
    bool openCapture();
    void closeCapture();
    void connectStream();
    void onConnected();
    void onDisconnected();
    void onHandshakeTimeout();
    void endStream(bool wasConnected, const QString& whyIfNotRetried);
    void closeStream();
    void onAudioReady();
    void sendPcm(QByteArrayView bytes);
    void reopenCapture();
    void onDevicesSettled();
    void reportStreamDown(const QString& why);
    void onCaptureLost(const QString& why);
    void onCaptureRecovered();

    QWebSocket* m_stream = nullptr;
    QAudioSource* m_source = nullptr;
    QIODevice* m_device = nullptr;
    QTimer* m_keepAliveTimer = nullptr;
    CaptureWatch* m_watch = nullptr;
    QByteArray m_inputId;
    bool m_usingFallbackInput = false;
    QAudioFormat::SampleFormat m_sampleFormat = QAudioFormat::Float;
    int m_channels = 1;
    int m_sampleRate = 16000;
    bool m_running = false;
    bool m_connected = false;
    QString m_mode;
    int m_failures = 0;
    int m_reconnects = 0;
    int m_emptyFinals = 0;
    qint64 m_connectedAtMs = 0;

    QByteArray m_carry;         // the tail of a read that ended inside a frame
    QTimer* m_handshakeTimer = nullptr;
    int m_attempt = 0;          // connection attempts; a key answered for an older one is dropped
    bool m_streamDown = false;  // the stream's trouble has been reported and not yet cleared
    bool m_reportedLost = false; // clients were told captureLost and not yet captureRecovered
};

} // namespace ryx
