// The outline of a text object lies on the fill's letters: the same lines, broken where the
// fill breaks them (after hyphens too), at the same rows, for every line spacing and
// vertical alignment. Probed on the pixels: a red stroke must show evenly around the
// white fill of each line.
#include "RenderFixtures.h"

#include "model/theme/ThemeObject.h"
#include "render/slides/ThemeObjectPainter.h"

#include <QPainter>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

struct Band {
    int top = 0;
    int bottom = 0; // inclusive
    int left = 0;
    int right = 0; // inclusive
};

bool isFill(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

bool isStroke(QRgb p)
{
    return qAlpha(p) > 200 && qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

// The runs of rows holding pixels of a kind, one per text line, each with its horizontal
// extent.
template <typename Kind>
QList<Band> bands(const QImage& image, Kind kind)
{
    QList<Band> found;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = image.width();
        int right = -1;
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (kind(row[x])) {
                left = std::min(left, x);
                right = x;
            }
        }
        if (right < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            found.append({y, y, left, right});
        Band& band = found.last();
        band.bottom = y;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        inBand = true;
    }
    return found;
}

QString describe(const QList<Band>& list)
{
    QStringList parts;
    for (const Band& b : list)
        parts << u"rows %1-%2 x %3-%4"_s.arg(b.top).arg(b.bottom).arg(b.left).arg(b.right);
    return parts.join(u"; "_s);
}

} // namespace

class TestOutlines : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fixture::setUpApplication(); }

    void strokeLiesOnTheFill_data()
    {
        QTest::addColumn<double>("lineSpacing");
        QTest::addColumn<VerticalAlignment>("vAlign");
        const std::pair<const char*, double> spacings[] = {{"default spacing", 8}, {"spacing 20", 20}, {"spacing 40", 40}};
        const std::pair<const char*, VerticalAlignment> aligns[] = {
            {"top", VerticalAlignment::Top}, {"middle", VerticalAlignment::Middle}, {"bottom", VerticalAlignment::Bottom}};
        for (const auto& [spacingName, spacing] : spacings) {
            for (const auto& [alignName, align] : aligns)
                QTest::addRow("%s, %s", spacingName, alignName) << spacing << align;
        }
    }

    void strokeLiesOnTheFill()
    {
        QFETCH(double, lineSpacing);
        QFETCH(VerticalAlignment, vAlign);

        ThemeObject object;
        object.kind = ThemeObjectKind::Text;
        object.rect = QRectF(0.1, 0.05, 0.8, 0.9);
        // Capitals without descenders keep the lines apart; the compounds are where the
        // platform's breaker may end a line and a wrap at blanks cannot.
        object.text = u"SING A WELL-KNOWN HYMN OF SELF-GIVING LOVE AND LIGHT-FILLED HOPE"_s;
        object.fontSize = 48;
        object.bold = true;
        object.color = QColor(255, 255, 255);
        object.strokeColor = QColor(255, 0, 0);
        object.strokeWidth = 6;
        object.lineSpacing = lineSpacing;
        object.vAlign = vAlign;

        QImage image(600, 700, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            paintThemeObject(painter, object, image.rect(), nullptr, -1, false);
        }
        image = image.convertToFormat(QImage::Format_ARGB32);

        const QList<Band> fill = bands(image, isFill);
        const QList<Band> stroke = bands(image, isStroke);
        const QString seen = u"fill: "_s + describe(fill) + u"\nstroke: "_s + describe(stroke);
        QVERIFY2(fill.size() >= 3, qPrintable(seen));
        QVERIFY2(stroke.size() == fill.size(), qPrintable(seen));
        for (qsizetype i = 0; i < fill.size(); ++i) {
            const Band& f = fill.at(i);
            const Band& s = stroke.at(i);
            const int above = f.top - s.top;
            const int below = s.bottom - f.bottom;
            const int before = f.left - s.left;
            const int after = s.right - f.right;
            // Half the stroke shows outside the letters on every side, give or take a pixel
            // of antialiasing.
            QVERIFY2(above >= 1 && below >= 1 && std::abs(above - below) <= 2, qPrintable(seen));
            QVERIFY2(before >= 1 && after >= 1 && std::abs(before - after) <= 2, qPrintable(seen));
        }
    }
};

QTEST_MAIN(TestOutlines)
#include "tst_outlines.moc"
