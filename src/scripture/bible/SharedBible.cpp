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

SharedBible::SharedBible(QObject* parent)
    : QObject(parent)
    , m_handover(std::make_shared<Handover>())
{
    m_handover->receiver = this;
    m_reader = std::thread([handover = m_handover, hook = readHook()] {
        if (hook)
            hook();
        auto read = std::make_shared<BibleService>();
        QMutexLocker lock(&handover->mutex);
        if (SharedBible* owner = handover->receiver) {
            QMetaObject::invokeMethod(owner, [owner, read] {
                owner->m_service.adoptLoaded(std::move(*read));
                emit owner->loaded();
            }, Qt::QueuedConnection);
        }
    });
}

SharedBible::~SharedBible()
{
    {
        QMutexLocker lock(&m_handover->mutex);
        m_handover->receiver = nullptr;
    }
    m_reader.join();
}

} // namespace ryx
