/*
 * Builds an inspector row whose caption has a fixed width, so the controls of rows stacked above
 * each other start at the same x.
 */
#include "editors/theme/LabeledRow.h"

#include "render/widgets/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace ryx {

QHBoxLayout* makeLabeledRow(const QString& label, QWidget* widget)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* caption = new QLabel(label);
    caption->setFont(uiFont(12));
    caption->setStyleSheet(u"color:rgba(255,255,255,150);background:transparent;"_s);
    caption->setFixedWidth(96);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(caption);
    // Stretch 1 against the caption's 0 gives the widget the spare width.
    row->addWidget(widget, 1);
    return row;
}

} // namespace ryx
