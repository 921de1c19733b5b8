#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <Qt>

namespace ryx {

// The multi-selection of a list panel, kept by id so it outlives the panel's rebuilds.
// It holds no order: every call that needs one takes the ids as they are shown now.
struct IdSelection {
    QSet<QString> ids;
    QString anchor; // the last plain or Ctrl click; the fixed end of a Shift range

    // Ctrl (or Meta) toggles, Shift extends from the anchor, anything else selects the
    // one id. Returns 1 for that plain selection, when the caller runs the item's
    // primary action, else 0.
    int click(const QString& id, const QStringList& orderedIds, Qt::KeyboardModifiers modifiers);
    // The listed ids that are selected, in list order; an id listed twice comes twice.
    QStringList selectedInOrder(const QStringList& orderedIds) const;
    // Forgets what is no longer shown, the anchor included.
    void retainOnly(const QStringList& visibleIds);
};

// What a delete acts on: the selection in display order, or the fallback (the item the
// command was invoked on) only when nothing is selected.
QStringList deleteTargets(const IdSelection& selection, const QStringList& orderedIds, const QString& fallbackId);

} // namespace ryx
