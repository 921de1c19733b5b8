// The song usage log: what the main window notes when a song goes live, the report made
// of it, lines a crash or an editor damaged, and appends cut short by a kill.
#include "services/SongUsageLog.h"

#include "../app/ShellTestSupport.h"
#include "../common/PulseSinks.h"

#include "engine/KelvaneEngine.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <unistd.h>

using namespace Qt::StringLiterals;
using ryx::SongUsageEntry;
using ryx::SongUsageLog;

namespace {

// Gives empty bytes when the file can't be opened, so a missing log and an empty one look the same
// to the caller.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns only from this helper, so after a failed open the calling test is marked failed
// but runs on. The bytes are flushed and the file closed when the helper returns, before the
// caller reads the path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The id is what ties a library song to a cue: songCue gives the same id to a cue, and the cue
// itself carries no authors or CCLI number.
ryx::Song librarySong(const QString& id, const QString& title, const QString& artist, const QString& ccli)
{
    ryx::Song song;
    song.id = id;
    song.title = title;
    song.artist = artist;
    song.ccli = ccli;
    return song;
}

// Two slides by default, so that a step forward from slide 0 stays inside the same song.
ryx::Cue songCue(const QString& id, const QString& title, int slides = 2)
{
    ryx::Cue cue = enginetest::namedCue(0, slides, ryx::CueKind::Song);
    cue.id = id;
    cue.title = title;
    return cue;
}

// Re-executed as the crash-safety child: appends numbered entries to the log named in the
// environment and acknowledges each on stdout once append returned.
int runAppendingChild(const QString& path)
{
    SongUsageLog log(path);
    // One fixed day for every child, so that entries left by earlier rounds count as already
    // logged that day.
    const QDate day(2025, 5, 4);
    for (int n = 0;; ++n) {
        // The number makes each title unique within one child, so within a run no entry is dropped
        // as a repeat.
        log.append(u"Song %1"_s.arg(n), u"Writer"_s, QString(), day);
        const QByteArray ack = QByteArray::number(n) + '\n';
        // Written straight to the descriptor, with no buffer of this process in between: a kill
        // can't take back an acknowledgement already written. The order matters too, since number
        // n may go out only after append for "Song n" has returned. The loop has no other end than
        // a failed or short write.
        if (::write(STDOUT_FILENO, ack.constData(), size_t(ack.size())) != ack.size())
            return 1;
    }
}

} // namespace

class UsageLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        shelltest::prepareApplication();
    }

    // Runs after each test function, failed ones included. The clock set in
    // mainWindowLogsEachSongOncePerDay refers to a local variable of that function and must not
    // stay installed once it has returned.
    void cleanup()
    {
        SongUsageLog::setTodayForTest({});
    }

    // Songs taken live through the window over three dates, then the report of the log.
    void mainWindowLogsEachSongOncePerDay()
    {
        auto window = shelltest::openWindow();
        ryx::KelvaneEngine* engine = window->engine();
        // The comparison below covers the whole file, so lines already in it would break the test.
        QFile::remove(ryx::songUsageLogPath());
        QDate today(2025, 2, 23);
        // The date is captured by reference: each later assignment to today moves the clock
        // without installing it again.
        SongUsageLog::setTodayForTest([&today] { return today; });

        // Two songs share the number 22025 under different titles, and one has neither authors nor
        // number, so both ways of recognising a song are exercised: by CCLI number and by title
        // alone.
        engine->songs = {librarySong(u"lib-grace"_s, u"Amazing Grace"_s, u"John Newton"_s, u"22025"_s),
                         librarySong(u"lib-alt"_s, u"Grace (Alt)"_s, u"J. Newton"_s, u"22025"_s),
                         librarySong(u"lib-great"_s, u"How Great"_s, QString(), QString()),
                         librarySong(u"lib-comma"_s, u"Come, Thou Fount"_s, u"Robinson, R."_s, u"108389"_s)};
        // The take calls below use positions in this list, so inserting a cue shifts them. The cue
        // with id "nowhere" matches no library song and must still be logged, with its title only.
        engine->runningOrder = {songCue(u"lib-grace"_s, u"Amazing Grace"_s), songCue(u"lib-great"_s, u"How Great"_s),
                                songCue(u"lib-grace"_s, u"Amazing Grace"_s), songCue(u"lib-alt"_s, u"Grace (Alt)"_s),
                                songCue(u"lib-great"_s, u"how great"_s), songCue(u"nowhere"_s, u"Say \"Amen\""_s),
                                songCue(u"lib-comma"_s, u"Come, Thou Fount"_s)};
        // Pending events are processed before returning, so that work queued by going live is done
        // under the current date and not after the next change of today.
        const auto take = [&](int cue) {
            engine->goLive(cue, 0);
            engine->next(); // a slide step notes nothing more
            QCoreApplication::processEvents();
        };

        take(0);
        take(1);
        take(2); // the same song again that day
        today = QDate(2025, 3, 2);
        take(4); // the title in other letters is the same song, the first of this day
        take(0);
        take(3); // another title under the same CCLI number: the same song, not logged again
        take(5);
        today = QDate(2025, 3, 9);
        take(6);
        take(1);

        // Nine takes give seven lines: take(2) repeats a song of that day and take(3) repeats its
        // CCLI number. Titles come from the cue, as "how great" shows, while authors and number
        // come from the library song with the cue's id. Empty fields are left out of the line.
        const QByteArray expectedLog = "{\"authors\":\"John Newton\",\"ccliNumber\":\"22025\",\"date\":\"2025-02-23\",\"title\":\"Amazing Grace\"}\n"
                                       "{\"date\":\"2025-02-23\",\"title\":\"How Great\"}\n"
                                       "{\"date\":\"2025-03-02\",\"title\":\"how great\"}\n"
                                       "{\"authors\":\"John Newton\",\"ccliNumber\":\"22025\",\"date\":\"2025-03-02\",\"title\":\"Amazing Grace\"}\n"
                                       "{\"date\":\"2025-03-02\",\"title\":\"Say \\\"Amen\\\"\"}\n"
                                       "{\"authors\":\"Robinson, R.\",\"ccliNumber\":\"108389\",\"date\":\"2025-03-09\",\"title\":\"Come, Thou Fount\"}\n"
                                       "{\"date\":\"2025-03-09\",\"title\":\"How Great\"}\n";
        QCOMPARE(readAll(ryx::songUsageLogPath()), expectedLog);

        // Titles compare by character code, so within 2025-03-02 "how great" stands above "Say"
        // when descending, as a small h sorts after a capital S. The totals fold letter case,
        // giving How Great 3, and put higher counts first. Of the two songs used once, the older
        // "Say" precedes "Come", so ties don't follow the dates.
        const QString expectedReport = u"Date,Title,Authors,CCLI Song Number\n"
                                       "2025-03-09,How Great,,\n"
                                       "2025-03-09,\"Come, Thou Fount\",\"Robinson, R.\",108389\n"
                                       "2025-03-02,how great,,\n"
                                       "2025-03-02,\"Say \"\"Amen\"\"\",,\n"
                                       "2025-03-02,Amazing Grace,John Newton,22025\n"
                                       "2025-02-23,How Great,,\n"
                                       "2025-02-23,Amazing Grace,John Newton,22025\n"
                                       "\n"
                                       "Title,CCLI Song Number,Times Used\n"
                                       "How Great,,3\n"
                                       "Amazing Grace,22025,2\n"
                                       "\"Say \"\"Amen\"\"\",,1\n"
                                       "\"Come, Thou Fount\",108389,1\n"_s;
        QCOMPARE(SongUsageLog::buildCsvReport(SongUsageLog::load(ryx::songUsageLogPath())), expectedReport);
    }

    // Each row pairs a raw title with the exact text it must become in the report.
    void reportFields_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << u"Blessed Assurance"_s << u"Blessed Assurance"_s;
        QTest::newRow("comma") << u"Come, Thou Fount"_s << u"\"Come, Thou Fount\""_s;
        QTest::newRow("quote") << u"Say \"Amen\""_s << u"\"Say \"\"Amen\"\"\""_s;
        QTest::newRow("line feed") << u"Holy\nHoly"_s << u"\"Holy\nHoly\""_s;
        QTest::newRow("carriage return") << u"Holy\rHoly"_s << u"\"Holy\rHoly\""_s;
        // A leading equals sign gets an apostrophe in front, so a spreadsheet shows the text
        // instead of evaluating it. The field is then quoted and its inner quotes doubled.
        QTest::newRow("formula") << u"=HYPERLINK(\"x\")"_s << u"\"'=HYPERLINK(\"\"x\"\")\""_s;
        // Has no comma, quote or line break, yet is quoted as well, because the apostrophe was
        // added.
        QTest::newRow("minus") << u"-1+2"_s << u"\"'-1+2\""_s;
        // Only the first character makes a title a formula; an equals sign further in leaves the
        // field as it is.
        QTest::newRow("inner equals") << u"A=B"_s << u"A=B"_s;
    }

    void reportFields()
    {
        QFETCH(QString, title);
        QFETCH(QString, field);
        const QString report = SongUsageLog::buildCsvReport({{u"2025-01-05"_s, title, QString(), QString()}});
        // A single arg call fills both %1 markers, so the title must be escaped the same way in
        // the dated part and in the totals.
        QCOMPARE(report, u"Date,Title,Authors,CCLI Song Number\n2025-01-05,%1,,\n\nTitle,CCLI Song Number,Times Used\n%1,,1\n"_s.arg(field));
    }

    void reportOrders()
    {
        // Dates newest first; within a date, titles descending, equal ones in file order.
        const QList<SongUsageEntry> entries = {
            {u"2025-02-23"_s, u"B"_s, u"first"_s, QString()}, {u"2025-03-02"_s, u"A"_s, QString(), QString()},
            {u"2025-02-23"_s, u"C"_s, QString(), QString()},  {u"2025-02-23"_s, u"B"_s, u"second"_s, QString()},
            {u"2025-03-02"_s, u"C"_s, QString(), QString()},  {u"2025-03-09"_s, u"C"_s, QString(), QString()}};
        // Both B entries count as one song, used twice, although their authors differ: without a
        // CCLI number the title decides.
        QCOMPARE(SongUsageLog::buildCsvReport(entries),
                 u"Date,Title,Authors,CCLI Song Number\n"
                 "2025-03-09,C,,\n2025-03-02,C,,\n2025-03-02,A,,\n2025-02-23,C,,\n2025-02-23,B,first,\n2025-02-23,B,second,\n"
                 "\nTitle,CCLI Song Number,Times Used\nC,,3\nB,,2\nA,,1\n"_s);
        // With no entries both headings remain, with the blank line between them.
        QCOMPARE(SongUsageLog::buildCsvReport({}),
                 u"Date,Title,Authors,CCLI Song Number\n\nTitle,CCLI Song Number,Times Used\n"_s);
    }

    void loadSkipsDamage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"song-usage.jsonl"_s);
        // Well-formed JSON with a title of 1,048,576 letters, so its length is the only reason to
        // skip it.
        const QByteArray longLine = "{\"date\":\"2025-01-01\",\"title\":\"" + QByteArray(1 << 20, 'x') + "\"}\n";
        writeFile(path, "{\"date\":\"2025-01-05\",\"title\":\"One\"}\n"
                        "\n"
                        "not json\n"
                        "[1,2]\n"
                        "{}\n"
                        "{\"date\":7,\"title\":\"Two\",\"ccliNumber\":\"99\"}\r\n"
                        + longLine
                        + "{\"authors\":\"W\",\"date\":\"2025-01-12\",\"title\":\"Three\"}\r\n"
                          "{\"date\":\"2025-01-19\",\"title\":\"Torn");
        // Three of nine lines survive. The date 7 is not a string and reads as empty, but its
        // entry is kept for its title; {} has no title and is dropped. Lines ending in a carriage
        // return and line feed load normally.
        const QList<SongUsageEntry> expected = {{u"2025-01-05"_s, u"One"_s, QString(), QString()},
                                                {QString(), u"Two"_s, QString(), u"99"_s},
                                                {u"2025-01-12"_s, u"Three"_s, u"W"_s, QString()}};
        QCOMPARE(SongUsageLog::load(path), expected);
        QVERIFY(SongUsageLog::load(dir.filePath(u"absent.jsonl"_s)).isEmpty());
        // A folder can't be read as a file and gives an empty list, like the absent file above.
        QVERIFY(SongUsageLog::load(dir.path()).isEmpty());
    }

    // A torn last line gets its own line end before the next entry.
    void appendAfterTornLine()
    {
        QTemporaryDir dir;
        // The folder "sub" does not exist yet; the log has to create it for the first entry to be
        // written.
        const QString path = dir.filePath(u"sub/song-usage.jsonl"_s);
        SongUsageLog fresh(path);
        fresh.append(u"One"_s, QString(), QString(), QDate(2025, 1, 5));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("{\"date\":\"2025-01-05\",\"ti");
        // Closing flushes the fragment, so the next log object finds it on disk.
        file.close();
        // A second object stands for a restart: it can know of "One" only by reading the file.
        SongUsageLog restarted(path);
        restarted.append(u"Two"_s, QString(), QString(), QDate(2025, 1, 5));
        restarted.append(u"One"_s, QString(), QString(), QDate(2025, 1, 5)); // known from the file
        // The fragment stays in the file and is merely ended with a line feed, so "Two" is a
        // readable line of its own.
        QCOMPARE(readAll(path), QByteArray("{\"date\":\"2025-01-05\",\"title\":\"One\"}\n"
                                           "{\"date\":\"2025-01-05\",\"ti\n"
                                           "{\"date\":\"2025-01-05\",\"title\":\"Two\"}\n"));
    }

    // Root is not stopped by permissions: a folder in the file's place is.
    void unwritableLogLosesTheEntry()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"song-usage.jsonl"_s);
        QVERIFY(QDir().mkpath(path));
        SongUsageLog log(path);
        // Has to be set before the append that warns; the test fails if no such warning comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Song usage log: could not append"_s));
        log.append(u"One"_s, QString(), QString(), QDate(2025, 1, 5));
        log.append(u"One"_s, QString(), QString(), QDate(2025, 1, 5)); // not retried that day
        QVERIFY(QFileInfo(path).isDir());
    }

    void killedAppendsKeepEveryAcknowledgedEntry()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"song-usage.jsonl"_s);
        // Kept across all rounds, like the log file, so each round also checks that later kills
        // and appends did not harm older entries.
        QSet<QString> acknowledged;
        for (int round = 0; round < 100; ++round) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(u"KELVANE_USAGE_CHILD"_s, path);
            child.setProcessEnvironment(env);
            // The child is this same test program; main sees the variable and appends instead of
            // running tests.
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForStarted());
            // Killed some time after its first append, at a moment of its loop chosen at random.
            QVERIFY(child.waitForReadyRead(30000));
            // Waits 0 to 19 milliseconds, as the upper bound is excluded.
            QTest::qSleep(int(QRandomGenerator::global()->bounded(0, 20)));
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished());
            // Only entries whose acknowledgement arrived whole count.
            const QList<QByteArray> acks = child.readAllStandardOutput().split('\n');
            // The last piece of the split is never counted: "0\n1\n2" counts 0 and 1, since the 2
            // may be the start of a longer number, and after a final line feed the last piece is
            // empty.
            for (qsizetype i = 0; i + 1 < acks.size(); ++i)
                acknowledged.insert(u"Song %1"_s.arg(QString::fromLatin1(acks.at(i))));

            // The child starts at "Song 0" again each round: a title may repeat only when a
            // later child found it already logged for the day, which de-duplication allows.
            QHash<QString, int> seen;
            // Titles that were logged but not acknowledged are fine here, since the kill can fall
            // between the append and its acknowledgement.
            for (const SongUsageEntry& entry : SongUsageLog::load(path)) {
                QCOMPARE(entry.date, u"2025-05-04"_s);
                QVERIFY2(entry.title.startsWith(u"Song "_s), qPrintable(entry.title));
                ++seen[entry.title];
            }
            // A title missing from the hash gives 0, so this one check catches both a lost entry
            // and a doubled one.
            for (const QString& title : std::as_const(acknowledged))
                QVERIFY2(seen.value(title) == 1, qPrintable(title));
        }
        // Whatever the last kill left at the end of the file, a new entry must still land on a
        // line of its own.
        SongUsageLog after(path);
        after.append(u"After"_s, QString(), QString(), QDate(2025, 5, 4));
        const QList<SongUsageEntry> entries = SongUsageLog::load(path);
        QCOMPARE(entries.last().title, u"After"_s);
        QVERIFY(readAll(path).endsWith("{\"date\":\"2025-05-04\",\"title\":\"After\"}\n"));
    }
};

int main(int argc, char** argv)
{
    // Checked before any application object exists, so a child goes straight to appending, without
    // the cost of starting the GUI.
    const QString childPath = qEnvironmentVariable("KELVANE_USAGE_CHILD");
    if (!childPath.isEmpty())
        return runAppendingChild(childPath);
    // A backend already chosen in the environment is respected. The default is set before the
    // application is created, ahead of any use of multimedia.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Declared outside the block so that it outlives the application and the test object, which
    // are both destroyed before the final call.
    int result = 0;
    {
        QApplication app(argc, argv);
        UsageLogTest test;
        QTEST_SET_MAIN_SOURCE_PATH
        result = QTest::qExec(&test, argc, argv);
    }
    ryx::test::endWithoutStaticTeardown(result);
}

#include "tst_usagelog.moc"
