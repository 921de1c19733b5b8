/*
 * Builds a fixed-size window of two cards, each describing a beta feature next to a check box that
 * is disabled when it is made. The constructor sets up the heading and then calls
 * makeFeatureCard() once per feature; each call appends a finished card to the layout it is
 * handed. Titles, status lines and colours are fixed at the call, so the cards do not look at
 * whether an SDK or a model is present.
 */
#include "dialogs/ExperimentalFeaturesDialog.h"

#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace ryx {

void makeFeatureCard(QBoxLayout* layout, const QString& icon, const QString& title, const QString& toggleLabel,
                     const QString& status, const QColor& statusColor, const QString& description)
{
    // Made without a parent: the layout's addWidget() at the end hands the card to the widget that
    // owns the layout. The labels and rows below reach the card the same way, through its column
    // layout.
    auto* card = new QWidget;
    // A sheet with no selector also applies to the card's children, so the labels share its
    // background. HexRgb writes the colour without its alpha.
    card->setStyleSheet(u"background:%1;border-radius:8px;"_s.arg(kDialogFieldColor.name(QColor::HexRgb)));
    auto* column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* titleRow = new QHBoxLayout;
    auto* iconLabel = new QLabel;
    iconLabel->setPixmap(tintedSvgPixmap(icon, defaultAccentColor(), 14));
    titleRow->addWidget(iconLabel);
    titleRow->addWidget(makeLabel(title, 13, Qt::white, false));
    titleRow->addStretch();
    column->addLayout(titleRow);

    auto* toggleRow = new QHBoxLayout;
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(makeLabel(toggleLabel, 13, QColor(255, 255, 255, 217), false));
    texts->addWidget(makeLabel(status, 11, statusColor, true));
    // Stretch 1 gives the texts the spare width, which keeps the check box and the dot, both at 0,
    // at the right edge.
    toggleRow->addLayout(texts, 1);
    auto* toggle = new QCheckBox;
    toggle->setEnabled(false);
    toggleRow->addWidget(toggle, 0, Qt::AlignTop);
    auto* dot = new QLabel;
    dot->setFixedSize(8, 8);
    // A radius of 4 is half of the 8 pixel side, which makes the square a circle. The label's own
    // sheet wins over the background inherited from the card.
    dot->setStyleSheet(u"background:rgba(255,255,255,102);border-radius:4px;"_s);
    toggleRow->addWidget(dot, 0, Qt::AlignVCenter);
    column->addLayout(toggleRow);

    column->addWidget(makeLabel(description, 11, QColor(255, 255, 255, 128), true));
    layout->addWidget(card);
}

ExperimentalFeaturesDialog::ExperimentalFeaturesDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Experimental Features"));
    setFixedSize(520, 400);
    setStyleSheet(dialogStyleSheet(kDialogBackgroundDeep));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(24, 24, 24, 24);
    root->setSpacing(16);
    auto* heading = new QLabel(tr("Experimental Features"));
    heading->setFont(semiBoldFont(22));
    heading->setStyleSheet(u"color:white;"_s);
    root->addWidget(heading);

    // The neighbouring literals of the description join into one before _s applies, so the u
    // prefix and the suffix each need to appear only once.
    makeFeatureCard(root, u"video.badge.plus"_s, u"NDI Receive (Beta)"_s, u"Enable NDI Receive"_s,
                    u"NDI SDK not linked — toggle has no effect yet"_s, QColor(255, 159, 64),
                    u"Requires the NewTek NDI SDK. When linked, Kelvane will discover NDI sources automatically and "
                    "route them into the background layer."_s);
    makeFeatureCard(root, u"person.2.wave.2"_s, u"Speaker Diarization (Beta)"_s, u"Enable Speaker Diarization"_s,
                    u"No model installed — using silence-gap detection"_s, QColor(255, 255, 255, 140),
                    u"No diarization model found. Using silence-gap detection (alternate speakers on pauses > 1.5 s). "
                    "Drop a diarization model into the app folder to enable full diarization."_s);
    // Takes up the height left under the cards, so they keep their natural size at the top.
    root->addStretch();
}

} // namespace ryx
