#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QPainter;
class QRectF;
class QWidget;

// The quick message as the outputs and previews paint it at every repaint, drawn once per
// message and size into the kept-layer store and copied at each paint. At an output's
// size its text is past the glyph cache and filled as outlines: a message that fills the
// frame takes several frames to fill, so there it is drawn ahead in a worker. Smaller,
// the glyphs are cached and only a long text's layout costs (a few milliseconds), so the
// picture is drawn when first painted.
namespace ryx {

// True when paintQuickMessage over a frame this high fills its text as outlines.
bool quickMessageDrawnAsOutlines(double frameHeight, qreal devicePixelRatio);

// paintQuickMessage over a transparent frame of `pixels` device pixels, kept: drawn now
// on a miss, or waited for when another thread draws it. Any thread.
QImage keptQuickMessage(const QString& message, const QSize& pixels, qreal devicePixelRatio);

// What paintQuickMessage paints, through the kept picture where that pays; for renders
// that may take their time (a feed's worker). Any thread.
void paintKeptQuickMessage(QPainter& painter, const QRectF& frame, const QString& message);

// A window's quick message: the GUI thread never fills the outlines. Such a picture not
// kept yet is drawn in a worker; meanwhile the window shows the message it showed before
// at this size (none when there was none), and it repaints once the new one is handed
// over. A frame off whole pixels, or scaled, is painted directly.
class QuickMessageCard {
public:
    // `owner` is the widget being painted; it is updated when a picture arrives.
    void paint(QPainter& painter, const QRectF& frame, const QString& message, QWidget* owner);

private:
    QImage m_shown;
    QByteArray m_wantedKey;
    quint64 m_serial = 0;
};

} // namespace ryx
