/*
 * Applies clicks to a set of selected ids and reads the set back in list order. A plain or Ctrl
 * click sets the anchor that a later Shift click measures from. After a list changes, retainOnly
 * drops the ids and the anchor that left it.
 */
#include "panels/IdSelection.h"

#include <algorithm>

namespace ryx {

int IdSelection::click(const QString& id, const QStringList& orderedIds, Qt::KeyboardModifiers modifiers)
{
    // Ctrl wins over Shift, so Ctrl+Shift toggles.
    if (modifiers & (Qt::ControlModifier | Qt::MetaModifier)) {
        if (!ids.remove(id))
            ids.insert(id);
        anchor = id;
        return 0;
    }
    if ((modifiers & Qt::ShiftModifier) && !anchor.isEmpty()) {
        const qsizetype from = orderedIds.indexOf(anchor);
        const qsizetype to = orderedIds.indexOf(id);
        if (from >= 0 && to >= 0) {
            // The range is added and the anchor stays: in A B C D with anchor B, Shift on D adds B
            // to D, then Shift on A adds A and keeps C and D.
            for (qsizetype i = std::min(from, to); i <= std::max(from, to); ++i)
                ids.insert(orderedIds.at(i));
            return 0;
        }
    }
    // A Shift click also lands here when there is no anchor or either end is not listed.
    ids = {id};
    anchor = id;
    return 1;
}

QStringList IdSelection::selectedInOrder(const QStringList& orderedIds) const
{
    QStringList result;
    if (ids.isEmpty())
        return result;
    for (const QString& id : orderedIds) {
        if (ids.contains(id))
            result.append(id);
    }
    return result;
}

void IdSelection::retainOnly(const QStringList& visibleIds)
{
    const QSet<QString> visible(visibleIds.cbegin(), visibleIds.cend());
    ids.intersect(visible);
    if (!visible.contains(anchor))
        anchor.clear();
}

QStringList deleteTargets(const IdSelection& selection, const QStringList& orderedIds, const QString& fallbackId)
{
    // A selection with none of its ids listed gives an empty list, not the fallback.
    if (!selection.ids.isEmpty())
        return selection.selectedInOrder(orderedIds);
    if (!fallbackId.isEmpty())
        return {fallbackId};
    return {};
}

} // namespace ryx
