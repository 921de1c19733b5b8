#include "scripture/bible/SharedBible.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>


namespace ryx {

namespace {

std::function<void()>& readHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

// Where the worker hands its service over; the receiver is cleared when the owner goes.
struct SharedBible::Handover {
    QMutex mutex;
    SharedBible* receiver = nullptr;
};

void SharedBible::setReadHookForTest(std::function<void()> hook)
{
    readHook() = std::move(hook);
}

SharedBible::SharedBible(const QString& alsoRead, QObject* parent)
    : QObject(parent)
    , m_handover(std::make_shared<Handover>())
{
    m_handover->receiver = this;
    m_reader = std::thread([handover = m_handover, hook = readHook(), alsoRead = alsoRead.toLower()] {
        if (hook)
            hook();
        auto read = std::make_shared<BibleService>();
        if (!alsoRead.isEmpty())
            read->ensureLoaded(alsoRead);
        QMutexLocker lock(&handover->mutex);
        if (SharedBible* owner = handover->receiver) {
            QMetaObject::invokeMethod(owner, [owner, read] {
                owner->m_service.adoptLoaded(std::move(*read));
                emit owner->loaded();
            }, Qt::QueuedConnection);
        }
    });
}

void SharedBible::rescanLater()
{
    if (!m_service.isLoaded() || m_scanning.load())
        return;
    if (m_scanner.joinable())
        m_scanner.join(); // ended: the flag falls only as its thread finishes
    m_scanning.store(true);
    // The folders come from the application object, which belongs to this thread.
    m_scanner = std::thread([this, handover = m_handover, folders = BibleService::bibleFolders()] {
        const QList<std::pair<QString, QString>> files = BibleService::translationFilesIn(folders);
        {
            QMutexLocker lock(&handover->mutex);
            if (SharedBible* owner = handover->receiver) {
                QMetaObject::invokeMethod(owner, [owner, files] {
                    if (owner->m_service.addTranslationFiles(files))
                        emit owner->catalogueChanged();
                }, Qt::QueuedConnection);
            }
        }
        m_scanning.store(false);
    });
}

SharedBible::~SharedBible()
{
    {
        QMutexLocker lock(&m_handover->mutex);
        m_handover->receiver = nullptr;
    }
    m_reader.join();
    if (m_scanner.joinable())
        m_scanner.join();
}

} // namespace ryx
