/*
 * Draws the live slide on a canvas and keeps a header, a line about what follows and a strip of
 * clickable tiles in step with the engine. Engine signals lead to refresh(), which updates the
 * canvas first, then the texts, then the strip; the strip relies on the theme snapshot that the
 * canvas step stores. Decoder frames go straight to the canvas without a refresh. Strip tiles are
 * painted by the free functions here and reused from one rebuild to the next through a content
 * hash. A tile whose picture is still being rendered is painted without it, and a later queued
 * rebuild fills it in.
 */
#include "panels/workspaces/StageWorkspace.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "model/service/Cue.h"
#include "model/theme/Theme.h"
#include "panels/CueKindIcon.h"
#include "panels/PanelColors.h"
#include "panels/PanelWidgets.h"
#include "panels/PlainText.h"
#include "render/canvas/SlideCanvasWidget.h"
#include "render/canvas/SlideThumbWidget.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Logical pixels; paintStripPixmap multiplies by the pixel ratio, and the list's icon size uses
// the same value so that tiles are shown unscaled.
constexpr QSize kStripTile{140, 80};

// An image or video slide with an empty source counts as no picture, so its tile takes the text
// branch and shows the kind's name instead.
bool isMediaWithSource(const Slide& slide)
{
    return (slide.kind == SlideKind::Image || slide.kind == SlideKind::Video) && !slide.source.isEmpty();
}

// mid() clamps to the list's length, so a slide with one line or none gives that line or an empty
// string.
QString firstTwoLines(const Slide& slide)
{
    return slide.lines.mid(0, 2).join(u' ');
}

// What the NEXT bar says of a slide.
QString nextSlideText(const Slide& slide)
{
    switch (slide.kind) {
    case SlideKind::Scripture:
        return slide.reference;
    case SlideKind::Video:
        return u"\u25B6 Video"_s;
    case SlideKind::Image:
        return u"\U0001F5BC Image"_s;
    case SlideKind::Blank:
        return u"\u2014"_s;
    case SlideKind::Text:
        break;
    }
    return firstTwoLines(slide);
}

// Differs from nextSlideText for scripture: the tile's caption already holds the reference, so the
// body shows the first verse line, cut to 60 characters, and falls back to the reference when
// there are no lines.
QString stripBodyText(const Slide& slide)
{
    switch (slide.kind) {
    case SlideKind::Scripture:
        return slide.lines.isEmpty() ? slide.reference : slide.lines.first().left(60);
    case SlideKind::Image:
        return u"\U0001F5BC Image"_s;
    case SlideKind::Video:
        return u"\u25B6 Video"_s;
    case SlideKind::Blank:
        return u"\u2014"_s;
    case SlideKind::Text:
        break;
    }
    return firstTwoLines(slide);
}

// The cast gives null when there is no application object or it is not a GUI one; the ratio is
// then 1.
qreal applicationPixelRatio()
{
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return gui ? gui->devicePixelRatio() : 1.0;
}

// Identifies a tile by everything that changes its look except the theme and the pixel ratio;
// rebuildSlideStrip drops all kept pixmaps when one of those two changes. A field newly drawn by
// paintStripPixmap must be added here too, or stale tiles are reused.
QByteArray stripPixmapKey(const Slide& slide, int index, bool live, bool rightToLeft)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The separator byte after each field keeps neighbours apart: without it a section label "ab"
    // with reference "c" would hash like "a" with "bc".
    const auto add = [&hash](const QString& text) {
        hash.addData(text.toUtf8());
        hash.addData(QByteArrayView("\x1f", 1));
    };
    add(QString::number(int(slide.kind)));
    add(slide.lines.join(u'\n'));
    add(slide.sectionLabel);
    add(slide.reference);
    add(slide.translation);
    add(slide.verses.join(u'\n'));
    add(slide.source);
    add(QString::number(int(slide.fit)));
    add(slide.creditLine);
    add(slide.labelColor);
    // The index counts because a slide without a caption shows its number, and the live flag
    // because it changes the colours. On a step from slide 2 to 3 just those two keys change.
    add(u"%1 %2 %3 %4"_s.arg(index).arg(live).arg(rightToLeft).arg(slide.isSongSlide));
    return hash.result();
}

// The centre of the slide's preview scaled to cover `device` pixels. Kept, since a slide
// step redraws the tiles that go live and idle, and the scaling is most of their cost.
QImage stripCover(const Slide& slide, const Theme& theme, QSize device)
{
    static QCache<QByteArray, QImage> covers(4096); // KiB: about 90 tiles of 140 x 80
    // The device size is part of the key, so covers made for different pixel ratios do not stand
    // in for each other.
    QByteArray key = slideThumbnailKey(slide, theme);
    key += QByteArray::number(device.width()) + 'x' + QByteArray::number(device.height());
    // The cache owns the object and may delete it on a later insert, so a QImage is returned by
    // value; that shares the pixels and copies none.
    if (const QImage* kept = covers.object(key))
        return *kept;
    const QImage preview = slideThumbnailImage(slide, theme);
    // A failed preview is not cached, so the next call tries again; the caller paints a plain card
    // instead.
    if (preview.isNull())
        return {};
    // Expanding makes the picture at least as large as the tile on both sides, and the surplus is
    // cut evenly. A 1920 x 1080 preview for a 140 x 80 tile scales to 142 x 80, and the copy
    // starts at x = 1.
    const QImage scaled = preview.scaled(device, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage cover = scaled.copy(QRect(
        QPoint((scaled.width() - device.width()) / 2, (scaled.height() - device.height()) / 2), device));
    // The cost is in KiB to match the cache's limit. The added 1 makes up for the integer
    // division, so even a tiny image costs something: 140 x 80 at 4 bytes a pixel is 44800 bytes,
    // which costs 44.
    covers.insert(key, new QImage(cover), int(cover.sizeInBytes() / 1024 + 1));
    return cover;
}

// One tile of the strip, 140 x 80 logical pixels: pictures through the shared thumbnail
// cache (left out while `withCover` is false), everything else painted directly.
QPixmap paintStripPixmap(const Slide& slide, int index, bool live, const Theme& theme, bool withCover)
{
    // The pixmap is allocated in device pixels and then told its ratio, so all drawing below stays
    // in logical units. At a ratio of 1.5 it holds 210 x 120 pixels, while the painter still sees
    // 140 x 80.
    const qreal ratio = applicationPixelRatio();
    const QRectF area(QPointF(0, 0), QSizeF(kStripTile));
    QPixmap pixmap(QSize(qRound(kStripTile.width() * ratio), qRound(kStripTile.height() * ratio)));
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(area, 4, 4);
    // The clip rounds the corners of the picture, the card and the colour bar alike; it stays on
    // until the border is drawn.
    painter.setClipPath(shape);

    // Scripture is captioned with its reference and other slides with their section label. When
    // that text is empty the one-based position is used, so index 0 reads "1".
    const QString caption =
        (slide.kind == SlideKind::Scripture ? slide.reference : slide.sectionLabel).isEmpty()
            ? QString::number(index + 1)
            : (slide.kind == SlideKind::Scripture ? slide.reference : slide.sectionLabel).toUpper();
    const QColor tileColor = slideTileColor(slide);
    // Letter spacing is left out for right-to-left languages.
    const QFont captionFont = monoFontSpaced(9, 1.5);
    const QFontMetricsF captionMetrics(captionFont);

    // On a picture the caption gets a translucent dark badge as wide as its text, to stay readable
    // over any image. The live state shows only in the border here, while the text branch also
    // changes its background and text colours.
    if (isMediaWithSource(slide)) {
        const QImage cover = withCover ? stripCover(slide, theme, pixmap.size()) : QImage();
        if (!cover.isNull())
            painter.drawImage(area, cover);
        else
            painter.fillRect(area, kPanelCardColor);
        painter.setFont(captionFont);
        const QRectF badge(4, 4, captionMetrics.horizontalAdvance(caption) + 10, captionMetrics.height() + 4);
        painter.fillRect(badge, QColor(0, 0, 0, 140));
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, caption);
    } else {
        painter.fillRect(area, live ? QColor(15, 15, 15) : kPanelCardColor);
        if (live) {
            // The accent is laid over the dark base at an alpha of 38 out of 255, about 15
            // percent, which tints the tile and leaves the text legible.
            QColor wash = defaultAccentColor();
            wash.setAlpha(38);
            painter.fillRect(area, wash);
        }
        const QRectF inner = area.adjusted(8, 8, -8, -8);
        const double band = captionMetrics.height();
        painter.setFont(captionFont);
        painter.setPen(live ? defaultAccentColor() : tileColor);
        painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), band), Qt::AlignLeft | Qt::AlignVCenter,
                         captionMetrics.elidedText(caption, Qt::ElideRight, inner.width()));
        painter.setFont(uiFont(11));
        painter.setPen(QColor(255, 255, 255, live ? 242 : 179));
        // The body starts 4 pixels below the caption band and its height is reduced by the same
        // amount, so both share the inner area without overlapping.
        painter.drawText(QRectF(inner.left(), inner.top() + band + 4, inner.width(), inner.height() - band - 4),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, stripBodyText(slide));
    }

    // Drawn after the background so that it shows on pictures too, and before the clip is lifted
    // so that its left corners follow the rounded shape.
    painter.fillRect(QRectF(0, 0, 4, 80), tileColor);

    // The border is stroked without the clip, whose edge would otherwise cut into the line.
    painter.setClipping(false);
    const double penWidth = live ? 1.5 : 1.0;
    painter.setPen(QPen(live ? defaultAccentColor() : kPanelRuleColor, penWidth));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the outline moves in by half its width; the live pen of 1.5
    // needs 0.75 to stay wholly inside the pixmap.
    const double inset = penWidth / 2;
    painter.drawRoundedRect(area.adjusted(inset, inset, -inset, -inset), 4, 4);
    return pixmap;
}

} // namespace

// Builds the widgets from top to bottom, connects the signals and ends with a first refresh, which
// needs every member widget to exist.
StageWorkspace::StageWorkspace(KelvaneEngine* engine, QWidget* parent)
    : QWidget(parent), m_engine(engine)
{
    setObjectName(u"CenterStage"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* topStrip = new QWidget;
    topStrip->setFixedHeight(3);
    topStrip->setStyleSheet(u"background:%1;"_s.arg(kPanelDeepestColor.name(QColor::HexRgb)));
    column->addWidget(topStrip);

    auto* header = new QWidget;
    header->setObjectName(u"CenterStage"_s);
    header->setFixedHeight(36);
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(12, 0, 12, 0);
    headerRow->setSpacing(8);
    m_kindIcon = new QLabel;
    m_kindIcon->setFixedWidth(16);
    m_cueTitle = makePanelCaption({}, 12, 2.0, Qt::white, false);
    m_sectionCaption = makePanelCaption({}, 10, 1.5, QColor(255, 255, 255, 166), false);
    m_counter = makePanelCaption(u"\u2014"_s, 10, 1.0, QColor(255, 255, 255, 64), false);
    // Kept because refreshTexts replaces this style while a cue is live and has to restore it
    // afterwards.
    m_idleCounterStyle = m_counter->styleSheet();
    m_counter->setFixedWidth(60);
    m_counter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    headerRow->addWidget(m_kindIcon);
    headerRow->addWidget(m_cueTitle);
    headerRow->addWidget(m_sectionCaption);
    headerRow->addStretch(1);
    headerRow->addWidget(m_counter);
    column->addWidget(header);
    column->addWidget(makePanelRule());

    auto* stageArea = new QWidget;
    m_stack = new QStackedLayout(stageArea);
    // Both pages stay visible at once, so the placeholder can lie transparently over the canvas;
    // refreshCanvas decides whether it shows and raises it.
    m_stack->setStackingMode(QStackedLayout::StackAll);
    m_canvas = new SlideCanvasWidget;
    m_canvas->setMotionEnabled(true);
    m_canvas->setDrawsAhead(true);
    m_stack->addWidget(m_canvas);

    m_placeholder = new QWidget;
    m_placeholder->setStyleSheet(u"background:transparent;"_s);
    auto* placeholderColumn = new QVBoxLayout(m_placeholder);
    placeholderColumn->setContentsMargins(32, 32, 32, 32);
    placeholderColumn->setSpacing(12);
    auto* glyph = new QLabel(u"\u266B"_s);
    glyph->setAlignment(Qt::AlignCenter);
    glyph->setStyleSheet(u"color:rgba(255,255,255,0.25);font-size:48px;"_s);
    auto* nothingLive = new QLabel(tr("No cue live"));
    nothingLive->setAlignment(Qt::AlignCenter);
    nothingLive->setFont(uiFont(14));
    nothingLive->setStyleSheet(u"color:rgba(255,255,255,0.55);"_s);
    auto* hint = new QLabel(tr("Pick a cue from the sidebar, or sing \u2014 auto-detection will jump here."));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setFont(uiFont(11));
    hint->setStyleSheet(u"color:rgba(255,255,255,0.4);"_s);
    placeholderColumn->addStretch(1);
    placeholderColumn->addWidget(glyph);
    placeholderColumn->addWidget(nothingLive);
    placeholderColumn->addWidget(hint);
    placeholderColumn->addStretch(1);
    m_stack->addWidget(m_placeholder);
    column->addWidget(stageArea, 1);
    column->addWidget(makePanelRule());

    auto* nextBar = new QWidget;
    nextBar->setObjectName(u"CenterStage"_s);
    nextBar->setFixedHeight(36);
    auto* nextRow = new QHBoxLayout(nextBar);
    nextRow->setContentsMargins(12, 0, 12, 0);
    nextRow->setSpacing(8);
    QLabel* nextCaption = makePanelCaption(tr("NEXT"), 9, 1.5, QColor(255, 255, 255, 115), false);
    // The caption is translated, so its width is measured: at least 40 pixels, or the text plus 6
    // when that is wider.
    nextCaption->setFixedWidth(
        std::max(40, QFontMetrics(nextCaption->font()).horizontalAdvance(nextCaption->text()) + 6));
    m_nextText = new QLabel;
    // Slide text may contain characters that look like markup; they must be shown as typed.
    m_nextText->setTextFormat(Qt::PlainText);
    m_nextText->setFont(uiFont(12));
    m_nextText->setStyleSheet(u"color:rgba(255,255,255,0.85);"_s);
    QColor nextCueColor = defaultAccentColor();
    nextCueColor.setAlpha(217);
    m_nextCue = makePanelCaption({}, 9, 1.5, nextCueColor, false);
    nextRow->addWidget(nextCaption);
    nextRow->addWidget(m_nextText);
    nextRow->addStretch(1);
    nextRow->addWidget(m_nextCue);
    column->addWidget(nextBar);
    column->addWidget(makePanelRule());

    m_slideStrip = new QListWidget;
    m_slideStrip->setFixedHeight(96);
    // Icon mode with a left-to-right flow and no wrapping makes one horizontal row, and static
    // movement keeps the tiles from being dragged out of slide order.
    m_slideStrip->setViewMode(QListView::IconMode);
    m_slideStrip->setFlow(QListView::LeftToRight);
    m_slideStrip->setWrapping(false);
    m_slideStrip->setMovement(QListView::Static);
    m_slideStrip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_slideStrip->setIconSize(kStripTile);
    m_slideStrip->setGridSize(QSize(148, 88));
    m_slideStrip->setSpacing(4);
    // Selection and hover are styled away because the live highlight is already part of each
    // tile's pixmap.
    m_slideStrip->setStyleSheet(
        u"QListWidget{background:transparent;border:none;}"
        "QListWidget::item,QListWidget::item:selected,QListWidget::item:hover{background:transparent;border:none;}"_s);
    column->addWidget(m_slideStrip);

    // The primary decoder supplies the picture behind the slide, and a null frame means that there
    // is none any more. Frames are skipped while the canvas is not visible. Having this object as
    // context ends the connection when the page is destroyed.
    connect(MediaDecoder::primary(), &MediaDecoder::frameReady, this, [this](const QImage& frame, MediaFit fit) {
        if (!m_canvas->isVisible())
            return;
        if (frame.isNull())
            clearLiveVideoFrame();
        else
            applyLiveVideoFrame(frame, fit);
    });
    // The secondary decoder feeds a separate media layer of the canvas, so its frames do not touch
    // m_liveFrameShown.
    connect(MediaDecoder::secondary(), &MediaDecoder::frameReady, this, [this](const QImage& frame, MediaFit fit) {
        if (frame.isNull())
            m_canvas->clearMediaFrame();
        else
            m_canvas->setMediaFrame(frame, fit);
    });
    // The row equals the slide index because rebuildSlideStrip adds one item per slide in order.
    // Only a user's click emits itemClicked, so setCurrentRow during a rebuild does not put a
    // slide on air. A negative cue index is passed as 0.
    connect(m_slideStrip, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        m_engine->goLive(std::max(m_engine->liveCueIndex, 0), m_slideStrip->row(item));
    });
    connect(m_engine, &KelvaneEngine::liveChanged, this, &StageWorkspace::refresh);
    connect(m_engine, &KelvaneEngine::themeChanged, this, &StageWorkspace::refresh);
    // A reorder or rename changes what comes next and the title, never what is on air.
    connect(m_engine, &KelvaneEngine::presentationChanged, this, [this] {
        refreshTexts();
        rebuildSlideStrip();
    });

    refresh();
}

StageWorkspace::~StageWorkspace() = default;

// The canvas comes first because it updates m_shownTheme, which rebuildSlideStrip compares to
// decide whether its kept pixmaps still fit.
void StageWorkspace::refresh()
{
    refreshCanvas();
    refreshTexts();
    rebuildSlideStrip();
}

void StageWorkspace::applyLiveVideoFrame(const QImage& frame, MediaFit fit)
{
    m_canvas->setBackgroundImage(frame, fit);
    m_liveFrameShown = true;
}

// Clears only a background that applyLiveVideoFrame set, so repeated refreshes without a video
// leave the canvas untouched.
void StageWorkspace::clearLiveVideoFrame()
{
    if (!m_liveFrameShown)
        return;
    m_canvas->clearBackgroundImage();
    m_liveFrameShown = false;
}

void StageWorkspace::refreshCanvas()
{
    const Cue* cue = m_engine->liveCue();
    m_placeholder->setVisible(!cue);

    const Theme& theme = m_engine->activeTheme;
    // Themes are compared through their JSON form, and the same object is stored as the snapshot
    // for the strip.
    QJsonObject themeJson = themeToJson(theme);
    if (!m_shownTheme || *m_shownTheme != themeJson) {
        m_canvas->setTheme(theme);
        m_shownTheme = std::move(themeJson);
    }
    const Slide slide = m_engine->liveSlide();
    // The stored slide is replaced only when the canvas gets a new one, so it stays the slide that
    // the canvas really holds.
    if (!m_shownSlide || !drawsAlike(*m_shownSlide, slide)) {
        m_canvas->setSlide(slide);
        m_shownSlide = slide;
    }

    if (slide.kind == SlideKind::Video && !slide.source.isEmpty()) {
        // Until the decoder has a picture of this video the canvas keeps what it shows.
        const QImage frame = MediaDecoder::primary()->currentFrame();
        if (!frame.isNull())
            applyLiveVideoFrame(frame, slide.fit);
    } else {
        clearLiveVideoFrame();
    }

    if (cue) {
        m_stack->setCurrentWidget(m_canvas);
    } else {
        // The canvas paints opaquely over the whole area: the texts must lie above it.
        m_placeholder->raise();
    }
}

void StageWorkspace::refreshTexts()
{
    const Cue* cue = m_engine->liveCue();
    // Both are emptied first and at most one is filled below, so the bar never shows a next slide
    // and a next cue together.
    m_nextText->clear();
    m_nextCue->clear();
    if (!cue) {
        m_kindIcon->clear();
        m_cueTitle->clear();
        m_sectionCaption->clear();
        m_counter->setText(u"\u2014"_s);
        m_counter->setStyleSheet(m_idleCounterStyle);
        return;
    }

    m_kindIcon->setPixmap(tintedSvgPixmap(cueKindIconName(int(cue->kind)), kPanelAccentColor, 14));
    setPlainLabelText(m_cueTitle, cue->title.toUpper());
    const QString section = m_engine->liveSlide().sectionLabel;
    setPlainLabelText(m_sectionCaption, section.isEmpty() ? QString() : u"\u00B7  "_s + section.toUpper());
    const QList<Slide> slides = m_engine->slidesForCue(*cue);
    // The index is zero-based: index 2 of 5 slides reads "3 / 5".
    m_counter->setText(u"%1 / %2"_s.arg(m_engine->liveSlideIndex + 1).arg(slides.size()));
    m_counter->setStyleSheet(u"color:rgba(255,255,255,0.55);background:transparent;"_s);

    // Within the cue the next slide is described; after its last slide the title of the next cue
    // is shown. With 5 slides, index 3 announces slide 5 and index 4 the next cue. On the last
    // slide of the last cue both stay empty.
    const int next = m_engine->liveSlideIndex + 1;
    if (next >= 0 && next < slides.size())
        setPlainLabelText(m_nextText, nextSlideText(slides.at(next)));
    else if (m_engine->liveCueIndex + 1 < m_engine->runningOrder.size())
        setPlainLabelText(m_nextCue, m_engine->runningOrder.at(m_engine->liveCueIndex + 1).title.toUpper());
}

// Recreates the list items each time but paints only those tiles whose key has no kept pixmap.
void StageWorkspace::rebuildSlideStrip()
{
    m_slideStrip->clear();
    const Cue* cue = m_engine->liveCue();
    if (!cue) {
        m_stripPixmaps.clear();
        return;
    }

    const Theme& theme = m_engine->activeTheme;
    const qreal ratio = applicationPixelRatio();
    // Pixmaps painted for another theme or pixel ratio are of no use, and their keys do not tell
    // them apart, so all are dropped together.
    if (m_stripRatio != ratio || !m_shownTheme || m_stripTheme != *m_shownTheme) {
        m_stripPixmaps.clear();
        m_stripRatio = ratio;
        m_stripTheme = m_shownTheme ? *m_shownTheme : themeToJson(theme);
    }

    const bool rightToLeft = isRightToLeftLanguage();
    const int live = m_engine->liveSlideIndex;
    const QList<Slide> slides = m_engine->slidesForCue(*cue);
    // Collects only the tiles of this pass and replaces the old table at the end, so pixmaps of
    // former cues and states do not pile up.
    QHash<QByteArray, QPixmap> drawn;
    drawn.reserve(slides.size());
    for (int i = 0; i < slides.size(); ++i) {
        const Slide& slide = slides.at(i);
        const QByteArray key = stripPixmapKey(slide, i, i == live, rightToLeft);
        QPixmap pixmap = m_stripPixmaps.value(key);
        if (pixmap.isNull()) {
            // A picture not in the thumbnail cache yet is rendered in a worker: the tile
            // shows without it and the strip is drawn again once it is there.
            const bool coverReady = !isMediaWithSource(slide)
                                    || !requestSlideThumbnail(slide, theme, this, [this](const QImage&) { scheduleStripRebuild(); })
                                            .isNull();
            pixmap = paintStripPixmap(slide, i, i == live, theme, coverReady);
            // A tile painted without its picture is not kept; otherwise the rebuild that follows
            // the picture's arrival would find it and never draw the picture.
            if (coverReady)
                drawn.insert(key, pixmap);
        } else {
            drawn.insert(key, pixmap);
        }

        // The same pixmap is set for the selected mode, since Qt would otherwise derive a tinted
        // one for the current row.
        QIcon icon;
        icon.addPixmap(pixmap, QIcon::Normal);
        icon.addPixmap(pixmap, QIcon::Selected);
        auto* item = new QListWidgetItem(icon, QString());
        item->setToolTip(plainToolTip(slide.sectionLabel));
        m_slideStrip->addItem(item);
    }
    m_stripPixmaps = std::move(drawn);
    m_slideStrip->setCurrentRow(live);
}

// Queued rather than direct, so that the list is not cleared inside a rebuild that is still
// looping over its slides.
void StageWorkspace::scheduleStripRebuild()
{
    if (m_stripRebuildPending)
        return;
    m_stripRebuildPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Reset before the rebuild, so a picture that arrives during it can queue another
            // pass.
            m_stripRebuildPending = false;
            rebuildSlideStrip();
        },
        Qt::QueuedConnection);
}

} // namespace ryx
