/*
 * Draws one row per output lane, with a status dot, a name and mute and solo buttons. refresh()
 * first collects the flags of the lanes from the engine and compares them with m_shownRows, the
 * set last drawn; only a difference clears the content box and builds new rows. The buttons change
 * the engine and nothing on the page, so a toggle becomes visible through the next refresh().
 */
#include "panels/output/pages/LanesSection.h"

#include "engine/KelvaneEngine.h"
#include "engine/onair/OnAirExtras.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/output/pages/PageFrame.h"
#include "render/widgets/Fonts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <iterator>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QColor withAlpha(QColor color, int alpha)
{
    color.setAlpha(alpha);
    return color;
}

// This order is the order of the rows on screen, and the labels in refresh() are matched to it by
// index.
constexpr Lane kRowLanes[] = {Lane::AudienceVisual, Lane::StageConfidence, Lane::StreamGraphic, Lane::Utility,
                               Lane::AudioTranslation};

// Not checkable: its flag shows in its colours only, so a click never disagrees with the engine.
QToolButton* makeFlagButton(const QString& text, const QColor& color, bool on)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(22, 18);
    button->setFont(monoFontSpaced(10, 1));
    // A set flag gives white text on the full colour, a clear one grey text on no fill. The border
    // keeps the flag's colour in both cases, so the buttons can be told apart when off.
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
    // This has to come after m_content has its layout, which refresh() clears and fills.
    refresh();
}

void LanesSection::refresh()
{
    const Cue* cue = m_engine->liveCue();
    // Every slide step announces a live change; the rows are built again only when what
    // they show changed (five rows of widgets cost more than the rest of the panel's refresh).
    QList<RowFlags> flags;
    flags.reserve(std::size(kRowLanes));
    for (const Lane lane : kRowLanes) {
        const LaneState state = m_engine->laneState(lane);
        flags.append(RowFlags{state.mute, state.solo, laneInCue(cue, lane), m_engine->isLaneActive(lane)});
    }
    // Before the first build m_shownRows is empty, so the rows are built whatever the flags are.
    if (m_shownRows && flags == *m_shownRows)
        return;
    m_shownRows = flags;

    const QString labels[] = {tr("Audience Visual"), tr("Stage Confidence"), tr("Stream Graphic"), tr("Utility"),
                              tr("Audio / Translation")};
    // Only the count is checked: two labels in the wrong order would compile and name the wrong
    // lanes.
    static_assert(std::size(labels) == std::size(kRowLanes));
    QLayout* content = m_content->layout();
    clearLayout(content);
    for (qsizetype i = 0; i < flags.size(); ++i) {
        const Lane lane = kRowLanes[i];
        // The names bind by position, so they must keep the order used when RowFlags was filled
        // above.
        const auto [mute, solo, inCue, active] = flags.at(i);

        auto* row = new QWidget;
        // By its name: a rule without a selector would paint the box again under each label.
        row->setObjectName(u"LaneRow"_s);
        row->setStyleSheet(u"#LaneRow{background:rgba(26,26,26,0.6);border-radius:4px;}"_s);
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(8, 5, 8, 5);
        rowLayout->setSpacing(8);

        auto* dot = new QLabel(u"●"_s);
        // On air wins over the cue: an active lane has a green dot even if the cue does not target
        // it, though its name is then dim. Otherwise a targeted lane gets alpha 102 and the rest
        // 38.
        const QColor dotColor = active ? kPanelLiveGreenColor : panelWhite(inCue ? 102 : 38);
        dot->setStyleSheet(u"color:%1;font-size:8px;"_s.arg(dotColor.name(QColor::HexArgb)));
        rowLayout->addWidget(dot);
        rowLayout->addWidget(makePanelCaption(labels[i], 12, 0, panelWhite(inCue ? 242 : 115), false));
        rowLayout->addStretch(1);

        QToolButton* muteButton = makeFlagButton(u"M"_s, kPanelAmberColor, mute);
        // The handler holds its own copies of the engine pointer and the lane, so it depends on
        // neither the loop variables nor the row.
        connect(muteButton, &QToolButton::clicked, m_engine,
                [engine = m_engine, lane] { engine->toggleLaneMute(lane); });
        rowLayout->addWidget(muteButton);
        QToolButton* soloButton = makeFlagButton(u"S"_s, kPanelAccentColor, solo);
        connect(soloButton, &QToolButton::clicked, m_engine,
                [engine = m_engine, lane] { engine->toggleLaneSolo(lane); });
        rowLayout->addWidget(soloButton);

        content->addWidget(row);
    }
}

} // namespace ryx
