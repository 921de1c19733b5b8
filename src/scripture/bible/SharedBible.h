#pragma once

#include "scripture/bible/BibleService.h"

#include <QObject>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace ryx {

// The main window's one Bible service, shared by every reader in it: the Bible workspace,
// the detection controller, the voice commands and the phone remote. The translations are
// read on a worker thread of its own, so a start never parses the text on the GUI thread;
// until they land the service is empty and every lookup answers empty. Later scans of the
// Bible folders run on a worker too. Destroying it waits for a read or scan under way (one
// translation file or folder listing, bounded) and drops its result: a read left running
// would outlive the application object it asks for its folders.
class SharedBible : public QObject {
    Q_OBJECT

public:
    // `alsoRead` is a translation read with the current one, so a place restored in it
    // finds its text without reading on the GUI thread.
    explicit SharedBible(const QString& alsoRead = {}, QObject* parent = nullptr);
    ~SharedBible() override;

    BibleService& service() { return m_service; }
    const BibleService& service() const { return m_service; }
    bool isLoaded() const { return m_service.isLoaded(); }
    // Looks for translation files added to the Bible folders; catalogueChanged() when it
    // found any. A call while a scan runs adds nothing: that scan answers for it.
    void rescanLater();

    // Tests: runs on the worker before it reads (a test holds the read there); read when a
    // read starts.
    static void setReadHookForTest(std::function<void()> hook);

signals:
    void loaded();
    void catalogueChanged();

private:
    struct Handover;
    std::shared_ptr<Handover> m_handover;
    BibleService m_service{BibleService::Unloaded{}};
    std::thread m_reader;
    std::thread m_scanner;
    std::atomic_bool m_scanning{false};
};

} // namespace ryx
