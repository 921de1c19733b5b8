// The phone remote in the main window over a fresh home: the start at launch, Ctrl+R, a
// taken port, and a phone outside the program answered through the window's cards.
#include "ShellTestSupport.h"

#include "common/PythonPhones.h"

#include "app/banners/RemoteApprovalBanner.h"
#include "remote/RemotePhonesPanel.h"
#include "engine/KelvaneEngine.h"
#include "output/windows/LiveOutputWindow.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteServer.h"
#include "render/widgets/RyxSwitch.h"

#include "../common/PulseSinks.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QToolButton>

using namespace Qt::StringLiterals;
using ryx::RemoteAccessStore;

namespace {

// The address the status bar must show. Its port is the one portOpen() tries and takenPort()
// occupies, so the three must change together.
const QString kUrl = u"http://127.0.0.1:7001"_s;

// A shortcut of a window fires only while that window is active, so tests call this before
// pressCtrlR().
bool activate(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void pressCtrlR(ryx::ShellWindow& window)
{
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
}

// Shows that something accepts connections on the port, from outside the server's own account of
// itself. The socket closes when the function returns.
bool portOpen()
{
    QTcpSocket socket;
    socket.connectToHost(u"127.0.0.1"_s, 7001);
    return socket.waitForConnected(2000);
}

// An invalid value means the switch was not written yet. Comparing with QVariant(false) therefore
// tells a stored "off" from nothing stored.
QVariant storedSwitch()
{
    return QSettings().value(u"remote/enabled"_s);
}

// Hidden cards are left out, so an empty list means that the operator sees no request, even if a
// card object still exists.
QList<QWidget*> cards(ryx::ShellWindow& window)
{
    QList<QWidget*> shown;
    for (QWidget* card : window.findChildren<QWidget*>(u"RemoteApprovalCard"_s)) {
        if (card->isVisible())
            shown.append(card);
    }
    return shown;
}

// Shows and hides of a widget, in order.
class VisibilityLog : public QObject {
public:
    QStringList events;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            events << u"show"_s;
        else if (event->type() == QEvent::Hide)
            events << u"hide"_s;
        // The filter just listens; returning true would keep the event from the widget.
        return false;
    }
};

// Each message in the phone script's result is a string that holds JSON of its own, so it is
// parsed a second time. Text that is no JSON object gives an empty string.
QString typeOf(const QJsonValue& message)
{
    return QJsonDocument::fromJson(message.toString().toUtf8()).object().value("type"_L1).toString();
}

QString approvalState(const QJsonValue& message)
{
    return QJsonDocument::fromJson(message.toString().toUtf8()).object().value("state"_L1).toString();
}

} // namespace

class RemoteTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    // The store lives for the process; every window starts from the switch's default.
    void init() { RemoteAccessStore::instance().setServerEnabled(true); }

    void launchStartsAndCtrlRSwitches();
    void takenPort_data();
    void takenPort();
    void phoneOutsideTheProgram();
};

void RemoteTest::launchStartsAndCtrlRSwitches()
{
    auto window = shelltest::openLaunchedWindow([] {});
    // The server is made by the launch itself, so the pointer can be null for a while. Both
    // conditions are polled together, with the pointer first.
    QTRY_VERIFY(window->remoteServer() && window->remoteServer()->isRunning());
    QCOMPARE(shelltest::statusText(*window), u"Remote: "_s + kUrl);
    QCOMPARE(shelltest::statusTimeout(*window), 6000);
    QVERIFY(window->remoteServer()->bible);
    QVERIFY(portOpen());

    QVERIFY(activate(window.get()));
    // Kept to show below that switching off and on stops and restarts this same object and does
    // not make another.
    ryx::RemoteServer* server = window->remoteServer();
    pressCtrlR(*window);
    QVERIFY(!server->isRunning());
    QCOMPARE(shelltest::statusText(*window), u"Remote stopped"_s);
    QCOMPARE(shelltest::statusTimeout(*window), 3000);
    // Ctrl+R is a lasting choice: stopping writes the switch as off.
    QCOMPARE(storedSwitch(), QVariant(false));
    QVERIFY(!portOpen());

    // Starting stores the switch on, and the store's signal for it, arriving while the
    // server already runs, leaves it running.
    QSignalSpy switched(&RemoteAccessStore::instance(), &RemoteAccessStore::serverEnabledChanged);
    pressCtrlR(*window);
    // One press must change the switch once. A second signal would mean that the handler for the
    // store and the one for the key answer each other.
    QCOMPARE(switched.size(), 1);
    QCOMPARE(window->remoteServer(), server);
    QVERIFY(server->isRunning());
    QCOMPARE(shelltest::statusText(*window), u"Remote: "_s + kUrl);
    QCOMPARE(storedSwitch(), QVariant(true));
    QVERIFY(portOpen());
}

void RemoteTest::takenPort_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("on at launch") << true;
    QTest::newRow("off at launch") << false;
}

void RemoteTest::takenPort()
{
    QFETCH(bool, enabled);
    QTcpServer holder;
    // The port is taken on all addresses before the window is launched, so the very first attempt
    // to bind meets it.
    QVERIFY(holder.listen(QHostAddress::Any, 7001));
    auto window = shelltest::openLaunchedWindow([&] { RemoteAccessStore::instance().setServerEnabled(enabled); });
    // Read before the key is pressed: a start that fails must leave the stored switch as it was,
    // whether that is on, off or not written.
    const QVariant stored = storedSwitch();
    QVERIFY(activate(window.get()));
    if (enabled) {
        // At launch the attempt comes by itself and is waited for; in the other branch the key
        // press makes it, and the message is there when the call returns.
        QTRY_COMPARE(shelltest::statusText(*window), u"Remote: failed to bind :7001"_s);
    } else {
        // Gives the launch a moment to make a server, so that finding none means more than having
        // looked too early.
        QTest::qWait(50);
        QCOMPARE(window->remoteServer(), nullptr); // no server is made at launch
        pressCtrlR(*window);
        QCOMPARE(shelltest::statusText(*window), u"Remote: failed to bind :7001"_s);
    }
    QCOMPARE(shelltest::statusTimeout(*window), 4000);
    // After a failed bind the server object exists but does not run. The next Ctrl+R, with the
    // port free, starts it.
    QVERIFY(!window->remoteServer()->isRunning());
    QCOMPARE(storedSwitch(), stored);
    QCOMPARE(RemoteAccessStore::instance().serverEnabled(), enabled);

    holder.close();
    pressCtrlR(*window);
    QVERIFY(window->remoteServer()->isRunning());
    QCOMPARE(shelltest::statusText(*window), u"Remote: "_s + kUrl);
    // The default of true covers the row that was on all along, where the switch may have nothing
    // stored; a stored "off" would still fail.
    QCOMPARE(QSettings().value(u"remote/enabled"_s, true), QVariant(true));
}

// One phone through a whole session: it waits, is allowed from its card, switches the
// audience output off and on, is removed in the phones panel, and is closed when phones
// may no longer connect.
void RemoteTest::phoneOutsideTheProgram()
{
    KELVANE_REQUIRE_PYTHON_PHONES();
    auto window = shelltest::openLaunchedWindow([] {});
    QTRY_VERIFY(window->remoteServer() && window->remoteServer()->isRunning());
    ryx::RemoteServer* server = window->remoteServer();
    RemoteAccessStore& store = RemoteAccessStore::instance();
    // The output must be open before the phone switches it, or there would be no window to close
    // and open again.
    window->toggleAudienceOutput();
    ryx::LiveOutputWindow* audience = window->audienceWindow();
    QVERIFY(audience && audience->isPlaced());
    VisibilityLog audienceLog;
    // Attached once the output is up, so its first show is not in the log and the two entries
    // checked later are the phone's doing.
    audience->installEventFilter(&audienceLog);
    // The panel as the preferences show it.
    ryx::RemotePhonesPanel panel(store);
    panel.show();

    QString audienceScreen;
    for (const ryx::Screen& screen : window->engine()->screenModel.screens) {
        for (const ryx::OutputAssignment& assignment : screen.outputAssignments) {
            if (assignment.outputID == u"audience"_s)
                audienceScreen = screen.id;
        }
    }
    // The id goes into the phone's messages, so without a screen assigned to the audience output
    // the rest would test nothing.
    QVERIFY(!audienceScreen.isEmpty());
    const QJsonObject phone{
        {"send"_L1, QJsonArray{u"{\"type\":\"configureScreen\",\"id\":\"%1\",\"enabled\":false}"_s.arg(audienceScreen),
                               u"{\"type\":\"configureScreen\",\"id\":\"%1\",\"enabled\":true}"_s.arg(audienceScreen)}},
        {"until"_L1, u"cues"_s},
        {"listen"_L1, 10}};
    // Attached before the phone starts, so that neither of its two messages can be missed.
    QSignalSpy configured(server, &ryx::RemoteServer::screensConfigured);
    QProcess phones;
    phones.start(u"/usr/bin/python3"_s,
                 {QStringLiteral(KELVANE_PHONES_SCRIPT), u"7001"_s,
                  QString::fromUtf8(QJsonDocument(QJsonObject{{"phones"_L1, QJsonArray{phone}}}).toJson(QJsonDocument::Compact))});

    QTRY_COMPARE(cards(*window).size(), 1);
    QCOMPARE(shelltest::statusText(*window), u"Remote: "_s + kUrl + u"  ·  1 device(s)"_s);
    QCOMPARE(shelltest::statusTimeout(*window), 3000);
    QCOMPARE(store.pendingDevices().size(), 1);
    // A copy: approval takes the device out of the pending list, while its id and label are needed
    // further on.
    const ryx::RemoteDevice device = store.pendingDevices().first();
    QWidget* card = cards(*window).first();
    // In the window's corner, above everything else in it, and still there after a resize.
    const auto cornerGap = [&] {
        const QRect box(card->mapTo(window.get(), QPoint(0, 0)), card->size());
        return QPoint(window->width() - 1 - box.right(), window->height() - 1 - box.bottom());
    };
    QCOMPARE(cornerGap(), QPoint(24, 32));
    window->resize(1280, 760);
    QTRY_COMPARE(window->width(), 1280);
    QCOMPARE(cornerGap(), QPoint(24, 32));
    QToolButton* allow = card->findChild<QToolButton*>(u"RemoteApprovalAllow"_s);
    QVERIFY(allow);
    // In the padding left of the word, where only the button paints.
    const QPoint allowPadding = allow->mapTo(window.get(), QPoint(5, allow->height() / 2));
    // The pixel is taken from a picture of the whole window, so anything lying over the card would
    // show here instead of the button's colour.
    QCOMPARE(window->grab().toImage().pixelColor(allowPadding), QColor(0xc8, 0x10, 0x2e));
    bool asked = false;
    for (QLabel* label : card->findChildren<QLabel*>())
        asked = asked || label->text() == u"Allow ‘%1’ to control Kelvane?"_s.arg(ryx::remoteDeviceLabel(device));
    QVERIFY(asked);

    QTest::mouseClick(allow, Qt::LeftButton);
    QTRY_VERIFY(cards(*window).isEmpty());
    QVERIFY(!window->remoteApprovalBanner()->isVisible());
    QCOMPARE(store.status(device.id), RemoteAccessStore::Status::Approved);
    QPushButton* remove = nullptr;
    // The button is looked up again at each try, because the panel makes the row in answer to the
    // approval and it may not be there yet.
    QTRY_VERIFY((remove = panel.findChild<QPushButton*>()) && remove->isVisible());
    QCOMPARE(remove->text(), u"Remove"_s);
    bool listed = false;
    for (QWidget* row : panel.findChildren<QWidget*>(u"RemotePhoneRow"_s)) {
        for (QLabel* label : row->findChildren<QLabel*>())
            listed = listed || (row->isVisible() && label->text() == ryx::remoteDeviceLabel(store.approvedDevices().first()));
    }
    QVERIFY(listed);

    // The phone's two switches run the window's handler: the output it had open closes and
    // opens again, the same window.
    QTRY_COMPARE(configured.size(), 2);
    // Off gives one hide and on gives one show, in this order. A replacement window would not have
    // been logged at all.
    QTRY_COMPARE(audienceLog.events, (QStringList{u"hide"_s, u"show"_s}));
    QCOMPARE(window->audienceWindow(), audience);
    QVERIFY(audience->isPlaced());

    QTest::mouseClick(remove, Qt::LeftButton);
    // A removed phone becomes unlisted and does not go back to waiting for an answer.
    QTRY_COMPARE(store.status(device.id), RemoteAccessStore::Status::Unlisted);
    // Phones may no longer connect: the panel's first switch stops the server.
    auto* connectSwitch = panel.findChild<ryx::RyxSwitch*>();
    QVERIFY(connectSwitch && connectSwitch->isChecked());
    QTest::mouseClick(connectSwitch, Qt::LeftButton);
    // One click runs the whole chain before it returns: the panel's switch, the store, and the
    // window that stops the server.
    QVERIFY(!server->isRunning());
    QCOMPARE(shelltest::statusText(*window), u"Remote stopped"_s);
    QCOMPARE(storedSwitch(), QVariant(false));

    // The script ends by itself after its connection is closed, so this comes after the stop
    // above.
    QVERIFY(phones.waitForFinished(30000));
    QCOMPARE(phones.exitCode(), 0);
    const QList<QByteArray> lines = phones.readAllStandardOutput().trimmed().split('\n');
    QCOMPARE(lines.size(), 1);
    const QJsonObject result = QJsonDocument::fromJson(lines.first()).object();
    QCOMPARE(result.value("state"_L1).toString(), u"closed"_s);
    // 1000 is the WebSocket code for a normal closure, so the phone was told goodbye and did not
    // just lose the line.
    QCOMPARE(result.value("code"_L1).toInt(), 1000);
    const QJsonArray messages = result.value("messages"_L1).toArray();
    QStringList types;
    for (const QJsonValue& message : messages)
        types << typeOf(message);
    QCOMPARE(types.value(0), u"hello"_s);
    QCOMPARE(approvalState(messages.at(1)), u"pending"_s);
    QCOMPARE(approvalState(messages.at(2)), u"approved"_s);
    // What an approved phone gets at once, in order (a profile may come first).
    QStringList greeting = types.mid(3, types.indexOf(u"cues"_s) - 2);
    // The slice starts after hello and the two approval messages and ends with cues. With state,
    // preview, mediaState and cues at 3 to 6 its length is 6 - 2 = 4; a profile among them moves
    // cues to 7 and makes it 5, and is then taken out.
    greeting.removeAll(u"profile"_s);
    QCOMPARE(greeting, (QStringList{u"state"_s, u"preview"_s, u"mediaState"_s, u"cues"_s}));
    QStringList states;
    for (const QJsonValue& message : messages) {
        if (typeOf(message) == u"approval"_s)
            states << approvalState(message);
    }
    // The last state shows that the phone heard of its removal while it was still connected.
    QCOMPARE(states, (QStringList{u"pending"_s, u"approved"_s, u"unlisted"_s}));
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, RemoteTest)
#include "tst_remote.moc"
