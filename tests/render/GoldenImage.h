#pragma once

// Golden pictures of the renderer: a picture is rendered at full size, scaled down to a
// quarter (the stored golden) and compared per pixel with a small tolerance. With
// KELVANE_REGENERATE_GOLDENS=1 the goldens are written instead (scripts/regenerate-goldens.sh).

#include <QDir>
#include <QImage>
#include <QString>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace golden {

inline constexpr int kTolerance = 20; // per colour channel, of 255

inline QString dataDir()
{
    return qEnvironmentVariable("KELVANE_TEST_DATA");
}

inline bool regenerating()
{
    return qgetenv("KELVANE_REGENERATE_GOLDENS") == "1";
}

inline QImage reduced(const QImage& full)
{
    return full.convertToFormat(QImage::Format_ARGB32)
        .scaled(full.width() / 4, full.height() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The number of pixels whose channels differ by more than the tolerance; -1 for a size
// mismatch.
inline int differingPixels(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return -1;
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage b = expected.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(ra[x]) - qRed(rb[x])), std::abs(qGreen(ra[x]) - qGreen(rb[x])),
                                    std::abs(qBlue(ra[x]) - qBlue(rb[x])), std::abs(qAlpha(ra[x]) - qAlpha(rb[x]))});
            if (d > kTolerance)
                ++count;
        }
    }
    return count;
}

// Compares (or, when regenerating, writes) the golden `name`.png; on a mismatch the
// actual picture is saved beside the build for inspection. Small print is compared at
// full size (a crop), everything else at a quarter.
enum class Scale { Quarter, Full };

inline bool matches(const QImage& full, const QString& name, Scale scale = Scale::Quarter)
{
    const QImage actual = scale == Scale::Quarter ? reduced(full) : full.convertToFormat(QImage::Format_ARGB32);
    const QString path = dataDir() + QStringLiteral("/") + name + QStringLiteral(".png");
    if (regenerating()) {
        QDir().mkpath(dataDir());
        if (!actual.save(path)) {
            qWarning("cannot write %s", qPrintable(path));
            return false;
        }
        return true;
    }
    const QImage expected(path);
    if (expected.isNull()) {
        qWarning("missing golden %s (run scripts/regenerate-goldens.sh)", qPrintable(path));
        return false;
    }
    const int differing = differingPixels(actual, expected);
    if (differing != 0) {
        const QString failed = QDir::currentPath() + QStringLiteral("/") + name + QStringLiteral("-actual.png");
        actual.save(failed);
        qWarning("%s: %d pixels differ beyond the tolerance; actual picture in %s", qPrintable(name), differing,
                 qPrintable(failed));
        return false;
    }
    return true;
}

} // namespace golden
