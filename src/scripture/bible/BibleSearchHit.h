#pragma once

#include <QString>

namespace ryx {

struct BibleSearchHit {
    QString book; // canonical name
    int chapter = 0;
    int verse = 0;
    QString reference; // "John 3:16"
    QString text;
};

} // namespace ryx
