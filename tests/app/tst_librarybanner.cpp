// The library safety strip of the main window over a real library: a damaged library at
// start, failing and recovering writes, its ways out, reports from other threads, and
// the backup schedule.
#include "ShellTestSupport.h"

#include "app/banners/LibrarySafetyBanner.h"
#include "engine/KelvaneEngine.h"
#include "model/store/Store.h"
#include "model/store/StoreHealth.h"

#include "../common/PulseSinks.h"
#include "../model/StoreTestSupport.h"

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QMutex>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using ryx::LibrarySafetyBanner;
using ryx::StoreHealth;
using State = ryx::LibrarySafetyBanner::State;
using Kind = ryx::StoreHealth::Kind;

namespace {

// Drives the main window's library safety strip over a real store on disk and checks the title,
// body, colour and buttons it shows in each state. A case either damages the library file before
// the window is built, or sends a report through the store or the StoreHealth singleton. A turn of
// the event loop then carries the report to the banner, whose child labels and buttons are read
// back. The later cases run banners under concurrent writers and the backup timer at a short
// interval. The last failure and the report probe are shared by the whole process, so cleanup()
// resets both after each case.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, so comparing the whole list also catches a second opening of the
    // same folder.
    QList<QUrl> urls;
public slots:
    // setUrlHandler() is given this slot's name as a string, so renaming it or changing its
    // argument breaks the tests at run time, not when compiling.
    void open(const QUrl& url) { urls << url; }
};

// Compared character for character with the banner's style sheet: red while the library is set
// aside or writes fail, amber once a backup is back in place.
const QString kRedSheet = u"#LibrarySafetyBanner{background:#ef4444;}"_s;
const QString kAmberSheet = u"#LibrarySafetyBanner{background:#f59e0b;}"_s;

// The tests damage, drop tables from and reopen this file behind the window's back, so it has to
// be the file the window's engine uses.
QString libraryPath()
{
    return ryx::Store::defaultDatabasePath();
}

// A library with a song and a backup of it, or none, whose header is then overwritten.
void damageLibrary(bool withBackup)
{
    const QString path = libraryPath();
    if (withBackup) {
        // This store is gone at the end of the block, before the header is overwritten. The song
        // is saved ahead of the backup, so the backup holds exactly the one song the restore tests
        // look for.
        ryx::Store store(path, engineSafety(path));
        QVERIFY(store.open());
        ryx::Song song;
        song.title = u"Backed up"_s;
        store.saveSong(song);
        QVERIFY(!store.backupNow().isEmpty());
    } else {
        // Backups left by an earlier case would otherwise be found, and the "no backup" row would
        // restore one of them.
        QDir(ryx::backupsFolderFor(path)).removeRecursively();
    }
    QFile file(path);
    // ReadWrite keeps the bytes past the header; WriteOnly alone would truncate the file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The header of an SQLite file is 100 bytes long, so this replaces all of it, the signature at
    // its start included.
    QVERIFY(file.write(QByteArray(100, '\x5a')) == 100);
}

// Depends on the order of the banner's labels: a label added before the body would shift what
// titleOf() and bodyOf() read.
QLabel* labelAt(LibrarySafetyBanner* banner, int index)
{
    return banner->findChildren<QLabel*>()[index]; // icon, title, body
}

QString titleOf(LibrarySafetyBanner* banner)
{
    return labelAt(banner, 1)->text();
}

QString bodyOf(LibrarySafetyBanner* banner)
{
    return labelAt(banner, 2)->text();
}

// The dismiss button carries no text and is found by its tool tip. Hidden buttons are found as
// well, so use shownButtons() to check what the operator can see. Null when nothing matches.
QToolButton* button(LibrarySafetyBanner* banner, const QString& text)
{
    for (QToolButton* each : banner->findChildren<QToolButton*>()) {
        if (each->text() == text || (text == u"Dismiss"_s && each->toolTip() == text))
            return each;
    }
    return nullptr;
}

// The buttons shown, by text, the dismiss button by its tool tip.
QStringList shownButtons(LibrarySafetyBanner* banner)
{
    QStringList shown;
    for (QToolButton* each : banner->findChildren<QToolButton*>()) {
        // Asks whether the button is hidden relative to the banner, so the answer does not depend
        // on the banner or its window being on screen.
        if (each->isVisibleTo(banner))
            shown << (each->text().isEmpty() ? each->toolTip() : each->text());
    }
    return shown;
}

// In the order the banner holds its buttons, since the lists are compared element by element.
const QStringList kSetAsideButtons{u"RESTORE BACKUP"_s, u"SHOW FILE"_s, u"SHOW BACKUPS"_s, u"START FRESH"_s};

} // namespace

// Lets both enums travel in a QVariant, which the test tables' addColumn() and QFETCH need.
Q_DECLARE_METATYPE(ryx::LibrarySafetyBanner::State)
Q_DECLARE_METATYPE(ryx::StoreHealth::Kind)

class LibraryBannerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    void cleanup()
    {
        // A failure left here would put the next window's banner in NotSaving from the start, as
        // the late banner in failingWrites() shows. A probe left here would keep calling a lambda
        // whose captured locals are gone.
        StoreHealth::instance().lastFailure.clear();
        LibrarySafetyBanner::setReportProbe(nullptr);
    }

    void damagedAtStart();
    void restoreKilledAfterItsLastRename();
    void restoreBackup_data();
    void restoreBackup();
    void startFresh();
    void failingWrites();
    void goodWriteLeavesOtherStates_data();
    void goodWriteLeavesOtherStates();
    void showBackupsCreatesFolder();
    void reportsFromThreads();
    void backupSchedule();
};

// The restore answered a damaged library and was killed after its last rename: the next
// start says the backup is in place and saving goes on, not the old "damaged" reason.
void LibraryBannerTest::restoreKilledAfterItsLastRename()
{
    auto window = shelltest::openWindow([] {
        damageLibrary(true);
        {
            // The failed open comes first: it is what sets the library aside and leaves a reason
            // pending for the writer's restore to answer.
            ryx::Store damaged(libraryPath(), engineSafety(libraryPath()));
            QVERIFY(!damaged.open());
        }
        QProcess writer;
        // The step travels as a plain number, so the writer program has to be built from the same
        // Step enum as this test.
        writer.start(QString::fromUtf8(STORE_CRASH_WRITER),
                     {u"restore"_s, libraryPath(), QString::number(int(ryx::StoreSafety::Step::RestoreRenamed))});
        QVERIFY(writer.waitForFinished(30000));
        // A normal exit would mean the writer was not killed at the step, and the window below
        // would be tested on the wrong state.
        QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
    });
    LibrarySafetyBanner* banner = window->librarySafetyBanner();
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->state(), State::RestoreFinished);
    QCOMPARE(titleOf(banner), u"LIBRARY RESTORED FROM A BACKUP"_s);
    QCOMPARE(bodyOf(banner), u"Kelvane closed while it was putting a backup back; the backup is now in place and "
                             "saving goes on as usual. The library it replaced was moved aside, not deleted."_s);
    QCOMPARE(shownButtons(banner), (QStringList{u"SHOW BACKUPS"_s, u"Dismiss"_s}));
    QVERIFY(!window->engine()->store.safety().hasPendingQuarantine());
    const auto& songs = window->engine()->songs;
    // Looks at the songs the engine loaded, so the backup is known to be in use and not just
    // announced by the banner.
    QVERIFY(std::any_of(songs.begin(), songs.end(), [](const ryx::Song& song) { return song.title == u"Backed up"_s; }));
    QTest::mouseClick(button(banner, u"Dismiss"_s), Qt::LeftButton);
    QCOMPARE(banner->state(), State::Hidden);
}

void LibraryBannerTest::damagedAtStart()
{
    auto window = shelltest::openWindow([] { damageLibrary(false); });
    LibrarySafetyBanner* banner = window->librarySafetyBanner();
    QVERIFY(banner);
    // Below the scenes strip and its divider.
    QLayout* rows = window->centralWidget()->layout();
    // With the strip at index n, its divider is n + 1 and the banner n + 2; in the full window
    // these are rows 3, 4 and 5.
    QCOMPARE(rows->indexOf(banner), rows->indexOf(window->findChild<QWidget*>(u"ScenesStrip"_s)) + 2);

    const ryx::StoreSafety::Quarantine pending = StoreHealth::instance().pendingQuarantineHook();
    // Only the start is fixed. What follows the bracket is the detail of the damage, and the body
    // check below takes the whole reason as it came.
    QVERIFY(pending.reason.startsWith(u"The library database is damaged ("_s));
    QVERIFY(banner->isVisible());
    QCOMPARE(banner->state(), State::SetAside);
    QCOMPARE(banner->styleSheet(), kRedSheet);
    QCOMPARE(titleOf(banner), u"LIBRARY SET ASIDE — SAVING PAUSED"_s);
    QCOMPARE(bodyOf(banner), u"Your library could not be opened (%1). It was moved aside, not deleted. Restore the "
                           "latest backup, or start fresh to resume saving."_s.arg(pending.reason));
    // The body quotes a database message. Under a label's default automatic format, a message with
    // tags in it could be rendered as rich text.
    QCOMPARE(labelAt(banner, 2)->textFormat(), Qt::PlainText);
    QCOMPARE(shownButtons(banner), kSetAsideButtons);
    QCOMPARE(banner->setAsidePath(), pending.quarantinedPath);

    UrlCatcher catcher;
    // While the catcher is installed no file manager opens on the test machine. It is removed
    // straight after the click, before the catcher leaves scope.
    QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
    QTest::mouseClick(button(banner, u"SHOW FILE"_s), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(u"file"_s);
    // The folder holding the set-aside file is opened, not the file itself: for /a/b.db the URL is
    // that of /a.
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(QFileInfo(pending.quarantinedPath).absolutePath())});
}

void LibraryBannerTest::restoreBackup_data()
{
    QTest::addColumn<bool>("withBackup");
    QTest::addColumn<State>("state");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("buttons");
    // A restore that finds nothing changes only the body: state, title and all four buttons stay,
    // so the operator can still start fresh.
    QTest::newRow("no backup") << false << State::SetAside << u"LIBRARY SET ASIDE — SAVING PAUSED"_s
                               << u"No readable backup was found. Use Show Backups to pick a file by hand."_s
                               << kSetAsideButtons;
    // After a restore neither START FRESH nor Dismiss is offered, so the notice that saving is
    // paused stays until the restart.
    QTest::newRow("one backup") << true << State::Restored << u"RESTORED — RESTART TO LOAD"_s
                                << u"The latest backup is back in place. Restart Kelvane when you are ready to load it; "
                                   "saving stays paused until then so nothing on screen overwrites it."_s
                                << QStringList{u"SHOW BACKUPS"_s};
}

void LibraryBannerTest::restoreBackup()
{
    QFETCH(bool, withBackup);
    QFETCH(State, state);
    QFETCH(QString, title);
    QFETCH(QString, body);
    QFETCH(QStringList, buttons);
    auto window = shelltest::openWindow([&] { damageLibrary(withBackup); });
    LibrarySafetyBanner* banner = window->librarySafetyBanner();
    QCOMPARE(banner->state(), State::SetAside);

    QTest::mouseClick(button(banner, u"RESTORE BACKUP"_s), Qt::LeftButton);
    QCoreApplication::processEvents(); // the store's report of the restore
    QCOMPARE(banner->state(), state);
    QCOMPARE(titleOf(banner), title);
    QCOMPARE(bodyOf(banner), body);
    QCOMPARE(shownButtons(banner), buttons);
    QCOMPARE(banner->styleSheet(), withBackup ? kAmberSheet : kRedSheet);
    QVERIFY(banner->isVisible());
    if (withBackup) {
        // A second store reads the file itself, as the window has not loaded the restored library.
        // The one song is the one damageLibrary() saved before its backup.
        ryx::Store restored(libraryPath(), engineSafety(libraryPath()));
        QVERIFY(restored.open());
        QCOMPARE(restored.loadSongs().size(), 1);
    }
}

void LibraryBannerTest::startFresh()
{
    auto window = shelltest::openWindow([] { damageLibrary(false); });
    LibrarySafetyBanner* banner = window->librarySafetyBanner();
    ryx::Store& store = window->engine()->store;
    QVERIFY(!store.isOpen());
    QTest::mouseClick(button(banner, u"START FRESH"_s), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(banner->state(), State::Hidden);
    QVERIFY(!banner->isVisible());
    QVERIFY(store.isOpen());
    QVERIFY(StoreHealth::instance().pendingQuarantineHook().reason.isEmpty());
    // Written and read back, because an open store alone would not show that saving has resumed.
    store.saveActiveThemeId(u"fresh"_s);
    QCOMPARE(store.loadActiveThemeId(), u"fresh"_s);
}

void LibraryBannerTest::failingWrites()
{
    auto window = shelltest::openWindow();
    LibrarySafetyBanner* banner = window->librarySafetyBanner();
    ryx::Store& store = window->engine()->store;
    QVERIFY(!banner->isVisible());

    // A second connection drops the table under the open store, so the next save fails with a
    // genuine database error and not a made-up report.
    auto raw = std::make_unique<RawDatabase>(libraryPath());
    QVERIFY(raw->exec(u"DROP TABLE kv"_s));
    store.saveActiveThemeId(u"lost"_s);
    QCoreApplication::processEvents();
    QCOMPARE(banner->state(), State::NotSaving);
    QVERIFY(banner->isVisible());
    QCOMPARE(titleOf(banner), u"CHANGES ARE NOT BEING SAVED"_s);
    QCOMPARE(bodyOf(banner), StoreHealth::instance().failure());
    QVERIFY2(bodyOf(banner).contains(u"no such table"_s), qPrintable(bodyOf(banner)));
    QCOMPARE(banner->styleSheet(), kRedSheet);
    QCOMPARE(shownButtons(banner), (QStringList{u"SHOW BACKUPS"_s, u"Dismiss"_s}));

    // The table comes back with the columns the store writes. The next good save then clears the
    // strip by itself, with no click on Dismiss.
    QVERIFY(raw->exec(u"CREATE TABLE kv (key TEXT PRIMARY KEY, json TEXT)"_s));
    raw.reset();
    store.saveActiveThemeId(u"kept"_s);
    QCoreApplication::processEvents();
    QCOMPARE(banner->state(), State::Hidden);
    QVERIFY(!banner->isVisible());

    // Dismiss hides a failure; a database error holding markup shows as it is.
    const QString markup = u"<b>disk</b> I/O error"_s;
    StoreHealth::instance().report(Kind::WriteFailed, markup);
    QCoreApplication::processEvents();
    QCOMPARE(bodyOf(banner), markup);
    QCOMPARE(labelAt(banner, 2)->textFormat(), Qt::PlainText);
    // Dismiss hides this banner but leaves the failure recorded in StoreHealth, which is what the
    // late banner below picks up.
    QTest::mouseClick(button(banner, u"Dismiss"_s), Qt::LeftButton);
    QCOMPARE(banner->state(), State::Hidden);

    // A failure reported before the banner existed is caught up with.
    LibrarySafetyBanner late;
    QCOMPARE(late.state(), State::NotSaving);
    QCOMPARE(bodyOf(&late), markup);
}

void LibraryBannerTest::goodWriteLeavesOtherStates_data()
{
    QTest::addColumn<Kind>("before");
    QTest::addColumn<State>("state");
    // Unlike NotSaving, these two states must outlast a successful write: it says nothing about
    // the library that was moved aside or the restart still due.
    QTest::newRow("set aside") << Kind::Quarantined << State::SetAside;
    QTest::newRow("restored") << Kind::Restored << State::Restored;
}

void LibraryBannerTest::goodWriteLeavesOtherStates()
{
    QFETCH(Kind, before);
    QFETCH(State, state);
    auto window = shelltest::openWindow();
    LibrarySafetyBanner* banner = window->librarySafetyBanner();
    StoreHealth& health = StoreHealth::instance();
    // Only the report is made up. The store underneath is healthy, so the save below succeeds.
    health.report(before, u"why"_s);
    QCoreApplication::processEvents();
    QCOMPARE(banner->state(), state);
    const QString shownBody = bodyOf(banner);
    health.lastFailure = u"an earlier failure"_s; // so that the success is passed on
    window->engine()->store.saveActiveThemeId(u"written"_s);
    // Proves the success did go through StoreHealth, so the unchanged banner below is a choice and
    // not a report that never came.
    QCOMPARE(health.failure(), QString());
    QCoreApplication::processEvents();
    QCOMPARE(banner->state(), state);
    QCOMPARE(bodyOf(banner), shownBody);
    QVERIFY(banner->isVisible());
}

void LibraryBannerTest::showBackupsCreatesFolder()
{
    auto window = shelltest::openWindow();
    LibrarySafetyBanner* banner = window->librarySafetyBanner();
    // Any failed write will do: it brings up the strip with its SHOW BACKUPS button.
    StoreHealth::instance().report(Kind::WriteFailed, u"database or disk is full"_s);
    QCoreApplication::processEvents();
    const QString folder = ryx::backupsFolderFor(libraryPath());
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(!QFileInfo::exists(folder));

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
    QTest::mouseClick(button(banner, u"SHOW BACKUPS"_s), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(u"file"_s);
    QVERIFY(QFileInfo(folder).isDir());
    QCOMPARE(catcher.urls, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void LibraryBannerTest::reportsFromThreads()
{
    enginetest::resetLibrary();
    QThread* gui = QThread::currentThread();
    // Holds addresses for comparison only. The probe never follows the pointer, so it can be asked
    // about a banner already deleted.
    QSet<const LibrarySafetyBanner*> alive;
    QHash<QString, int> arrived;
    int wrongThread = 0;
    int toGone = 0;
    // Counts instead of verifying, since a failed QVERIFY in here would leave only the lambda and
    // the test would run on. Each comparison adds 0 or 1.
    LibrarySafetyBanner::setReportProbe([&](const LibrarySafetyBanner* banner, Kind, const QString& text) {
        wrongThread += QThread::currentThread() != gui;
        toGone += !alive.contains(banner);
        ++arrived[text];
    });

    // Eight writers, each with texts of its own (a text repeated back to back is
    // reported once by design), while banners come and go; `count` 0 writes until told.
    std::atomic<bool> stop = false;
    const auto writeFrom = [&stop](int batch, int count) {
        std::vector<std::thread> writers;
        for (int t = 0; t < 8; ++t) {
            writers.emplace_back([t, batch, count, &stop] {
                for (int i = 0; count ? i < count : !stop; ++i) {
                    // Batch, thread and index make each text unique, such as "1-3-42", so a count
                    // other than one means a report delivered twice.
                    StoreHealth::instance().report(Kind::WriteFailed, u"%1-%2-%3"_s.arg(batch).arg(t).arg(i));
                    if (!count) // paced, so the GUI thread's queue stays short
                        std::this_thread::sleep_for(std::chrono::microseconds(500));
                }
            });
        }
        return writers;
    };
    QWidget host; // the banners are not windows of their own
    std::vector<std::thread> writers = writeFrom(0, 0);
    for (int built = 0; built < 40; ++built) {
        auto* banner = new LibrarySafetyBanner(&host);
        alive.insert(banner);
        QTest::qWait(2);
        // Taken off the list before the delete, so a report delivered during or after destruction
        // counts in toGone.
        alive.remove(banner);
        delete banner;
        QTest::qWait(1);
    }
    stop = true;
    for (std::thread& writer : writers)
        writer.join();
    QCoreApplication::processEvents(); // whatever was posted to banners now gone
    // Without this, a run in which nothing arrived would pass the checks below.
    QVERIFY(!arrived.isEmpty());
    QCOMPARE(toGone, 0);
    QCOMPARE(wrongThread, 0);
    for (auto it = arrived.cbegin(); it != arrived.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));

    // With one banner standing, every report arrives, once.
    arrived.clear();
    auto banner = std::make_unique<LibrarySafetyBanner>(&host);
    alive.insert(banner.get());
    writers = writeFrom(1, 200);
    for (std::thread& writer : writers)
        writer.join();
    QCoreApplication::processEvents();
    // Eight writers with 200 texts each make 1600 keys. With each counted once, nothing was lost
    // and nothing doubled.
    QCOMPARE(arrived.size(), 8 * 200);
    for (auto it = arrived.cbegin(); it != arrived.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(it.key()));
    QCOMPARE(wrongThread, 0);
    QCOMPARE(banner->state(), State::NotSaving);

    // Gone: a report still on its way is dropped, and later ones go nowhere.
    arrived.clear();
    // No event loop turn comes between this report and the banner's end, so the report is still
    // queued when its receiver goes.
    StoreHealth::instance().report(Kind::WriteFailed, u"on its way"_s);
    alive.remove(banner.get());
    banner.reset();
    StoreHealth::instance().report(Kind::WriteFailed, u"after"_s);
    // exchangeListener() hands back the listener it replaces; null here means the banner took
    // itself off when destroyed.
    QVERIFY(!StoreHealth::instance().exchangeListener(nullptr));
    QCoreApplication::processEvents();
    QVERIFY(arrived.isEmpty());
    QCOMPARE(toGone, 0);
}

void LibraryBannerTest::backupSchedule()
{
    auto window = shelltest::openWindow();
    LibrarySafetyBanner* banner = window->librarySafetyBanner();
    // The timer has no name, so it is found as a direct child of the banner; a second timer there
    // would make this lookup ambiguous.
    auto* timer = banner->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(timer && timer->isActive());
    // One hour in milliseconds.
    QCOMPARE(timer->interval(), 3600000);

    StoreHealth& health = StoreHealth::instance();
    const auto real = health.backupNowHook;
    int backups = 0;
    QStringList written;
    // Counts the calls and still runs the real backup. An empty path means no new file was
    // written, so `backups` can run ahead of `written`.
    health.backupNowHook = [&] {
        ++backups;
        const QString path = real();
        if (!path.isEmpty())
            written << path;
        return path;
    };
    window->engine()->store.saveActiveThemeId(u"changed since the last backup"_s);

    constexpr int interval = 150;
    banner->setBackupInterval(interval);
    // The schedule runs on the banner's timer at that interval (checked below), so two
    // backups come however late the timer runs on a busy machine.
    QTRY_VERIFY(backups >= 2);
    // Through the store itself: the change is in a new backup, later identical ones are skipped.
    QCOMPARE(written.size(), 1);
    QVERIFY(QFileInfo::exists(written.first()));

    // On air: the due backup waits, checked every interval, and runs once it ends.
    window->engine()->serviceState = 1;
    // Half an interval, 75 ms, lets a tick already due pass before the count is taken. The five
    // intervals after it, 750 ms, must then add nothing.
    QTest::qWait(interval / 2);
    const int beforeAir = backups;
    QTest::qWait(interval * 5);
    QCOMPARE(backups, beforeAir);
    window->engine()->serviceState = 0;
    QTRY_COMPARE_WITH_TIMEOUT(backups, beforeAir + 1, interval * 4);
    // Having waited on air must not leave the timer running at some other pace.
    QCOMPARE(timer->interval(), interval);

    // About to quit: at once, on air or not.
    window->engine()->serviceState = 1;
    const int beforeQuit = backups;
    // Raises the signal without ending the application. The direct connection runs its handlers
    // before the call returns, so the count can be checked on the next line.
    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));
    QCOMPARE(backups, beforeQuit + 1);
    window->engine()->serviceState = 0;
    health.backupNowHook = real;
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, LibraryBannerTest)
#include "tst_librarybanner.moc"
