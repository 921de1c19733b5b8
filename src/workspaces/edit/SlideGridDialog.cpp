/*
 * Shows one cue's slides as a grid of clickable thumbnails and takes the clicked one live. The
 * dialog keeps the cue's id and, in m_shown, the slides its tiles were made from. buildTiles draws
 * the grid from m_shown alone, once from the constructor and again from followCue, which runs on
 * presentationChanged and compares m_shown with the cue as it is now. A click goes to
 * takeStoredSlideLive, which works from ids and translates the slide's stored index into its place
 * in the played order before calling the engine.
 */
#include "workspaces/edit/SlideGridDialog.h"

#include "engine/KelvaneEngine.h"
#include "engine/navigation/ArrangedSlides.h"
#include "model/service/SlideMatch.h"
#include "panels/PanelWidgets.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/widgets/DialogChrome.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Gives the index of the first cue with this id, or -1 when the running order has none.
int runningOrderPosition(const KelvaneEngine& engine, const QString& cueId)
{
    for (qsizetype i = 0; i < engine.runningOrder.size(); ++i)
        if (engine.runningOrder.at(i).id == cueId)
            return int(i);
    return -1;
}

// The grid is modal but not frozen: a phone or live detection may reorder or edit the
// running order meanwhile, so the cue's place and the slide's are found again at the
// click. The engine clamps a played position it is given, so a slide the played order
// leaves out, or one gone, must take nothing live rather than a neighbour.
void takeStoredSlideLive(KelvaneEngine* engine, const QString& cueId, const QString& slideId)
{
    const int cuePosition = runningOrderPosition(*engine, cueId);
    if (cuePosition < 0)
        return;
    const QList<Slide>& slides = engine->runningOrder.at(cuePosition).slides;
    const auto stored = std::find_if(slides.cbegin(), slides.cend(), [&](const Slide& s) { return s.id == slideId; });
    if (stored == slides.cend())
        return;
    // The distance from the start of the list is the stored index, the number the played order
    // refers to.
    const int storedIndex = int(stored - slides.cbegin());
    // Turns a stored index into its first place in the played order. With a played order of 2, 0,
    // 2, stored slide 2 is at position 0 and stored slide 0 at position 1; stored slide 1 gives -1
    // and nothing goes live.
    const int playedPosition = int(arrangedSlideIndices(engine->runningOrder.at(cuePosition)).indexOf(storedIndex));
    if (playedPosition < 0)
        return;
    engine->goLive(cuePosition, playedPosition);
}

// setLayout hands the layout to the panel and makes the widgets already in it the panel's
// children, so a layout may be filled before it is passed in.
QWidget* makePanel(QLayout* layout)
{
    auto* panel = new QWidget;
    panel->setObjectName(u"RightPanel"_s);
    panel->setLayout(layout);
    return panel;
}

QToolButton* makeTile(const Theme& theme, const Slide& slide, int storedIndex)
{
    auto* tile = new QToolButton;
    tile->setObjectName(u"SlideTile"_s);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A tool button's size hint comes from its own icon and text, not from the layout inside it,
    // so the height is set by hand. The canvas (150), the two margins (6 each) and the spacing (6)
    // take 168 of the 196, which leaves 28 for the caption.
    tile->setMinimumHeight(196);
    tile->setStyleSheet(u"QToolButton#SlideTile{background:transparent;border:1px solid %1;border-radius:8px;padding:6px;}"
                        "QToolButton#SlideTile:hover{border-color:%2;}"_s
                            .arg(kDialogOutlineColor.name(), defaultAccentColor().name()));

    auto* layout = new QVBoxLayout(tile);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(6);

    auto* canvas = new SlideCanvasWidget;
    canvas->setTheme(theme);
    canvas->setSlide(slide);
    canvas->setHighlighted(true);
    canvas->setFixedHeight(150);
    // Lets clicks on the picture reach the tile, which is what emits clicked; the caption below
    // does the same.
    canvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(canvas);

    // Slides are counted from one for the reader: without a label, stored index 0 reads "Slide 1".
    const QString caption = slide.sectionLabel.isEmpty() ? u"Slide %1"_s.arg(storedIndex + 1) : slide.sectionLabel;
    auto* label = new QLabel(caption);
    // Keeps a label that contains markup from being shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(monoFontSpaced(9, 1));
    label->setStyleSheet(u"color:rgba(255,255,255,0.6);background:transparent;"_s);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(label);
    return tile;
}

} // namespace

SlideGridDialog::SlideGridDialog(KelvaneEngine* engine, const QString& cueId, QWidget* parent)
    : QDialog(parent)
    , m_engine(engine)
    , m_cueId(cueId)
{
    setWindowTitle(tr("Slide Grid"));
    setMinimumSize(900, 620);
    setStyleSheet(dialogStyleSheet(kDialogBackground));

    // May be null; the dialog then opens with a general title and no tiles.
    const Cue* cue = engine->cueById(cueId);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(24, 16, 24, 12);
    auto* title = new QLabel(cue ? cue->title : tr("Slide Grid"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(semiBoldFont(20));
    title->setStyleSheet(u"color:white;"_s);
    header->addWidget(title);
    header->addSpacing(8);
    m_count = new QLabel;
    m_count->setFont(monoFontSpaced(10, 1));
    m_count->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
    header->addWidget(m_count);
    header->addStretch();
    layout->addWidget(makePanel(header));
    layout->addWidget(makeDivider(true));

    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_grid = new QGridLayout;
    m_grid->setContentsMargins(24, 24, 24, 24);
    m_grid->setHorizontalSpacing(16);
    m_grid->setVerticalSpacing(16);
    // Equal stretch on all three columns keeps a tile at a third of the width even when the cue
    // has just one or two slides.
    for (int column = 0; column < 3; ++column)
        m_grid->setColumnStretch(column, 1);
    // Must be set before buildTiles, which reads it, as it does m_grid and m_count created above.
    m_shown = cue ? cue->slides : QList<Slide>();
    buildTiles();
    scroll->setWidget(makePanel(m_grid));
    m_notice = new QLabel;
    m_notice->setObjectName(u"SlideGridNotice"_s);
    m_notice->setWordWrap(true);
    m_notice->setFont(uiFont(12));
    m_notice->setStyleSheet(u"color:#ffc14d;padding:8px 24px;"_s);
    // Hidden until followCue has a change to report.
    m_notice->hide();
    layout->addWidget(m_notice);
    layout->addWidget(scroll, 1);
    layout->addWidget(makeDivider(true));

    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(24, 12, 24, 12);
    auto* hint = new QLabel(tr("Click a slide to take it live."));
    hint->setFont(monoFontSpaced(9, 1));
    hint->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
    footer->addWidget(hint);
    footer->addStretch();
    auto* done = new QPushButton(tr("Done"));
    done->setObjectName(u"Primary"_s);
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(u"QPushButton#Primary{background:%1;color:white;border:none;border-radius:8px;padding:6px 18px;}"_s
                            .arg(defaultAccentColor().name()));
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
    footer->addWidget(done);
    layout->addWidget(makePanel(footer));

    // Connected at the end, when the members followCue uses have all been created.
    connect(engine, &KelvaneEngine::presentationChanged, this, &SlideGridDialog::followCue);
}

SlideGridDialog::~SlideGridDialog() = default;

void SlideGridDialog::buildTiles()
{
    clearLayout(m_grid);
    // A grid layout does not give rows back when it is emptied, so the stretch row of the last
    // build is still there and would pull the new rows apart.
    for (int row = 0; row < m_grid->rowCount(); ++row)
        m_grid->setRowStretch(row, 0);
    const int count = int(m_shown.size());
    m_count->setText(tr("%n slide(s)", nullptr, count));
    for (int j = 0; j < count; ++j) {
        QToolButton* tile = makeTile(m_engine->activeTheme, m_shown.at(j), j);
        // The handler holds its own copies of the ids, so it does not depend on m_shown, which
        // followCue may replace.
        connect(tile, &QToolButton::clicked, this,
                [engine = m_engine, cueId = m_cueId, id = m_shown.at(j).id] { takeStoredSlideLive(engine, cueId, id); });
        // Fills row by row: the slide at index 4 goes to row 1, column 1.
        m_grid->addWidget(tile, j / 3, j % 3);
    }
    // One extra row below the tiles takes the spare height and keeps them at the top. Seven slides
    // fill rows 0 to 2, so row 3 stretches; the next build clears that and stretches row 4.
    m_grid->setRowStretch(m_grid->rowCount(), 1);
}

// presentationChanged may come for changes that leave this cue's slides alone, so nothing is
// rebuilt while they match. A removed cue counts as having no slides: its tiles go and the notice
// says why, and later signals then compare empty with empty and leave that notice standing.
void SlideGridDialog::followCue()
{
    const Cue* cue = m_engine->cueById(m_cueId);
    const QList<Slide> current = cue ? cue->slides : QList<Slide>();
    if (sameSlides(m_shown, current))
        return;
    // Stored before the rebuild, because buildTiles draws from m_shown and not from the cue.
    m_shown = current;
    buildTiles();
    m_notice->setText(cue ? tr("These slides were changed elsewhere while the grid was open. The grid now shows "
                               "them as they are.")
                          : tr("This cue was removed from the cue plan while the grid was open."));
    m_notice->show();
}

} // namespace ryx
