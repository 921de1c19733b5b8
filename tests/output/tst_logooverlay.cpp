// The logo painter of the frame publishers and the stream, called from their own threads
// at once while the operator edits the logo: every frame shows one whole record, the old
// or the new, and the threads share one settings copy.
#include "output/overlays/LogoOverlay.h"
#include "output/overlays/LogoOverlaySettings.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ryx;

class LogoOverlayTest : public QObject {
    Q_OBJECT

private slots:
    // A paint between two reads of the setting tests no file: a logo replaced on disk
    // shows from the next read on.
    void logoFileLookedAtWithTheSettingOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"logo.png"_s);
        const auto writeLogo = [&](const QColor& colour, QSize size) {
            QImage logo(size, QImage::Format_ARGB32);
            logo.fill(colour);
            return logo.save(path);
        };
        QVERIFY(writeLogo(Qt::red, QSize(40, 20)));
        qint64 now = 0;
        setLogoOverlaySource([&now] { return now; }, [&] {
            LogoOverlaySettings settings;
            settings.enabled = true;
            settings.imagePath = path;
            settings.marginFraction = 0;
            settings.widthFraction = 0.5;
            settings.corner = 0; // top leading
            return settings;
        });
        const auto paintedHue = [] {
            QImage image(96, 54, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            paintLogoOverlay(painter, image.rect());
            painter.end();
            // The hue alone: the logo is drawn at the overlay's opacity.
            return QColor(image.pixel(2, 2)).hue();
        };
        const int red = QColor(Qt::red).hue();
        const int blue = QColor(Qt::blue).hue();
        QCOMPARE(paintedHue(), red);
        QVERIFY(writeLogo(Qt::blue, QSize(40, 24))); // another size: another file version
        now = 500;
        QCOMPARE(paintedHue(), red);
        now = 1600;
        QCOMPARE(paintedHue(), blue);
        setLogoOverlaySource({}, {});
    }

    void threadsPaintWhileTheSettingChanges()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"logo.png"_s);
        QImage logo(40, 20, QImage::Format_ARGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(path));

        // Each call advances the clock by 50 ms, so the copy is read again every 21 calls.
        std::atomic<qint64> clock{0};
        std::atomic<int> reads{0};
        std::atomic<int> corner{0};
        setLogoOverlaySource([&clock] { return clock.fetch_add(50); },
                             [&] {
                                 ++reads;
                                 LogoOverlaySettings settings;
                                 settings.enabled = true;
                                 settings.imagePath = path;
                                 settings.marginFraction = 0;
                                 settings.widthFraction = 0.5;
                                 settings.corner = corner.load();
                                 return settings;
                             });

        constexpr int kThreads = 4;
        constexpr int kFrames = 150;
        std::atomic<int> wrongFrames{0};
        std::vector<std::unique_ptr<QThread>> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back(QThread::create([&] {
                for (int frame = 0; frame < kFrames; ++frame) {
                    QImage image(96, 54, QImage::Format_ARGB32_Premultiplied);
                    image.fill(Qt::transparent);
                    QPainter painter(&image);
                    paintLogoOverlay(painter, image.rect());
                    painter.end();
                    // Top leading or bottom trailing, never a mix of the two records.
                    const bool topLeft = qAlpha(image.pixel(1, 1)) > 0;
                    const bool bottomRight = qAlpha(image.pixel(94, 52)) > 0;
                    if (topLeft == bottomRight)
                        ++wrongFrames;
                }
            }));
            threads.back()->start();
        }
        for (int edit = 0; edit < 50; ++edit) {
            corner = edit % 2 ? 0 : 3;
            QThread::yieldCurrentThread();
        }
        for (const auto& thread : threads)
            QVERIFY(thread->wait(60'000));
        setLogoOverlaySource({}, {});

        QCOMPARE(wrongFrames.load(), 0);
        // 600 calls 50 ms apart span 30 s: about one read a second, not one a frame.
        QVERIFY2(reads.load() <= 30, qPrintable(QString::number(reads.load())));
    }
};

QTEST_MAIN(LogoOverlayTest)
#include "tst_logooverlay.moc"
