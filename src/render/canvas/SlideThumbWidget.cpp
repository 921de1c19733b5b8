/*
 * Shows a slide as a small tile and keeps such pictures in a store of their own, keyed by the
 * slide's full frame and the preview size. The constructor asks for the picture; if it is not
 * there yet, the tile stays black until a callback stores it and repaints. Painting clips the
 * picture to the tile's shape and then adds the live outline and badge. The free functions give
 * other callers the same pictures, at once or by request, and choose a tile's colour.
 */
#include "render/canvas/SlideThumbWidget.h"

#include "model/ColorText.h"
#include "render/slides/SlideLayerCache.h"
#include "render/widgets/Fonts.h"
#include "render/widgets/WidgetFactories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// At four bytes a pixel a 640 x 360 preview takes 921,600 bytes, so the byte limit is reached
// after 54 of them, long before the limit on their number.
constexpr qint64 kCacheLimitBytes = 48LL * 1024 * 1024;
constexpr int kCacheLimitPictures = 1024;
constexpr QSize kPreviewSize{640, 360};
const QColor kLiveRed{200, 16, 46};

// Beside the slide layers, not among them: a song's worth of tiles would push out the layers
// the outputs drew ahead.
KeptPictureStore& thumbnails()
{
    // Created on first use and shared by all tiles, so a slide shown in several places has one
    // picture under one key.
    static KeptPictureStore store(kCacheLimitBytes, kCacheLimitPictures);
    return store;
}

// The frame an output shows of the slide; slides that draw alike share its key.
SlideLayerParams thumbnailFrame(const Slide& slide, const Theme& theme)
{
    return {slide, theme, QSize(1920, 1080), true, QColor(Qt::black)};
}

// The slide as an output shows it, scaled down. Drawn outside the kept slide layers, which
// the 1080p frame would join otherwise.
QImage renderThumbnail(const Slide& slide, const Theme& theme)
{
    const QImage frame = paintSlideLayer(thumbnailFrame(slide, theme));
    // Painted at full size first and then reduced to a third, so text and layout match the output
    // instead of being laid out anew for a small picture.
    return frame.scaled(kPreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

SlideThumbWidget::SlideThumbWidget(const Slide& slide, const Theme& theme, QWidget* parent)
    : QWidget(parent)
{
    // Either the finished picture or a null image, in which case the callback delivers it later.
    image = requestSlideThumbnail(slide, theme, this, [this](const QImage& drawn) {
        if (!image.isNull()) // the owner chose a picture meanwhile
            return;
        image = drawn;
        update();
    });
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Clicks and hovering go to the widget beneath, so whatever holds the tile handles them.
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
    // Joining a plain rectangle over the lower half squares off the two bottom corners while the
    // top ones stay round.
    if (!roundBottomCorners && cornerRadius > 0) {
        QPainterPath lower;
        lower.addRect(QRectF(area.left(), area.center().y(), area.width(), area.bottom() - area.center().y()));
        shape = shape.united(lower);
    }
    painter.setClipPath(shape, Qt::ReplaceClip);
    painter.fillRect(area, Qt::black);
    if (!image.isNull()) {
        // Fitted whole and centred; a tile that is not 16:9 shows the black fill as bars.
        const QSizeF fitted = QSizeF(image.size()).scaled(area.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), fitted);
        target.moveCenter(area.center());
        painter.drawImage(target, image);
    }
    // The outline and the badge are drawn over the picture without the clip.
    painter.setClipping(false);
    if (!live)
        return;

    if (liveOutline) {
        painter.setPen(QPen(kLiveRed, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(Qt::NoBrush);
        // Moved in by half the pen's width of 3, so the stroke stays within the widget instead of
        // being cut at its edge.
        painter.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), cornerRadius, cornerRadius);
    }

    QFont font = monoFont(9);
    font.setWeight(QFont::Bold);
    const QString text = QCoreApplication::translate("ryx", "LIVE");
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(text);
    // Kept 5 from the top and right edges with 5 of padding beside the text: on a tile 200 wide,
    // text 30 wide gives a badge from 155 to 195.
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
    return thumbnails().kept(slideThumbnailKey(slide, theme), [&slide, &theme] { return renderThumbnail(slide, theme); });
}

QImage requestSlideThumbnail(const Slide& slide, const Theme& theme, QObject* receiver,
                             std::function<void(const QImage&)> ready)
{
    // The slide and theme are copied into the closure because the drawing may run after the
    // caller's references are gone.
    return thumbnails().request(
        slideThumbnailKey(slide, theme), [slide, theme] { return renderThumbnail(slide, theme); }, receiver,
        std::move(ready));
}

void finishSlideThumbnails()
{
    thumbnails().finishRequested();
    thumbnails().handOverDrawn();
}

QColor sectionLabelColor(const QString& label)
{
    struct Entry {
        QLatin1StringView word;
        QColor color;
    };
    // The first entry found anywhere in the label wins, regardless of case: "Pre-Chorus 2" gets
    // the chorus colour, and a label naming both a verse and an intro gets the verse's. A label
    // with none of the words, or an empty one, gets the default accent.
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
        // Text that does not parse as a colour is passed over, and the label decides as if none
        // had been set.
        if (own.isValid())
            return own;
    }
    return sectionLabelColor(slide.kind == SlideKind::Scripture ? slide.reference : slide.sectionLabel);
}

} // namespace ryx
