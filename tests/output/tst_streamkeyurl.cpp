// A stream key that comes inside the URL: in a query string or with no application path,
// FFmpeg's log lines still never show it, and a whole URL pasted into the server field
// leaves its key in the keychain (gnome-keyring on a private session bus), not in the
// settings file.
#include "StreamPanelSupport.h"

#include "../common/FfmpegLog.h"
#include "../common/RtmpServer.h"
#include "output/stream/RtmpStreamOutput.h"

#include <QApplication>
#include <QClipboard>
#include <QSettings>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace streamtest;

class StreamKeyUrlTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        installLogCapture();
        QVERIFY(m_server.start());
    }

    void cleanupTestCase() { m_server.stop(); }

    void init()
    {
        QSettings().clear();
        capturedLog().clear();
    }

    void ffmpegNeverLogsKey_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("query string") << u"rtmp://127.0.0.1:%1/live?key=Qq9SecretA"_s << QByteArray("Qq9SecretA");
        QTest::newRow("no application path") << u"rtmp://127.0.0.1:%1/Pp9SecretB"_s << QByteArray("Pp9SecretB");
    }

    // Every line FFmpeg logs at debug level while it opens the destination.
    void ffmpegNeverLogsKey()
    {
        QFETCH(QString, url);
        QFETCH(QByteArray, key);
        const QByteArray text = ryx::test::ffmpegDebugLog([&] {
            // Whether the server takes the stream or not, the handshake names the URL's parts.
            RtmpStreamOutput output;
            StreamSettings settings;
            settings.url = url.arg(m_server.port());
            settings.width = 320;
            settings.height = 180;
            settings.channels = 0;
            output.setIoTimeoutMs(3000);
            if (output.open(settings))
                output.close();
        });
        QVERIFY2(text.contains("rtmp"), "FFmpeg logged nothing");
        QVERIFY(!text.contains(key));
        QVERIFY(text.contains("****"));
    }

    void pastedUrl_data()
    {
        QTest::addColumn<bool>("paste"); // else typed, then Enter
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("key");
        const QString path = u"rtmp://ingest.test/live2/xk4m-83jd-secret"_s;
        const QString query = u"rtmps://ingest.test/app?key=Tq83secret"_s;
        QTest::newRow("pasted, key in the path") << true << path << u"rtmp://ingest.test/live2"_s
                                                 << u"xk4m-83jd-secret"_s;
        QTest::newRow("pasted, key in the query") << true << query << u"rtmps://ingest.test"_s
                                                  << u"app?key=Tq83secret"_s;
        QTest::newRow("typed, key in the path") << false << path << u"rtmp://ingest.test/live2"_s
                                                << u"xk4m-83jd-secret"_s;
    }

    // The field keeps the server, the key field and the keychain the key, and the stream
    // still goes to the whole URL.
    void pastedUrl()
    {
        QFETCH(bool, paste);
        QFETCH(QString, url);
        QFETCH(QString, server);
        QFETCH(QString, key);
        const QString secret = key.mid(key.lastIndexOf(u'=') + 1);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        QTest::qWait(200);
        QLineEdit* field = urlField(dialog);
        if (paste) {
            QGuiApplication::clipboard()->setText(url);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QVERIFY(!settingsFileHolds(secret));
        } else {
            retype(field, url);
        }
        QCOMPARE(field->text(), server);
        QCOMPARE(keyField(dialog)->text(), key);
        auto* note = dialog.findChild<QLabel*>(u"streamUrlNote"_s);
        QVERIFY(note && note->isVisible());
        QCOMPARE(note->text(), u"The stream key was taken out of this address and put in the Stream Key field below."_s);
        QTRY_COMPARE_WITH_TIMEOUT(keychainKey(), key, 10000);
        QCOMPARE(QSettings().value(u"stream/rtmpUrl"_s).toString(), server);
        QVERIFY(!settingsFileHolds(secret));

        QTest::mouseClick(goLiveButton(dialog), Qt::LeftButton);
        QTRY_COMPARE(rig.log->openCalls().size(), 1);
        QCOMPARE(rig.log->openCalls().first().url, url);
        rig.controller.stop();
        QVERIFY(!capturedLog().join(u'\n').contains(secret));
    }

    // An address an earlier version saved whole gives up its key when the dialog opens.
    void savedUrlWithKey()
    {
        QSettings().setValue(u"stream/rtmpUrl"_s, u"rtmp://ingest.test/live2/old-9f2k-secret"_s);
        Rig rig;
        StreamPanelDialog dialog(&rig.controller, &rig.engine);
        dialog.show();
        QCOMPARE(urlField(dialog)->text(), u"rtmp://ingest.test/live2"_s);
        QTRY_COMPARE_WITH_TIMEOUT(keychainKey(), u"old-9f2k-secret"_s, 10000);
        QTRY_COMPARE(keyField(dialog)->text(), u"old-9f2k-secret"_s);
        QVERIFY(!settingsFileHolds(u"old-9f2k-secret"_s));
    }

private:
    ryx::test::RtmpServer m_server;
};

QTEST_MAIN(StreamKeyUrlTest)
#include "tst_streamkeyurl.moc"
