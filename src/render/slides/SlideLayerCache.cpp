#include "render/slides/SlideLayerCache.h"

#include "model/motion/AutoPlace.h"
#include "model/motion/ObjectMotion.h"
#include "model/theme/ContentLowerThirdSettings.h"
#include "model/theme/LineFit.h"
#include "model/theme/TextFit.h"
#include "render/slides/ScaledImageRead.h"
#include "render/slides/SlideRenderer.h"
#include "render/widgets/Fonts.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QIODevice>
#include <QJsonDocument>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QPainter>
#include <QPointer>
#include <QSettings>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// About fifteen 1080p layers, or four at 4K: every output's current and next slide and
// the previews', with room for the slides stepped back to.
constexpr qint64 kBudgetBytes = 128LL * 1024 * 1024;
constexpr qsizetype kMaxLayers = 64;
constexpr QSize kCanvas(1920, 1080);

// The key: the fields in a fixed order, reals bit for bit (a NaN and an infinity draw
// differently, so text forms that merge them will not do).
class KeyWriter {
public:
    KeyWriter()
        : stream_(&bytes_, QIODevice::WriteOnly)
    {
        stream_.setVersion(QDataStream::Qt_6_4);
    }

    template<typename T>
    KeyWriter& operator<<(const T& value)
    {
        stream_ << value;
        return *this;
    }

    KeyWriter& json(const QJsonObject& object)
    {
        stream_ << QJsonDocument(object).toJson(QJsonDocument::Compact);
        return *this;
    }

    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
    QDataStream stream_;
};

// A colour as its model and components: QColor's stream form rounds nothing, but two
// colour models of one colour draw alike, so the value is what counts.
QRgba64 colorValue(const QColor& color)
{
    return color.isValid() ? color.rgba64() : QRgba64::fromRgba64(0, 0, 0, 0);
}

void writeColor(KeyWriter& key, const QColor& color)
{
    key << color.isValid() << quint64(colorValue(color));
}

void writeObject(KeyWriter& key, const ThemeObject& o)
{
    key << o.label << o.id << int(o.kind) << o.rect << o.text;
    writeColor(key, o.color);
    key << o.fontSize << int(o.alignment);
    writeColor(key, o.fillColor);
    key << o.imagePath << o.fontFamily << o.bold << o.italic << o.allCaps << int(o.vAlign) << o.opacity << o.rotation
        << o.zIndex << o.lineSpacing << o.letterSpacing;
    writeColor(key, o.strokeColor);
    key << o.strokeWidth;
    writeColor(key, o.shadowColor);
    key << o.shadowRadius << o.shadowDx << o.shadowDy << o.underline << o.strikethrough << o.visible << o.locked
        << int(o.buildStyle) << o.buildDurationMs << o.buildDelayMs << o.shapePath << o.colorToken << o.fillToken
        << int(o.lineTransform) << o.lineReplacement;
    key << o.motion.has_value();
    if (o.motion)
        key.json(objectMotionToJson(*o.motion));
    key << o.fit.has_value();
    if (o.fit)
        key.json(autoPlaceToJson(*o.fit));
    key << o.textFit.has_value();
    if (o.textFit)
        key.json(lineFitToJson(*o.textFit));
    key << o.scaling.has_value();
    if (o.scaling)
        key.json(textFitToJson(*o.scaling));
}

void writeSlide(KeyWriter& key, const Slide& s)
{
    // Only what the renderer reads: the id (new each time a slide is read again), the
    // licensed and enabled state, the playback flags and the label colour draw nothing.
    key << int(s.kind) << s.lines << s.sectionLabel << s.reference << s.translation << s.verses << s.source
        << int(s.fit) << s.creditLine << s.isSongSlide;
}

void writeTheme(KeyWriter& key, const Theme& t)
{
    key << t.id << t.name;
    writeColor(key, t.background);
    key << int(t.backgroundMode);
    writeColor(key, t.gradientEnd);
    key << t.gradientAngle << t.backgroundImagePath << int(t.backgroundFit) << t.backgroundDim;
    writeColor(key, t.textColor);
    writeColor(key, t.sectionLabelColor);
    key << t.lineFontSize << t.sectionLabelFontSize << int(t.textAlign) << t.lineSpacing;
    writeColor(key, t.verseColor);
    writeColor(key, t.referenceColor);
    writeColor(key, t.translationColor);
    key << t.verseFontSize << t.referenceFontSize << t.translationFontSize << int(t.scriptureAlign);
    key << qint64(t.objects.size());
    for (const ThemeObject& object : t.objects)
        writeObject(key, object);
    key << qint64(t.slides.size());
    for (const ContentTemplate& layout : t.slides) {
        key << layout.id << layout.name << layout.role << layout.autoPlace << layout.lowerThirdContent
            << qint64(layout.objects.size());
        for (const ThemeObject& object : layout.objects)
            writeObject(key, object);
    }
    key << t.contentLowerThirds.has_value();
    if (t.contentLowerThirds)
        key.json(contentLowerThirdSettingsToJson(*t.contentLowerThirds));
}

// A picture file as drawn: its path with its modification time and size (the image
// cache's own test of whether a file changed).
void writeFileStamp(KeyWriter& key, const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    key << path << info.exists() << (info.exists() ? info.lastModified().toMSecsSinceEpoch() : 0)
        << (info.exists() ? info.size() : -1);
}

bool opaque(const QColor& color)
{
    return color.isValid() && color.alpha() == 255;
}

// True when the background laid down first covers every pixel opaquely, so the fill
// under it never shows and one picture serves every fill.
bool backgroundCovers(const SlideLayerParams& params)
{
    if (!params.background || params.slide.kind == SlideKind::Image || params.slide.kind == SlideKind::Video)
        return false;
    // The canvas must map onto the whole picture exactly, or its edge pixels blend.
    const double sx = params.size.width() / double(kCanvas.width());
    const double sy = params.size.height() / double(kCanvas.height());
    if (kCanvas.width() * sx != params.size.width() || kCanvas.height() * sy != params.size.height())
        return false;
    switch (params.theme.backgroundMode) {
    case BackgroundMode::Solid:
    case BackgroundMode::Image:
        return opaque(params.theme.background);
    case BackgroundMode::Gradient:
        return opaque(params.theme.background) && opaque(params.theme.gradientEnd);
    default:
        return false;
    }
}

bool drawable(const QSize& size)
{
    return !size.isEmpty() && size.width() <= kMaxImageSide && size.height() <= kMaxImageSide;
}

struct Delivery {
    QPointer<QObject> receiver;
    std::function<void(const QImage&)> ready;
};

struct Layer {
    QImage image;
    bool started = false; // someone is drawing it
    bool ready = false;
    QList<Delivery> deliveries; // asked for while drawn; run once it is
};

// One delivery per receiver: a receiver asking again while the picture is drawn (at every
// paint, say) gets it once, through the `ready` it gave last, which knows what it wants now.
void addDelivery(Layer& layer, QObject* receiver, std::function<void(const QImage&)> ready)
{
    for (Delivery& delivery : layer.deliveries) {
        if (delivery.receiver == receiver) {
            delivery.ready = std::move(ready);
            return;
        }
    }
    layer.deliveries.append({receiver, std::move(ready)});
}

// A drawn picture on its way to a receiver.
struct HandOver {
    QPointer<QObject> receiver;
    std::function<void(const QImage&)> ready;
    QImage image;
};

} // namespace

struct KeptPictureStoreData : std::enable_shared_from_this<KeptPictureStoreData> {
    KeptPictureStoreData(qint64 limitBytes, qsizetype limitPictures)
        : budgetBytes(limitBytes)
        , maxLayers(limitPictures)
    {
    }

    const qint64 budgetBytes;
    const qsizetype maxLayers;
    QMutex mutex;
    QWaitCondition drawn;
    QHash<QByteArray, std::shared_ptr<Layer>> layers; // kept and under way
    QList<QByteArray> recency;                      // kept ones, least recently used first
    qint64 bytes = 0;
    int underWay = 0;          // asked ahead and not yet drawn
    QList<HandOver> handOvers; // drawn, for the GUI thread to hand over

    void touch(const QByteArray& key)
    {
        recency.removeOne(key);
        recency.append(key);
    }

    void drop(const QByteArray& key)
    {
        const auto found = layers.constFind(key);
        if (found == layers.cend() || !(*found)->ready)
            return;
        bytes -= (*found)->image.sizeInBytes();
        layers.erase(found);
        recency.removeOne(key);
    }

    // Called with the mutex held, once the picture of `layer` is drawn.
    void finish(const QByteArray& key, const std::shared_ptr<Layer>& layer, const QImage& image)
    {
        layer->image = image;
        layer->ready = true;
        const qint64 cost = image.sizeInBytes();
        const auto found = layers.constFind(key);
        // Cleared meanwhile: the waiters get the picture, the store keeps nothing.
        const bool stillOurs = found != layers.cend() && *found == layer;
        if (stillOurs && cost <= budgetBytes) {
            while (!recency.isEmpty() && (bytes + cost > budgetBytes || recency.size() >= maxLayers))
                drop(recency.first());
            recency.append(key);
            bytes += cost;
        } else if (stillOurs) {
            layers.erase(found);
        }
        // Through the application object: a receiver may go meanwhile, and only its own
        // (the GUI) thread may look whether it has. One call hands over all that is drawn
        // by the time it runs.
        QCoreApplication* const app = QCoreApplication::instance();
        if (app && !layer->deliveries.isEmpty()) {
            const bool called = !handOvers.isEmpty();
            for (Delivery& delivery : layer->deliveries)
                handOvers.append({delivery.receiver, std::move(delivery.ready), image});
            if (!called) {
                QMetaObject::invokeMethod(
                    app, [self = shared_from_this()] { self->handOverDrawn(); }, Qt::QueuedConnection);
            }
        }
        layer->deliveries.clear();
        drawn.wakeAll();
    }

    // GUI thread.
    void handOverDrawn()
    {
        QList<HandOver> now;
        {
            QMutexLocker lock(&mutex);
            now.swap(handOvers);
        }
        for (const HandOver& handOver : std::as_const(now)) {
            if (handOver.receiver)
                handOver.ready(handOver.image);
        }
    }

    QImage kept(const QByteArray& key, const std::function<QImage()>& paint)
    {
        std::shared_ptr<Layer> layer;
        {
            QMutexLocker lock(&mutex);
            if (const auto found = layers.constFind(key); found != layers.cend()) {
                const std::shared_ptr<Layer> held = *found;
                if (held->ready) {
                    touch(key);
                    return held->image;
                }
                if (held->started) {
                    while (!held->ready)
                        drawn.wait(&mutex);
                    return held->image;
                }
                // Asked ahead but still queued behind other work: drawn here instead.
                layer = held;
            } else {
                layer = std::make_shared<Layer>();
                layers.insert(key, layer);
            }
            layer->started = true;
        }
        const QImage image = paint();
        QMutexLocker lock(&mutex);
        finish(key, layer, image);
        return image;
    }

    QImage drawnPicture(const QByteArray& key)
    {
        QMutexLocker lock(&mutex);
        const auto found = layers.constFind(key);
        if (found == layers.cend() || !(*found)->ready)
            return {};
        touch(key);
        return (*found)->image;
    }

    QImage request(QByteArray key, std::function<QImage()> paint, QObject* receiver,
                   std::function<void(const QImage&)> ready)
    {
        std::shared_ptr<Layer> layer;
        {
            QMutexLocker lock(&mutex);
            if (const auto found = layers.constFind(key); found != layers.cend()) {
                if ((*found)->ready) {
                    touch(key);
                    return (*found)->image;
                }
                if (receiver && ready)
                    addDelivery(**found, receiver, std::move(ready));
                return {};
            }
            layer = std::make_shared<Layer>();
            if (receiver && ready)
                layer->deliveries.append({receiver, std::move(ready)});
            layers.insert(key, layer);
            ++underWay;
        }
        // The global pool: the application waits for it before it goes, fonts still there.
        QThreadPool::globalInstance()->start(
            [self = shared_from_this(), paint = std::move(paint), key = std::move(key), layer] {
                bool mine = false;
                {
                    QMutexLocker lock(&self->mutex);
                    mine = !layer->started;
                    layer->started = true;
                }
                if (mine) {
                    const QImage image = paint();
                    QMutexLocker lock(&self->mutex);
                    self->finish(key, layer, image);
                }
                QMutexLocker lock(&self->mutex);
                --self->underWay;
                self->drawn.wakeAll();
            });
        return {};
    }

    void finishRequested()
    {
        QMutexLocker lock(&mutex);
        while (underWay > 0)
            drawn.wait(&mutex);
    }

    KeptSlideLayerUsage usage()
    {
        QMutexLocker lock(&mutex);
        return {bytes, budgetBytes, int(recency.size())};
    }

    void clear()
    {
        QMutexLocker lock(&mutex);
        // Layers under way stay, so their waiters are woken by the drawing's end.
        for (auto it = layers.begin(); it != layers.end();) {
            if ((*it)->ready)
                it = layers.erase(it);
            else
                ++it;
        }
        recency.clear();
        bytes = 0;
    }
};

namespace {

KeptPictureStore& store()
{
    static KeptPictureStore instance(kBudgetBytes, kMaxLayers);
    return instance;
}

} // namespace

bool slideLayerIsOpaque(const SlideLayerParams& params)
{
    return drawable(params.size) && backgroundCovers(params);
}

QImage paintSlideLayer(const SlideLayerParams& params)
{
    if (!drawable(params.size))
        return {};
    QImage image(params.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(params.fill);
    QPainter painter(&image);
    if (params.size != kCanvas)
        painter.scale(params.size.width() / double(kCanvas.width()), params.size.height() / double(kCanvas.height()));
    paintSlide(painter, params.slide, params.theme, params.background, -1);
    return image;
}

QByteArray slideLayerKey(const SlideLayerParams& params)
{
    KeyWriter key;
    key << params.size << params.background;
    const QColor fill = backgroundCovers(params) ? QColor(Qt::transparent) : params.fill;
    writeColor(key, fill);
    writeSlide(key, params.slide);
    writeTheme(key, params.theme);
    // What the painting reads beside the slide and theme.
    key << QSettings().value("prefs/ccli"_L1).toString().trimmed() << isRightToLeftLanguage();
    writeFileStamp(key, params.slide.source);
    if (params.background)
        writeFileStamp(key, params.theme.backgroundImagePath);
    for (const ThemeObject& object : params.theme.objects)
        writeFileStamp(key, object.imagePath);
    for (const ContentTemplate& layout : params.theme.slides) {
        for (const ThemeObject& object : layout.objects)
            writeFileStamp(key, object.imagePath);
    }
    return key.take();
}

QImage keptPicture(const QByteArray& key, const std::function<QImage()>& paint)
{
    return store().kept(key, paint);
}

QImage keptSlideLayer(const SlideLayerParams& params)
{
    if (!drawable(params.size))
        return {};
    return keptSlideLayer(params, slideLayerKey(params));
}

QImage keptSlideLayer(const SlideLayerParams& params, const QByteArray& key)
{
    if (!drawable(params.size))
        return {};
    return keptPicture(key, [&params] { return paintSlideLayer(params); });
}

QImage drawnKeptPicture(const QByteArray& key)
{
    return store().drawn(key);
}

QImage drawnSlideLayer(const SlideLayerParams& params)
{
    if (!drawable(params.size))
        return {};
    return drawnKeptPicture(slideLayerKey(params));
}

QImage requestKeptPicture(QByteArray key, std::function<QImage()> paint, QObject* receiver,
                          std::function<void(const QImage&)> ready)
{
    return store().request(std::move(key), std::move(paint), receiver, std::move(ready));
}

QImage requestSlideLayer(const SlideLayerParams& params, QObject* receiver, std::function<void(const QImage&)> ready)
{
    if (!drawable(params.size))
        return {};
    return requestSlideLayer(params, slideLayerKey(params), receiver, std::move(ready));
}

QImage requestSlideLayer(const SlideLayerParams& params, const QByteArray& key, QObject* receiver,
                         std::function<void(const QImage&)> ready)
{
    if (!drawable(params.size))
        return {};
    return requestKeptPicture(key, [params] { return paintSlideLayer(params); }, receiver, std::move(ready));
}

void prepareSlideLayer(const SlideLayerParams& params)
{
    requestSlideLayer(params, nullptr, {});
}

void prepareSlideLayer(const SlideLayerParams& params, const QByteArray& key)
{
    requestSlideLayer(params, key, nullptr, {});
}

void finishPreparedSlideLayers()
{
    store().finishRequested();
}

KeptSlideLayerUsage keptSlideLayerUsage()
{
    return store().usage();
}

void clearKeptSlideLayers()
{
    store().clear();
}

KeptPictureStore::KeptPictureStore(qint64 limitBytes, int limitPictures)
    : d_(std::make_shared<KeptPictureStoreData>(limitBytes, limitPictures))
{
}

KeptPictureStore::~KeptPictureStore() = default;

QImage KeptPictureStore::kept(const QByteArray& key, const std::function<QImage()>& paint)
{
    return d_->kept(key, paint);
}

QImage KeptPictureStore::drawn(const QByteArray& key)
{
    return d_->drawnPicture(key);
}

QImage KeptPictureStore::request(QByteArray key, std::function<QImage()> paint, QObject* receiver,
                                 std::function<void(const QImage&)> ready)
{
    return d_->request(std::move(key), std::move(paint), receiver, std::move(ready));
}

void KeptPictureStore::finishRequested()
{
    d_->finishRequested();
}

void KeptPictureStore::handOverDrawn()
{
    d_->handOverDrawn();
}

KeptSlideLayerUsage KeptPictureStore::usage() const
{
    return d_->usage();
}

void KeptPictureStore::clear()
{
    d_->clear();
}

} // namespace ryx
