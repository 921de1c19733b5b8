#pragma once

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QString>

namespace ryx::bench {

// A 3840x2160 photo-like JPEG: a gradient under scattered squares, so the file is not
// trivially small to decode.
inline bool write4kJpeg(const QString& path)
{
    QImage photo(3840, 2160, QImage::Format_RGB32);
    QPainter painter(&photo);
    QLinearGradient sky(0, 0, 3840, 2160);
    sky.setColorAt(0, QColor(20, 40, 120));
    sky.setColorAt(1, QColor(230, 140, 60));
    painter.fillRect(photo.rect(), sky);
    QRandomGenerator random(7);
    for (int i = 0; i < 4000; ++i)
        painter.fillRect(QRect(random.bounded(3840), random.bounded(2160), 24, 24), QColor::fromRgb(random.generate()));
    painter.end();
    return photo.save(path, "JPEG", 90);
}

} // namespace ryx::bench
