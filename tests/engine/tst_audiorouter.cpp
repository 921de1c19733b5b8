// The audio router on the devices of a private PulseAudio server: role and fallback
// resolution, the translation and azimuth settings with their key rules, and how device
// changes are noticed and debounced.
#include "common/PulseSinks.h"

#include "engine/audio/AudioRouter.h"

#include <QCoreApplication>
#include <QMediaDevices>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// A full copy of the stored keys and values lets a test compare the settings before and after a
// call in one go, so a write to an unexpected key shows as well.
QMap<QString, QVariant> allSettings()
{
    QSettings settings;
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

class AudioRouterTest : public QObject {
    Q_OBJECT

private slots:
    // The application names come first because a default-constructed QSettings takes its location
    // from them. The router is first asked for after the sinks are listed, so plugging them does
    // not count as a device change in the tests.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        // Checked before any sink is plugged: the rows below name default_out as the device front
        // of house falls back to.
        QCOMPARE(QMediaDevices::defaultAudioOutput().id(), QByteArray("default_out"));
        m_sinks.plug(u"foh"_s);
        m_sinks.plug(u"monitor"_s);
        QVERIFY(test::PulseSinks::waitListed(u"monitor"_s, true));
        router = AudioRouter::instance();
    }

    // The router is one instance for the whole run, so clearing the settings is what gives each
    // test function and data row unassigned roles to start from.
    void init() { QSettings().clear(); }

    void roleNames()
    {
        QCOMPARE(audioRoleName(FrontOfHouse), u"foh"_s);
        QCOMPARE(audioRoleName(StageMonitor), u"monitor"_s);
        QCOMPARE(audioRoleName(Binaural), u"binaural"_s);
        // The two name functions treat an unknown number differently: the settings name becomes
        // that of front of house, the display name is empty.
        QCOMPARE(audioRoleName(7), u"foh"_s);
        QCOMPARE(AudioRouter::roleDisplayName(Binaural), u"Binaural / headphones"_s);
        QCOMPARE(AudioRouter::roleDisplayName(-1), QString());
    }

    void resolution_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QByteArray>("assigned");
        QTest::addColumn<QByteArray>("forRole");
        QTest::addColumn<QByteArray>("playback");
        QTest::addColumn<bool>("fellBack");
        QTest::addColumn<bool>("missing");
        // An empty id stands for a null device.
        QTest::newRow("foh unassigned") << int(FrontOfHouse) << QByteArray() << QByteArray("default_out")
                                        << QByteArray("default_out") << false << false;
        // When the assigned device is present, the strict lookup and the playback lookup agree,
        // and neither flag is raised.
        QTest::newRow("foh connected") << int(FrontOfHouse) << QByteArray("foh") << QByteArray("foh")
                                       << QByteArray("foh") << false << false;
        // The one row where the lookups differ: deviceForRole gives a null device, while
        // playbackDevice gives default_out and reports the fallback.
        QTest::newRow("foh not connected") << int(FrontOfHouse) << QByteArray("gone") << QByteArray()
                                           << QByteArray("default_out") << true << true;
        QTest::newRow("monitor unassigned") << int(StageMonitor) << QByteArray() << QByteArray()
                                            << QByteArray() << false << false;
        QTest::newRow("monitor connected") << int(StageMonitor) << QByteArray("monitor")
                                           << QByteArray("monitor") << QByteArray("monitor") << false << false;
        // The monitor has no fallback. With its device gone it plays nowhere and counts as
        // missing, whereas the unassigned row above is not missing.
        QTest::newRow("monitor not connected") << int(StageMonitor) << QByteArray("gone") << QByteArray()
                                               << QByteArray() << false << true;
        QTest::newRow("binaural unassigned") << int(Binaural) << QByteArray() << QByteArray()
                                             << QByteArray() << false << false;
    }

    void resolution()
    {
        QFETCH(int, role);
        QFETCH(QByteArray, assigned);
        router->setRoleDevice(role, assigned);
        QTEST(router->roleDeviceId(role), "assigned");
        QTEST(router->deviceForRole(role).id(), "forRole");
        // Ties a null device to an empty id, which is what lets the table write null devices as
        // empty byte arrays.
        QCOMPARE(router->deviceForRole(role).isNull(), router->deviceForRole(role).id().isEmpty());
        // Starts as true so that the rows expecting false fail if playbackDevice leaves the flag
        // untouched.
        bool fellBack = true;
        QTEST(router->playbackDevice(role, &fellBack).id(), "playback");
        QTEST(fellBack, "fellBack");
        QTEST(router->isAssignedDeviceMissing(role), "missing");
    }

    void clearingRoleRemovesKey()
    {
        router->setRoleDevice(StageMonitor, "monitor");
        QVERIFY(QSettings().contains(u"audio/role/monitor"_s));
        // Created after the first assignment, so it counts two calls: setting the same device
        // again, which is still announced, and clearing it.
        QSignalSpy changed(router, &AudioRouter::changed);
        router->setRoleDevice(StageMonitor, "monitor");
        router->setRoleDevice(StageMonitor, {});
        QCOMPARE(changed.count(), 2);
        QVERIFY(!QSettings().contains(u"audio/role/monitor"_s));
    }

    void translationLanguages()
    {
        QSignalSpy changed(router, &AudioRouter::changed);
        // The language is trimmed and lower-cased, so this and the next call both mean "es". An
        // empty device lists the language without writing a device key, and the second call adds
        // no duplicate to the list.
        router->setTranslationDevice(u"  ES "_s, {});
        router->setTranslationDevice(u"es"_s, {});
        QCOMPARE(changed.count(), 2);
        QSettings settings;
        QCOMPARE(settings.value(u"audio/translationLanguages"_s).toStringList(), QStringList{u"es"_s});
        QVERIFY(!settings.contains(u"audio/translation/es"_s));

        router->setTranslationDevice(u"fr"_s, "monitor");
        // A route to an absent device is kept: the lookup gives a null device, but
        // translationRoutes still returns the stored id "gone".
        router->setTranslationDevice(u"de"_s, "gone");
        QCOMPARE(router->translationDevice(u" FR"_s).id(), QByteArray("monitor"));
        QVERIFY(router->translationDevice(u"de"_s).isNull());
        const QMap<QString, QByteArray> routes = router->translationRoutes();
        // The map sorts its keys, giving de, es, fr. The stored list keeps the order of adding,
        // es, fr, de, which is why fr, de is left after the removal below.
        QCOMPARE(routes.keys(), (QStringList{u"de"_s, u"es"_s, u"fr"_s}));
        QCOMPARE(routes.value(u"es"_s), QByteArray());
        QCOMPARE(routes.value(u"de"_s), QByteArray("gone"));

        // Gives "es" an azimuth and, on the next line, a device, so that the removal has both keys
        // to delete besides the list entry. All of it is announced by one signal.
        router->setAzimuth(u"es"_s, 30);
        router->setTranslationDevice(u"es"_s, "foh");
        changed.clear();
        router->removeTranslationLanguage(u"Es"_s);
        QCOMPARE(changed.count(), 1);
        QSettings after;
        QCOMPARE(after.value(u"audio/translationLanguages"_s).toStringList(), (QStringList{u"fr"_s, u"de"_s}));
        QVERIFY(!after.contains(u"audio/translation/es"_s));
        QVERIFY(!after.contains(u"audio/azimuth/es"_s));
    }

    void blankLanguageWritesNothing()
    {
        QSignalSpy changed(router, &AudioRouter::changed);
        // Trimming leaves an empty language. The call is then dropped whole: no key, no list entry
        // and no signal.
        router->setTranslationDevice(u"   "_s, "foh");
        QCOMPARE(changed.count(), 0);
        QVERIFY(allSettings().isEmpty());
    }

    void badKeysWriteNothing_data()
    {
        QTest::addColumn<QString>("language");
        // A slash separates groups in QSettings keys, so a language containing one could name a
        // key outside its own group, such as the audio/x seeded in the test.
        QTest::newRow("climbs out of the group") << u"es/../x"_s;
        QTest::newRow("backslash") << u"a\\b"_s;
        QTest::newRow("40 characters") << QString(40, u'a');
        // One character over the limit; longestKeyIsALanguage shows that 16 are accepted.
        QTest::newRow("17 characters") << QString(17, u'a');
        QTest::newRow("slash only") << u"/"_s;
    }

    void badKeysWriteNothing()
    {
        QFETCH(QString, language);
        // Neighbouring keys a bad language could reach.
        {
            QSettings settings;
            settings.setValue(u"audio/translationLanguages"_s, QStringList{u"es"_s});
            settings.setValue(u"audio/translation/es"_s, QByteArray("foh"));
            settings.setValue(u"audio/x"_s, QByteArray("foh"));
            settings.setValue(u"audio/azimuth/es"_s, 12.0);
        }
        // Taken after the seeding, so the comparison below covers the three calls that write,
        // including a removal that might delete a neighbour's key.
        const QMap<QString, QVariant> before = allSettings();
        QSignalSpy changed(router, &AudioRouter::changed);
        router->setTranslationDevice(language, "monitor");
        router->setAzimuth(language, 45);
        router->removeTranslationLanguage(language);
        QCOMPARE(allSettings(), before);
        QCOMPARE(changed.count(), 0);
        QVERIFY(router->translationDevice(language).isNull());
        // The seeded azimuth is 12, so a result of 0 shows that the lookup did not reach that
        // neighbour.
        QCOMPARE(router->azimuth(language), 0.0);
    }

    void longestKeyIsALanguage()
    {
        // Sixteen characters is the longest accepted language. Reading it back in upper case finds
        // the same key, and the last check shows that hyphen, underscore and digits pass the rule.
        const QString language(16, u'b');
        router->setTranslationDevice(language, "foh");
        QCOMPARE(router->translationDevice(language.toUpper()).id(), QByteArray("foh"));
        QCOMPARE(AudioRouter::normalizedLanguage(u" pt-BR_2 "_s), u"pt-br_2"_s);
    }

    void azimuthClamps_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<double>("stored");
        QTest::newRow("above") << 120.0 << 90.0;
        QTest::newRow("below") << -200.0 << -90.0;
        QTest::newRow("inside") << 45.5 << 45.5;
        QTest::newRow("lowest") << -90.0 << -90.0;
        // Comparisons with NaN are false, so an ordinary range check could let it through. This
        // row pins it to the lower bound, and a NaN is never stored.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << -90.0;
    }

    void azimuthClamps()
    {
        QFETCH(double, degrees);
        QSignalSpy changed(router, &AudioRouter::changed);
        // Written with a space and in capitals, then read back as "es": the azimuth key follows
        // the same normalization as the device key.
        router->setAzimuth(u" ES"_s, degrees);
        QCOMPARE(changed.count(), 1);
        QTEST(QSettings().value(u"audio/azimuth/es"_s).toDouble(), "stored");
        QTEST(router->azimuth(u"es"_s), "stored");
    }

    void spatialSwitch()
    {
        QVERIFY(!router->isSpatialEnabled());
        QSignalSpy changed(router, &AudioRouter::changed);
        router->setSpatialEnabled(true);
        router->setSpatialEnabled(true);
        // Setting the value it already has is announced too, so listeners must cope with a signal
        // that brings no change.
        QCOMPARE(changed.count(), 2);
        QVERIFY(router->isSpatialEnabled());
    }

    void reportFohFallback()
    {
        QSignalSpy fallback(router, &AudioRouter::fohFallbackChanged);
        // With no device assigned, playing on the default output is the normal case and not a
        // fallback, so there is nothing to report.
        router->reportFohFallback();
        QCOMPARE(fallback.count(), 0);
        // Assigning an absent device does not emit the fallback signal by itself. It comes from
        // the explicit reports below, once per call, without filtering repeats.
        router->setRoleDevice(FrontOfHouse, "gone");
        QCOMPARE(fallback.count(), 0);
        router->reportFohFallback();
        router->reportFohFallback();
        QCOMPARE(fallback.count(), 2);
        QCOMPARE(fallback.at(1).at(0).toBool(), true);
    }

    // Qt's PulseAudio back-end announces no device changes; the router's poll finds them.
    void deviceChanges_data()
    {
        QTest::addColumn<bool>("replug");
        QTest::addColumn<QList<bool>>("fallbacks");
        QTest::newRow("unplugged and back within 400 ms") << true << QList<bool>{};
        QTest::newRow("unplugged") << false << QList<bool>{true};
    }

    void deviceChanges()
    {
        QFETCH(bool, replug);
        QFETCH(QList<bool>, fallbacks);
        // Done before the spies exist, so the signal of this assignment is not among those
        // counted.
        router->setRoleDevice(FrontOfHouse, "foh");
        QTest::qWait(1200); // earlier plugging has settled
        QSignalSpy devices(router, &AudioRouter::devicesChanged);
        QSignalSpy changed(router, &AudioRouter::changed);
        QSignalSpy fallback(router, &AudioRouter::fohFallbackChanged);
        m_sinks.unplug(u"foh"_s);
        if (replug) {
            // Short enough for both changes to fall into one debounce period: one devicesChanged
            // is still expected, but no fallback, since the device is back when the router looks.
            QTest::qWait(150);
            m_sinks.plug(u"foh"_s);
        }
        QVERIFY(devices.wait(3000));
        // The wait above returns at the first signal; this further time lets a second, unwanted
        // one arrive before the counts are checked.
        QTest::qWait(1500);
        QCOMPARE(devices.count(), 1);
        QCOMPARE(changed.count(), 1);
        QList<bool> seen;
        for (const QList<QVariant>& arguments : fallback)
            seen.append(arguments.at(0).toBool());
        QCOMPARE(seen, fallbacks);

        // Plugging the sink back checks the other direction, a report of false, and leaves "foh"
        // connected for whatever runs next.
        if (!replug) {
            fallback.clear();
            m_sinks.plug(u"foh"_s);
            QVERIFY(fallback.wait(3000));
            QCOMPARE(fallback.at(0).at(0).toBool(), false);
        }
        QVERIFY(!router->isAssignedDeviceMissing(FrontOfHouse));
    }

    void inputListChanges()
    {
        QSignalSpy inputs(router, &AudioRouter::inputDevicesChanged);
        QSignalSpy devices(router, &AudioRouter::devicesChanged);
        m_sinks.plugSource(u"mic"_s);
        QVERIFY(inputs.wait(3000));
        // Time for a repeated signal to show up before the count is checked.
        QTest::qWait(700);
        QCOMPARE(inputs.count(), 1);
        m_sinks.unplug(u"mic"_s);
        QVERIFY(inputs.wait(3000));
        // Neither plugging nor unplugging a source may be announced as a change of the outputs.
        QCOMPARE(devices.count(), 0);
    }

private:
    test::PulseSinks m_sinks;
    AudioRouter* router = nullptr;
};

KELVANE_PULSE_TEST_MAIN(AudioRouterTest)
#include "tst_audiorouter.moc"
