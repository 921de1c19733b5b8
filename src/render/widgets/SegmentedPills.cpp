/*
 * Builds a row of checkable buttons whose exclusivity lives in a button group apart from the
 * widgets. The layout takes the row while the owner keeps the group, so the owner should live as
 * long as the buttons.
 */
#include "render/widgets/SegmentedPills.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLayout>
#include <QToolButton>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ryx {

QButtonGroup* makeSegmentedPills(QObject* owner, QLayout* layout, const QStringList& labels, int selectedId)
{
    auto* pill = new QWidget;
    pill->setObjectName(u"SegPill"_s);
    auto* row = new QHBoxLayout(pill);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* group = new QButtonGroup(owner);
    group->setExclusive(true);
    for (int id = 0; id < labels.size(); ++id) {
        auto* button = new QToolButton;
        button->setObjectName(u"SegBtn"_s);
        button->setText(labels.at(id));
        button->setCheckable(true);
        group->addButton(button, id);
        row->addWidget(button);
    }
    // Checked before the group is returned, so handlers the caller connects afterwards do not hear
    // this first selection.
    if (QAbstractButton* selected = group->button(selectedId))
        selected->setChecked(true);
    layout->addWidget(pill);
    return group;
}

} // namespace ryx
