#pragma once

#include "extras/ExtrasFile.h"

#include <QList>
#include <QString>

namespace ryx {

// One downloadable extras package; its id names its folder under Extras.
struct ExtrasPackage {
    QString id;
    QString name;
    QString category;
    QString summary;
    qint64 sizeBytes = 0; // 0 when not given
    QList<ExtrasFile> files;

    // "—" for no size, "600 MB" below 1024 MiB, "1.5 GB" from there.
    QString sizeText() const;
};

} // namespace ryx
