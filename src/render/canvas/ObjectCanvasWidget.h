#pragma once

#include "model/theme/ContentLowerThirdSettings.h"
#include "render/scene/SceneComposition.h"
#include "render/scene/ThemeLayout.h"
#include "render/canvas/CanvasObject.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class QTimer;

namespace ryx {

// The editors' canvas: a template's objects on a 16:9 frame, selected, moved and resized
// with the mouse. Normally the objects are drawn as stored (tokens as written, no motion)
// over the template's background; in the motion preview they are laid out with sample
// content and their motion plays in a loop. The editor owns the list; the canvas edits its
// shared copy and reports through its signals.
class ObjectCanvasWidget : public QWidget
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>;

    // Drag handles: none, move, or a resize handle 0..7 from the top-left corner clockwise.
    static constexpr int kNoHandle = -2;
    static constexpr int kMoveHandle = -1;

    explicit ObjectCanvasWidget(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    int heightForWidth(int w) const override;
    bool hasHeightForWidth() const override;

    const QList<CanvasObject>& objects() const { return m_objects; }
    void setObjects(const QList<CanvasObject>& objects);
    CanvasObject* objectAt(int index);
    CanvasObject* selectedObject();
    int selection() const { return m_selection; }
    void setSelection(int index);
    void addObject(int kind);
    void deleteSelected();
    void removeObjects(const QSet<QString>& ids);
    int maxZIndex() const;
    int minZIndex() const;

    bool showGuides() const { return m_showGuides; }
    void setShowGuides(bool show);
    bool showRulers() const { return m_showRulers; }
    void setShowRulers(bool show);

    // The normal mode's background; the first colour is backgroundColor.
    void setBackground(int mode, const QColor& secondColor, double gradientAngle, const QString& imagePath, int fit,
                       double dim);
    int backgroundMode() const { return m_backgroundMode; }
    QColor gradientEndColor() const { return m_secondColor; }
    double gradientAngle() const { return m_gradientAngle; }
    QString backgroundImagePath() const { return m_imagePath; }
    int backgroundFit() const { return m_imageFit; }
    double backgroundDim() const { return m_dim; }
    QColor backgroundColor{8, 8, 8};

    void setSampleContent(const QString& contentKind, const std::optional<ContentLowerThirdSettings>& settings);
    void setMotionPreviewEnabled(bool enabled);
    bool motionPreviewEnabled() const { return m_motionPreview; }
    void setMotionPlaying(bool play);
    bool motionPlaying() const { return m_motionPlaying; }
    // Time source of the preview in ms since the epoch; empty means the system clock.
    void setClock(Clock clock);

    // The objects laid out with sample content: variant 0, or 1 for the second sample.
    ThemeLayout buildPreviewScene(int variant) const;
    // What the motion preview shows at the clock's present time.
    Scene previewScene() const;

    // The 16:9 frame in widget pixels, and a rectangle of frame fractions mapped onto it.
    QRectF frameRect() const;
    QRectF toWidget(const QRectF& fractions) const;

signals:
    void selectionChanged(int index);
    void objectsChanged();
    void committed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    qint64 now() const;
    bool isAutoPlacedInPreview(const CanvasObject& object) const;
    QRectF displayRect(int index, const ThemeLayout* previewLayout) const;
    QList<int> drawingOrder() const;
    void paintPreview(QPainter& painter, const QRectF& frame);
    void paintNormal(QPainter& painter, const QRectF& frame);
    void paintUnderObjects(QPainter& painter, const QRectF& frame);
    void paintObjects(QPainter& painter, const QRectF& frame, const QList<int>& indices);
    void paintSelection(QPainter& painter);
    bool paintWithDragLayers(QPainter& painter, const QRectF& frame);
    void dropDragLayers();
    void paintDragSelection(QPainter& painter, qreal ratio);
    void paintFrameBackground(QPainter& painter, const QRectF& frame);
    void updateHoverCursor(const QPointF& pos);

    QList<CanvasObject> m_objects;
    int m_selection = -1;
    int m_dragHandle = kNoHandle;
    QPointF m_pressPos;
    QRectF m_pressRect;
    bool m_dragged = false;
    bool m_showGuides = false;
    bool m_showRulers = false;
    int m_backgroundMode = 0; // 0 solid, 1 gradient, 2 image, 3 transparent
    QColor m_secondColor{0, 0, 0};
    double m_gradientAngle = 90;
    QString m_imagePath;
    int m_imageFit = 0; // 0 fill, 1 fit, 2 stretch
    double m_dim = 0;
    QImage m_image;
    // While an object is dragged, what is drawn below it and above it, in device pixels;
    // built at the first paint of the drag and dropped by anything that may change them.
    QImage m_dragBelow;
    QImage m_dragAbove;
    QSize m_dragLayerSize;
    qreal m_dragLayerRatio = 0;
    int m_dragLayerObject = -1;
    QColor m_dragLayerBackground;
    // The moved object's outline and handles as drawn where the drag began, with the device
    // pixel of its top-left corner; moves by whole device pixels reuse it.
    QImage m_dragOutline;
    QPoint m_dragOutlineOrigin;
    QRectF m_dragOutlineRect;
    bool m_motionPreview = false;
    bool m_motionPlaying = false;
    qint64 m_playStartMs = 0;
    QTimer* m_previewTimer = nullptr;
    QString m_contentKind;
    std::optional<ContentLowerThirdSettings> m_lowerThirdSettings;
    Clock m_clock;
};

} // namespace ryx
