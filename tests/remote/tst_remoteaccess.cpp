// The phone access store: every operation's effect on the three lists and the switches,
// with the order of its signals; what survives a restart; the stored list and its limits;
// device keys and their ids; the approval gate; addresses and labels.
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDeviceKey.h"

#include <QCryptographicHash>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Compared character by character, including the curly apostrophe and the dash.
const QString kDenial = u"This phone isn’t allowed yet — approve it on the computer."_s;

// The bytes in the form the store keeps under remote/approvedDevices.
QByteArray stored(const QJsonArray& entries)
{
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}

// Has the shape of a device id, 64 hexadecimal digits, without a key behind it. Other characters
// give ids that must be refused.
QString hexId(char digit)
{
    return QString(64, QChar::fromLatin1(digit));
}

} // namespace

class TestRemoteAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void transitions_data();
    void transitions();
    void approvingAgainKeepsTheTime();

    void storedList_data();
    void storedList();
    void storedFormKeepsNameAndAddress();
    void noKeyInTheSettingsFile();

    void keys();
    void keyShapes_data();
    void keyShapes();

    void gate_data();
    void gate();

    void addresses_data();
    void addresses();
    void mappedAddressText();
    void hostLabels_data();
    void hostLabels();
    void deviceLabels_data();
    void deviceLabels();

private:
    // Real ids derived from random keys, so they differ from run to run. Test rows use the tokens,
    // and transitions() translates both ways.
    QHash<QString, QString> ids_; // token -> device id
};

// The two names decide where a default QSettings reads and writes. They have to be set before the
// first one is created, or the tests and the store would use another place.
void TestRemoteAccess::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    for (const QString& token : {u"A"_s, u"B"_s, u"C"_s})
        ids_.insert(token, remoteDeviceIdForKey(newRemoteDeviceKey()));
}

// Qt Test calls this before each test function and each data row, so no row sees what another one
// stored.
void TestRemoteAccess::init()
{
    QSettings().clear();
}

// Steps, "|"-separated fields: admit|A|name|address, approve|A|name, deny|A, revoke|A,
// forget|A, name|A|text, auto|on, server|off, restart. The log holds what admit returned
// and every signal, in order. Lists are "token/name/address" entries separated by spaces.
void TestRemoteAccess::transitions_data()
{
    // The last two columns are the switches at the end of the steps. With cleared settings the
    // server is on and auto-approve is off.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("approved");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("denied");
    QTest::addColumn<bool>("server");
    QTest::addColumn<bool>("autoApprove");

    // The signal comes before the result because admit() emits it before it returns.
    QTest::newRow("unlisted phone waits")
        << QStringList{u"admit|A|Anna's phone|10.0.0.5"_s} << QStringList{u"changed"_s, u"false"_s} << QString()
        << u"A/Anna's phone/10.0.0.5"_s << QString() << true << false;
    // An empty name on approval means "keep the one the phone gave". deviceApproved comes before
    // changed.
    QTest::newRow("approving a pending phone takes its name and address")
        << QStringList{u"admit|A|anna|10.0.0.5"_s, u"approve|A|"_s}
        << QStringList{u"changed"_s, u"false"_s, u"approved A"_s, u"changed"_s} << u"A/anna/10.0.0.5"_s << QString()
        << QString() << true << false;
    QTest::newRow("a name given on approval wins")
        << QStringList{u"admit|A|anna|10.0.0.5"_s, u"approve|A|Front desk"_s}
        << QStringList{u"changed"_s, u"false"_s, u"approved A"_s, u"changed"_s} << u"A/Front desk/10.0.0.5"_s
        << QString() << QString() << true << false;
    // The second approval is ignored as a whole: the name stays "bob" too.
    QTest::newRow("approving twice emits nothing more")
        << QStringList{u"approve|A|bob"_s, u"approve|A|carol"_s} << QStringList{u"approved A"_s, u"changed"_s}
        << u"A/bob/"_s << QString() << QString() << true << false;
    // Unlike approve(), deny() emits changed again even if the phone is already denied.
    QTest::newRow("denying an unseen phone twice: one entry, two signals")
        << QStringList{u"deny|A"_s, u"deny|A"_s} << QStringList{u"changed"_s, u"changed"_s} << QString()
        << QString() << u"A//"_s << true << false;
    QTest::newRow("denying a pending phone keeps its name")
        << QStringList{u"admit|A|anna|10.0.0.1"_s, u"deny|A"_s}
        << QStringList{u"changed"_s, u"false"_s, u"changed"_s} << QString() << QString() << u"A/anna/10.0.0.1"_s
        << true << false;
    QTest::newRow("denying an approved phone")
        << QStringList{u"approve|A|anna"_s, u"deny|A"_s}
        << QStringList{u"approved A"_s, u"changed"_s, u"changed"_s} << QString() << QString() << u"A/anna/"_s
        << true << false;
    // The name and address a denied phone sends are not recorded, and nothing is signalled.
    QTest::newRow("a denied phone is refused and keeps its entry")
        << QStringList{u"deny|A"_s, u"admit|A|zed|10.0.0.9"_s} << QStringList{u"changed"_s, u"false"_s}
        << QString() << QString() << u"A//"_s << true << false;
    // The computer's user can still name a denied phone; the spaces around the name are trimmed.
    QTest::newRow("a name given to a denied phone")
        << QStringList{u"deny|A"_s, u"name|A| zed "_s} << QStringList{u"changed"_s, u"changed"_s} << QString()
        << QString() << u"A/zed/"_s << true << false;
    // The entry moves from list to list with its name and address, so the empty name on approval
    // again keeps "anna".
    QTest::newRow("approving a denied phone")
        << QStringList{u"admit|A|anna|10.0.0.4"_s, u"deny|A"_s, u"approve|A|"_s}
        << QStringList{u"changed"_s, u"false"_s, u"changed"_s, u"approved A"_s, u"changed"_s}
        << u"A/anna/10.0.0.4"_s << QString() << QString() << true << false;
    // Revoking removes the entry instead of denying the phone, so it may ask again. Its old name
    // is gone: the new pending entry has just what this admit gave.
    QTest::newRow("a revoked phone waits again")
        << QStringList{u"approve|A|anna"_s, u"revoke|A"_s, u"admit|A||10.0.0.8"_s}
        << QStringList{u"approved A"_s, u"changed"_s, u"changed"_s, u"changed"_s, u"false"_s} << QString()
        << u"A//10.0.0.8"_s << QString() << true << false;
    // B is pending when it is revoked. Only approved phones can be revoked, so it stays and no
    // signal comes.
    QTest::newRow("revoking an unknown phone does nothing")
        << QStringList{u"revoke|A"_s, u"admit|B||"_s, u"revoke|B"_s} << QStringList{u"changed"_s, u"false"_s}
        << QString() << u"B//"_s << QString() << true << false;
    QTest::newRow("a phone that left is forgotten once")
        << QStringList{u"admit|A||"_s, u"forget|A"_s, u"forget|A"_s}
        << QStringList{u"changed"_s, u"false"_s, u"changed"_s} << QString() << QString() << QString() << true
        << false;
    // Neither of the last two steps adds to the log: the approved A and the denied B keep their
    // entries.
    QTest::newRow("forgetting touches only pending phones")
        << QStringList{u"approve|A|"_s, u"deny|B"_s, u"forget|A"_s, u"forget|B"_s}
        << QStringList{u"approved A"_s, u"changed"_s, u"changed"_s} << u"A//"_s << QString() << u"B//"_s << true
        << false;
    // The repeated admit brings no signal because nothing differs. The last one has no name, which
    // leaves "bo" in place while the address moves on.
    QTest::newRow("an approved phone refreshes its name and address")
        << QStringList{u"approve|A|anna"_s, u"admit|A|bo|10.0.0.7"_s, u"admit|A|bo|10.0.0.7"_s,
                       u"admit|A||10.0.0.8"_s}
        << QStringList{u"approved A"_s, u"changed"_s, u"changed"_s, u"true"_s, u"true"_s, u"changed"_s,
                       u"true"_s}
        << u"A/bo/10.0.0.8"_s << QString() << QString() << true << false;
    QTest::newRow("a pending phone refreshes its name and address")
        << QStringList{u"admit|A|anna|10.0.0.1"_s, u"admit|A|anna|10.0.0.2"_s}
        << QStringList{u"changed"_s, u"false"_s, u"changed"_s, u"false"_s} << QString() << u"A/anna/10.0.0.2"_s
        << QString() << true << false;
    // Naming C creates no entry, since that phone is in no list.
    QTest::newRow("blank and unchanged names change nothing")
        << QStringList{u"approve|A|anna"_s, u"name|A|   "_s, u"name|A|anna"_s, u"name|C|carl"_s}
        << QStringList{u"approved A"_s, u"changed"_s} << u"A/anna/"_s << QString() << QString() << true << false;
    // With the switch on, the first admit returns true and signals like a manual approval. The
    // restart shows that the entry, its address and the switch were all stored.
    QTest::newRow("auto-approve approves and stores inside admit")
        << QStringList{u"auto|on"_s, u"admit|A|anna|10.0.0.2"_s, u"restart"_s}
        << QStringList{u"changed"_s, u"approved A"_s, u"changed"_s, u"true"_s} << u"A/anna/10.0.0.2"_s
        << QString() << QString() << true << true;
    // The switch acts on phones when they ask; it doesn't go through the waiting list. A denial
    // outranks it, and setting it twice signals once.
    QTest::newRow("auto-approve leaves waiting and denied phones")
        << QStringList{u"admit|A||"_s, u"deny|B"_s, u"auto|on"_s, u"auto|on"_s, u"admit|B||"_s}
        << QStringList{u"changed"_s, u"false"_s, u"changed"_s, u"changed"_s, u"false"_s} << QString() << u"A//"_s
        << u"B//"_s << true << true;
    // serverEnabledChanged comes before changed, and setting the present value emits neither. It
    // ends with off, as on is the default and would not show that the switch was stored.
    QTest::newRow("the server switch")
        << QStringList{u"server|off"_s, u"server|off"_s, u"server|on"_s, u"server|off"_s, u"restart"_s}
        << QStringList{u"enabled false"_s, u"changed"_s, u"enabled true"_s, u"changed"_s, u"enabled false"_s,
                       u"changed"_s}
        << QString() << QString() << QString() << false << false;
    QTest::newRow("a restart keeps the approved and empties pending and denied")
        << QStringList{u"approve|A|anna"_s, u"admit|B|bo|10.0.0.3"_s, u"deny|C"_s, u"restart"_s}
        << QStringList{u"approved A"_s, u"changed"_s, u"changed"_s, u"false"_s, u"changed"_s} << u"A/anna/"_s
        << QString() << QString() << true << false;
    // Order is that of approval, B before A, and refreshing B's address doesn't move it.
    QTest::newRow("a restart keeps the refreshed address and the order")
        << QStringList{u"approve|B|"_s, u"approve|A|"_s, u"admit|B|bo|10.0.0.3"_s, u"restart"_s}
        << QStringList{u"approved B"_s, u"changed"_s, u"approved A"_s, u"changed"_s, u"changed"_s, u"true"_s}
        << u"B/bo/10.0.0.3 A//"_s << QString() << QString() << true << false;
}

// Plays the steps on a live store, then compares the log, the three lists and the switches with
// the row.
void TestRemoteAccess::transitions()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, log);
    QFETCH(QString, approved);
    QFETCH(QString, pending);
    QFETCH(QString, denied);
    QFETCH(bool, server);
    QFETCH(bool, autoApprove);

    // The reverse of ids_, so that signals and lists can be written with tokens.
    QHash<QString, QString> tokens;
    for (auto it = ids_.cbegin(); it != ids_.cend(); ++it)
        tokens.insert(it.value(), it.key());

    QStringList seen;
    std::unique_ptr<RemoteAccessStore> store;
    // Also used for a restart. The new store is built before the assignment destroys the old one,
    // so it reads what the operations themselves saved and not something written by a destructor.
    // The connections belong to one store and have to be made again.
    auto open = [&] {
        store = std::make_unique<RemoteAccessStore>();
        // Store and test share a thread, so the lambda runs inside the emit and the log keeps the
        // true order.
        connect(store.get(), &RemoteAccessStore::changed, this, [&] { seen << u"changed"_s; });
        connect(store.get(), &RemoteAccessStore::deviceApproved, this,
                [&](const QString& id) { seen << u"approved "_s + tokens.value(id, id); });
        connect(store.get(), &RemoteAccessStore::serverEnabledChanged, this,
                [&](bool on) { seen << (on ? u"enabled true"_s : u"enabled false"_s); });
    };
    open();

    for (const QString& step : steps) {
        // Empty fields are kept: "admit|A||" gives four, the last two empty, so f.at(3) exists.
        const QStringList f = step.split(u'|');
        const QString& op = f.at(0);
        // For "auto|on" and "server|off" the second field is no token; the lookup gives an empty
        // id, which those steps don't use.
        const QString id = f.size() > 1 ? ids_.value(f.at(1)) : QString();
        // The call finishes, with its signals already logged, before its result is appended.
        if (op == "admit"_L1)
            seen << (store->admit(id, f.at(2), f.at(3)) ? u"true"_s : u"false"_s);
        else if (op == "approve"_L1)
            store->approve(id, f.at(2));
        else if (op == "deny"_L1)
            store->deny(id);
        else if (op == "revoke"_L1)
            store->revoke(id);
        else if (op == "forget"_L1)
            store->forgetPending(id);
        else if (op == "name"_L1)
            store->setDeviceName(f.at(2), id);
        else if (op == "auto"_L1)
            store->setAutoApprove(f.at(1) == "on"_L1);
        else if (op == "server"_L1)
            store->setServerEnabled(f.at(1) == "on"_L1);
        else if (op == "restart"_L1)
            open();
        else
            QFAIL(qPrintable(u"unknown step "_s + step));
    }

    // An id without a token is printed in full, so an unexpected entry shows up in the failure
    // text.
    auto describe = [&](const QList<RemoteDevice>& list) {
        QStringList entries;
        for (const RemoteDevice& d : list)
            entries << u"%1/%2/%3"_s.arg(tokens.value(d.id, d.id), d.name, d.address);
        return entries.join(u' ');
    };
    QCOMPARE(seen, log);
    QCOMPARE(describe(store->approvedDevices()), approved);
    QCOMPARE(describe(store->pendingDevices()), pending);
    QCOMPARE(describe(store->deniedDevices()), denied);
    QCOMPARE(store->serverEnabled(), server);
    QCOMPARE(store->autoApprove(), autoApprove);

    // Status agrees with the lists, and only approved entries carry a time.
    for (const QString& id : std::as_const(ids_)) {
        // Runs for all three tokens, so phones the row never mentions are checked as Unlisted.
        auto holds = [&](const QList<RemoteDevice>& list) {
            return std::any_of(list.cbegin(), list.cend(), [&](const RemoteDevice& d) { return d.id == id; });
        };
        const auto expected = holds(store->approvedDevices()) ? RemoteAccessStore::Status::Approved
                              : holds(store->deniedDevices()) ? RemoteAccessStore::Status::Denied
                              : holds(store->pendingDevices()) ? RemoteAccessStore::Status::Pending
                                                               : RemoteAccessStore::Status::Unlisted;
        QCOMPARE(store->status(id), expected);
    }
    // The UTC check keeps a local time from slipping in, which would change meaning with the time
    // zone.
    for (const RemoteDevice& d : store->approvedDevices())
        QVERIFY(d.approvedAt.isValid() && d.approvedAt.timeSpec() == Qt::UTC);
    for (const RemoteDevice& d : store->pendingDevices() + store->deniedDevices())
        QVERIFY(!d.approvedAt.isValid());
}

// A second approval must not make an old permission look new.
void TestRemoteAccess::approvingAgainKeepsTheTime()
{
    const QString id = ids_.value(u"A"_s);
    RemoteAccessStore store;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    store.approve(id, u"anna"_s);
    const QDateTime approvedAt = store.approvedDevices().value(0).approvedAt;
    // Allows one millisecond below the start time for rounding.
    QVERIFY(approvedAt >= before.addMSecs(-1) && approvedAt <= QDateTime::currentDateTimeUtc());

    // Lets the clock move on, so that a time set again would differ from the first.
    QTest::qWait(20);
    // Created after the first approval, so the spies count just the second one.
    QSignalSpy changed(&store, &RemoteAccessStore::changed);
    QSignalSpy approved(&store, &RemoteAccessStore::deviceApproved);
    store.approve(id, u"bob"_s);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(approved.count(), 0);
    QCOMPARE(store.approvedDevices().value(0).approvedAt, approvedAt);

    // The time survives a restart to the millisecond.
    QCOMPARE(RemoteAccessStore().approvedDevices().value(0).approvedAt, approvedAt);
}

// Each row holds the raw bytes found in the settings and the ids that should come out of them, in
// order.
void TestRemoteAccess::storedList_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("ids");

    const QString good = hexId('a');
    // A bad entry is dropped by itself; the good one after it is kept.
    QTest::newRow("address ids of an older store are dropped")
        << stored({QJsonObject{{"id"_L1, u"192.168.1.20"_s}, {"approvedAt"_L1, u"2026-01-02T03:04:05Z"_s}},
                       QJsonObject{{"id"_L1, good}, {"approvedAt"_L1, u"2026-01-02T03:04:05Z"_s}}})
        << QStringList{good};
    // In turn: upper case, 63 digits, 65 digits, a letter beyond f, a number as id, no id, and a
    // value that is no object. Only the last entry passes.
    QTest::newRow("only 64 lower-case hexadecimal digits")
        << stored({QJsonObject{{"id"_L1, hexId('A')}}, QJsonObject{{"id"_L1, good.left(63)}},
                       QJsonObject{{"id"_L1, good + u'a'}}, QJsonObject{{"id"_L1, QString(64, u'g')}},
                       QJsonObject{{"id"_L1, 7}}, QJsonObject{{"name"_L1, u"no id"_s}}, QJsonValue(u"x"_s),
                       QJsonObject{{"id"_L1, hexId('0')}}})
        << QStringList{hexId('0')};
    // The first occurrence keeps its place, so the order is a, b.
    QTest::newRow("a repeated id counts once")
        << stored({QJsonObject{{"id"_L1, good}}, QJsonObject{{"id"_L1, hexId('b')}}, QJsonObject{{"id"_L1, good}}})
        << QStringList{good, hexId('b')};
    // Valid JSON with a valid id, but an object where the list should be.
    QTest::newRow("not an array") << QByteArray(R"({"id":")" + good.toLatin1() + R"("})") << QStringList();
    QTest::newRow("not JSON") << QByteArray("[{\"id\":\"") << QStringList();
    // The name alone fills 1,048,576 bytes and the rest of the entry goes beyond the limit. The
    // whole value is then ignored, although its id is good.
    QByteArray huge = stored({QJsonObject{{"id"_L1, good}, {"name"_L1, QString(1024 * 1024, u'n')}}});
    QTest::newRow("above 1 MiB") << huge << QStringList();

    // New entries stand at the end, so with 1,005 of them the five at the front, 0 to 4, are
    // dropped.
    QJsonArray many;
    QStringList newest;
    for (int i = 0; i < 1005; ++i) {
        // A SHA-256 digest in hex has the shape of an id, and each number gives a different one,
        // so neither the shape nor the repeat rule removes entries here.
        const QString id = QString::fromLatin1(
            QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha256).toHex());
        many.append(QJsonObject{{"id"_L1, id}});
        if (i >= 5)
            newest << id;
    }
    QTest::newRow("at most 1,000 entries, the newest") << stored(many) << newest;
}

void TestRemoteAccess::storedList()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, ids);
    // Written before the store is created, so that the store finds it as if left by an earlier
    // run.
    QSettings().setValue(u"remote/approvedDevices"_s, stored);

    RemoteAccessStore store;
    QStringList loaded;
    for (const RemoteDevice& d : store.approvedDevices())
        loaded << d.id;
    QCOMPARE(loaded, ids);

    // What was kept is written back as it was read.
    store.saveApproved();
    // Compares whole entries through a second store, which covers the times, names and addresses
    // as well as the ids.
    QCOMPARE(RemoteAccessStore().approvedDevices(), store.approvedDevices());
}

// Checks the JSON itself, where storedList() compares only what the store reads back.
void TestRemoteAccess::storedFormKeepsNameAndAddress()
{
    const QString a = hexId('a'), b = hexId('b');
    QSettings().setValue(u"remote/approvedDevices"_s,
                         stored({QJsonObject{{"id"_L1, a}, {"approvedAt"_L1, u"yesterday"_s}},
                                     QJsonObject{{"id"_L1, b},
                                                 {"approvedAt"_L1, u"2026-03-01T09:30:00.250Z"_s},
                                                 {"name"_L1, u"Bass"_s},
                                                 {"address"_L1, u"10.1.2.3"_s}}}));
    RemoteAccessStore store;
    const QList<RemoteDevice> devices = store.approvedDevices();
    QCOMPARE(devices.size(), 2);
    // A time that can't be read costs the entry its time, not its place in the list.
    QVERIFY(!devices.at(0).approvedAt.isValid());
    // The 250 milliseconds must come through; the written text below has them again.
    QCOMPARE(devices.at(1).approvedAt, QDateTime(QDate(2026, 3, 1), QTime(9, 30, 0, 250), Qt::UTC));
    QCOMPARE(devices.at(1).name, u"Bass"_s);
    QCOMPARE(devices.at(1).address, u"10.1.2.3"_s);

    store.saveApproved();
    const QJsonArray written =
        QJsonDocument::fromJson(QSettings().value(u"remote/approvedDevices"_s).toByteArray()).array();
    // An unreadable time is written back empty; empty name and address are left out.
    QCOMPARE(written.at(0).toObject(), (QJsonObject{{"id"_L1, a}, {"approvedAt"_L1, QString()}}));
    QCOMPARE(written.at(1).toObject(), (QJsonObject{{"id"_L1, b},
                                                    {"approvedAt"_L1, u"2026-03-01T09:30:00.250Z"_s},
                                                    {"name"_L1, u"Bass"_s},
                                                    {"address"_L1, u"10.1.2.3"_s}}));
}

// The key is the phone's secret, and the settings may hold only its hash, the id.
void TestRemoteAccess::noKeyInTheSettingsFile()
{
    const QString key = newRemoteDeviceKey();
    const QString id = remoteDeviceIdForKey(key);
    {
        RemoteAccessStore store;
        // Auto-approve makes admit() store the phone at once, which takes the entry to the
        // settings without a separate approval.
        store.setAutoApprove(true);
        QVERIFY(store.admit(id, u"Anna"_s, u"10.0.0.2"_s));
        store.setDeviceName(u"Anna's phone"_s, id);
    }
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(settings.fileName()));
    const QByteArray contents = file.readAll();
    // Finding the id shows that this is the right file and that the phone was stored. Without
    // that, the missing key would prove nothing.
    QVERIFY(contents.contains(id.toLatin1()));
    QVERIFY(!contents.contains(key.toLatin1()));
}

// A key is 32 bytes in URL-safe base64 without padding: 256 bits at 6 per character need 43
// characters.
void TestRemoteAccess::keys()
{
    QSet<QString> seen;
    for (int i = 0; i < 200; ++i) {
        const QString key = newRemoteDeviceKey();
        QCOMPARE(key.size(), 43);
        QVERIFY(!seen.contains(key));
        seen.insert(key);
        const QString id = remoteDeviceIdForKey(key);
        // The hash is taken over the key's text, not over the 32 decoded bytes. Changing that
        // would give known phones new ids and lose their approval.
        QCOMPARE(id, QString::fromLatin1(QCryptographicHash::hash(key.toLatin1(), QCryptographicHash::Sha256).toHex()));
        QVERIFY(isRemoteDeviceId(id));
        QCOMPARE(QByteArray::fromBase64(key.toLatin1(), QByteArray::Base64UrlEncoding).size(), 32);
    }
}

// Exactly one text may stand for a key. As the id is a hash of the text, a second spelling of the
// same bytes would be another phone.
void TestRemoteAccess::keyShapes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");

    const QString key = u"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8"_s; // bytes 0..31
    QTest::newRow("issued form") << key << true;
    // "-" and "_" replace the "+" and "/" of ordinary base64, which two rows below refuse.
    QTest::newRow("url alphabet") << u"-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_-_8"_s << true;
    QTest::newRow("42 characters") << key.left(42) << false;
    QTest::newRow("44 characters") << key + u'A' << false;
    QTest::newRow("padded") << key + u'=' << false;
    // 43 characters long like a real key, so the length check alone would let it through.
    QTest::newRow("padding inside") << key.left(42) + u'=' << false;
    QTest::newRow("plus") << u'+' + key.mid(1) << false;
    QTest::newRow("slash") << u'/' + key.mid(1) << false;
    // 43 characters carry 258 bits, two more than the key has, and those two must be zero. "8" is
    // 60, binary 111100; "9" is 61, 111101, which sets a spare bit while a lenient decoder still
    // returns the same bytes.
    QTest::newRow("spare bits set") << key.left(42) + u'9' << false;
    QTest::newRow("space") << u' ' + key.mid(1) << false;
    QTest::newRow("non-ASCII") << u'é' + key.mid(1) << false;
    QTest::newRow("empty") << QString() << false;
    // 64 characters, so an id read from the settings can't be presented as a key.
    QTest::newRow("an id is not a key") << hexId('a') << false;
}

void TestRemoteAccess::keyShapes()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    // An empty id is how remoteDeviceIdForKey() refuses a key.
    QCOMPARE(!remoteDeviceIdForKey(key).isEmpty(), valid);
}

// Crosses four request types with four states. The answer follows from the state alone: requests
// that just read, such as getState, are refused like goLive.
void TestRemoteAccess::gate_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("allowed");

    for (const QString& type : {u"getCues"_s, u"goLive"_s, u"getState"_s, u"search"_s}) {
        QTest::addRow("approved %s", qPrintable(type)) << type << u"approved"_s << true;
        QTest::addRow("pending %s", qPrintable(type)) << type << u"pending"_s << false;
        QTest::addRow("denied %s", qPrintable(type)) << type << u"denied"_s << false;
        QTest::addRow("unlisted %s", qPrintable(type)) << type << u"unlisted"_s << false;
    }
}

void TestRemoteAccess::gate()
{
    QFETCH(QString, type);
    QFETCH(QString, state);
    QFETCH(bool, allowed);
    const QString id = ids_.value(u"A"_s);
    RemoteAccessStore store;
    // "unlisted" matches no branch and leaves the store empty.
    if (state == "approved"_L1)
        store.approve(id, QString());
    else if (state == "pending"_L1)
        store.admit(id, QString(), QString());
    else if (state == "denied"_L1)
        store.deny(id);
    // An empty message means allowed. The three refused states share one text, so a phone can't
    // tell from it that it was denied.
    QCOMPARE(store.denialMessage(type, id), allowed ? QString() : kDenial);
    QCOMPARE(remoteNotApprovedCode(), u"remote.notApproved"_s);
}

// One phone may show up under several spellings of its address; these rows fix the single form
// they are reduced to.
void TestRemoteAccess::addresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalised");

    // The prefix is recognised in either case, and the dotted IPv4 address behind it is what
    // remains.
    QTest::newRow("mapped IPv4") << u"::FFFF:192.168.1.20"_s << u"192.168.1.20"_s;
    // Brackets and zone go, and the rest becomes lower case.
    QTest::newRow("bracketed with zone") << u"[FE80::1%4]"_s << u"fe80::1"_s;
    // The last 32 bits are an IPv4 address here too, but only the dotted spelling is unwrapped.
    QTest::newRow("mapped in hex stays") << u"::ffff:7f00:1"_s << u"::ffff:7f00:1"_s;
    QTest::newRow("spaces") << u"  10.0.0.1 "_s << u"10.0.0.1"_s;
    QTest::newRow("zone without brackets") << u"fe80::2%eth0"_s << u"fe80::2"_s;
    // Brackets are removed as a pair; text that doesn't fit is returned as it is and not rejected.
    QTest::newRow("one bracket only") << u"[::1"_s << u"[::1"_s;
}

void TestRemoteAccess::addresses()
{
    QFETCH(QString, text);
    QFETCH(QString, normalised);
    QCOMPARE(normaliseRemoteAddress(text), normalised);
}

// The same rules starting from a QHostAddress instead of typed text.
void TestRemoteAccess::mappedAddressText()
{
    QCOMPARE(remoteAddressText(QHostAddress(u"192.168.1.20"_s)), u"192.168.1.20"_s);
    QCOMPARE(remoteAddressText(QHostAddress(u"::ffff:192.168.1.20"_s)), u"192.168.1.20"_s);
    QCOMPARE(remoteAddressText(QHostAddress(u"FE80::1"_s)), u"fe80::1"_s);
}

// Turns a host name into a short device name, or into nothing if the name says no more than the
// address.
void TestRemoteAccess::hostLabels_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("label");

    QTest::newRow("first label") << u"annas-iphone.lan"_s << u"10.0.0.5"_s << u"annas-iphone"_s;
    // Spaces and outer dots go first, otherwise the first label would be empty. The case is kept.
    QTest::newRow("dots around") << u" .Pixel-7.home. "_s << u"10.0.0.5"_s << u"Pixel-7"_s;
    QTest::newRow("only the address back") << u"10.0.0.5"_s << u"10.0.0.5"_s << QString();
    // Both sides are compared in normalised form, so another spelling of the same address is
    // recognised too.
    QTest::newRow("the mapped address back") << u"::ffff:10.0.0.5"_s << u"10.0.0.5"_s << QString();
    QTest::newRow("IPv6 back with zone") << u"FE80::1%4"_s << u"fe80::1"_s << QString();
    // Not the phone's own address, but still no name; cutting at the first dot would label the
    // phone "10".
    QTest::newRow("another address") << u"10.0.0.6"_s << u"10.0.0.5"_s << QString();
    QTest::newRow("digits, dots and colons") << u"2001::12:1"_s << u"10.0.0.5"_s << QString();
    QTest::newRow("empty") << u" .. "_s << u"10.0.0.5"_s << QString();
}

void TestRemoteAccess::hostLabels()
{
    QFETCH(QString, host);
    QFETCH(QString, address);
    QFETCH(QString, label);
    QCOMPARE(remoteHostLabel(host, address), label);
}

// Name with the address in brackets, or whichever of the two exists.
void TestRemoteAccess::deviceLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("label");

    QTest::newRow("name and address") << u"Anna"_s << u"10.0.0.5"_s << u"Anna (10.0.0.5)"_s;
    QTest::newRow("address alone") << QString() << u"10.0.0.5"_s << u"10.0.0.5"_s;
    QTest::newRow("name alone") << u"Anna"_s << QString() << u"Anna"_s;
    // With nothing else known, the first eight digits of the id stand in, so the label is not
    // empty.
    QTest::newRow("neither") << QString() << QString() << u"0123abcd"_s;
}

void TestRemoteAccess::deviceLabels()
{
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QString, label);
    // 8 + 56 characters give an id of full length, so the last row shows that it is shortened. The
    // fields are set in order: id, name, approval time, address.
    const RemoteDevice device{u"0123abcd"_s + QString(56, u'e'), name, QDateTime(), address};
    QCOMPARE(remoteDeviceLabel(device), label);
}

QTEST_GUILESS_MAIN(TestRemoteAccess)
#include "tst_remoteaccess.moc"
