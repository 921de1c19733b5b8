/*
 * Checks the interface's SVG icons at two levels: the resource files themselves, read as text, and
 * the pixmaps drawn from them in a requested colour and size. The pixmap tests ask tintedSvgPixmap
 * for an icon, turn it into an image with straight alpha and count or compare pixels, or compare
 * cache keys to see whether a drawing was reused. The pixmap cache and the application's layout
 * direction last for the whole process, so what one test requests or sets can reach the next. A
 * test that needs a first lookup must therefore use a name and size that nothing earlier asked
 * for.
 */
#include "render/widgets/TintedSvg.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QResource>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Every name the interface may ask for; the resources must hold each of them.
const QStringList kSymbolNames = {
    u"antenna.radiowaves.left.and.right"_s, u"arrow.clockwise"_s, u"arrow.counterclockwise"_s,
    u"arrow.down.circle"_s, u"arrow.uturn.left"_s, u"arrow.uturn.right"_s, u"bolt"_s,
    u"book"_s, u"book.closed"_s, u"bookmark"_s, u"books.vertical"_s, u"bubble.left"_s, u"building.2"_s,
    u"building.columns"_s, u"calendar.badge.clock"_s, u"chart.bar.doc.horizontal"_s, u"checkmark"_s,
    u"chevron.down"_s, u"chevron.left"_s, u"chevron.right"_s, u"chevron.up"_s, u"circle.grid.2x2"_s,
    u"clock"_s, u"command"_s, u"display.2"_s, u"doc"_s, u"doc.text"_s, u"doc.text.viewfinder"_s,
    u"dollarsign.circle"_s, u"dot.radiowaves.left.and.right"_s, u"ellipsis"_s,
    u"exclamationmark.triangle"_s, u"exclamationmark.triangle.fill"_s, u"eye"_s, u"eye.slash"_s,
    u"folder"_s, u"folder.fill"_s, u"gearshape"_s, u"globe"_s, u"graduationcap"_s,
    u"hands.sparkles"_s, u"key"_s, u"keyboard"_s, u"lightbulb"_s, u"line.3.horizontal"_s, u"link"_s,
    u"list.bullet"_s, u"list.bullet.rectangle"_s, u"magnifyingglass"_s, u"megaphone"_s,
    u"metronome"_s, u"mic.badge.plus"_s, u"mic.circle"_s, u"mic.fill"_s, u"minus.circle.fill"_s,
    u"minus.magnifyingglass"_s, u"monitor"_s, u"music.note"_s, u"music.note.list"_s, u"network"_s,
    u"note.text"_s, u"paintbrush"_s, u"pause.fill"_s, u"pencil"_s, u"person.2.wave.2"_s,
    u"person.crop.circle"_s, u"person.crop.circle.badge.exclamationmark"_s, u"photo"_s,
    u"photo.on.rectangle.angled"_s, u"photo.stack"_s, u"play.fill"_s, u"play.rectangle"_s,
    u"play.rectangle.fill"_s, u"plus"_s, u"plus.circle"_s, u"plus.circle.fill"_s,
    u"plus.rectangle.on.rectangle"_s, u"record.circle"_s, u"rectangle"_s, u"rectangle.3.group"_s,
    u"rectangle.3.offgrid.fill"_s, u"rectangle.dashed"_s, u"rectangle.on.rectangle"_s,
    u"rectangle.on.rectangle.angled"_s, u"rectangle.portrait.and.arrow.right"_s,
    u"rectangle.stack"_s, u"rectangle.stack.badge.play"_s, u"repeat"_s, u"scissors"_s,
    u"sidebar.leading"_s, u"sidebar.right"_s, u"slider.horizontal.3"_s, u"sparkles"_s,
    u"sparkles.rectangle.stack"_s, u"sparkles.tv"_s, u"speaker.slash"_s, u"speaker.wave.2"_s,
    u"speaker.wave.3"_s, u"square.3.layers.3d"_s, u"square.and.pencil"_s, u"square.grid.2x2"_s,
    u"square.stack"_s, u"star"_s, u"star.fill"_s, u"stop.fill"_s, u"terminal"_s,
    u"text.below.photo"_s, u"text.book.closed"_s, u"text.bubble"_s, u"text.justify"_s,
    u"textformat"_s, u"timer"_s, u"trash"_s, u"tray.and.arrow.down"_s, u"tray.full"_s, u"tv"_s,
    u"tv.circle"_s, u"video.badge.plus"_s, u"waveform"_s, u"waveform.badge.magnifyingglass"_s,
    u"waveform.circle"_s, u"waveform.slash"_s, u"xmark"_s, u"xmark.circle.fill"_s
};

QImage argbOf(const QPixmap& pixmap)
{
    // One fixed format without premultiplied alpha lets the helpers read channels directly, and
    // lets two images be compared without a format difference making them unequal.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Opaque pixels, each of which must be `color` (overlapping antialiased strokes may round a
// channel by one).
int opaquePixels(const QImage& image, QRgb color, bool* allInColor)
{
    // With no opaque pixel at all the flag stays true, so it proves something only together with
    // the count; the callers also ask for more than 10.
    int opaque = 0;
    *allInColor = true;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Partly covered edge pixels are skipped, since their colour channels are less exact
            // after the alpha is divided back out.
            if (qAlpha(p) != 255)
                continue;
            ++opaque;
            // For green (0, 200, 0) a pixel of (0, 199, 1) still passes, while (0, 198, 0) clears
            // the flag.
            if (qAbs(qRed(p) - qRed(color)) > 1 || qAbs(qGreen(p) - qGreen(color)) > 1
                || qAbs(qBlue(p) - qBlue(color)) > 1)
                *allInColor = false;
        }
    }
    return opaque;
}

// An image without pixels also counts as transparent, so the size has to be checked before this
// result means anything.
bool isFullyTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

} // namespace

class TestIcons : public QObject {
    Q_OBJECT

private slots:
    void drawsEverySymbol_data()
    {
        QTest::addColumn<QString>("name");
        // Adding or removing a name means changing this number too; on a mismatch the function
        // returns before it adds a row.
        QCOMPARE(kSymbolNames.size(), 124);
        for (const QString& name : kSymbolNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    void drawsEverySymbol()
    {
        QFETCH(QString, name);
        QFile file(u":/icons/%1.svg"_s.arg(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray svg = file.readAll();
        QVERIFY(svg.contains("viewBox=\"0 0 24 24\""));
        // currentColor is the SVG keyword for a colour given from outside the drawing. It may
        // appear once or twice, and the number found becomes the failure message.
        const qsizetype colourings = svg.count("currentColor");
        QVERIFY2(colourings == 1 || colourings == 2, qPrintable(QString::number(colourings)));

        const QRgb green = qRgb(0, 200, 0);
        // The size is in device-independent units and the pixmap has two device pixels to each, so
        // 20 gives 40×40.
        const QPixmap pixmap = tintedSvgPixmap(name, QColor(green), 20);
        QVERIFY(!pixmap.isNull());
        QCOMPARE(pixmap.size(), QSize(40, 40));
        bool allInColor = false;
        QVERIFY(opaquePixels(argbOf(pixmap), green, &allInColor) > 10);
        QVERIFY(allInColor);
        QVERIFY(!tintedSvgIcon(name, QColor(green), 20).isNull());
    }

    // Seven filled variants fill their whole drawing (the root element) with the colour; the
    // rest are outlines, a few with a filled dot.
    void fillsOnlySevenVariants()
    {
        QStringList filled;
        for (const QString& name : kSymbolNames) {
            QFile file(u":/icons/%1.svg"_s.arg(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray svg = file.readAll();
            const qsizetype root = svg.indexOf("<svg");
            QVERIFY(root >= 0);
            // Cuts from "<svg" up to the first ">", so a fill on a child element is not seen: for
            // <svg fill="none"><circle fill="currentColor"/> only <svg fill="none" is examined,
            // and the drawing counts as an outline.
            const QByteArray rootElement = svg.mid(root, svg.indexOf('>', root) - root);
            if (rootElement.contains("fill=\"currentColor\"")) {
                QVERIFY2(name.endsWith(u".fill"_s), qPrintable(name));
                filled << name;
            } else {
                QVERIFY2(rootElement.contains("fill=\"none\""), qPrintable(name));
            }
        }
        // The name test above runs one way only: a filled root needs a name ending in .fill, but
        // such a name may still be an outline. The list has twelve names with that ending, so five
        // of them take the fill="none" branch.
        QCOMPARE(filled.size(), 7);
        QVERIFY(QFile::exists(u":/licenses/Lucide-LICENSE.txt"_s));
    }

    void keysTheCacheByNameColourAndSize()
    {
        // The colour is written alpha first in hex: 255, 200, 16, 46 becomes ff, c8, 10, 2e. In
        // the next check alpha 140 becomes 8c, so the key function itself keeps the alpha.
        QCOMPARE(tintedSvgCacheKey(u"music.note"_s, QColor(200, 16, 46), 11), u"music.note|#ffc8102e|11"_s);
        QCOMPARE(tintedSvgCacheKey(u"music.note"_s, QColor(200, 16, 46, 140), 11), u"music.note|#8cc8102e|11"_s);
        // These cover a zero alpha, channels that need leading zeros (1, 2, 3, 4 gives #04010203)
        // and a colour specified as HSV.
        for (const QColor& color : {QColor(0, 0, 0, 0), QColor(1, 2, 3, 4), QColor(Qt::white), QColor::fromHsv(200, 90, 40)})
            QCOMPARE(tintedSvgCacheKey(u"clock"_s, color, 7), u"clock|"_s + color.name(QColor::HexArgb) + u"|7"_s);

        const QPixmap first = tintedSvgPixmap(u"music.note"_s, QColor(200, 16, 46), 11);
        QVERIFY(!first.isNull());
        // Copies of a QPixmap share its cacheKey and a fresh drawing gets a new one, so equal keys
        // show that the stored pixmap came back.
        QCOMPARE(tintedSvgPixmap(u"music.note"_s, QColor(200, 16, 46), 11).cacheKey(), first.cacheKey());
        const QPixmap larger = tintedSvgPixmap(u"music.note"_s, QColor(200, 16, 46), 12);
        QVERIFY(larger.cacheKey() != first.cacheKey());
        QCOMPARE(larger.size(), QSize(24, 24));
    }

    // The colour's alpha is not applied: a translucent request draws the opaque hue, from
    // the same entry.
    void drawsATranslucentColourOpaque()
    {
        const QPixmap opaque = tintedSvgPixmap(u"star"_s, QColor(245, 158, 11, 255), 14);
        const QPixmap translucent = tintedSvgPixmap(u"star"_s, QColor(245, 158, 11, 140), 14);
        QVERIFY(!opaque.isNull() && !translucent.isNull());
        QCOMPARE(translucent.cacheKey(), opaque.cacheKey());
        QCOMPARE(argbOf(translucent), argbOf(opaque));
        bool allInColor = false;
        // Had the alpha of 140 been applied, no pixel would reach 255 and the count would be zero.
        QVERIFY(opaquePixels(argbOf(translucent), qRgb(245, 158, 11), &allInColor) > 10);
        QVERIFY(allInColor);
    }

    void sizesAtDevicePixelRatioTwo_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("side"); // device pixels; 0: no pixmap
        // The rows hold both ends of the accepted range, 1 and 1024, and the values just outside
        // it, 0 and 1025, which give a null pixmap.
        QTest::newRow("16") << 16 << 32;
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("1024") << 1024 << 2048;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("negative") << -4 << 0;
        QTest::newRow("1025") << 1025 << 0;
    }

    void sizesAtDevicePixelRatioTwo()
    {
        QFETCH(int, size);
        QFETCH(int, side);
        const QPixmap pixmap = tintedSvgPixmap(u"clock"_s, Qt::white, size);
        if (side == 0) {
            QVERIFY(pixmap.isNull());
            return;
        }
        QCOMPARE(pixmap.size(), QSize(side, side));
        QCOMPARE(pixmap.devicePixelRatio(), 2.0);
        // The ratio undoes the doubling: 32 device pixels at 2.0 are laid out as 16.
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(size, size));
    }

    // An unknown name is looked up once: the null answer is kept even after a resource of
    // that name appears. A file that is no SVG draws nothing at the right size.
    // Right to left, the drawings that point the reading way turn round; those that mean
    // time (play) and the symmetric ones keep their face. Each direction has its own entry.
    void mirrorsWhatPointsTheReadingWay_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mirrors");
        QTest::newRow("disclosure chevron") << u"chevron.right"_s << true;
        QTest::newRow("back chevron") << u"chevron.left"_s << true;
        QTest::newRow("side panel") << u"sidebar.right"_s << true;
        QTest::newRow("undo") << u"arrow.uturn.left"_s << true;
        QTest::newRow("play") << u"play.fill"_s << false;
        QTest::newRow("open menu chevron") << u"chevron.down"_s << false;
    }

    void mirrorsWhatPointsTheReadingWay()
    {
        QFETCH(QString, name);
        QFETCH(bool, mirrors);
        // The translucent colour matters for fadedSvgPixmap, whose pictures are compared
        // separately from the tinted ones.
        const QColor color(10, 200, 90, 140);
        const QImage leftToRight = argbOf(tintedSvgPixmap(name, color, 16));
        const QImage fadedLeftToRight = argbOf(fadedSvgPixmap(name, color, 16));
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rightToLeft = argbOf(tintedSvgPixmap(name, color, 16));
        const QImage fadedRightToLeft = argbOf(fadedSvgPixmap(name, color, 16));
        // Restored before the first check, because a failing QVERIFY or QCOMPARE returns at once
        // and would leave later rows and tests running right to left.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        // A row that expects mirroring needs a picture that differs from its own mirror image;
        // with a symmetric one the next comparison would pass even if nothing turned round.
        QVERIFY(leftToRight != leftToRight.mirrored(true, false) || !mirrors); // the fixture can show it
        QCOMPARE(rightToLeft, mirrors ? leftToRight.mirrored(true, false) : leftToRight);
        QCOMPARE(fadedRightToLeft, mirrors ? fadedLeftToRight.mirrored(true, false) : fadedLeftToRight);
        QCOMPARE(argbOf(tintedSvgPixmap(name, color, 16)), leftToRight); // and back again
    }

    void keepsTheAnswerForAnUnknownName()
    {
        // This size must be requested before the resource is registered below, so that the null
        // answer is already stored when the file appears.
        const QString late = u"late.arrival"_s;
        QVERIFY(tintedSvgPixmap(late, Qt::white, 14).isNull());
        QVERIFY(tintedSvgIcon(late, Qt::white, 14).isNull());
        QLabel empty;
        QLabel label;
        // Equal sizes make the two grabs comparable: a label given the null pixmap must look just
        // like one given nothing.
        for (QLabel* each : {&empty, &label})
            each->resize(40, 40);
        label.setPixmap(tintedSvgPixmap(late, Qt::white, 14));
        QVERIFY(label.pixmap().isNull());
        QCOMPARE(label.grab().toImage(), empty.grab().toImage());

        // Nothing unregisters this, so the added files stay visible to any test that runs later in
        // the process.
        QVERIFY(QResource::registerResource(QStringLiteral(KELVANE_LATE_ICONS)));
        // Shows that the file can now be found, so the null pixmap that follows comes from the
        // kept answer and not from a failed registration.
        QVERIFY(QFile::exists(u":/icons/%1.svg"_s.arg(late)));
        QVERIFY(tintedSvgPixmap(late, Qt::white, 14).isNull());
        // Another size is another key, so it does read the new file.
        QVERIFY(!tintedSvgPixmap(late, Qt::white, 15).isNull());

        // Unlike an unknown name, this gives a real pixmap of 28×28 with nothing drawn on it, and
        // the last check shows that this blank is kept and reused as well.
        const QPixmap broken = tintedSvgPixmap(u"not.svg"_s, Qt::white, 14);
        QVERIFY(!broken.isNull());
        QCOMPARE(broken.size(), QSize(28, 28));
        QVERIFY(isFullyTransparent(argbOf(broken)));
        QCOMPARE(tintedSvgPixmap(u"not.svg"_s, Qt::white, 14).cacheKey(), broken.cacheKey());
    }
};

// The labels and pixmaps need the application object that this macro creates before it runs the
// tests.
QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
