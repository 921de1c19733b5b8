/*
 * Turns the operator's speech into command signals. A start asks the factory for a transcriber and
 * loads its model on a detached thread; the relay carries the result back to the GUI thread, where
 * the session connects the transcriber and starts it. Starting and stopping both move a generation
 * number on, so a load that ends after its session moved on is ignored. Accepted texts pass a
 * repeat filter before they are announced and matched against commands. Failures share one path
 * that stops the session before saying why.
 */
#include "voice/OperatorMicSession.h"

#include "speech/Transcriber.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMetaType>
#include <QPointer>
#include <QSet>

#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace ryx {

namespace {

// The index runs one step past the last character, so a word at the very end is closed and
// inserted too. Anything but a letter separates: "Verse 2, verse 3" yields the single word
// "verse".
QSet<QString> wordSet(const QString& text)
{
    QSet<QString> words;
    const QString lower = text.toLower();
    qsizetype start = -1;
    for (qsizetype i = 0; i <= lower.size(); ++i) {
        const bool letter = i < lower.size() && lower.at(i).isLetter();
        if (letter && start < 0)
            start = i;
        else if (!letter && start >= 0) {
            words.insert(lower.mid(start, i - start));
            start = -1;
        }
    }
    return words;
}

// The last reference may go on the load worker; the transcriber is still destroyed by the
// thread it lives on.
std::shared_ptr<Transcriber> shareLater(Transcriber* transcriber)
{
    return std::shared_ptr<Transcriber>(transcriber, [](Transcriber* t) { t->deleteLater(); });
}

} // namespace

// Finished model loads reach the GUI thread here, one relay for the process, living as long
// as the application. The hand-over is under its lock and the queued call that asks for
// delivery carries no data of its own; every reference a worker held is let go on the GUI
// thread after that lock, so a transcriber is destroyed only once its worker is seen done,
// even when its session went first.
class ModelLoadRelay : public QObject {
    Q_OBJECT

public:
    struct Result {
        std::shared_ptr<Transcriber> transcriber;
        QPointer<OperatorMicSession> session;
        std::uint64_t generation = 0;
        bool ok = false;
    };

    // GUI thread.
    static void ensure()
    {
        std::lock_guard lock(s_mutex);
        if (!s_relay && QCoreApplication::instance())
            s_relay = new ModelLoadRelay(QCoreApplication::instance());
    }

    // Any thread.
    static void post(Result result)
    {
        std::lock_guard lock(s_mutex);
        if (!s_relay)
            return; // the application has gone
        s_relay->m_results.push_back(std::move(result));
        if (!std::exchange(s_relay->m_deliveryQueued, true))
            QMetaObject::invokeMethod(s_relay, "deliver", Qt::QueuedConnection);
    }

    ~ModelLoadRelay() override
    {
        // Declared before the lock and so destroyed after it: the references are let go with the
        // mutex free.
        std::vector<Result> late;
        std::lock_guard lock(s_mutex);
        s_relay = nullptr;
        late = std::exchange(m_results, {});
    }

private:
    using QObject::QObject;

    Q_INVOKABLE void deliver()
    {
        std::vector<Result> results;
        {
            std::lock_guard lock(s_mutex);
            // Cleared under the lock that also takes the results, so a result posted from here on
            // queues a new delivery and is not stranded.
            m_deliveryQueued = false;
            results = std::exchange(m_results, {});
        }
        // Runs without the lock, since a listener told of a failure may start the session again,
        // and start() takes the same mutex through ensure().
        for (const Result& result : results) {
            if (result.session)
                result.session->loadFinished(result.generation, result.ok);
        }
    }

    static inline std::mutex s_mutex;
    static inline ModelLoadRelay* s_relay = nullptr;
    std::vector<Result> m_results;
    bool m_deliveryQueued = false;
};

double transcriptSimilarity(const QString& a, const QString& b)
{
    if (a.isEmpty() || b.isEmpty())
        return 0.0;
    const QSet<QString> left = wordSet(a);
    const QSet<QString> right = wordSet(b);
    if (left.isEmpty() || right.isEmpty())
        return 0.0;
    // intersect() and unite() change the set they are called on, so they work on copies. "go to
    // next slide" against "next slide" shares 2 of 4 words, which gives 0.5.
    const qsizetype common = QSet<QString>(left).intersect(right).size();
    const qsizetype all = QSet<QString>(left).unite(right).size();
    return double(common) / double(all);
}

bool isRepeatTranscript(const QString& text, const QString& last, std::int64_t elapsedMs)
{
    return elapsedMs < kTranscriptRepeatWindowMs && transcriptSimilarity(text, last) >= 0.75;
}

OperatorMicSession::OperatorMicSession(TranscriberFactory transcriberFactory, ModelPathProvider modelPathProvider,
                                       QObject* parent)
    : QObject(parent)
    , m_transcriberFactory(std::move(transcriberFactory))
    , m_modelPathProvider(std::move(modelPathProvider))
    , m_commands(0.5)
{
    qRegisterMetaType<VoiceCommand>("ryx::VoiceCommand");
    qRegisterMetaType<Failure>("ryx::OperatorMicSession::Failure");
}

OperatorMicSession::~OperatorMicSession()
{
    stop();
}

void OperatorMicSession::start()
{
    if (active)
        return;
    lastFailure.reset();
    m_lastText.clear();
    // With no accepted time, the first transcript of a session cannot count as a repeat, even of
    // one from the session before.
    m_lastAccepted.invalidate();

    Transcriber* created = m_transcriberFactory ? m_transcriberFactory() : nullptr;
    if (!created) {
        fail(NoWhisper);
        return;
    }
    const QString path = m_modelPathProvider ? m_modelPathProvider() : QString();
    if (path.isEmpty() && created->needsModel()) {
        delete created; // never shared
        fail(NoModel);
        return;
    }

    m_transcriber = shareLater(created);
    active = true;
    const std::uint64_t generation = ++m_generation;
    emit runningChanged(true);
    if (!loading) {
        loading = true;
        emit loadingChanged(true);
    }

    ModelLoadRelay::ensure();
    // The worker holds its own reference, so a stop during the load cannot destroy the transcriber
    // under it; it moves that reference into the result for the relay to release.
    auto work = [transcriber = m_transcriber, path, generation, session = QPointer<OperatorMicSession>(this)]() mutable {
        const bool ok = !transcriber->needsModel() || transcriber->loadModel(path);
        ModelLoadRelay::post({std::move(transcriber), std::move(session), generation, ok});
    };
    try {
        std::thread(std::move(work)).detach();
    } catch (const std::system_error&) {
        fail(ModelFailed);
    }
}

void OperatorMicSession::loadFinished(std::uint64_t generation, bool ok)
{
    // Start, stop, start on a new session gives generations 1, 2 and 3; the first load then
    // arrives with 1 and is dropped.
    if (generation != m_generation || !active || !m_transcriber)
        return;
    if (loading) {
        loading = false;
        emit loadingChanged(false);
    }
    if (!ok) {
        fail(ModelFailed);
        return;
    }
    connect(m_transcriber.get(), &Transcriber::finalText, this, &OperatorMicSession::onFinalText);
    m_transcriber->start();
    if (!m_transcriber->isRunning())
        fail(NoMicrophone);
}

void OperatorMicSession::stop()
{
    ++m_generation;
    release();
    if (loading) {
        loading = false;
        emit loadingChanged(false);
    }
    if (active) {
        active = false;
        emit runningChanged(false);
    }
}

void OperatorMicSession::release()
{
    if (!m_transcriber)
        return;
    // Cut off first, so whatever the transcriber sends while stopping raises no command.
    disconnect(m_transcriber.get(), nullptr, this, nullptr);
    m_transcriber->stop();
    m_transcriber.reset();
}

void OperatorMicSession::fail(Failure why)
{
    const bool wasRunning = active;
    // Set before stop(), whose signals may lead listeners to read it.
    lastFailure = why;
    stop();
    // stop() says nothing of a session that was not active, so the signal is sent here for views
    // that expected it to run.
    if (!wasRunning)
        emit runningChanged(false);
    emit failed(why);
}

void OperatorMicSession::onFinalText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    const std::int64_t elapsed = m_lastAccepted.isValid() ? m_lastAccepted.elapsed() : kTranscriptRepeatWindowMs;
    // A repeat leaves the stored text and time alone, so the window counts from the accepted one:
    // the same words at 0, 4 and 7 seconds are accepted, dropped and accepted.
    if (isRepeatTranscript(trimmed, m_lastText, elapsed))
        return;
    m_lastText = trimmed;
    m_lastAccepted.start();
    emit transcriptHeard(trimmed);
    if (const std::optional<VoiceCommand> command = m_commands.match(trimmed))
        emit commandRecognised(*command);
}

QString OperatorMicSession::noMicrophoneAdvice()
{
#if defined(Q_OS_WIN)
    return tr("Microphone permission was denied. Allow Kelvane in Windows Settings ▸ Privacy & security ▸ "
              "Microphone.");
#elif defined(Q_OS_MACOS)
    return tr("Microphone permission was denied. Allow Kelvane in System Settings ▸ Privacy & Security ▸ "
              "Microphone.");
#else
    return tr("The microphone could not be opened. Check that one is connected and chosen as the input in "
              "your sound settings.");
#endif
}

} // namespace ryx

#include "OperatorMicSession.moc"
