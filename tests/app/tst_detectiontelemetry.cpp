// A listening session in the real main window, reported through the real telemetry to
// the TLS fake: the controller on a scripted transcriber, an account signed in, consent
// granted and song titles withheld.
#include "ShellTestSupport.h"

#include "detection/DetectionController.h"
#include "engine/KelvaneEngine.h"
#include "services/AccountSession.h"
#include "services/DetectionQuality.h"
#include "services/DeviceId.h"
#include "services/GatewayClient.h"
#include "services/Telemetry.h"

#include "common/FakeGateway.h"
#include "common/IsolatedNetwork.h"
#include "detection/ModelFreeSeams.h"
#include "detection/ScriptedTranscriber.h"

#include "../common/PulseSinks.h"

#include <QDir>
#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QSysInfo>

using namespace Qt::StringLiterals;
using ryx::DetectionController;
using ryx::Telemetry;
using ryx::test::FakeGateway;
using ryx::test::FakeReply;
using ryx::test::ScriptedTranscriber;

namespace {

// The same path queues the fake's replies and later picks the batches out of its recorded
// requests, so both uses have to name one endpoint.
constexpr auto kBatchPath = "/v1/telemetry/batch"_L1;
const QString kEmail = u"ruth.miller@example.org"_s;
const QString kToken = u"tok.en.ruth"_s;

// Filled in by the makeTranscriber seam below. The unique_ptr handed to the controller owns the
// object; this only watches it and turns null when it is destroyed.
QPointer<ScriptedTranscriber> g_transcriber;

// Both slides carry the same text. There are two so that goLive(1, 1) can move within a cue
// without leaving it.
ryx::Cue cue(const QString& id, const QString& title, ryx::CueKind kind)
{
    ryx::Cue made;
    made.id = id;
    made.title = title;
    made.kind = kind;
    ryx::Slide slide;
    slide.lines = {title};
    made.slides = {slide, slide};
    return made;
}

} // namespace

class DetectionTelemetryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        KELVANE_REQUIRE_ISOLATED_NETWORK();
        shelltest::prepareApplication();
        // Installed before the test opens its window, so the controller that window holds is built
        // from these seams and not from real audio and model code.
        DetectionController::setDefaultSeamsForTest([] {
            DetectionController::Seams seams = ryx::test::modelFreeSeams();
            seams.makeTranscriber = []() -> std::unique_ptr<ryx::Transcriber> {
                auto made = std::make_unique<ScriptedTranscriber>();
                made->needs = false;
                // Taken before ownership moves out with the return, as this is the test's only way
                // to emit transcripts and set stats on the controller's transcriber.
                g_transcriber = made.get();
                return made;
            };
            // This second transcriber is deliberately not stored in g_transcriber, so the text the
            // test emits comes from the main one.
            seams.makeSongEarTranscriber = []() -> std::unique_ptr<ryx::Transcriber> {
                return std::make_unique<ScriptedTranscriber>();
            };
            seams.canIdentifySong = [] { return false; };
            return seams;
        });
    }

    void cleanupTestCase()
    {
        // Seams and endpoint are process-wide, so both are put back once the tests are done.
        DetectionController::setDefaultSeamsForTest({});
        ryx::GatewayClient::restoreBuildEndpoint();
    }

    void sessionSendsNoPersonalData();
};

void DetectionTelemetryTest::sessionSendsNoPersonalData()
{
    FakeGateway fake;
    QVERIFY2(fake.start(), qPrintable(fake.error()));
    // How the events are split into batches is not fixed here. Four replies are queued, and the
    // checks below join whatever batches arrive.
    for (int i = 0; i < 4; ++i)
        fake.enqueueFor(kBatchPath, FakeReply::json("{}"));
    // Has to come before telemetry starts and the account signs in, so that their requests go to
    // the fake.
    ryx::GatewayClient::overrideEndpointForTests({fake.baseUrl(), {FakeGateway::certificate()}, 30000});

    auto window = shelltest::openWindow([] {
        QSettings settings;
        settings.setValue(u"telemetry/consent"_s, u"granted"_s);
        settings.setValue(u"telemetry/titles"_s, false);
    });
    // The test writes its own detection settings only after this key has appeared, so they land
    // after the start-up step that stores it.
    QVERIFY(QTest::qWaitFor([] { return QSettings().contains(u"detection/modelOperatorChose"_s); }));
    // Lies under the home directory on purpose: the reported model must be just "ggml-base.en",
    // without folder or ".bin", and the full path is searched for at the end.
    const QString modelPath = QDir::homePath() + u"/Models/ggml-base.en.bin"_s;
    QSettings().setValue(u"detection/modelPath"_s, modelPath);
    QSettings().setValue(u"detection/language"_s, u"en"_s);
    // Started before the first cue goes live, because that change is expected as the first event.
    Telemetry::instance().start();
    ryx::AccountSession::instance().setSignedIn(kEmail, kToken);

    ryx::KelvaneEngine* engine = window->engine();
    // The kinds differ so the reports can be told apart: the Custom cue c1 must come out as
    // "generic" and the Song cue c2 as "song".
    engine->appendCue(cue(u"c0"_s, u"How Great Thou Art"_s, ryx::CueKind::Song));
    engine->appendCue(cue(u"c1"_s, u"Amazing Grace"_s, ryx::CueKind::Custom));
    engine->appendCue(cue(u"c2"_s, u"Blessed Assurance"_s, ryx::CueKind::Song));
    engine->goLive(0, 0);
    // The event loop gets a turn after each live change, so anything posted by one is handled
    // before the next.
    QCoreApplication::processEvents();

    DetectionController* detection = window->detectionController();
    detection->start();
    // start() has to have asked the seam for a transcriber; without one, the emit below would go
    // through a null pointer.
    QVERIFY(g_transcriber);
    const QString heard = u"through many dangers toils and snares"_s;
    int finals = 0;
    // The comparison adds 1 for a final transcript and 0 for other calls. The recorder refers to
    // the local counter, so it is cleared once the count is reached.
    ryx::DetectionQuality::instance().setRecorderForTest([&finals](const QString& call, const QVariantList&) {
        finals += call == u"noteFinalTranscript"_s;
    });
    emit g_transcriber->finalText(heard);
    QTRY_COMPARE(finals, 1);
    ryx::DetectionQuality::instance().setRecorderForTest({});
    // A match as the controller makes one: the cue goes live, then the jump is announced.
    engine->goLive(1, 0);
    // The confidence has three decimals to show rounding: 0.876 has to be reported as 0.88.
    emit detection->jumped(1, 0, 0.876);
    QCoreApplication::processEvents();
    // Later, the operator steps through the matched cue, then takes another.
    QTest::qWait(1600);
    // Same cue, second slide: expected as a cue_change by the operator, with no detect_correct
    // after it.
    engine->goLive(1, 1);
    QCoreApplication::processEvents();
    // Leaving the matched cue for c2 is what counts as the correction, so detect_correct follows
    // this cue_change.
    engine->goLive(2, 0);
    QCoreApplication::processEvents();
    // Set before the stop because engine_health is expected right ahead of detect_stop. The
    // leading 0.5 is the value checked as "rtf".
    g_transcriber->stats = {0.5, 1, 2, 0, 7};
    detection->stop(u"test"_s);
    // The window asks the gateway for other things too; only the batches matter here.
    const auto batches = [&fake] {
        QList<ryx::test::FakeRequest> found;
        for (const ryx::test::FakeRequest& request : fake.requests()) {
            if (request.path == kBatchPath)
                found.append(request);
        }
        return found;
    };
    // Two waits: a batch must first have reached the fake, and then no upload may still be
    // running, or the events could be read half delivered.
    QVERIFY(QTest::qWaitFor([&] { return !batches().isEmpty(); }));
    QVERIFY(QTest::qWaitFor([] { return !Telemetry::instance().uploadInFlight(); }));

    QStringList names;
    // Runs parallel to names: props.at(i) belongs to the event names.at(i).
    QList<QJsonObject> props;
    QByteArray everything;
    for (const ryx::test::FakeRequest& request : batches()) {
        QCOMPARE(request.header("Authorization"), "Bearer " + kToken.toUtf8());
        everything += request.target;
        for (auto it = request.headers.cbegin(); it != request.headers.cend(); ++it) {
            // The token is checked above and left out of the searched text, so finding it there
            // later means it was sent somewhere else as well.
            if (it.key() != "authorization")
                everything += it.key() + ": " + it.value() + '\n';
        }
        everything += request.body;
        const QJsonObject batch = QJsonDocument::fromJson(request.body).object();
        for (const QJsonValue& each : batch.value(u"events"_s).toArray()) {
            names.append(each[u"name"_s].toString());
            props.append(each[u"props"_s].toObject());
        }
    }
    // In order: c0 live, detection started, the match and its cue_change, the slide step, the move
    // to c2 with its correction, then the two events of the stop.
    QCOMPARE(names, (QStringList{u"cue_change"_s, u"detect_start"_s, u"detect_match"_s, u"cue_change"_s,
                                 u"cue_change"_s, u"cue_change"_s, u"detect_correct"_s, u"engine_health"_s,
                                 u"detect_stop"_s}));
    QCOMPARE(props.at(1).value(u"engine"_s).toString(), u"whisperkit"_s);
    QCOMPARE(props.at(1).value(u"model"_s).toString(), u"ggml-base.en"_s);
    QCOMPARE(props.at(1).value(u"lang"_s).toString(), u"en"_s);
    QCOMPARE(props.at(2).value(u"cue_kind"_s).toString(), u"generic"_s);
    QCOMPARE(props.at(2).value(u"conf"_s).toDouble(), 0.88);
    QVERIFY(props.at(2).contains(u"latency_ms"_s));
    // Titles were withheld in the settings, so the key itself must be absent, not merely empty.
    QVERIFY(!props.at(2).contains(u"title"_s));
    QCOMPARE(props.at(3).value(u"source"_s).toString(), u"detection"_s);
    // Its own slides are the operator's, but correct nothing; another cue does.
    QCOMPARE(props.at(4).value(u"source"_s).toString(), u"operator"_s);
    QCOMPARE(props.at(5).value(u"cue_kind"_s).toString(), u"song"_s);
    QCOMPARE(props.at(6).value(u"kind"_s).toString(), u"manual"_s);
    QCOMPARE(props.at(7).value(u"rtf"_s).toDouble(), 0.5);
    // One jump gives one match, and only the move to c2 counts against it; the slide step does
    // not.
    QCOMPARE(props.at(8).value(u"matches"_s).toInt(), 1);
    QCOMPARE(props.at(8).value(u"corrections"_s).toInt(), 1);

    // The bearer token is the one account datum sent.
    const QString text = QString::fromUtf8(everything);
    QStringList personal{kEmail, ryx::deviceId(), QDir::homePath(), modelPath, heard, u"Amazing Grace"_s,
                         u"How Great Thou Art"_s, u"Blessed Assurance"_s, kToken};
    for (const QString& name : {qEnvironmentVariable("USER"), QSysInfo::machineHostName(), QHostInfo::localHostName()}) {
        // A name this short could turn up by chance in an id.
        if (name.size() >= 4)
            personal.append(name);
    }
    for (const QString& datum : std::as_const(personal)) {
        // An empty datum is skipped because every string contains the empty one. Case is ignored,
        // since a host name may be sent in another case.
        if (!datum.isEmpty())
            QVERIFY2(!text.contains(datum, Qt::CaseInsensitive), qPrintable(datum));
    }
    // The session is a process-wide singleton, so the account is not left signed in.
    ryx::AccountSession::instance().signOut();
}

QTEST_MAIN(DetectionTelemetryTest)
#include "tst_detectiontelemetry.moc"
