/*
 * Lets the user record at which second of a song its slides should appear, then stores those
 * starts. The constructor builds the widgets, loads the saved timing into m_clips and starts a
 * timer that polls the playhead. Marking, deleting and resetting first snapshot m_clips with
 * pushUndo, then change it and call refresh, which derives captions, button states and the slide
 * list from that state. Clips name slides by position, so followCue renumbers them, history
 * included, when the cue's slides change. Nothing is stored until save sorts the clips by start
 * and writes them under m_timingKey.
 */
#include "workspaces/timing/LearnTimingDialog.h"

#include "detection/acoustic/SongRecognizer.h"
#include "engine/KelvaneEngine.h"
#include "model/service/SlideMatch.h"
#include "model/service/SongTiming.h"
#include "panels/PanelWidgets.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/timing/TimelineCanvas.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr QColor kAccent{200, 16, 46};
constexpr QColor kSaveGreen{0x26, 0xa0, 0x54};
constexpr QColor kPlacedGreen{0x22, 0xc5, 0x5e};
constexpr QColor kOutline{0x2a, 0x2a, 0x2a};
constexpr QColor kAmber{0xf5, 0x9e, 0x0b};
constexpr QColor kDotIdle{0x40, 0x40, 0x40};
// The playhead is polled rather than signalled, so the status text and the canvas can lag the song
// by up to this long.
constexpr int kTickMs = 100;
// A floor for the slide panel; refresh widens it when the rows need more.
constexpr int kSlidePanelWidth = 210;
const QString kDash = u"—"_s;

// Alpha runs from 0 to 255, so 153 is 60 % white (0.6 x 255).
QColor whiteAt(int alpha)
{
    return QColor(255, 255, 255, alpha);
}

// Buttons never take focus and are never default: Space, Delete and Return must reach the
// dialog itself, not press the button clicked last.
void keepKeysForDialog(QPushButton* button)
{
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setCursor(Qt::PointingHandCursor);
}

// Returned without a parent: the caller has to put it into one of the dialog's layouts, which then
// makes the dialog its owner.
QPushButton* makeOutlineButton(const QString& text)
{
    auto* button = new QPushButton(text);
    keepKeysForDialog(button);
    button->setStyleSheet(u"QPushButton{background:transparent;color:white;border:1px solid %1;border-radius:6px;"
                          "padding:5px 12px;}QPushButton:disabled{color:rgba(255,255,255,0.3);}"_s.arg(kOutline.name()));
    return button;
}

// QColor::name() gives #rrggbb, so an alpha in color would be lost; kSaveGreen becomes #26a054.
QPushButton* makeFilledButton(const QString& text, const QColor& color)
{
    auto* button = new QPushButton(text);
    keepKeysForDialog(button);
    button->setStyleSheet(u"QPushButton{background:%1;color:white;border:none;border-radius:6px;padding:5px 12px;}"
                          "QPushButton:disabled{background:rgba(255,255,255,0.10);color:rgba(255,255,255,0.35);}"_s
                              .arg(color.name()));
    return button;
}

// A tool button has no default state to switch off, so refusing focus is enough to keep Space for
// the dialog.
QToolButton* makeHistoryButton(const QString& icon, const QString& toolTip)
{
    auto* button = new QToolButton;
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(tintedSvgIcon(icon, Qt::white, 12));
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QScrollArea* makeScrollArea(const QColor& background)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // The content widget fills the viewport and scrolls once its minimum size exceeds it, which is
    // why the canvas width is set as a minimum.
    area->setWidgetResizable(true);
    area->setStyleSheet(u"QScrollArea{background:%1;}"_s.arg(background.name()));
    return area;
}

// The first line, else the section label, else a dash; a dash out of range too.
QString slideTextOf(const QList<Slide>& slides, int position)
{
    if (position < 0 || position >= slides.size())
        return kDash;
    const Slide& slide = slides.at(position);
    if (!slide.lines.isEmpty())
        return slide.lines.constFirst();
    return slide.sectionLabel.isEmpty() ? kDash : slide.sectionLabel;
}

} // namespace

// The order matters: refresh touches nearly all the widgets and reads m_clips, so it runs after
// the layout is built and the stored timing is loaded. Engine and recognizer may both be null; the
// dialog then shows no slides or no playhead.
LearnTimingDialog::LearnTimingDialog(KelvaneEngine* engine, SongRecognizer* recognizer, const QString& cueId,
                                     QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_recognizer(recognizer)
    , m_cueId(cueId)
{
    // The recogniser belongs to the live detection; a guarded pointer keeps a late tick safe.
    m_position = [guarded = QPointer<SongRecognizer>(recognizer)] {
        // A negative position means that no song position is known; the readers test for >= 0.
        return guarded ? guarded->songPosition() : -1.0;
    };

    setWindowTitle(tr("Learn Timing"));
    setMinimumSize(920, 600);
    setStyleSheet(u"QDialog{background:%1;}"_s.arg(QColor(8, 8, 8).name()));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);

    // Header.
    auto* header = new QHBoxLayout;
    header->setContentsMargins(12, 12, 12, 12);
    header->setSpacing(8);
    auto* icon = new QLabel;
    icon->setPixmap(tintedSvgPixmap(u"metronome"_s, kAccent, 13));
    icon->setStyleSheet(u"background:transparent;"_s);
    header->addWidget(icon);
    header->addWidget(makeMonoCaption(tr("LEARN TIMING"), 12, 2, Qt::white));
    // Points into the engine's running order, so it is used within this constructor and not kept;
    // later calls look the cue up again.
    const Cue* cue = findCue();
    auto* title = makeLabel(cue ? cue->title : QString(), 12, whiteAt(153), false);
    title->setObjectName(u"CueTitle"_s);
    // A title containing angle brackets is shown as typed instead of being read as rich text.
    title->setTextFormat(Qt::PlainText);
    header->addWidget(title);
    header->addStretch();
    m_countCaption = makeMonoCaption(QString(), 10, 0, whiteAt(128));
    header->addWidget(m_countCaption);
    root->addLayout(header);
    root->addWidget(makeDivider(true));

    // Transport bar.
    auto* transport = new QHBoxLayout;
    transport->setContentsMargins(12, 8, 12, 8);
    transport->setSpacing(12);
    m_statusDot = new QLabel;
    // Half of this side is the 4 px radius set in updatePlayhead, which makes the square a circle.
    m_statusDot->setFixedSize(8, 8);
    transport->addWidget(m_statusDot);
    m_statusText = makeLabel(QString(), 11, Qt::white, false);
    transport->addWidget(m_statusText);
    transport->addStretch();
    m_undoButton = makeHistoryButton(u"arrow.uturn.left"_s, tr("Undo (Ctrl+Z)"));
    m_redoButton = makeHistoryButton(u"arrow.uturn.right"_s, tr("Redo (Ctrl+Shift+Z)"));
    transport->addWidget(m_undoButton);
    transport->addWidget(m_redoButton);
    transport->addWidget(makeDivider(false));
    m_markButton = makeFilledButton(QString(), kAccent);
    transport->addWidget(m_markButton);
    m_zoomOutButton = makeOutlineButton(u"−"_s);
    transport->addWidget(m_zoomOutButton);
    m_zoomCaption = makeMonoCaption(QString(), 9, 0, whiteAt(128));
    // A fixed width keeps the zoom buttons from shifting as the number of digits changes.
    m_zoomCaption->setFixedWidth(54);
    transport->addWidget(m_zoomCaption);
    m_zoomInButton = makeOutlineButton(u"+"_s);
    transport->addWidget(m_zoomInButton);
    root->addLayout(transport);
    m_notice = makeLabel(QString(), 11, QColor(0xff, 0xc1, 0x4d), true);
    m_notice->setObjectName(u"LearnTimingNotice"_s);
    m_notice->setContentsMargins(12, 0, 12, 8);
    // Hidden, it takes no room in the layout; followCue shows it after the first outside change.
    m_notice->hide();
    root->addWidget(m_notice);
    root->addWidget(makeDivider(true));

    // Body: the slide list and the timeline.
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    m_slideScroll = makeScrollArea(QColor(0x1a, 0x1a, 0x1a));
    m_slideScroll->setFixedWidth(kSlidePanelWidth);
    m_slideList = new QWidget;
    m_slideList->setStyleSheet(u"background:%1;"_s.arg(QColor(0x1a, 0x1a, 0x1a).name()));
    m_slideLayout = new QVBoxLayout(m_slideList);
    m_slideScroll->setWidget(m_slideList);
    body->addWidget(m_slideScroll);
    body->addWidget(makeDivider(false));
    auto* timelineScroll = makeScrollArea(QColor(0x0f, 0x0f, 0x0f));
    // The canvas works on this dialog's clips through the pointer it is given, while the scroll
    // area takes ownership of it.
    m_canvas = new TimelineCanvas(this);
    timelineScroll->setWidget(m_canvas);
    body->addWidget(timelineScroll, 1);
    root->addLayout(body, 1);
    root->addWidget(makeDivider(true));

    // Footer.
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(12, 12, 12, 12);
    footer->setSpacing(12);
    m_resetButton = makeOutlineButton(u"Reset"_s);
    m_deleteButton = makeOutlineButton(u"Delete clip"_s);
    footer->addWidget(m_resetButton);
    footer->addWidget(m_deleteButton);
    footer->addWidget(makeLabel(u"space marks the next slide · drag to move · right edge trims · ⌫ deletes · "
                                u"Ctrl+Z undo"_s,
                                10, whiteAt(102), false));
    footer->addStretch();
    m_cancelButton = makeOutlineButton(u"Cancel"_s);
    m_saveButton = makeFilledButton(u"Save"_s, kSaveGreen);
    footer->addWidget(m_cancelButton);
    footer->addWidget(m_saveButton);
    root->addLayout(footer);

    connect(m_markButton, &QPushButton::clicked, this, &LearnTimingDialog::markNextSlide);
    connect(m_undoButton, &QToolButton::clicked, this, &LearnTimingDialog::undo);
    connect(m_redoButton, &QToolButton::clicked, this, &LearnTimingDialog::redo);
    connect(m_zoomOutButton, &QPushButton::clicked, this, &LearnTimingDialog::zoomOut);
    connect(m_zoomInButton, &QPushButton::clicked, this, &LearnTimingDialog::zoomIn);
    connect(m_resetButton, &QPushButton::clicked, this, &LearnTimingDialog::reset);
    connect(m_deleteButton, &QPushButton::clicked, this, &LearnTimingDialog::deleteSelectedClip);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_saveButton, &QPushButton::clicked, this, &LearnTimingDialog::save);

    const auto shortcut = [this](const QKeySequence& keys, void (LearnTimingDialog::*action)()) {
        auto* item = new QShortcut(keys, this);
        // Window context lets the keys work whichever child of the dialog has the focus.
        item->setContext(Qt::WindowShortcut);
        connect(item, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence(u"Ctrl+Z"_s), &LearnTimingDialog::undo);
    shortcut(QKeySequence(u"Ctrl+Shift+Z"_s), &LearnTimingDialog::redo);
    shortcut(QKeySequence(u"Ctrl+-"_s), &LearnTimingDialog::zoomOut);
    shortcut(QKeySequence(u"Ctrl+="_s), &LearnTimingDialog::zoomIn);

    // The stored timing, one clip per start; the loader pairs every start with a slide.
    // A cue not found has no key: nothing is read, and Save stays off rather than writing a
    // timing no song could ever find under the bare "songTimings/" prefix.
    if (cue)
        m_timingKey = songTimingKey(*cue);
    const SongTiming stored = m_timingKey.isEmpty() ? SongTiming() : loadSongTiming(m_timingKey);
    // Were slides shorter than starts, start i would fall back to slide i. Ids are handed out
    // afresh on each opening and are not stored. Loading pushes no undo step, so undo cannot go
    // back past the stored timing.
    for (qsizetype i = 0; i < stored.starts.size(); ++i)
        m_clips.append({i < stored.slides.size() ? stored.slides.at(i) : int(i), stored.starts.at(i), m_nextClipId++});

    // The baseline for followCue: it has to match the slides the clips were loaded against, so it
    // is taken before the signal is connected.
    m_seenSlides = cueSlides();
    if (m_engine)
        connect(m_engine, &KelvaneEngine::presentationChanged, this, &LearnTimingDialog::followCue);
    refresh();
    // Fills in the status at once instead of leaving it blank until the first tick.
    updatePlayhead();
    m_tick = new QTimer(this);
    m_tick->setInterval(kTickMs);
    connect(m_tick, &QTimer::timeout, this, &LearnTimingDialog::updatePlayhead);
    m_tick->start();
}

LearnTimingDialog::~LearnTimingDialog() = default;

// Searches from the back, so the last entry wins should two share an id. Returns null without an
// engine or when the cue has left the plan. The pointer is good only until the running order
// changes.
const Cue* LearnTimingDialog::findCue() const
{
    if (!m_engine)
        return nullptr;
    const QList<Cue>& order = m_engine->runningOrder;
    for (qsizetype i = order.size() - 1; i >= 0; --i)
        if (order.at(i).id == m_cueId)
            return &order.at(i);
    return nullptr;
}

// A cue that is found implies a non-null engine, so m_engine needs no check of its own. A missing
// cue gives an empty list.
QList<Slide> LearnTimingDialog::cueSlides() const
{
    const Cue* cue = findCue();
    return cue ? m_engine->slidesForCue(*cue) : QList<Slide>();
}

// Carries the marks over to the changed slide order. With slides A, B, C seen and C, A now, moved
// becomes {2: 0, 0: 1}: the clip on C goes from 2 to 0, the one on A from 0 to 1, and the one on B
// is dropped. Returning early leaves m_seenSlides alone, so a cue that comes back is compared with
// the slides last seen.
void LearnTimingDialog::followCue()
{
    // A cue taken out of the plan leaves the song as it was: the marks stay for Save.
    if (!findCue())
        return;
    const QList<Slide> current = cueSlides();
    if (sameSlides(m_seenSlides, current))
        return;
    // Seen position -> position now. A slide played twice stands at two positions under one
    // id: its occurrences pair up in order.
    const QHash<QString, QString> seenIdOf = matchSeenSlides(m_seenSlides, current);
    QHash<int, int> moved;
    QSet<int> taken;
    for (int now = 0; now < int(current.size()); ++now) {
        // A slide that was not there before has no seen id; the inner loop is skipped and it
        // starts unplaced.
        const QString seenId = seenIdOf.value(current.at(now).id);
        for (int before = 0; !seenId.isEmpty() && before < int(m_seenSlides.size()); ++before) {
            // Without taken, both occurrences of a repeated slide would pair with the first seen
            // one, and the second one's mark would be lost.
            if (m_seenSlides.at(before).id == seenId && !taken.contains(before)) {
                taken.insert(before);
                moved.insert(before, now);
                break;
            }
        }
    }
    // Walks backwards so that removing a clip does not shift those still to be visited. Each clip
    // is renumbered once from its old position, so a swap such as 0 to 1 and 1 to 0 does not
    // chain. Returns how many clips were removed.
    const auto follow = [&moved](TimingClips& clips) {
        qsizetype dropped = 0;
        for (qsizetype i = clips.size() - 1; i >= 0; --i) {
            if (moved.contains(clips.at(i).slide)) {
                clips[i].slide = moved.value(clips.at(i).slide);
            } else {
                clips.removeAt(i);
                ++dropped;
            }
        }
        return dropped;
    };
    const qsizetype dropped = follow(m_clips);
    // Snapshots hold positions too. Left as they were, an undo would bring back marks pointing at
    // the wrong slides. Their removals are not counted in the notice.
    for (TimingClips& clips : m_undoStack)
        follow(clips);
    for (TimingClips& clips : m_redoStack)
        follow(clips);
    // A selection whose clip was just removed is cleared, which also turns the delete button off
    // in refresh.
    if (std::none_of(m_clips.cbegin(), m_clips.cend(), [this](const TimingClip& c) { return c.id == m_selectedClipId; }))
        m_selectedClipId = -1;
    // Moved forward only after clips and history have been renumbered, so the next change is
    // matched against the positions they now use.
    m_seenSlides = current;
    m_notice->setText(dropped == 0
                          ? tr("This song was changed elsewhere while Learn Timing was open. Each mark stays with its "
                               "slide.")
                          : tr("This song was changed elsewhere while Learn Timing was open. Each mark stays with its "
                               "slide; the marks of %n slide(s) that are gone were removed.",
                               nullptr, dropped));
    m_notice->show();
    refresh();
}

// Returns the lowest position without a clip, so a gap left by a deletion is filled before later
// slides: with four slides and clips on 0, 1 and 3 it gives 2. It is -1 when no slide is left to
// place, an empty list included.
int LearnTimingDialog::nextUnplacedSlide() const
{
    const int count = int(cueSlides().size());
    for (int position = 0; position < count; ++position) {
        const bool placed = std::any_of(m_clips.cbegin(), m_clips.cend(),
                                        [position](const TimingClip& clip) { return clip.slide == position; });
        if (!placed)
            return position;
    }
    return -1;
}

// Looks the slides up on each call; a loop should fetch the list once and use slideTextOf, as
// rebuildSlideList does.
QString LearnTimingDialog::slideText(int position) const
{
    return slideTextOf(cueSlides(), position);
}

// New marks are appended to m_clips, which is not kept in time order, so this sorts a copy. The
// stable sort leaves clips with equal starts in their stored order.
TimingClips LearnTimingDialog::sortedClips() const
{
    TimingClips sorted = m_clips;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const TimingClip& a, const TimingClip& b) { return a.start < b.start; });
    return sorted;
}

// An empty position function counts as no position, like a recogniser that has gone.
double LearnTimingDialog::playheadPosition() const
{
    return m_position ? m_position() : -1.0;
}

// Replaces the recogniser as the source of the position for marking and for the playhead, from the
// next read on.
void LearnTimingDialog::setPositionFunction(std::function<double()> position)
{
    m_position = std::move(position);
}

// Call it before changing m_clips, since it stores the state to return to. Past kHistoryLimit the
// oldest step is dropped. Clearing the redo steps keeps redo from replaying states that do not
// follow from the new edit.
void LearnTimingDialog::pushUndo()
{
    m_undoStack.append(m_clips);
    while (m_undoStack.size() > kHistoryLimit)
        m_undoStack.removeFirst();
    m_redoStack.clear();
}

// Puts the next slide at the playhead, but at least 0.1 s after the latest clip: with a last start
// of 12.0 and the playhead at 12.05 or at 5.0, the new clip starts at 12.1. This holds for a slide
// filling a gap as well, so it lands after the later slides.
void LearnTimingDialog::markNextSlide()
{
    const int slide = nextUnplacedSlide();
    if (slide < 0)
        return;
    // Starting at -0.1 lets the first clip sit at exactly 0.0, as the floor is last + 0.1.
    double last = -0.1;
    for (const TimingClip& clip : std::as_const(m_clips))
        last = std::max(last, clip.start);
    double position = playheadPosition();
    // Written as a negation so that NaN is caught along with negative values. Without a playhead
    // the clip goes one second after the last, or to 0.9 when there is none.
    if (!(position >= 0))
        position = last + 1.0;
    // Comes after the early return, so a press with nothing left to place adds no empty undo step.
    pushUndo();
    m_clips.append({slide, std::max(last + 0.1, position), m_nextClipId});
    // Undo does not wind the counter back, so an id still held in the history is not given to
    // another clip.
    m_selectedClipId = m_nextClipId++;
    refresh();
}

// Does nothing, and records no undo step, when no clip is selected or the selected id is no longer
// among the clips.
void LearnTimingDialog::deleteSelectedClip()
{
    if (m_selectedClipId == -1)
        return;
    const auto found = std::find_if(m_clips.cbegin(), m_clips.cend(),
                                    [this](const TimingClip& clip) { return clip.id == m_selectedClipId; });
    if (found == m_clips.cend())
        return;
    pushUndo();
    m_clips.erase(found);
    m_selectedClipId = -1;
    refresh();
}

// Clears the dialog's clips and can be undone. The stored timing stays as it is, and Save remains
// off until two clips are placed again.
void LearnTimingDialog::reset()
{
    pushUndo();
    m_clips.clear();
    m_selectedClipId = -1;
    refresh();
}

// Swaps whole snapshots between the two stacks. The selection is cleared because the selected clip
// may not exist in the restored state.
void LearnTimingDialog::undo()
{
    if (m_undoStack.isEmpty())
        return;
    m_redoStack.append(m_clips);
    m_clips = m_undoStack.takeLast();
    m_selectedClipId = -1;
    refresh();
}

void LearnTimingDialog::redo()
{
    if (m_redoStack.isEmpty())
        return;
    // Appended directly, since pushUndo would clear the redo steps still to come.
    m_undoStack.append(m_clips);
    m_clips = m_redoStack.takeLast();
    m_selectedClipId = -1;
    refresh();
}

// Divides by the factor that zoomIn multiplies by, so one step out and one in cancel unless a
// bound was hit.
void LearnTimingDialog::zoomOut()
{
    applyZoom(m_canvas->pixelsPerSecond() / kZoomStep);
}

void LearnTimingDialog::zoomIn()
{
    applyZoom(m_canvas->pixelsPerSecond() * kZoomStep);
}

void LearnTimingDialog::applyZoom(double pixelsPerSecond)
{
    // The canvas keeps the zoom within its bounds, sets its width and repaints.
    m_canvas->setPixelsPerSecond(pixelsPerSecond);
    // Reads the zoom back from the canvas, so the caption shows the value after bounding, not the
    // one asked for.
    refresh();
}

// Writes two parallel lists ordered by start. Clips for slide 0 at 9.0 and slide 2 at 5.0 become
// starts {5.0, 9.0} and slides {2, 0}, so slides need not be ascending.
void LearnTimingDialog::save()
{
    if (m_timingKey.isEmpty())
        return;
    SongTiming timing;
    const TimingClips sorted = sortedClips();
    for (const TimingClip& clip : sorted) {
        timing.starts.append(clip.start);
        timing.slides.append(clip.slide);
    }
    saveSongTiming(m_timingKey, timing);
    accept();
}

// Has to follow each change to the clips, the history, the selection or the zoom, as nothing here
// updates itself. The slides and the next position are worked out once and handed to
// rebuildSlideList.
void LearnTimingDialog::refresh()
{
    const QList<Slide> slides = cueSlides();
    const int next = nextUnplacedSlide();
    m_countCaption->setText(tr("%1 / %2 slides").arg(m_clips.size()).arg(slides.size()));
    m_zoomCaption->setText(tr("%1 px/s").arg(int(m_canvas->pixelsPerSecond())));
    // Positions count from 0 and captions from 1, so next = 2 reads "Mark Slide 3".
    m_markButton->setText(next >= 0 ? tr("Mark Slide %1").arg(next + 1) : tr("All placed"));
    m_markButton->setEnabled(next >= 0);
    m_undoButton->setEnabled(!m_undoStack.isEmpty());
    m_redoButton->setEnabled(!m_redoStack.isEmpty());
    m_resetButton->setEnabled(!m_clips.isEmpty());
    m_deleteButton->setEnabled(m_selectedClipId != -1);
    // At least two marks are needed to save, besides a key to save under.
    m_saveButton->setEnabled(m_clips.size() >= 2 && !m_timingKey.isEmpty());

    rebuildSlideList(slides, next);
    // Measured after the rows are rebuilt, so that the hint reflects the new texts. A hint of 180
    // gives 210 + 16 = 226, one of 300 gives 316.
    const int width = std::max(m_slideList->sizeHint().width(), kSlidePanelWidth) + 16;
    if (width != m_slideScroll->width())
        m_slideScroll->setFixedWidth(width);

    m_canvas->applyMinimumWidth();
    m_canvas->update();
}

// Throws the old rows away and builds new ones, so widgets from an earlier call must not be kept.
// The value of next has to match the current clips.
void LearnTimingDialog::rebuildSlideList(const QList<Slide>& slides, int next)
{
    clearLayout(m_slideLayout);
    m_slideLayout->setContentsMargins(8, 8, 8, 8);
    m_slideLayout->setSpacing(3);
    for (int i = 0; i < int(slides.size()); ++i) {
        const auto found = std::find_if(m_clips.cbegin(), m_clips.cend(),
                                        [i](const TimingClip& clip) { return clip.slide == i; });
        // Points into m_clips, which must not change while the rows are built. If several clips
        // share a slide, the first one found is shown.
        const TimingClip* clip = found == m_clips.cend() ? nullptr : &*found;

        QString background = u"transparent"_s;
        // Selection outranks the plain placed tint. The next slide has no clip by definition, so
        // its case cannot clash with either.
        if (clip && clip->id == m_selectedClipId)
            background = u"rgba(90,140,255,0.25)"_s;
        else if (i == next)
            background = u"rgba(%1,%2,%3,0.16)"_s.arg(kAccent.red()).arg(kAccent.green()).arg(kAccent.blue());
        else if (clip)
            background = u"rgba(255,255,255,0.04)"_s;

        auto* row = new QWidget;
        row->setObjectName(u"SlideRow%1"_s.arg(i));
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(u"background:%1;border-radius:4px;"_s.arg(background));
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(6, 5, 6, 5);
        layout->setSpacing(6);

        // Padded to two digits: row 0 shows 01 and row 11 shows 12, while the object name keeps
        // the zero-based index.
        auto* number = makeMonoCaption(u"%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')), 9, 0, whiteAt(102));
        number->setFixedWidth(18);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(number);

        // One lookup of the cue's slides serves every row.
        auto* text = makeLabel(slideTextOf(slides, i), 11, whiteAt(clip ? 217 : 140), false);
        text->setTextFormat(Qt::PlainText);
        layout->addWidget(text, 1);

        QLabel* tail = nullptr;
        if (clip)
            tail = makeMonoCaption(formatTimelineTime(clip->start), 9, 0, kPlacedGreen);
        else if (i == next)
            tail = makeMonoCaption(tr("NEXT"), 8, 1, kAccent);
        else
            tail = makeMonoCaption(kDash, 9, 0, whiteAt(64));
        tail->setObjectName(u"SlideRowTail"_s);
        layout->addWidget(tail);

        m_slideLayout->addWidget(row);
    }
    // Takes up the spare height, so that a short list stays at the top instead of spreading out.
    m_slideLayout->addStretch();
}

// Runs on each tick and leaves refresh alone, which would rebuild the slide list ten times a
// second. Position 0 counts as playing; a negative one shows the hint to start detection.
void LearnTimingDialog::updatePlayhead()
{
    const double position = playheadPosition();
    const bool playing = position >= 0;
    // Restyling re-polishes the widget, so a style is set only when it changes.
    const auto restyle = [](QWidget* widget, const QString& style) {
        if (widget->styleSheet() != style)
            widget->setStyleSheet(style);
    };
    restyle(m_statusDot, u"background:%1;border-radius:4px;"_s.arg((playing ? kPlacedGreen : kDotIdle).name()));
    if (playing) {
        m_statusText->setText(tr("playhead %1").arg(formatTimelineTime(position)));
        restyle(m_statusText, u"color:rgba(255,255,255,217);background:transparent;"_s);
    } else {
        m_statusText->setText(tr("start detection (acoustic ID on) and play the recording"));
        restyle(m_statusText, u"color:%1;background:transparent;"_s.arg(kAmber.name()));
    }
    m_canvas->updatePlayhead();
}

// Space and the delete keys arrive here because the buttons refuse focus. Other keys go to
// QDialog, where Escape rejects the dialog and the marks are not saved.
void LearnTimingDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        markNextSlide();
        return;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        deleteSelectedClip();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace ryx
