// The cloud speech key an earlier version left in the settings: moved into the keychain
// once at start-up whatever the speech engine, and never used from the settings. Built
// twice: with an unlocked gnome-keyring on a private session bus, and on a bus with no
// secret service at all (KELVANE_TEST_KEYRING says which).
#include "speech/cloud/CloudSpeechKey.h"
#include "speech/cloud/DeepgramTranscriber.h"

#include "common/PulseSinks.h"
#include "common/SineMicrophone.h"
#include "model/secrets/SecretStore.h"
#include "services/AccountSession.h"
#include "speech/FakeSpeechService.h"

#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::FakeSpeechService;

namespace {

const QString kPlainKey = u"4be2-77aa-90cd-e1f3"_s;
const QByteArray kDigits = "4be277aa90cde1f3";

bool keychainAbsent()
{
    return qgetenv("KELVANE_TEST_KEYRING") == "absent";
}

std::optional<SecretStore::Result> await(const std::function<void(QObject*, SecretStore::Callback)>& call)
{
    std::optional<SecretStore::Result> result;
    QObject context;
    call(&context, [&](const SecretStore::Result& r) { result = r; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        return std::nullopt;
    return result;
}

QString keychainKey()
{
    const auto result = await([](QObject* c, SecretStore::Callback done) {
        SecretStore::read(CloudSpeechKey::name(), c, std::move(done));
    });
    return result && result->status == SecretStore::Status::Ok ? result->secret : u"<none>"_s;
}

bool settingsFileHolds(const QByteArray& text)
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text);
}

} // namespace

class CloudKeyTest : public QObject {
    Q_OBJECT

    ryx::test::SineMicrophone m_mic;

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QVERIFY(qEnvironmentVariableIsSet("KELVANE_TEST_KEYRING"));
        DeepgramTranscriber::setDelayScaleForTests(0.05);
        QVERIFY(m_mic.start(u"sine"_s));
    }

    void init()
    {
        QSettings settings;
        settings.clear();
        settings.setValue(u"detection/audioInputId"_s, u"sine"_s);
        AccountSession::instance().signOut();
        if (!keychainAbsent()) {
            QVERIFY(await([](QObject* c, SecretStore::Callback done) {
                SecretStore::remove(CloudSpeechKey::name(), c, std::move(done));
            }));
        }
        // As a settings file of an earlier version has it; the backend is the default one.
        QSettings().setValue(CloudSpeechKey::name(), kPlainKey);
        QVERIFY(settingsFileHolds(kDigits.left(4)));
    }

    // What a start does with the plain key: into the keychain and out of the settings file,
    // or, with no keychain, left where it is rather than lost.
    void startUp()
    {
        const auto moved = await([](QObject* c, SecretStore::Callback done) {
            CloudSpeechKey::moveToKeychain(c, std::move(done));
        });
        QVERIFY(moved);
        if (keychainAbsent()) {
            QCOMPARE(moved->status, SecretStore::Status::Unavailable);
            QCOMPARE(QSettings().value(CloudSpeechKey::name()).toString(), kPlainKey);
            return;
        }
        QCOMPARE(moved->status, SecretStore::Status::Ok);
        QCOMPARE(keychainKey(), kPlainKey);
        QVERIFY(!QSettings().contains(CloudSpeechKey::name()));
        QVERIFY(!settingsFileHolds(kDigits.left(4)));
        QVERIFY(!settingsFileHolds("4be2"));
    }

    // The engine streams with the key from the keychain; with no keychain it streams with
    // nothing and says why.
    void engineUsesOnlyTheKeychain()
    {
        FakeSpeechService service;
        QSettings().setValue(DeepgramTranscriber::endpointSettingKey(), service.url().toString());
        DeepgramTranscriber engine(u"auto"_s);
        QSignalSpy lost(&engine, &Transcriber::captureLost);
        engine.start();
        if (keychainAbsent()) {
            QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
            QCOMPARE(lost.first().first().toString(), u"the keychain did not answer and nobody is signed in"_s);
            QTest::qWait(300);
            QCOMPARE(service.count(), 0);
        } else {
            QVERIFY(service.waitForConnections(1, 10000));
            QCOMPARE(service.at(0).authorization, "Token " + kDigits);
            QTRY_VERIFY(!QSettings().contains(CloudSpeechKey::name()));
        }
        engine.stop();
    }
};

KELVANE_PULSE_TEST_MAIN(CloudKeyTest)

#include "tst_cloudkey.moc"
