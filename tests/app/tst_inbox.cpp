// The main window's inbox over a fresh library in the test's home: what settles in the
// documents folder's Inbox shows on the status line, and the setting turns it off.
#include "ShellTestSupport.h"

#include "documents/packages/DocumentsFolder.h"
#include "import/ImportFixtures.h"
#include "inbox/WorkspaceWatcher.h"

#include <QSettings>
#include <QStatusBar>

using namespace Qt::StringLiterals;

namespace {

QString inboxFolder()
{
    return ryx::documentsSubfolder(ryx::InboxFolder, ryx::documentsRoot());
}

} // namespace

class AppInboxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }

    // Each test starts without the documents root, so the x.pro7 written by one cannot be found by
    // the next.
    void init() { QDir(ryx::documentsRoot()).removeRecursively(); }

    void showsWhatTheInboxTook()
    {
        const auto window = shelltest::openWindow();
        auto* watcher = window->findChild<ryx::WorkspaceWatcher*>();
        QVERIFY(watcher);
        // The paths are compared as exact strings, hence the cleaned form. Waiting here before the
        // write means the file lands in a folder already being watched.
        QTRY_VERIFY(watcher->watchedPaths().contains(QDir::cleanPath(inboxFolder())));
        QVERIFY(ryx::test::writeFile(inboxFolder() + u"/x.pro7"_s, ryx::test::presentation(u"Grace"_s)));
        // The quoted name is the file's name without its suffix, not the text Grace given to the
        // fixture.
        QTRY_COMPARE_WITH_TIMEOUT(window->statusBar()->currentMessage(), u"Inbox — x.pro7: “x” in the Library"_s,
                                  15000);
        QCOMPARE(window->engine()->songs.size(), 1);
    }

    void staysOffByTheSetting()
    {
        const auto window = shelltest::openWindow([] { QSettings().setValue(u"inbox/enabled"_s, false); });
        auto* watcher = window->findChild<ryx::WorkspaceWatcher*>();
        QVERIFY(watcher);
        QVERIFY(ryx::test::writeFile(inboxFolder() + u"/x.pro7"_s, ryx::test::presentation(u"Grace"_s)));
        // An import that must not happen gives no signal to wait for, so a fixed 2.5 seconds is
        // allowed for one to show before the checks.
        QTest::qWait(2500);
        // The watcher object exists with the setting off too; off means that it has not started
        // and watches no path.
        QVERIFY(!watcher->isStarted());
        QVERIFY(watcher->watchedPaths().isEmpty());
        QVERIFY(!window->statusBar()->currentMessage().startsWith(u"Inbox"_s));
        QVERIFY(window->engine()->songs.isEmpty());
    }
};

QTEST_MAIN(AppInboxTest)
#include "tst_inbox.moc"
