/*
 * Shows the speaker timer and the live cue's auto-advance, and edits how the timer looks. The
 * constructor builds the widgets once, and refresh() then copies the engine's countdown, deadline
 * and running order into them, showing either the running block or the start block. Since
 * refresh() also runs on a one-second tick, its steps avoid touching labels, colours and list rows
 * that have not changed. Starting and stopping go to the engine, while the display settings skip
 * it: each control loads the stored TimerStyle, changes one field and saves it.
 */
#include "panels/output/pages/TimersSection.h"

#include "engine/KelvaneEngine.h"
#include "panels/CueKindIcon.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/output/pages/PageFrame.h"
#include "panels/output/pages/TimerControls.h"
#include "render/slides/CountdownOverlay.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"

#include <QButtonGroup>
#include <QColorDialog>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Records on a label which of its two colours it has, so setTimeColor() can skip a repeat. It is
// unset until the first call.
const char* const kWarningProperty = "timerWarning";

QVBoxLayout* blockLayout(QWidget* block, int spacing)
{
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

// Adding the row to the parent layout at once means widgets put into it later get their parent
// widget straight away.
QHBoxLayout* rowLayout(QVBoxLayout* parent)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    parent->addLayout(row);
    return row;
}

// One decimal, matching the slider's steps of a tenth: 1.2 gives "1.2×".
QString sliderScaleText(double scale)
{
    return QString::number(scale, 'f', 1) + u"×"_s;
}

// Whole seconds from now to the end, rounded up as the outputs' countdown card rounds.
qint64 secondsUntil(const QDateTime& end, const QDateTime& now)
{
    // Wraps the deadline in a CountdownTimer with its other fields at their defaults, so the
    // auto-advance time is computed by the same functions as the speaker timer.
    CountdownTimer until;
    until.endsAt = end;
    return countdownWholeSeconds(countdownRemainingSeconds(until, now));
}

void setTextIfChanged(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

} // namespace

TimersSection::TimersSection(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , m_engine(engine)
{
    QVBoxLayout* layout = setUpCaptionedPage(this, tr("TIMERS"), 8);
    layout->addWidget(buildRunningBlock());
    layout->addWidget(buildStartBlock());
    layout->addWidget(makePanelRule());
    buildDisplayBlock(layout);
    layout->addWidget(makePanelRule());

    // These three captions start empty; refreshAutoAdvance() fills them and decides which are
    // visible.
    m_autoHeader = makePanelCaption({}, 9, 1.5, panelWhite(140), false);
    m_autoHeader->setObjectName(u"AutoAdvanceHeader"_s);
    m_autoTime = makePanelCaption({}, 24, 0, Qt::white, false);
    m_autoTime->setObjectName(u"AutoAdvanceTime"_s);
    m_autoCueTitle = makePanelCaption({}, 11, 0, panelWhite(140), false);
    m_autoCueTitle->setObjectName(u"AutoAdvanceCue"_s);
    layout->addWidget(m_autoHeader);
    layout->addWidget(m_autoTime);
    layout->addWidget(m_autoCueTitle);
    layout->addWidget(makePanelRule());

    auto* listBox = new QWidget;
    listBox->setObjectName(u"AutoAdvanceList"_s);
    m_autoList = blockLayout(listBox, 2);
    layout->addWidget(listBox);
    layout->addStretch();
    // Must stay last: refresh() reaches into both timer blocks, the auto-advance captions and the
    // list layout.
    refresh();
}

QWidget* TimersSection::buildRunningBlock()
{
    m_runningBlock = new QWidget;
    m_runningBlock->setObjectName(u"TimerRunning"_s);
    QVBoxLayout* layout = blockLayout(m_runningBlock, 4);

    QHBoxLayout* header = rowLayout(layout);
    header->setSpacing(0);
    header->addWidget(makePanelCaption(tr("SPEAKER TIMER"), 9, 1.5, panelWhite(140), false));
    header->addStretch();
    m_routeLabel = makePanelCaption({}, 9, 1.5, kPanelAccentColor, false);
    m_routeLabel->setObjectName(u"TimerRoute"_s);
    header->addWidget(m_routeLabel);

    m_timeLabel = makePanelCaption({}, 24, 0, Qt::white, false);
    m_timeLabel->setObjectName(u"TimerTime"_s);
    layout->addWidget(m_timeLabel);
    m_labelLine = makePanelCaption({}, 11, 0, panelWhite(140), false);
    m_labelLine->setObjectName(u"TimerLabelLine"_s);
    layout->addWidget(m_labelLine);

    auto* stop = new QPushButton(tr("Stop Timer"));
    stop->setCursor(Qt::PointingHandCursor);
    stop->setStyleSheet(
        u"QPushButton{background:transparent;color:white;border:1px solid %1;border-radius:6px;padding:4px 10px;}"_s
            .arg(kPanelRuleColor.name(QColor::HexRgb)));
    // The page does not swap its blocks here; that happens at the next refresh(), once the
    // engine's countdown is no longer active.
    connect(stop, &QPushButton::clicked, m_engine, &KelvaneEngine::stopCountdown);
    layout->addWidget(stop, 0, Qt::AlignLeft);
    return m_runningBlock;
}

// Built once and then only hidden or shown, so duration and route keep their last values from one
// timer to the next. The ranges allow 0 seconds up to 90 minutes 59 seconds, which is 5459
// seconds.
QWidget* TimersSection::buildStartBlock()
{
    m_startBlock = new QWidget;
    m_startBlock->setObjectName(u"TimerStart"_s);
    QVBoxLayout* layout = blockLayout(m_startBlock, 6);
    layout->addWidget(makePanelCaption(tr("START SPEAKER TIMER"), 9, 1.5, panelWhite(140), false));

    QHBoxLayout* duration = rowLayout(layout);
    duration->addWidget(makePanelCaption(tr("DURATION"), 9, 1, panelWhite(128), false));
    m_minutes = new QSpinBox;
    m_minutes->setObjectName(u"TimerMinutes"_s);
    m_minutes->setRange(0, 90);
    m_minutes->setValue(5);
    m_minutes->setSuffix(tr("m"));
    duration->addWidget(m_minutes);
    m_seconds = new QSpinBox;
    m_seconds->setObjectName(u"TimerSeconds"_s);
    m_seconds->setRange(0, 59);
    // The arrows move by five, but other values from 0 to 59 can still be typed.
    m_seconds->setSingleStep(5);
    m_seconds->setValue(0);
    m_seconds->setSuffix(tr("s"));
    duration->addWidget(m_seconds);
    duration->addStretch();

    QHBoxLayout* route = rowLayout(layout);
    route->addWidget(makePanelCaption(tr("ROUTE"), 9, 1, panelWhite(128), false));
    // The labels are passed in route order, because each one's position becomes the id that
    // startSpeakerTimer() sends as the route. Route 1, the stage display, starts checked.
    m_routeGroup =
        addRouteButtons(route, m_startBlock, {routeShortLabel(0), routeShortLabel(1), routeShortLabel(2)}, 1);
    route->addStretch();

    QHBoxLayout* label = rowLayout(layout);
    m_labelEdit = new QLineEdit;
    m_labelEdit->setObjectName(u"TimerLabel"_s);
    m_labelEdit->setPlaceholderText(tr("Optional label (e.g. Sermon)"));
    label->addWidget(m_labelEdit, 1);
    auto* start = new QPushButton(tr("START"));
    start->setCursor(Qt::PointingHandCursor);
    start->setStyleSheet(accentPushButtonStyle());
    connect(start, &QPushButton::clicked, this, &TimersSection::startSpeakerTimer);
    label->addWidget(start);
    return m_startBlock;
}

// Takes the page's layout instead of returning a block, as the toggle and its collapsible body are
// added as two separate items.
void TimersSection::buildDisplayBlock(QVBoxLayout* layout)
{
    auto* toggle = new QToolButton;
    toggle->setObjectName(u"TimerDisplayToggle"_s);
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setCheckable(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setText(tr("TIMER DISPLAY"));
    toggle->setFont(monoFontSpaced(9, 1.5));
    toggle->setStyleSheet(u"QToolButton{color:rgba(255,255,255,140);background:transparent;border:none;padding:0;}"_s);
    // Set by hand for the closed state, because toggled() fires only on a change and the button
    // starts unchecked.
    setDisclosureChevron(toggle, false);
    layout->addWidget(toggle, 0, Qt::AlignLeft);

    auto* body = new QWidget;
    body->setObjectName(u"TimerDisplayBody"_s);
    QVBoxLayout* bodyLayout = blockLayout(body, 8);
    body->hide();
    connect(toggle, &QToolButton::toggled, body, [toggle, body](bool open) {
        body->setVisible(open);
        setDisclosureChevron(toggle, open);
    });
    layout->addWidget(body);

    const TimerStyle style = loadTimerStyle();

    QHBoxLayout* size = rowLayout(bodyLayout);
    size->addWidget(makePanelCaption(tr("SIZE"), 9, 1, panelWhite(128), false));
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(u"TimerSize"_s);
    // The slider holds whole tenths, so 6 to 30 stands for 0.6× to 3.0×.
    slider->setRange(6, 30);
    // Rounded, not truncated: a product that lands a hair below a whole number would otherwise
    // lose a step. A scale of 1.2 gives 12.
    slider->setValue(int(std::lround(style.fontScale * 10)));
    size->addWidget(slider, 1);
    QLabel* scale = makePanelCaption(sliderScaleText(style.fontScale), 10, 0, Qt::white, false);
    scale->setObjectName(u"TimerSizeValue"_s);
    scale->setFixedWidth(34);
    scale->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    size->addWidget(scale);
    // Connected after setValue(), so building the page writes nothing to the settings. The style
    // is loaded again on every change because the message and colour controls save the same
    // record; a copy kept from construction would undo their edits.
    connect(slider, &QSlider::valueChanged, scale, [scale](int value) {
        TimerStyle changed = loadTimerStyle();
        changed.fontScale = value / 10.0;
        saveTimerStyle(changed);
        scale->setText(sliderScaleText(value / 10.0));
    });

    QHBoxLayout* timeUp = rowLayout(bodyLayout);
    timeUp->addWidget(makePanelCaption(tr("TIME-UP"), 9, 1, panelWhite(128), false));
    auto* message = new QLineEdit(style.timeUpMessage);
    message->setObjectName(u"TimeUpMessage"_s);
    message->setPlaceholderText(tr("TIME UP"));
    timeUp->addWidget(message, 1);
    // Saves on every keystroke, without trimming. An emptied field is stored as an empty message,
    // even though the placeholder then shows "TIME UP".
    connect(message, &QLineEdit::textChanged, message, [](const QString& text) {
        TimerStyle changed = loadTimerStyle();
        changed.timeUpMessage = text;
        saveTimerStyle(changed);
    });
    auto* colour = new QToolButton;
    colour->setObjectName(u"TimeUpColor"_s);
    colour->setCursor(Qt::PointingHandCursor);
    colour->setFixedSize(36, 22);
    styleColorSwatch(colour, style.timeUpQColor());
    connect(colour, &QToolButton::clicked, this, &TimersSection::pickTimeUpColor);
    timeUp->addWidget(colour);
}

void TimersSection::pickTimeUpColor()
{
    // The swatch is not a member, so it is found by the object name given in buildDisplayBlock().
    // If the two names differ, the colour is still saved but the swatch is not repainted.
    auto* swatch = findChild<QToolButton*>(u"TimeUpColor"_s);
    TimerStyle style = loadTimerStyle();
    const QColor picked = QColorDialog::getColor(style.timeUpQColor(), this, tr("TIME-UP"));
    // A cancelled dialog returns an invalid colour; stopping here leaves the stored one as it was.
    if (!picked.isValid())
        return;
    // Read again: the settings may have changed while the dialog was open.
    style = loadTimerStyle();
    // Stored as upper-case "#RRGGBB" without alpha: red 200, green 16, blue 46 becomes "#C8102E".
    style.timeUpColor = picked.name(QColor::HexRgb).toUpper();
    saveTimerStyle(style);
    if (swatch)
        styleColorSwatch(swatch, picked);
}

void TimersSection::startSpeakerTimer()
{
    // 1 minute and 30 seconds gives 90. Both boxes at 0 give 0, which starts nothing and keeps the
    // label text.
    const int seconds = m_minutes->value() * 60 + m_seconds->value();
    if (seconds < 1)
        return;
    // checkedId() is -1 when no toggle is checked; that is sent as route 0, every output.
    const int route = std::max(0, m_routeGroup->checkedId());
    m_engine->startCountdown(seconds, route, m_labelEdit->text().trimmed());
    m_labelEdit->clear();
}

void TimersSection::refresh()
{
    refreshCountdown();
    refreshAutoAdvance();
    refreshAutoAdvanceList();
}

void TimersSection::setTimeColor(QLabel* label, bool warning)
{
    // The property is invalid on the first call, so the colour is applied then even when no
    // warning is due. Later calls restyle only when the warning state flips.
    const QVariant shown = label->property(kWarningProperty);
    if (shown.isValid() && shown.toBool() == warning)
        return;
    label->setProperty(kWarningProperty, warning);
    label->setStyleSheet(u"color:%1;background:transparent;"_s.arg(
        (warning ? kPanelAmberColor : QColor(Qt::white)).name(QColor::HexArgb)));
}

// The engine's active flag alone picks the block. When it is off the function returns early, and
// the labels keep their old texts inside the hidden block until the next timer overwrites them.
void TimersSection::refreshCountdown()
{
    const CountdownTimer& countdown = m_engine->countdown;
    m_runningBlock->setVisible(countdown.active);
    m_startBlock->setVisible(!countdown.active);
    if (!countdown.active)
        return;
    const qint64 remaining = countdownWholeSeconds(countdownRemainingSeconds(countdown, QDateTime::currentDateTime()));
    // The countdown's style field carries the route number; a value outside 0 to 2 leaves the
    // route name empty.
    setTextIfChanged(m_routeLabel, tr("ROUTE %1").arg(routeShortLabel(countdown.style)));
    setTextIfChanged(m_timeLabel, formatTimerSeconds(remaining));
    // Amber begins when the display reaches 0:09 and stays on through 0:00, as lower values also
    // pass the test.
    setTimeColor(m_timeLabel, remaining <= 9);
    setTextIfChanged(m_labelLine, countdown.label);
    m_labelLine->setVisible(!countdown.label.isEmpty());
}

// An invalid deadline means nothing is counting down, so only the header remains, worded by
// whether a cue is live. With a valid deadline the time is shown, and the title too if there is a
// live cue.
void TimersSection::refreshAutoAdvance()
{
    const Cue* live = m_engine->liveCue();
    const QDateTime& deadline = m_engine->autoAdvanceDeadline;
    m_autoHeader->show();
    if (!deadline.isValid()) {
        m_autoTime->hide();
        m_autoCueTitle->hide();
        setTextIfChanged(m_autoHeader, live ? tr("CURRENT CUE — manual advance only") : tr("No cue live"));
        return;
    }
    const qint64 remaining = secondsUntil(deadline, QDateTime::currentDateTime());
    setTextIfChanged(m_autoHeader, tr("CURRENT CUE — AUTO-ADVANCING IN"));
    setTextIfChanged(m_autoTime, formatTimerSeconds(remaining));
    // Turns amber at 0:04, later than the speaker timer does.
    setTimeColor(m_autoTime, remaining <= 4);
    m_autoTime->show();
    // A deadline can be set while liveCue() returns null; the title is then hidden and the pointer
    // is not followed.
    if (live)
        setTextIfChanged(m_autoCueTitle, live->title);
    m_autoCueTitle->setVisible(live != nullptr);
}

// Collects the cues with a positive auto-advance time in running order, then brings the widgets in
// line with them by position. m_rowWidgets and m_shownRows describe the same rows index by index
// and have equal length on entry and on exit.
void TimersSection::refreshAutoAdvanceList()
{
    QList<AutoAdvanceRow> rows;
    for (const Cue& cue : m_engine->runningOrder) {
        if (cue.autoAdvanceSeconds > 0)
            rows.append({int(cue.kind), cue.title, cue.autoAdvanceSeconds});
    }
    // The tick runs every second: an unchanged list keeps its widgets, and a changed one
    // keeps the rows it still has and only rewrites what differs.
    if (m_listBuilt && rows == m_shownRows)
        return;
    // True when the list holds the hint instead of a caption and rows. The hint has to go before
    // the first row arrives, so this case starts over, as do the first build and a list that has
    // become empty.
    const bool hintShown = m_listBuilt && m_shownRows.isEmpty();
    if (!m_listBuilt || rows.isEmpty() || hintShown) {
        clearLayout(m_autoList);
        // The layout's widgets have been cleared, so both records are emptied with them. The loop
        // below then finds no existing rows and creates each one.
        m_rowWidgets.clear();
        m_shownRows.clear();
        if (rows.isEmpty()) {
            m_autoList->addWidget(makePanelCaption(
                tr("No cues with auto-advance set. Add one in the cue editor (per-cue \"Auto Advance\" seconds)."),
                11, 0, panelWhite(115), true));
        } else {
            m_autoList->addWidget(makePanelCaption(tr("AUTO-ADVANCE CUES"), 9, 1.5, panelWhite(128), false));
        }
    }
    m_listBuilt = true;

    // Going from A, B, C to A, C rewrites the second row from B to C and leaves the third to be
    // removed below; the first is untouched.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const AutoAdvanceRow& row = rows.at(i);
        // Past the last existing row, a new one is appended. The list grows by one each time, so
        // the test holds again for the next index, and m_shownRows below is read only for rows
        // that were already there.
        if (i == m_rowWidgets.size()) {
            m_rowWidgets.append(makeListRow(row));
            m_autoList->addWidget(m_rowWidgets.last().row);
            continue;
        }
        const AutoAdvanceRow& was = m_shownRows.at(i);
        const ListRowWidgets& widgets = m_rowWidgets.at(i);
        if (row.kind != was.kind)
            widgets.icon->setPixmap(tintedSvgPixmap(cueKindIconName(row.kind), kPanelAccentColor, 12));
        if (row.title != was.title)
            widgets.title->setText(row.title);
        if (row.seconds != was.seconds)
            widgets.time->setText(formatTimerSeconds(row.seconds));
    }
    while (m_rowWidgets.size() > rows.size()) {
        QWidget* gone = m_rowWidgets.takeLast().row;
        m_autoList->removeWidget(gone);
        // Hidden at once because deleteLater() waits for the event loop, and a row already out of
        // the layout would otherwise remain painted at its old place until then.
        gone->hide();
        gone->deleteLater();
    }
    // Recorded last, since the loop above needs the previous values to see what differs.
    m_shownRows = rows;
}

// Returns plain pointers to the row and the parts that may be rewritten later. The row has no
// parent until the caller adds it to the list layout; the labels belong to the row and are deleted
// with it.
TimersSection::ListRowWidgets TimersSection::makeListRow(const AutoAdvanceRow& row)
{
    ListRowWidgets widgets;
    widgets.row = new QWidget;
    auto* line = new QHBoxLayout(widgets.row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    widgets.icon = new QLabel;
    widgets.icon->setFixedWidth(14);
    widgets.icon->setPixmap(tintedSvgPixmap(cueKindIconName(row.kind), kPanelAccentColor, 12));
    line->addWidget(widgets.icon);
    widgets.title = makePanelCaption(row.title, 11, 0, panelWhite(217), false);
    line->addWidget(widgets.title, 1);
    widgets.time = makePanelCaption(formatTimerSeconds(row.seconds), 10, 0, panelWhite(140), false);
    line->addWidget(widgets.time);
    return widgets;
}

} // namespace ryx
