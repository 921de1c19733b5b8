#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>

// The phones outside the program run on Debian's python3-websockets
// (tests/remote/data/phones.py). scripts/setup.sh installs it, so a test that finds it
// missing fails and says so instead of passing without its phones.
namespace ryx::test {

// Empty when /usr/bin/python3 imports websockets; otherwise what is wrong.
inline QString pythonPhonesMissing()
{
    QProcess probe;
    probe.setProcessChannelMode(QProcess::MergedChannels);
    probe.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral("import websockets")});
    if (!probe.waitForStarted())
        return QStringLiteral("/usr/bin/python3 does not start: run scripts/setup.sh");
    // Generous: a loaded machine takes a while to start python, a hang takes for ever.
    if (!probe.waitForFinished(60000))
        return QStringLiteral("/usr/bin/python3 did not finish importing websockets");
    if (probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return QStringLiteral("python3-websockets is missing (run scripts/setup.sh): ")
               + QString::fromLocal8Bit(probe.readAll()).trimmed();
    return {};
}

} // namespace ryx::test

// Fails the running test when the phones cannot run.
#define KELVANE_REQUIRE_PYTHON_PHONES()                                                                               \
    do {                                                                                                               \
        const QString kelvanePhonesMissing = ryx::test::pythonPhonesMissing();                                        \
        QVERIFY2(kelvanePhonesMissing.isEmpty(), qPrintable(kelvanePhonesMissing));                                   \
    } while (false)
