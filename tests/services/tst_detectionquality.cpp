// The detection-quality reporter seen from the gateway: its events travel through the real
// telemetry recorder to the TLS fake, on an injected clock, with the reporter's timers
// shortened by the shared interval scale.
#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "services/DetectionQuality.h"
#include "services/GatewayClient.h"
#include "services/Telemetry.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;
using ryx::DetectionQuality;
using ryx::Telemetry;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;

namespace {

// init() queues replies for this path and receivedEvents() reads batches from it; a request to
// another path counts as seen but yields no events.
constexpr auto kBatchPath = "/v1/telemetry/batch"_L1;
// Timers run a thousand times faster while a script runs; uploads keep their full time-out.
constexpr double kFast = 0.001;

// Telemetry reads its time from here through the function installed in initTestCase(). Real
// waiting with QTest::qWait does not move it, so expected durations such as since_ms can be exact.
QDateTime g_now;

// A negative value turns the clock back, which the row about a final transcript lying in the
// future relies on.
void advance(qint64 ms)
{
    g_now = g_now.addMSecs(ms);
}

// Long enough for the shortened accept timer, however busy the machine.
void waitPastAccept()
{
    // This waits in real time; the injected clock stands still. The cast truncates before the
    // multiplication, so the added 20 ms keep a wait even if the scaled interval came out as zero.
    QTest::qWait(int(DetectionQuality::kAcceptMs * kFast) * 6 + 20);
}

// One instance serves every test, which is why init() resets it before each row.
DetectionQuality& quality()
{
    return DetectionQuality::instance();
}

// An empty language is expected back as "auto" in detect_start. The engine and model passed here
// have to stay equal to those in kSession.
void startSession(const QString& language = u"en"_s)
{
    quality().detectStart(u"whisperkit"_s, u"ggml-base"_s, u"auto"_s, language);
}

// The stop hands the session to the uploader at once; its transfer gets the full time-out.
void stopSession()
{
    // The scale stays at 1.0 afterwards, so an interval scaled later in the same script is full
    // length until someone sets kFast again.
    Telemetry::setIntervalScaleForTest(1.0);
    quality().detectStop(u"operator"_s);
}

using Script = std::function<void()>;

// An expected event: its name and every property, or with `only` just those named.
QVariantMap expect(const QString& name, const QVariantMap& props)
{
    // receivedEvents() builds its maps through this function too, so both sides have the same
    // shape. events() compares the key lists, so an expected event has to name every property.
    return {{u"name"_s, name}, {u"props"_s, props}};
}

const QVariantMap kSession{{u"engine"_s, u"whisperkit"_s}, {u"model"_s, u"ggml-base"_s}};

// The map is taken by value, so the caller's copy stays as it was; on an equal key the session's
// value wins.
QVariantMap withSession(QVariantMap props)
{
    props.insert(kSession);
    return props;
}

QVariantMap started(const QString& lang = u"en"_s)
{
    return expect(u"detect_start"_s, withSession({{u"mode"_s, u"auto"_s}, {u"lang"_s, lang}}));
}

// conf is the confidence as reported, after rounding. Optional properties such as latency_ms or
// title go in extra, and leaving them out asserts that the event does not carry them.
QVariantMap matched(double conf, const QString& kind, const QString& hash, const QVariantMap& extra = {})
{
    QVariantMap props = withSession({{u"conf"_s, conf}, {u"cue_kind"_s, kind}, {u"cue_hash"_s, hash}});
    props.insert(extra);
    return expect(u"detect_match"_s, props);
}

QVariantMap accepted(double conf)
{
    return expect(u"detect_accept"_s, withSession({{u"conf"_s, conf}}));
}

// The confidence is that of the match being corrected, not of the one replacing it, and sinceMs
// counts from that earlier match on the injected clock.
QVariantMap corrected(double conf, int sinceMs, const QString& kind)
{
    return expect(u"detect_correct"_s,
                 withSession({{u"conf"_s, conf}, {u"since_ms"_s, sinceMs}, {u"kind"_s, kind}}));
}

// No session properties are merged in: a cue change is expected without engine and model even
// while a session runs.
QVariantMap changed(const QString& source, const QString& kind)
{
    return expect(u"cue_change"_s, {{u"source"_s, source}, {u"cue_kind"_s, kind}});
}

// listen and silent are whole seconds. Silence adds up long gaps in full and ignores short ones:
// in the rows below gaps of 40 s and 60 s give 100, while five gaps of 20 s give 0.
QVariantMap stopped(int listen, int matches, int corrections, int silent)
{
    return expect(u"detect_stop"_s, withSession({{u"reason"_s, u"operator"_s},
                                                {u"listen_s"_s, listen},
                                                {u"matches"_s, matches},
                                                {u"corrections"_s, corrections},
                                                {u"silent_s"_s, silent}}));
}

// Hashes of the trimmed, lower-cased titles, from sha256sum.
const QString kGraceHash = u"85e7c6b741cd"_s; // "amazing grace"
const QString kGreatHash = u"c1b72bb49396"_s; // "how great thou art"

} // namespace

// Needed so that a std::function can travel through a test data column; the macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Script)

class DetectionQualityTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    std::unique_ptr<FakeGateway> fake_;
    // Index of the first request not yet read. It is kept between calls, so each call of
    // receivedEvents() returns only what arrived since the one before.
    qsizetype seen_ = 0;

    // Hands everything recorded to the uploader and returns the events of every batch the
    // fake received since the last call, in order.
    QList<QVariantMap> receivedEvents()
    {
        Telemetry& telemetry = Telemetry::instance();
        // A script usually leaves the scale at kFast; it is put back before the flush so that the
        // upload is not cut short.
        Telemetry::setIntervalScaleForTest(1.0);
        telemetry.flush();
        // Both conditions count: an empty queue alone would not show that the last transfer has
        // ended.
        const bool drained = QTest::qWaitFor(
            [&] { return telemetry.queuedBatches().isEmpty() && !telemetry.uploadInFlight(); }, 20000);
        // A time-out only warns here. In events() the missing events then show up as a difference
        // in the list of names.
        if (!drained)
            qWarning("the queue did not drain");
        QList<QVariantMap> events;
        const QList<ryx::test::FakeRequest>& requests = fake_->requests();
        for (; seen_ < requests.size(); ++seen_) {
            const ryx::test::FakeRequest& request = requests.at(seen_);
            if (request.path != kBatchPath)
                continue;
            // A body that is not a JSON object parses to an empty one and adds no events.
            const QJsonObject batch = QJsonDocument::fromJson(request.body).object();
            for (const QJsonValue& each : batch.value(u"events"_s).toArray()) {
                const QJsonObject object = each.toObject();
                events.append(expect(object.value(u"name"_s).toString(), object.value(u"props"_s).toObject().toVariantMap()));
            }
        }
        return events;
    }

private slots:
    // The settings path and the application's names are set before the telemetry is first used, so
    // what it keeps in default QSettings goes to the temporary directory. Consent comes last, once
    // endpoint and clock are in place.
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        QVERIFY(home_.isValid());
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, home_.path());
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        fake_ = std::make_unique<FakeGateway>();
        QVERIFY2(fake_->start(), qPrintable(fake_->error()));
        ryx::GatewayClient::overrideEndpointForTests({fake_->baseUrl(), {FakeGateway::certificate()}, 30000});
        // A default QDateTime is invalid and addMSecs() leaves it so; advance() needs this valid
        // starting point.
        g_now = QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc());
        Telemetry::setClockForTest([] { return g_now; });
        Telemetry::instance().setConsent(Telemetry::Consent::Granted);
    }

    // Consent is withdrawn first, and the endpoint is restored before the fake goes away, so the
    // gateway client is not left pointing at a server that no longer exists.
    void cleanupTestCase()
    {
        Telemetry::instance().setConsent(Telemetry::Consent::Denied);
        Telemetry::setClockForTest({});
        Telemetry::setIntervalScaleForTest(1.0);
        ryx::GatewayClient::restoreBuildEndpoint();
        fake_.reset();
    }

    void init()
    {
        for (int i = 0; i < 8; ++i)
            fake_->enqueueFor(kBatchPath, FakeReply::json("{}"));
        // Nothing of an earlier test is left to be uploaded with this one.
        receivedEvents();
        // This comes after the draining above. A row that opens no session expects the engine
        // "unknown", which would fail if the previous row's session lived on.
        quality().resetForTest();
        quality().healthProbe = nullptr;
        Telemetry::setShareTitles(false);
        // An hour between rows keeps times noted in one row far from the limits tested in the
        // next.
        advance(3600 * 1000);
    }

    void events_data();
    void events();
    void healthProbe();
};

void DetectionQualityTest::events_data()
{
    QTest::addColumn<Script>("script");
    QTest::addColumn<QList<QVariantMap>>("expected");

    // Captured by value in the scripts, because they run after events_data() has returned. Cue 2
    // is the matched cue that later calls of cueChange() repeat or replace.
    const auto grace = [](double conf = 0.9) {
        quality().detectMatch(2, u"Amazing Grace"_s, u"song"_s, conf);
    };

    QTest::newRow("a match nobody corrects is accepted after the timer") << Script([=] {
        startSession();
        grace(0.876);
        waitPastAccept();
    }) << QList<QVariantMap>{started(), matched(0.88, u"song"_s, kGraceHash), accepted(0.88)};

    // The correction is sent before the new match, and only the second match is accepted: the
    // first one's timer must not fire any more.
    QTest::newRow("a second match 3 s later corrects the first") << Script([=] {
        startSession();
        grace(0.9);
        advance(3000);
        quality().detectMatch(4, u"How Great Thou Art"_s, u"song"_s, 0.5);
        waitPastAccept();
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash), corrected(0.9, 3000, u"redetect"_s),
                             matched(0.5, u"song"_s, kGreatHash), accepted(0.5)};

    // With no session open the match is still reported, with engine "unknown" and an empty model.
    // The cue change counts as detection's because it names the same cue and comes less than 1500
    // ms after the match.
    QTest::newRow("the matched cue announced at 1499 ms is detection's") << Script([=] {
        grace();
        advance(1499);
        quality().cueChange(2, u"song"_s);
        waitPastAccept();
    }) << QList<QVariantMap>{expect(u"detect_match"_s, {{u"engine"_s, u"unknown"_s}, {u"model"_s, u""_s},
                                                       {u"conf"_s, 0.9}, {u"cue_kind"_s, u"song"_s},
                                                       {u"cue_hash"_s, kGraceHash}}),
                             changed(u"detection"_s, u"song"_s),
                             expect(u"detect_accept"_s, {{u"engine"_s, u"unknown"_s}, {u"model"_s, u""_s},
                                                        {u"conf"_s, 0.9}})};

    // The limit is exclusive: at exactly 1500 ms the source is the operator. The cue is still
    // number 2, so the match stays pending and is accepted.
    QTest::newRow("at 1500 ms it is the operator's, and the same cue corrects nothing") << Script([=] {
        startSession();
        grace();
        advance(1500);
        quality().cueChange(2, u"song"_s);
        waitPastAccept();
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash), changed(u"operator"_s, u"song"_s),
                             accepted(0.9)};

    // Cue 3 corrects the match for cue 2 and ends it, so no accept follows the wait and the later
    // change to cue 5 sends only its own event.
    QTest::newRow("the operator takes another cue") << Script([=] {
        startSession();
        grace();
        advance(4000);
        quality().cueChange(3, u"scripture"_s);
        waitPastAccept();
        quality().cueChange(5, u"media"_s);
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash), changed(u"operator"_s, u"scripture"_s),
                             corrected(0.9, 4000, u"manual"_s), changed(u"operator"_s, u"media"_s)};

    // 100 ms is well inside the 1500 ms, but cue 3 is not the matched cue 2; closeness in time
    // alone does not make a change detection's.
    QTest::newRow("another cue at once is still the operator's") << Script([=] {
        startSession();
        grace();
        advance(100);
        quality().cueChange(3, u"scripture"_s);
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash), changed(u"operator"_s, u"scripture"_s),
                             corrected(0.9, 100, u"manual"_s)};

    // Neither an accept nor a correction is sent for the dropped match, and the second stop, with
    // no session left, sends nothing.
    QTest::newRow("a stop drops the pending match") << Script([=] {
        startSession();
        grace();
        advance(1000);
        stopSession();
        waitPastAccept();
        stopSession();
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash), stopped(1, 1, 0, 0)};

    QTest::newRow("100 s with one match at 40 s") << Script([=] {
        startSession();
        advance(40000);
        grace();
        advance(60000);
        stopSession();
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash), stopped(100, 1, 0, 100)};

    {
        // The first match has nothing to correct, so four matches give three corrections, each
        // 20000 ms after its predecessor. Detecting the same cue again counts as a correction too.
        // Listening time is 4 × 20 s plus the final 20 s, 100 s in all.
        QList<QVariantMap> expected{started()};
        for (int i = 0; i < 4; ++i) {
            if (i > 0)
                expected.append(corrected(0.9, 20000, u"redetect"_s));
            expected.append(matched(0.9, u"song"_s, kGraceHash));
        }
        expected.append(stopped(100, 4, 3, 0));
        QTest::newRow("a match every 20 s, stopped 20 s after the last") << Script([=] {
            startSession();
            for (int i = 0; i < 4; ++i) {
                advance(20000);
                grace();
            }
            advance(20000);
            stopSession();
        }) << expected;
    }

    // The stop reports 10 s, not 60: counting begins anew at the second start, and no detect_stop
    // is sent for the first session.
    QTest::newRow("a second start opens a new session without a stop") << Script([=] {
        startSession();
        advance(50000);
        startSession(u""_s);
        advance(10000);
        stopSession();
    }) << QList<QVariantMap>{started(), started(u"auto"_s), stopped(10, 0, 0, 0)};

    const auto latency = [](const QVariant& ms) { return QVariantMap{{u"latency_ms"_s, ms}}; };
    QTest::newRow("no final transcript yet: no latency") << Script([=] {
        startSession();
        grace();
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash)};

    // The largest latency still reported; the next row, one millisecond longer, expects the
    // property to be absent rather than capped.
    QTest::newRow("a final 59999 ms before") << Script([=] {
        startSession();
        quality().noteFinalTranscript();
        advance(59999);
        grace();
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash, latency(59999))};

    QTest::newRow("a final a minute before: no latency") << Script([=] {
        startSession();
        quality().noteFinalTranscript();
        advance(60000);
        grace();
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash)};

    // The difference would be -5000 ms, and a negative latency is left out instead of being sent.
    QTest::newRow("the clock stepped back past the final: no latency") << Script([=] {
        startSession();
        quality().noteFinalTranscript();
        advance(-5000);
        grace();
    }) << QList<QVariantMap>{started(), matched(0.9, u"song"_s, kGraceHash)};

    // The title goes out exactly as given, spaces and capitals included, while the hash ignores
    // both, so the two spellings share one hash. The clock does not move, hence a correction after
    // 0 ms.
    QTest::newRow("the title only while titles are shared, the hash always") << Script([=] {
        startSession();
        Telemetry::setShareTitles(true);
        quality().detectMatch(1, u"  Amazing Grace "_s, u"song"_s, 0.9);
        Telemetry::setShareTitles(false);
        quality().detectMatch(1, u"amazing grace"_s, u"generic"_s, 0.9);
    }) << QList<QVariantMap>{started(),
                             matched(0.9, u"song"_s, kGraceHash, {{u"title"_s, u"  Amazing Grace "_s}}),
                             corrected(0.9, 0, u"redetect"_s), matched(0.9, u"generic"_s, kGraceHash)};

    {
        // Pairs of given and reported confidence. Halves round away from zero: 0.125 × 100 is
        // 12.5, which becomes 13 and so 0.13, and -0.125 becomes -0.13. NaN is reported as 0 and a
        // huge value is held at 1e6.
        const QList<std::pair<double, double>> confs{{0.876, 0.88},
                                                     {0.125, 0.13},
                                                     {-0.125, -0.13},
                                                     {std::numeric_limits<double>::quiet_NaN(), 0.0},
                                                     {1e300, 1e6}};
        QList<QVariantMap> expected{started()};
        for (qsizetype i = 0; i < confs.size(); ++i) {
            // Each further match corrects the one before it, so the correction carries the
            // previous pair's rounded confidence.
            if (i > 0)
                expected.append(corrected(confs.at(i - 1).second, 0, u"redetect"_s));
            expected.append(matched(confs.at(i).second, u"song"_s, kGraceHash));
        }
        QTest::newRow("confidence in two decimals") << Script([=] {
            startSession();
            for (const auto& [given, reported] : confs)
                quality().detectMatch(2, u"Amazing Grace"_s, u"song"_s, given);
        }) << expected;
    }
}

void DetectionQualityTest::events()
{
    QFETCH(Script, script);
    QFETCH(QList<QVariantMap>, expected);
    // Set here and not in init(), whose call of receivedEvents() puts the scale back to 1.0.
    Telemetry::setIntervalScaleForTest(kFast);
    script();
    const QList<QVariantMap> received = receivedEvents();
    QStringList receivedNames;
    QStringList expectedNames;
    for (const QVariantMap& each : received)
        receivedNames.append(each.value(u"name"_s).toString());
    for (const QVariantMap& each : expected)
        expectedNames.append(each.value(u"name"_s).toString());
    // A failed QCOMPARE leaves the function, so past this point both lists are equally long and
    // received.at(i) is in range.
    QCOMPARE(receivedNames, expectedNames);
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const QVariantMap props = received.at(i).value(u"props"_s).toMap();
        const QVariantMap wanted = expected.at(i).value(u"props"_s).toMap();
        // QMap keeps its keys sorted, so this finds missing and surplus properties alike, whatever
        // their order in the JSON.
        QCOMPARE(props.keys(), wanted.keys());
        for (auto it = wanted.cbegin(); it != wanted.cend(); ++it) {
            const QVariant got = props.value(it.key());
            // Numbers come back from JSON as whole or floating values; they compare as numbers.
            if (it.value().typeId() == QMetaType::Double || it.value().typeId() == QMetaType::Int)
                QVERIFY2(got.canConvert<double>() && got.toDouble() == it.value().toDouble(),
                         qPrintable(u"%1 #%2 %3: %4"_s.arg(expectedNames.at(i)).arg(i).arg(it.key(), got.toString())));
            else
                QCOMPARE(got, it.value());
        }
    }
}

void DetectionQualityTest::healthProbe()
{
    int probes = 0;
    quality().healthProbe = [&probes] {
        ++probes;
        // The probe answers by reporting health itself, so every probe made during the session
        // yields one engine_health event.
        quality().engineHealth(1.25, 2, 3, 4);
    };
    Telemetry::setIntervalScaleForTest(kFast);
    // Read after the scale is set, so this is the shortened interval that the waits below are
    // measured in.
    const int interval = Telemetry::scaledInterval(DetectionQuality::kHealthMs);
    startSession();
    QTest::qWait(interval / 2);
    // Opening a session does not probe at once; the first probe comes only after an interval.
    QCOMPARE(probes, 0);
    // Waiting for two probes shows that the timer repeats. The limit is generous because a busy
    // machine may fire it late.
    QTRY_VERIFY_WITH_TIMEOUT(probes >= 2, interval * 20);
    const int whileListening = probes;
    stopSession();
    // The stop makes one last probe before it returns, as there is no wait between the two lines.
    // The wait that follows shows that the timer has ended with the session.
    QCOMPARE(probes, whileListening + 1);
    QTest::qWait(interval * 3);
    QCOMPARE(probes, whileListening + 1);

    const QList<QVariantMap> received = receivedEvents();
    // One detect_start, one engine_health for each probe and one detect_stop; with two probes
    // before the stop, probes is 3 and the total 5.
    QCOMPARE(received.size(), 1 + probes + 1);
    const QVariantMap health = received.at(1).value(u"props"_s).toMap();
    QCOMPARE(received.at(1).value(u"name"_s).toString(), u"engine_health"_s);
    QCOMPARE(health.value(u"rtf"_s).toDouble(), 1.25);
    QCOMPARE(health.value(u"drops"_s).toInt(), 2);
    QCOMPARE(health.value(u"empty_rounds"_s).toInt(), 3);
    QCOMPARE(health.value(u"reconnects"_s).toInt(), 4);
    QCOMPARE(health.value(u"engine"_s).toString(), u"whisperkit"_s);
    QCOMPARE(received.constLast().value(u"name"_s).toString(), u"detect_stop"_s);

    // A session opened without a probe runs none later.
    quality().healthProbe = nullptr;
    // stopSession() and receivedEvents() have set the scale to 1.0; without this line the wait
    // below would be too short to prove anything.
    Telemetry::setIntervalScaleForTest(kFast);
    startSession();
    // Set only after the start, so a count that stays the same shows that the session decided
    // about probing when it opened.
    quality().healthProbe = [&probes] { ++probes; };
    const int before = probes;
    QTest::qWait(interval * 3);
    QCOMPARE(probes, before);
    quality().healthProbe = nullptr;
}

QTEST_MAIN(DetectionQualityTest)
#include "tst_detectionquality.moc"
