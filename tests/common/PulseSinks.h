#pragma once

#include <QAudioDevice>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QMediaDevices>
#include <QProcess>
#include <QStringList>
#include <QGuiApplication>
#include <QTest>

#include <cstdio>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

// Audio devices of the private PulseAudio server that cmake/run-test.sh starts for a test
// marked PULSE: null sinks, plugged and unplugged with pactl, whose names are the
// QAudioDevice ids (null sources for inputs).
namespace ryx::test {

class PulseSinks {
public:
    PulseSinks() = default;
    PulseSinks(const PulseSinks&) = delete;
    PulseSinks& operator=(const PulseSinks&) = delete;
    // Devices stay plugged: the server goes with the test, and unplugging while the
    // application object is torn down races Qt's PulseAudio thread.
    ~PulseSinks() = default;

    // Runs pactl; a failure is a broken test environment, so it is fatal.
    static QByteArray pactl(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("pactl"), arguments);
        if (!process.waitForFinished(10000) || process.exitStatus() != QProcess::NormalExit
            || process.exitCode() != 0) {
            qFatal("pactl %s failed: %s", qPrintable(arguments.join(u' ')),
                   process.readAllStandardError().constData());
        }
        return process.readAllStandardOutput();
    }

    void plug(const QString& name) { load(name, QStringLiteral("module-null-sink"), QStringLiteral("sink_name=")); }
    // A sink whose description (what a person sees) differs from its name; no spaces.
    void plug(const QString& name, const QString& description)
    {
        load(name, QStringLiteral("module-null-sink"), QStringLiteral("sink_name="),
             {QStringLiteral("sink_properties=device.description=") + description});
    }
    // An input device: a null source.
    void plugSource(const QString& name)
    {
        load(name, QStringLiteral("module-null-source"), QStringLiteral("source_name="));
    }

    void unplug(const QString& name)
    {
        const QString index = m_modules.take(name);
        if (!index.isEmpty())
            pactl({QStringLiteral("unload-module"), index});
    }

    // Qt learns of a sink on its own connection, a moment after pactl returns.
    static bool waitListed(const QString& name, bool listed, int timeoutMs = 5000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (isListed(name) == listed)
                return true;
            QTest::qWait(20);
        }
        return isListed(name) == listed;
    }

    static bool isListed(const QString& name)
    {
        const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
        for (const QAudioDevice& device : outputs) {
            if (device.id() == name.toUtf8())
                return true;
        }
        return false;
    }

    // Sink name to the number of streams playing on it.
    static QMap<QString, int> streamsPerSink()
    {
        QMap<QString, QString> names;
        const QJsonArray sinks = QJsonDocument::fromJson(
            pactl({QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"),
                   QStringLiteral("short"), QStringLiteral("sinks")})).array();
        for (const QJsonValue& sink : sinks)
            names.insert(QString::number(sink[QStringLiteral("index")].toInt()),
                         sink[QStringLiteral("name")].toString());
        QMap<QString, int> streams;
        const QJsonArray inputs = QJsonDocument::fromJson(
            pactl({QStringLiteral("-f"), QStringLiteral("json"), QStringLiteral("list"),
                   QStringLiteral("sink-inputs")})).array();
        for (const QJsonValue& input : inputs)
            ++streams[names.value(QString::number(input[QStringLiteral("sink")].toInt()))];
        return streams;
    }

private:
    void load(const QString& name, const QString& module, const QString& nameArgument,
              const QStringList& more = {})
    {
        const QByteArray index =
            pactl(QStringList{QStringLiteral("load-module"), module, nameArgument + name} + more).trimmed();
        m_modules.insert(name, QString::fromUtf8(index));
    }

    QMap<QString, QString> m_modules;
};

// Qt 6.4's PulseAudio back-end can abort in its exit-time teardown, after every test has
// passed (libpulse: "Assertion 'm->io_events_please_scan == 0' failed"). A PULSE test ends
// once its application object is gone, running the leak check first, without the static
// destructors of Qt Multimedia.
[[noreturn]] inline void endWithoutStaticTeardown(int result)
{
#if defined(__SANITIZE_ADDRESS__)
    __lsan_do_leak_check();
#endif
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(result);
}

} // namespace ryx::test

// The main() of a PULSE test: Qt Multimedia's FFmpeg back-end (the program's; it is
// chosen once, when the module is first used), the application object, the tests, then
// the end without static teardown. Widget tests pass QApplication.
#define KELVANE_PULSE_TEST_MAIN_WITH(Application, TestObject)                                \
    int main(int argc, char** argv)                                                        \
    {                                                                                      \
        if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))                                \
            qputenv("QT_MEDIA_BACKEND", "ffmpeg");                                         \
        int result = 0;                                                                    \
        {                                                                                  \
            Application app(argc, argv);                                                   \
            TestObject test;                                                               \
            QTEST_SET_MAIN_SOURCE_PATH                                                     \
            result = QTest::qExec(&test, argc, argv);                                      \
        }                                                                                  \
        ryx::test::endWithoutStaticTeardown(result);                                       \
    }

#define KELVANE_PULSE_TEST_MAIN(TestObject) KELVANE_PULSE_TEST_MAIN_WITH(QGuiApplication, TestObject)
