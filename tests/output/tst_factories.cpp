// The speech backend chosen by "detection/backend", the two trivial backends' behaviour,
// the sample phrases' order across a restart, and the options given to the local recogniser.
#include "output/BackendFactories.h"
#include "output/TranscriberOptions.h"
#include "speech/NullTranscriber.h"
#include "speech/SamplePhrasesTranscriber.h"
#include "speech/cloud/DeepgramTranscriber.h"

#include <QCoreApplication>
#include <QSet>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

const QString kBackendKey = u"detection/backend"_s;
const QString kFirst = u"amazing grace how sweet the sound"_s;
const QString kSecond = u"that saved a wretch like me"_s;

// Every signal of the interface, in the order it arrived.
void record(Transcriber& t, QStringList& log)
{
    // The transcriber is both sender and context, so these connections last as long as it does.
    // The lambdas write through a reference: the log must outlive the last signal the transcriber
    // can emit.
    QObject::connect(&t, &Transcriber::partial, &t, [&log](const QString& s) { log << u"partial:"_s + s; });
    QObject::connect(&t, &Transcriber::finalText, &t, [&log](const QString& s) { log << u"final:"_s + s; });
    QObject::connect(&t, &Transcriber::audioCaptured, &t, [&log] { log << u"audio"_s; });
    QObject::connect(&t, &Transcriber::captureLost, &t, [&log] { log << u"lost"_s; });
    QObject::connect(&t, &Transcriber::captureRecovered, &t, [&log] { log << u"recovered"_s; });
    QObject::connect(&t, &Transcriber::audioStateChanged, &t, [&log] { log << u"state"_s; });
    QObject::connect(&t, &Transcriber::modelPreparing, &t, [&log] { log << u"preparing"_s; });
    QObject::connect(&t, &Transcriber::modelPreloaded, &t, [&log] { log << u"preloaded"_s; });
}

// The prefix is six characters long, so "final:amazing grace" gives "amazing grace". Order is kept
// and other entries are dropped, which makes the size of the result the number of phrases finished
// so far.
QStringList finals(const QStringList& log)
{
    QStringList result;
    for (const QString& entry : log)
        if (entry.startsWith(u"final:"_s))
            result << entry.mid(6);
    return result;
}

} // namespace

class FactoriesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A default-constructed QSettings finds its storage by these two names, so they are set
        // before backendSetting() opens one.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    void backendSetting_data()
    {
        // A QVariant column lets an invalid value stand for an absent key, which a plain QString
        // column could not tell from an empty entry. The expected class is spelled with its
        // namespace, as the meta object reports it.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stub") << QVariant(u"stub"_s) << u"ryx::SamplePhrasesTranscriber"_s;
        QTest::newRow("blank before stub") << QVariant(u" stub"_s) << u"ryx::NullTranscriber"_s;
        QTest::newRow("capital S") << QVariant(u"Stub"_s) << u"ryx::NullTranscriber"_s;
        QTest::newRow("stub and blank") << QVariant(u"stub "_s) << u"ryx::NullTranscriber"_s;
        // A stored empty string and an absent key part ways here: the first is treated like an
        // unknown backend and gives the null one, the second selects the local recogniser.
        QTest::newRow("empty") << QVariant(QString()) << u"ryx::NullTranscriber"_s;
        QTest::newRow("unknown") << QVariant(u"sample"_s) << u"ryx::NullTranscriber"_s;
        QTest::newRow("absent") << QVariant() << u"ryx::WhisperCppTranscriber"_s;
        QTest::newRow("whisperkit") << QVariant(u"whisperkit"_s) << u"ryx::WhisperCppTranscriber"_s;
        QTest::newRow("deepgram") << QVariant(u"deepgram"_s) << u"ryx::DeepgramTranscriber"_s;
    }

    void backendSetting()
    {
        QFETCH(QVariant, value);
        QFETCH(QString, expected);
        QSettings settings;
        if (value.isValid())
            settings.setValue(kBackendKey, value);
        else
            settings.remove(kBackendKey);
        settings.sync();

        const std::unique_ptr<Transcriber> t = makeTranscriber();
        QCOMPARE(t ? QString::fromLatin1(t->metaObject()->className()) : u"<none>"_s, expected);
        if (t)
            QCOMPARE(t->parent(), nullptr);
        if (const auto* cloud = qobject_cast<DeepgramTranscriber*>(t.get()))
            QCOMPARE(cloud->mode(), u"auto"_s);
        // A failed comparison returns before this line; the next row is not affected, because it
        // sets or removes the key itself.
        settings.remove(kBackendKey);
    }

    // The song ear listens like the detection recogniser; the operator's has its own tuning.
    void localRecognisers()
    {
        const std::unique_ptr<Transcriber> ear = makeSongEarTranscriber();
        const std::unique_ptr<Transcriber> op = makeOperatorTranscriber();
        const auto* earEngine = qobject_cast<WhisperCppTranscriber*>(ear.get());
        const auto* opEngine = qobject_cast<WhisperCppTranscriber*>(op.get());
        QVERIFY(earEngine && opEngine);
        QCOMPARE(earEngine->options(), defaultTranscriberOptions());
        QCOMPARE(opEngine->options(), operatorTranscriberOptions());
        QCOMPARE(ear->parent(), nullptr);
        QCOMPARE(op->parent(), nullptr);
        QVERIFY(ear->needsModel());
        QVERIFY(!ear->isRunning());
    }

    void trivialBackends_data()
    {
        QTest::addColumn<bool>("sample");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<bool>("runsAfterStart");
        QTest::newRow("sample phrases") << true << true << true;
        QTest::newRow("null") << false << false << false;
    }

    void trivialBackends()
    {
        QFETCH(bool, sample);
        QFETCH(bool, loads);
        QFETCH(bool, runsAfterStart);
        std::unique_ptr<Transcriber> t;
        if (sample)
            t = std::make_unique<SamplePhrasesTranscriber>();
        else
            t = std::make_unique<NullTranscriber>();
        QStringList log;
        record(*t, log);

        QCOMPARE(t->takeStats(), TranscriberStats{});
        QCOMPARE(t->realtimeFactor(), 0.0);
        QCOMPARE(t->loadModel(QString()), loads);
        // A path to no file gives the same answer as an empty one: for these two backends the
        // result depends on the class, not on the path.
        QCOMPARE(t->loadModel(u"/no/such/model.bin"_s), loads);
        QVERIFY(!t->needsModel());
        // None of these calls may start the backend or emit a signal: isRunning() is checked next,
        // and the log has to be empty still after start().
        t->preloadModel(u"/no/such/model.bin"_s);
        t->setSongLocked(true);
        t->setPowerConstrained(true);
        QVERIFY(!t->isRunning());

        t->start();
        QCOMPARE(t->isRunning(), runsAfterStart);
        // Nothing is said at start: the first phrase waits a whole interval.
        QCoreApplication::processEvents();
        QCOMPARE(log, QStringList());
        QCOMPARE(t->takeStats(), TranscriberStats{});
        t->stop();
        QVERIFY(!t->isRunning());
        // A second stop() on a stopped backend has to be harmless, also for the null one, which
        // never ran.
        t->stop();
        QVERIFY(!t->isRunning());
    }

    void samplePhrases()
    {
        SamplePhrasesTranscriber t;
        QCOMPARE(t.phraseInterval(), 4000);
        // Ten milliseconds instead of four seconds bring the eight phrases of the restart down to
        // about 80 ms.
        t.setPhraseInterval(10);
        QStringList log;
        record(t, log);

        // First run: the second start, after the first phrase, must not restart the cycle;
        // stopped after two phrases (the 9 s of a real run).
        auto firstRun = std::make_unique<QObject>();
        // firstRun serves as the context object: destroying it later cuts this handler off. Left
        // connected, it would stop the restarted run at its second phrase, and the wait for eight
        // would fail. record() connected first, so the log already holds the phrase when the
        // handler counts it.
        connect(&t, &Transcriber::finalText, firstRun.get(), [&t, &log] {
            const qsizetype said = finals(log).size();
            if (said == 1)
                t.start();
            if (said == 2)
                t.stop();
        });
        t.start();
        QTRY_VERIFY(!t.isRunning());
        // Five intervals of 10 ms: a timer that survived stop() would have added a third phrase by
        // now.
        QTest::qWait(50);
        QCOMPARE(log, (QStringList{u"partial:"_s + kFirst, u"final:"_s + kFirst,
                                   u"partial:"_s + kSecond, u"final:"_s + kSecond}));

        // A restart begins again with the first phrase, and the eighth repeats it.
        firstRun.reset();
        log.clear();
        t.start();
        // The poll may see more than eight phrases, so the checks below go by index, not by total
        // size.
        QTRY_VERIFY(finals(log).size() >= 8);
        t.stop();
        const QStringList said = finals(log);
        QCOMPARE(said.at(0), kFirst);
        QCOMPARE(said.at(1), kSecond);
        QCOMPARE(said.at(3), u"turn with me to john chapter three verse sixteen"_s);
        QCOMPARE(said.at(6), u"let us read from romans eight twenty eight"_s);
        QCOMPARE(said.at(7), kFirst);
        // Seven distinct phrases, together with the eighth equal to the first, show a cycle of
        // seven.
        QCOMPARE(QSet<QString>(said.begin(), said.begin() + 7).size(), 7);
        QVERIFY(!t.isRunning());
    }

    void recogniserOptions()
    {
        const WhisperCppTranscriber::Options standard = defaultTranscriberOptions();
        QCOMPARE(standard, WhisperCppTranscriber::Options{});
        QCOMPARE(standard.language, QString());
        QVERIFY(standard.carryPrompt);
        QVERIFY(standard.usePreferredInput);
        QVERIFY(standard.vadFromSettings);
        QVERIFY(standard.vad.enabled);
        QCOMPARE(standard.vad.silenceFloor, 0.006f);
        QCOMPARE(standard.vad.bypassCeiling, 0.04f);
        QCOMPARE(standard.vad.speechThreshold, 0.25f);

        const WhisperCppTranscriber::Options op = operatorTranscriberOptions();
        QCOMPARE(op.language, u"en"_s);
        QVERIFY(!op.carryPrompt);
        QVERIFY(!op.usePreferredInput);
        QVERIFY(!op.vadFromSettings);
        QVERIFY(op.vad.enabled);
        // Both levels lie below the standard ones, 0.005 against 0.006 and 0.02 against 0.04; the
        // speech threshold is the same 0.25.
        QCOMPARE(op.vad.silenceFloor, 0.005f);
        QCOMPARE(op.vad.bypassCeiling, 0.02f);
        QCOMPARE(op.vad.speechThreshold, 0.25f);
    }
};

// Creates a QCoreApplication, which is enough for timers and queued signals, so the tests need no
// display.
QTEST_GUILESS_MAIN(FactoriesTest)
#include "tst_factories.moc"
