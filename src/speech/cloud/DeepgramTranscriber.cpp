/*
 * Streams captured audio to a speech service over a WebSocket and emits the transcripts it
 * returns. start opens the input before the stream, because the stream's query names the sample
 * rate the input gave. Audio runs from onAudioReady through monoPcm16 to the socket, and replies
 * run from the socket to handleResult. Capture and stream fail separately: the CaptureWatch drives
 * reopenCapture, endStream decides on reconnecting, and m_reportedLost folds both kinds of loss
 * into one signal. m_attempt rises on stop and on each connection attempt, so late answers to
 * earlier attempts are ignored.
 */
#include "speech/cloud/DeepgramTranscriber.h"

#include "engine/audio/AudioRouter.h"
#include "model/secrets/SecretStore.h"
#include "services/AccountSession.h"
#include "services/GatewayClient.h"
#include "speech/capture/AudioInputChoice.h"
#include "speech/capture/CaptureWatch.h"
#include "speech/capture/ClosedAudioSources.h"
#include "speech/capture/DeviceChangeRule.h"
#include "speech/cloud/CloudSpeechKey.h"
#include "speech/capture/WholeFrames.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QDateTime>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QNetworkRequest>
#include <QSettings>
#include <QTimer>
#include <QWebSocket>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

Q_LOGGING_CATEGORY(lcCloud, "ryx.speech.cloud")

const QString kEndpointKey = u"detection/deepgramEndpoint"_s;
const QString kDefaultEndpoint = u"wss://api.deepgram.com/v1/listen"_s;
const QString kModelKey = u"detection/deepgramModel"_s;
const QString kLanguageKey = u"detection/language"_s;
const QString kProxyPath = u"/v1/asr/deepgram/stream"_s;

const QString kKeepAlive = u"{\"type\":\"KeepAlive\"}"_s;
const QString kCloseStream = u"{\"type\":\"CloseStream\"}"_s;

constexpr int kKeepAliveMs = 5000;
constexpr int kHandshakeLimitMs = 10000;
// Compared with a stream's lifetime in endStream; the wait before a retry is worked out there.
constexpr int kRetryAfterLifetimeMs = 3000;
// Counts failures in a row; a received message sets the count back to zero.
constexpr int kMaxFailures = 5;

// What clients are told when the stream does not stream.
const QString kNoCredentials = u"no cloud speech key and nobody signed in"_s;
const QString kKeychainSilent = u"the keychain did not answer and nobody is signed in"_s;
const QString kBadToken = u"the account token is not usable"_s;
const QString kBadAddress = u"the cloud speech address is not usable"_s;
const QString kInsecureAddress = u"the cloud speech address is not secure"_s;
const QString kRefused = u"could not connect to the cloud speech service"_s;
const QString kNoAnswer = u"the cloud speech service did not answer within 10s"_s;
const QString kDropped = u"the cloud speech service closed the connection"_s;

// One value shared by all instances. A change applies to waits started afterwards, not to timers
// already running.
double& delayScale()
{
    static double scale = 1.0;
    return scale;
}

int scaled(int ms)
{
    // The result is at least 1 ms: at a scale of 0.00001 a 5000 ms wait rounds to 0 and is raised
    // to 1.
    return std::max(1, int(std::lround(ms * delayScale())));
}

std::optional<QUrl>& gatewayOriginOverride()
{
    static std::optional<QUrl> origin;
    return origin;
}

std::optional<QAudioFormat>& captureFormatOverride()
{
    static std::optional<QAudioFormat> format;
    return format;
}

QAudioFormat requestedFormat()
{
    // An override is still only a request: openCapture takes the device's preferred format when
    // this one is not supported.
    if (captureFormatOverride())
        return *captureFormatOverride();
    QAudioFormat format;
    format.setSampleRate(16000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

// A token goes into a header: only the characters an access token is made of, so no
// value can end the header or start another.
bool isTokenShaped(const QString& token)
{
    return !token.isEmpty() && std::all_of(token.begin(), token.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-'
            || c == u'_' || c == u'.';
    });
}

// A credential travels only encrypted, or to this machine.
bool mayCarryCredential(const QUrl& url)
{
    if (url.scheme() == "wss"_L1)
        return true;
    if (url.scheme() != "ws"_L1)
        return false;
    // The name is not resolved. QHostAddress parses literal addresses only, so a host name other
    // than localhost fails the loopback test even when it points to this machine.
    const QString host = url.host();
    return host == "localhost"_L1 || QHostAddress(host).isLoopback();
}

// Channels 0: the count is only known at run time.
template <int Channels>
void floatFramesToPcm16(const char* in, qsizetype frames, int channels, char* to)
{
    const int count = Channels > 0 ? Channels : channels;
    for (qsizetype f = 0; f < frames; ++f) {
        float sum = 0.0f;
        for (int c = 0; c < count; ++c) {
            float sample;
            // Copied bytewise because the buffer need not be aligned for a float.
            std::memcpy(&sample, in + (f * count + c) * 4, 4);
            sum += finiteSample(sample);
        }
        // Channels are summed, not averaged: 0.75 and 0.5 give 1.25, which is clamped to 1.0 and
        // stored as 32767. The clamp has to precede the cast, since converting a float outside the
        // range of qint16 is undefined.
        sum = std::clamp(sum, -1.0f, 1.0f);
        qToLittleEndian(qint16(sum * 32767.0f), to + f * 2);
    }
}

QByteArray socketErrorName(QAbstractSocket::SocketError error)
{
    return QMetaEnum::fromType<QAbstractSocket::SocketError>().valueToKey(error);
}

} // namespace

DeepgramTranscriber::DeepgramTranscriber(const QString& mode, QObject* parent)
    : Transcriber(parent)
    , m_mode(mode)
{
}

DeepgramTranscriber::~DeepgramTranscriber()
{
    // stop leaves the source to deleteLater; the call after it destroys the source at once, while
    // this object is still whole.
    if (m_running || m_stream || m_source)
        stop();
    deleteClosedAudioSources(this);
}

QString DeepgramTranscriber::keySecretName()
{
    return CloudSpeechKey::name();
}

QString DeepgramTranscriber::endpointSettingKey()
{
    return kEndpointKey;
}

QString DeepgramTranscriber::defaultEndpoint()
{
    return kDefaultEndpoint;
}

QUrl DeepgramTranscriber::gatewayStreamUrl()
{
    // Keeps the origin's host and port, swaps https for wss and http for ws, and replaces path,
    // query and fragment. An origin that is invalid or has no host gives an empty URL, which
    // resolveStreamEndpoint turns into a refusal.
    QUrl url = gatewayOriginOverride() ? *gatewayOriginOverride()
                                       : QUrl(QString::fromLatin1(GatewayClient::buildBaseUrl()), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    if (url.scheme() == "https"_L1)
        url.setScheme(u"wss"_s);
    else if (url.scheme() == "http"_L1)
        url.setScheme(u"ws"_s);
    url.setPath(kProxyPath);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

void DeepgramTranscriber::overrideGatewayOriginForTests(const QUrl& origin)
{
    // An empty URL removes the override and brings back the built-in gateway address.
    if (origin.isEmpty())
        gatewayOriginOverride().reset();
    else
        gatewayOriginOverride() = origin;
}

void DeepgramTranscriber::setDelayScaleForTests(double scale)
{
    delayScale() = scale > 0 ? scale : 1.0;
}

void DeepgramTranscriber::requestCaptureFormatForTests(const QAudioFormat& format)
{
    if (format.isValid())
        captureFormatOverride() = format;
    else
        captureFormatOverride().reset();
}

QString DeepgramTranscriber::languageFor(const QString& languageSetting, const QString& model)
{
    // Worked cases: "en-US" becomes "en-us"; "de" becomes "multi" with a nova-3 model but stays
    // "de" with a model of another family; an empty setting gives "multi" whatever the model.
    const QString language = languageSetting.toLower();
    if (language.isEmpty() || language == "auto"_L1)
        return u"multi"_s;
    if (language == "en"_L1 || language.startsWith("en-"_L1) || !model.startsWith("nova-3"_L1))
        return language;
    // The multilingual model takes other languages only in its code-switching mode.
    return u"multi"_s;
}

QUrlQuery DeepgramTranscriber::streamQuery(const QString& mode, int sampleRate)
{
    // Settings are read on each call, so a changed model or language takes effect with the next
    // connection.
    const QSettings settings;
    const QString model = settings.value(kModelKey, u"nova-3"_s).toString();
    // These two modes ask for interim results, which handleResult emits as partial; other modes
    // ask for final results with formatting and numerals.
    const bool quick = mode == "auto"_L1 || mode == "song"_L1;
    QUrlQuery query;
    query.addQueryItem(u"model"_s, model);
    query.addQueryItem(u"encoding"_s, u"linear16"_s);
    // Must be the rate the capture delivers, since monoPcm16 does not resample. The channel count
    // is 1 because it mixes the channels down.
    query.addQueryItem(u"sample_rate"_s, QString::number(sampleRate));
    query.addQueryItem(u"channels"_s, u"1"_s);
    query.addQueryItem(u"interim_results"_s, quick ? u"true"_s : u"false"_s);
    query.addQueryItem(u"smart_format"_s, quick ? u"false"_s : u"true"_s);
    query.addQueryItem(u"endpointing"_s, quick ? u"10"_s : u"180"_s);
    if (quick)
        query.addQueryItem(u"utterance_end_ms"_s, u"1000"_s);
    else
        query.addQueryItem(u"numerals"_s, u"true"_s);
    query.addQueryItem(u"language"_s, languageFor(settings.value(kLanguageKey).toString(), model));
    return query;
}

QByteArray DeepgramTranscriber::monoPcm16(QByteArrayView bytes, QAudioFormat::SampleFormat format, int channels,
                                          QByteArray& carry)
{
    const int sampleBytes = format == QAudioFormat::Float ? 4 : format == QAudioFormat::Int16 ? 2 : 0;
    if (sampleBytes == 0 || channels < 1) {
        carry.clear();
        return {};
    }
    const qsizetype frameBytes = qsizetype(sampleBytes) * channels;
    QByteArray joined;
    // A read can end inside a frame. Stereo Int16 has 4-byte frames, so 10 bytes give 2 frames, 4
    // bytes of output and a carry of 2 bytes that opens the next read. The view may point into
    // joined, which therefore has to outlive the loops below.
    const QByteArrayView input = takeWholeFrames(bytes, frameBytes, carry, joined);
    const qsizetype frames = input.size() / frameBytes;
    QByteArray out(frames * 2, Qt::Uninitialized);
    const char* in = input.data();
    char* to = out.data();
    if (format == QAudioFormat::Float) {
        // The usual channel counts get loops the compiler can unroll and vectorise.
        if (channels == 1)
            floatFramesToPcm16<1>(in, frames, 1, to);
        else if (channels == 2)
            floatFramesToPcm16<2>(in, frames, 2, to);
        else
            floatFramesToPcm16<0>(in, frames, channels, to);
    } else {
        for (qsizetype f = 0; f < frames; ++f) {
            // Summed as int so that adding channels does not wrap: 30000 and 10000 give 40000,
            // clamped to 32767.
            int sum = 0;
            for (int c = 0; c < channels; ++c) {
                qint16 sample;
                std::memcpy(&sample, in + (f * channels + c) * 2, 2);
                sum += sample;
            }
            qToLittleEndian(qint16(std::clamp(sum, -32768, 32767)), to + f * 2);
        }
    }
    return out;
}

void DeepgramTranscriber::handleResult(const QByteArray& json)
{
    // Qt's JSON classes turn unparsable text and missing or mistyped fields into empty values, so
    // a malformed message ends at one of the returns below.
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return;
    const QJsonObject message = document.object();
    if (message.value("type"_L1).toString() != "Results"_L1)
        return;
    const QJsonArray alternatives = message.value("channel"_L1).toObject().value("alternatives"_L1).toArray();
    if (alternatives.isEmpty())
        return;
    const QString transcript = alternatives.first().toObject().value("transcript"_L1).toString().trimmed();
    const bool isFinal = message.value("is_final"_L1).toBool(false);
    // Final results without text are counted for takeStats; empty interim ones are dropped
    // uncounted.
    if (transcript.isEmpty()) {
        if (isFinal)
            ++m_emptyFinals;
        return;
    }
    if (isFinal)
        emit finalText(transcript);
    else
        emit partial(transcript);
}

TranscriberStats DeepgramTranscriber::takeStats()
{
    TranscriberStats stats;
    // Reading clears the counters, so each call covers the time since the one before. Three empty
    // finals and two ended streams give 5 rounds. m_reconnects rises whenever endStream runs, even
    // if no retry follows.
    stats.emptyRounds = m_emptyFinals;
    stats.reconnects = m_reconnects;
    stats.rounds = m_emptyFinals + m_reconnects;
    m_emptyFinals = 0;
    m_reconnects = 0;
    return stats;
}

void DeepgramTranscriber::start()
{
    if (m_running)
        return;
    // Made on the first start and kept across stops, so its connections are not doubled on a
    // restart.
    if (!m_watch) {
        m_watch = new CaptureWatch(CaptureWatch::Options{}, this);
        connect(m_watch, &CaptureWatch::lost, this, &DeepgramTranscriber::onCaptureLost);
        connect(m_watch, &CaptureWatch::recovered, this, &DeepgramTranscriber::onCaptureRecovered);
        connect(m_watch, &CaptureWatch::rebuild, this, &DeepgramTranscriber::reopenCapture);
        connect(m_watch, &CaptureWatch::devicesSettled, this, &DeepgramTranscriber::onDevicesSettled);
        // Qt's PulseAudio back-end announces no input-list changes; the router notices them.
        connect(AudioRouter::instance(), &AudioRouter::inputDevicesChanged, m_watch, &CaptureWatch::onDevicesChanged);
    }
    // Set before openCapture, which notes the opening only while running. The watch is armed
    // before it too, because reportLost does nothing on an unarmed watch.
    m_running = true;
    m_streamDown = false;
    m_reportedLost = false;
    m_watch->arm();
    m_failures = 0;
    // Without a capture no stream is opened: the watch asks for a rebuild on its check timer, and
    // reopenCapture connects once an input opens.
    if (openCapture()) {
        connectStream();
    } else {
        m_watch->noteOpenFailed();
        m_watch->reportLost(u"could not open the audio input"_s);
    }
}

void DeepgramTranscriber::stop()
{
    if (!m_running && !m_stream && !m_source)
        return;
    m_running = false;
    ++m_attempt; // a key still being read, or a reconnection waiting, opens nothing now
    if (m_watch)
        m_watch->disarm();
    if (m_keepAliveTimer)
        m_keepAliveTimer->stop();
    if (m_stream)
        closeStream();
    m_connected = false;
    closeCapture();
    m_streamDown = false;
    m_reportedLost = false;
}

bool DeepgramTranscriber::openCapture()
{
    bool fellBack = false;
    const QAudioDevice device = chooseAudioInput(&fellBack);
    if (device.isNull())
        return false;
    QAudioFormat format = requestedFormat();
    // The preferred format may differ in rate, channel count and sample type. The values kept
    // below tell monoPcm16 how to read the bytes and streamQuery which rate to announce.
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    if (format.sampleRate() <= 0 || format.channelCount() <= 0)
        return false;
    m_sampleRate = format.sampleRate();
    m_sampleFormat = format.sampleFormat();
    m_channels = std::max(1, format.channelCount());
    m_inputId = device.id();
    m_usingFallbackInput = fellBack;
    // Part of a frame left from the previous capture would misalign the samples of this one.
    m_carry.clear();

    auto* source = new QAudioSource(device, format, this);
    QIODevice* io = source->start();
    // The members are set only after a successful start, so a failed open leaves both null, which
    // onDevicesSettled reads as no capture open.
    if (!io) {
        source->deleteLater();
        return false;
    }
    m_source = source;
    m_device = io;
    connect(source, &QAudioSource::stateChanged, this, [this, source](QAudio::State state) {
        if (source != m_source || !m_watch || state != QAudio::StoppedState || source->error() == QAudio::NoError)
            return;
        m_watch->reportStopped(u"the audio input stopped (error %1)"_s.arg(int(source->error())));
    });
    connect(io, &QIODevice::readyRead, this, &DeepgramTranscriber::onAudioReady);
    if (m_running)
        m_watch->noteOpened();
    return true;
}

void DeepgramTranscriber::closeCapture()
{
    if (m_device)
        m_device->disconnect(this);
    // Disconnecting before stop keeps the state change it causes from being reported as a failure.
    // The source remains a child of this object until the event loop deletes it.
    if (m_source) {
        m_source->disconnect(this);
        m_source->stop();
        m_source->deleteLater();
    }
    m_source = nullptr;
    m_device = nullptr;
    m_carry.clear();
}

void DeepgramTranscriber::connectStream()
{
    // The raised number makes a key lookup or a retry still waiting stale, so two calls in quick
    // succession open one stream.
    resolveStreamEndpoint(++m_attempt);
}

// The key is read from the keychain at every attempt, so a key changed in the settings
// dialog takes effect with the next connection; the answer comes back on the event loop.
// A key left in the settings by an earlier version is never used as it is.
void DeepgramTranscriber::resolveStreamEndpoint(int attempt)
{
    CloudSpeechKey::read(this, [this, attempt](const SecretStore::Result& result) {
        const QSettings settings;
        const QString key = result.status == SecretStore::Status::Ok ? result.secret : QString();
        // The keychain may answer after stop, after a newer attempt has begun or when a stream
        // already exists; that answer is dropped.
        if (attempt != m_attempt || !m_running || m_stream)
            return;

        Endpoint endpoint;
        const QByteArray digits = CloudSpeechKey::digitsOf(key);
        // A key of the operator's own comes first and goes to the configured endpoint; without
        // one, the account's token goes to the gateway. A missing key and a silent keychain both
        // arrive here as an empty key and differ only in the refusal given when nobody is signed
        // in.
        if (!digits.isEmpty()) {
            endpoint.url = QUrl(settings.value(kEndpointKey, kDefaultEndpoint).toString(), QUrl::StrictMode);
            endpoint.authorization = "Token " + digits;
        } else {
            const QString token = AccountSession::instance().accessToken();
            if (token.isEmpty()) {
                endpoint.refusal = result.status == SecretStore::Status::Unavailable ? kKeychainSilent : kNoCredentials;
            } else if (!isTokenShaped(token)) {
                endpoint.refusal = kBadToken;
            } else {
                endpoint.url = gatewayStreamUrl();
                endpoint.authorization = "Bearer " + token.toLatin1();
            }
        }
        // The address is checked only when no refusal is set, so the first reason stands. The URL
        // is cleared after a refusal because openStream takes an empty one as the sign to report
        // instead of connecting.
        if (endpoint.refusal.isEmpty() && (!endpoint.url.isValid() || endpoint.url.host().isEmpty()))
            endpoint.refusal = kBadAddress;
        else if (endpoint.refusal.isEmpty() && !mayCarryCredential(endpoint.url))
            endpoint.refusal = kInsecureAddress;
        if (!endpoint.refusal.isEmpty())
            endpoint.url.clear();
        openStream(endpoint);
    });
}

void DeepgramTranscriber::openStream(const Endpoint& endpoint)
{
    if (endpoint.url.isEmpty()) {
        qCWarning(lcCloud).noquote() << "cloud speech: no stream:" << endpoint.refusal;
        reportStreamDown(endpoint.refusal);
        return;
    }
    QUrl url = endpoint.url;
    url.setQuery(streamQuery(m_mode, m_sampleRate));

    // No origin: the service is not a web page's.
    auto* socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    // Set before the handlers below are connected, since each compares its socket with it. A
    // replaced socket lives on until its deferred deletion, and its signals must not act on the
    // successor.
    m_stream = socket;
    connect(socket, &QWebSocket::connected, this, [this, socket] {
        if (socket == m_stream)
            onConnected();
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (socket == m_stream)
            onDisconnected();
    });
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, [this, socket](QAbstractSocket::SocketError error) {
        if (socket != m_stream)
            return;
        qCWarning(lcCloud).noquote() << "cloud speech: stream error" << socketErrorName(error);
        // A socket that never connected may not announce a disconnection of its own.
        if (!m_connected)
            endStream(false, kRefused);
    });
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& message) {
        if (socket != m_stream)
            return;
        // A message ends the run of failures, so the retry limit and the growing delay start over.
        m_failures = 0;
        handleResult(message.toUtf8());
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray& message) {
        if (socket != m_stream)
            return;
        m_failures = 0;
        handleResult(message);
    });

    if (!m_handshakeTimer) {
        m_handshakeTimer = new QTimer(this);
        m_handshakeTimer->setSingleShot(true);
        connect(m_handshakeTimer, &QTimer::timeout, this, &DeepgramTranscriber::onHandshakeTimeout);
    }
    // Covers the whole time until connected; onConnected and endStream stop it.
    m_handshakeTimer->start(scaled(kHandshakeLimitMs));

    QNetworkRequest request(url);
    request.setRawHeader("Authorization", endpoint.authorization);
    socket->open(request);
}

void DeepgramTranscriber::onConnected()
{
    m_connected = true;
    // endStream subtracts this to learn how long the stream lived, which decides whether it is
    // retried.
    m_connectedAtMs = QDateTime::currentMSecsSinceEpoch();
    m_handshakeTimer->stop();
    if (!m_keepAliveTimer) {
        m_keepAliveTimer = new QTimer(this);
        connect(m_keepAliveTimer, &QTimer::timeout, this, [this] {
            // The timer is made once and serves later streams too, so each tick checks that there
            // is a connected one.
            if (m_stream && m_connected)
                m_stream->sendTextMessage(kKeepAlive);
        });
    }
    m_keepAliveTimer->start(scaled(kKeepAliveMs));
}

void DeepgramTranscriber::onDisconnected()
{
    // m_connected tells a dropped connection from one that never opened; the latter has no
    // lifetime and is not retried by endStream.
    endStream(m_connected, m_connected ? kDropped : kRefused);
}

void DeepgramTranscriber::onHandshakeTimeout()
{
    if (!m_stream || m_connected)
        return;
    qCWarning(lcCloud).noquote() << "cloud speech: the handshake did not finish in time";
    // Cut off before abort, which can announce a disconnection: endStream would then run from the
    // handler and leave m_stream null for the call below.
    m_stream->disconnect(this);
    m_stream->abort();
    endStream(false, kNoAnswer);
}

// The stream is gone: retried when it had lived long enough and the failures in a row
// are few; otherwise the stream stays down until the next rebuild or start, and clients
// hear why.
void DeepgramTranscriber::endStream(bool wasConnected, const QString& whyIfNotRetried)
{
    m_connected = false;
    if (m_keepAliveTimer)
        m_keepAliveTimer->stop();
    if (m_handshakeTimer)
        m_handshakeTimer->stop();
    // A stream that never connected gets 0 and so fails the lifetime test below, whatever the
    // failure count.
    const qint64 lifetime = wasConnected ? QDateTime::currentMSecsSinceEpoch() - m_connectedAtMs : 0;
    m_stream->disconnect(this);
    m_stream->deleteLater();
    m_stream = nullptr;
    ++m_failures;
    ++m_reconnects;
    if (!m_running)
        return;
    if (lifetime > scaled(kRetryAfterLifetimeMs) && m_failures <= kMaxFailures) {
        // The count was raised above, so the waits are 2, 4, 6, 8 and 10 seconds for failures one
        // to five in a row; the sixth is not retried.
        const int delay = scaled(std::min(m_failures * 2000, 10000));
        QTimer::singleShot(delay, this, [this, attempt = m_attempt] {
            // If reopenCapture has begun another attempt during the wait, the numbers differ and
            // this retry does nothing.
            if (m_running && !m_stream && attempt == m_attempt)
                connectStream();
        });
        return;
    }
    qCWarning(lcCloud).noquote() << "cloud speech: stream down:" << whyIfNotRetried;
    reportStreamDown(whyIfNotRetried);
}

void DeepgramTranscriber::closeStream()
{
    // Needs an existing stream, which both callers check. Clearing m_stream and cutting the
    // handlers before the close keeps a deliberate end from being counted as a failure by
    // endStream.
    QWebSocket* socket = m_stream;
    m_stream = nullptr;
    socket->disconnect(this);
    if (m_connected)
        socket->sendTextMessage(kCloseStream);
    socket->close(QWebSocketProtocol::CloseCodeNormal, QString());
    // Deleting the socket drops what it has not written yet.
    socket->flush();
    socket->deleteLater();
    m_connected = false;
    if (m_keepAliveTimer)
        m_keepAliveTimer->stop();
    if (m_handshakeTimer)
        m_handshakeTimer->stop();
}

void DeepgramTranscriber::onAudioReady()
{
    if (!m_device)
        return;
    // Told first, so that a lost capture is no longer lost when isLost is tested below. While the
    // stream is down, onCaptureRecovered holds its signal back, and the block below emits it once
    // the stream is connected.
    m_watch->audioArrived();
    const QByteArray bytes = m_device->readAll();
    sendPcm(bytes);
    if (m_streamDown && m_connected) {
        m_streamDown = false;
        if (m_reportedLost && !m_watch->isLost()) {
            m_reportedLost = false;
            emit captureRecovered();
        }
    }
}

void DeepgramTranscriber::sendPcm(QByteArrayView bytes)
{
    // Converted even when nothing can be sent, so that m_carry keeps step with the input and
    // sending resumes at a frame boundary.
    const QByteArray pcm = monoPcm16(bytes, m_sampleFormat, m_channels, m_carry);
    // Audio heard while the stream is down is dropped: nothing piles up for later.
    if (!m_connected || !m_stream || pcm.isEmpty())
        return;
    m_stream->sendBinaryMessage(pcm);
}

void DeepgramTranscriber::reopenCapture()
{
    if (!m_running)
        return;
    // Saved now because openCapture overwrites it.
    const int previousRate = m_sampleRate;
    closeCapture();
    // A stream still open is left alone here; the watch keeps asking for another try while the
    // capture is lost.
    if (!openCapture()) {
        m_watch->noteOpenFailed();
        m_watch->reportLost(u"could not reopen the audio input"_s);
        return;
    }
    // A rate of 16000 before and after keeps the stream, while a change to 48000 replaces it. With
    // no stream, a successful reopening starts a new attempt, which is also the way back after
    // endStream gave up.
    if (m_stream && m_sampleRate == previousRate)
        return;
    // The stream announced the old rate: it is closed as the client closes one, unheard.
    if (m_stream)
        closeStream();
    connectStream();
}

void DeepgramTranscriber::onDevicesSettled()
{
    if (!m_running)
        return;
    // The choice is made here only to compare it with the open input; openCapture chooses again
    // when it opens one.
    bool fellBack = false;
    const QAudioDevice device = chooseAudioInput(&fellBack);
    switch (deviceChangeAction({m_source != nullptr, device.id(), fellBack, m_inputId, isAudioInputListed(m_inputId),
                                m_watch->recentlyFed(), m_usingFallbackInput})) {
    case DeviceChangeAction::Keep:
        return;
    case DeviceChangeAction::ReportChangedAndRebuild:
        m_watch->reportLost(u"the audio input device changed"_s);
        break;
    case DeviceChangeAction::MarkRecoveryAndRebuild:
        // The flag outlasts a successful reopening, so the first audio afterwards makes the watch
        // emit recovered although it was not lost. A failed reopening clears it by way of
        // reportLost.
        m_watch->setPendingRecovery(true);
        break;
    case DeviceChangeAction::Rebuild:
        break;
    }
    reopenCapture();
}

void DeepgramTranscriber::reportStreamDown(const QString& why)
{
    // Set even when a loss was already reported, because onCaptureRecovered relies on it to wait
    // for the stream.
    m_streamDown = true;
    if (m_reportedLost)
        return;
    m_reportedLost = true;
    emit captureLost(why);
}

void DeepgramTranscriber::onCaptureLost(const QString& why)
{
    // A capture lost while the stream is already reported down sends no second signal, so clients
    // keep the first reason.
    if (m_reportedLost)
        return;
    m_reportedLost = true;
    emit captureLost(why);
}

void DeepgramTranscriber::onCaptureRecovered()
{
    // Audio flows again, but clients hear of it only once the stream carries it too.
    if (m_streamDown)
        return;
    m_reportedLost = false;
    emit captureRecovered();
}

} // namespace ryx
