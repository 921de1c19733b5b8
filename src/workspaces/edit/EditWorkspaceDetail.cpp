#include "workspaces/edit/EditWorkspace.h"

#include "editors/ReflowEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenResolution.h"
#include "model/service/CueNames.h"
#include "model/theme/ThemeContent.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/canvas/SlideThumbWidget.h"
#include "render/scene/SceneComposition.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/edit/CueKindIcon.h"
#include "workspaces/edit/SlideEditDialog.h"
#include "workspaces/edit/SlideGridDialog.h"
#include "workspaces/edit/SlideSummary.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QColor kAccent(200, 16, 46);
const QColor kQuietCaption(255, 255, 255, 102);

// The theme that judges whether a slide is too long for a content lower third: that of the
// first screen whose theme has content lower thirds switched on. Null when none has.
const Theme* lowerThirdJudge(const KelvaneEngine& engine)
{
    for (const Screen& screen : engine.screenModel.screens) {
        const Theme& theme = themeForScreen(engine, screen.id);
        if (theme.contentLowerThirds && theme.contentLowerThirds->enabled)
            return &theme;
    }
    return nullptr;
}

bool tooLongForLowerThird(const Slide& slide, CueKind kind, const Theme* judge)
{
    if (!judge)
        return false;
    const std::optional<ThemeContent> content = contentLowerThirdText(slide, kind);
    return content && contentLowerThirdOverflows(*content, *judge);
}

// The icon drawn at the colour's alpha: tinting alone paints it opaque.
QLabel* iconLabel(const QString& name, const QColor& color, int size)
{
    auto* label = new QLabel;
    label->setPixmap(fadedSvgPixmap(name, color, size));
    return label;
}

bool slideHasMedia(const Slide& slide)
{
    return !slide.source.isEmpty() || slide.kind == SlideKind::Image || slide.kind == SlideKind::Video;
}

QPushButton* headerButton(const QString& text, const QString& toolTip)
{
    auto* button = new QPushButton(text);
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(uiFont(12));
    return button;
}

void addPlaceholder(QVBoxLayout* column)
{
    auto* placeholder = new QVBoxLayout;
    placeholder->setContentsMargins(24, 24, 24, 24);
    placeholder->setSpacing(12);
    placeholder->addWidget(iconLabel(u"pencil"_s, QColor(255, 255, 255, 64), 28));
    auto* heading = new QLabel(EditWorkspace::tr("Pick a cue to edit"));
    heading->setFont(semiBoldFont(22));
    heading->setStyleSheet(u"color:rgba(255,255,255,0.75);"_s);
    placeholder->addWidget(heading);
    auto* hint = new QLabel(EditWorkspace::tr("Edit is the authoring surface. Click any cue on the left to inspect or "
                                              "rewrite its slides; the live cursor is never disturbed."));
    hint->setFont(uiFont(13));
    hint->setWordWrap(true);
    hint->setStyleSheet(u"color:rgba(255,255,255,0.45);"_s);
    placeholder->addWidget(hint);
    placeholder->addStretch();
    column->addLayout(placeholder);
}

QLabel* badge(const QString& text, const QColor& color, const QString& style)
{
    QLabel* label = makeMonoCaption(text, 8, 1, color);
    label->setStyleSheet(style);
    return label;
}

// One tile: position, section caption, badges and media marks over the summary. The
// caller wires its click and menu.
QToolButton* slideTile(const Slide& slide, int position, bool tooLong)
{
    const bool scripture = slide.kind == SlideKind::Scripture;
    const QString label = scripture ? slide.reference : slide.sectionLabel;

    auto* tile = new QToolButton;
    tile->setObjectName(u"SlideTile"_s);
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tile->setStyleSheet(u"QToolButton#SlideTile{background:%1;border:1px solid %2;border-left:3px solid %3;"
                        "border-radius:8px;text-align:left;padding:0;}"_s
                            .arg(QColor(26, 26, 26).name(), QColor(42, 42, 42).name(),
                                 slideTileColor(slide).name(QColor::HexArgb)));
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(makeMonoCaption(QString::number(position + 1), 9, 1, kQuietCaption));
    if (!label.isEmpty()) {
        // The section colour, not the tile's accent: a slide's own label colour is the
        // border's alone.
        header->addWidget(makePanelCaption(label.toUpper(), 9, 1, sectionLabelColor(label), false));
    }
    header->addStretch();
    if (slide.disabled) {
        header->addWidget(badge(EditWorkspace::tr("SKIP"), Qt::white,
                                u"color:white;background:rgba(255,255,255,0.18);border-radius:4px;padding:1px 4px;"_s));
    }
    if (tooLong) {
        QLabel* warning = badge(EditWorkspace::tr("TOO LONG"), QColor(255, 180, 0),
                                u"color:#FFB400;border:1px solid rgba(255,180,0,0.7);border-radius:4px;"
                                "padding:1px 4px;background:transparent;"_s);
        warning->setToolTip(EditWorkspace::tr("Too long for a lower third. Right-click → Split in Two."));
        header->addWidget(warning);
    }
    if (slideHasMedia(slide)) {
        header->addWidget(iconLabel(slide.kind == SlideKind::Video ? u"play.rectangle"_s : u"photo"_s,
                                    QColor(255, 255, 255, 150), 12));
    }
    if (slide.kind == SlideKind::Text)
        header->addWidget(iconLabel(u"pencil"_s, QColor(255, 255, 255, 128), 12));
    column->addLayout(header);

    auto* body = new QLabel;
    setPlainLabelText(body, slideSummaryText(slide));
    body->setFont(uiFont(13));
    body->setWordWrap(true);
    body->setStyleSheet(u"color:rgba(255,255,255,%1);"_s.arg(slide.disabled ? u"0.4"_s : u"0.85"_s));
    body->setMinimumHeight(70);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(body);
    return tile;
}

} // namespace

void EditWorkspace::showDetail()
{
    auto* content = new QWidget;
    content->setObjectName(u"CenterStage"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    const Cue* cue = selectedCueId.isEmpty() ? nullptr : engine->cueById(selectedCueId);
    if (!cue) {
        addPlaceholder(column);
    } else {
        const QString cueId = cue->id;
        auto* header = new QWidget;
        header->setObjectName(u"CenterStage"_s);
        auto* headerRow = new QHBoxLayout(header);
        headerRow->setContentsMargins(16, 16, 16, 16);
        headerRow->setSpacing(8);
        headerRow->addWidget(makeIconLabel(cueKindIcon(int(cue->kind)), kAccent, 15));
        auto* title = new QLabel;
        setPlainLabelText(title, cue->title);
        title->setFont(semiBoldFont(18));
        title->setStyleSheet(u"color:white;"_s);
        headerRow->addWidget(title);
        headerRow->addWidget(makeMonoCaption(cueKindName(cue->kind).toUpper(), 9, 1.5, kQuietCaption));
        headerRow->addStretch();
        // The dialogs open once control is back in the event loop, so no button of the pane
        // they may rebuild is on the stack while they run.
        if (cue->kind == CueKind::Song) {
            QPushButton* reflow = headerButton(tr("Reflow…"), tr("In-place lyric editor with per-section slides."));
            connect(reflow, &QPushButton::clicked, this, [this, cueId] {
                QTimer::singleShot(0, this, [this, cueId] {
                    if (!engine->cueById(cueId))
                        return;
                    ReflowEditorDialog dialog(engine, this, cueId);
                    dialog.exec();
                });
            });
            headerRow->addWidget(reflow);
        }
        QPushButton* grid =
            headerButton(tr("Slide Grid…"), tr("Full slide-grid view — click a slide to take it live."));
        connect(grid, &QPushButton::clicked, this, [this, cueId] {
            QTimer::singleShot(0, this, [this, cueId] {
                SlideGridDialog dialog(engine, cueId, this);
                dialog.exec();
            });
        });
        headerRow->addWidget(grid);
        QPushButton* edit = headerButton(tr("Edit Cue…"), tr("Edit this cue's title, kind, and slides."));
        connect(edit, &QPushButton::clicked, this, [this, cueId] { openCueEditor(cueId); });
        headerRow->addWidget(edit);
        column->addWidget(header);
        column->addWidget(makeDivider(true));

        auto* tiles = new QWidget;
        tiles->setObjectName(u"CenterStage"_s);
        auto* gridLayout = new QGridLayout(tiles);
        gridLayout->setContentsMargins(16, 16, 16, 16);
        gridLayout->setHorizontalSpacing(12);
        gridLayout->setVerticalSpacing(12);
        for (int c = 0; c < 3; ++c)
            gridLayout->setColumnStretch(c, 1);
        const Theme* judge = lowerThirdJudge(*engine);
        const qsizetype count = cue->slides.size();
        for (int i = 0; i < count; ++i) {
            const Slide& slide = cue->slides.at(i);
            QToolButton* tile = slideTile(slide, i, tooLongForLowerThird(slide, cue->kind, judge));
            const bool hasMedia = slideHasMedia(slide);
            connect(tile, &QToolButton::clicked, this, [this, cueId, i] { editSlide(cueId, i); });
            tile->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(tile, &QWidget::customContextMenuRequested, this,
                    [this, cueId, i, tile, hasMedia](const QPoint& pos) {
                        showSlideMenu(cueId, i, tile, hasMedia, pos);
                    });
            gridLayout->addWidget(tile, i / 3, i % 3);
        }
        gridLayout->setRowStretch(int(count / 3) + 1, 1);
        column->addWidget(tiles, 1);
    }

    // The replaced pane is deleted later: a rebuild may come from one of its own tiles or
    // their menus.
    if (QWidget* old = detailArea->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    detailArea->setWidget(content);
}

void EditWorkspace::editSlide(const QString& cueId, int position)
{
    // Run from the event loop: the tile clicked or the menu chosen may be rebuilt while the
    // dialog is open, and must not be on the stack when its deletion comes.
    QTimer::singleShot(0, this, [this, cueId, position] {
        const Cue* cue = engine->cueById(cueId);
        if (!cue || position < 0 || position >= cue->slides.size())
            return;
        SlideEditDialog dialog(cue->slides.at(position), this);
        // The cue may change or go while the dialog is open: the commit finds it by id.
        if (dialog.exec() == QDialog::Accepted)
            engine->updateSongSection(cueId, position, dialog.lines(), dialog.sectionLabel());
    });
}

} // namespace ryx
