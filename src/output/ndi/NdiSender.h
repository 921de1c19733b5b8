#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>

class QThread;
class QTimer;

namespace ryx {

class NdiRuntime;

// Publishes one NDI video source. The GUI thread hands in pictures whenever it likes; a
// pump thread of the sender's own sends the newest one at a fixed rate, repeating it while
// nothing new arrives, so a still costs the GUI thread nothing.
class NdiSender : public QObject {
    Q_OBJECT

public:
    enum class Status : int {
        Uninstalled = 0,
        Installed = 1,
        Starting = 2,
        Live = 3,
        Stopping = 4,
        Error = 5,
    };
    Q_ENUM(Status)

    explicit NdiSender(QObject* parent = nullptr);
    ~NdiSender() override;

    // Any format, any time, GUI thread; only the newest picture is kept.
    void pushFrame(const QImage& frame);
    Status status() const { return Status(m_status.load()); }

public slots:
    bool start(const QString& sourceName);
    void stop();
    // For program exit: the binding goes, and the sender is not started again.
    void shutdown();

signals:
    void statusChanged(ryx::NdiSender::Status status);
    void failed(const QString& reason);
    void countersChanged(qlonglong sent, qlonglong dropped);

private:
    struct Pump;

    void setStatus(Status status);
    static void pumpStep(Pump& pump);
    // After a stop that timed out: the pump keeps what it uses until it ends.
    void abandonPump();

    // What the pump thread uses, the binding included, shared with it so that a pump left
    // running outlives a stop, a shutdown or this sender.
    std::shared_ptr<Pump> m_pump;
    QThread* m_pumpThread = nullptr;
    // Settles who deletes the pump thread when a stop gives up on it.
    std::shared_ptr<std::atomic<int>> m_pumpThreadFate;
    std::atomic<int> m_status{int(Status::Uninstalled)};
};


} // namespace ryx
