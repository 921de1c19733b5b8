#pragma once

#include "detection/LatestBuild.h"
#include "detection/scripture/VerseIndex.h"

#include <QObject>
#include <QString>

#include <functional>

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

    void request(const QString& translationId);
    // A build is running or waiting to start.
    bool isBusy() const { return m_build.isBusy(); }
    // The translation of the newest request, while one is outstanding.
    QString requestedTranslation() const { return isBusy() ? m_requestedId : QString(); }

    // Tests: runs on the worker at the start of every build.
    std::function<void()> onWorker;

signals:
    void built(const ryx::VerseIndex& index);

private:
    QString m_requestedId;
    LatestBuild<QString, VerseIndex> m_build; // last: waits for its worker first
};

} // namespace ryx
