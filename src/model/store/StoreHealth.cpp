#include "model/store/StoreHealth.h"

namespace ryx {

StoreHealth& StoreHealth::instance()
{
    static StoreHealth health;
    return health;
}

void StoreHealth::report(Kind kind, const QString& text)
{
    switch (kind) {
    case Kind::WriteFailed:
        if (text == lastFailure)
            return;
        lastFailure = text;
        break;
    case Kind::WriteSucceeded:
        if (lastFailure.isEmpty())
            return;
        lastFailure.clear();
        break;
    case Kind::Quarantined:
    case Kind::Restored:
        break;
    }
    if (listener)
        listener(kind, text);
}

} // namespace ryx
