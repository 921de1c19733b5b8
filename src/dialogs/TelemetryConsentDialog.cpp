#include "dialogs/TelemetryConsentDialog.h"

#include "panels/PanelColors.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "services/Telemetry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QString argb(const QColor& color)
{
    return color.name(QColor::HexArgb);
}

} // namespace

TelemetryConsentDialog::TelemetryConsentDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Help improve detection"));
    setFixedSize(520, 430);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(argb(QColor(15, 15, 15))));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 16);
    layout->setSpacing(16);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"chart.bar.doc.horizontal"_s, defaultAccentColor(), 16));
    header->addWidget(icon);
    auto* title = new QLabel(tr("Help improve detection"));
    title->setFont(semiBoldFont(20));
    title->setStyleSheet(u"color:white;background:transparent;"_s);
    header->addWidget(title);
    header->addStretch(1);
    layout->addLayout(header);

    layout->addWidget(makeLabel(
        tr("Kelvane can send anonymous usage data so we can see how well auto-follow actually works — whether it lands "
           "on the right slide, how fast it reacts, and how it copes on hardware like yours. It's the only way we "
           "can tell on-device Whisper apart from cloud detection in real services."),
        13, panelWhite(217), true));

    auto* panel = new QWidget;
    panel->setObjectName(u"ConsentSentPanel"_s);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(u"background:%1;border-radius:6px;"_s.arg(argb(QColor(26, 26, 26))));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(12, 8, 12, 8);
    panelLayout->setSpacing(4);
    panelLayout->addWidget(makeLabel(tr("Never sent: audio, transcripts, lyrics, slide text, your files, or anything "
                                        "about your church or members."),
                                     11, panelWhite(166), true));
    panelLayout->addWidget(makeLabel(
        tr("Sent: which engine ran, how often detection was right, app and system version, and error codes."), 11,
        panelWhite(166), true));
    layout->addWidget(panel);

    auto* titlesRow = new QHBoxLayout;
    auto* titlesText = new QVBoxLayout;
    titlesText->setSpacing(2);
    titlesText->addWidget(makeLabel(tr("Also include song titles"), 12, panelWhite(230), false));
    titlesText->addWidget(
        makeLabel(tr("Optional. Helps us learn which songs detection struggles with."), 10, panelWhite(128), true));
    titlesRow->addLayout(titlesText, 1);
    // Off whatever was stored: sharing titles is asked afresh with the consent itself.
    auto* titles = new RyxSwitch;
    titles->setObjectName(u"ConsentTitlesSwitch"_s);
    titles->setChecked(false);
    titlesRow->addWidget(titles, 0, Qt::AlignVCenter);
    layout->addLayout(titlesRow);

    layout->addStretch(1);
    layout->addWidget(makeLabel(tr("You can change this any time in the Detection menu."), 10, panelWhite(115), true));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* decline = new QPushButton(tr("No thanks"));
    auto* share = new QPushButton(tr("Share anonymous data"));
    share->setDefault(true);
    buttons->addWidget(decline);
    buttons->addWidget(share);
    layout->addLayout(buttons);

    connect(decline, &QPushButton::clicked, this, [this] {
        Telemetry::setShareTitles(false);
        Telemetry::instance().setConsent(Telemetry::Consent::Denied);
        accept();
    });
    connect(share, &QPushButton::clicked, this, [this, titles] {
        Telemetry::setShareTitles(titles->isChecked());
        Telemetry::instance().setConsent(Telemetry::Consent::Granted);
        accept();
    });
}

} // namespace ryx
