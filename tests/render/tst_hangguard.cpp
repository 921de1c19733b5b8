#include "HostileDocuments.h"
#include "RenderFixtures.h"

#include "render/slides/SlideRenderer.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

class TestHangGuard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::setUpApplication(); }

    // A guard against a document that never finishes, not a speed bar (bench_slide_render
    // times these documents). The slowest takes about 0.5 s under the sanitizers on a quiet
    // machine and 2.3 s with every core busy; the bound is over ten times that.
    void noDocumentHangs()
    {
        constexpr qint64 kHangMs = 30000;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath(u"p.png"_s);
        QVERIFY(fixture::widePicture(64, 32).save(picture));

        fixture::HostileDocuments documents(20240611, picture);
        QImage image(192, 108, QImage::Format_ARGB32_Premultiplied);
        qint64 slowest = 0;
        for (int i = 0; i < 1000; ++i) {
            const Theme theme = documents.theme();
            const Slide slide = documents.slide();
            const bool background = documents.pick(2);
            const qint64 elapsed = documents.elapsed();
            QSettings().setValue(u"prefs/ccli"_s, documents.pick(2) ? u"12345"_s : QString());
            image.fill(Qt::transparent);
            QElapsedTimer timer;
            timer.start();
            {
                QPainter painter(&image);
                painter.scale(0.1, 0.1);
                paintSlide(painter, slide, theme, background, elapsed);
            }
            const qint64 ms = timer.elapsed();
            slowest = std::max(slowest, ms);
            QVERIFY2(ms < kHangMs, qPrintable(u"document %1 took %2 ms"_s.arg(i).arg(ms)));
        }
        qInfo("slowest document: %lld ms", slowest);
    }
};

QTEST_MAIN(TestHangGuard)
#include "tst_hangguard.moc"
