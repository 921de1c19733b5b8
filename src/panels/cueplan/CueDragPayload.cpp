/*
 * Writes a cue's id into a drag as prefixed text and reads it back, with a stricter read for drop
 * targets.
 */
#include "panels/cueplan/CueDragPayload.h"

#include <QMimeData>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr auto kPrefix = "cue:"_L1;
}

QMimeData* makeCueDragData(const QString& cueId)
{
    auto* data = new QMimeData;
    data->setText(kPrefix + cueId);
    return data;
}

std::optional<QString> cueIdFromDragData(const QMimeData* data)
{
    if (!data || !data->hasText())
        return std::nullopt;
    const QString text = data->text();
    if (!text.startsWith(kPrefix))
        return std::nullopt;
    return text.mid(kPrefix.size());
}

std::optional<QString> droppableCueId(const QMimeData* data, const CueExistsCheck& exists)
{
    std::optional<QString> id = cueIdFromDragData(data);
    // The bare prefix "cue:" parses to an empty id, refused here before the check could be asked
    // about it.
    if (!id || id->isEmpty() || (exists && !exists(*id)))
        return std::nullopt;
    return id;
}

} // namespace ryx
