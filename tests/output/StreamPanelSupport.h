#pragma once

// Shared by the stream panel tests: a stream output that records what it is asked and can
// refuse to open or drop its connection, and the panel's parts by object name.
#include "engine/KelvaneEngine.h"
#include "model/secrets/SecretStore.h"
#include "output/stream/StreamController.h"
#include "output/stream/StreamOutput.h"
#include "output/stream/StreamPanelDialog.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTest>

#include <memory>
#include <optional>

namespace streamtest {

// What every output made for one controller saw; outputs may be called on the pump thread.
struct OutputLog {
    mutable QMutex mutex;
    QList<ryx::StreamSettings> opens;
    int pushes = 0;
    int closes = 0;
    bool failOpen = false;
    int dropAfterPushes = 0; // 0: the connection holds

    QList<ryx::StreamSettings> openCalls() const
    {
        QMutexLocker lock(&mutex);
        return opens;
    }
    void setFailOpen(bool fail)
    {
        QMutexLocker lock(&mutex);
        failOpen = fail;
    }
    void setDropAfterPushes(int count)
    {
        QMutexLocker lock(&mutex);
        dropAfterPushes = count;
    }
};

class RecordingOutput : public ryx::StreamOutput {
public:
    explicit RecordingOutput(std::shared_ptr<OutputLog> log)
        : m_log(std::move(log))
    {
    }

    bool open(const ryx::StreamSettings& settings) override
    {
        QMutexLocker lock(&m_log->mutex);
        m_log->opens.append(settings);
        m_open = !m_log->failOpen;
        m_pushesSinceOpen = 0;
        return m_open;
    }
    void close() override
    {
        QMutexLocker lock(&m_log->mutex);
        ++m_log->closes;
        m_open = false;
    }
    bool isOpen() const override
    {
        QMutexLocker lock(&m_log->mutex);
        return m_open;
    }
    void pushVideo(const QImage&, qint64) override
    {
        QMutexLocker lock(&m_log->mutex);
        ++m_log->pushes;
        ++m_pushesSinceOpen;
        if (m_log->dropAfterPushes > 0 && m_pushesSinceOpen >= m_log->dropAfterPushes)
            m_open = false;
    }
    void pushAudio(const qint16*, int) override {}
    bool hasAudio() const override { return false; }

private:
    std::shared_ptr<OutputLog> m_log;
    bool m_open = false;
    int m_pushesSinceOpen = 0;
};

// An engine, the controller the main window would own, and its recorded outputs.
struct Rig {
    ryx::KelvaneEngine engine;
    ryx::StreamController controller{&engine};
    std::shared_ptr<OutputLog> log = std::make_shared<OutputLog>();

    Rig()
    {
        controller.setOutputFactory([log = log] { return std::make_unique<RecordingOutput>(log); });
    }
    ~Rig() { controller.stop(); }
};

template <typename T>
T* part(QWidget& dialog, const char* name)
{
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qWarning("no %s in the stream panel", name);
    return widget;
}

inline QLineEdit* keyField(QWidget& d) { return part<QLineEdit>(d, "streamKey"); }
inline QLineEdit* urlField(QWidget& d) { return part<QLineEdit>(d, "streamUrl"); }
inline QPushButton* goLiveButton(QWidget& d) { return part<QPushButton>(d, "streamGoLive"); }
inline QLabel* statusLabel(QWidget& d) { return part<QLabel>(d, "streamStatus"); }

// Every message the program logged since the capture was installed (or last cleared).
inline QStringList& capturedLog()
{
    static QStringList log;
    return log;
}

inline void installLogCapture()
{
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        capturedLog().append(message);
        if (previous)
            previous(type, context, message);
    });
}

// Whether the settings file, as written to disk, holds the text anywhere.
inline bool settingsFileHolds(const QString& text)
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8());
}

// What the keychain holds for the stream key, or nothing when it did not answer in time.
inline std::optional<ryx::SecretStore::Result> keychainEntry()
{
    std::optional<ryx::SecretStore::Result> result;
    QObject context;
    ryx::SecretStore::read(QStringLiteral("stream/rtmpKey"), &context,
                           [&](const ryx::SecretStore::Result& r) { result = r; });
    if (!QTest::qWaitFor([&] { return result.has_value(); }, 10000))
        return std::nullopt;
    return result;
}

inline QString keychainKey()
{
    const std::optional<ryx::SecretStore::Result> entry = keychainEntry();
    return entry && entry->status == ryx::SecretStore::Status::Ok ? entry->secret : QStringLiteral("<none>");
}

// Replaces a field's text the way an operator does: select all, type, press Enter.
inline void retype(QLineEdit* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(field, Qt::Key_Delete);
    else
        QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace streamtest
