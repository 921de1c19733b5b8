// The stream key when no keychain answers: a session bus without a secret service. The
// store reports it, and the Stream dialog keeps the key for this run only, in memory.
#include "StreamPanelSupport.h"

#include "model/secrets/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace streamtest;

namespace {

const QString kMessage = u"Couldn't keep the stream key in the system keychain; it is used until Kelvane closes."_s;

} // namespace

class NoKeychainTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }

    void storeReportsUnavailable_data()
    {
        QTest::addColumn<int>("operation");
        QTest::newRow("read") << 0;
        QTest::newRow("write") << 1;
        QTest::newRow("remove") << 2;
    }
    void storeReportsUnavailable()
    {
        QFETCH(int, operation);
        QObject context;
        std::optional<SecretStore::Result> result;
        auto done = [&](const SecretStore::Result& r) { result = r; };
        if (operation == 0)
            SecretStore::read(u"stream/rtmpKey"_s, &context, done);
        else if (operation == 1)
            SecretStore::write(u"stream/rtmpKey"_s, u"s3cret"_s, &context, done);
        else
            SecretStore::remove(u"stream/rtmpKey"_s, &context, done);
        QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 30000);
        QCOMPARE(result->status, SecretStore::Status::Unavailable);
        QVERIFY(!result->error.isEmpty());
        QVERIFY(result->secret.isEmpty());
    }

    // The message shows, nothing is written anywhere, and the key still serves this run:
    // the stream uses it and the next dialog has it.
    void keyKeptForThisRun()
    {
        const QString key = u"live_run_only_93c1"_s;
        Rig rig;
        {
            StreamPanelDialog dialog(&rig.controller, &rig.engine);
            dialog.show();
            QTRY_COMPARE_WITH_TIMEOUT(statusLabel(dialog)->text(), kMessage, 30000);
            QVERIFY(statusLabel(dialog)->styleSheet().contains(u"#f59e0b"_s));
            retype(keyField(dialog), key);
            retype(urlField(dialog), u"rtmp://ingest.test/live2"_s);
            QTest::mouseClick(goLiveButton(dialog), Qt::LeftButton);
            QTRY_COMPARE(rig.controller.status(), StreamController::Live);
            QCOMPARE(rig.log->openCalls().first().url, u"rtmp://ingest.test/live2/"_s + key);
            rig.controller.stop();
        }
        StreamPanelDialog next(&rig.controller, &rig.engine);
        next.show();
        QCOMPARE(keyField(next)->text(), key);
        QTRY_COMPARE_WITH_TIMEOUT(statusLabel(next)->text(), kMessage, 30000);
        QCOMPARE(keyField(next)->text(), key);

        QVERIFY(!QSettings().contains(u"stream/rtmpKey"_s));
        QVERIFY(!settingsFileHolds(key));
        const QString keyrings = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                               + u"/keyrings"_s;
        QVERIFY(!QDir(keyrings).exists());
    }

    // A key an earlier version left in the settings stays there, and is used, until a
    // keychain takes it.
    void legacyKeyStaysWithoutKeychain()
    {
        QSettings().setValue(u"stream/rtmpKey"_s, u"old_settings_key"_s);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        QTRY_COMPARE_WITH_TIMEOUT(statusLabel(dialog)->text(), kMessage, 30000);
        QCOMPARE(QSettings().value(u"stream/rtmpKey"_s).toString(), u"old_settings_key"_s);
    }
};

QTEST_MAIN(NoKeychainTest)
#include "tst_nokeychain.moc"
