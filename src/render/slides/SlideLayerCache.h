#pragma once

#include "model/service/Slide.h"
#include "model/theme/Theme.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>

#include <functional>
#include <memory>

// The rendered layers of slides at rest, kept so that a slide change draws its text once:
// every output, preview, stage mirror and transition frame that shows the same slide with
// the same theme at the same device size reuses one picture. Text above 64 px is filled
// as outlines at every paint, which costs about half a frame, so drawing it again per
// output or per frame is what this avoids. Bounded in memory (the least recently used go
// first), beside the image cache. Any thread.
namespace ryx {

// A slide at rest painted over `fill` into `size` device pixels, the logical canvas
// scaled to cover it; without `background` only what a theme background or an image
// slide would not cover (the text layer).
struct SlideLayerParams {
    Slide slide;
    Theme theme;
    QSize size{1920, 1080};
    bool background = true;
    QColor fill{Qt::transparent};
};

// True when every pixel of the picture is opaque whatever the fill: a background that
// covers the canvas, mapped onto the whole picture.
bool slideLayerIsOpaque(const SlideLayerParams& params);

// The picture, drawn now, never kept: what a kept layer must equal.
QImage paintSlideLayer(const SlideLayerParams& params);

// Everything that changes the picture's pixels: the slide and theme fields, the size,
// the fill where the background does not cover it, the credit licence, the writing
// direction and the stamps of the picture files drawn.
QByteArray slideLayerKey(const SlideLayerParams& params);

// The kept picture, drawn on a miss; waits for a drawing of the same key already under
// way in another thread, so a picture is never drawn twice at once nor shown half drawn.
QImage keptSlideLayer(const SlideLayerParams& params);
// The same, under `key`, which must be slideLayerKey(params): a caller that asks again and
// again for one picture (at every paint while it is drawn) builds the key once.
QImage keptSlideLayer(const SlideLayerParams& params, const QByteArray& key);

// The kept picture, or null when it is not drawn yet; never draws.
QImage drawnSlideLayer(const SlideLayerParams& params);

// The kept picture; otherwise null, and the picture is drawn in a worker (unless it is
// under way already) and handed to `ready` once drawn, unless the receiver (an object of
// the GUI thread) is gone by then. An output asks when its slide changes and keeps
// showing its last whole picture until the new one arrives, so the GUI thread neither
// draws the text nor waits for it. A receiver asking again before it is drawn gets it once,
// through the latest `ready`.
QImage requestSlideLayer(const SlideLayerParams& params, QObject* receiver, std::function<void(const QImage&)> ready);
QImage requestSlideLayer(const SlideLayerParams& params, const QByteArray& key, QObject* receiver,
                         std::function<void(const QImage&)> ready);
// Starts drawing the picture in a worker unless it is kept or under way.
void prepareSlideLayer(const SlideLayerParams& params);
void prepareSlideLayer(const SlideLayerParams& params, const QByteArray& key);
// Waits until every picture asked for ahead is drawn (tests, and a picture taken of an
// output that must show its present slide).
void finishPreparedSlideLayers();

// The same store for any other picture drawn once per change, under a key of the
// caller's that names everything its pixels depend on; the key must begin with a tag of
// the caller's own, so it never meets a slide's. What the slide functions above do, for a
// drawing given as a function that any thread may run.
QImage keptPicture(const QByteArray& key, const std::function<QImage()>& paint);
QImage drawnKeptPicture(const QByteArray& key);
QImage requestKeptPicture(QByteArray key, std::function<QImage()> paint, QObject* receiver,
                          std::function<void(const QImage&)> ready);

struct KeptSlideLayerUsage {
    qint64 bytes = 0;
    qint64 limitBytes = 0;
    int layers = 0;
};
KeptSlideLayerUsage keptSlideLayerUsage();

// Drops every kept layer (tests; drawings under way still finish).
void clearKeptSlideLayers();

struct KeptPictureStoreData;

// A store of its own, within bounds of its own, for pictures drawn once per change that
// must not push out the slide layers (a grid's small pictures): the keeping, waiting and
// handing over of the functions above. Any thread, but handOverDrawn.
class KeptPictureStore
{
public:
    KeptPictureStore(qint64 limitBytes, int limitPictures);
    ~KeptPictureStore();
    KeptPictureStore(const KeptPictureStore&) = delete;
    KeptPictureStore& operator=(const KeptPictureStore&) = delete;

    QImage kept(const QByteArray& key, const std::function<QImage()>& paint);
    QImage drawn(const QByteArray& key);
    QImage request(QByteArray key, std::function<QImage()> paint, QObject* receiver,
                   std::function<void(const QImage&)> ready);
    // Waits until every picture requested is drawn.
    void finishRequested();
    // Hands the pictures drawn by now to their receivers at once rather than at the next
    // turn of the event loop (GUI thread).
    void handOverDrawn();
    KeptSlideLayerUsage usage() const;
    void clear();

private:
    std::shared_ptr<KeptPictureStoreData> d_;
};

} // namespace ryx
