/*
 * Hands out the program's one shared worker pool, limited to four threads.
 */
#include "importwizard/ImportWorkers.h"

namespace ryx {

QThreadPool& importWorkers()
{
    static QThreadPool pool;
    static const bool configured = [] {
        pool.setMaxThreadCount(4);
        return true;
    }();
    Q_UNUSED(configured);
    return pool;
}

} // namespace ryx
