// The lower-third preview: a backdrop with its guide and border, a lower third that loops on
// the compositor's clock starting settled, drawn as the scene painter draws it, and a burst
// of changes that costs one layout.
#include "editors/lowerthirds/LowerThirdPreview.h"
#include "looks/LowerThirdPresets.h"
#include "output/overlays/OverlayCompositor.h"
#include "render/GoldenImage.h"
#include "render/scene/ScenePainter.h"
#include "render/scene/SceneComposition.h"

#include <QPainter>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

constexpr qint64 kStart = 10'000'000;

// Classic Bar without its motion: shown at once and gone at once.
ContentTemplate stillDesign()
{
    ContentTemplate design = lowerThirdPresetForStyle(LowerThirdStyle::ClassicBar);
    design.id = u"still"_s;
    design.name = u"Still"_s;
    for (ThemeObject& object : design.objects) {
        object.motion.reset();
        object.buildStyle = BuildStyle::None;
    }
    return design;
}

LowerThird speaker(const QString& title, const QString& templateId = QString())
{
    LowerThird lowerThird;
    lowerThird.id = u"lt-1"_s;
    lowerThird.title = title;
    lowerThird.subtitle = u"Senior Pastor"_s;
    lowerThird.templateID = templateId;
    return lowerThird;
}

struct ClockedPreview {
    qint64 now = kStart;
    LowerThirdPreview preview;

    ClockedPreview()
    {
        preview.setFixedSize(448, 252);
        preview.overlayCompositor()->setClock([this] { return now; });
    }
    QImage picture() { return preview.grab().toImage().convertToFormat(QImage::Format_ARGB32); }
};

int luminance(QRgb pixel)
{
    return qGray(pixel);
}

} // namespace

class LowerThirdPreviewTest : public QObject {
    Q_OBJECT

private slots:
    void backdropAndGeometry();
    void loopsOnTheClock_data();
    void loopsOnTheClock();
    void settledPictureIsTheScenePainters();
    void burstLaysOutOnce();
};

void LowerThirdPreviewTest::backdropAndGeometry()
{
    LowerThirdPreview preview;
    QCOMPARE(preview.sizeHint(), QSize(420, 236));
    QVERIFY(preview.hasHeightForWidth());
    QCOMPARE(preview.heightForWidth(448), 252);
    QCOMPARE(preview.heightForWidth(1001), 563);
    QCOMPARE(preview.minimumSize(), QSize(320, 180));
    QCOMPARE(preview.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    preview.resize(448, 252);
    const QImage image = preview.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(448, 252));
    QCOMPARE(preview.overlayCompositor()->geometry(), preview.rect());
    // Clicks land on the preview, not on the compositor over it.
    QCOMPARE(preview.childAt(200, 200), nullptr);

    // The gradient runs dark grey-blue to near black, corner to corner.
    const QRgb topLeft = image.pixel(3, 3);
    const QRgb bottomRight = image.pixel(444, 248);
    QVERIFY2(qAbs(qRed(topLeft) - 42) <= 3 && qAbs(qBlue(topLeft) - 52) <= 3, qPrintable(QColor(topLeft).name()));
    QVERIFY2(qAbs(qRed(bottomRight) - 14) <= 3 && qAbs(qBlue(bottomRight) - 18) <= 3,
             qPrintable(QColor(bottomRight).name()));
    QVERIFY(qBlue(topLeft) > qRed(topLeft));

    // The guide at 90 % of the height is dashed: lit and unlit runs along the row, and
    // brighter than the rows beside it where lit.
    const int guideY = int(252 * 0.9);
    int lit = 0;
    int unlit = 0;
    for (int x = 10; x < 438; ++x) {
        const int here = luminance(image.pixel(x, guideY));
        const int below = luminance(image.pixel(x, guideY + 3));
        (here > below + 4 ? lit : unlit) += 1;
    }
    QVERIFY2(lit > 100 && unlit > 100, qPrintable(u"lit %1 unlit %2"_s.arg(lit).arg(unlit)));

    // The border: every edge brighter than the pixels just inside it.
    for (const auto& [edge, inside] : {std::pair{QPoint(224, 0), QPoint(224, 3)}, std::pair{QPoint(0, 120), QPoint(3, 120)},
                                       std::pair{QPoint(447, 120), QPoint(444, 120)},
                                       std::pair{QPoint(224, 251), QPoint(224, 248)}})
        QVERIFY2(luminance(image.pixel(edge)) > luminance(image.pixel(inside)) + 10,
                 qPrintable(u"%1,%2"_s.arg(edge.x()).arg(edge.y())));
}

void LowerThirdPreviewTest::loopsOnTheClock_data()
{
    QTest::addColumn<qint64>("afterMs");
    QTest::addColumn<bool>("shown");
    QTest::newRow("at once") << qint64(0) << true;
    QTest::newRow("end of the hold") << qint64(1790) << true;
    QTest::newRow("gone after the hold") << qint64(1810) << false;
    QTest::newRow("still gone in the pause") << qint64(2390) << false;
    QTest::newRow("back after the pause") << qint64(2410) << true;
    QTest::newRow("second cycle gone") << qint64(2400 + 1810) << false;
}

void LowerThirdPreviewTest::loopsOnTheClock()
{
    QFETCH(qint64, afterMs);
    QFETCH(bool, shown);
    ClockedPreview f;
    f.preview.setTemplates({stillDesign()});
    const QImage backdrop = f.picture();
    f.preview.setLowerThird(speaker(u"Pastor Ann Miller"_s, u"still"_s));
    QTRY_COMPARE(f.preview.layoutCount(), 1);
    f.now = kStart + afterMs;
    const int differing = golden::differingPixels(f.picture(), backdrop);
    if (shown)
        QVERIFY2(differing > 500, qPrintable(QString::number(differing)));
    else
        QCOMPARE(differing, 0);
}

// The settled preview is the scene painter's still lower third over the same backdrop;
// a design with an entrance starts fully entered.
void LowerThirdPreviewTest::settledPictureIsTheScenePainters()
{
    ClockedPreview f;
    const QImage backdrop = f.picture();
    const LowerThird lowerThird = speaker(u"Pastor Ann Miller"_s);
    const ThemeLayout layout = layoutLowerThird(lowerThird, {});
    QVERIFY(layout.inDuration > 0);

    QImage expected = backdrop;
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paintScene(painter, QRectF(0, 0, 448, 252), {stillSceneItem(layout)}, kStart);
    }
    QVERIFY(golden::differingPixels(expected, backdrop) > 500);

    f.preview.setLowerThird(lowerThird);
    QTRY_COMPARE(f.preview.layoutCount(), 1);
    QCOMPARE(golden::differingPixels(f.picture(), expected), 0);
    // Still settled through the hold.
    f.now = kStart + 1500;
    QCOMPARE(golden::differingPixels(f.picture(), expected), 0);
}

// 200 changes with no event between them: one layout, which shows the last title.
void LowerThirdPreviewTest::burstLaysOutOnce()
{
    ClockedPreview f;
    f.preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.preview));

    QString title;
    for (int key = 0; key < 200; ++key) {
        title += QChar(u'a' + key % 26);
        if (key % 10 == 9)
            title += u' ';
        f.preview.setLowerThird(speaker(title.left(40)));
    }
    QCOMPARE(f.preview.layoutCount(), 0);
    QTRY_COMPARE(f.preview.layoutCount(), 1);
    QTest::qWait(100);
    QCOMPARE(f.preview.layoutCount(), 1);

    const QImage finalTitle = f.picture();
    LowerThirdPreview reference;
    reference.setFixedSize(448, 252);
    reference.overlayCompositor()->setClock([] { return kStart; });
    reference.setLowerThird(speaker(title.left(40)));
    QTRY_COMPARE(reference.layoutCount(), 1);
    QCOMPARE(golden::differingPixels(finalTitle, reference.grab().toImage()), 0);
    reference.setLowerThird(speaker(title.left(39)));
    QTRY_COMPARE(reference.layoutCount(), 2);
    QVERIFY(golden::differingPixels(finalTitle, reference.grab().toImage()) > 0);
}

QTEST_MAIN(LowerThirdPreviewTest)
#include "tst_lowerthirdpreview.moc"
