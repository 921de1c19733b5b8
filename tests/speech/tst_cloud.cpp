// The cloud recogniser against a fake streaming service on the loopback, capturing a sine
// microphone of the private PulseAudio server, with its key in gnome-keyring on a private
// session bus: the opening request, the audio and keep-alive it sends, how it closes, the
// results it turns into text, its reconnection schedule, its rebuilds, the troubles it
// reports and where its secrets never end up.
#include "speech/cloud/DeepgramTranscriber.h"

#include "common/PulseSinks.h"
#include "common/SineMicrophone.h"
#include "model/secrets/SecretStore.h"
#include "services/AccountSession.h"
#include "speech/FakeSpeechService.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::FakeSpeechService;

namespace {

// Timing of the engine in tests: reconnect delays 200 to 1000 ms, retried only after 300 ms
// of connection, keep-alive every 500 ms, handshake limit 1 s.
constexpr double kScale = 0.1;

const QString kKeepAlive = u"{\"type\":\"KeepAlive\"}"_s;
const QString kCloseStream = u"{\"type\":\"CloseStream\"}"_s;
const QString kStoredKey = u" 9f3a-c0de\n77b1 e5 "_s;
const QByteArray kKeyDigits = "9f3ac0de77b1e5";
const QString kToken = u"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJvcGVyYXRvciJ9.c2lnbmF0dXJl-_x"_s;

QStringList& capturedMessages()
{
    static QStringList messages;
    return messages;
}

QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    capturedMessages() << message;
    if (previousHandler)
        previousHandler(type, context, message);
}

std::optional<SecretStore::Result> keychain(const std::function<void(QObject*, SecretStore::Callback)>& call)
{
    QObject context;
    std::optional<SecretStore::Result> result;
    call(&context, [&](const SecretStore::Result& r) { result = r; });
    QTest::qWaitFor([&] { return result.has_value(); }, 10000);
    return result;
}

bool storeKey(const QString& key)
{
    const auto result = keychain([&](QObject* context, SecretStore::Callback done) {
        SecretStore::write(DeepgramTranscriber::keySecretName(), key, context, std::move(done));
    });
    return result && result->status == SecretStore::Status::Ok;
}

bool removeKey()
{
    const auto result = keychain([](QObject* context, SecretStore::Callback done) {
        SecretStore::remove(DeepgramTranscriber::keySecretName(), context, std::move(done));
    });
    return result && result->status == SecretStore::Status::Ok;
}

QString storedKey()
{
    const auto result = keychain([](QObject* context, SecretStore::Callback done) {
        SecretStore::read(DeepgramTranscriber::keySecretName(), context, std::move(done));
    });
    return result && result->status == SecretStore::Status::Ok ? result->secret : u"<none>"_s;
}

QStringList queryKeys(const QUrl& url)
{
    QStringList keys;
    for (const auto& [key, value] : QUrlQuery(url).queryItems())
        keys << key;
    return keys;
}

QString item(const QUrl& url, const QString& key)
{
    return QUrlQuery(url).queryItemValue(key);
}

QByteArray floats(std::initializer_list<float> values)
{
    QByteArray bytes;
    for (float value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

QByteArray int16s(std::initializer_list<qint16> values)
{
    QByteArray bytes;
    for (qint16 value : values)
        bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    return bytes;
}

QList<int> samplesOf(const QByteArray& pcm)
{
    QList<int> samples;
    for (qsizetype at = 0; at + 1 < pcm.size(); at += 2)
        samples << qFromLittleEndian<qint16>(pcm.constData() + at);
    return samples;
}

int peakOf(const QList<QByteArray>& messages)
{
    int peak = 0;
    for (const QByteArray& message : messages) {
        for (int sample : samplesOf(message))
            peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

QAudioFormat format(int rate, int channels, QAudioFormat::SampleFormat sampleFormat)
{
    QAudioFormat f;
    f.setSampleRate(rate);
    f.setChannelCount(channels);
    f.setSampleFormat(sampleFormat);
    return f;
}

QString result(const QString& transcript, bool isFinal)
{
    return u"{\"type\":\"Results\",\"is_final\":%1,\"channel\":{\"alternatives\":[{\"transcript\":\"%2\"}]}}"_s
        .arg(isFinal ? u"true"_s : u"false"_s, transcript);
}

} // namespace

class CloudTest : public QObject {
    Q_OBJECT

private:
    ryx::test::SineMicrophone m_mic;
    ryx::test::PulseSinks m_devices;
    int m_plugged = 0;

    void useService(const FakeSpeechService& service)
    {
        QSettings().setValue(DeepgramTranscriber::endpointSettingKey(), service.url().toString());
    }

    // A new input of its own name; the engine hears of the change through the router's poll.
    QString plugInput(const QString& stem)
    {
        const QString name = u"%1%2"_s.arg(stem).arg(++m_plugged);
        m_devices.plugSource(name);
        return name;
    }

    // Started, connected and hearing the sine: the connection's index.
    static bool streaming(DeepgramTranscriber& engine, FakeSpeechService& service, int index = 0)
    {
        return service.waitForAudio(index, 3200, 8000) && engine.isConnected();
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        previousHandler = qInstallMessageHandler(captureMessage);
        DeepgramTranscriber::setDelayScaleForTests(kScale);
        QVERIFY(m_mic.start(u"sine"_s));
    }

    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue(u"detection/audioInputId"_s, u"sine"_s);
        QVERIFY(removeKey());
        AccountSession::instance().signOut();
        DeepgramTranscriber::overrideGatewayOriginForTests({});
        DeepgramTranscriber::requestCaptureFormatForTests({});
    }

    // The opening request: endpoint or gateway path, the credential, the query in its
    // order for each mode, no Origin; a query of the configured endpoint is replaced.
    void handshake_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("withKey");
        QTest::addColumn<bool>("withToken");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("values");
        const QStringList quickKeys{u"model"_s, u"encoding"_s, u"sample_rate"_s, u"channels"_s, u"interim_results"_s,
                                    u"smart_format"_s, u"endpointing"_s, u"utterance_end_ms"_s, u"language"_s};
        const QStringList quickValues{u"nova-3"_s, u"linear16"_s, u"16000"_s, u"1"_s, u"true"_s,
                                      u"false"_s, u"10"_s, u"1000"_s, u"multi"_s};
        const QStringList plainKeys{u"model"_s, u"encoding"_s, u"sample_rate"_s, u"channels"_s, u"interim_results"_s,
                                    u"smart_format"_s, u"endpointing"_s, u"numerals"_s, u"language"_s};
        const QStringList plainValues{u"nova-3"_s, u"linear16"_s, u"16000"_s, u"1"_s, u"false"_s,
                                      u"true"_s, u"180"_s, u"true"_s, u"multi"_s};
        const QByteArray token = "Token " + kKeyDigits;
        const QByteArray bearer = "Bearer " + kToken.toLatin1();
        QTest::newRow("key, auto") << u"auto"_s << true << false << u"/v1/listen"_s << token << quickKeys << quickValues;
        QTest::newRow("key, song") << u"song"_s << true << false << u"/v1/listen"_s << token << quickKeys << quickValues;
        QTest::newRow("key, other mode") << u"sermon"_s << true << false << u"/v1/listen"_s << token << plainKeys << plainValues;
        QTest::newRow("key wins over a token") << u"auto"_s << true << true << u"/v1/listen"_s << token << quickKeys
                                               << quickValues;
        QTest::newRow("token through the gateway") << u"auto"_s << false << true << u"/v1/asr/deepgram/stream"_s << bearer
                                                   << quickKeys << quickValues;
    }

    void handshake()
    {
        QFETCH(QString, mode);
        QFETCH(bool, withKey);
        QFETCH(bool, withToken);
        FakeSpeechService service;
        QSettings().setValue(DeepgramTranscriber::endpointSettingKey(), service.url().toString() + u"?model=old&x=1"_s);
        DeepgramTranscriber::overrideGatewayOriginForTests(service.origin());
        if (withKey)
            QVERIFY(storeKey(kStoredKey));
        if (withToken)
            AccountSession::instance().setSignedIn(u"operator@example.org"_s, kToken);

        DeepgramTranscriber engine(mode);
        QCOMPARE(engine.mode(), mode);
        engine.start();
        QVERIFY(service.waitForConnections(1));
        const FakeSpeechService::Connection& opened = service.at(0);
        QTEST(opened.url.path(), "path");
        QTEST(opened.authorization, "authorization");
        QVERIFY(!opened.hasOrigin);
        QTEST(queryKeys(opened.url), "keys");
        QStringList values;
        for (const QString& key : queryKeys(opened.url))
            values << item(opened.url, key);
        QTEST(values, "values");
        QTRY_VERIFY(engine.isConnected());
    }

    // The "language" item for the language setting and the model.
    void language_data()
    {
        QTest::addColumn<QVariant>("language");
        QTest::addColumn<QVariant>("model");
        QTest::addColumn<QString>("expected");
        QTest::newRow("es, default model") << QVariant(u"es"_s) << QVariant() << u"multi"_s;
        QTest::newRow("es, other model") << QVariant(u"es"_s) << QVariant(u"nova-2"_s) << u"es"_s;
        QTest::newRow("en-gb") << QVariant(u"en-GB"_s) << QVariant() << u"en-gb"_s;
        QTest::newRow("en") << QVariant(u"en"_s) << QVariant(u"nova-3-general"_s) << u"en"_s;
        QTest::newRow("english-like word is not english") << QVariant(u"eng"_s) << QVariant() << u"multi"_s;
        QTest::newRow("auto") << QVariant(u"auto"_s) << QVariant() << u"multi"_s;
        QTest::newRow("Auto") << QVariant(u"Auto"_s) << QVariant(u"nova-2"_s) << u"multi"_s;
        QTest::newRow("empty") << QVariant(QString()) << QVariant() << u"multi"_s;
        QTest::newRow("absent") << QVariant() << QVariant(u"nova-2"_s) << u"multi"_s;
    }

    void language()
    {
        QFETCH(QVariant, language);
        QFETCH(QVariant, model);
        QSettings settings;
        if (language.isValid())
            settings.setValue(u"detection/language"_s, language);
        if (model.isValid())
            settings.setValue(u"detection/deepgramModel"_s, model);
        const QUrlQuery query = DeepgramTranscriber::streamQuery(u"auto"_s, 16000);
        QTEST(query.queryItemValue(u"language"_s), "expected");
        QCOMPARE(query.queryItemValue(u"model"_s), model.isValid() ? model.toString() : u"nova-3"_s);
    }

    // A model name holding query delimiters stays one item.
    void modelStaysOneItem()
    {
        QSettings().setValue(u"detection/deepgramModel"_s, u"nova-3&language=xx"_s);
        QUrl url(u"wss://example.org/v1/listen"_s);
        url.setQuery(DeepgramTranscriber::streamQuery(u"auto"_s, 16000));
        const QUrlQuery sent(QUrl(url.toString(QUrl::FullyEncoded)));
        QCOMPARE(sent.queryItemValue(u"model"_s, QUrl::FullyDecoded), u"nova-3&language=xx"_s);
        QCOMPARE(sent.allQueryItemValues(u"language"_s), QStringList{u"multi"_s});
    }

    // Captured bytes to 16-bit mono: each frame the clamped sum of its channels.
    void intake_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("sampleFormat");
        QTest::addColumn<int>("channels");
        QTest::addColumn<QList<int>>("expected");
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("float stereo, summed and truncated")
            << floats({0.25f, 0.5f, -0.25f, -0.5f, 0.1f, 0.0f}) << int(QAudioFormat::Float) << 2
            << QList<int>{24575, -24575, 3276};
        QTest::newRow("float stereo, clamped") << floats({0.8f, 0.7f, -0.9f, -0.9f, 1.0f, 0.0f})
                                               << int(QAudioFormat::Float) << 2 << QList<int>{32767, -32767, 32767};
        QTest::newRow("float, NaN and infinities count as 0")
            << floats({nan, 0.5f, inf, 0.25f, -inf, -inf, nan, nan}) << int(QAudioFormat::Float) << 2
            << QList<int>{16383, 8191, 0, 0};
        QTest::newRow("float, three channels") << floats({0.1f, 0.2f, 0.3f, -0.5f, -0.5f, -0.5f})
                                               << int(QAudioFormat::Float) << 3 << QList<int>{19660, -32767};
        QTest::newRow("float mono") << floats({0.5f, -1.0f}) << int(QAudioFormat::Float) << 1
                                    << QList<int>{16383, -32767};
        QTest::newRow("int16 stereo, summed and clamped") << int16s({100, 200, 20000, 20000, -20000, -20000, -5, 3})
                                                          << int(QAudioFormat::Int16) << 2
                                                          << QList<int>{300, 32767, -32768, -2};
        QTest::newRow("int16, three channels") << int16s({1, 2, 3}) << int(QAudioFormat::Int16) << 3 << QList<int>{6};
        QTest::newRow("int32 gives nothing") << QByteArray(16, '\x01') << int(QAudioFormat::Int32) << 1 << QList<int>{};
        QTest::newRow("uint8 gives nothing") << QByteArray(16, '\x01') << int(QAudioFormat::UInt8) << 1 << QList<int>{};
    }

    void intake()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, sampleFormat);
        QFETCH(int, channels);
        QFETCH(QList<int>, expected);
        const auto fmt = QAudioFormat::SampleFormat(sampleFormat);
        QByteArray carry;
        QCOMPARE(samplesOf(DeepgramTranscriber::monoPcm16(bytes, fmt, channels, carry)), expected);
        QVERIFY(carry.isEmpty());
        // Reads ending inside a frame, at every cut: the tail waits for the next read.
        for (qsizetype cut = 1; cut < bytes.size(); ++cut) {
            QByteArray pieces;
            carry.clear();
            pieces += DeepgramTranscriber::monoPcm16(QByteArrayView(bytes).first(cut), fmt, channels, carry);
            pieces += DeepgramTranscriber::monoPcm16(QByteArrayView(bytes).sliced(cut), fmt, channels, carry);
            QCOMPARE(samplesOf(pieces), expected);
            QVERIFY(carry.isEmpty());
        }
    }

    // A 48 kHz stereo capture is announced as 48000 and sent as mono, each frame the sum of
    // both channels.
    void stereoCaptureSentAsMono()
    {
        FakeSpeechService service;
        useService(service);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber::requestCaptureFormatForTests(format(48000, 2, QAudioFormat::Int16));
        DeepgramTranscriber engine(u"auto"_s);
        engine.start();
        QCOMPARE(engine.sampleRate(), 48000);
        QCOMPARE(engine.channelCount(), 2);
        QVERIFY(streaming(engine, service));
        QCOMPARE(item(service.at(0).url, u"sample_rate"_s), u"48000"_s);
        QCOMPARE(item(service.at(0).url, u"channels"_s), u"1"_s);
        const qint64 startBytes = service.at(0).binaryBytes;
        const qint64 startMs = service.nowMs();
        QTest::qWait(1500);
        const double bytesPerSecond = double(service.at(0).binaryBytes - startBytes) * 1000.0 / double(service.nowMs() - startMs);
        QVERIFY2(bytesPerSecond > 96000 * 0.6 && bytesPerSecond < 96000 * 1.4, qPrintable(QString::number(bytesPerSecond)));
        for (const QByteArray& message : service.at(0).binaries)
            QVERIFY(message.size() % 2 == 0 && !message.isEmpty());
        // Both channels carry the sine at 2896 (ffmpeg spreads its mono sine at -3 dB).
        const int peak = peakOf(service.at(0).binaries);
        QVERIFY2(peak > 5200 && peak < 6400, qPrintable(QString::number(peak)));
    }

    // While connected: the keep-alive every period, and nothing but audio in between.
    void keepAlive()
    {
        FakeSpeechService service;
        useService(service);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        engine.start();
        QVERIFY(streaming(engine, service));
        QCOMPARE(item(service.at(0).url, u"sample_rate"_s), u"16000"_s);
        QTest::qWait(1750); // 5000 ms scaled: three periods
        const QStringList texts = service.at(0).texts;
        QVERIFY2(texts.size() >= 3 && texts.size() <= 4, qPrintable(texts.join(u' ')));
        for (const QString& text : texts)
            QCOMPARE(text, kKeepAlive);
    }

    // stop: CloseStream, then code 1000; a second stop does nothing.
    void stopClosesStream()
    {
        FakeSpeechService service;
        useService(service);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        engine.start();
        QVERIFY(streaming(engine, service));
        engine.stop();
        QVERIFY(!engine.isRunning());
        QVERIFY(!engine.isConnected());
        QVERIFY(service.waitClosed(0));
        QCOMPARE(service.at(0).texts.last(), kCloseStream);
        QCOMPARE(service.at(0).texts.count(kCloseStream), 1);
        QCOMPARE(service.at(0).closeCode, 1000);
        engine.stop();
        QTest::qWait(300);
        QCOMPARE(service.count(), 1);
        // Destroyed while connected: closed the same way.
        auto* running = new DeepgramTranscriber(u"auto"_s);
        running->start();
        QVERIFY(streaming(*running, service, 1));
        delete running;
        QVERIFY(service.waitClosed(1));
        QCOMPARE(service.at(1).texts.last(), kCloseStream);
        QCOMPARE(service.at(1).closeCode, 1000);
    }

    // Interim results become partial, final ones finalText; empty finals are counted;
    // anything else, text or binary, is ignored.
    void results()
    {
        FakeSpeechService service;
        useService(service);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        QSignalSpy partials(&engine, &Transcriber::partial);
        QSignalSpy finals(&engine, &Transcriber::finalText);
        engine.start();
        QTRY_VERIFY_WITH_TIMEOUT(engine.isConnected(), 5000);
        QCOMPARE(engine.takeStats(), TranscriberStats{});

        const QStringList messages{
            result(u"  grace "_s, false),
            result(u"amazing grace"_s, true),
            result(u"   "_s, true),
            result(u""_s, true),
            result(u"  "_s, false),
            u"not json"_s,
            u"[1,2,3]"_s,
            u"{\"type\":\"Metadata\",\"channel\":{\"alternatives\":[{\"transcript\":\"meta\"}]}}"_s,
            u"{\"type\":\"Results\",\"is_final\":true}"_s,
            u"{\"type\":\"Results\",\"is_final\":true,\"channel\":{\"alternatives\":[]}}"_s,
            u"{\"type\":\"Results\",\"is_final\":true,\"channel\":[1]}"_s,
            u"{\"type\":\"Results\",\"channel\":{\"alternatives\":[{\"transcript\":\"no flag\"}]}}"_s,
            u"{\"type\":\"Results\",\"is_final\":\"yes\",\"channel\":{\"alternatives\":[{\"transcript\":\"odd flag\"}]}}"_s,
            u"{\"type\":\"results\",\"is_final\":true,\"channel\":{\"alternatives\":[{\"transcript\":\"lower\"}]}}"_s,
            result(u"how sweet"_s, true),
        };
        for (const QString& message : messages)
            service.sendText(message);
        service.sendBinary(result(u"the sound"_s, true).toUtf8());
        service.sendBinary(QByteArray("\xff\xfe\x00{", 4));
        QTRY_COMPARE_WITH_TIMEOUT(finals.size(), 3, 5000);
        QTest::qWait(100);
        QStringList finalTexts;
        for (const QList<QVariant>& args : finals)
            finalTexts << args.at(0).toString();
        QCOMPARE(finalTexts, (QStringList{u"amazing grace"_s, u"how sweet"_s, u"the sound"_s}));
        QStringList partialTexts;
        for (const QList<QVariant>& args : partials)
            partialTexts << args.at(0).toString();
        QCOMPARE(partialTexts, (QStringList{u"grace"_s, u"no flag"_s, u"odd flag"_s}));
        const TranscriberStats stats = engine.takeStats();
        QCOMPARE(stats.emptyRounds, 2);
        QCOMPARE(stats.reconnects, 0);
        QCOMPARE(stats.rounds, 2);
        QCOMPARE(engine.takeStats(), TranscriberStats{});
        QVERIFY(engine.isConnected());
    }

    // Drops after a long enough connection are retried after 2, 4, 6, 8 and 10 s (scaled);
    // a sixth drop in a row is not, and is reported once.
    void reconnectSchedule()
    {
        FakeSpeechService service;
        useService(service);
        service.setDropAfterMs(500);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        QSignalSpy lost(&engine, &Transcriber::captureLost);
        engine.start();
        QVERIFY(service.waitForConnections(6, 12000));
        QVERIFY(service.waitClosed(5, 3000));
        QTest::qWait(1500);
        QCOMPARE(service.count(), 6);
        for (int i = 0; i < 5; ++i) {
            const qint64 gap = service.at(i + 1).openedAtMs - service.at(i).closedAtMs;
            const qint64 delay = qint64((i + 1) * 2000 * kScale);
            QVERIFY2(gap >= delay - 20 && gap < delay + 300,
                     qPrintable(u"retry %1 after %2 ms, expected %3"_s.arg(i + 1).arg(gap).arg(delay)));
        }
        QCOMPARE(lost.size(), 1);
        QCOMPARE(lost.at(0).at(0).toString(), u"the cloud speech service closed the connection"_s);
        const TranscriberStats stats = engine.takeStats();
        QCOMPARE(stats.reconnects, 6);
        QCOMPARE(stats.rounds, 6);
    }

    // A message between drops starts the count again: the delay falls back to 2 s.
    void messageResetsFailures()
    {
        FakeSpeechService service;
        useService(service);
        service.setDropAfterMs(500);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        engine.start();
        QVERIFY(service.waitForConnections(2, 5000));
        service.sendText(u"{\"type\":\"Metadata\"}"_s);
        QVERIFY(service.waitForConnections(3, 5000));
        const qint64 gap = service.at(2).openedAtMs - service.at(1).closedAtMs;
        QVERIFY2(gap >= 180 && gap < 500, qPrintable(QString::number(gap)));
    }

    // A connection closed within 3 s (scaled) is not retried.
    void shortConnectionNotRetried()
    {
        FakeSpeechService service;
        useService(service);
        service.setDropAfterMs(100);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        QSignalSpy lost(&engine, &Transcriber::captureLost);
        engine.start();
        QVERIFY(service.waitClosed(0));
        QTest::qWait(1500);
        QCOMPARE(service.count(), 1);
        QCOMPARE(lost.size(), 1);
        QCOMPARE(engine.takeStats().reconnects, 1);
    }

    // A rebuild onto another input at the same rate keeps the stream; at another rate the
    // stream is closed as on stop and a new one announces the new rate.
    void rebuilds()
    {
        FakeSpeechService service;
        useService(service);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        engine.start();
        QVERIFY(streaming(engine, service));
        QTest::qWait(2100); // list changes this soon after the start are not heard

        const QString quiet = plugInput(u"quiet"_s);
        QSettings().setValue(u"detection/audioInputId"_s, quiet);
        QTRY_COMPARE_WITH_TIMEOUT(engine.inputId(), quiet.toUtf8(), 8000);
        QTest::qWait(300);
        QCOMPARE(service.count(), 1);
        QCOMPARE(service.at(0).closedAtMs, -1);
        QCOMPARE(service.at(0).texts.count(kCloseStream), 0);

        DeepgramTranscriber::requestCaptureFormatForTests(format(48000, 1, QAudioFormat::Int16));
        QSettings().setValue(u"detection/audioInputId"_s, u"sine"_s);
        plugInput(u"poke"_s);
        QVERIFY(service.waitForConnections(2, 8000));
        QCOMPARE(engine.inputId(), QByteArray("sine"));
        QVERIFY(service.waitClosed(0));
        QCOMPARE(service.at(0).texts.last(), kCloseStream);
        QCOMPARE(service.at(0).closeCode, 1000);
        QCOMPARE(item(service.at(1).url, u"sample_rate"_s), u"48000"_s);
        QVERIFY(streaming(engine, service, 1));
        QVERIFY(peakOf(service.at(1).binaries) > 2000);
        // The stream closed by the rebuild is not counted as a disconnection.
        QCOMPARE(engine.takeStats().reconnects, 0);
    }

    // A stream that does not stream says why, once; recovery follows when a stream is
    // connected and audio flows.
    void neverSilent_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("why");
        QTest::newRow("no credentials") << u"none"_s << u"no cloud speech key and nobody signed in"_s;
        QTest::newRow("refused") << u"refused"_s << u"could not connect to the cloud speech service"_s;
        QTest::newRow("handshake unanswered") << u"silent"_s << u"the cloud speech service did not answer within 10s"_s;
        QTest::newRow("handshake refused") << u"http"_s << u"could not connect to the cloud speech service"_s;
        QTest::newRow("key to a plain remote address") << u"insecure"_s << u"the cloud speech address is not secure"_s;
        QTest::newRow("token with a line break") << u"badtoken"_s << u"the account token is not usable"_s;
        QTest::newRow("gateway not built in") << u"nogateway"_s << u"the cloud speech address is not usable"_s;
    }

    void neverSilent()
    {
        QFETCH(QString, setup);
        QFETCH(QString, why);
        QTcpServer tcp;
        QVERIFY(tcp.listen(QHostAddress::LocalHost, 0));
        QList<QTcpSocket*> peers;
        // "silent" accepts and never answers; "http" answers the upgrade with 401.
        connect(&tcp, &QTcpServer::newConnection, this, [&] {
            while (QTcpSocket* peer = tcp.nextPendingConnection()) {
                peers << peer;
                if (setup == u"http"_s) {
                    connect(peer, &QTcpSocket::readyRead, peer, [peer] {
                        peer->readAll();
                        peer->write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n");
                    });
                }
            }
        });
        const quint16 port = tcp.serverPort();
        const QString local = u"ws://127.0.0.1:%1/v1/listen"_s.arg(port);
        QSettings settings;
        if (setup == u"refused"_s) {
            tcp.close();
            settings.setValue(DeepgramTranscriber::endpointSettingKey(), local);
        } else if (setup == u"silent"_s || setup == u"http"_s) {
            settings.setValue(DeepgramTranscriber::endpointSettingKey(), local);
        } else if (setup == u"insecure"_s) {
            settings.setValue(DeepgramTranscriber::endpointSettingKey(), u"ws://example.org/v1/listen"_s);
        } else if (setup == u"badtoken"_s) {
            AccountSession::instance().setSignedIn(u"operator@example.org"_s, u"abc\r\nX-Injected: 1"_s);
            DeepgramTranscriber::overrideGatewayOriginForTests(QUrl(local));
        } else if (setup == u"nogateway"_s) {
            AccountSession::instance().setSignedIn(u"operator@example.org"_s, kToken);
        }
        if (setup != u"none"_s && setup != u"badtoken"_s && setup != u"nogateway"_s)
            QVERIFY(storeKey(kStoredKey));

        DeepgramTranscriber engine(u"auto"_s);
        QSignalSpy lost(&engine, &Transcriber::captureLost);
        QSignalSpy recovered(&engine, &Transcriber::captureRecovered);
        engine.start();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 5000);
        QCOMPARE(lost.at(0).at(0).toString(), why);
        QTest::qWait(1200); // beyond the handshake limit and a few chunks of audio
        QCOMPARE(lost.size(), 1);
        QCOMPARE(recovered.size(), 0);
        QVERIFY(engine.isRunning());
        QVERIFY(!engine.isConnected());
        qDeleteAll(peers);
    }

    // After a refused connection, a rebuild that reaches the service recovers.
    void recoversWhenStreaming()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString refused = u"ws://127.0.0.1:%1/v1/listen"_s.arg(closed.serverPort());
        closed.close();
        QSettings().setValue(DeepgramTranscriber::endpointSettingKey(), refused);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        QSignalSpy lost(&engine, &Transcriber::captureLost);
        QSignalSpy recovered(&engine, &Transcriber::captureRecovered);
        engine.start();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 5000);
        QTest::qWait(2100);

        FakeSpeechService service;
        useService(service);
        QSettings().setValue(u"detection/audioInputId"_s, plugInput(u"quiet"_s));
        QVERIFY(service.waitForConnections(1, 8000));
        QTRY_COMPARE_WITH_TIMEOUT(recovered.size(), 1, 5000);
        QVERIFY(engine.isConnected());
        QCOMPARE(lost.size(), 1);
    }

    // Unloading the open source is a loss; loading it back brings the sine back to the
    // service, with a recovery after the loss.
    void sourceUnloadedAndBack()
    {
        FakeSpeechService service;
        useService(service);
        QVERIFY(storeKey(kStoredKey));
        DeepgramTranscriber engine(u"auto"_s);
        QSignalSpy lost(&engine, &Transcriber::captureLost);
        QSignalSpy recovered(&engine, &Transcriber::captureRecovered);
        engine.start();
        QVERIFY(streaming(engine, service));
        QTest::qWait(2100);

        m_mic.stop();
        QTRY_VERIFY_WITH_TIMEOUT(lost.size() >= 1, 15000);
        QCOMPARE(lost.at(0).at(0).toString(), u"the audio input device changed"_s);
        QTRY_VERIFY_WITH_TIMEOUT(engine.usingFallbackInput(), 5000);
        QCOMPARE(lost.size(), 1);
        // The input each recovery was heard on.
        QList<QByteArray> recoveredOn;
        connect(&engine, &Transcriber::captureRecovered, this, [&] { recoveredOn << engine.inputId(); });
        QVERIFY(m_mic.start(u"sine"_s));
        const int sentBefore = int(service.last().binaries.size());
        QTRY_VERIFY_WITH_TIMEOUT(recoveredOn.contains("sine"), 15000);
        QVERIFY(!engine.usingFallbackInput());
        // The sine again, not the fallback's silence.
        QTRY_VERIFY_WITH_TIMEOUT(peakOf(service.last().binaries.mid(sentBefore)) > 2000, 15000);
        QVERIFY(engine.isConnected());
    }

    // A key an earlier version kept in the settings moves into the keychain and is used.
    void plainKeyMoves()
    {
        FakeSpeechService service;
        useService(service);
        QSettings().setValue(DeepgramTranscriber::keySecretName(), kStoredKey);
        DeepgramTranscriber engine(u"auto"_s);
        engine.start();
        QVERIFY(service.waitForConnections(1));
        QCOMPARE(service.at(0).authorization, "Token " + kKeyDigits);
        QTRY_VERIFY_WITH_TIMEOUT(!QSettings().contains(DeepgramTranscriber::keySecretName()), 5000);
        QCOMPARE(storedKey(), kStoredKey);
    }

    // After runs with the key and the token, neither is in the settings file or in any
    // message logged.
    void secretsNowhere()
    {
        FakeSpeechService service;
        useService(service);
        QVERIFY(storeKey(kStoredKey));
        {
            DeepgramTranscriber engine(u"auto"_s);
            engine.start();
            QVERIFY(streaming(engine, service));
        }
        QVERIFY(removeKey());
        AccountSession::instance().setSignedIn(u"operator@example.org"_s, kToken);
        DeepgramTranscriber::overrideGatewayOriginForTests(service.origin());
        {
            DeepgramTranscriber engine(u"auto"_s);
            engine.start();
            QVERIFY(streaming(engine, service, 1));
            service.drop(1);
            QTest::qWait(500);
        }
        QSettings settings;
        settings.sync();
        QFile file(settings.fileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(!written.contains(kKeyDigits));
        QVERIFY(!written.contains("9f3a"));
        QVERIFY(!written.contains(kToken.toLatin1()));
        QVERIFY(!capturedMessages().isEmpty()); // the run above logged its warnings
        for (const QString& message : capturedMessages()) {
            QVERIFY2(!message.contains(QString::fromLatin1(kKeyDigits)) && !message.contains(u"9f3a"_s)
                         && !message.contains(kToken) && !message.contains(u"Authorization"_s, Qt::CaseInsensitive),
                     qPrintable(message));
        }
    }
};

KELVANE_PULSE_TEST_MAIN(CloudTest)

#include "tst_cloud.moc"
