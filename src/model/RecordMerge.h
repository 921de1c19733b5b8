#pragma once

#include <QJsonObject>

namespace ryx {

// A record an editor holds while open, merged with the same record changed elsewhere
// meanwhile: `base` is what the editor loaded, `mine` what it shows now, `theirs` what the
// library holds now. Fields and list entries with an "id" merge one by one; where both
// sides changed the same one, the other side's value is kept and `overlapped` says so.
struct RecordMerge {
    QJsonObject merged;
    bool overlapped = false;
};

RecordMerge mergeRecord(const QJsonObject& base, const QJsonObject& mine, const QJsonObject& theirs);

} // namespace ryx
