#include "workspaces/edit/EditWorkspace.h"

#include "editors/ReflowEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenResolution.h"
#include "model/service/CueNames.h"
#include "model/service/SlideMatch.h"
#include "model/theme/Theme.h"
#include "model/theme/ThemeContent.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/canvas/SlideThumbWidget.h"
#include "render/scene/SceneComposition.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"
#include "workspaces/edit/CueKindIcon.h"
#include "workspaces/edit/ShownCueWords.h"
#include "workspaces/edit/SlideEditDialog.h"
#include "workspaces/edit/SlideGridDialog.h"
#include "workspaces/edit/SlideSummary.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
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
// The verdicts kept for one theme: a few long songs' worth.
constexpr qsizetype kMaxVerdicts = 2048;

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

// What a content lower third would show of a slide, as one key.
QString lowerThirdKey(const ThemeContent& content)
{
    const QChar unit(0x1F);
    const QChar record(0x1E);
    const QStringList parts = {content.kind,      content.lyrics,
                               content.section,   content.verse,
                               content.reference, content.translation,
                               content.verses.join(record), content.translations.join(record)};
    return parts.join(unit);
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

QString argb(QRgb rgba)
{
    return QColor::fromRgba(rgba).name(QColor::HexArgb);
}

// The tiles' colours in one sheet on their grid, each part picked by its name and the
// section and border colours by a property naming the colour: a sheet per widget would be
// parsed and matched again for each of the several hundred widgets a long song has.
QString tileSheet(const QList<EditWorkspace::SlideTileView>& views)
{
    QString sheet = u"QLabel#TileNumber{color:%1;background:transparent;}"
                    u"QLabel#TileSkip{color:white;background:rgba(255,255,255,0.18);border-radius:4px;padding:1px 4px;}"
                    u"QLabel#TileTooLong{color:#FFB400;border:1px solid rgba(255,180,0,0.7);border-radius:4px;"
                    u"padding:1px 4px;background:transparent;}"
                    u"QLabel#TileSummary{color:rgba(255,255,255,0.85);}"
                    u"QLabel#TileSummarySkipped{color:rgba(255,255,255,0.4);}"_s.arg(
                        kQuietCaption.name(QColor::HexArgb));
    QList<QRgb> borders;
    QList<QRgb> captions;
    for (const EditWorkspace::SlideTileView& view : views) {
        if (!borders.contains(view.border))
            borders.append(view.border);
        if (!view.caption.isEmpty() && !captions.contains(view.captionColor))
            captions.append(view.captionColor);
    }
    for (QRgb border : std::as_const(borders)) {
        sheet += u"QToolButton#SlideTile[tint=\"%1\"]{background:%2;border:1px solid %3;border-left:3px solid %1;"
                 u"border-radius:8px;text-align:left;padding:0;}"_s.arg(argb(border), QColor(26, 26, 26).name(),
                                                                       QColor(42, 42, 42).name());
    }
    for (QRgb caption : std::as_const(captions))
        sheet += u"QLabel#TileSection[tint=\"%1\"]{color:%1;background:transparent;}"_s.arg(argb(caption));
    return sheet;
}

EditWorkspace::SlideTileView tileView(const Slide& slide, bool tooLong)
{
    EditWorkspace::SlideTileView view;
    view.caption = slide.kind == SlideKind::Scripture ? slide.reference : slide.sectionLabel;
    // The section colour, not the tile's accent: a slide's own label colour is the border's
    // alone.
    view.captionColor = view.caption.isEmpty() ? 0 : sectionLabelColor(view.caption).rgba();
    view.caption = view.caption.toUpper();
    view.border = slideTileColor(slide).rgba();
    view.summary = slideSummaryText(slide);
    view.disabled = slide.disabled;
    view.tooLong = tooLong;
    const bool media = slideHasMedia(slide);
    view.video = media && slide.kind == SlideKind::Video;
    view.photo = media && !view.video;
    view.pencil = slide.kind == SlideKind::Text;
    return view;
}

// Labels are made under the tile they show in: one moved there afterwards is styled again.
QLabel* tileLabel(QWidget* tile, const QString& objectName, const QFont& font, const QString& text)
{
    auto* label = new QLabel(tile);
    label->setObjectName(objectName);
    label->setFont(font);
    setPlainLabelText(label, text);
    return label;
}

QLabel* tileMark(QWidget* tile, const QString& icon, const QColor& color)
{
    auto* label = new QLabel(tile);
    label->setPixmap(fadedSvgPixmap(icon, color, 12));
    return label;
}

// One tile: position, section caption, badges and media marks over the summary. The
// caller wires its click and menu.
QToolButton* slideTile(QWidget* grid, const EditWorkspace::SlideTileView& view, int position)
{
    auto* tile = new QToolButton(grid);
    tile->setObjectName(u"SlideTile"_s);
    tile->setProperty("tint", argb(view.border));
    tile->setCursor(Qt::PointingHandCursor);
    tile->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(tile);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(tileLabel(tile, u"TileNumber"_s, monoFontSpaced(9, 1), QString::number(position + 1)));
    if (!view.caption.isEmpty()) {
        QLabel* caption = tileLabel(tile, u"TileSection"_s, monoFontSpaced(9, 1), view.caption);
        caption->setProperty("tint", argb(view.captionColor));
        header->addWidget(caption);
    }
    header->addStretch();
    if (view.disabled)
        header->addWidget(tileLabel(tile, u"TileSkip"_s, monoFontSpaced(8, 1), EditWorkspace::tr("SKIP")));
    if (view.tooLong) {
        QLabel* warning = tileLabel(tile, u"TileTooLong"_s, monoFontSpaced(8, 1), EditWorkspace::tr("TOO LONG"));
        warning->setToolTip(EditWorkspace::tr("Too long for a lower third. Right-click → Split in Two."));
        header->addWidget(warning);
    }
    if (view.photo || view.video)
        header->addWidget(tileMark(tile, view.video ? u"play.rectangle"_s : u"photo"_s, QColor(255, 255, 255, 150)));
    if (view.pencil)
        header->addWidget(tileMark(tile, u"pencil"_s, QColor(255, 255, 255, 128)));
    column->addLayout(header);

    QLabel* body = tileLabel(tile, view.disabled ? u"TileSummarySkipped"_s : u"TileSummary"_s, uiFont(13),
                             view.summary);
    body->setWordWrap(true);
    body->setMinimumHeight(70);
    body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    column->addWidget(body);
    return tile;
}

} // namespace

bool EditWorkspace::tooLongForLowerThird(const Slide& slide, CueKind kind, const Theme& judge)
{
    const std::optional<ThemeContent> content = contentLowerThirdText(slide, kind);
    if (!content)
        return false;
    const QString key = lowerThirdKey(*content);
    const auto found = tooLongVerdicts.constFind(key);
    if (found != tooLongVerdicts.cend())
        return *found;
    const bool overflows = contentLowerThirdOverflows(*content, judge);
    tooLongVerdicts.insert(key, overflows);
    return overflows;
}

QWidget* EditWorkspace::makeDetailHeader(const QString& cueId, const QString& title, int kind)
{
    auto* header = new QWidget;
    header->setObjectName(u"CenterStage"_s);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(16, 16, 16, 16);
    headerRow->setSpacing(8);
    headerRow->addWidget(makeIconLabel(cueKindIcon(kind), kAccent, 15));
    auto* titleLabel = new QLabel;
    setPlainLabelText(titleLabel, title);
    titleLabel->setFont(semiBoldFont(18));
    titleLabel->setStyleSheet(u"color:white;"_s);
    headerRow->addWidget(titleLabel);
    const Cue* cue = engine->cueById(cueId);
    headerRow->addWidget(makeMonoCaption(cue ? shownCueKind(*cue).toUpper() : QString(), 9, 1.5, kQuietCaption));
    headerRow->addStretch();
    // The dialogs open once control is back in the event loop, so no button of the pane
    // they may rebuild is on the stack while they run.
    if (CueKind(kind) == CueKind::Song) {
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
    QPushButton* grid = headerButton(tr("Slide Grid…"), tr("Full slide-grid view — click a slide to take it live."));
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
    return header;
}

void EditWorkspace::fillSlideTiles(QWidget* tiles, const QString& cueId, const QList<SlideTileView>& views)
{
    // The sheet goes on before the tiles, which are then styled once, as they are first shown.
    tiles->setStyleSheet(tileSheet(views));
    auto* gridLayout = new QGridLayout(tiles);
    gridLayout->setContentsMargins(16, 16, 16, 16);
    gridLayout->setHorizontalSpacing(12);
    gridLayout->setVerticalSpacing(12);
    for (int c = 0; c < 3; ++c)
        gridLayout->setColumnStretch(c, 1);
    const qsizetype count = views.size();
    for (int i = 0; i < count; ++i) {
        const SlideTileView& view = views.at(i);
        QToolButton* tile = slideTile(tiles, view, i);
        const bool hasMedia = view.photo || view.video;
        connect(tile, &QToolButton::clicked, this, [this, cueId, i] { editSlide(cueId, i); });
        tile->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(tile, &QWidget::customContextMenuRequested, this,
                [this, cueId, i, tile, hasMedia](const QPoint& pos) { showSlideMenu(cueId, i, tile, hasMedia, pos); });
        gridLayout->addWidget(tile, i / 3, i % 3);
    }
    gridLayout->setRowStretch(int(count / 3) + 1, 1);
}

void EditWorkspace::showDetail()
{
    const Cue* cue = selectedCueId.isEmpty() ? nullptr : engine->cueById(selectedCueId);
    QList<SlideTileView> views;
    if (cue) {
        const Theme* judge = lowerThirdJudge(*engine);
        const QByteArray judgeText =
            judge ? QJsonDocument(themeToJson(*judge)).toJson(QJsonDocument::Compact) : QByteArray();
        if (judgeText != verdictTheme || tooLongVerdicts.size() > kMaxVerdicts) {
            verdictTheme = judgeText;
            tooLongVerdicts.clear();
        }
        views.reserve(cue->slides.size());
        for (const Slide& slide : cue->slides)
            views.append(tileView(slide, judge && tooLongForLowerThird(slide, cue->kind, *judge)));
    }

    // A change that leaves the cue's pane as it shows keeps its tiles: only the header is
    // made anew, so no button of the old one outlives a change that came while its dialog was
    // open.
    QWidget* shown = detailArea->widget();
    if (cue && shown && paneHeader && paneCueId == cue->id && paneTitle == cue->title
        && paneKind == int(cue->kind) && paneTiles == views) {
        QWidget* header = makeDetailHeader(cue->id, cue->title, int(cue->kind));
        delete shown->layout()->replaceWidget(paneHeader, header);
        paneHeader->hide();
        paneHeader->deleteLater();
        paneHeader = header;
        header->show();
        return;
    }

    // A new pane comes in a scroll area of its own, made under its final parent and filled
    // before it shows. The old pane then goes with its area as it is: taken out of its area,
    // each of its several hundred widgets would be styled again on the way out.
    QScrollArea* area = makeDetailArea(detailHolder);
    auto* content = new QWidget(area->viewport());
    content->setObjectName(u"CenterStage"_s);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    paneHeader = nullptr;
    paneCueId.clear();
    paneTiles.clear();
    if (!cue) {
        addPlaceholder(column);
    } else {
        paneCueId = cue->id;
        paneTitle = cue->title;
        paneKind = int(cue->kind);
        paneHeader = makeDetailHeader(cue->id, cue->title, paneKind);
        column->addWidget(paneHeader);
        column->addWidget(makeDivider(true));
        auto* tiles = new QWidget(content);
        tiles->setObjectName(u"CenterStage"_s);
        fillSlideTiles(tiles, cue->id, views);
        column->addWidget(tiles, 1);
        paneTiles = std::move(views);
    }
    // Sized as the one it replaces, the pane at the width it will show at: a pane the area
    // sized itself would first be laid out at its preferred size, every summary with it.
    area->setGeometry(detailArea->geometry());
    content->resize(detailArea->viewport()->size());
    area->setWidget(content);
    replaceDetailArea(area);
}

QScrollArea* EditWorkspace::makeDetailArea(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

void EditWorkspace::replaceDetailArea(QScrollArea* area)
{
    delete detailHolder->layout()->replaceWidget(detailArea, area);
    // The replaced pane is deleted later: a rebuild may come from one of its own tiles or
    // their menus. The shown one comes first among the holder's children, so a search of
    // the page meets it before the one going away.
    detailArea->hide();
    detailArea->deleteLater();
    area->lower();
    area->show();
    detailArea = area;
}

void EditWorkspace::editSlide(const QString& cueId, int position)
{
    // Run from the event loop: the tile clicked or the menu chosen may be rebuilt while the
    // dialog is open, and must not be on the stack when its deletion comes.
    QTimer::singleShot(0, this, [this, cueId, position] {
        const Cue* cue = engine->cueById(cueId);
        if (!cue || position < 0 || position >= cue->slides.size())
            return;
        const QList<Slide> seen = cue->slides;
        const Slide opened = seen.at(position);
        SlideEditDialog dialog(opened, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        // The cue may change or go while the dialog is open: the commit finds the slide
        // again (by id, or in a cue rebuilt with new ids), and says so when it cannot, or
        // when the slide was changed elsewhere meanwhile, instead of writing over it.
        const Cue* now = engine->cueById(cueId);
        int at = -1;
        if (now && opened.id.isEmpty()) { // a slide without an id is known by its place alone
            at = position < now->slides.size() ? position : -1;
        } else if (now) {
            const QHash<QString, QString> seenIdOf = matchSeenSlides(seen, now->slides);
            for (qsizetype i = 0; i < now->slides.size(); ++i) {
                if (seenIdOf.value(now->slides.at(i).id) == opened.id)
                    at = int(i);
            }
        }
        if (at < 0) {
            QMessageBox box(QMessageBox::Information, tr("Edit Slide"),
                            tr("This slide was removed while you were editing it, so your edit was not saved."),
                            QMessageBox::Ok, this);
            box.exec();
            return;
        }
        if (!drawsAlike(now->slides.at(at), opened)) {
            QMessageBox box(QMessageBox::Question, tr("Edit Slide"),
                            tr("This slide was changed elsewhere while you were editing it."), QMessageBox::NoButton,
                            this);
            box.setInformativeText(tr("Save your version over that change, or keep the other change?"));
            QPushButton* mine = box.addButton(tr("Save My Version"), QMessageBox::AcceptRole);
            box.addButton(tr("Keep the Other Change"), QMessageBox::RejectRole);
            box.exec();
            if (box.clickedButton() != mine)
                return;
            // Looked up again: the cue may have gone while the question was open.
            now = engine->cueById(cueId);
            if (!now || at >= now->slides.size())
                return;
        }
        engine->updateSongSection(cueId, at, dialog.lines(), dialog.sectionLabel());
    });
}

} // namespace ryx
