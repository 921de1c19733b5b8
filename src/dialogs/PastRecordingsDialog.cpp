/*
 * Builds a fixed-size window that says there are no recordings and how to start one. The
 * constructor does all the work, with centredNote() making the two lines of the message, and the
 * one connection is from the Close button to accept(). The count and the message are separate
 * literals, so a change to one has to be matched in the other.
 */
#include "dialogs/PastRecordingsDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// The label has no parent until the caller adds it to a layout. The style becomes its whole style
// sheet.
QLabel* centredNote(const QString& text, int pixelSize, const QString& style)
{
    auto* label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(uiFont(pixelSize));
    label->setStyleSheet(style);
    return label;
}

} // namespace

PastRecordingsDialog::PastRecordingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Past Recordings"));
    setFixedSize(640, 440);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // The standard header's look, but the count stands where its Close would: Close is
    // the body's.
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 12, 12, 8);
    headerRow->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"waveform.circle"_s, defaultAccentColor(), 15));
    headerRow->addWidget(icon);
    headerRow->addWidget(makeMonoLabel(tr("PAST RECORDINGS"), 13, 2, Qt::white));
    // Pushes the count to the right edge and keeps the icon and title together at the left.
    headerRow->addStretch();
    headerRow->addWidget(makeMonoLabel(tr("0 recordings"), 10, 0, QColor(255, 255, 255, 140)));
    root->addWidget(header);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(24, 24, 24, 12);
    // This stretch and the one after the notes share the spare height equally, which centres the
    // two lines. The Close row follows the second stretch and so sits at the bottom.
    body->addStretch();
    body->addWidget(centredNote(tr("No recordings yet."), 13, u"color:rgba(255,255,255,0.55);"_s));
    body->addWidget(centredNote(tr("Hit the REC button in the toolbar to start one."), 11,
                                u"color:rgba(255,255,255,0.35);"_s));
    body->addStretch();
    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    auto* close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    closeRow->addWidget(close);
    body->addLayout(closeRow);
    // Stretch 1 hands the body the height left over by the header; the body's inner stretches
    // divide that up.
    root->addLayout(body, 1);
}

} // namespace ryx
