// The power probe: the reading of the Windows power status fields, and the Linux reading
// of sysfs under a fixture root.
#include "detection/PowerStatus.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The exact text for a machine that tells nothing about its power. It is kept apart from "saver
// off", though both leave constrained false.
const QString kUnavailable = u"power status unavailable"_s;

// Writes "relative/path=content" entries under root, as sysfs shows them (with a newline).
bool writeTree(const QString& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        // The first '=' splits path from content. Without one, indexOf gives -1 and left(-1)
        // returns the whole entry, so a bare folder's path still comes out right.
        const qsizetype eq = entry.indexOf(u'=');
        const QString path = QDir(root).filePath(entry.left(eq));
        // mkpath also succeeds on a folder that already exists, so several entries may share one
        // supply folder.
        if (!QDir().mkpath(QFileInfo(path).path()))
            return false;
        if (eq < 0) { // a bare folder
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        // The file closes at the end of each pass, so its content is on disk before the reader
        // opens it. The added newline means the reader must trim what it reads.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(entry.mid(eq + 1).toUtf8() + '\n') < 0)
            return false;
    }
    return true;
}

} // namespace

class PowerStatusTest : public QObject {
    Q_OBJECT

private slots:
    // constrained follows the saver flag alone. The line value changes only the wording: 0 reads
    // as battery, and both 1 and 255 read as mains.
    void windowsFields_data()
    {
        QTest::addColumn<int>("acLine");
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("constrained");
        QTest::addColumn<QString>("description");
        QTest::newRow("battery, saver off") << 0 << 0 << false << u"battery saver off, on battery"_s;
        QTest::newRow("battery, saver on") << 0 << 1 << true << u"battery saver on, on battery"_s;
        QTest::newRow("mains, saver off") << 1 << 0 << false << u"battery saver off, on mains"_s;
        QTest::newRow("mains, saver on") << 1 << 1 << true << u"battery saver on, on mains"_s;
        QTest::newRow("line unknown") << 255 << 0 << false << u"battery saver off, on mains"_s;
        QTest::newRow("line unknown, saver on") << 255 << 1 << true << u"battery saver on, on mains"_s;
        // The flag must equal 1: a test for non-zero would wrongly report the saver as on for 255.
        QTest::newRow("flag other than 1") << 0 << 255 << false << u"battery saver off, on battery"_s;
    }
    void windowsFields()
    {
        QFETCH(int, acLine);
        QFETCH(int, flag);
        QFETCH(bool, constrained);
        QFETCH(QString, description);
        const ryx::PowerStatus status = ryx::powerStatusFromFields(acLine, flag);
        QCOMPARE(status.constrained, constrained);
        QCOMPARE(status.description, description);
    }

    // Each tree is a list of writeTree() entries. In the expected values the profile decides the
    // saver, and the supplies decide between battery and mains.
    void sysfs_data()
    {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<bool>("constrained");
        QTest::addColumn<QString>("description");
        // Ends in '=', so whatever is appended becomes the file's content. The supplies prefix
        // ends in '/' and still needs a folder and a file name.
        const QString profile = u"sys/firmware/acpi/platform_profile="_s;
        const QString supplies = u"sys/class/power_supply/"_s;
        QTest::newRow("nothing readable") << QStringList{} << false << kUnavailable;
        // With no '=' the entry makes a folder AC with no type file in it. A supply that cannot be
        // read counts the same as no supply.
        QTest::newRow("empty supply folder") << QStringList{supplies + u"AC"_s} << false << kUnavailable;
        QTest::newRow("laptop on mains, balanced")
            << QStringList{profile + u"balanced"_s, supplies + u"AC/type=Mains"_s, supplies + u"AC/online=1"_s,
                           supplies + u"BAT0/type=Battery"_s, supplies + u"BAT0/status=Charging"_s}
            << false << u"battery saver off, on mains"_s;
        QTest::newRow("laptop on battery, low power")
            << QStringList{profile + u"low-power"_s, supplies + u"ADP1/type=Mains"_s, supplies + u"ADP1/online=0"_s,
                           supplies + u"BAT1/type=Battery"_s, supplies + u"BAT1/status=Discharging"_s}
            << true << u"battery saver on, on battery"_s;
        // A missing profile reads as saver off, not as unavailable, as long as a supply can be
        // read.
        QTest::newRow("battery without a profile")
            << QStringList{supplies + u"BAT0/type=Battery"_s, supplies + u"BAT0/status=Discharging"_s} << false
            << u"battery saver off, on battery"_s;
        // The profile alone is enough for an answer. With no battery listed, the machine is taken
        // to be on mains.
        QTest::newRow("desktop, low power") << QStringList{profile + u"low-power"_s} << true
                                            << u"battery saver on, on mains"_s;
        QTest::newRow("quiet is not the saver") << QStringList{profile + u"quiet"_s} << false
                                                << u"battery saver off, on mains"_s;
        // A supply of type USB that is online outweighs the battery's Discharging, so it counts as
        // mains just as an adapter does.
        QTest::newRow("charging over USB-C")
            << QStringList{supplies + u"ucsi-source-psy-USBC000:001/type=USB"_s,
                           supplies + u"ucsi-source-psy-USBC000:001/online=1"_s, supplies + u"BAT0/type=Battery"_s,
                           supplies + u"BAT0/status=Discharging"_s}
            << false << u"battery saver off, on mains"_s;
        // The mouse's battery is marked scope=Device and is left out. The adapter being offline is
        // not enough by itself for "on battery"; that needs a discharging battery of the machine's
        // own.
        QTest::newRow("only a mouse discharges")
            << QStringList{supplies + u"AC/type=Mains"_s, supplies + u"AC/online=0"_s,
                           supplies + u"hidpp_battery_0/type=Battery"_s, supplies + u"hidpp_battery_0/scope=Device"_s,
                           supplies + u"hidpp_battery_0/status=Discharging"_s}
            << false << u"battery saver off, on mains"_s;
        // With no adapter listed, the status decides: Full is not Discharging, so this reads as
        // mains.
        QTest::newRow("battery full, adapter gone")
            << QStringList{supplies + u"BAT0/type=Battery"_s, supplies + u"BAT0/status=Full"_s} << false
            << u"battery saver off, on mains"_s;
    }
    // Each row gets a temporary folder of its own, so no file of an earlier row can be read here.
    void sysfs()
    {
        QFETCH(QStringList, tree);
        QFETCH(bool, constrained);
        QFETCH(QString, description);
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // A failed write must end the row, since a half-written tree could give a believable but
        // different answer.
        QVERIFY(writeTree(root.path(), tree));
        const ryx::PowerStatus status = ryx::powerStatusFromSysfs(root.path());
        QCOMPARE(status.constrained, constrained);
        QCOMPARE(status.description, description);
    }

    // The probe reads this machine's own sysfs, and answers in one of the forms the log
    // expects, whatever the machine is.
    void probeReadsThisMachine()
    {
        const ryx::PowerStatus status = ryx::probePowerStatus();
        QCOMPARE(status, ryx::powerStatusFromSysfs(u"/"_s));
        // Anchored at both ends, so it admits exactly the unavailable text or one of the four
        // pairs of saver and supply.
        static const QRegularExpression form(
            u"^(power status unavailable|battery saver (on|off), on (battery|mains))$"_s);
        QVERIFY2(form.match(status.description).hasMatch(), qPrintable(status.description));
    }
};

QTEST_GUILESS_MAIN(PowerStatusTest)
#include "tst_powerstatus.moc"
