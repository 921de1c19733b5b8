// The detection log and the diagnostics log as files: the line form with a local time
// stamp, one line per call whatever the text holds, UTF-8, the detail blocks, no
// diagnostics while the trace is off, and an unwritable data folder that costs lines
// but nothing else, in the functions and in a listening controller.
#include "ScriptedTranscriber.h"

#include "detection/DetectionController.h"
#include "detection/DetectionLog.h"
#include "engine/KelvaneEngine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// QTest passes table cells around as QVariant, so a column of this type needs a metatype for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(ryx::LyricMatch)

namespace {

// Group 1 is the stamp, with milliseconds but no UTC offset, and group 2 the text after two
// spaces. On a line without a stamp captured(2) is empty, so comparing it with a non-empty text
// fails too.
const QRegularExpression kStamp(u"^(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3})  (.*)$"_s);
// Fits the warning of either log, since it stops before whatever follows "write".
const QRegularExpression kCannotWrite(u"^detection: cannot write "_s);

} // namespace

// The tests write through the logging functions or a controller and then read the files back from
// disk. The folder and the settings are shared by the whole run, so init() puts both back to a
// known state first.
class DetectionLogsTest : public QObject {
    Q_OBJECT

private:
    // Settings and logs both live below this folder, so a run leaves the user's own files alone.
    // It is deleted with the test object.
    QTemporaryDir m_home;

    // Each test gets a data folder of its own, not yet made.
    QString dataFolder() const
    {
        // Rebuilds the path by hand from XDG_DATA_HOME, organization and application, here
        // share/KelvaneTest/DetectionLogs. It follows the names set in initTestCase(), so it is of
        // use only after that has run.
        return QDir(m_home.path()).filePath(u"share/"_s + QCoreApplication::organizationName() + u'/'
                                            + QCoreApplication::applicationName());
    }
    QString logPath() const { return dataFolder() + u"/detection.log"_s; }
    QString diagPath() const { return dataFolder() + u"/detection-diag.log"_s; }

    // A missing file and an empty one both give an empty array. Tests that care about the
    // difference ask QFile::exists().
    static QByteArray bytesOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Splits a log into lines without their line feeds. The decoder does its work on conversion to
    // QString, so the result is stored as one before hasError() is asked.
    static QStringList linesOf(const QString& path)
    {
        const QByteArray bytes = bytesOf(path);
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError())
            return {u"<not UTF-8>"_s};
        QStringList lines = text.split(u'\n');
        // "one\ntwo\n" splits into three parts, the last empty, and gives two lines. A single
        // empty part is dropped, so a stray blank line at the end still counts and breaks a size
        // check. An empty file gives an empty list.
        if (lines.value(lines.size() - 1).isEmpty())
            lines.removeLast();
        return lines;
    }

    // QSettings objects on the same file share their values within a process, so code that makes
    // its own QSettings afterwards sees the change at once.
    static void setDiagnostics(bool on) { QSettings().setValue(u"detection/diagnostics"_s, on); }

private slots:
    // Runs once, before the first init(). Environment and names have to be in place before a
    // QSettings is made or a time is converted. In a TZ string of this form the sign counts
    // westward, so -14 means UTC+14.
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // Fourteen hours east of UTC: a stamp written in UTC could not pass for local time.
        qputenv("TZ", "KVT-14");
        // QSettings keeps its file below this folder on Linux. Setting it after the first
        // QSettings would be too late, as the default path is worked out once.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(u"config"_s)));
        QCoreApplication::setOrganizationName(u"KelvaneTest"_s);
        QCoreApplication::setApplicationName(u"DetectionLogs"_s);
    }

    // Runs before each test function and again before each data row, so rows cannot see one
    // another's files or settings.
    void init()
    {
        QDir(m_home.filePath(u"share"_s)).removeRecursively();
        // Set anew each time because the controller test points it at a blocked folder and may
        // fail before it puts it back.
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(u"share"_s)));
        // Takes away the diagnostics and verse suggestion values of earlier rows, so a test starts
        // with both unset.
        QSettings().clear();
        // Turns every warning that was not announced with ignoreMessage() into a failure. QTest
        // forgets the pattern when a test function ends, hence the call here and not in
        // initTestCase().
        QTest::failOnWarning(QRegularExpression(u".*"_s));
    }

    void linesCarryALocalTimeStampAndTheTextUnchanged()
    {
        const QString first = ryx::detectionlog::acousticBankEmpty();
        // Needs UTF-8 sequences of two, three and four bytes: å, the curly quotes and dash, and
        // the note, which is also a surrogate pair in QString.
        const QString second = u"heard “Amazing grace” — ångström 🎵"_s;
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        ryx::appendDetectionLog(first);
        ryx::appendDetectionLog(second);

        const QByteArray bytes = bytesOf(logPath());
        // Looks at raw bytes, so no decoder can hide a wrong encoding: E2 80 94 is the dash of the
        // first text in UTF-8.
        QVERIFY2(bytes.contains("off \xE2\x80\x94 the Song Bank"), bytes.constData());
        QVERIFY(!bytes.contains('\r'));

        const QStringList lines = linesOf(logPath());
        QCOMPARE(lines.size(), 2);
        QList<QDateTime> stamps;
        const QStringList texts{first, second};
        for (int i = 0; i < 2; ++i) {
            const QRegularExpressionMatch m = kStamp.match(lines[i]);
            QVERIFY2(m.hasMatch(), qPrintable(lines[i]));
            QCOMPARE(m.captured(2), texts[i]);
            // Without an offset the string is read as local time. A stamp written in UTC would
            // come out 14 hours, or 50400 seconds, too early and miss the lower bound below.
            stamps << QDateTime::fromString(m.captured(1), Qt::ISODateWithMs);
            QVERIFY(stamps.last().isValid());
            QVERIFY(stamps.last().toSecsSinceEpoch() >= before - 1);
            QVERIFY(stamps.last().toSecsSinceEpoch() <= QDateTime::currentSecsSinceEpoch() + 1);
        }
        // Equal stamps are allowed, since both calls can fall into the same millisecond.
        QVERIFY(stamps[0] <= stamps[1]);
    }

    // A break becomes one space and runs are not collapsed, so two line feeds leave two spaces,
    // while CR LF counts as a single break. Nothing is trimmed at the end either.
    void oneCallIsOneLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("line feed") << u"capture lost: device\nunplugged"_s << u"capture lost: device unplugged"_s;
        QTest::newRow("CR LF is one break") << u"a\r\nb"_s << u"a b"_s;
        QTest::newRow("carriage return") << u"a\rb"_s << u"a b"_s;
        QTest::newRow("two line feeds") << u"a\n\nb"_s << u"a  b"_s;
        QTest::newRow("trailing break") << u"stopped (error)\n"_s << u"stopped (error) "_s;
        QTest::newRow("unicode separators") << u"a\u2028b\u2029c\u0085d"_s << u"a b c d"_s;
        QTest::newRow("form feed, vertical tab") << u"a\fb\vc"_s << u"a b c"_s;
        QTest::newRow("tab stays") << u"a\tb"_s << u"a\tb"_s;
        // An empty text still costs a line, which then holds the prefix and its trailing space.
        QTest::newRow("empty") << QString() << QString();
    }
    // The second call shows that the first one ended its line exactly once: a missing line feed
    // would join the two, an extra one would make three lines.
    void oneCallIsOneLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        ryx::appendDetectionLog(ryx::detectionlog::audioState(text));
        ryx::appendDetectionLog(u"after"_s);
        const QStringList lines = linesOf(logPath());
        QCOMPARE(lines.size(), 2);
        QCOMPARE(kStamp.match(lines[0]).captured(2), u"audio-state: "_s + written);
        QCOMPARE(kStamp.match(lines[1]).captured(2), u"after"_s);
    }

    // The placeholders land in their places, and a filled-in text holding "%2" is not
    // filled in again.
    void fixedLinesPlaceTheirArguments_data()
    {
        using namespace ryx::detectionlog;
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("stopped") << stopped(u"operator"_s) << u"stopped (operator)"_s;
        QTest::newRow("backend") << backend(u"whisperkit"_s, u"ryx::WhisperCppTranscriber"_s)
                                 << u"backend: setting=whisperkit  transcriber=ryx::WhisperCppTranscriber"_s;
        QTest::newRow("no transcriber") << backend(u"deepgram"_s, QString())
                                        << u"backend: setting=deepgram  transcriber=<none>"_s;
        QTest::newRow("verse index") << verseIndex(31102, u"KJV"_s) << u"verse index: 31102 verses of KJV"_s;
        // The speed has two fixed decimals: 1.5 is written as 1.50.
        QTest::newRow("too slow") << modelTooSlow(1.5)
                                  << u"model: Turbo ran at 1.50x — moving this PC to the faster model"_s;
        // The first text holds "%2" itself. Filling in the arguments one after the other would
        // replace that as well and give "on 50% normal -> normal".
        QTest::newRow("power") << power(u"battery saver off, on 50% %2"_s, u"normal"_s)
                               << u"power: battery saver off, on 50% %2 -> normal"_s;
        // The peak has five fixed decimals, so 0.000123456 becomes 0.00012, while the floor stays
        // in its short form.
        QTest::newRow("silent")
            << inputSilent(0.000123456, 0.006)
            << u"input: SILENT -- peak 0.00012 over 3s is below the silence floor 0.006. The microphone is "
               u"connected and delivering samples; there is no sound in them."_s;
        // The floor is cut to six significant digits, 0.0123456789 to 0.0123457, and the peak is
        // padded to five decimals.
        QTest::newRow("live") << inputLive(0.25, 0.0123456789)
                              << u"input: live -- peak 0.25000 over 3s (floor 0.0123457)"_s;
        QTest::newRow("capture lost") << captureLost(u"gone"_s)
                                      << u"capture lost: gone -- listening stopped until the microphone returns"_s;
        QTest::newRow("acoustic to cue") << acousticToCue(u"100% of %2"_s, u"Cue %1"_s)
                                         << u"acoustic: '100% of %2' -> cue Cue %1"_s;
        // Seconds carry one decimal: 12.34 is written as 12.3.
        QTest::newRow("timing") << acousticTiming(u"Song %1"_s, 3, 12.34)
                                << u"acoustic-timing: Song %1 -> slide 3 @ 12.3s"_s;
        // The percentage is cut, not rounded: 0.879 gives 87, where rounding would give 88.
        QTest::newRow("online id") << onlineIdHeard(u"How Great %3"_s, u"Hine"_s, 0.879)
                                   << u"online-id: heard 'How Great %3' (Hine, 87%)"_s;
        QTest::newRow("follow mode") << followMode(u"suggest"_s) << u"follow mode -> SUGGEST"_s;
        QTest::newRow("bank empty") << acousticBankEmpty() << u"acoustic: off — the Song Bank is empty"_s;
        QTest::newRow("verse step") << verseNavStep(u"next"_s, u"read %2 on"_s)
                                    << u"verse-nav: next from \"read %2 on\""_s;
    }
    void fixedLinesPlaceTheirArguments()
    {
        QFETCH(QString, line);
        QFETCH(QString, expected);
        QCOMPARE(line, expected);
    }

    // Switches the setting within one process, so a value read once and kept would fail here. It
    // also pins that an unset value counts as off.
    void diagnosticsFollowTheSettingAtEachEntry()
    {
        const ryx::LyricMatch match{1, 2, 0.9};
        ryx::logMatchDiagnostics(u"unset"_s, match, 0.5, true);
        setDiagnostics(false);
        ryx::logMatchDiagnostics(u"off"_s, match, 0.5, true);
        ryx::logReferenceDiagnostics(u"off"_s, u"John 3:16"_s, u"taken"_s);
        ryx::logAcousticAttempt({});
        ryx::appendDetectionDiagnostics(u"off"_s, u"    block\n"_s);
        // Asks for the file itself, because a log that was created and left empty would be wrong
        // too.
        QVERIFY(!QFile::exists(diagPath()));
        QVERIFY(!QFile::exists(logPath()));

        setDiagnostics(true);
        ryx::logReferenceDiagnostics(u"on"_s, u"John 3:16"_s, u"taken"_s);
        setDiagnostics(false);
        ryx::logReferenceDiagnostics(u"off again"_s, u"John 3:17"_s, u"taken"_s);

        const QStringList lines = linesOf(diagPath());
        // One entry takes two lines, a stamped "heard:" line and an indented detail line without a
        // stamp. The entry written after switching off would have made four.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(kStamp.match(lines[0]).captured(2), u"heard: on"_s);
        QCOMPARE(lines[1], u"    reference: John 3:16 -> taken"_s);
    }

    // One table serves three functions, and kind picks the one to call. Columns that a kind does
    // not use hold default values.
    void diagnosticEntries_data()
    {
        QTest::addColumn<int>("kind"); // 0 match, 1 reference, 2 acoustic
        QTest::addColumn<ryx::LyricMatch>("match");
        QTest::addColumn<bool>("jumped");
        QTest::addColumn<ryx::IdentifyTrace>("trace");
        QTest::addColumn<QString>("heard");
        QTest::addColumn<QString>("block");
        const ryx::IdentifyTrace noTrace;
        // A cue of -1 means that nothing matched. The high confidence and the jump flag beside it
        // must not show in the line.
        QTest::newRow("no cue") << 0 << ryx::LyricMatch{-1, 4, 0.99} << true << noTrace << u"amazing grace"_s
                                << u"    match: none\n"_s;
        // Confidence is rounded to three decimals, 0.8126 to 0.813. The threshold is the 0.5 that
        // the test passes in.
        QTest::newRow("jumped") << 0 << ryx::LyricMatch{2, 3, 0.8126} << true << noTrace << u"how sweet"_s
                                << u"    match: cue 2 slide 3  confidence 0.813 (threshold 0.500) -> JUMPED\n"_s;
        // Cue 0 and slide 0 are real positions and must not be taken for "none".
        QTest::newRow("no jump") << 0 << ryx::LyricMatch{0, 0, 0.4} << false << noTrace << u"the sound"_s
                                 << u"    match: cue 0 slide 0  confidence 0.400 (threshold 0.500) -> no jump\n"_s;
        // A line feed in the heard text would make three lines of the entry if it reached the
        // file.
        QTest::newRow("heard over lines") << 0 << ryx::LyricMatch{} << false << noTrace << u"that saved\na wretch"_s
                                          << u"    match: none\n"_s;
        QTest::newRow("reference") << 1 << ryx::LyricMatch{} << false << noTrace << u"john three sixteen"_s
                                   << u"    reference: John 3:16 -> shown\n"_s;
        QTest::newRow("rejected attempt")
            << 2 << ryx::LyricMatch{} << false
            << ryx::IdentifyTrace{212, 3, 2, 0.456, u"too few agreeing landmarks (need 5)"_s} << u"(acoustic window)"_s
            << u"    acoustic: landmarks 212  best 3  runnerUp 2  concentration 0.46  -> too few agreeing landmarks "
               u"(need 5)\n"_s;
        // An empty reason is written as "no match", so the arrow does not point at nothing.
        QTest::newRow("attempt without reason")
            << 2 << ryx::LyricMatch{} << false << ryx::IdentifyTrace{40, 9, 1, 0.9, QString()} << u"(acoustic window)"_s
            << u"    acoustic: landmarks 40  best 9  runnerUp 1  concentration 0.90  -> no match\n"_s;
        QTest::newRow("match title") << 2 << ryx::LyricMatch{} << false
                                     << ryx::IdentifyTrace{500, 30, 4, 1.0, u"MATCH Be Thou\nMy Vision"_s}
                                     << u"(acoustic window)"_s
                                     << u"    acoustic: landmarks 500  best 30  runnerUp 4  concentration 1.00  -> "
                                        u"MATCH Be Thou My Vision\n"_s;
    }
    void diagnosticEntries()
    {
        QFETCH(int, kind);
        QFETCH(ryx::LyricMatch, match);
        QFETCH(bool, jumped);
        QFETCH(ryx::IdentifyTrace, trace);
        QFETCH(QString, heard);
        QFETCH(QString, block);
        setDiagnostics(true);
        if (kind == 0)
            ryx::logMatchDiagnostics(heard, match, 0.5, jumped);
        else if (kind == 1)
            ryx::logReferenceDiagnostics(heard, u"John 3:16"_s, u"shown"_s);
        else
            ryx::logAcousticAttempt(trace);

        const QStringList lines = linesOf(diagPath());
        QCOMPARE(lines.size(), 2);
        // logAcousticAttempt() takes no heard text; its rows name the fixed "(acoustic window)"
        // instead. For the others oneLogLine() gives the form that the header must have.
        QCOMPARE(kStamp.match(lines[0]).captured(2), u"heard: "_s + ryx::oneLogLine(heard));
        // linesOf() has taken the line feed off, and the expected block includes it.
        QCOMPARE(lines[1] + u'\n', block);
        QVERIFY(!QFile::exists(logPath()));
    }

    // A data folder that cannot be made, or a log that cannot be opened, loses the lines
    // with one warning however many are written; once writing works again the next line
    // lands and a later failure is told again.
    void unwritableFolderCostsOnlyLines_data()
    {
        // A plain file in place of the share folder blocks both logs. A folder at the log's own
        // path blocks the detection log alone, which is why the diagnostics steps below depend on
        // this flag.
        QTest::addColumn<bool>("folderUnderAFile");
        QTest::newRow("folder cannot be made") << true;
        QTest::newRow("log is a folder") << false;
    }
    void unwritableFolderCostsOnlyLines()
    {
        QFETCH(bool, folderUnderAFile);
        setDiagnostics(true);
        const QString blocker = folderUnderAFile ? m_home.filePath(u"share"_s) : logPath();
        if (folderUnderAFile) {
            // Opening for writing creates the file, and the scope closes it before it is removed
            // further down.
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(blocker));
        }

        // Accepts exactly one such warning. A second among the twenty calls would meet the
        // failOnWarning() of init(), and none at all fails the test as well.
        QTest::ignoreMessage(QtWarningMsg, kCannotWrite);
        for (int i = 0; i < 20; ++i)
            ryx::appendDetectionLog(ryx::detectionlog::started());
        if (folderUnderAFile) {
            // The diagnostics log is a file of its own and warns for itself.
            QTest::ignoreMessage(QtWarningMsg, kCannotWrite);
            ryx::logReferenceDiagnostics(u"heard"_s, u"John 3:16"_s, u"shown"_s);
            ryx::logReferenceDiagnostics(u"heard"_s, u"John 3:16"_s, u"shown"_s);
        }

        QVERIFY(folderUnderAFile ? QFile::remove(blocker) : QDir(blocker).removeRecursively());
        ryx::appendDetectionLog(ryx::detectionlog::captureRecovered());
        // One line and not twenty-one: lines lost during the failure are dropped, not kept for
        // later.
        QCOMPARE(linesOf(logPath()).size(), 1);
        QCOMPARE(kStamp.match(linesOf(logPath()).value(0)).captured(2), u"capture recovered, listening again"_s);
        if (folderUnderAFile) {
            ryx::logReferenceDiagnostics(u"heard"_s, u"John 3:16"_s, u"shown"_s);
            QCOMPARE(linesOf(diagPath()).size(), 2);
        }

        QVERIFY(QFile::remove(logPath()));
        QVERIFY(QDir().mkpath(logPath()));
        // The success in between has to re-arm the warning, and the two failed calls that follow
        // must again share one.
        QTest::ignoreMessage(QtWarningMsg, kCannotWrite);
        ryx::appendDetectionLog(ryx::detectionlog::started());
        ryx::appendDetectionLog(ryx::detectionlog::started());

        QVERIFY(QDir(logPath()).removeRecursively());
        ryx::appendDetectionLog(u"again"_s);
        QCOMPARE(kStamp.match(linesOf(logPath()).value(0)).captured(2), u"again"_s);
    }

    // The library stays open where it was; only the detection log cannot be written. The
    // controller starts, hears and stops as ever, and one warning tells of the lost lines.
    void unwritableFolderLeavesDetectionRunning_data()
    {
        QTest::addColumn<bool>("folderUnderAFile");
        QTest::newRow("folder cannot be made") << true;
        QTest::newRow("log is a folder") << false;
    }
    // The folder is blocked after engine and controller have been made, so both are set up with a
    // writable one and the failure hits a controller that is already there.
    void unwritableFolderLeavesDetectionRunning()
    {
        QFETCH(bool, folderUnderAFile);
        QSettings().setValue(u"detection/verseSuggestions"_s, false);
        // Declared before the controller, which gets a pointer to it, so it is destroyed after it.
        ryx::KelvaneEngine engine;
        ryx::test::ScriptedTranscriber* scripted = nullptr;
        ryx::DetectionController::Seams seams;
        // The controller's side owns the transcriber, and the test keeps a plain pointer to watch
        // it. That pointer must not be used once the transcriber is gone. The return type is
        // spelled out because the lambda returns a pointer to the derived class.
        seams.makeTranscriber = [&scripted]() -> std::unique_ptr<ryx::Transcriber> {
            auto made = std::make_unique<ryx::test::ScriptedTranscriber>();
            made->needs = false;
            scripted = made.get();
            return made;
        };
        seams.makeSongEarTranscriber = [] { return std::unique_ptr<ryx::Transcriber>(); };
        // A fixed answer keeps the outcome independent of the machine that runs the test.
        seams.probePower = [] { return ryx::PowerStatus{false, u"battery saver off, on mains"_s}; };
        ryx::DetectionController controller(&engine, seams);
        QVERIFY(scripted);
        QSignalSpy listening(&controller, &ryx::DetectionController::listeningChanged);

        // Lies beside the share folder, not in its place, so what was opened there stays
        // reachable.
        const QString blocked = m_home.filePath(u"blocked"_s);
        if (folderUnderAFile) {
            QFile file(blocked);
            QVERIFY(file.open(QIODevice::WriteOnly));
            qputenv("XDG_DATA_HOME", QFile::encodeName(blocked + u"/share"_s));
        } else {
            // A log may already exist as a file, and mkpath() could not make a folder of that name
            // over it. The result is ignored because there may be nothing to remove.
            QFile::remove(logPath());
            QVERIFY(QDir().mkpath(logPath()));
        }

        // Allows one warning for start, heard phrase and stop together; a second one fails the
        // test.
        QTest::ignoreMessage(QtWarningMsg, kCannotWrite);
        QTest::failOnWarning(kCannotWrite);
        controller.start();
        QVERIFY(controller.isListening());
        QCOMPARE(scripted->starts, 1);
        scripted->emitFinalFromThread(u"amazing grace how sweet the sound"_s);
        // No event loop runs in this test, so calls queued for this thread have to be delivered
        // here, before the stop.
        QCoreApplication::processEvents();
        controller.stop(u"operator"_s);
        QVERIFY(!controller.isListening());
        QCOMPARE(scripted->stops, 1);
        // Exactly one change to true and one to false: the failing log must not add a stop or a
        // restart.
        QCOMPARE(listening.size(), 2);
        QCOMPARE(listening.at(0).at(0).toBool(), true);
        QCOMPARE(listening.at(1).at(0).toBool(), false);

        // Writable again: the next start is logged.
        if (folderUnderAFile)
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(u"share"_s)));
        else
            QVERIFY(QDir(logPath()).removeRecursively());
        controller.start();
        QVERIFY(controller.isListening());
        // Looks at the last line only, since the log in the share folder may hold lines from
        // before it was blocked.
        QCOMPARE(kStamp.match(linesOf(logPath()).value(linesOf(logPath()).size() - 1)).captured(2), u"started"_s);
        controller.stop(u"operator"_s);
        // init() clears only the share folder, so the row takes its own blocker away.
        QFile::remove(blocked);
    }

    // Deleting the log while the program runs: the next line makes it again.
    void aDeletedLogIsMadeAgain()
    {
        // On Unix a deleted file that is still open goes on taking writes unseen. A log kept open
        // between calls would lose "two" that way.
        ryx::appendDetectionLog(u"one"_s);
        QVERIFY(QFile::remove(logPath()));
        ryx::appendDetectionLog(u"two"_s);
        const QStringList lines = linesOf(logPath());
        QCOMPARE(lines.size(), 1);
        QCOMPARE(kStamp.match(lines[0]).captured(2), u"two"_s);
    }
};

// Makes a QCoreApplication without a display, which is enough for the names, the settings and the
// queued calls.
QTEST_GUILESS_MAIN(DetectionLogsTest)
#include "tst_detectionlogs.moc"
