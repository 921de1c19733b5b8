/*
 * Scales a stage layout's canvas evenly into a target rectangle, centres it there and paints the
 * elements in list order. Painting with providers asks for texts and pictures as it goes and takes
 * media from the image cache; painting from a snapshot uses values gathered beforehand. Both end
 * in the same paintLayout. For a snapshot, takeStageLayoutSnapshot collects the linked content,
 * stageMediaReads tells which media pictures to read at which pixel size, and
 * stageLayoutSnapshotKey turns everything gathered into bytes to compare. Media pictures and their
 * keys are found by the element's index in the layout, so the list must keep its order between
 * these steps.
 */
#include "render/stage/StageLayoutPainting.h"

#include "render/slides/ImageCache.h"
#include "render/slides/ImageFit.h"
#include "render/slides/ScaledImageRead.h"
#include "render/slides/TextFitting.h"
#include "render/widgets/Fonts.h"

#include <QDataStream>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonDocument>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr double kDefaultCanvasWidth = 1920;
constexpr double kDefaultCanvasHeight = 1080;
// Frames are kept as read; anything beyond ten canvases in any direction can only come
// from a broken layout, and holding the numbers there keeps the painter's integer
// arithmetic (and the size of a picture scaled for a frame) sound.
constexpr double kMaxCanvases = 10;

// Zero, negative, infinite and NaN extents all take the fallback (NaN fails the > 0 test), so
// later divisions by the canvas size have a positive, finite divisor. Width and height fall back
// separately: a layout of 0 x 900 becomes 1920 x 900.
double canvasExtent(double value, double fallback)
{
    return value > 0 && std::isfinite(value) ? value : fallback;
}

// NaN needs its own test because std::clamp compares and would hand it back unchanged; an infinity
// is simply held at the limit.
double bounded(double value, double limit)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, -limit, limit);
}

// Positions are held within ten canvases either way and sizes within twenty: on a 1920 wide canvas
// x stays in -19200..19200 and the width in -38400..38400. Negative sizes survive, which is why
// the media functions normalize their rectangle.
QRectF boundedFrame(const QRectF& frame, const QSizeF& canvas)
{
    const double w = kMaxCanvases * canvas.width();
    const double h = kMaxCanvases * canvas.height();
    return QRectF(bounded(frame.x(), w), bounded(frame.y(), h), bounded(frame.width(), 2 * w),
                  bounded(frame.height(), 2 * h));
}

// Anything not finite, minus infinity included, counts as fully opaque; finite values are held
// within 0..1.
double elementOpacity(double opacity)
{
    if (!std::isfinite(opacity) || opacity > 1)
        return 1;
    return std::max(0.0, opacity);
}

// Picks the linked sources whose text is fitted to its frame when the element has no scaling of
// its own. Other linked sources, and plain text elements, keep their given font size.
bool fitsByDefault(const StageElement& element)
{
    if (element.type != StageElementType::LinkedText || !element.source)
        return false;
    switch (*element.source) {
    case StageObjectSource::CurrentSlide:
    case StageObjectSource::NextSlide:
    case StageObjectSource::ScriptureVerse:
    case StageObjectSource::NextScriptureVerse:
        return true;
    default:
        return false;
    }
}

Qt::Alignment horizontalAlignment(StageTextAlign align)
{
    switch (align) {
    case StageTextAlign::Center:
        return Qt::AlignHCenter;
    case StageTextAlign::Right:
        return Qt::AlignRight;
    default:
        return Qt::AlignLeft;
    }
}

void paintShape(QPainter& painter, const QRectF& r, const StageElement& element)
{
    // An element without a fill still shows, as a dark grey rectangle.
    painter.fillRect(r, element.fill.value_or(QColor(51, 51, 51)));
}

// A slot without media: a faint outline, so the performers' screen shows where it goes.
void paintPlaceholder(QPainter& painter, const QRectF& r)
{
    QPen pen(QColor(255, 255, 255, 40), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

// Stretched over the frame. The stage repaints every second, so the picture comes from
// the image cache, decoded once and scaled once for the size it is shown at; a file that
// is no picture (a video among others) is remembered there as such and draws nothing.
void paintMedia(QPainter& painter, const QRectF& frame, const StageElement& element)
{
    // A frame with negative width or height is turned into the same area with positive sizes,
    // since the pixel size computed below must not be negative.
    const QRectF r = frame.normalized();
    if (element.src.isEmpty() || !QFileInfo(element.src).isFile()) {
        paintPlaceholder(painter, r);
        return;
    }
    // Device pixels per painter unit, at least 1; a painter without a device counts as 1.
    const qreal ratio = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatio()) : 1;
    const QSizeF pixels = r.size() * ratio;
    if (pixels.width() <= kMaxImageSide && pixels.height() <= kMaxImageSide) {
        const QSize whole(int(std::lround(pixels.width())), int(std::lround(pixels.height())));
        // A side that rounds to zero pixels, such as 0.4, leaves nothing to scale, so nothing is
        // drawn.
        if (whole.isEmpty())
            return;
        const QImage scaled = cachedScaledImage(element.src, whole, ratio);
        if (!scaled.isNull())
            painter.drawImage(r, scaled);
        return;
    }
    // Larger than any kept copy: the painter scales the decoded picture, clipped to the device.
    const QImage image = cachedImage(element.src);
    if (!image.isNull())
        painter.drawImage(r, image);
}

// A media element drawn from what the snapshot holds, never from the file: its picture
// read beforehand for exactly these pixels, the placeholder for a file known to be
// missing, and nothing while its picture is still being read.
void paintSnapshotMedia(QPainter& painter, const QRectF& frame, const StageElement& element, int index,
                        const StageLayoutSnapshot& snapshot)
{
    const QRectF r = frame.normalized();
    // A path without a stamp is not known to be missing; only a stamp with a negative size, or an
    // empty path, brings the placeholder.
    const auto stamp = snapshot.fileStamps.constFind(element.src);
    if (element.src.isEmpty() || (stamp != snapshot.fileStamps.constEnd() && stamp->fileSize < 0)) {
        paintPlaceholder(painter, r);
        return;
    }
    if (const QImage picture = snapshot.mediaPictures.value(index); !picture.isNull()) {
        painter.drawImage(r, picture);
        return;
    }
    // stageMediaReads leaves out elements above this size, so no picture is to be expected for
    // them from its list; they are painted through paintMedia instead. Both places must keep the
    // same limit.
    const qreal ratio = painter.device() ? std::max<qreal>(1, painter.device()->devicePixelRatio()) : 1;
    if (r.width() * ratio > kMaxImageSide || r.height() * ratio > kMaxImageSide)
        paintMedia(painter, frame, element); // past any kept copy: only a broken layout gets here
}

// Where the layout's canvas goes in a target: its scale and top left corner.
struct CanvasPlacement {
    QSizeF canvas;
    double scale = 0;
    QPointF origin;
    // False for an empty or non-finite target, where no usable scale exists; callers check this
    // before placing elements.
    bool drawn() const { return scale > 0 && std::isfinite(scale); }
    QRectF place(const StageElement& element) const
    {
        const QRectF frame = boundedFrame(element.frame, canvas);
        return QRectF(origin.x() + scale * frame.x(), origin.y() + scale * frame.y(), scale * frame.width(),
                      scale * frame.height());
    }
};

CanvasPlacement placeCanvas(const StageLayout& layout, const QRectF& target)
{
    CanvasPlacement placement;
    placement.canvas = QSizeF(canvasExtent(layout.canvasWidth, kDefaultCanvasWidth),
                              canvasExtent(layout.canvasHeight, kDefaultCanvasHeight));
    placement.scale = std::min(target.height() / placement.canvas.height(), target.width() / placement.canvas.width());
    placement.origin = QPointF(target.left() + (target.width() - placement.scale * placement.canvas.width()) / 2,
                               target.top() + (target.height() - placement.scale * placement.canvas.height()) / 2);
    return placement;
}

// The picture a linked element shows in place of its text, if any.
using StagePictureProvider = std::function<QImage(StageObjectSource)>;

// True when a picture stood in for the text.
bool paintSourcePicture(QPainter& painter, const QRectF& r, const QImage& picture)
{
    if (picture.isNull())
        return false;
    // The fitted size is rounded to whole units about the same centre: 300.4 wide around x = 500
    // becomes 300 wide from x = 350.
    const QRectF fitted = fitImageRect(picture.size(), r, 1);
    const QSizeF whole(std::round(fitted.width()), std::round(fitted.height()));
    const QRectF placed(r.center().x() - whole.width() / 2, r.center().y() - whole.height() / 2, whole.width(),
                        whole.height());
    painter.drawImage(placed, picture, QRectF(picture.rect()));
    return true;
}

// Works in two units: `r` is the element's place in the target, `frame` the same area in canvas
// units, and `scale` leads from one to the other. A linked element asks for a picture first and
// for its text only when there is none; a LinkedText element without a source shows its own text.
void paintText(QPainter& painter, const QRectF& r, const QRectF& frame, double scale, const StageElement& element,
               const StageTextProvider& textProvider, const StagePictureProvider& pictureProvider)
{
    const bool linked = element.type == StageElementType::LinkedText && element.source.has_value();
    if (linked && pictureProvider && paintSourcePicture(painter, r, pictureProvider(*element.source)))
        return;

    // An empty provider would throw out of a paint event; it reads as empty text instead.
    const QString text = linked ? (textProvider ? textProvider(*element.source) : QString()) : element.text;
    if (text.isEmpty())
        return;

    const QString family = element.fontFamily.isEmpty() ? uiFontFamily() : element.fontFamily;
    const bool bold = element.fontWeight == u"bold"_s;
    // A million canvas units is far past any pixel size at any scale that shows anything.
    double size = std::isnan(element.fontSize) ? 1.0 : std::clamp(element.fontSize, 0.0, 1e6);
    const TextFit fit = effectiveStageTextFit(element);
    if (fit.mode != TextFitMode::None) {
        // In canvas units, so the size found does not depend on the target's size.
        const FitTextSpec request{text, family, bold, false, 0, 0};
        // The size found is still in canvas units and is scaled only when the font is made: 60 at
        // a scale of 0.5 is requested as 30.
        size = fitFontSize(request, size, frame.size(), fit);
    }
    // makeTextFont holds the pixel size within 1..kMaxFontPixelSize.
    painter.setFont(makeTextFont(family, size * scale, bold, false, 0));
    painter.setPen(element.fontColor);
    painter.drawText(r, int(horizontalAlignment(element.align) | Qt::AlignVCenter) | Qt::TextWordWrap, text);
}

// Media elements come from the snapshot when there is one, else from the image cache.
void paintLayout(QPainter& painter, const QRectF& target, const StageLayout& layout, const StageTextProvider& text,
                 const StagePictureProvider& picture, const StageLayoutSnapshot* snapshot = nullptr)
{
    painter.save();
    // Fills the whole target, including the strips beside or above a canvas of another shape, and
    // does so before the placement is checked.
    painter.fillRect(target, layout.backgroundColor);

    const CanvasPlacement placement = placeCanvas(layout, target);
    if (!placement.drawn()) {
        painter.restore();
        return;
    }
    const double scale = placement.scale;

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // Element opacity is relative to the caller's, so a fading stage fades every element.
    const qreal baseOpacity = painter.opacity();
    // Later elements cover earlier ones. The index is also the key under which a snapshot holds an
    // element's media picture.
    for (int index = 0; index < layout.objects.size(); ++index) {
        const StageElement& element = layout.objects.at(index);
        const QRectF frame = boundedFrame(element.frame, placement.canvas);
        const QRectF r = placement.place(element);
        // setOpacity replaces the previous value instead of multiplying it, so each element starts
        // again from the caller's: 0.5 under a stage at 0.5 gives 0.25, whatever the element
        // before it had.
        painter.setOpacity(baseOpacity * elementOpacity(element.opacity));
        switch (element.type) {
        case StageElementType::Text:
        case StageElementType::LinkedText:
            paintText(painter, r, frame, scale, element, text, picture);
            break;
        case StageElementType::Shape:
            paintShape(painter, r, element);
            break;
        case StageElementType::Image:
        case StageElementType::Video:
            if (snapshot)
                paintSnapshotMedia(painter, r, element, index, *snapshot);
            else
                paintMedia(painter, r, element);
            break;
        default:
            break;
        }
    }
    painter.setOpacity(baseOpacity);
    painter.restore();
}

// The flag keeps a file without a stamp apart from one whose stamp happens to hold the same 0 and
// -1.
void writeFileStamp(QDataStream& key, const QString& path, const QHash<QString, StageFileStamp>& stamps)
{
    const auto stamp = stamps.constFind(path);
    const bool known = stamp != stamps.constEnd();
    key << path << known << (known ? stamp->fileTime : 0) << (known ? stamp->fileSize : -1);
}

} // namespace

// Asks the providers while painting, once for each linked element, so two elements with the same
// source ask twice. Without a pixmap provider the picture provider stays empty, and paintText goes
// straight to the text.
void paintStageLayout(QPainter& painter, const QRectF& target, const StageLayout& layout,
                      const StageTextProvider& text, const StagePixmapProvider& pixmap)
{
    StagePictureProvider picture;
    if (pixmap) {
        picture = [&pixmap](StageObjectSource source) {
            const QPixmap shown = pixmap(source);
            return shown.isNull() ? QImage() : shown.toImage();
        };
    }
    paintLayout(painter, target, layout, text, picture);
}

// Asks the providers once per source, however many elements share it. File stamps and media
// pictures are left empty here; until they are filled in, an ordinary media element with a path
// draws nothing.
StageLayoutSnapshot takeStageLayoutSnapshot(const StageLayout& layout, const StageTextProvider& text,
                                            const StagePixmapProvider& pixmap)
{
    StageLayoutSnapshot snapshot{layout, {}, {}, {}, {}, {}, {}};
    for (const StageElement& element : layout.objects) {
        if (element.type != StageElementType::LinkedText || !element.source || snapshot.texts.contains(*element.source))
            continue;
        const StageObjectSource source = *element.source;
        // Stored even when empty, because the entry also marks the source as already asked.
        snapshot.texts.insert(source, text ? text(source) : QString());
        if (pixmap) {
            if (const QPixmap shown = pixmap(source); !shown.isNull()) {
                // Kept as a QImage, which, unlike a QPixmap, may be used outside the GUI thread;
                // the pixmap's cache key is kept beside it because stageLayoutSnapshotKey compares
                // that instead of pixels.
                snapshot.pictures.insert(source, shown.toImage());
                snapshot.pictureKeys.insert(source, shown.cacheKey());
            }
        }
    }
    return snapshot;
}

// A source the snapshot lacks yields an empty string and a null image, which paintText treats as
// nothing to draw.
void paintStageLayout(QPainter& painter, const QRectF& target, const StageLayoutSnapshot& snapshot)
{
    paintLayout(
        painter, target, snapshot.layout,
        [&snapshot](StageObjectSource source) { return snapshot.texts.value(source); },
        [&snapshot](StageObjectSource source) { return snapshot.pictures.value(source); }, &snapshot);
}

// Lists, by element index, the file and the pixel size to read it at. Target and ratio must be
// those of the later painting, or the pictures will not match their place pixel for pixel. A 960 x
// 540 element of a 1920 x 1080 canvas, in a 960 x 540 target at ratio 2, covers 480 x 270 units
// and is read at 960 x 540 pixels.
QHash<int, StageMediaRead> stageMediaReads(const StageLayout& layout, const QRectF& target, qreal ratio)
{
    QHash<int, StageMediaRead> reads;
    const CanvasPlacement placement = placeCanvas(layout, target);
    if (!placement.drawn())
        return reads;
    const qreal scale = std::max<qreal>(1, ratio); // as the painter of a device at that ratio takes it
    for (int index = 0; index < layout.objects.size(); ++index) {
        const StageElement& element = layout.objects.at(index);
        const bool media = element.type == StageElementType::Image || element.type == StageElementType::Video;
        if (!media || element.src.isEmpty())
            continue;
        const QSizeF pixels = placement.place(element).normalized().size() * scale;
        if (pixels.width() > kMaxImageSide || pixels.height() > kMaxImageSide)
            continue;
        const QSize whole(int(std::lround(pixels.width())), int(std::lround(pixels.height())));
        if (!whole.isEmpty())
            reads.insert(index, {element.src, whole});
    }
    return reads;
}

// Builds bytes that change when something recorded in the snapshot changes the painted result, so
// a new element property that affects painting must be written here too. Text is written in full,
// pictures only by their keys.
QByteArray stageLayoutSnapshotKey(const StageLayoutSnapshot& snapshot, const QSize& pixelSize, qreal ratio)
{
    QByteArray bytes("stage-layout");
    // Append mode writes after the prefix instead of over it.
    QDataStream key(&bytes, QIODevice::Append);
    key.setVersion(QDataStream::Qt_6_4);
    const StageLayout& layout = snapshot.layout;
    key << pixelSize << ratio << layout.canvasWidth << layout.canvasHeight << quint64(layout.backgroundColor.rgba64())
        << qint64(layout.objects.size());
    for (int index = 0; index < layout.objects.size(); ++index) {
        const StageElement& e = layout.objects.at(index);
        // Optional values are written with a flag, so an element without a fill differs from one
        // with a fully transparent black fill, though both write 0 as the colour.
        key << int(e.type) << e.frame << e.text << e.source.has_value() << (e.source ? int(*e.source) : -1)
            << e.fontSize << quint64(e.fontColor.rgba64()) << e.fontWeight << e.fontFamily << int(e.align)
            << e.fill.has_value() << (e.fill ? quint64(e.fill->rgba64()) : quint64(0)) << e.src << e.opacity
            << e.scaling.has_value();
        if (e.scaling)
            key << QJsonDocument(textFitToJson(*e.scaling)).toJson(QJsonDocument::Compact);
        if (e.type == StageElementType::Image || e.type == StageElementType::Video)
            writeFileStamp(key, e.src, snapshot.fileStamps);
        if (e.type == StageElementType::LinkedText && e.source) {
            key << snapshot.texts.value(*e.source);
            key << snapshot.pictureKeys.value(*e.source, 0);
        }
        // Stays 0 until the snapshot has a key for this element's picture, so a frame painted
        // while it was still being read gets another key than the finished one.
        if (e.type == StageElementType::Image || e.type == StageElementType::Video)
            key << snapshot.mediaPictureKeys.value(index, 0);
    }
    return bytes;
}

// Fixed sample text for each source. The two that return nothing leave their elements blank, as
// paintText skips empty text. The switch has no default, so compilers that warn about unhandled
// enumerators can point out a new source.
QString sampleStageText(StageObjectSource source)
{
    switch (source) {
    case StageObjectSource::CurrentSlide:
        return u"Amazing grace, how sweet the sound\nThat saved a wretch like me"_s;
    case StageObjectSource::NextSlide:
        return u"I once was lost, but now am found"_s;
    case StageObjectSource::Timer:
        return u"12:00"_s;
    case StageObjectSource::SystemClock:
        return u"10:42"_s;
    case StageObjectSource::PresentationName:
        return u"Sunday Service"_s;
    case StageObjectSource::AiConfidence:
        return u"\u25CF 92%"_s;
    case StageObjectSource::StageMessage:
        return {};
    case StageObjectSource::OperatorNote:
        return u"(operator note)"_s;
    case StageObjectSource::VideoCountdown:
        return u"0:15"_s;
    case StageObjectSource::SlideCount:
        return u"Slide 1 of 3"_s;
    case StageObjectSource::Playlist:
        return u"Song 1 of 2"_s;
    case StageObjectSource::ChordChart:
        return {};
    case StageObjectSource::ScriptureReference:
        return u"John 3:16"_s;
    case StageObjectSource::ScriptureTranslation:
        return u"KJV"_s;
    case StageObjectSource::ScriptureVerse:
        return u"For God so loved the world\u2026"_s;
    case StageObjectSource::NextScriptureReference:
        return u"John 3:17"_s;
    case StageObjectSource::NextScriptureTranslation:
        return u"KJV"_s;
    case StageObjectSource::NextScriptureVerse:
        return u"For God sent not his Son\u2026"_s;
    }
    return {};
}

// An element's own scaling replaces the defaults entirely, mode and limits alike. Otherwise only
// the sources named in fitsByDefault are fitted, between 18 and 400 canvas units; for the rest the
// mode is None and paintText keeps the element's font size.
TextFit effectiveStageTextFit(const StageElement& element)
{
    if (element.scaling)
        return *element.scaling;
    TextFit fit;
    fit.mode = fitsByDefault(element) ? TextFitMode::Down : TextFitMode::None;
    fit.minFontSize = 18;
    fit.maxFontSize = 400;
    return fit;
}

} // namespace ryx
