#pragma once

#include "model/theme/TextFit.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QSizeF>
#include <QString>

#include <optional>

namespace ryx {

struct FitTextSpec;

// Fitted font sizes by key, first in first out: lookups do not move a key, overwriting
// keeps its place, and an insert beyond the capacity evicts the oldest key. Any thread.
class FontSizeCache {
public:
    static constexpr int kCapacity = 512;

    std::optional<double> find(const QString& key) const;
    void insert(const QString& key, double size);
    bool contains(const QString& key) const;
    int count() const;

private:
    QHash<QString, double> sizes_;
    QList<QString> order_; // keys in the order they were first inserted
    int capacity_ = kCapacity;
    mutable QMutex mutex_;
};

// The process-wide cache, made on first use.
FontSizeCache& fontSizeCache();

// family|bold italic|letterSpacing|lineSpacingRatio|size|box width|box height|mode|min|max|text,
// reals in "g" notation with 10 digits, the box rounded to whole pixels.
QString fontSizeCacheKey(const FitTextSpec& request, double size, const QSizeF& box, const TextFit& fit);

} // namespace ryx
