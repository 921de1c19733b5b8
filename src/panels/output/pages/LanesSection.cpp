#include "panels/output/pages/LanesSection.h"

#include "engine/KelvaneEngine.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/output/pages/PageFrame.h"
#include "render/widgets/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

bool inLiveCue(const Cue* cue, Lane lane)
{
    if (!cue)
        return false;
    if (!cue->targetLanes)
        return lane == Lane::AudienceVisual || lane == Lane::StageConfidence;
    return cue->targetLanes->contains(lane);
}

// Not checkable: its flag shows in its colours only, so a click never disagrees with the engine.
QToolButton* makeFlagButton(const QString& text, const QColor& color, bool on)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(22, 18);
    button->setFont(monoFontSpaced(10, 1));
    button->setStyleSheet(u"QToolButton{color:%1;background:%2;border:1px solid %3;border-radius:4px;}"_s.arg(
        on ? u"white"_s : panelWhite(140).name(QColor::HexArgb), on ? color.name(QColor::HexRgb) : u"transparent"_s,
        withAlpha(color, 140).name(QColor::HexArgb)));
    return button;
}

} // namespace

LanesSection::LanesSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    QVBoxLayout* layout = setUpCaptionedPage(this, tr("LANES"), 8);
    m_content = new QWidget;
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(4);
    layout->addWidget(m_content);
    layout->addStretch(1);
    refresh();
}

void LanesSection::refresh()
{
    const Cue* cue = m_engine->liveCue();
    const QList<QPair<Lane, QString>> lanes = {
        {Lane::AudienceVisual, tr("Audience Visual")}, {Lane::StageConfidence, tr("Stage Confidence")},
        {Lane::StreamGraphic, tr("Stream Graphic")},   {Lane::Utility, tr("Utility")},
        {Lane::AudioTranslation, tr("Audio / Translation")},
    };
    // Every slide step announces a live change; the rows are built again only when what
    // they show changed (five rows of widgets cost more than the rest of the panel's refresh).
    QList<int> shown;
    for (const auto& entry : lanes) {
        const LaneState state = m_engine->laneState(entry.first);
        shown << int(state.mute) << int(state.solo) << int(inLiveCue(cue, entry.first))
              << int(m_engine->isLaneActive(entry.first));
    }
    if (m_shownRows && shown == *m_shownRows)
        return;
    m_shownRows = shown;

    QLayout* content = m_content->layout();
    clearLayout(content);
    for (const auto& [lane, label] : lanes) {
        const LaneState state = m_engine->laneState(lane);
        const bool inCue = inLiveCue(cue, lane);
        const bool active = m_engine->isLaneActive(lane);

        auto* row = new QWidget;
        // By its name: a rule without a selector would paint the box again under each label.
        row->setObjectName(u"LaneRow"_s);
        row->setStyleSheet(u"#LaneRow{background:rgba(26,26,26,0.6);border-radius:4px;}"_s);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(8, 5, 8, 5);
        rowLayout->setSpacing(8);

        auto* dot = new QLabel(u"●"_s);
        const QColor dotColor = active ? kPanelLiveGreenColor : panelWhite(inCue ? 102 : 38);
        dot->setStyleSheet(u"color:%1;font-size:8px;"_s.arg(dotColor.name(QColor::HexArgb)));
        rowLayout->addWidget(dot);
        rowLayout->addWidget(makePanelCaption(label, 12, 0, panelWhite(inCue ? 242 : 115), false));
        rowLayout->addStretch(1);

        QToolButton* mute = makeFlagButton(u"M"_s, kPanelAmberColor, state.mute);
        connect(mute, &QToolButton::clicked, m_engine, [engine = m_engine, lane = lane] { engine->toggleLaneMute(lane); });
        rowLayout->addWidget(mute);
        QToolButton* solo = makeFlagButton(u"S"_s, kPanelAccentColor, state.solo);
        connect(solo, &QToolButton::clicked, m_engine, [engine = m_engine, lane = lane] { engine->toggleLaneSolo(lane); });
        rowLayout->addWidget(solo);

        content->addWidget(row);
    }
}

} // namespace ryx
