#pragma once

#include "scripture/bible/BibleService.h"

#include <QObject>

#include <functional>
#include <memory>
#include <thread>

namespace ryx {

// The main window's one Bible service, shared by every reader in it: the Bible workspace,
// the detection controller, the voice commands and the phone remote. The translations are
// read on a worker thread of its own, so a start never parses the text on the GUI thread;
// until they land the service is empty and every lookup answers empty. Destroying it waits
// for a read under way (one translation file, bounded) and drops its result: a read left
// running would outlive the application object it asks for its folders.
class SharedBible : public QObject {
    Q_OBJECT

public:
    explicit SharedBible(QObject* parent = nullptr);
    ~SharedBible() override;

    BibleService& service() { return m_service; }
    const BibleService& service() const { return m_service; }
    bool isLoaded() const { return m_service.isLoaded(); }

    // Tests: runs on the worker before it reads (a test holds the read there); read when a
    // read starts.
    static void setReadHookForTest(std::function<void()> hook);

signals:
    void loaded();

private:
    struct Handover;
    std::shared_ptr<Handover> m_handover;
    BibleService m_service{BibleService::Unloaded{}};
    std::thread m_reader;
};

} // namespace ryx
