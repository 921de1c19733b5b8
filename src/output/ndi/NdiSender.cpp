#include "output/ndi/NdiSender.h"

#include "output/ndi/NdiRuntime.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kRuntimeNotFound = u"NDI runtime not found — install NDI, then relaunch Kelvane."_s;
const QString kSenderNotCreated = u"NDI sender could not be created."_s;
const QString kStopTimedOut = u"NDI sender did not stop cleanly; left running to avoid a crash."_s;
constexpr int kStopWaitMs = 5000;
constexpr int kReportEvery = 15;

// Pump threads a stop gave up on, deleted on the GUI thread once they have ended. Each one's
// flag is set as the thread ends; reading it set orders what the thread did before.
struct StrayPump {
    QThread* thread = nullptr;
    std::shared_ptr<std::atomic<bool>> ended;
};

std::vector<StrayPump>& strayPumps()
{
    static std::vector<StrayPump> strays;
    return strays;
}

QPointer<QTimer>& strayReaper()
{
    static QPointer<QTimer> reaper;
    return reaper;
}

void reapStrayPumps()
{
    std::erase_if(strayPumps(), [](const StrayPump& stray) {
        if (!stray.ended->load(std::memory_order_acquire))
            return false;
        stray.thread->wait();
        delete stray.thread;
        return true;
    });
    if (strayPumps().empty() && strayReaper())
        strayReaper()->stop();
}

void keepStrayPump(QThread* thread, std::shared_ptr<std::atomic<bool>> ended)
{
    strayPumps().push_back({thread, std::move(ended)});
    QPointer<QTimer>& reaper = strayReaper();
    if (!reaper) {
        reaper = new QTimer(QCoreApplication::instance());
        reaper->setInterval(250);
        QObject::connect(reaper, &QTimer::timeout, reaper, &reapStrayPumps);
    }
    reaper->start();
}

} // namespace

struct NdiSender::Pump {
    std::unique_ptr<NdiRuntime> runtime = std::make_unique<NdiRuntime>();
    int frameRate = 30;

    // Guards pending, pendingSerial and hasPending.
    std::mutex frameLock;
    QImage pending;
    quint64 pendingSerial = 0;
    bool hasPending = false;

    // Held around every use of the binding's NDI source.
    std::mutex sendLock;
    std::atomic<bool> live{false};
    std::atomic<qint64> sent{0};
    std::atomic<qint64> dropped{0};

    // Pump thread only (reset while no pump runs): the pending picture as sent.
    int framesSinceReport = 0;
    QImage converted;
    quint64 convertedSerial = 0;

    // Guards owner, which a pump left running loses when its sender gives it up.
    std::mutex ownerLock;
    NdiSender* owner = nullptr;
};

NdiSender::NdiSender(QObject* parent)
    : QObject(parent)
    , m_pump(std::make_shared<Pump>())
{
    m_pump->owner = this;
    if (!findNdiRuntimePath().isEmpty())
        setStatus(Status::Installed);
}

NdiSender::~NdiSender()
{
    blockSignals(true);
    stop();
    if (m_pump) {
        const std::lock_guard lock(m_pump->ownerLock);
        m_pump->owner = nullptr;
    }
}

void NdiSender::setStatus(Status status)
{
    if (m_status.load() == int(status))
        return;
    m_status.store(int(status));
    emit statusChanged(status);
}

void NdiSender::pushFrame(const QImage& frame)
{
    // Converting waits for the pump: a push costs the caller a shared copy.
    if (frame.isNull() || !m_pump)
        return;
    Pump& pump = *m_pump;
    const std::lock_guard lock(pump.frameLock);
    if (pump.hasPending)
        ++pump.dropped;
    pump.pending = frame;
    ++pump.pendingSerial;
    pump.hasPending = true;
}

bool NdiSender::start(const QString& sourceName)
{
    const Status current = status();
    if (current == Status::Starting || current == Status::Live)
        return true;
    if (!m_pump) {
        setStatus(Status::Uninstalled);
        emit failed(kRuntimeNotFound);
        return false;
    }
    Pump& pump = *m_pump;
    pump.sent = 0;
    pump.dropped = 0;
    pump.framesSinceReport = 0;
    {
        const std::lock_guard lock(pump.frameLock);
        pump.hasPending = false;
    }
    if (!pump.runtime->load()) {
        setStatus(Status::Uninstalled);
        emit failed(kRuntimeNotFound);
        return false;
    }
    setStatus(Status::Starting);
    bool created = false;
    {
        const std::lock_guard lock(pump.sendLock);
        created = pump.runtime->createSender(sourceName);
    }
    if (!created) {
        setStatus(Status::Error);
        emit failed(kSenderNotCreated);
        return false;
    }

    const int rate = pump.frameRate < 1 ? 30 : pump.frameRate;
    auto* thread = new QThread;
    thread->setObjectName(u"ryx-ndi-pump"_s);
    auto* timer = new QTimer;
    timer->setInterval(1000 / rate);
    timer->setTimerType(Qt::PreciseTimer);
    timer->moveToThread(thread);
    connect(thread, &QThread::started, timer, qOverload<>(&QTimer::start));
    // The timer goes with its thread, on the thread, as the thread ends.
    connect(thread, &QThread::finished, timer, &QObject::deleteLater);
    // The pump holds its state: a pump left running keeps it until its timer goes.
    connect(timer, &QTimer::timeout, timer, [state = m_pump] { pumpStep(*state); }, Qt::DirectConnection);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    connect(thread, &QThread::finished, thread, [ended] { ended->store(true, std::memory_order_release); },
            Qt::DirectConnection);
    m_pumpThread = thread;
    m_pumpThreadEnded = ended;
    pump.live = true;
    thread->start();
    setStatus(Status::Live);
    return true;
}

void NdiSender::pumpStep(Pump& pump)
{
    if (!pump.live.load())
        return;
    QImage frame;
    quint64 serial = 0;
    {
        const std::lock_guard lock(pump.frameLock);
        frame = pump.pending;
        serial = pump.pendingSerial;
        pump.hasPending = false;
    }
    if (frame.isNull())
        return;
    // A still is converted once and then repeated as it is.
    if (pump.converted.isNull() || serial != pump.convertedSerial) {
        pump.converted = frame.format() == QImage::Format_ARGB32 ? frame
                                                                 : frame.convertToFormat(QImage::Format_ARGB32);
        pump.convertedSerial = serial;
    }
    frame = QImage();
    const QImage& picture = pump.converted;

    const std::lock_guard lock(pump.sendLock);
    if (!pump.live.load())
        return;
    pump.runtime->sendVideo(picture.constBits(), picture.width(), picture.height(), int(picture.bytesPerLine()),
                            pump.frameRate, 1);
    const qint64 sent = ++pump.sent;
    if (++pump.framesSinceReport >= kReportEvery) {
        pump.framesSinceReport = 0;
        const std::lock_guard ownerLock(pump.ownerLock);
        if (pump.owner)
            emit pump.owner->countersChanged(sent, pump.dropped.load());
    }
}

void NdiSender::abandonPump()
{
    keepStrayPump(m_pumpThread, std::move(m_pumpThreadEnded));
    m_pumpThread = nullptr;
    {
        const std::lock_guard lock(m_pump->ownerLock);
        m_pump->owner = nullptr;
    }
    // Binding, NDI source, locks and picture stay with the pump until it ends; the sender
    // goes on with a binding of its own.
    auto fresh = std::make_shared<Pump>();
    fresh->owner = this;
    m_pump = std::move(fresh);
}

void NdiSender::stop()
{
    const Status current = status();
    if (current != Status::Starting && current != Status::Live) {
        // Only a source no pump uses any more is left to destroy here.
        if (m_pump && m_pump->runtime->hasSender()) {
            const std::lock_guard lock(m_pump->sendLock);
            m_pump->runtime->destroySender();
        }
        return;
    }
    setStatus(Status::Stopping);
    Pump& pump = *m_pump;
    pump.live = false;
    if (m_pumpThread) {
        m_pumpThread->quit();
        if (!m_pumpThread->wait(kStopWaitMs)) {
            abandonPump();
            setStatus(Status::Error);
            emit failed(kStopTimedOut);
            return;
        }
        // The thread's last word, read here, orders everything it did before this point.
        [[maybe_unused]] const bool ended = m_pumpThreadEnded->load(std::memory_order_acquire);
        Q_ASSERT(ended);
        delete m_pumpThread;
        m_pumpThread = nullptr;
        m_pumpThreadEnded.reset();
    }
    {
        const std::lock_guard lock(pump.sendLock);
        pump.runtime->destroySender();
    }
    {
        const std::lock_guard lock(pump.frameLock);
        pump.pending = QImage();
        pump.hasPending = false;
    }
    pump.converted = QImage();
    setStatus(findNdiRuntimePath().isEmpty() ? Status::Uninstalled : Status::Installed);
}

void NdiSender::shutdown()
{
    stop();
    if (m_pump) {
        {
            const std::lock_guard lock(m_pump->ownerLock);
            m_pump->owner = nullptr;
        }
        m_pump.reset();
    }
    setStatus(Status::Uninstalled);
}

} // namespace ryx
