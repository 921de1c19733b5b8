// The real program, started in fresh homes: hand-off between launches, the library lock,
// the settings migration and the end on a termination signal.
#include "app/HandoffRequest.h"

#include <QDir>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One user's home with its own settings, data and runtime folders.
struct Home
{
    // The program finds its settings, data and runtime folders through the variables environment()
    // sets, so the folders are made before any launch.
    Home()
    {
        for (const QString& sub : {u".config"_s, u".local/share"_s, u"run"_s})
            QDir(dir.path()).mkpath(sub);
        // Owner-only access (mode 0700) is what the XDG base directory specification demands of a
        // runtime folder.
        QFile::setPermissions(dir.filePath(u"run"_s), QFile::ReadOwner | QFile::WriteOwner
                                                         | QFile::ExeOwner);
    }
    // Starts from the test's own environment, so things like PATH and the user's name carry over,
    // and then points home and the XDG folders into dir. serverAddress() reads from the same
    // result, so the test and the program work from equal values.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"HOME"_s, dir.path());
        env.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u".config"_s));
        env.insert(u"XDG_DATA_HOME"_s, dir.filePath(u".local/share"_s));
        env.insert(u"XDG_RUNTIME_DIR"_s, dir.filePath(u"run"_s));
        env.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        env.insert(u"RYX_WINDOW_SPY"_s, u"1"_s);
        env.insert(u"RYX_NO_SPLASH"_s, u"1"_s);
        return env;
    }
    // Where QSettings on Linux keeps the file for organisation Morvath and application Kelvane
    // once XDG_CONFIG_HOME points into this home.
    QString settingsPath() const { return dir.filePath(u".config/Morvath/Kelvane.conf"_s); }
    QString dataPath(const QString& name) const
    {
        return dir.filePath(u".local/share/Morvath/Kelvane/"_s + name);
    }
    // Windows of a class shown so far, from the window diagnostics log.
    int shownWindows(const QByteArray& className) const
    {
        // A log that is not there yet counts as no windows, so a test can start polling right
        // after launch().
        QFile log(dataPath(u"windows-diag.log"_s));
        if (!log.open(QIODevice::ReadOnly))
            return 0;
        // The count runs over the whole log of this home and so adds up across launches: one
        // window from a first program and one from its successor give 2. The match is a plain
        // substring, with the two spaces after SHOW as part of it.
        int count = 0;
        for (const QByteArray& line : log.readAll().split('\n'))
            count += line.contains("SHOW  " + className) ? 1 : 0;
        return count;
    }
    int shownMainWindows() const { return shownWindows("ryx::ShellWindow"); }
    // Where the program's hand-off server listens.
    QString serverAddress() const
    {
        // Rebuilds the address by the rule the program must share: USERNAME, or USER when that is
        // empty, hashed with SHA-1, and the first 12 hex digits put after "Kelvane-" in the
        // runtime folder. If the two ever differ, the tests that listen or wait at this address
        // time out.
        const QProcessEnvironment env = environment();
        const QString user = env.value(u"USERNAME"_s).isEmpty() ? env.value(u"USER"_s) : env.value(u"USERNAME"_s);
        const QByteArray digest = QCryptographicHash::hash(user.toLocal8Bit(), QCryptographicHash::Sha1).toHex();
        return QDir(env.value(u"XDG_RUNTIME_DIR"_s)).filePath(u"Kelvane-"_s + QString::fromLatin1(digest.left(12)));
    }
    // Returns without waiting for the program to come up; the caller owns the process. Destroying
    // a QProcess kills a program still running, and as tests declare the home first, its folder
    // outlives the processes using it.
    std::unique_ptr<QProcess> launch(const QStringList& arguments = {}, const QString& holdStart = {}) const
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = environment();
        if (!holdStart.isEmpty())
            env.insert(u"RYX_HOLD_START"_s, holdStart);
        process->setProcessEnvironment(env);
        // Standard error stays apart from standard output, because two tests search it for the
        // "does not respond" message.
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start(QStringLiteral(KELVANE_BINARY), arguments);
        return process;
    }
    QTemporaryDir dir;
};

// Blocks without running the test's event loop, so it does not suit a program that waits for an
// answer from this process. It gives false on a timeout, and also for a process already known to
// have ended.
bool endsWithin(QProcess& process, int ms)
{
    return process.waitForFinished(ms);
}

// Uses SIGKILL, not SIGTERM, so the program gets no chance to tidy up.
// killedHoldersLockIsTakenOver() depends on that; elsewhere it just clears away a leftover
// process.
void terminate(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void launchWithoutFilesRaisesTheRunningOne()
    {
        Home home;
        auto first = home.launch();
        QTRY_COMPARE_WITH_TIMEOUT(home.shownMainWindows(), 1, 30000);
        auto second = home.launch();
        QVERIFY(endsWithin(*second, 30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        // Still 1 after the second launch has ended: it handed over without showing a main window
        // of its own.
        QCOMPARE(home.shownMainWindows(), 1);
        ::kill(pid_t(first->processId()), SIGTERM);
        QVERIFY(endsWithin(*first, 30000));
        QCOMPARE(first->exitCode(), 0);
    }

    void twoAtOnceGiveOneWindow()
    {
        Home home;
        auto first = home.launch();
        auto second = home.launch();
        QTRY_COMPARE_WITH_TIMEOUT(home.shownMainWindows(), 1, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(first->state() == QProcess::NotRunning
                                     || second->state() == QProcess::NotRunning,
                                 30000);
        // Either launch may win the race, so the roles are settled only after one of them has
        // ended.
        QProcess& ended = first->state() == QProcess::NotRunning ? *first : *second;
        QProcess& running = first->state() == QProcess::NotRunning ? *second : *first;
        QCOMPARE(ended.exitCode(), 0);
        // Half a second for a late mistake to show, such as the survivor quitting too or a second
        // window opening.
        QTest::qWait(500);
        QCOMPARE(running.state(), QProcess::Running);
        QCOMPARE(home.shownMainWindows(), 1);
        terminate(running);
    }

    void handsAFileToTheTestsServer()
    {
        Home home;
        QTemporaryDir files;
        // Umlauts, CJK characters and spaces in the name check that the path survives the trip
        // through the argument and the socket unchanged.
        const QString path = files.filePath(u"Großer Gott 詩歌.ryxsong"_s);
        QFile song(path);
        QVERIFY(song.open(QIODevice::WriteOnly));
        song.close();
        QLocalServer server;
        server.setSocketOptions(QLocalServer::UserAccessOption);
        // The test takes the place of a running instance, so it has to listen before the program
        // is launched.
        QVERIFY(server.listen(home.serverAddress()));
        QByteArray received;
        connect(&server, &QLocalServer::newConnection, this, [&] {
            QLocalSocket* socket = server.nextPendingConnection();
            connect(socket, &QLocalSocket::readyRead, this, [&received, socket] {
                received += socket->readAll();
                if (ryx::parseHandoffRequest(received).status == ryx::HandoffParse::Complete)
                    socket->write("ok");
            });
        });
        // The child inherits this working folder. It is given a bare file name, yet the path
        // received below must be the absolute one.
        QDir::setCurrent(files.path());
        auto sender = home.launch({u"-x"_s, u"Großer Gott 詩歌.ryxsong"_s});
        // Polled instead of using endsWithin(): the server answers from this process's event loop,
        // which a blocking wait would starve. The bytes are gathered until they parse as complete,
        // and only then does "ok" go back.
        QTRY_VERIFY_WITH_TIMEOUT(sender->state() == QProcess::NotRunning, 30000);
        QCOMPARE(sender->exitCode(), 0);
        const ryx::HandoffParse parse = ryx::parseHandoffRequest(received);
        QCOMPARE(parse.status, ryx::HandoffParse::Complete);
        // One path exactly, so the "-x" option was not taken for a file.
        QCOMPARE(parse.paths, QStringList{path});
        QCOMPARE(home.shownMainWindows(), 0);
    }

    // A launch while the first still builds its window, for longer than a busy library is
    // waited for, hands its file over and ends once the window is up and has it.
    void launchDuringASlowFirstStart()
    {
        Home home;
        const QString latch = home.dir.filePath(u"hold-start"_s);
        // The temporary QFile closes at once and leaves an empty file behind; what counts is that
        // the latch exists.
        QVERIFY(QFile(latch).open(QIODevice::WriteOnly));
        auto first = home.launch({}, latch);
        // Listening before the window exists.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(home.serverAddress()), 30000);
        QTemporaryDir files;
        QFile lyrics(files.filePath(u"Abide With Me.txt"_s));
        QVERIFY(lyrics.open(QIODevice::WriteOnly));
        lyrics.write("Abide with me; fast falls the eventide;\nThe darkness deepens; Lord with me abide.\n");
        lyrics.close();
        auto second = home.launch({lyrics.fileName()});
        // Twelve seconds is longer than the wait after which stoppedHolderKeepsTheLibrary() sees a
        // launch give up. Here the second launch must still be waiting, with no message.
        QVERIFY(!second->waitForFinished(12000));
        QVERIFY(!second->readAllStandardError().contains("does not respond"));
        QCOMPARE(home.shownMainWindows(), 0);

        // Removing the latch lets the first program go on and show its window; the count was still
        // 0 just before.
        QFile::remove(latch);
        QTRY_COMPARE_WITH_TIMEOUT(home.shownMainWindows(), 1, 30000);
        QVERIFY(endsWithin(*second, 30000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        // Lyrics go to the import wizard, in the first instance.
        QTRY_COMPARE_WITH_TIMEOUT(home.shownWindows("ryx::ImportWizardDialog"), 1, 30000);
        QCOMPARE(first->state(), QProcess::Running);
        ::kill(pid_t(first->processId()), SIGTERM);
        QVERIFY(endsWithin(*first, 30000));
        QCOMPARE(first->exitCode(), 0);
    }

    // A holder that is alive but does not answer: the second launch gives up with a message
    // and never gets as far as a window.
    void stoppedHolderKeepsTheLibrary()
    {
        Home home;
        auto first = home.launch();
        QTRY_COMPARE_WITH_TIMEOUT(home.shownMainWindows(), 1, 30000);
        ::kill(pid_t(first->processId()), SIGSTOP);
        QElapsedTimer waited;
        // Started before the launch, so the time includes the program's own start and can only
        // come out longer than its wait.
        waited.start();
        auto second = home.launch();
        // Each read drains the pipe, so the pieces are collected here in case the message arrives
        // split over several polls.
        QByteArray errors;
        QTRY_VERIFY_WITH_TIMEOUT((errors += second->readAllStandardError()).contains("does not respond"),
                                 30000);
        QVERIFY(waited.elapsed() >= 9000);
        QCOMPARE(home.shownMainWindows(), 1);
        // A logout while the message is up ends the launch with the failure's exit code.
        ::kill(pid_t(second->processId()), SIGTERM);
        QVERIFY(endsWithin(*second, 30000));
        // The launch caught the signal and left by itself; death by an unhandled SIGTERM would be
        // reported as CrashExit.
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 1);
        QCOMPARE(home.shownMainWindows(), 1);
        ::kill(pid_t(first->processId()), SIGCONT);
        terminate(*first);
    }

    void killedHoldersLockIsTakenOver()
    {
        Home home;
        auto first = home.launch();
        QTRY_COMPARE_WITH_TIMEOUT(home.shownMainWindows(), 1, 30000);
        terminate(*first); // SIGKILL: the lock and the socket file stay behind
        QVERIFY(QFile::exists(home.dataPath(u"ryx.db.lock"_s)));
        auto second = home.launch();
        // Two, because the log still holds the killed program's window: 1 from before plus 1 from
        // the successor.
        QTRY_COMPARE_WITH_TIMEOUT(home.shownMainWindows(), 2, 30000);
        QCOMPARE(second->state(), QProcess::Running);
        ::kill(pid_t(second->processId()), SIGTERM);
        QVERIFY(endsWithin(*second, 30000));
        QCOMPARE(second->exitCode(), 0);
    }

    void settingsMigration_data()
    {
        QTest::addColumn<QString>("oldKey");
        QTest::addColumn<QString>("newKey");
        QTest::addColumn<QString>("expected");
        // A null string means the key is not written at all. The rows cover an old key that moves,
        // a new key that wins over the old one, and neither being present.
        QTest::newRow("moved") << u"abc123"_s << QString() << u"abc123"_s;
        QTest::newRow("new one kept") << u"abc123"_s << u"xyz789"_s << u"xyz789"_s;
        QTest::newRow("nothing to move") << QString() << QString() << QString();
    }
    void settingsMigration()
    {
        QFETCH(QString, oldKey);
        QFETCH(QString, newKey);
        QFETCH(QString, expected);
        Home home;
        {
            // The inner scope matters: the QSettings destructor writes the file out, which has to
            // happen before the program starts and reads it.
            QSettings settings(home.settingsPath(), QSettings::IniFormat);
            if (!oldKey.isNull())
                settings.setValue(u"prefs/pixabayKey"_s, oldKey);
            if (!newKey.isNull())
                settings.setValue(u"stock/pixabayKey"_s, newKey);
            settings.setValue(u"prefs/autoProgramBible"_s, true);
            settings.setValue(u"prefs/usageMetrics"_s, true);
            settings.setValue(u"prefs/language"_s, u"en"_s);
        }
        auto program = home.launch();
        QTRY_COMPARE_WITH_TIMEOUT(home.shownMainWindows(), 1, 30000);
        ::kill(pid_t(program->processId()), SIGTERM);
        QVERIFY(endsWithin(*program, 30000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        // A fresh object, opened after the program has ended, reads what the program left on disk.
        QSettings settings(home.settingsPath(), QSettings::IniFormat);
        QCOMPARE(settings.value(u"stock/pixabayKey"_s).toString(), expected);
        QVERIFY(!settings.contains(u"prefs/pixabayKey"_s));
        QVERIFY(!settings.contains(u"prefs/autoProgramBible"_s));
        QVERIFY(!settings.contains(u"prefs/usageMetrics"_s));
        // An unrelated setting has to come through the migration untouched.
        QCOMPARE(settings.value(u"prefs/language"_s).toString(), u"en"_s);
    }
};

// No GUI application is needed here, since the windows belong to the launched programs.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
