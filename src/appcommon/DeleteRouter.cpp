#include "appcommon/DeleteRouter.h"

#include <utility>

namespace ryx {

DeleteRouter& DeleteRouter::instance()
{
    static DeleteRouter router;
    return router;
}

void DeleteRouter::registerContext(int context, QObject* owner, std::function<void()> handler)
{
    handlers.insert(context, Entry{owner, std::move(handler)});
}

void DeleteRouter::setCurrentContext(int context)
{
    current = context;
}

int DeleteRouter::currentContext() const
{
    return current;
}

bool DeleteRouter::canDelete(int context) const
{
    const auto it = handlers.constFind(context);
    return it != handlers.constEnd() && it->owner && it->handler;
}

bool DeleteRouter::deleteInCurrent()
{
    if (!canDelete(current))
        return false;
    // A copy: the handler may register its context again, which replaces the stored one.
    const std::function<void()> handler = handlers.value(current).handler;
    handler();
    return true;
}

} // namespace ryx
