/*
 * Lays out a form for entering a misheard phrase, with a header above it and a footer below. The
 * constructor builds the whole of it and connects no signal, so moving the slider or typing
 * changes only that control, and the contents go when the dialog is destroyed.
 */
#include "dialogs/LearnedTranscriptionsDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/WidgetFactories.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

LearnedTranscriptionsDialog::LearnedTranscriptionsDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Learned Transcriptions"));
    setMinimumSize(720, 540);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    auto* root = new QVBoxLayout(this);
    // The root has no margins so that the header can reach the window's edges; the body and the
    // footer bring their own 12 pixel inset.
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(makeDialogHeader(u"graduationcap"_s, u"LEARNED TRANSCRIPTIONS"_s, this, u"0 entries"_s));

    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 0, 12, 12);
    body->setSpacing(8);
    body->addWidget(makeMonoLabel(tr("CAPTURE A CORRECTION"), 11, 2, defaultAccentColor()));
    auto* cue = new QComboBox;
    cue->setFixedWidth(240);
    // The first item added to an empty combo box becomes the current one, so the prompt shows at
    // once. It takes index 0, which therefore stands for no choice.
    cue->addItem(tr("Pick a cue…"));
    body->addWidget(cue);
    auto* heard = new QPlainTextEdit;
    heard->setFixedHeight(70);
    // Placeholder text shows only while the box is empty and is not part of its contents, so
    // reading an untouched box gives an empty string.
    heard->setPlaceholderText(tr("What Whisper heard, verbatim…"));
    heard->setStyleSheet(dialogFieldStyleSheet());
    body->addWidget(heard);

    // The caption names the default and does not follow the slider: nothing reads it yet.
    auto* confidenceRow = new QHBoxLayout;
    confidenceRow->addWidget(makeCaptionLabel(tr("Confidence: 80%"), 12, QColor(255, 255, 255, 200), false));
    auto* confidence = new QSlider(Qt::Horizontal);
    // The range goes before the value because setValue() clamps to the range in force. The
    // starting 80 is also written into the caption above, so the two must change together.
    confidence->setRange(30, 100);
    confidence->setValue(80);
    confidence->setFixedWidth(200);
    confidenceRow->addWidget(confidence);
    confidenceRow->addStretch();
    body->addLayout(confidenceRow);

    // Left alignment keeps the button at its own width; without it the column would stretch it
    // across the form.
    body->addWidget(dimUnavailable(makePrimaryButton(u"Capture"_s), notImplementedText()), 0, Qt::AlignLeft);
    body->addWidget(makeUnavailableNote(
        tr("Learning from your corrections is not available yet; Kelvane already learns from your song lyrics.")));
    body->addWidget(makeCaptionLabel(tr("No corrections yet. Capture one above to help Kelvane recognise songs better."),
                                     11, QColor(255, 255, 255, 110), false));
    // Together with the body's stretch of 1 in the root, this sends spare height below the form
    // and holds the footer at the bottom.
    body->addStretch();
    root->addLayout(body, 1);

    auto* footer = new QWidget;
    footer->setContentsMargins(12, 0, 12, 12);
    auto* footerRow = new QHBoxLayout(footer);
    // The inset is set on the footer widget itself, and a layout's margins would add to it, so
    // these stay at zero.
    footerRow->setContentsMargins(0, 0, 0, 0);
    auto* clearAll = new QPushButton(tr("Clear All"));
    clearAll->setEnabled(false);
    footerRow->addWidget(clearAll);
    footerRow->addStretch();
    root->addWidget(footer);
}

} // namespace ryx
