#pragma once

#include <QList>
#include <QString>

namespace ryx {

// One hit of a stock-media search.
struct StockAsset {
    int kind = 0;       // 0 photo, 1 video: the kind of the search that found it
    QString previewUrl; // small picture for a result tile; may be empty
    QString url;        // the full-size file; never empty in a result
    QString tags;       // the service's "tags" text as sent

    bool operator==(const StockAsset&) const = default;
};

} // namespace ryx
