/*
 * Paints a test card scaled to the widget's size and shows one on a given display or on each
 * connected one. The window setup and the timed showing come from the helpers shared with the
 * identify card, so only the picture is drawn here.
 */
#include "setup/TestPatternCard.h"

#include "setup/IdentifyCard.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace ryx {

TestPatternCard::TestPatternCard(QScreen* screen)
{
    prepareFlashCard(this, screen);
}

TestPatternCard::~TestPatternCard() = default;

void TestPatternCard::paintEvent(QPaintEvent*)
{
    static constexpr QColor kBars[] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                       {255, 0, 255},   {255, 0, 0},   {0, 0, 255}};
    const int w = width();
    const int h = height();
    // Truncated, so 720 rows give 503 of bars: 720 * 0.7 lies just below 504.
    const int barHeight = int(h * 0.7);
    const double barWidth = w / 7.0;
    QPainter painter(this);
    for (int i = 0; i < 7; ++i) // one pixel wider than the bar, so no seam shows between two
        painter.fillRect(QRectF(i * barWidth, 0, barWidth + 1, barHeight), kBars[i]);
    const QColor grey(128, 128, 128);
    // The last block takes what integer division leaves over, so the row reaches the right edge: a
    // width of 1000 gives blocks of 333, 333 and 334.
    const int third = w / 3;
    const int twoThirds = 2 * w / 3;
    painter.fillRect(QRect(0, barHeight, third, h - barHeight), grey);
    painter.fillRect(QRect(third, barHeight, twoThirds - third, h - barHeight), Qt::black);
    painter.fillRect(QRect(twoThirds, barHeight, w - twoThirds, h - barHeight), grey);
}

void showTestPatterns(QScreen* screen)
{
    if (screen) {
        showCardBriefly(new TestPatternCard(screen));
        return;
    }
    for (QScreen* each : QGuiApplication::screens())
        showCardBriefly(new TestPatternCard(each));
}

} // namespace ryx
