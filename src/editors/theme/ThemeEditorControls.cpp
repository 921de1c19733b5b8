// The dialog's own inspector rows and the fitting of the inspector column.
#include "editors/theme/ThemeEditorDialog.h"

#include "render/canvas/ObjectCanvasWidget.h"
#include "render/widgets/WidgetFactories.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Layouts settle at the next event loop pass; children first, so each layout measures its
// children's new minimum, not the one cached before the rows changed.
void settleLayouts(QWidget* widget)
{
    for (QObject* child : widget->children()) {
        if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
            settleLayouts(static_cast<QWidget*>(child));
    }
    if (QLayout* layout = widget->layout())
        layout->activate();
}

} // namespace

void ThemeEditorDialog::addFollowColorRow(const QString& token, std::function<void(const QString&)> onChange)
{
    if (!inspectorLayout)
        return;
    const QList<QPair<QString, QString>> tokens = {
        {tr("Accent"), u"{{accent}}"_s},
        {tr("Text"), u"{{text}}"_s},
        {tr("Text (dim)"), u"{{textDim}}"_s},
        {tr("Panel"), u"{{panel}}"_s},
        {tr("Fixed colour"), QString()},
    };
    auto* row = new QHBoxLayout;
    row->addWidget(makeMonoCaption(tr("FOLLOW"), 9, 1.0, QColor(255, 255, 255, 140)));
    auto* combo = new QComboBox;
    combo->setToolTip(tr("Follow each lower third's own colours, or fix one here"));
    for (const auto& [label, stored] : tokens)
        combo->addItem(label, stored);
    // Exact match only: a token in another letter case is no token the renderer knows.
    int current = int(tokens.size()) - 1;
    for (int index = 0; index + 1 < tokens.size(); ++index) {
        if (tokens.at(index).second == token) {
            current = index;
            break;
        }
    }
    combo->setCurrentIndex(current);
    row->addWidget(combo, 1);
    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, onChange](int index) {
        onChange(combo->itemData(index).toString());
        if (canvas) {
            canvas->update();
            emit canvas->committed();
        }
        // The rebuild schedules this combo's deletion; it is not deleted under its signal.
        rebuildInspector();
    });
    inspectorLayout->addLayout(row);
}

void ThemeEditorDialog::fitInspectorWidth()
{
    if (!inspectorScroll || !inspectorContent)
        return;
    // Rows added to a shown inspector stay hidden until the next event loop pass, and a
    // layout leaves hidden widgets out of its minimum: show them now so they are measured.
    for (QWidget* widget : inspectorContent->findChildren<QWidget*>()) {
        if (widget->isHidden() && !widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && !widget->isWindow()
            && widget->parentWidget()->isVisible())
            widget->show();
    }
    settleLayouts(inspectorContent);
    const int width = std::max(360, inspectorContent->minimumSizeHint().width());
    if (width == inspectorContent->maximumWidth())
        return;
    inspectorContent->setMinimumWidth(width);
    inspectorContent->setMaximumWidth(width);
    inspectorScroll->setFixedWidth(width + 16);
    if (inspectorColumn)
        inspectorColumn->setFixedWidth(width + 16);
}

} // namespace ryx
