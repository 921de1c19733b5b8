#pragma once

#include "model/screens/StageElement.h"
#include "model/screens/StageLayout.h"
#include "model/screens/StageObjectSource.h"
#include "model/theme/TextFit.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// Drawing a stage layout into any rectangle: the stage display window paints the live
// layout with the live values, the layout editor the one being edited with sample values.
namespace ryx {

// The text a linked element shows; every caller passes a callable one.
using StageTextProvider = std::function<QString(StageObjectSource)>;
// A picture shown in place of a linked element's text; may be empty, may give null.
using StagePixmapProvider = std::function<QPixmap(StageObjectSource)>;

// Scaled uniformly and centred in target, bands in the background colour. GUI thread.
// Leaves the painter's state as it found it.
void paintStageLayout(QPainter& painter, const QRectF& target, const StageLayout& layout,
                      const StageTextProvider& text, const StagePixmapProvider& pixmap);

// A file's time and size as its owner last found them, off the thread that keys by them.
struct StageFileStamp {
    qint64 fileTime = 0;
    qint64 fileSize = -1; // -1: no such file
};

// A layout with the values of its linked elements taken beforehand, so that it can be
// drawn away from the values' owner: texts and pictures by source.
struct StageLayoutSnapshot {
    StageLayout layout;
    QHash<StageObjectSource, QString> texts;
    QHash<StageObjectSource, QImage> pictures;
    // The pictures' own cache keys, which stay while their maker keeps them.
    QHash<StageObjectSource, qint64> pictureKeys;
    // The stamps of the Image and Video elements' files by path, as the caller knows them
    // (none: not known yet). The caller fills them; the key is built from memory alone.
    QHash<QString, StageFileStamp> fileStamps;
    // The Image and Video elements' pictures by index in the layout, read beforehand for the
    // pixels they are drawn at (see stageMediaReads), with their makers' cache keys. Drawing
    // from a snapshot reads no file: an element without its picture draws nothing yet.
    QHash<int, QImage> mediaPictures;
    QHash<int, qint64> mediaPictureKeys;
};

// A media element's file and the device pixels it is stretched over.
struct StageMediaRead {
    QString path;
    QSize pixels;
};

// What to read for each Image and Video element of `layout` drawn in `target` at `ratio`,
// by index; none for an element without a file or too large for a kept copy.
QHash<int, StageMediaRead> stageMediaReads(const StageLayout& layout, const QRectF& target, qreal ratio);

// The values of every linked element of `layout`, read now.
StageLayoutSnapshot takeStageLayoutSnapshot(const StageLayout& layout, const StageTextProvider& text,
                                            const StagePixmapProvider& pixmap);

// The same drawing as above from the values taken. Any thread.
void paintStageLayout(QPainter& painter, const QRectF& target, const StageLayoutSnapshot& snapshot);

// Everything the drawing's pixels depend on at `pixelSize` device pixels: the layout, the
// values, and the stamps of the picture files its elements show. Reads no file.
QByteArray stageLayoutSnapshotKey(const StageLayoutSnapshot& snapshot, const QSize& pixelSize, qreal ratio);

// The editor's fixed stand-ins for live values; empty outside the enumeration.
QString sampleStageText(StageObjectSource source);

// The element's own fit, else shrinking for the slide and verse texts and none otherwise.
TextFit effectiveStageTextFit(const StageElement& element);

} // namespace ryx
