/*
 * Builds the page's widgets once, in the constructor, and from then on refills them from the
 * engine's state. A click on a control goes to the engine, and the page changes when the engine's
 * signal comes back. Theme and presentation changes lead to a full rebuild, while a live change
 * first goes through a comparison that may keep the run sheet's tiles. The service buttons and the
 * schedule pill stand outside the rebuild and follow their own signals, the pill also a one-second
 * timer.
 */
#include "workspaces/cueplan/CuePlanWorkspace.h"

#include "appcommon/ShortcutTip.h"
#include "engine/KelvaneEngine.h"
#include "engine/navigation/SlideNavigation.h"
#include "engine/runningorder/ServiceScheduler.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"
#include "panels/ElidedLabel.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/edit/SlideSummary.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kRed(200, 16, 46);
const QColor kHoverRed(232, 24, 58);
const QColor kAmber(245, 158, 11);
const QColor kGreen(34, 197, 94);
const QColor kDivider(42, 42, 42);
const QColor kBackground(15, 15, 15);
const QColor kNextUpBackground(8, 8, 8);

// Style sheet form of a colour with its alpha, which a plain name() would drop: white at alpha 102
// becomes "#66FFFFFF".
QString argb(const QColor& color)
{
    return color.name(QColor::HexArgb).toUpper();
}

QFrame* makeDivider()
{
    auto* divider = new QFrame;
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background:%1;"_s.arg(kDivider.name()));
    return divider;
}

QToolButton* makePillButton(const QString& text, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setObjectName(u"MenuPill"_s);
    button->setCursor(Qt::PointingHandCursor);
    button->setText(text);
    button->setFont(monoFontSpaced(11, 1));
    button->setToolTip(toolTip);
    return button;
}

// Put on a PREV or NEXT canvas that has no neighbour to show, so that it doesn't keep the picture
// of an earlier step.
Slide blankSlide()
{
    Slide slide;
    slide.kind = SlideKind::Blank;
    return slide;
}

// The played slides of the cue after the live one, empty when there is none.
QList<Slide> followingSlides(const KelvaneEngine& engine)
{
    // With nothing live the index is -1 and following becomes 0, which is refused so that the
    // first cue isn't reported as coming next. With three cues and the last one live, following is
    // 3 and past the end.
    const int following = engine.liveCueIndex + 1;
    if (following <= 0 || following >= engine.runningOrder.size())
        return {};
    // Looks one cue ahead and no further: if that cue has no played slides, the result is empty
    // even when later cues have some.
    return engine.slidesForCue(engine.runningOrder.at(following));
}

} // namespace

// The returned container has no parent yet, so the caller must put it in a layout, which then owns
// it. The canvas and frame handed back belong to the container and must not be deleted separately.
QWidget* makeSlideStripTile(KelvaneEngine* engine, const QString& title, bool isNow, SlideCanvasWidget** canvas,
                            QFrame** frame)
{
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto* tileFrame = new QFrame;
    tileFrame->setFixedSize(128, 72);
    tileFrame->setStyleSheet(u"QFrame{border:%1px solid %2;border-radius:4px;background:%3;}"_s.arg(isNow ? 2 : 1)
                                 .arg((isNow ? kRed : kDivider).name(), kBackground.name()));
    auto* frameLayout = new QVBoxLayout(tileFrame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    auto* slideCanvas = new SlideCanvasWidget(tileFrame);
    slideCanvas->setTheme(engine->activeTheme);
    frameLayout->addWidget(slideCanvas);
    layout->addWidget(tileFrame, 0, Qt::AlignHCenter);
    // The live tag sits beside the caption: over the picture it would hide the slide's text.
    auto* captionRow = new QWidget;
    auto* caption = new QHBoxLayout(captionRow);
    caption->setContentsMargins(0, 0, 0, 0);
    caption->setSpacing(6);
    if (isNow) {
        // A free function has no tr() of its own, so the context is spelled out to find the text
        // among the translations of the page's class.
        auto* liveTag = new QLabel(QCoreApplication::translate("ryx::CuePlanWorkspace", "LIVE"));
        liveTag->setFont(monoFontSpaced(8, 1));
        liveTag->setStyleSheet(u"color:white;background:%1;border-radius:3px;padding:1px 4px;"_s.arg(kRed.name()));
        caption->addWidget(liveTag);
    }
    caption->addWidget(makeMonoLabel(title, 8, 1.5, QColor(255, 255, 255, isNow ? 230 : 102)));
    layout->addWidget(captionRow, 0, Qt::AlignHCenter);

    // Both out pointers may be null; the NOW tile, for one, is made without asking for its frame.
    if (canvas)
        *canvas = slideCanvas;
    if (frame)
        *frame = tileFrame;
    return container;
}

// The order matters here. The clock must be set before the pill is first filled, each update
// function needs the widgets it touches to exist, and rebuild() comes last because it reaches into
// nearly every section. A clock replaced after construction takes effect from the next timer tick.
CuePlanWorkspace::CuePlanWorkspace(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent)
    , clock([] { return QDateTime::currentDateTime(); })
    , engine(engine)
{
    setObjectName(u"CenterStage"_s);
    // Without this attribute a QWidget subclass doesn't paint the background given in its style
    // sheet.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(u"#CenterStage{background:%1;}"_s.arg(kBackground.name()));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // The service controls, the item count and the Schedule pill.
    auto* topBar = new QWidget;
    auto* top = new QHBoxLayout(topBar);
    top->setContentsMargins(16, 8, 16, 8);
    top->setSpacing(12);
    goOnAirButton = new QToolButton;
    goOnAirButton->setObjectName(u"GoOnAir"_s);
    goOnAirButton->setCursor(Qt::PointingHandCursor);
    goOnAirButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    goOnAirButton->setIcon(tintedSvgIcon(u"dot.radiowaves.left.and.right"_s, Qt::white, 13));
    goOnAirButton->setIconSize(QSize(13, 13));
    goOnAirButton->setText(tr("GO ON AIR"));
    goOnAirButton->setFont(monoFontSpaced(12, 1));
    goOnAirButton->setToolTip(
        shortcutTip(tr("Take the order of service live from the top"), QKeySequence(u"Ctrl+Meta+G"_s)));
    goOnAirButton->setStyleSheet(u"QToolButton#GoOnAir{background:%1;color:white;border:none;border-radius:6px;"
                                 u"padding:6px 14px;} QToolButton#GoOnAir:hover{background:%2;}"_s.arg(
                                     kRed.name(), kHoverRed.name()));
    holdButton = makePillButton(
        tr("HOLD"), shortcutTip(tr("Hold / resume — suspends auto-advance"), QKeySequence(u"Ctrl+Meta+H"_s)));
    endButton = makePillButton(tr("END SERVICE"), shortcutTip(tr("Clear the live output, back to pre-service"),
                                                              QKeySequence(u"Ctrl+Meta+E"_s)));
    itemCountLabel = new QLabel;
    itemCountLabel->setTextFormat(Qt::PlainText);
    itemCountLabel->setFont(uiFont(12));
    itemCountLabel->setStyleSheet(u"color:rgba(255,255,255,0.6);"_s);
    top->addWidget(goOnAirButton);
    top->addWidget(holdButton);
    top->addWidget(endButton);
    top->addWidget(itemCountLabel);
    top->addStretch();
    // Called once the three buttons sit in the top bar's layout. Showing a button that has no
    // parent would open it as a window of its own.
    updateServiceButtons();

    schedulePill = new QToolButton;
    schedulePill->setObjectName(u"MenuPill"_s);
    schedulePill->setCursor(Qt::PointingHandCursor);
    schedulePill->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    schedulePill->setIcon(tintedSvgIcon(u"calendar.badge.clock"_s, QColor(255, 255, 255, 178), 12));
    schedulePill->setIconSize(QSize(12, 12));
    schedulePill->setText(tr("Schedule…"));
    schedulePill->setFont(monoFontSpaced(10, 1));
    schedulePill->setToolTip(tr("Schedule an automatic On Air start"));
    top->addWidget(schedulePill);
    // The countdown is recomputed from the clock on each tick, not counted down, so a late or
    // missed tick does no lasting harm. The timer belongs to the pill and stops with it.
    auto* countdown = new QTimer(schedulePill);
    countdown->setInterval(1000);
    connect(countdown, &QTimer::timeout, this, &CuePlanWorkspace::updateScheduleButton);
    countdown->start();
    // Arming or cancelling shows without waiting for the next tick. The pill is the connection's
    // context, so the lambda is disconnected when the pill is destroyed.
    connect(ServiceScheduler::instance(), &ServiceScheduler::scheduleChanged, schedulePill,
            [this] { updateScheduleButton(); });
    connect(schedulePill, &QToolButton::clicked, this, &CuePlanWorkspace::openScheduleDialog);
    updateScheduleButton();
    root->addWidget(topBar);
    root->addWidget(makeDivider());

    // PREV / NOW / NEXT.
    slideStrip = new QWidget;
    auto* strip = new QHBoxLayout(slideStrip);
    strip->setContentsMargins(0, 12, 0, 12);
    strip->setSpacing(16);
    strip->addStretch();
    strip->addWidget(makeSlideStripTile(engine, u"PREV"_s, false, &prevCanvas, &prevFrame));
    strip->addWidget(makeSlideStripTile(engine, u"NOW"_s, true, &nowCanvas));
    strip->addWidget(makeSlideStripTile(engine, u"NEXT"_s, false, &nextCanvas, &nextFrame));
    strip->addStretch();
    // A QFrame has no clicked signal, so the page watches the presses on these two frames in
    // eventFilter. NOW gets no filter and no hand cursor, as it leads nowhere.
    for (QFrame* frame : {prevFrame, nextFrame}) {
        frame->installEventFilter(this);
        frame->setCursor(Qt::PointingHandCursor);
    }
    // Hidden until updateStrip finds a live cue.
    slideStrip->hide();
    root->addWidget(slideStrip);
    root->addWidget(makeDivider());

    // RUN SHEET header with the status pill.
    auto* header = new QWidget;
    auto* headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(24, 16, 24, 12);
    headerLayout->setSpacing(8);
    headerLayout->addWidget(makeIconLabel(u"list.bullet.rectangle"_s, kRed, 13));
    headerLayout->addWidget(makeMonoLabel(tr("RUN SHEET"), 11, 2, QColor(255, 255, 255, 140)));
    headerLayout->addStretch();
    statusPill = new QWidget;
    auto* pill = new QHBoxLayout(statusPill);
    pill->setContentsMargins(8, 3, 8, 3);
    pill->setSpacing(4);
    statusDot = new QLabel(u"●"_s);
    statusText = makeMonoLabel(QString(), 9, 1, Qt::white);
    pill->addWidget(statusDot);
    pill->addWidget(statusText);
    headerLayout->addWidget(statusPill);
    root->addWidget(header);

    auto* scroll = new QScrollArea;
    // Lets the scroll area size the body to its viewport, so the sheet follows the page's width.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    runSheetBody = new QWidget;
    runSheetBody->setObjectName(u"RunSheetBody"_s);
    scroll->setWidget(runSheetBody);
    root->addWidget(scroll, 1);
    root->addWidget(makeDivider());

    nextUpBar = new QWidget;
    nextUpBar->setObjectName(u"NextUpBar"_s);
    nextUpBar->setStyleSheet(u"background:%1;"_s.arg(kNextUpBackground.name()));
    auto* nextUp = new QHBoxLayout(nextUpBar);
    nextUp->setContentsMargins(24, 12, 24, 12);
    nextUp->setSpacing(12);
    nextUpCaption = makeMonoLabel(tr("NEXT UP"), 11, 2, kRed);
    // The caption can be a cue's title, and automatic format detection could read one containing
    // tags as rich text.
    nextUpCaption->setTextFormat(Qt::PlainText);
    nextUpText = new ElidedLabel;
    nextUpText->setFont(uiFont(14));
    nextUpText->setStyleSheet(u"color:rgba(255,255,255,0.75);"_s);
    nextUp->addWidget(nextUpCaption);
    nextUp->addWidget(nextUpText);
    nextUp->addStretch();
    nextUpBar->hide();
    root->addWidget(nextUpBar);

    // These lambdas capture the constructor's parameter, not the page, and the engine is their
    // context, so each connection ends with whichever of button and engine goes first.
    connect(goOnAirButton, &QToolButton::clicked, engine, [engine] { engine->goOnAir(); });
    connect(holdButton, &QToolButton::clicked, engine, [engine] { engine->holdOrResumeService(); });
    connect(endButton, &QToolButton::clicked, engine, [engine] { engine->endService(); });
    connect(engine, &KelvaneEngine::serviceStateChanged, this, &CuePlanWorkspace::updateServiceButtons);
    connect(engine, &KelvaneEngine::liveChanged, this, &CuePlanWorkspace::onLiveChanged);
    // A theme change can't go through onLiveChanged, which compares the cue and its slides but not
    // the theme and might keep tiles drawn in the old one.
    connect(engine, &KelvaneEngine::themeChanged, this, &CuePlanWorkspace::rebuild);
    connect(engine, &KelvaneEngine::presentationChanged, this, &CuePlanWorkspace::rebuild);
    rebuild();
}

CuePlanWorkspace::~CuePlanWorkspace() = default;

// Acts on the press, not the release, and steps the engine. Returning true ends the event there,
// so the press doesn't travel on to the widgets around the frame.
bool CuePlanWorkspace::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && (watched == prevFrame || watched == nextFrame)) {
        if (watched == prevFrame)
            engine->previous();
        else
            engine->next();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Refreshes what depends on the running order, the live slide or the theme. The service buttons
// and the schedule pill are left alone because neither depends on these.
void CuePlanWorkspace::rebuild()
{
    updateItemCount();
    updateStrip();
    updateNextUp();
    updateStatusPill();
    rebuildRunSheet();
}

void CuePlanWorkspace::onLiveChanged()
{
    // A step between the slides of the same live cue keeps the run sheet's tiles; anything
    // else (another cue, other slides) builds it anew.
    const Cue* live = engine->liveCue();
    // Index and id must both match: the index alone would miss another cue moved into the same
    // place, and the id alone would miss the same cue moved elsewhere. With nothing live, the
    // sheet still fits if it too was built with nothing live, which a negative index records.
    bool sameSheet = live ? engine->liveCueIndex == sheetCueIndex && live->id == sheetCueId : sheetCueIndex < 0;
    if (sameSheet && live) {
        const QList<Slide> played = engine->slidesForCue(*live);
        // The sizes are compared first so that at(i) stays in range in both lists, and the loop
        // stops at the first difference. Ids catch replaced or reordered slides, and drawsAlike
        // catches a slide edited under the same id. Stepping from slide 1 to 2 of an unchanged cue
        // passes both, so the tiles are only restyled.
        sameSheet = played.size() == sheetSlides.size();
        for (qsizetype i = 0; sameSheet && i < played.size(); ++i)
            sameSheet = played.at(i).id == sheetSlides.at(i).id && drawsAlike(played.at(i), sheetSlides.at(i));
    }
    if (!sameSheet) {
        rebuild();
        return;
    }
    // The same refresh as rebuild(), but without the item count, which the live position doesn't
    // affect, and with the tiles restyled in place of being made again.
    updateStrip();
    updateNextUp();
    updateStatusPill();
    restyleRunSheet();
}

void CuePlanWorkspace::updateItemCount()
{
    const qsizetype count = engine->runningOrder.size();
    // Counts cues with a positive advance time, so zero and negative values mean a manual step.
    // Five cues with two such times read "5 items · 2 auto-advance", and a single manual cue reads
    // "1 item".
    const qsizetype advancing = std::count_if(engine->runningOrder.cbegin(), engine->runningOrder.cend(),
                                              [](const Cue& cue) { return cue.autoAdvanceSeconds > 0; });
    const QString suffix = count == 1 ? QString() : u"s"_s;
    if (count == 0)
        itemCountLabel->setText(u"No items in the order of service yet"_s);
    else if (advancing == 0)
        itemCountLabel->setText(u"%1 item%2"_s.arg(count).arg(suffix));
    else
        itemCountLabel->setText(u"%1 item%2 · %3 auto-advance"_s.arg(count).arg(suffix).arg(advancing));
}

void CuePlanWorkspace::updateStrip()
{
    const Cue* live = engine->liveCue();
    if (!live) {
        slideStrip->hide();
        return;
    }
    // The canvases are built once and keep the theme they were given, so the active one is set
    // again on each pass.
    for (SlideCanvasWidget* canvas : {prevCanvas, nowCanvas, nextCanvas})
        canvas->setTheme(engine->activeTheme);
    nowCanvas->setSlide(engine->liveSlide());
    const QList<Slide> played = engine->slidesForCue(*live);
    const int i = readableSlideIndex(engine->liveSlideIndex, int(played.size()));
    // PREV stays within the live cue: on its first slide it is blank, even if another cue came
    // before. NEXT does cross over. With three played slides, i = 0 shows a blank and slide 1,
    // while i = 2 shows slide 1 and the first slide of the following cue.
    prevCanvas->setSlide(i >= 1 && i - 1 < played.size() ? played.at(i - 1) : blankSlide());
    if (i + 1 < played.size()) {
        nextCanvas->setSlide(played.at(i + 1));
    } else {
        const QList<Slide> following = followingSlides(*engine);
        nextCanvas->setSlide(following.isEmpty() ? blankSlide() : following.first());
    }
    slideStrip->show();
}

void CuePlanWorkspace::updateNextUp()
{
    const Cue* live = engine->liveCue();
    if (!live) {
        nextUpBar->hide();
        return;
    }
    const QList<Slide> played = engine->slidesForCue(*live);
    const int i = readableSlideIndex(engine->liveSlideIndex, int(played.size()));
    QString caption;
    QString text;
    // While the live cue has another slide, the caption stays empty and the bar keeps its "NEXT
    // UP" heading. After the last slide, the following cue's title takes the heading's place.
    if (i + 1 < played.size()) {
        text = slideSummaryText(played.at(i + 1));
    } else if (const QList<Slide> following = followingSlides(*engine); !following.isEmpty()) {
        // A non-empty result from followingSlides proves that this index is inside the running
        // order.
        caption = engine->runningOrder.at(engine->liveCueIndex + 1).title.toUpper();
        text = slideSummaryText(following.first());
    }
    // The text colour is set in both branches because the label is reused and would otherwise keep
    // the dimmer "End of plan" look when slides come up again.
    if (caption.isEmpty() && text.isEmpty()) {
        nextUpCaption->setText(tr("NEXT UP"));
        nextUpText->setFullText(tr("End of plan"));
        nextUpText->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
    } else {
        nextUpCaption->setText(caption.isEmpty() ? tr("NEXT UP") : caption);
        nextUpText->setFullText(text);
        nextUpText->setStyleSheet(u"color:rgba(255,255,255,0.75);"_s);
    }
    nextUpBar->show();
}

void CuePlanWorkspace::updateStatusPill()
{
    QString word;
    QColor color;
    // Blank is tested before the live cue, so a blanked output reads BLANKED even while a cue is
    // live.
    if (engine->blank) {
        word = u"BLANKED"_s;
        color = kAmber;
    } else if (engine->liveCue()) {
        word = u"LIVE"_s;
        color = kGreen;
    } else {
        word = u"IDLE"_s;
        color = QColor(255, 255, 255, 102);
    }
    // The pill's background is the status colour at low alpha and the dot has it in full: for
    // LIVE, "#2E22C55E" behind "#FF22C55E". The word itself stays white.
    QColor pillColor = color;
    pillColor.setAlpha(46);
    statusText->setText(word);
    statusDot->setStyleSheet(u"color:%1;font-size:9px;"_s.arg(argb(color)));
    statusPill->setStyleSheet(u"background:%1;border-radius:9px;"_s.arg(argb(pillColor)));
}

void CuePlanWorkspace::updateServiceButtons()
{
    // State 0 offers GO ON AIR alone. Any other state swaps it for the hold and end buttons, and 2
    // is the held state, in which the hold button reads RESUME.
    const int state = engine->serviceState;
    goOnAirButton->setVisible(state == 0);
    holdButton->setVisible(state != 0);
    endButton->setVisible(state != 0);
    holdButton->setText(state == 2 ? tr("RESUME") : tr("HOLD"));
}

} // namespace ryx
