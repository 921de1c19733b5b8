/*
 * Builds a dialog from a header, a row of two exclusive tabs and a stack with one page per tab.
 * The tab's button id is also its page index, so a toggled tab drives the stack directly. The
 * whole window is put together in the constructor, with no further methods or stored pointers: Qt
 * parents own the widgets, and the one connection captures the stack it switches.
 */
#include "dialogs/PreachingManagerDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The page is handed to the stack, which owns it, and the caller gets just the layout to fill.
// Pages take their index from the order of these calls, so the first call makes page 0.
QVBoxLayout* addPage(QStackedWidget* stack)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 8, 12, 12);
    stack->addWidget(page);
    return layout;
}

QLineEdit* makeField(const QString& placeholder)
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setStyleSheet(dialogFieldStyleSheet());
    return field;
}

} // namespace

PreachingManagerDialog::PreachingManagerDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Preaching Manager"));
    setMinimumSize(720, 540);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(makeDialogHeader(u"text.book.closed"_s, u"PREACHING MANAGER"_s, this));

    auto* tabs = new QWidget;
    auto* tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(12, 0, 12, 0);
    tabRow->setSpacing(0);
    auto* tabGroup = new QButtonGroup(this);
    tabGroup->setExclusive(true);
    const QStringList tabTexts = {tr("OUTLINE"), tr("AI ASSIST")};
    // The loop index becomes the button id: OUTLINE is 0 and ASSIST is 1, the same order in which
    // the pages are added below. A new tab needs its page at the matching position.
    for (int id = 0; id < tabTexts.size(); ++id) {
        auto* tab = new QToolButton;
        tab->setObjectName(u"WorkspaceTab"_s);
        tab->setText(tabTexts.at(id));
        tab->setCheckable(true);
        tab->setFont(monoFontSpaced(11, 2));
        tabGroup->addButton(tab, id);
        tabRow->addWidget(tab);
    }
    tabRow->addStretch();
    root->addWidget(tabs);

    auto* stack = new QStackedWidget;
    QVBoxLayout* outline = addPage(stack);
    // Nothing holds an outline yet: the text lives as long as the dialog.
    outline->addWidget(makeCaptionLabel(
        tr("Outline, scripture references, key points. Saved to the presentation file."), 11,
        QColor(255, 255, 255, 140), false));
    auto* outlineText = new QPlainTextEdit;
    outlineText->setStyleSheet(dialogFieldStyleSheet());
    outline->addWidget(outlineText, 1);

    QVBoxLayout* assist = addPage(stack);
    assist->setSpacing(8);
    assist->addWidget(makeCaptionLabel(
        tr("Anthropic-assisted outline expansion. Sends only what you type below; nothing else."), 11,
        QColor(255, 255, 255, 140), true));
    assist->addWidget(makeMonoLabel(tr("SCRIPTURE / TEXT"), 9, 1.5, defaultAccentColor()));
    assist->addWidget(makeField(tr("e.g. Hebrews 11:1-3")));
    assist->addWidget(makeMonoLabel(tr("ANGLE / THEME"), 9, 1.5, defaultAccentColor()));
    assist->addWidget(makeField(tr("e.g. faith as confidence")));
    assist->addWidget(dimUnavailable(makePrimaryButton(u"Generate"_s), notImplementedText()), 0, Qt::AlignLeft);
    assist->addStretch();
    root->addWidget(stack, 1);

    // A switch emits this twice, once for the tab being left and once for the tab entered. Acting
    // on the checked one alone keeps the left tab's id from selecting its page.
    connect(tabGroup, &QButtonGroup::idToggled, stack, [stack](int id, bool checked) {
        if (checked)
            stack->setCurrentIndex(id);
    });
    // Checked after the connection exists, so the first selection runs through the same handler as
    // a click.
    tabGroup->button(0)->setChecked(true);
}

} // namespace ryx
