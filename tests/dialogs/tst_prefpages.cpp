// The Preferences window's switcher, hotkeys, network and NDI pages: the connection test
// against a fake switcher, the shortcut list read from a menu bar, the phone remote panel
// over the program's access store, and the NDI runtime's two states (each in a process of
// its own, since the runtime is looked for once per run).
#include "../app/ShellTestSupport.h"

#include "dialogs/AddCueDialog.h"
#include "dialogs/PreferencesDialog.h"
#include "engine/KelvaneEngine.h"
#include "output/atem/AtemClient.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemotePhonesPanel.h"
#include "render/widgets/RyxSwitch.h"

#include <QAction>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QNetworkDatagram>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUdpSocket>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::PreferencesDialog;
using ryx::RyxSwitch;

namespace {

// Each value serves twice in openDialog: as the id of the sidebar button to click and as the index
// the page stack must then show. A page inserted before one of these shifts both, so the numbers
// here have to follow.
enum Page { Atem = 4, Hotkeys = 5, Network = 7, Ndi = 8 };

// A switcher on a loopback port that answers every hello with a session id, or stays silent.
class FakeSwitcher {
public:
    explicit FakeSwitcher(bool answers)
        : answers_(answers)
    {
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The tests read
        // the number back through port() and store it as the switcher's port before they open the
        // dialog.
        bound_ = socket_.bind(QHostAddress::LocalHost, 0);
        QObject::connect(&socket_, &QUdpSocket::readyRead, [this] { answer(); });
    }
    bool isBound() const { return bound_; }
    quint16 port() const { return socket_.localPort(); }
    int hellos() const { return hellos_; }

private:
    void answer()
    {
        // Drains the queue, since QUdpSocket does not announce further datagrams with readyRead
        // until the pending ones have been read.
        while (socket_.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = socket_.receiveDatagram();
            // A hello is taken to be exactly 12 bytes with bit 0x10 set in the first one. Other
            // packets, such as what a client sends after its answer, are dropped so that hellos()
            // counts connection attempts alone.
            if (datagram.data().size() != 12 || (quint8(datagram.data().at(0)) & 0x10) == 0)
                continue;
            // Counted before the check for silence, so the silent switcher can still prove that
            // the client did knock once.
            ++hellos_;
            if (!answers_)
                continue;
            // The reply has the hello's own size and the same 0x10 bit in its first byte. Bytes 2
            // and 3 hold the session id, 0x80 0x01, and the bytes not set here stay zero.
            QByteArray reply(12, '\0');
            reply[0] = char(0x10);
            reply[1] = 0x0C;
            reply[2] = char(0x80);
            reply[3] = 0x01;
            socket_.writeDatagram(reply, datagram.senderAddress(), quint16(datagram.senderPort()));
        }
    }

    QUdpSocket socket_;
    bool answers_ = false;
    bool bound_ = false;
    int hellos_ = 0;
};

// Stands in for the browser. It must be a QObject with a slot because QDesktopServices calls its
// handler by method name through the meta-object.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

QByteArray settingsBytes()
{
    // The sync comes first so that writes still held in memory are in the file before it is read.
    // A file that can't be opened gives an empty array, so two calls compare equal while no
    // settings file exists.
    QSettings().sync();
    QFile file(QSettings().fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opened and turned to the page by a click on its sidebar button, as a person would.
std::unique_ptr<PreferencesDialog> openDialog(QWidget* parent, Page page)
{
    // Pages from this id upwards sit behind the advanced setting, so it is written before the
    // dialog is constructed. Tests that compare the settings must therefore take their first copy
    // after this function returns.
    if (page >= PreferencesDialog::kFirstAdvancedId)
        QSettings().setValue(u"prefs/showAdvanced"_s, true);
    auto dialog = std::make_unique<PreferencesDialog>(parent, nullptr);
    dialog->show();
    // Failures here and below come back as null rather than as a test failure, because QVERIFY
    // would only leave this helper. Each caller checks the pointer before using the dialog.
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    auto* group = dialog->findChild<QButtonGroup*>();
    if (!group || !group->button(page))
        return nullptr;
    QTest::mouseClick(group->button(page), Qt::LeftButton);
    // Confirms that the click really turned the page, so that a caller can't go on to examine
    // another page by mistake.
    if (dialog->findChild<QStackedWidget*>()->currentIndex() != page)
        return nullptr;
    return dialog;
}

QWidget* pageContent(PreferencesDialog& dialog, Page page)
{
    // Each page is expected to be wrapped in a scroll area, and the widget inside it is what the
    // tests search. A page of another kind gives null.
    auto* scroll = qobject_cast<QScrollArea*>(dialog.findChild<QStackedWidget*>()->widget(page));
    return scroll ? scroll->widget() : nullptr;
}

// What a person reads down the page: a label's text, a row's labels joined by " | ",
// "—" for a divider, "[panel]" for the phone remote panel and "[text]" for a button.
QStringList pageLines(QWidget* content)
{
    QStringList lines;
    // A std::function rather than a plain auto lambda, because the body calls itself for nested
    // layouts. Following the layouts gives the order on screen, which the order of child objects
    // need not match.
    const std::function<void(QLayout*)> walk = [&](QLayout* layout) {
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (item->layout()) {
                walk(item->layout());
                continue;
            }
            QWidget* widget = item->widget();
            // Spacers and stretches have neither a layout nor a widget and leave no line.
            if (!widget)
                continue;
            // The order of these tests matters. The phone panel has to be recognised before the
            // general case for widgets with a layout, or its inner labels would be joined into one
            // long row.
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                lines << label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                lines << u'[' + button->text() + u']';
            } else if (qobject_cast<ryx::RemotePhonesPanel*>(widget)) {
                lines << u"[panel]"_s;
            } else if (widget->layout()) {
                // A shortcut row with the labels "Open…" and "Ctrl+O" becomes "Open… | Ctrl+O".
                QStringList parts;
                for (QLabel* label : widget->findChildren<QLabel*>())
                    parts << label->text();
                lines << parts.join(u" | "_s);
            } else {
                // Whatever is left has no layout of its own and is read as a divider. A line edit
                // placed straight into the page would read the same way, so such pages are not
                // compared line by line.
                lines << u"—"_s;
            }
        }
    };
    walk(content->layout());
    return lines;
}

QPushButton* buttonNamed(QWidget* content, const QString& text)
{
    for (QPushButton* button : content->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

QString native(const char* keys)
{
    // The page shows shortcuts in the platform's own spelling, so the expected text is put through
    // the same conversion instead of being written out.
    return QKeySequence(QString::fromLatin1(keys)).toString(QKeySequence::NativeText);
}

void saveGrab(QWidget* dialog, const QString& name)
{
    // The pictures land beside the test binary for a person to look at. No test reads them back.
    const QString folder = QCoreApplication::applicationDirPath() + u"/prefpages-grabs"_s;
    QDir().mkpath(folder);
    dialog->grab().save(folder + u'/' + name + u".png"_s);
}

} // namespace

class PrefPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    // Runs before each test function and before each row of a data-driven one, so a stored address
    // or switch can't leak into the next case.
    void init() { QSettings().clear(); }

    void atemTest_data();
    void atemTest();
    void atemTestTargets_data();
    void atemTestTargets();
    void enablingAtemShowsTheCueRow();
    void hotkeysOverTheMainWindow();
    void hotkeysOverATestWindow();
    void networkPanelOverTheStore();
    void ndiPage_data();
    void ndiPage();
    void ndiPageInThisRun();
};

void PrefPagesTest::atemTest_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("result");
    QTest::newRow("answering switcher") << true << u"✓ Connected"_s;
    QTest::newRow("silent port") << false << u"✗ No response"_s;
}

void PrefPagesTest::atemTest()
{
    QFETCH(bool, answers);
    QFETCH(QString, result);
    FakeSwitcher fake(answers);
    QVERIFY(fake.isBound());
    // Stored before the dialog opens, so the test also covers fields filled from earlier settings.
    // The port is stored as text, the form in which the field itself writes it.
    QSettings().setValue(u"atemHost"_s, u"127.0.0.1"_s);
    QSettings().setValue(u"atemPort"_s, QString::number(fake.port()));
    auto dialog = openDialog(nullptr, Atem);
    QVERIFY(dialog);
    QWidget* page = pageContent(*dialog, Atem);
    QStringList lines = pageLines(page);
    QCOMPARE(lines.first(), u"ATEM SWITCHER"_s);
    QVERIFY(lines.contains(u"[Enable ATEM]"_s));
    QCOMPARE(lines.last(), QString()); // the status line, empty until a test
    // Taken once the page is open, so the comparison at the end covers just the two connection
    // tests.
    const QByteArray before = settingsBytes();

    QPushButton* test = buttonNamed(page, u"Test connection"_s);
    QVERIFY(test);
    // Relies on the status line being the last label among the page's children as well as in its
    // layout, where it was just found empty.
    QLabel* status = page->findChildren<QLabel*>().last();
    QTest::mouseClick(test, Qt::LeftButton);
    // The click returns before the event loop has run, so the answer can't have arrived yet and
    // the interim text is still there in both rows.
    QCOMPARE(status->text(), u"Connecting…"_s);
    // The silent row ends only when the client gives up, so the wait has to be longer than the
    // client's own timeout. The extra three seconds allow for a slow machine.
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), result, ryx::AtemClient::kReplyTimeoutMs + 3000);
    QCOMPARE(fake.hellos(), 1);
    saveGrab(dialog.get(), answers ? u"atem-connected"_s : u"atem-no-response"_s);

    // A second test reuses the one client and shows the same answer again.
    QTest::mouseClick(test, Qt::LeftButton);
    QCOMPARE(status->text(), u"Connecting…"_s);
    QTRY_COMPARE_WITH_TIMEOUT(status->text(), result, ryx::AtemClient::kReplyTimeoutMs + 3000);
    QCOMPARE(fake.hellos(), 2);
    // The client is a child of the dialog. One created for each click would pile up there until
    // the window closed.
    QCOMPARE(dialog->findChildren<ryx::AtemClient*>().size(), 1);
    // Trying a connection must not store anything, whichever way it ended.
    QCOMPARE(settingsBytes(), before);
}

void PrefPagesTest::atemTestTargets_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("reachedHost");
    QTest::addColumn<int>("reachedPort");
    QTest::newRow("both empty") << QString() << QString() << u"192.168.1.100"_s << 9910;
    QTest::newRow("blank host") << u"  "_s << u"9911"_s << u"192.168.1.100"_s << 9911;
    QTest::newRow("not a number") << u"127.0.0.3"_s << u"abc"_s << u"127.0.0.3"_s << 9910;
    QTest::newRow("port 0") << u"127.0.0.3"_s << u"0"_s << u"127.0.0.3"_s << 9910;
    QTest::newRow("empty port") << u"127.0.0.3"_s << QString() << u"127.0.0.3"_s << 9910;
    QTest::newRow("given") << u"127.0.0.4"_s << u"9000"_s << u"127.0.0.4"_s << 9000;
}

void PrefPagesTest::atemTestTargets()
{
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, reachedHost);
    QFETCH(int, reachedPort);
    auto dialog = openDialog(nullptr, Atem);
    QVERIFY(dialog);
    QWidget* page = pageContent(*dialog, Atem);
    // Host first and port second, confirmed by the placeholders just below before anything is
    // typed into them.
    const QList<QLineEdit*> edits = page->findChildren<QLineEdit*>();
    QCOMPARE(edits.size(), 2);
    QCOMPARE(edits.at(0)->placeholderText(), u"192.168.1.100"_s);
    QCOMPARE(edits.at(1)->placeholderText(), u"9910"_s);
    // An empty string types nothing, so its key stays absent and reads back as the empty default
    // in the comparisons that follow.
    QTest::keyClicks(edits.at(0), host);
    QTest::keyClicks(edits.at(1), port);
    // The fields are bound to the director's own keys.
    QCOMPARE(QSettings().value(u"atemHost"_s, QString()).toString(), host);
    QCOMPARE(QSettings().value(u"atemPort"_s, QString()).toString(), port);

    QTest::mouseClick(buttonNamed(page, u"Test connection"_s), Qt::LeftButton);
    // The client first exists once the button has been pressed, so it is looked up after the
    // click. Its socket is then examined directly, with nothing listening at these addresses.
    auto* client = dialog->findChild<ryx::AtemClient*>();
    QVERIFY(client);
    auto* socket = client->findChild<QUdpSocket*>();
    QVERIFY(socket);
    // peerName() returns the name handed to connectToHost, so it can be checked at once, whether
    // or not the address can be reached.
    QCOMPARE(socket->peerName(), reachedHost);
    // The default address may have no route here, so its socket may never get a peer
    // port; the loopback rows show the port rule.
    if (reachedHost.startsWith(u"127."_s))
        QTRY_COMPARE(int(socket->peerPort()), reachedPort);
}

void PrefPagesTest::enablingAtemShowsTheCueRow()
{
    // Builds a new engine and cue dialog on each call, so the answer reflects the settings at that
    // moment and not those from before the switch was clicked.
    const auto cueShowsSwitcher = [] {
        ryx::KelvaneEngine engine;
        ryx::AddCueDialog cue(&engine);
        for (QLabel* label : cue.findChildren<QLabel*>()) {
            if (label->text() == u"VIDEO SWITCHER"_s)
                return true;
        }
        return false;
    };
    QVERIFY(!cueShowsSwitcher());
    auto dialog = openDialog(nullptr, Atem);
    QVERIFY(dialog);
    RyxSwitch* enable = nullptr;
    for (RyxSwitch* toggle : pageContent(*dialog, Atem)->findChildren<RyxSwitch*>()) {
        if (toggle->text() == u"Enable ATEM"_s)
            enable = toggle;
    }
    QVERIFY(enable);
    QVERIFY(!enable->isChecked());
    // Off is the default and not a stored value; opening the page must not write it.
    QVERIFY(!QSettings().contains(u"atemEnabled"_s));
    QTest::mouseClick(enable, Qt::LeftButton);
    QCOMPARE(QSettings().value(u"atemEnabled"_s), QVariant(true));
    // The key sits at the top level, unlike the settings under "prefs/". Stored under the prefixed
    // name, the switch would look right here and yet have no effect on the cue dialog.
    QVERIFY(!QSettings().contains(u"prefs/atemEnabled"_s));
    QVERIFY(cueShowsSwitcher());
    saveGrab(dialog.get(), u"atem"_s);
}

void PrefPagesTest::hotkeysOverTheMainWindow()
{
    auto window = shelltest::openWindow();
    auto dialog = openDialog(window.get(), Hotkeys);
    QVERIFY(dialog);
    // The real window's menus may grow, so only the heading, one menu and one known shortcut are
    // looked for. The exact list is compared over a small menu bar in the next test.
    const QStringList lines = pageLines(pageContent(*dialog, Hotkeys));
    QCOMPARE(lines.mid(0, 2),
             (QStringList{u"HOTKEYS"_s, u"Read from the menu bar, so this list is whatever the app actually binds."_s}));
    QVERIFY(lines.contains(u"File"_s));
    QVERIFY(lines.contains(u"Preferences… | "_s + native("Ctrl+,")));
    // Menu texts mark their access keys with an ampersand, as in "&File", which must be gone from
    // the list.
    for (const QString& line : lines)
        QVERIFY2(!line.contains(u'&'), qPrintable(line));
    saveGrab(dialog.get(), u"hotkeys-main-window"_s);
}

void PrefPagesTest::hotkeysOverATestWindow()
{
    const QString note = u"Read from the menu bar, so this list is whatever the app actually binds."_s;
    // The menus hold one of each case: a plain shortcut, a separator, a submenu, entries without a
    // shortcut, a whole menu without one, and a shortcut on an action outside any menu.
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu(u"&File"_s);
    file->addAction(u"&Open…"_s)->setShortcut(QKeySequence(u"Ctrl+O"_s));
    file->addSeparator();
    QMenu* exportMenu = file->addMenu(u"E&xport"_s);
    exportMenu->addAction(u"As &PDF"_s)->setShortcut(QKeySequence(u"Ctrl+Shift+E"_s));
    exportMenu->addAction(u"As text"_s);
    file->addAction(u"Quit"_s);
    QMenu* view = window.menuBar()->addMenu(u"&View"_s);
    view->addAction(u"Zoom"_s);
    window.menuBar()->addAction(u"Loose"_s)->setShortcut(QKeySequence(u"F2"_s)); // carries no menu
    QMenu* help = window.menuBar()->addMenu(u"&Help"_s);
    help->addAction(u"About"_s)->setShortcut(QKeySequence(u"F1"_s));
    {
        auto dialog = openDialog(&window, Hotkeys);
        QVERIFY(dialog);
        // "As text", "Quit" and "Zoom" have no shortcut and leave no row, so View loses its
        // heading too. The submenu entry carries its path, "Export › As PDF", F2 is left out, and
        // a divider closes each group.
        QCOMPARE(pageLines(pageContent(*dialog, Hotkeys)),
                 (QStringList{u"HOTKEYS"_s, note, u"File"_s, u"Open… | "_s + native("Ctrl+O"),
                              u"Export › As PDF | "_s + native("Ctrl+Shift+E"), u"—"_s, u"Help"_s,
                              u"About | "_s + native("F1"), u"—"_s}));
        saveGrab(dialog.get(), u"hotkeys-test-window"_s);
    }

    QMainWindow bare;
    bare.menuBar()->addMenu(u"&View"_s)->addAction(u"Zoom"_s);
    {
        auto dialog = openDialog(&bare, Hotkeys);
        QVERIFY(dialog);
        QCOMPARE(pageLines(pageContent(*dialog, Hotkeys)),
                 (QStringList{u"HOTKEYS"_s, note, u"No shortcuts are bound."_s}));
    }

    // No main window, or one without a menu bar (which the page must not give it).
    const QStringList fallback{u"HOTKEYS"_s, u"Shortcuts are listed beside their entries in the menu bar."_s};
    QMainWindow noBar;
    QWidget plain;
    // The casts give the list a single element type, which the compiler could not deduce from a
    // null pointer and two different widget classes.
    for (QWidget* parent : {static_cast<QWidget*>(nullptr), static_cast<QWidget*>(&noBar), &plain}) {
        auto dialog = openDialog(parent, Hotkeys);
        QVERIFY(dialog);
        QCOMPARE(pageLines(pageContent(*dialog, Hotkeys)), fallback);
    }
    // Asked through menuWidget(), because QMainWindow::menuBar() creates an empty bar when there
    // is none and would spoil the very thing being checked.
    QVERIFY(!noBar.menuWidget());
}

void PrefPagesTest::networkPanelOverTheStore()
{
    ryx::RemoteAccessStore& store = ryx::RemoteAccessStore::instance();
    // The store is one object for the whole process, so both values are set explicitly here and
    // put back to off at the end. They differ from each other so that swapped switches would show.
    store.setServerEnabled(false);
    store.setAutoApprove(true);
    auto dialog = openDialog(nullptr, Network);
    QVERIFY(dialog);
    QWidget* page = pageContent(*dialog, Network);
    QCOMPARE(pageLines(page),
             (QStringList{u"NETWORK"_s, u"Local interfaces (for remote operator tablets)"_s,
                          u"A remote-operator app can reach the dashboard at one of these addresses."_s, u"—"_s,
                          u"[panel]"_s}));
    RyxSwitch* server = nullptr;
    RyxSwitch* autoApprove = nullptr;
    for (RyxSwitch* toggle : page->findChild<ryx::RemotePhonesPanel*>()->findChildren<RyxSwitch*>()) {
        if (toggle->text() == u"Let phones connect (Kelvane Remote)"_s)
            server = toggle;
        else if (toggle->text() == u"Approve new phones automatically"_s)
            autoApprove = toggle;
    }
    QVERIFY(server && autoApprove);
    QVERIFY(server->isVisible());
    QVERIFY(!server->isChecked());
    QVERIFY(autoApprove->isChecked());
    saveGrab(dialog.get(), u"network"_s);
    QTest::mouseClick(server, Qt::LeftButton);
    // Read from the store and not from the switch, which shows that the click went through to it.
    QVERIFY(store.serverEnabled());
    store.setServerEnabled(false);
    store.setAutoApprove(false);
}

void PrefPagesTest::ndiPage_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("runtime present") << true;
    QTest::newRow("runtime absent") << false;
}

// The page in a fresh run of this test, with or without the stand-in runtime to find.
void PrefPagesTest::ndiPage()
{
    QFETCH(bool, present);
    // Starts from the full environment, since the child still needs its display and library paths.
    // The two NDI folders are taken out so that a runtime installed on this machine can't decide
    // the result.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"NDI_RUNTIME_DIR_V6"_s);
    environment.remove(u"NDI_SDK_DIR"_s);
    if (present)
        environment.insert(u"RYX_NDI_DLL"_s, QString::fromUtf8(KELVANE_NDI_STANDIN));
    else
        environment.remove(u"RYX_NDI_DLL"_s);
    // Does two jobs: it tells the child which state to expect, and its presence is what keeps
    // ndiPageInThisRun from skipping.
    environment.insert(u"KELVANE_NDI_EXPECTED"_s, present ? u"present"_s : u"absent"_s);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // A function name as argument makes Qt Test run that function alone, together with
    // initTestCase and init.
    child.start(QCoreApplication::applicationFilePath(), {u"ndiPageInThisRun"_s});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    // A skipped test still exits with 0, so the exit code alone would let a child that checked
    // nothing pass.
    QVERIFY2(!output.contains("SKIP"), output.constData());
}

void PrefPagesTest::ndiPageInThisRun()
{
    const QString expected = qEnvironmentVariable("KELVANE_NDI_EXPECTED");
    // In an ordinary run the variable is not set, and the function leaves its work to the two
    // children.
    if (expected.isEmpty())
        QSKIP("Run by ndiPage in a process of its own.");
    const bool present = expected == u"present"_s;
    UrlCatcher browser;
    // Registered before the click, so the address lands in the list instead of starting a browser.
    // It covers https alone, the scheme checked below.
    QDesktopServices::setUrlHandler(u"https"_s, &browser, "open");
    auto dialog = openDialog(nullptr, Ndi);
    QVERIFY(dialog);
    QWidget* page = pageContent(*dialog, Ndi);
    const QStringList lines = pageLines(page);
    QCOMPARE(lines.mid(0, 2),
             (QStringList{u"NDI"_s, u"Send the audience output as an NDI stream over the local network."_s}));
    if (present) {
        // Compares the whole remainder, so an install button left beside the ready line would
        // fail.
        QCOMPARE(lines.mid(2), QStringList{u"✓ NDI runtime ready"_s});
    } else {
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines.at(2), u"NDI SDK NOT INSTALLED"_s);
        QVERIFY2(lines.at(3).contains(u"NDI Tools for Linux"_s), qPrintable(lines.at(3)));
        QCOMPARE(lines.at(4), u"[Install NDI runtime…]"_s);
        QTest::mouseClick(buttonNamed(page, u"Install NDI runtime…"_s), Qt::LeftButton);
        QCOMPARE(browser.urls.size(), 1);
        QCOMPARE(browser.urls.first().scheme(), u"https"_s);
        // Only the scheme and the presence of a host are required, which leaves the download page
        // free to move.
        QVERIFY(!browser.urls.first().host().isEmpty());
    }
    saveGrab(dialog.get(), present ? u"ndi-present"_s : u"ndi-absent"_s);
    // The catcher is a local object, so the handler is withdrawn before it goes out of scope.
    QDesktopServices::unsetUrlHandler(u"https"_s);
}

QTEST_MAIN(PrefPagesTest)
#include "tst_prefpages.moc"
