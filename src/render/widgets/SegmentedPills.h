#pragma once

#include <QStringList>

class QButtonGroup;
class QLayout;
class QObject;

namespace ryx {

// A row of exclusive pill buttons ("SegPill" holding one "SegBtn" per label, ids 0, 1, ...)
// added to layout; the button of selectedId is checked, none when there is no such id. The
// group belongs to owner.
QButtonGroup* makeSegmentedPills(QObject* owner, QLayout* layout, const QStringList& labels, int selectedId);

} // namespace ryx
