/*
 * Filters the store's health reports so a listener hears changes, not repeats: report() asks
 * remember() under the lock whether a write outcome is news, then calls a copy of the listener
 * once the lock is released.
 */
#include "model/store/StoreHealth.h"

namespace ryx {

StoreHealth& StoreHealth::instance()
{
    static StoreHealth health;
    return health;
}

void StoreHealth::report(Kind kind, const QString& text)
{
    std::function<void(Kind, const QString&)> heard;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!remember(kind, text))
            return;
        heard = listener;
    }
    if (heard)
        heard(kind, text);
}

std::function<void(StoreHealth::Kind, const QString&)> StoreHealth::exchangeListener(
    std::function<void(Kind, const QString&)> next)
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::swap(listener, next);
    return next;
}

QString StoreHealth::failure() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return lastFailure;
}

bool StoreHealth::remember(Kind kind, const QString& text)
{
    switch (kind) {
    case Kind::WriteFailed:
        // A full disk failing ten saves with one text is passed on once; the first success after
        // it clears the text and is passed on too.
        if (text == lastFailure)
            return false;
        lastFailure = text;
        break;
    case Kind::WriteSucceeded:
        if (lastFailure.isEmpty())
            return false;
        lastFailure.clear();
        break;
    case Kind::Quarantined:
    case Kind::Restored:
    case Kind::RestoreFinished:
        break;
    }
    return true;
}

} // namespace ryx
