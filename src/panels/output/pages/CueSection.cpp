/*
 * Shows the live cue and edits its lyric presentation, splitting each refresh() into structure and
 * values. shapeOf() reduces the cue to what decides which controls exist; only when that differs
 * from m_shape does rebuild() replace them. showValues() then runs in either case and fills the
 * controls from the engine, because the row builders set no values themselves. User changes go
 * straight to the engine through the connections made while building, and come back into view with
 * a later refresh().
 */
#include "panels/output/pages/CueSection.h"

#include "engine/KelvaneEngine.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/output/pages/PageFrame.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kModeSlideCuts = 0;
constexpr int kModeScrolling = 1;
constexpr int kCaptionWidth = 80;

// The shared fixed width lines up the controls of the rows under each other.
QLabel* rowCaption(const QString& text)
{
    QLabel* caption = makePanelCaption(text, 9, 1, panelWhite(115), false);
    caption->setFixedWidth(kCaptionWidth);
    return caption;
}

QHBoxLayout* addRow(QVBoxLayout* content)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    content->addLayout(row);
    return row;
}

} // namespace

void setScrollSpeedLabel(const QSlider* slider, QLabel* label)
{
    // Comparing with == is exact here, since only slider value 0 gives 0.0; 15 gives "1.5 l/s".
    const double speed = slider->value() / 10.0;
    label->setText(speed == 0.0 ? u"auto"_s : QString::asprintf("%.1f l/s", speed));
}

CueSection::CueSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    QVBoxLayout* layout = setUpCaptionedPage(this, tr("CUE"), 12);
    m_content = new QWidget;
    auto* content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(12);
    layout->addWidget(m_content);
    layout->addStretch(1);
    refresh();
}

// Setting built even for a null cue makes the result differ from a default Shape, so the first
// refresh() builds the page although nothing is live. The scroll flag counts only for songs; on
// another kind of cue it causes no rebuild.
CueSection::Shape CueSection::shapeOf(const Cue* cue)
{
    Shape shape;
    shape.built = true;
    if (!cue)
        return shape;
    shape.live = true;
    shape.cueId = cue->id;
    shape.song = cue->kind == CueKind::Song;
    shape.scrolling = shape.song && cue->lyricsScroll;
    return shape;
}

void CueSection::refresh()
{
    const Cue* cue = m_engine->liveCue();
    const Shape shape = shapeOf(cue);
    // Rebuilding under a held slider would delete it mid-drag; its own steps keep the shape.
    if (shape != m_shape)
        rebuild(cue);
    showValues(cue);
}

void CueSection::rebuild(const Cue* cue)
{
    auto* content = static_cast<QVBoxLayout*>(m_content->layout());
    clearLayout(content);
    // The old controls go with the cleared layout, so their pointers are reset; showValues() takes
    // null to mean that the control is not on the page.
    m_title = nullptr;
    m_modeGroup = nullptr;
    m_speedSlider = nullptr;
    m_speedLabel = nullptr;
    m_shape = shapeOf(cue);

    if (cue) {
        m_title = makePanelCaption(cue->title, 11, 0, panelWhite(166), false);
        content->addWidget(m_title);
    }
    // A null cue has song false as well, so it leaves here and the dereference below always has a
    // cue.
    if (!m_shape.song) {
        content->addWidget(
            makePanelCaption(tr("Select a song cue to edit lyric presentation."), 11, 0, panelWhite(140), true));
        return;
    }
    addModeRow(*cue);
    if (m_shape.scrolling)
        addSpeedRows();
}

void CueSection::addModeRow(const Cue& cue)
{
    QHBoxLayout* row = addRow(static_cast<QVBoxLayout*>(m_content->layout()));
    row->addWidget(rowCaption(tr("LYRICS")));

    auto* pill = new QWidget;
    pill->setObjectName(u"SegPill"_s);
    auto* pillLayout = new QHBoxLayout(pill);
    pillLayout->setContentsMargins(0, 0, 0, 0);
    pillLayout->setSpacing(0);
    m_modeGroup = new QButtonGroup(pill);
    m_modeGroup->setExclusive(true);
    const QList<QPair<int, QString>> modes = {{kModeSlideCuts, tr("Slide cuts")}, {kModeScrolling, tr("Scrolling")}};
    for (const auto& [id, text] : modes) {
        auto* button = new QToolButton;
        button->setObjectName(u"SegBtn"_s);
        button->setText(text);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        m_modeGroup->addButton(button, id);
        pillLayout->addWidget(button);
    }
    // The id is copied because the handler runs long after this call, when the cue reference may
    // no longer hold.
    const QString cueId = cue.id;
    // idClicked comes from clicks, not from setChecked(), so showValues() can check a button
    // without writing to the engine.
    connect(m_modeGroup, &QButtonGroup::idClicked, this,
            [this, cueId](int id) { m_engine->setCueLyricScrolling(cueId, id == kModeScrolling); });
    row->addWidget(pill, 1);
}

void CueSection::addSpeedRows()
{
    auto* content = static_cast<QVBoxLayout*>(m_content->layout());
    QHBoxLayout* row = addRow(content);
    row->addWidget(rowCaption(tr("SPEED")));

    m_speedSlider = new QSlider(Qt::Horizontal);
    m_speedSlider->setRange(0, 30);
    m_speedSlider->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_speedSlider, 1);

    m_speedLabel = makePanelCaption(QString(), 10, 0, panelWhite(153), false);
    m_speedLabel->setFixedWidth(60);
    m_speedLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_speedLabel);

    // The handler captures these two widgets rather than the members, which rebuild() resets and
    // points at new ones.
    QSlider* slider = m_speedSlider;
    QLabel* label = m_speedLabel;
    connect(slider, &QSlider::valueChanged, this, [this](int value) { m_engine->setScrollSpeed(value / 10.0); });
    // During a drag showValues() returns before it reaches the label, so this connection is what
    // keeps the text in step with the handle.
    connect(slider, &QSlider::valueChanged, label, [slider, label] { setScrollSpeedLabel(slider, label); });
    // A change made elsewhere while the slider was held shows once it is let go.
    connect(slider, &QSlider::sliderReleased, this, &CueSection::refresh);

    content->addWidget(makePanelCaption(tr("Lines per second. At 0 the lyrics follow the singing."), 10, 0,
                                        panelWhite(115), true));
}

void CueSection::showValues(const Cue* cue)
{
    if (m_title && cue)
        m_title->setText(cue->title);
    if (m_modeGroup) {
        if (QAbstractButton* button = m_modeGroup->button(m_shape.scrolling ? kModeScrolling : kModeSlideCuts))
            button->setChecked(true);
    }
    if (!m_speedSlider || m_speedSlider->isSliderDown())
        return;
    // Set without echo: the value stands for the engine's speed, it is not a new choice.
    const bool wasBlocked = m_speedSlider->blockSignals(true);
    // Speed becomes tenths, cut and held to the slider's range: 1.47 gives 14 and 4.5 gives 30,
    // while the engine keeps its own value. NaN or infinity becomes 0, as converting such a value
    // to int is undefined.
    const double speed = m_engine->scrollSpeed;
    m_speedSlider->setValue(std::isfinite(speed) ? int(std::clamp(speed * 10.0, 0.0, 30.0)) : 0);
    m_speedSlider->blockSignals(wasBlocked);
    // With signals blocked the valueChanged handler did not run, so the label is set by hand.
    setScrollSpeedLabel(m_speedSlider, m_speedLabel);
}

} // namespace ryx
