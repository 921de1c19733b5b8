#pragma once

#include <QString>

namespace ryx {

// One row of the translations offered for choice.
struct BibleTranslation {
    QString id; // lower case
    QString name;
    QString language; // "en" for the built-in sample row only
    QString attribution;
    bool online = false;
};

} // namespace ryx
