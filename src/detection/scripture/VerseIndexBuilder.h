#pragma once

#include "detection/scripture/VerseIndex.h"

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <mutex>
#include <optional>

namespace ryx {

// Builds verse indexes on a worker thread of its own: the worker opens a Bible service of
// its own on the translation asked for (the translation file is read there, never on the
// GUI thread), and the finished index comes back on the GUI thread as a value. A request
// for the translation already being built joins that build; one for another translation
// waits for it, and only the newest request is announced. Lives on the GUI thread.
class VerseIndexBuilder : public QObject {
    Q_OBJECT

public:
    explicit VerseIndexBuilder(QObject* parent = nullptr);
    // Waits for a build in progress, whose result is then dropped.
    ~VerseIndexBuilder() override;

    void request(const QString& translationId);
    // A build is running or waiting to start.
    bool isBusy() const { return m_running || m_pending.has_value(); }
    // The translation of the newest request, while one is outstanding.
    QString requestedTranslation() const { return isBusy() ? m_requestedId : QString(); }

    // Tests: runs on the worker at the start of every build.
    std::function<void()> onWorker;

signals:
    void built(const ryx::VerseIndex& index);

private slots:
    // The worker's result, taken on the GUI thread.
    void deliver();

private:
    struct Job {
        QString translationId;
        quint64 generation = 0;
        std::function<void()> hook;
    };
    struct Result {
        quint64 generation = 0;
        VerseIndex index;
    };

    void startPending();
    void runJob(); // on the worker

    std::optional<QString> m_pending;
    bool m_running = false;
    QString m_requestedId;
    quint64 m_requested = 0; // generation of the newest request
    // The job goes to the worker and its result comes back under this lock.
    std::mutex m_handOver;
    std::optional<Job> m_job;
    std::optional<Result> m_result;
    QThreadPool m_pool; // last, so it is gone (and its worker done) first
};

} // namespace ryx
