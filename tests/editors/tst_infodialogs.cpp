// The NDI install and Planning Center dialogs with every control clicked and typed into: no
// connection reaches a recording listener set up as the application's proxy, no address goes
// to the desktop, no child process starts, and what was typed into the token fields stays
// out of the settings and out of every file of the test's home.
#include "editors/NDIInstallDialog.h"
#include "editors/PlanningCenterDialog.h"
#include "render/widgets/Fonts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace Qt::StringLiterals;
using ryx::NDIInstallDialog;
using ryx::PlanningCenterDialog;

namespace {

// Both tokens are distinctive, so a hit in a settings value or a file points to what was typed
// here and not to chance.
const QString kSecret = u"pc-secret-7Qx9-zv-token"_s;
const QString kAppId = u"pc-app-4411-identifier"_s;
const QString kUnavailable = u"Importing from Planning Center is not available yet."_s;
// initTestCase() routes these schemes to recordUrl(), and cleanupTestCase() undoes it from the
// same list, so a scheme added here is covered at both ends.
const QStringList kSchemes{u"http"_s, u"https"_s, u"file"_s, u"ftp"_s, u"mailto"_s, u"ndi"_s};

// The child processes of this process, from the kernel's record of every thread.
QStringList childProcesses()
{
    QStringList children;
    // The kernel keeps a separate children list for each thread, holding what that thread started.
    // Reading the main thread's list alone would miss a process started from a worker thread.
    const QStringList tasks = QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& task : tasks) {
        QFile file(u"/proc/self/task/%1/children"_s.arg(task));
        // A thread can end between the listing and this open; its list is then skipped.
        if (file.open(QIODevice::ReadOnly))
            children << QString::fromLatin1(file.readAll()).split(u' ', Qt::SkipEmptyParts);
    }
    return children;
}

// Matches the exact text and takes disabled buttons too, which is how the tests get at the greyed
// ones. Null when no button has the text.
QPushButton* button(QWidget& dialog, const QString& text)
{
    for (QPushButton* each : dialog.findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

// Looks a field up by its placeholder, because that property stays the same while the tests type
// into the field.
QLineEdit* field(QWidget& dialog, const QString& placeholder)
{
    for (QLineEdit* each : dialog.findChildren<QLineEdit*>())
        if (each->placeholderText() == placeholder)
            return each;
    return nullptr;
}

// The texts come in the order of the child widgets, hidden labels included. Compared as a whole,
// the list fails on a label that is added, dropped, reworded or moved.
QStringList labelTexts(QWidget& dialog)
{
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

// The controls that take a click or typing, named by text or placeholder; a field's own
// reveal button counts as the field.
QStringList enabledControls(QWidget& dialog)
{
    QStringList names;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        // isEnabled() is also false for a widget whose parent is disabled, so a control inside a
        // greyed group is left out as well.
        if (!widget->isEnabled() || qobject_cast<QLineEdit*>(widget->parentWidget()))
            continue;
        if (auto* each = qobject_cast<QAbstractButton*>(widget))
            names << each->text();
        else if (auto* each = qobject_cast<QLineEdit*>(widget))
            names << each->placeholderText();
    }
    // Sorted, so the expected lists are alphabetical and do not depend on the layout: "App ID",
    // "Close", "Secret".
    names.sort();
    return names;
}

// Every file under the folder that holds the text, in UTF-8 or UTF-16.
QStringList filesHolding(const QString& folder, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // QString holds two bytes per code unit, so the 23 characters of kSecret become 46 bytes, in
    // the byte order of this machine.
    const QByteArray utf16(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QStringList found;
    // Hidden lets the walk enter dot folders, where settings and caches usually lie on Linux;
    // without it they would be passed over.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains(utf8) || bytes.contains(utf16) || bytes.contains(QUrl::toPercentEncoding(text)))
            found << file.fileName();
    }
    return found;
}

} // namespace

// Sets its traps once, before the first dialog exists: a listener as proxy, URL handlers, and a
// baseline of child processes. cleanup() checks them after each test function and each data row.
// The counters are not reset in between, so one stray connection or address also fails the tests
// that follow.
class InfoDialogsTest : public QObject {
    Q_OBJECT

public slots:
    // Called by name through the meta-object, so it has to be a slot taking a QUrl. It is public
    // because Qt Test runs private slots as tests.
    void recordUrl(const QUrl& url) { m_urls << url.toString(); }

private slots:
    void initTestCase()
    {
        // These names decide which file a plain QSettings opens, so they are set before any dialog
        // is built and typedTokensAreNeverKept() reads the same settings.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        ryx::registerBundledFonts();
        // No port is given, so the system picks a free one. Listening has to succeed before
        // serverPort() is read for the proxy below.
        QVERIFY(m_listener.listen(QHostAddress::LocalHost));
        connect(&m_listener, &QTcpServer::newConnection, this, [this] {
            // Takes whatever is queued, so several connections behind one signal are each counted,
            // and closes each at once so a client does not wait for an answer.
            while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
                ++m_connections;
                socket->close();
            }
        });
        // With an HTTP proxy set, a request to a remote host connects to the listener first, and
        // the host name need not be resolved here. An attempt therefore shows up even on a machine
        // without network.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, u"127.0.0.1"_s, m_listener.serverPort()));
        for (const QString& scheme : kSchemes)
            QDesktopServices::setUrlHandler(scheme, this, "recordUrl");
        // Taken last, so a process started by the setup itself belongs to the baseline and is not
        // blamed on a dialog.
        m_children = childProcesses();
    }
    void cleanupTestCase()
    {
        // The handlers point at this object, so they are removed before it is destroyed.
        for (const QString& scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(scheme);
        QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    }
    // What no control of either dialog may ever do.
    void cleanup()
    {
        QTest::qWait(100); // a connection or a process started late would show by now
        QCOMPARE(m_connections, 0);
        QCOMPARE(m_urls, QStringList());
        QCOMPARE(childProcesses(), m_children);
    }

    void ndiDialogOnlyExplains();
    void ndiDialogEnds_data();
    void ndiDialogEnds();
    void planningCenterTakesOnlyCloseAndTheFields();
    void revealShowsAndHidesTheSecret();
    void typedTokensAreNeverKept();

private:
    QTcpServer m_listener;
    int m_connections = 0;
    QStringList m_urls;
    QStringList m_children;
};

void InfoDialogsTest::ndiDialogOnlyExplains()
{
    NDIInstallDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), u"NDI"_s);
    // Equal minimum and maximum pin the width at 520; the height has just a lower bound.
    QCOMPARE(dialog.minimumWidth(), 520);
    QCOMPARE(dialog.maximumWidth(), 520);
    QCOMPARE(dialog.minimumHeight(), 320);
    QCOMPARE(labelTexts(dialog),
             (QStringList{u"NDI SDK NOT INSTALLED"_s, u"One-time setup"_s,
                          u"Kelvane ships without the NDI runtime so the binary stays small. Run the bundled fetch script "
                          u"once and the broadcast pipeline lights up:"_s,
                          u"1.  Open the script folder (button below)."_s,
                          u"2.  Run the fetch-ndi script and follow the prompts."_s,
                          u"3.  Quit + relaunch Kelvane — the NDI badge turns from gray to teal once the SDK is detected."_s}));
    QCOMPARE(enabledControls(dialog), (QStringList{u"Close"_s, u"Open script folder"_s}));

    QPushButton* scriptFolder = button(dialog, u"Open script folder"_s);
    QVERIFY(!scriptFolder->icon().isNull());
    QSignalSpy finished(&dialog, &QDialog::finished);
    // Mouse and keyboard both press the button, and the dialog must stay open. That no folder
    // address went out and no process started is left to cleanup().
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(scriptFolder, Qt::LeftButton);
    QTest::keyClick(scriptFolder, Qt::Key_Space);
    QVERIFY(dialog.isVisible());
    QCOMPARE(finished.count(), 0);
}

void InfoDialogsTest::ndiDialogEnds_data()
{
    QTest::addColumn<bool>("withClose");
    QTest::addColumn<int>("result");
    QTest::newRow("Close") << true << int(QDialog::Accepted);
    QTest::newRow("Escape") << false << int(QDialog::Rejected);
}

void InfoDialogsTest::ndiDialogEnds()
{
    QFETCH(bool, withClose);
    QFETCH(int, result);
    // Runs both dialogs for each row, so Close must accept and Escape must reject in the Planning
    // Center dialog too.
    for (const bool planning : {false, true}) {
        std::unique_ptr<QDialog> dialog;
        if (planning)
            dialog = std::make_unique<PlanningCenterDialog>();
        else
            dialog = std::make_unique<NDIInstallDialog>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        if (withClose)
            QTest::mouseClick(button(*dialog, u"Close"_s), Qt::LeftButton);
        else
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        // Can still be read after closing, because the unique_ptr and not the dialog's closing
        // ends its life.
        QCOMPARE(dialog->result(), result);
    }
}

void InfoDialogsTest::planningCenterTakesOnlyCloseAndTheFields()
{
    PlanningCenterDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), u"Import from Planning Center"_s);
    QCOMPARE(dialog.minimumSize(), QSize(520, 520));
    QVERIFY(labelTexts(dialog).contains(
        u"Importing service plans from Planning Center is not available yet."_s));
    QCOMPARE(enabledControls(dialog), (QStringList{u"App ID"_s, u"Close"_s, u"Secret"_s}));

    // The greyed ones explain themselves; "Import Plan" is simply off.
    for (const QString& text : {u"Connect Planning Center"_s, u"Use Token"_s}) {
        QPushButton* each = button(dialog, text);
        QVERIFY2(each && !each->isEnabled(), qPrintable(text));
        QCOMPARE(each->toolTip(), kUnavailable);
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(each->graphicsEffect());
        // The pointer is tested first because the cast gives null when there is no such effect.
        // The opacity is a floating-point value, so it is compared with a tolerance.
        QVERIFY2(fade && qFuzzyCompare(fade->opacity(), 0.35), qPrintable(text));
    }
    QVERIFY(!button(dialog, u"Import Plan"_s)->isEnabled());

    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::keyClicks(field(dialog, u"App ID"_s), kAppId);
    QTest::keyClicks(field(dialog, u"Secret"_s), kSecret);
    // QDialog turns Return into a click on its default button. If Close had that role, finished
    // would be counted below.
    QTest::keyClick(field(dialog, u"Secret"_s), Qt::Key_Return);
    // A disabled button ignores the click, so the dialog stays open and the typed text stays in
    // both fields.
    for (const QString& text : {u"Connect Planning Center"_s, u"Use Token"_s, u"Import Plan"_s})
        QTest::mouseClick(button(dialog, text), Qt::LeftButton);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(field(dialog, u"App ID"_s)->text(), kAppId);
    QCOMPARE(field(dialog, u"Secret"_s)->text(), kSecret);
}

void InfoDialogsTest::revealShowsAndHidesTheSecret()
{
    PlanningCenterDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* secret = field(dialog, u"Secret"_s);
    QTest::keyClicks(secret, kSecret);
    QCOMPARE(secret->echoMode(), QLineEdit::Password);
    // displayText() is what the field paints: mask characters in Password mode, the typed text in
    // Normal mode.
    QVERIFY(secret->displayText() != kSecret);
    auto* reveal = secret->findChild<QToolButton*>();
    QVERIFY(reveal && reveal->isVisible());
    QTest::mouseClick(reveal, Qt::LeftButton);
    QCOMPARE(secret->echoMode(), QLineEdit::Normal);
    QCOMPARE(secret->displayText(), kSecret);
    QTest::mouseClick(reveal, Qt::LeftButton);
    QCOMPARE(secret->echoMode(), QLineEdit::Password);
    QVERIFY(secret->displayText() != kSecret);
}

void InfoDialogsTest::typedTokensAreNeverKept()
{
    // WA_DeleteOnClose makes the dialog delete itself, so it must live on the heap without another
    // owner. The QPointer turns null when that has happened.
    QPointer<PlanningCenterDialog> dialog = new PlanningCenterDialog;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QTest::keyClicks(field(*dialog, u"App ID"_s), kAppId);
    QTest::keyClicks(field(*dialog, u"Secret"_s), kSecret);
    QTest::mouseClick(field(*dialog, u"Secret"_s)->findChild<QToolButton*>(), Qt::LeftButton); // revealed, too
    QTest::mouseClick(button(*dialog, u"Close"_s), Qt::LeftButton);
    // The deletion waits for the event loop. Once it is done, anything the destructor might write
    // is there to be found below.
    QTRY_VERIFY(!dialog);

    QSettings settings;
    // Writes pending changes to disk, so the file search further down sees the settings as well.
    settings.sync();
    for (const QString& key : settings.allKeys()) {
        const QString value = settings.value(key).toString();
        QVERIFY2(!value.contains(kSecret) && !value.contains(kAppId), qPrintable(key));
    }
    const QString home = QDir::homePath();
    // Stops before the search when the home is the root user's or the file system's root, neither
    // of which is a folder made for this run.
    QVERIFY2(home != u"/root"_s && home != u"/"_s, "runs in the test's own home");
    QCOMPARE(filesHolding(home, kSecret), QStringList());
    QCOMPARE(filesHolding(home, kAppId), QStringList());
}

QTEST_MAIN(InfoDialogsTest)
#include "tst_infodialogs.moc"
