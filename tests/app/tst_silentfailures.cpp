// Failures that once passed in silence or said something false, each shown as the operator
// would meet it.
#include "app/LibraryClaim.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ryx::LibraryClaim;

namespace {

// Runs `work` as the user nobody, whom the folder's mode binds as it would bind the operator.
template <typename Work>
void asNobody(Work work)
{
    QVERIFY2(::geteuid() == 0, "the test needs root to act as nobody");
    QCOMPARE(::setegid(65534), 0);
    QCOMPARE(::seteuid(65534), 0);
    work();
    QCOMPARE(::seteuid(0), 0);
    QCOMPARE(::setegid(0), 0);
}

// Runs `work` with no file allowed to grow past zero bytes: each write fails as on a full disk.
template <typename Work>
void withNoRoom(Work work)
{
    rlimit before{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = before;
    none.rlim_cur = 0;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
    work();
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &before), 0);
    std::signal(SIGXFSZ, signal);
}

} // namespace

class SilentFailuresTest : public QObject
{
    Q_OBJECT

private slots:
    // A lock that cannot be written says why, with the folder, without waiting for a holder;
    // only a lock another process holds is "already running".
    void libraryLock_data()
    {
        QTest::addColumn<QString>("trouble");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("says");
        QTest::newRow("read-only data folder") << u"read-only"_s << int(LibraryClaim::Outcome::CannotLock)
                                               << u"is not read-only"_s;
        QTest::newRow("full disk") << u"full"_s << int(LibraryClaim::Outcome::CannotLock) << u"is full"_s;
        QTest::newRow("held by another") << u"held"_s << int(LibraryClaim::Outcome::Busy) << u"already running"_s;
    }

    void libraryLock()
    {
        QFETCH(QString, trouble);
        QFETCH(int, outcome);
        QFETCH(QString, says);
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString folder = home.filePath(u"Kelvane"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::setPermissions(home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                       | QFile::ReadOther | QFile::ExeOther));
        const QString path = folder + u"/ryx.db.lock"_s;
        QLockFile holder(path);
        if (trouble == u"held"_s)
            QVERIFY(holder.tryLock(0));
        else if (trouble == u"read-only"_s)
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                      | QFile::ExeOther));

        int handOffs = 0;
        LibraryClaim claim;
        QLockFile lock(path);
        const auto run = [&] {
            claim = LibraryClaim::claim(lock, [&handOffs] { return ++handOffs < 0; }, 1, trouble == u"held"_s ? 20 : 10000);
        };
        if (trouble == u"read-only"_s)
            asNobody(run);
        else if (trouble == u"full"_s)
            withNoRoom(run);
        else
            run();

        QCOMPARE(int(claim.outcome), outcome);
        QVERIFY2(claim.message.contains(says), qPrintable(claim.message));
        if (outcome == int(LibraryClaim::Outcome::CannotLock)) {
            QVERIFY2(claim.message.contains(QDir::toNativeSeparators(folder)), qPrintable(claim.message));
            QCOMPARE(handOffs, 0); // at once: no wait for a holder that is not there
            QVERIFY(!QFile::exists(path));
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        } else {
            QVERIFY(handOffs > 0);
        }
    }
};

QTEST_GUILESS_MAIN(SilentFailuresTest)
#include "tst_silentfailures.moc"
