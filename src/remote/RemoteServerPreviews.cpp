#include "remote/RemoteServer.h"

#include "engine/KelvaneEngine.h"
#include "engine/screens/ScreenResolution.h"
#include "model/media/MediaFiles.h"
#include "output/ScreenScene.h"
#include "render/scene/ScenePainter.h"
#include "render/slides/SlideLayerCache.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QThreadPool>

#include <memory>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr QSize kPreviewBox(480, 270);
// A picture drawn for this revision and appearance is served again for at most this long:
// clocks and countdowns in the theme move without any signal.
constexpr qint64 kPictureMaxAgeMs = 1000;
constexpr qint64 kThumbnailBudgetBytes = 32LL * 1024 * 1024;

const QByteArray kEmptyType = "application/x-empty";

minihttp::Response pictureAnswer(const QByteArray& png)
{
    return {200, "image/png", png, {}};
}

minihttp::Response notFound()
{
    return {404, kEmptyType, {}, {}};
}

minihttp::Response forbidden()
{
    return {403, kEmptyType, {}, {}};
}

minihttp::Response wrongMethod()
{
    return {405, kEmptyType, {}, {{"allow", "GET, HEAD"}}};
}

enum class Route { None, Current, Next, Thumbnail };

struct Target {
    Route route = Route::None;
    QString assetId;
};

Target routeOf(const QByteArray& path)
{
    if (path == "/preview/current.png")
        return {Route::Current, {}};
    if (path == "/preview/next.png")
        return {Route::Next, {}};
    static const QByteArray prefix = "/media/";
    static const QByteArray suffix = "/thumb.png";
    if (path.size() > prefix.size() + suffix.size() && path.startsWith(prefix) && path.endsWith(suffix)) {
        const QByteArray id = path.mid(prefix.size(), path.size() - prefix.size() - suffix.size());
        if (!id.contains('/'))
            return {Route::Thumbnail, QString::fromUtf8(id)};
    }
    return {};
}

// Where worker results go: the receiver lives on the GUI thread, and once it is taken
// away (under the lock, so no result is posted to it while it goes) late results are
// dropped.
struct Mailbox {
    QMutex mutex;
    QObject* receiver = nullptr;
};

// Runs work on the global pool; done runs on the mailbox receiver's thread, unless the
// receiver went first.
template<typename Work, typename Done>
void runOnPool(const std::shared_ptr<Mailbox>& mailbox, Work work, Done done)
{
    QThreadPool::globalInstance()->start([mailbox, work = std::move(work), done = std::move(done)] {
        QByteArray result = work();
        QMutexLocker lock(&mailbox->mutex);
        if (mailbox->receiver)
            QMetaObject::invokeMethod(mailbox->receiver, [done, result] { done(result); }, Qt::QueuedConnection);
    });
}

// A file as the thumbnail key sees it: a changed or replaced file makes another key.
QString fileStamp(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    if (!info.exists())
        return u"-"_s;
    return QString::number(info.size()) + u'@' + QString::number(info.lastModified().toMSecsSinceEpoch());
}

QImage readOriented(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

// The encoded thumbnails by asset id, paths and file stamps, the least recently used
// dropped first; the worker reads and fills it.
class ThumbnailCache {
public:
    std::optional<QByteArray> find(const QString& key)
    {
        QMutexLocker lock(&mutex);
        const auto found = entries.constFind(key);
        if (found == entries.cend())
            return std::nullopt;
        recency.removeOne(key);
        recency.append(key);
        return *found;
    }

    void insert(const QString& key, const QByteArray& png)
    {
        QMutexLocker lock(&mutex);
        if (png.size() > kThumbnailBudgetBytes)
            return;
        if (entries.contains(key)) {
            bytes -= entries.take(key).size();
            recency.removeOne(key);
        }
        while (!recency.isEmpty() && bytes + png.size() > kThumbnailBudgetBytes)
            bytes -= entries.take(recency.takeFirst()).size();
        entries.insert(key, png);
        recency.append(key);
        bytes += png.size();
    }

private:
    QMutex mutex;
    QHash<QString, QByteArray> entries;
    QStringList recency;
    qint64 bytes = 0;
};

// What a thumbnail is made from, copied off the engine on the GUI thread.
struct ThumbnailSource {
    QString id;
    QString thumbnailPath;
    QString photoPath; // empty unless the asset is a photo
};

QByteArray makeThumbnail(const ThumbnailSource& source, ThumbnailCache& cache)
{
    const QString key = source.id + QChar(0) + source.thumbnailPath + QChar(0) + fileStamp(source.thumbnailPath)
        + QChar(0) + source.photoPath + QChar(0) + fileStamp(source.photoPath);
    if (const std::optional<QByteArray> kept = cache.find(key))
        return *kept;
    QImage image;
    if (!source.thumbnailPath.isEmpty() && QFileInfo::exists(source.thumbnailPath))
        image = readOriented(source.thumbnailPath);
    if (image.isNull() && !source.photoPath.isEmpty())
        image = readOriented(source.photoPath);
    if (image.isNull()) {
        image = QImage(kPreviewBox, QImage::Format_RGB32);
        image.fill(QColor(20, 20, 20));
    } else {
        image = image.scaled(kPreviewBox, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    const QByteArray png = encodePng(image);
    cache.insert(key, png);
    return png;
}

// One drawn picture and everyone waiting for its bytes.
struct PictureJob {
    int revision = -1;
    quint64 appearance = 0;
    QElapsedTimer drawnAt;
    bool ready = false;
    QByteArray png;
    QList<minihttp::Reply> waiters;
};

// The slide's frame with its background over black, drawn into the box and kept with the
// outputs' slide layers, so a slide is drawn for the phones once.
QImage boxedSlideFrame(const Slide& slide, const Theme& theme)
{
    return keptSlideLayer({slide, theme, kPreviewBox, true, QColor(Qt::black)});
}

} // namespace

struct RemoteServer::Previews {
    // Receives the worker results; replaced on stop, so late ones are dropped.
    std::unique_ptr<QObject> receiver;
    std::shared_ptr<Mailbox> mailbox;
    quint64 appearance = 0; // raised by every change of how the same slide looks
    int drawCount = 0;
    std::shared_ptr<PictureJob> current;
    std::shared_ptr<PictureJob> next;
    std::shared_ptr<ThumbnailCache> thumbnails = std::make_shared<ThumbnailCache>();
    QHash<QString, QList<minihttp::Reply>> thumbnailWaiters; // by asset id and paths

    Previews() { openMailbox(); }
    ~Previews() { closeMailbox(); }

    void openMailbox()
    {
        receiver = std::make_unique<QObject>();
        mailbox = std::make_shared<Mailbox>();
        mailbox->receiver = receiver.get();
    }

    void closeMailbox()
    {
        {
            QMutexLocker lock(&mailbox->mutex);
            mailbox->receiver = nullptr;
        }
        receiver.reset(); // with it the results already posted
    }

    // The program screen now: its slide frame in its theme with its scene settled over
    // it, both drawn straight into the box rather than at full size and then scaled.
    QImage drawCurrent(const KelvaneEngine& engine)
    {
        const QString screenId = defaultProgramScreenId(engine);
        const Theme& theme = screenId.isEmpty() ? engine.activeTheme : themeForScreen(engine, screenId);
        const Slide base = !screenId.isEmpty() && engine.showsContentLowerThird(screenId) ? Slide() : engine.liveSlide();
        const qint64 now = engine.clock();
        const Scene scene = settledScene(buildScreenScene(engine, screenId, true, true), now);
        QImage picture = boxedSlideFrame(base, theme);
        if (!scene.isEmpty()) {
            QPainter painter(&picture);
            paintScene(painter, QRectF(picture.rect()), scene, now);
        }
        return picture;
    }

    // The slide that comes next in the active theme, without the screen's scene.
    QImage drawNext(const KelvaneEngine& engine)
    {
        const std::optional<Slide> following = nextSlide(engine);
        Slide slide = following.value_or(Slide());
        if (!following)
            slide.kind = SlideKind::Blank;
        return boxedSlideFrame(slide, engine.activeTheme);
    }
};

void RemoteServer::PreviewsDeleter::operator()(Previews* previews) const
{
    delete previews;
}

void RemoteServer::connectPreviewStamps()
{
    previews_.reset(new Previews);
    if (!engine)
        return;
    const auto raise = [this] { ++previews_->appearance; };
    connect(engine, &KelvaneEngine::themeChanged, this, raise);
    connect(engine, &KelvaneEngine::themesChanged, this, raise);
    connect(engine, &KelvaneEngine::looksChanged, this, raise);
    connect(engine, &KelvaneEngine::activeLookChanged, this, raise);
    connect(engine, &KelvaneEngine::screensChanged, this, raise);
    connect(engine, &KelvaneEngine::layerOverridesChanged, this, raise);
    connect(engine, &KelvaneEngine::lowerThirdStateChanged, this, raise);
    connect(engine, &KelvaneEngine::lowerThirdsChanged, this, raise);
    // An edited running order can change the next slide without a live change.
    connect(engine, &KelvaneEngine::presentationChanged, this, raise);
}

void RemoteServer::stopPreviews()
{
    previews_->closeMailbox();
    previews_->openMailbox();
    previews_->current.reset();
    previews_->next.reset();
    previews_->thumbnailWaiters.clear();
}

int RemoteServer::pictureDrawCount() const
{
    return previews_ ? previews_->drawCount : 0;
}

void RemoteServer::handleHttp(const minihttp::Request& request, minihttp::Reply reply)
{
    const Target target = routeOf(request.path);
    if (target.route == Route::None || !engine) {
        reply.send(notFound());
        return;
    }
    if (!requestIsApproved(request)) {
        reply.send(forbidden());
        return;
    }
    if (request.method != "GET" && request.method != "HEAD") {
        reply.send(wrongMethod());
        return;
    }

    Previews& p = *previews_;
    if (target.route == Route::Thumbnail) {
        const MediaAsset* asset = engine->mediaAssetById(target.assetId);
        if (!asset) {
            reply.send(notFound());
            return;
        }
        ThumbnailSource source{asset->id, asset->thumbnailPath,
                               asset->kind == MediaAssetKind::Photo ? localPathFromUrl(asset->url) : QString()};
        const QString jobKey = source.id + QChar(0) + source.thumbnailPath + QChar(0) + source.photoPath;
        QList<minihttp::Reply>& waiting = p.thumbnailWaiters[jobKey];
        waiting.append(reply);
        if (waiting.size() > 1)
            return; // the job under way answers it
        runOnPool(
            p.mailbox, [source, cache = p.thumbnails] { return makeThumbnail(source, *cache); },
            [this, jobKey](const QByteArray& png) {
                const QList<minihttp::Reply> replies = previews_->thumbnailWaiters.take(jobKey);
                for (const minihttp::Reply& r : replies)
                    r.send(pictureAnswer(png));
            });
        return;
    }

    std::shared_ptr<PictureJob>& slot = target.route == Route::Current ? p.current : p.next;
    if (slot && slot->revision == previewRevision && slot->appearance == p.appearance
        && (!slot->ready || slot->drawnAt.elapsed() < kPictureMaxAgeMs)) {
        if (slot->ready)
            reply.send(pictureAnswer(slot->png));
        else
            slot->waiters.append(reply);
        return;
    }

    const QImage picture = target.route == Route::Current ? p.drawCurrent(*engine) : p.drawNext(*engine);
    ++p.drawCount;
    auto job = std::make_shared<PictureJob>();
    job->revision = previewRevision;
    job->appearance = p.appearance;
    job->drawnAt.start();
    job->waiters.append(reply);
    slot = job;
    runOnPool(
        p.mailbox, [picture] { return encodePng(picture); },
        [job](const QByteArray& png) {
            job->png = png;
            job->ready = true;
            const QList<minihttp::Reply> replies = std::exchange(job->waiters, {});
            for (const minihttp::Reply& r : replies)
                r.send(pictureAnswer(png));
        });
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", -1);
    return bytes;
}

void setRemoteControlEnabled(bool enabled)
{
    RemoteAccessStore::instance().setServerEnabled(enabled);
}

bool isRemoteControlEnabled()
{
    return RemoteAccessStore::instance().serverEnabled();
}

} // namespace ryx
