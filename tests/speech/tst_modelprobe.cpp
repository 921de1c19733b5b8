// The model probe's outcome outlives the run: each start below is a process of its own over
// the test's settings, and the probe it runs is a stand-in that leaves a mark for every child
// before handing over to the real probe.

#include "speech/SyntheticWhisperModel.h"
#include "speech/whisper/WhisperModelProbe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::SyntheticWhisperModel;

namespace {

// The name doubles as a switch: main runs one start instead of the tests as soon as this variable
// is set. It therefore belongs in a child's environment only, never in that of the test process
// itself.
constexpr char kStartModel[] = "KELVANE_TEST_PROBE_START_MODEL";
constexpr char kStartProgram[] = "KELVANE_TEST_PROBE_START_PROGRAM";

// Both roles go through here, so parent and child agree on the names from which Qt derives the
// default settings file.
void nameTheApplication()
{
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
}

// One start as the program makes it: the probe asked once about the model.
int runStart()
{
    // The program has to be named before the probe is asked, since the question below may launch
    // it.
    setWhisperModelProbeProgram(qEnvironmentVariable(kStartProgram));
    const QString outcome = probeWhisperModel(qEnvironmentVariable(kStartModel));
    // The prefix is printed even when the outcome is empty, so a model that passed can be told
    // from a start that reported nothing.
    std::fputs(qPrintable(u"OUTCOME:"_s + outcome + u'\n'), stdout);
    return 0;
}

} // namespace

// A row writes a model and a counting script, then launches this same executable once for each
// start in its steps. What the starts print is checked one by one; the lines in the mark file,
// checked last, show how many of them really ran a probe child.
class ModelProbeTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // The outcome one start reports; nothing when the start itself failed.
    std::optional<QString> start(const QString& model, const QString& program)
    {
        // The two variables go into a copy, which leaves this process in its test role while the
        // child still inherits everything else.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kStartModel), model);
        environment.insert(QString::fromLatin1(kStartProgram), program);
        QProcess child;
        child.setProcessEnvironment(environment);
        // Standard error goes straight to the test's own output, and standard output stays
        // readable for the outcome line.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {});
        // A child that could not be launched ends up here too, because waiting for it returns
        // false.
        if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            child.kill();
            child.waitForFinished();
            return std::nullopt;
        }
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const qsizetype at = out.indexOf(u"OUTCOME:"_s);
        if (at < 0)
            return std::nullopt;
        // Eight is the length of the prefix. "OUTCOME:" followed by a newline gives an empty
        // string, which is still a reported outcome.
        return out.mid(at + 8).section(u'\n', 0, 0);
    }

    // The script appends one line per run, so newlines count probe children. No file means that
    // none ran.
    static int marks(const QString& markFile)
    {
        QFile file(markFile);
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Each step is a start ("start": the counting probe, "start without probe": a probe
    // program that is missing) or a change to the model file between starts ("touch").
    void probedOncePerFile_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("outcomes"); // one a start
        QTest::addColumn<int>("children");
        // An empty outcome means the model passed; the other texts are matched as beginnings.
        const QString refused = u"the model file did not pass the check"_s;
        QTest::newRow("a model that runs") << false << QStringList{u"start"_s, u"start"_s, u"start"_s}
                                           << QStringList{{}, {}, {}} << 1;
        QTest::newRow("a model that failed stays failed")
            << true << QStringList{u"start"_s, u"start"_s} << QStringList{refused, refused} << 1;
        // Three starts, two children: the first start probes, the one after the touch probes
        // again, and the last reuses that result.
        QTest::newRow("a model changed between starts")
            << false << QStringList{u"start"_s, u"touch"_s, u"start"_s, u"start"_s} << QStringList{{}, {}, {}} << 2;
        // The missing program leaves no mark, so the one child belongs to the second start. Had
        // the failure been kept, that start would repeat it.
        QTest::newRow("a probe that could not run is not kept")
            << false << QStringList{u"start without probe"_s, u"start"_s, u"start"_s}
            << QStringList{u"the model probe is missing"_s, {}, {}} << 1;
    }

    void probedOncePerFile()
    {
        QFETCH(bool, damaged);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, outcomes);
        QFETCH(int, children);
        const QDir dir(m_dir.path());
        // The row's name keeps its model, marks and script apart from those of other rows in the
        // shared folder.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const QString model = dir.filePath(tag + u".bin"_s);
        SyntheticWhisperModel synthetic;
        // Leaving out the space token is what makes the probe refuse the model.
        synthetic.spaceToken = !damaged;
        QVERIFY(synthetic.write(model));

        const QString markFile = dir.filePath(tag + u".marks"_s);
        const QString counting = dir.filePath(tag + u"-probe.sh"_s);
        QFile script(counting);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The exec replaces the shell with the real probe, so its output and exit code reach the
        // caller unchanged.
        script.write(u"#!/bin/sh\necho probed >> '%1'\nexec '%2' \"$@\"\n"_s.arg(markFile, QStringLiteral(KELVANE_MODEL_PROBE))
                         .toUtf8());
        // Closing flushes the text, and Linux will not execute a file that is still open for
        // writing.
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

        // Counts starts, not steps: a touch has no outcome, so the step's own index would run
        // ahead of the list.
        int started = 0;
        for (const QString& step : steps) {
            if (step == u"touch"_s) {
                QFile file(model);
                // ReadWrite keeps the content and size, which WriteOnly would truncate; the
                // modification time is then the one thing that differs.
                QVERIFY(file.open(QIODevice::ReadWrite));
                QVERIFY(file.setFileTime(QFileInfo(model).lastModified().addSecs(5), QFileDevice::FileModificationTime));
                continue;
            }
            const QString program = step == u"start"_s ? counting : dir.filePath(u"no-such-probe"_s);
            const std::optional<QString> outcome = start(model, program);
            QVERIFY2(outcome, qPrintable(u"start %1 did not report"_s.arg(started + 1)));
            // A missing probe's reason goes on to name the program.
            const QString& expected = outcomes.at(started);
            // The empty case needs its own test, because every string starts with an empty one.
            QVERIFY2(expected.isEmpty() ? outcome->isEmpty() : outcome->startsWith(expected),
                     qPrintable(u"start %1: \"%2\""_s.arg(started + 1).arg(*outcome)));
            ++started;
        }
        QCOMPARE(started, outcomes.size());
        QCOMPARE(marks(markFile), children);
    }
};

// The application object comes first because the tests take their own executable's path from it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    nameTheApplication();
    if (qEnvironmentVariableIsSet(kStartModel))
        return runStart();
    ModelProbeTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_modelprobe.moc"
