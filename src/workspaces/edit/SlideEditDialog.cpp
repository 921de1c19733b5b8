/*
 * Lays out a small form for one slide's section label and lines, and hands back what was typed.
 * The constructor fills the fields from the slide once; Save and Cancel merely end the dialog with
 * accept or reject. lines() and sectionLabel() read the live widgets, so a caller must ask for
 * them before the dialog is destroyed.
 */
#include "workspaces/edit/SlideEditDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Returned without a parent; adding it to the dialog's layout gives it one, which then deletes it.
QLabel* fieldCaption(const QString& text)
{
    auto* label = new QLabel(text.toUpper());
    label->setFont(monoFontSpaced(10, 2));
    label->setStyleSheet(u"color:rgba(255,255,255,0.5);"_s);
    return label;
}

} // namespace

SlideEditDialog::SlideEditDialog(const Slide& slide, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Edit Slide"));
    setMinimumSize(480, 380);
    setStyleSheet(dialogStyleSheet(kDialogBackgroundDeep));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);

    auto* heading = new QVBoxLayout;
    heading->setSpacing(2);
    auto* title = new QLabel(tr("Edit Slide"));
    title->setFont(semiBoldFont(22));
    title->setStyleSheet(u"color:white;"_s);
    heading->addWidget(title);
    auto* note = new QLabel(tr("Only text slides are editable from this dialog."));
    note->setFont(uiFont(12));
    note->setStyleSheet(u"color:rgba(255,255,255,0.55);"_s);
    heading->addWidget(note);
    layout->addLayout(heading);

    layout->addWidget(fieldCaption(tr("Section label (optional)")));
    sectionEdit = new QLineEdit(slide.sectionLabel);
    sectionEdit->setPlaceholderText(tr("e.g. Verse 1"));
    layout->addWidget(sectionEdit);

    layout->addWidget(fieldCaption(tr("Lines")));
    // Kept as a member, like sectionEdit, because the getters read the widget itself and no
    // separate copy of the text is held.
    linesEdit = new QPlainTextEdit;
    linesEdit->setFont(uiFont(14));
    linesEdit->setMinimumHeight(180);
    linesEdit->setStyleSheet(u"background:%1;border-radius:4px;"_s.arg(kDialogFieldColor.name()));
    // Scripture, media and blank slides keep their lines elsewhere: saving writes a text slide.
    if (slide.kind == SlideKind::Text)
        linesEdit->setPlainText(slide.lines.join(u'\n'));
    layout->addWidget(linesEdit);
    layout->addStretch();

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setCursor(Qt::PointingHandCursor);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    auto* save = new QPushButton(tr("Save"));
    save->setObjectName(u"Primary"_s);
    save->setCursor(Qt::PointingHandCursor);
    // Enter in the section field triggers Save, while in the lines field it starts a new line.
    save->setDefault(true);
    connect(save, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(save);
    layout->addLayout(buttons);
}

SlideEditDialog::~SlideEditDialog() = default;

QStringList SlideEditDialog::lines() const
{
    // Undoes the join in the constructor: the lines "A" and "B" become one text with a line feed
    // between and come back as two. A slide with no lines at all comes back with one empty line.
    return linesEdit->toPlainText().split(u'\n');
}

QString SlideEditDialog::sectionLabel() const
{
    // A label of blanks alone comes back empty, the case in which the slide grid falls back to a
    // numbered caption.
    return sectionEdit->text().trimmed();
}

} // namespace ryx
