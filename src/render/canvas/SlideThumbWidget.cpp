#include "render/canvas/SlideThumbWidget.h"

#include "model/ColorText.h"
#include "render/slides/SlideLayerCache.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QCache>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFontMetrics>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QThreadPool>
#include <QWaitCondition>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kCacheCostLimitKiB = 49152;
constexpr QSize kPreviewSize{640, 360};
const QColor kLiveRed{200, 16, 46};

QCache<QByteArray, QImage>& thumbnailCache()
{
    static QCache<QByteArray, QImage> cache(kCacheCostLimitKiB);
    return cache;
}

// The frame an output shows of the slide. The fields that draw nothing (the identity, the
// enabled and licensed state, the playback flags, the label colour) are reset, so the slides
// differing only there share one picture.
SlideLayerParams thumbnailFrame(const Slide& slide, const Theme& theme)
{
    static const Slide blank;
    Slide drawn = slide;
    drawn.id = blank.id;
    drawn.isLicensed = blank.isLicensed;
    drawn.loops = blank.loops;
    drawn.muted = blank.muted;
    drawn.disabled = blank.disabled;
    drawn.playlistTrigger = blank.playlistTrigger;
    drawn.labelColor = blank.labelColor;
    return {std::move(drawn), theme, QSize(1920, 1080), true, QColor(Qt::black)};
}

// The slide as an output shows it, scaled down. Drawn outside the kept slide layers: a song's
// worth of tiles would push out the layers the outputs drew ahead, and the tiles have a
// cache of their own.
QImage renderThumbnail(const Slide& slide, const Theme& theme)
{
    const QImage frame = paintSlideLayer(thumbnailFrame(slide, theme));
    return frame.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void keepThumbnail(const QByteArray& key, const QImage& image)
{
    thumbnailCache().insert(key, new QImage(image), int(image.sizeInBytes() / 1024 + 1));
}

struct ThumbnailDelivery {
    QPointer<QObject> receiver;
    std::function<void(const QImage&)> ready;
};

// A thumbnail a worker renders. The map and the deliveries belong to the GUI thread; the
// worker writes only the picture and its flag, under the mutex.
struct ThumbnailDrawing {
    QImage image;
    bool done = false;
    QList<ThumbnailDelivery> deliveries;
};

struct PendingThumbnails {
    QHash<QByteArray, std::shared_ptr<ThumbnailDrawing>> byKey;
    QMutex mutex;
    QWaitCondition finished;
    int underWay = 0;
};

PendingThumbnails& pendingThumbnails()
{
    static PendingThumbnails pending;
    return pending;
}

// GUI thread: a finished drawing goes into the cache and to everyone who asked for it.
void handOverThumbnail(const QByteArray& key)
{
    PendingThumbnails& pending = pendingThumbnails();
    const auto found = pending.byKey.constFind(key);
    if (found == pending.byKey.cend())
        return;
    const std::shared_ptr<ThumbnailDrawing> drawing = *found;
    QImage image;
    {
        QMutexLocker lock(&pending.mutex);
        if (!drawing->done)
            return;
        image = drawing->image;
    }
    pending.byKey.remove(key);
    keepThumbnail(key, image);
    for (const ThumbnailDelivery& delivery : std::as_const(drawing->deliveries)) {
        if (delivery.receiver)
            delivery.ready(image);
    }
}

} // namespace

SlideThumbWidget::SlideThumbWidget(const Slide& slide, const Theme& theme, QWidget* parent)
    : QWidget(parent)
{
    image = requestSlideThumbnail(slide, theme, this, [this](const QImage& drawn) {
        if (!image.isNull()) // the owner chose a picture meanwhile
            return;
        image = drawn;
        update();
    });
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

SlideThumbWidget::~SlideThumbWidget() = default;

QSize SlideThumbWidget::sizeHint() const
{
    return {320, 180};
}

QSize SlideThumbWidget::minimumSizeHint() const
{
    return {96, 54};
}

int SlideThumbWidget::heightForWidth(int width) const
{
    return width * 9 / 16;
}

bool SlideThumbWidget::hasHeightForWidth() const
{
    return true;
}

void SlideThumbWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = rect();

    QPainterPath shape;
    shape.addRoundedRect(area, cornerRadius, cornerRadius);
    if (!roundBottomCorners && cornerRadius > 0) {
        QPainterPath lower;
        lower.addRect(QRectF(area.left(), area.center().y(), area.width(), area.bottom() - area.center().y()));
        shape = shape.united(lower);
    }
    painter.setClipPath(shape, Qt::ReplaceClip);
    painter.fillRect(area, Qt::black);
    if (!image.isNull()) {
        const QSizeF fitted = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(area.center());
        painter.drawImage(target, image);
    }
    painter.setClipping(false);
    if (!live)
        return;

    if (liveOutline) {
        painter.setPen(QPen(kLiveRed, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), cornerRadius, cornerRadius);
    }

    QFont font = monoFont(9);
    font.setWeight(QFont::Bold);
    const QString text = QCoreApplication::translate("ryx", "LIVE");
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    const QRectF badge(area.right() - 5 - (w + 10), area.top() + 5, w + 10, metrics.height() + 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLiveRed);
    painter.drawRoundedRect(badge, 3, 3);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, text);
}

QByteArray slideThumbnailKey(const Slide& slide, const Theme& theme)
{
    // Whatever changes the frame's pixels (the licence setting and the picture files' stamps
    // among them), at the preview size.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(slideLayerKey(thumbnailFrame(slide, theme)));
    hash.addData(QByteArray::number(kPreviewSize.width()) + 'x' + QByteArray::number(kPreviewSize.height()));
    return hash.result();
}

QImage slideThumbnailImage(const Slide& slide, const Theme& theme)
{
    QCache<QByteArray, QImage>& cache = thumbnailCache();
    const QByteArray key = slideThumbnailKey(slide, theme);
    if (const QImage* kept = cache.object(key))
        return *kept;
    const QImage preview = renderThumbnail(slide, theme);
    keepThumbnail(key, preview);
    return preview;
}

QImage requestSlideThumbnail(const Slide& slide, const Theme& theme, QObject* receiver,
                             std::function<void(const QImage&)> ready)
{
    const QByteArray key = slideThumbnailKey(slide, theme);
    if (const QImage* kept = thumbnailCache().object(key))
        return *kept;
    PendingThumbnails& pending = pendingThumbnails();
    auto found = pending.byKey.find(key);
    if (found == pending.byKey.end()) {
        auto drawing = std::make_shared<ThumbnailDrawing>();
        found = pending.byKey.insert(key, drawing);
        {
            QMutexLocker lock(&pending.mutex);
            ++pending.underWay;
        }
        QThreadPool::globalInstance()->start([slide, theme, key, drawing] {
            const QImage image = renderThumbnail(slide, theme);
            PendingThumbnails& pending = pendingThumbnails();
            {
                QMutexLocker lock(&pending.mutex);
                drawing->image = image;
                drawing->done = true;
                --pending.underWay;
                pending.finished.wakeAll();
            }
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, [key] { handOverThumbnail(key); }, Qt::QueuedConnection);
        });
    }
    if (receiver && ready)
        (*found)->deliveries.append({receiver, std::move(ready)});
    return {};
}

void finishSlideThumbnails()
{
    PendingThumbnails& pending = pendingThumbnails();
    {
        QMutexLocker lock(&pending.mutex);
        while (pending.underWay > 0)
            pending.finished.wait(&pending.mutex);
    }
    const QList<QByteArray> keys = pending.byKey.keys();
    for (const QByteArray& key : keys)
        handOverThumbnail(key);
}

QColor sectionLabelColor(const QString& label)
{
    struct Entry {
        QLatin1StringView word;
        QColor color;
    };
    static const Entry table[] = {
        {"verse"_L1, QColor(102, 153, 255)},
        {"chorus"_L1, QColor(102, 217, 128)},
        {"bridge"_L1, QColor(255, 179, 77)},
        {"interlude"_L1, QColor(191, 140, 255)},
        {"instrumental"_L1, QColor(191, 140, 255)},
        {"intro"_L1, QColor(217, 217, 102)},
        {"outro"_L1, QColor(217, 217, 102)},
    };
    const QString lower = label.toLower();
    for (const Entry& entry : table) {
        if (lower.contains(entry.word))
            return entry.color;
    }
    return defaultAccentColor();
}

QColor slideTileColor(const Slide& slide)
{
    if (!slide.labelColor.isEmpty()) {
        const QColor own = parseHexColor(slide.labelColor);
        if (own.isValid())
            return own;
    }
    return sectionLabelColor(slide.kind == SlideKind::Scripture ? slide.reference : slide.sectionLabel);
}

} // namespace ryx
