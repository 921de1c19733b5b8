// Laying theme objects out: token expansion, the stepped text fit, boxes, auto-place,
// group placement, drawing order, durations and origin; the lower-third template choice;
// scene phases, presence and edges; the real text measure.
#include "RenderFixtures.h"

#include "looks/BuiltInLooks.h"
#include "looks/LowerThirdPresets.h"
#include "model/Constants.h"
#include "model/theme/ThemeContent.h"
#include "model/motion/MotionPresets.h"
#include "render/widgets/Fonts.h"
#include "render/scene/LowerThirdTemplates.h"
#include "render/scene/SceneItem.h"
#include "render/scene/ThemeLayout.h"

#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Layout rectangles are fractions of the canvas. The tests think in pixels of a 1920 x 1080 canvas
// and divide by these to convert.
constexpr double W = 1920;
constexpr double H = 1080;

// Every character is half the font size wide, every line 1.25 font sizes high; the text
// wraps at the width (a text wider than it is reported at its full width).
int gMeasureCalls = 0;
// A measure with round numbers, so that expected boxes can be worked out by hand. Twenty
// characters at size 40 are 400 wide; at a limit of 300 that makes two lines of 50, so 100 high.
QSizeF fakeMeasure(const ThemeObject& object, const QString& text, double maxWidth)
{
    // Counted so that textFit can check how many sizes were tried, not just which one won. A test
    // that reads the counter resets it first.
    ++gMeasureCalls;
    const double width = double(text.size()) * object.fontSize * 0.5;
    // The inner maximum avoids dividing by zero, and the outer one gives empty text the height of
    // one line.
    const double lines = std::max(1.0, std::ceil(width / std::max(maxWidth, 1.0)));
    return {width, lines * object.fontSize * 1.25};
}

ThemeObject textObject(const QString& id, const QString& text, const QRectF& rect,
                       HorizontalAlignment alignment = HorizontalAlignment::Leading,
                       VerticalAlignment vAlign = VerticalAlignment::Top)
{
    ThemeObject object;
    object.id = id;
    object.text = text;
    object.rect = rect;
    object.fontSize = 40;
    object.lineSpacing = 10;
    object.alignment = alignment;
    object.vAlign = vAlign;
    return object;
}

ThemeObject shapeObject(const QString& id, const QRectF& rect)
{
    ThemeObject object;
    object.id = id;
    object.kind = ThemeObjectKind::Shape;
    object.text.clear();
    object.rect = rect;
    return object;
}

// The role matters to resolveLowerThirdTheme, which skips templates of another role. The layout
// tests do not depend on it.
ContentTemplate templateOf(const QList<ThemeObject>& objects, bool autoPlace = false)
{
    ContentTemplate tmpl;
    tmpl.id = u"tmpl"_s;
    tmpl.role = u"lowerThird"_s;
    tmpl.objects = objects;
    tmpl.autoPlace = autoPlace;
    return tmpl;
}

// Characters of a text that measures `px` canvas pixels wide at font size 40.
QString textOfWidth(int px)
{
    // The division drops a remainder, so widths should be multiples of 20: 1660 gives 83
    // characters, but 1650 would give 82 and measure 1640.
    return QString(px / 20, u'x');
}

// The subtitle is empty unless given. An object whose text is just that token then expands to
// nothing and is dropped.
TokenMap titleTokens(const QString& title, const QString& subtitle = {})
{
    return {{u"{{title}}"_s, title}, {u"{{subtitle}}"_s, subtitle}};
}

// Runs the layout with fakeMeasure in place of the real text measure, so the results do not depend
// on any font.
ThemeLayout layout(const QList<ThemeObject>& objects, const TokenMap& tokens = {}, bool autoPlace = false,
                   const LowerThird& record = {})
{
    return layoutThemeObjects(templateOf(objects, autoPlace), record, tokens, fakeMeasure);
}

// The pointer leads into the layout's own list, so the layout must be a named variable that
// outlives it. Null means the object was dropped.
const LaidOutObject* find(const ThemeLayout& layout, const QString& id)
{
    for (const LaidOutObject& laid : layout.objects) {
        if (laid.object.id == id)
            return &laid;
    }
    return nullptr;
}

QStringList ids(const ThemeLayout& layout)
{
    QStringList result;
    for (const LaidOutObject& laid : layout.objects)
        result << laid.object.id;
    return result;
}

// Compares fractions of the canvas, where 1e-9 is far below a pixel. Exact equality would fail on
// the rounding of divisions by 1920 and 1080.
bool rectsClose(const QRectF& a, const QRectF& b)
{
    const auto close = [](double x, double y) { return std::abs(x - y) < 1e-9; };
    return close(a.x(), b.x()) && close(a.y(), b.y()) && close(a.width(), b.width()) && close(a.height(), b.height());
}

QString rectText(const QRectF& r)
{
    return u"(%1, %2, %3, %4)"_s.arg(r.x() * W).arg(r.y() * H).arg(r.width() * W).arg(r.height() * H);
}

AutoPlace anchoredOn(const QStringList& targets)
{
    AutoPlace place;
    place.targets = targets;
    return place;
}

// A length of 0 leaves that part unset rather than adding an empty animation. The tracks serve
// here for their length alone, which is why the loop can borrow a fade-out.
ObjectMotion motionWith(double inEnd, double outEnd, double loopEnd)
{
    ObjectMotion motion;
    if (inEnd > 0)
        motion.in = KeyframeAnimation{{}, opacityFadeInTrack(inEnd, 0, Easing::linear())};
    if (outEnd > 0)
        motion.out = KeyframeAnimation{{}, opacityFadeOutTrack(outEnd, 0, Easing::linear())};
    if (loopEnd > 0)
        motion.loop = KeyframeAnimation{{}, opacityFadeOutTrack(loopEnd, 0, Easing::linear())};
    return motion;
}

} // namespace

// QFETCH and addColumn carry values in a QVariant, which needs the type to be known to Qt. The
// macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(ryx::ThemeObject)
Q_DECLARE_METATYPE(QList<ryx::ThemeObject>)

class ThemeLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void textFit_data();
    void textFit();
    void fitLimitsSetInCode();
    void expansionDropsAndCaps();
    void placement_data();
    void placement();
    void autoPlace();
    void drawingOrder();
    void durationsAndOrigin();
    void overrides();
    void lowerThirdTheme();
    void phases_data();
    void phases();
    void presenceAndEdges();
    void realMeasure();
    void scriptureTextsStayApart_data();
    void scriptureTextsStayApart();
};

// The tests that use measureText need the bundled Geist family. Without it Qt would substitute
// another font, and the measured widths would change.
void ThemeLayoutTest::initTestCase()
{
    registerBundledFonts();
}

void ThemeLayoutTest::textFit_data()
{
    QTest::addColumn<int>("textWidth"); // at full size, canvas pixels
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<double>("minScale");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<int>("measureCalls");

    // The rectangle is 600 px wide: a text of 1600 px needs three lines at full size and two
    // from the scale 0.75 on.
    QTest::newRow("fits at once") << 1200 << 2 << 0.7 << 1.0 << false << 2;
    // Each size tried costs two measure calls. The scale falls by 0.05 at a time, so 0.75 is the
    // fifth step after full size: 1600 x 0.75 is 1200, exactly two lines of 600.
    QTest::newRow("fits at an intermediate step") << 1600 << 2 << 0.72 << 0.75 << false << 2 + 5 * 2;
    // At 0.75 the text is still 1245 wide and needs three lines. The next step is cut to the
    // minimum 0.72, where 1195.2 fits on two.
    QTest::newRow("fits only at the minimum") << 1660 << 2 << 0.72 << 0.72 << false << 2 + 6 * 2;
    // Even at 0.72 the text is 2880 wide and takes five lines. The layout keeps the minimum scale
    // and reports the overflow.
    QTest::newRow("never fits") << 4000 << 2 << 0.72 << 0.72 << true << 2 + 6 * 2;
    // From 1 down to 0.3 there are 14 steps of 0.05, the longest search the limits allow.
    QTest::newRow("never fits, smallest stored minimum") << 8000 << 2 << 0.3 << 0.3 << true << 2 + 14 * 2;
    // With a minimum of 1 there is no step to take, so the three lines overflow after the first
    // look.
    QTest::newRow("minimum 1 never shrinks") << 1600 << 2 << 1.0 << 1.0 << true << 2;
    QTest::newRow("minimum 1, fitting") << 1200 << 2 << 1.0 << 1.0 << false << 2;
    // At 0.55 the text measures 605 and still wraps. At 0.5 it is 550 and fits, so reaching the
    // minimum does not by itself mean overflow.
    QTest::newRow("one line allowed") << 1100 << 1 << 0.5 << 0.5 << false << 2 + 10 * 2;
}

void ThemeLayoutTest::textFit()
{
    QFETCH(int, textWidth);
    QFETCH(int, maxLines);
    QFETCH(double, minScale);
    QFETCH(double, scale);
    QFETCH(bool, overflow);
    QFETCH(int, measureCalls);

    ThemeObject fitted = textObject(u"t"_s, u"{{title}}"_s, {0.1, 0.1, 600 / W, 0.2});
    fitted.textFit = LineFit{maxLines, minScale};
    // The counter is shared by all rows and tests, so it has to start from zero right before the
    // layout it counts.
    gMeasureCalls = 0;
    const ThemeLayout result = layout({fitted}, titleTokens(textOfWidth(textWidth)));
    QCOMPARE(gMeasureCalls, measureCalls);
    QCOMPARE(result.overflow, overflow);
    const LaidOutObject* laid = find(result, u"t"_s);
    QVERIFY(laid);
    QVERIFY2(std::abs(laid->object.fontSize - 40 * scale) < 1e-9, qPrintable(QString::number(laid->object.fontSize)));
    // The line spacing shrinks with the font, here from 10 to 7.5 at scale 0.75. Letter spacing is
    // a percentage of the font, so it scales by itself and must stay as stored.
    QVERIFY(std::abs(laid->object.lineSpacing - 10 * scale) < 1e-9);
    QCOMPARE(laid->object.letterSpacing, fitted.letterSpacing);

    // Without a text-fit block nothing shrinks and nothing overflows.
    fitted.textFit.reset();
    const ThemeLayout plain = layout({fitted}, titleTokens(textOfWidth(textWidth)));
    QCOMPARE(plain.overflow, false);
    QCOMPARE(find(plain, u"t"_s)->object.fontSize, 40.0);
}

void ThemeLayoutTest::fitLimitsSetInCode()
{
    // Limits the store reader would never give still end the loop at the stored bounds.
    ThemeObject fitted = textObject(u"t"_s, u"{{title}}"_s, {0.1, 0.1, 600 / W, 0.2});
    // This is 5000 characters. Even at scale 0.3 they measure 30000 pixels, 50 lines in a 600
    // pixel box, so the loop has to run to its lower bound.
    const TokenMap tokens = titleTokens(textOfWidth(100000));
    // NaN fails every comparison and the other two lie under the smallest allowed scale. Each has
    // to end up as a bound of 0.3, or the loop could go on or shrink the text to nothing.
    for (const double minScale : {std::numeric_limits<double>::quiet_NaN(), -1e9, 0.0}) {
        fitted.textFit = LineFit{0, minScale};
        gMeasureCalls = 0;
        const ThemeLayout result = layout({fitted}, tokens);
        QVERIFY(result.overflow);
        // Two calls at full size and two for each of the 14 steps down to 0.3.
        QVERIFY(gMeasureCalls <= 2 + 14 * 2);
        QVERIFY(find(result, u"t"_s)->object.fontSize >= 40 * 0.3 - 1e-9);
    }
}

void ThemeLayoutTest::expansionDropsAndCaps()
{
    // The blanks around the token are trimmed and capitals applied after expansion, so "Jane Doe"
    // becomes "JANE DOE" without them.
    ThemeObject title = textObject(u"title"_s, u"  {{title}} "_s, {0.1, 0.1, 0.5, 0.1});
    title.allCaps = true;
    ThemeObject subtitle = textObject(u"subtitle"_s, u"{{subtitle}}"_s, {0.1, 0.3, 0.5, 0.1});
    ThemeObject band = shapeObject(u"band"_s, {0, 0, 1, 1});
    // The band's only target is the subtitle, which expands to nothing here. A shape that has lost
    // all its targets goes as well, so no empty panel stays on screen.
    band.fit = anchoredOn({u"subtitle"_s});
    ThemeObject hidden = textObject(u"hidden"_s, u"{{title}}"_s, {0, 0, 0.5, 0.1});
    hidden.visible = false;
    ThemeObject onHidden = shapeObject(u"onHidden"_s, {0, 0, 1, 1});
    // An invisible target counts like one that does not exist: neither provides a box to anchor
    // on.
    onHidden.fit = anchoredOn({u"hidden"_s, u"missing"_s});

    const ThemeLayout result = layout({title, subtitle, band, hidden, onHidden}, titleTokens(u"Jane Doe"_s));
    QCOMPARE(ids(result), QStringList{u"title"_s});
    QCOMPARE(result.objects.first().text, u"JANE DOE"_s);
    QCOMPARE(result.id, u"tmpl"_s);

    // Shapes and images keep their own rectangle and an empty text, tokens or not.
    ThemeObject image = shapeObject(u"image"_s, {0.2, 0.3, 0.1, 0.1});
    image.kind = ThemeObjectKind::Image;
    image.text = u"{{title}}"_s;
    const ThemeLayout media = layout({image}, titleTokens(u"x"_s));
    QCOMPARE(media.objects.size(), 1);
    QCOMPARE(media.objects.first().text, QString());
    QCOMPARE(media.objects.first().rect, QRectF(0.2, 0.3, 0.1, 0.1));
}

void ThemeLayoutTest::placement_data()
{
    QTest::addColumn<QList<ThemeObject>>("objects");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("autoPlace");
    QTest::addColumn<int>("alignment"); // of the record
    QTest::addColumn<QString>("id");
    QTest::addColumn<QRectF>("expected"); // canvas pixels

    // The expected boxes below are built from these pixel numbers, and the same area is divided
    // into fractions for the objects.
    const QRectF area(192, 216, 900, 216); // canvas pixels
    const QRectF rect(area.x() / W, area.y() / H, area.width() / W, area.height() / H);
    const QString narrow = textOfWidth(300);
    const auto single = [&](HorizontalAlignment h, VerticalAlignment v) {
        return QList<ThemeObject>{textObject(u"t"_s, u"{{title}}"_s, rect, h, v)};
    };

    // The box shrinks to the measured text, 300 x 50, and is then centred in the 900 wide area:
    // 192 + 450 - 150 = 492.
    QTest::newRow("centred box") << single(HorizontalAlignment::Center, VerticalAlignment::Top) << narrow << false
                                 << 0 << u"t"_s << QRectF(192 + 450 - 150, 216, 300, 50);
    QTest::newRow("trailing box") << single(HorizontalAlignment::Trailing, VerticalAlignment::Top) << narrow << false
                                  << 0 << u"t"_s << QRectF(192 + 900 - 300, 216, 300, 50);
    // The free height is 216 - 50 = 166. Half of it goes above the text, which puts the top at
    // 299.
    QTest::newRow("leading, middle") << single(HorizontalAlignment::Leading, VerticalAlignment::Middle) << narrow
                                     << false << 0 << u"t"_s << QRectF(192, 216 + (216 - 50) / 2.0, 300, 50);
    // The measure reports the full 1200, but the box is held to the 900 of its rectangle and gets
    // the height of two lines instead.
    QTest::newRow("wider than its rectangle") << single(HorizontalAlignment::Center, VerticalAlignment::Top)
                                              << textOfWidth(1200) << false << 0 << u"t"_s
                                              << QRectF(192, 216, 900, 100);
    // Three lines need 150 where the rectangle has 40. The bottom edge stays at 580, so the box
    // grows upwards to 430.
    QTest::newRow("bottom-aligned growth")
        << QList<ThemeObject>{textObject(u"t"_s, u"{{title}}"_s, {0.1, 0.5, 900 / W, 40 / H},
                                         HorizontalAlignment::Leading, VerticalAlignment::Bottom)}
        << textOfWidth(2600) << false << 0 << u"t"_s << QRectF(192, 540 + 40 - 150, 900, 150);
    // Two lines need 100 in a rectangle 40 high. Its middle at 560 is kept, so the box runs from
    // 510 to 610.
    QTest::newRow("middle growth both ways")
        << QList<ThemeObject>{textObject(u"t"_s, u"{{title}}"_s, {0.1, 0.5, 900 / W, 40 / H},
                                         HorizontalAlignment::Leading, VerticalAlignment::Middle)}
        << textOfWidth(1200) << false << 0 << u"t"_s << QRectF(192, 540 + 20 - 50, 900, 100);

    // Group placement: the text's box (192, 216, 300, 50) and a full-width band whose
    // bottom (756) is the group's bottom; it has to land at 0.95 x 1080 = 1026.
    const QList<ThemeObject> group{
        textObject(u"t"_s, u"{{title}}"_s, rect, HorizontalAlignment::Leading, VerticalAlignment::Top),
        shapeObject(u"band"_s, {0, 0.5, 1, 0.2})};
    // The whole group moves by one offset, 270 here, so the distances between its objects survive.
    const double dy = 1026 - 756;
    // Vertically the text goes from 216 to 486. Horizontally it leaves its own 192 for the margin,
    // 0.031 x 1920 = 59.52.
    QTest::newRow("group: leading margin") << group << narrow << true << 0 << u"t"_s
                                           << QRectF(0.031 * W, 216 + dy, 300, 50);
    // The full-width band keeps its x of 0. Were it moved to the margin with the text, a strip of
    // canvas would show beside it.
    QTest::newRow("group: band moves only vertically") << group << narrow << true << 0 << u"band"_s
                                                        << QRectF(0, 540 + dy, W, 216);
    QTest::newRow("group: centred") << group << narrow << true << 1 << u"t"_s << QRectF(960 - 150, 216 + dy, 300, 50);
    // The right edge lands at 0.969 x 1920 = 1860.48, the mirror image of the leading margin, so
    // the box starts at 1560.48.
    QTest::newRow("group: trailing margin") << group << narrow << true << 2 << u"t"_s
                                            << QRectF(0.969 * W - 300, 216 + dy, 300, 50);
    // No alignment has the value 7. The group is still moved down, but horizontally it stays where
    // its objects were laid out.
    QTest::newRow("group: other alignment") << group << narrow << true << 7 << u"t"_s << QRectF(192, 216 + dy, 300, 50);
    // With one object its own bottom is the group's: 1026 - 50 puts the top at 976.
    QTest::newRow("group: single object")
        << single(HorizontalAlignment::Leading, VerticalAlignment::Top) << narrow << true << 0 << u"t"_s
        << QRectF(0.031 * W, 0.95 * H - 50, 300, 50);
    QTest::newRow("no group flag") << group << narrow << false << 0 << u"band"_s << QRectF(0, 540, W, 216);
}

void ThemeLayoutTest::placement()
{
    QFETCH(QList<ThemeObject>, objects);
    QFETCH(QString, title);
    QFETCH(bool, autoPlace);
    QFETCH(int, alignment);
    QFETCH(QString, id);
    QFETCH(QRectF, expected);

    LowerThird record;
    record.horizontalAlignment = HorizontalAlignment(alignment);
    // Makes the target for the group's bottom edge 1 - 0.05 = 0.95 of the height, the figure used
    // in the expected rows.
    record.bottomOffsetFraction = 0.05;
    const ThemeLayout result = layout(objects, titleTokens(title), autoPlace, record);
    const LaidOutObject* laid = find(result, id);
    QVERIFY(laid);
    const QRectF want(expected.x() / W, expected.y() / H, expected.width() / W, expected.height() / H);
    QVERIFY2(rectsClose(laid->rect, want), qPrintable(rectText(laid->rect) + u" != "_s + rectText(want)));
}

void ThemeLayoutTest::autoPlace()
{
    // Two texts: (192, 216, 300, 50) and (192, 324, 500, 50); their union padded by
    // 20 left, 30 right, 10 top and 12 bottom is (172, 206, 550, 180).
    const ThemeObject a = textObject(u"a"_s, u"{{title}}"_s, {0.1, 0.2, 0.5, 0.1});
    const ThemeObject b = textObject(u"b"_s, u"{{subtitle}}"_s, {0.1, 0.3, 0.5, 0.1});
    const TokenMap tokens = titleTokens(textOfWidth(300), textOfWidth(500));
    AutoPlace place;
    // The order of the targets does not matter to their union, and an unknown id is passed over as
    // long as another target remains.
    place.targets = {u"b"_s, u"missing"_s, u"a"_s};
    // The order is top, leading, bottom, trailing. The texts span x 192 to 692 and y 216 to 374,
    // so the padded box spans 172 to 722 and 206 to 386.
    place.padding = {10, 20, 12, 30};

    const auto placed = [&](const AutoPlace& fit, const QRectF& own) {
        ThemeObject panel = shapeObject(u"panel"_s, own);
        panel.fit = fit;
        const ThemeLayout result = layout({a, b, panel}, tokens);
        const LaidOutObject* laid = find(result, u"panel"_s);
        // A dropped panel gives a rectangle that matches no expected one, so the check fails
        // instead of following a null pointer.
        return laid ? laid->rect : QRectF(-1, -1, -1, -1);
    };
    const auto px = [](double x, double y, double w, double h) { return QRectF(x / W, y / H, w / W, h / H); };
    const QRectF own = px(0, 900, 100, 100);

    QVERIFY(rectsClose(placed(place, own), px(172, 206, 550, 180)));
    AutoPlace band = place;
    band.pin = AutoPlacePin::Bottom;
    band.thickness = 6;
    // The padded box ends at 386, and a band of 6 pinned to the bottom starts at 380. It keeps the
    // full width.
    QVERIFY(rectsClose(placed(band, own), px(172, 380, 550, 6)));
    band.axes = AutoPlaceAxes::Horizontal;
    // Only x and width follow the targets now. The vertical side is the panel's own, 900 to 1000,
    // so the band sits at 994.
    QVERIFY(rectsClose(placed(band, own), px(172, 994, 550, 6)));
    band.axes = AutoPlaceAxes::Vertical;
    band.pin = AutoPlacePin::Trailing;
    // The other way round: y and height come from the targets, and the band hugs the trailing edge
    // of the panel's own 100 pixels, at 94.
    QVERIFY(rectsClose(placed(band, own), px(94, 206, 6, 180)));
    band.axes = AutoPlaceAxes::Both;
    band.pin = AutoPlacePin::Top;
    QVERIFY(rectsClose(placed(band, own), px(172, 206, 550, 6)));
    band.pin = AutoPlacePin::Leading;
    QVERIFY(rectsClose(placed(band, own), px(172, 206, 6, 180)));
    band.thickness = 0; // no band without a thickness
    QVERIFY(rectsClose(placed(band, own), px(172, 206, 550, 180)));
    AutoPlace shrinking = place;
    // Negative padding pulls the box in by 800 across and 400 down, more than its 500 x 158. The
    // size stops at zero, so no rectangle of negative size reaches the drawing code.
    shrinking.padding = {-200, -400, -200, -400};
    const QRectF none = placed(shrinking, own);
    QCOMPARE(none.width(), 0.0);
    QCOMPARE(none.height(), 0.0);

    // A later object anchored on an auto-placed one takes its placed box; a target that
    // comes later still has its laid-out box.
    ThemeObject panel = shapeObject(u"panel"_s, own);
    panel.fit = place;
    ThemeObject outline = shapeObject(u"outline"_s, own);
    outline.fit = anchoredOn({u"panel"_s});
    ThemeObject early = shapeObject(u"early"_s, own);
    early.fit = anchoredOn({u"panel"_s});
    // Objects are placed in one pass in list order. "early" comes before "panel" and so sees the
    // panel's box as it was before placing, which equals its own.
    const ThemeLayout chained = layout({early, a, b, panel, outline}, tokens);
    QVERIFY(rectsClose(find(chained, u"outline"_s)->rect, px(172, 206, 550, 180)));
    QVERIFY(rectsClose(find(chained, u"early"_s)->rect, own));
}

void ThemeLayoutTest::drawingOrder()
{
    ThemeObject first = shapeObject(u"first"_s, {0, 0, 0.1, 0.1});
    ThemeObject second = shapeObject(u"second"_s, {0, 0, 0.1, 0.1});
    ThemeObject below = shapeObject(u"below"_s, {0, 0, 0.1, 0.1});
    ThemeObject top = shapeObject(u"top"_s, {0, 0, 0.1, 0.1});
    below.zIndex = -1;
    top.zIndex = 3;
    // The z index decides first. Equal ones keep their list order, so the sort has to be stable or
    // "first" and "second" could swap.
    QCOMPARE(ids(layout({top, first, below, second})), (QStringList{u"below"_s, u"first"_s, u"second"_s, u"top"_s}));
}

void ThemeLayoutTest::durationsAndOrigin()
{
    const ThemeLayout shapeOnly = layout({shapeObject(u"s"_s, {0.1, 0.2, 0.3, 0.4})});
    QCOMPARE(shapeOnly.objects.size(), 1);
    QCOMPARE(shapeOnly.objects.first().rect, QRectF(0.1, 0.2, 0.3, 0.4));
    QCOMPARE(shapeOnly.inDuration, 0.0);
    // The origin is the middle of all boxes together, here 0.1 + 0.3 / 2 = 0.25 and 0.2 + 0.4 / 2
    // = 0.4.
    QVERIFY(std::abs(shapeOnly.origin.x() - 0.25) < 1e-12 && std::abs(shapeOnly.origin.y() - 0.4) < 1e-12);
    // With no objects there is no union to take a middle of, so the middle of the canvas is used.
    QCOMPARE(layout({}).origin, QPointF(0.5, 0.5));

    ThemeObject entering = shapeObject(u"a"_s, {0, 0, 0.5, 0.5});
    entering.motion = motionWith(0.6, 0.2, 0);
    ThemeObject building = textObject(u"b"_s, u"{{title}}"_s, {0.5, 0.5, 0.5, 0.5});
    ObjectMotion build = motionWith(0, 0.5, 2.5);
    TextAnimation words;
    words.unit = TextUnit::Word;
    words.duration = 0.3;
    words.stagger = 0.1;
    words.delay = 0.2;
    build.text = words;
    building.motion = build;
    ThemeObject shapeBuild = shapeObject(u"c"_s, {0, 0, 0.1, 0.1});
    shapeBuild.motion = ObjectMotion{};
    // The build counts for text alone. A shape has no words to stagger, so these settings must not
    // lengthen the entrance.
    shapeBuild.motion->text = words; // no text: no build

    const ThemeLayout result = layout({entering, building, shapeBuild}, titleTokens(u"one two three four"_s));
    // The last of four words starts after three staggers and the delay, 0.3 + 0.2, and runs for
    // 0.3. That makes 0.8, longer than the 0.6 of the first object, and the longest object sets
    // the duration.
    QVERIFY(std::abs(result.inDuration - (3 * 0.1 + 0.2 + 0.3)) < 1e-12);
    QCOMPARE(result.outDuration, 0.5);
    QCOMPARE(result.loopDuration, 2.5);
    QCOMPARE(result.overflow, false);
    // The union runs from (0, 0) to the text box's far corner.
    const LaidOutObject* text = find(result, u"b"_s);
    QVERIFY(std::abs(result.origin.x() - text->rect.right() / 2) < 1e-12);
    QVERIFY(std::abs(result.origin.y() - text->rect.bottom() / 2) < 1e-12);
}

void ThemeLayoutTest::overrides()
{
    LowerThird record;
    record.accentHex = u"#00FF00"_s;
    record.backgroundOpacity = 0.5;
    record.titleFontSize = 50;
    record.subtitleFontSize = 30;

    ThemeObject text = textObject(u"t"_s, u"{{title}}"_s, {0, 0, 1, 1});
    text.colorToken = u"{{accent}}"_s;
    text.fillToken = u"{{panel}}"_s;
    ThemeObject o = applyLowerThirdOverrides(text, record);
    QCOMPARE(o.color, QColor(0, 255, 0));
    // The panel's opacity becomes the alpha: 0.5 x 255 = 127.5, rounded to 128.
    QCOMPARE(o.fillColor, QColor(0, 0, 0, 128));
    QVERIFY(o.colorToken.isEmpty() && o.fillToken.isEmpty());
    QCOMPARE(o.fontSize, 50.0);

    text.text = u"{{subtitle}} {{title}}"_s;
    // With both tokens in the text the subtitle's size wins, whichever comes first. Once that size
    // is unset, the title's size applies, as the text holds its token too.
    QCOMPARE(applyLowerThirdOverrides(text, record).fontSize, 30.0);
    record.subtitleFontSize.reset();
    QCOMPARE(applyLowerThirdOverrides(text, record).fontSize, 50.0);
    text.text = u"{{Title}}"_s;
    // Tokens are matched by exact case, so "{{Title}}" is ordinary text and the object keeps its
    // own 40.
    QCOMPARE(applyLowerThirdOverrides(text, record).fontSize, 40.0);

    // An unknown token leaves the colour and is cleared all the same; shapes keep their size.
    ThemeObject shape = shapeObject(u"s"_s, {0, 0, 1, 1});
    shape.text = u"{{title}}"_s;
    shape.colorToken = u"{{nope}}"_s;
    const ThemeObject s = applyLowerThirdOverrides(shape, record);
    QCOMPARE(s.color, shape.color);
    QVERIFY(s.colorToken.isEmpty());
    QCOMPARE(s.fontSize, shape.fontSize);

    // The layout measures at the overridden size and through content settings.
    const ThemeLayout laid = layoutTheme(templateOf({textObject(u"t"_s, u"{{title}}"_s, {0, 0, 1, 1})}),
                                         [&] {
                                             LowerThird r = record;
                                             r.title = u"abcd"_s;
                                             return r;
                                         }(),
                                         fakeMeasure);
    // Four characters at the overridden size 50 are 25 pixels each. At the object's own size 40
    // the box would be 80 wide, so this shows that overrides are applied before measuring.
    QCOMPARE(laid.objects.first().rect.width() * W, 4 * 25.0);
    ContentLowerThirdSettings settings;
    // Content has no LowerThird record, so its colours come from these settings, through the same
    // kind of colour token.
    settings.textColorHex = u"#102030"_s;
    ThemeObject lyric = textObject(u"l"_s, u"{{lyrics}}"_s, {0, 0, 1, 1});
    lyric.colorToken = u"{{text}}"_s;
    ThemeContent content;
    content.lyrics = u"Sing"_s;
    const ThemeLayout fromContent = layoutThemeContent(content, templateOf({lyric}), settings, fakeMeasure);
    QCOMPARE(fromContent.objects.first().text, u"Sing"_s);
    QCOMPARE(fromContent.objects.first().object.color, QColor(0x10, 0x20, 0x30));
}

void ThemeLayoutTest::lowerThirdTheme()
{
    ContentTemplate content = templateOf({});
    content.id = u"preset.nameBug"_s;
    // A template marked as holding content is not a candidate for a plain lower third, although
    // its role is right.
    content.lowerThirdContent = u"lyrics"_s;
    ContentTemplate plain = templateOf({});
    plain.id = u"plain"_s;
    ContentTemplate other = templateOf({});
    other.id = u"other"_s;
    other.role = u"slide"_s;
    const QList<ContentTemplate> templates{other, content, plain};

    LowerThird record;
    record.style = LowerThirdStyle::CenteredCard;
    // Without a template id the first suitable template is taken. "other" has the wrong role and
    // "preset.nameBug" is marked for content, which leaves "plain".
    QCOMPARE(resolveLowerThirdTheme(record, templates).id, u"plain"_s);
    record.templateID = u"plain"_s;
    QCOMPARE(resolveLowerThirdTheme(record, templates).id, u"plain"_s);
    record.templateID = u"preset.nameBug"_s; // names the content template: the preset wins
    // The id belongs both to the content template in the list and to a built-in preset. The list
    // entry is ruled out, so the search goes on to the preset of that name.
    QCOMPARE(resolveLowerThirdTheme(record, templates).id, u"preset.nameBug"_s);
    record.templateID = u"other"_s; // not a lower-third template
    QCOMPARE(resolveLowerThirdTheme(record, templates).id, u"plain"_s);
    // With no suitable template left in the list, the record's style picks the preset. The style
    // has no say before that.
    QCOMPARE(resolveLowerThirdTheme(record, {other, content}).id, lowerThirdPresetForStyle(record.style).id);
    record.templateID.clear();
    QCOMPARE(resolveLowerThirdTheme(record, {}).id, u"preset.centeredCard"_s);
}

void ThemeLayoutTest::phases_data()
{
    QTest::addColumn<double>("inDuration");
    QTest::addColumn<double>("outDuration");
    QTest::addColumn<qint64>("nowMs");
    QTest::addColumn<qint64>("leaveMs"); // -1: none
    // The numbers follow the order of the phases: 0 entering, 1 shown, 2 leaving, 3 gone.
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("seconds");

    // The item starts at 10000.
    QTest::newRow("before the start") << 0.5 << 0.4 << qint64(9000) << qint64(-1) << 0 << 0.0;
    // Without an entrance there is nothing to enter, so the item counts as shown even before its
    // start. Its seconds stay at 0 and do not go negative.
    QTest::newRow("before the start, no entrance") << 0.0 << 0.4 << qint64(9000) << qint64(-1) << 1 << 0.0;
    QTest::newRow("entering") << 0.5 << 0.4 << qint64(10250) << qint64(-1) << 0 << 0.25;
    // The end belongs to the next phase: after exactly 0.5 s the item is shown, with its clock
    // back at 0.
    QTest::newRow("end of the entrance") << 0.5 << 0.4 << qint64(10500) << qint64(-1) << 1 << 0.0;
    // Seconds count from the end of the entrance, 12000 - 10500 = 1500 ms. A leave time that still
    // lies ahead changes nothing.
    QTest::newRow("shown") << 0.5 << 0.4 << qint64(12000) << qint64(20000) << 1 << 1.5;
    QTest::newRow("exactly at leave") << 0.5 << 0.4 << qint64(20000) << qint64(20000) << 2 << 0.0;
    QTest::newRow("leaving") << 0.5 << 0.4 << qint64(20300) << qint64(20000) << 2 << 0.3;
    QTest::newRow("end of the exit") << 0.5 << 0.4 << qint64(20400) << qint64(20000) << 3 << 0.0;
    // An exit of no length skips the leaving phase altogether.
    QTest::newRow("zero-length out") << 0.5 << 0.0 << qint64(20000) << qint64(20000) << 3 << 0.0;
    // Leaving takes precedence over an entrance that has not finished, and is timed from the leave
    // moment: 10100 - 10050 = 50 ms.
    QTest::newRow("leave before the entrance ends") << 0.5 << 0.4 << qint64(10100) << qint64(10050) << 2 << 0.05;
    // The distance between the two times does not fit into a qint64, so a plain subtraction would
    // overflow.
    QTest::newRow("clock extremes") << 0.5 << 0.4 << std::numeric_limits<qint64>::max()
                                    << std::numeric_limits<qint64>::min() << 3 << 0.0;
}

void ThemeLayoutTest::phases()
{
    QFETCH(double, inDuration);
    QFETCH(double, outDuration);
    QFETCH(qint64, nowMs);
    QFETCH(qint64, leaveMs);
    QFETCH(int, kind);
    QFETCH(double, seconds);
    ThemeLayout layout;
    layout.inDuration = inDuration;
    layout.outDuration = outDuration;
    const ScenePhase phase =
        sceneItemPhase(layout, nowMs, 10000, leaveMs < 0 && leaveMs != std::numeric_limits<qint64>::min()
                                                 ? std::nullopt
                                                 : std::optional(leaveMs));
    QCOMPARE(phase.kind, kind);
    QVERIFY2(std::abs(phase.seconds - seconds) < 1e-9, qPrintable(QString::number(phase.seconds)));

    // The far future of an item that never leaves is still shown.
    const ScenePhase far = sceneItemPhase(layout, std::numeric_limits<qint64>::max(),
                                          std::numeric_limits<qint64>::min(), std::nullopt);
    QCOMPARE(far.kind, int(ScenePhase::Shown));
}

void ThemeLayoutTest::presenceAndEdges()
{
    ThemeLayout layout;
    layout.inDuration = 0.4;
    layout.outDuration = 0.6;
    // Both calls are halfway through their phase. Leaving gives 0.6855 too, not 1 - 0.6855, so it
    // runs the entrance curve backwards.
    QVERIFY(std::abs(layout.presence({ScenePhase::Entering, 0.2}) - 0.6855) < 0.001);
    QVERIFY(std::abs(layout.presence({ScenePhase::Leaving, 0.3}) - 0.6855) < 0.001);
    QCOMPARE(layout.presence({ScenePhase::Entering, 0}), 0.0);
    // Times past the end of a phase are held at its end value, so a late frame does not overshoot
    // 1 or fall under 0.
    QCOMPARE(layout.presence({ScenePhase::Entering, 9}), 1.0);
    QCOMPARE(layout.presence({ScenePhase::Shown, 0}), 1.0);
    QCOMPARE(layout.presence({ScenePhase::Leaving, 9}), 0.0);
    QCOMPARE(layout.presence({ScenePhase::Gone, 0}), 0.0);
    QCOMPARE(layout.presence({9, 0}), 0.0);
    ThemeLayout instant;
    // With durations of 0 the presence jumps straight to its end value, as a division by the
    // duration would have no meaning.
    QCOMPARE(instant.presence({ScenePhase::Entering, 0}), 1.0);
    QCOMPARE(instant.presence({ScenePhase::Leaving, 0}), 0.0);

    QVERIFY(layout.isAnimatingIn({ScenePhase::Entering, 0}));
    QVERIFY(layout.isAnimatingIn({ScenePhase::Leaving, 0}));
    QVERIFY(!layout.isAnimatingIn({ScenePhase::Shown, 0}));
    QVERIFY(!layout.isAnimatingIn({ScenePhase::Gone, 0}));
    // An object that loops keeps moving while shown, so this phase then needs new frames too.
    layout.loopDuration = 1;
    QVERIFY(layout.isAnimatingIn({ScenePhase::Shown, 0}));

    // An empty layout starts from the opposite edges, 1 for the top and 0 for the bottom. Any
    // object then replaces both through a plain minimum and maximum.
    QCOMPARE(instant.topEdge(), 1.0);
    QCOMPARE(instant.bottomEdge(), 0.0);
    layout.objects = {LaidOutObject{{}, {}, {0.1, 0.6, 0.2, 0.1}}, LaidOutObject{{}, {}, {0.1, 0.75, 0.2, 0.2}}};
    layout.origin = {0.2, 0.775};
    QCOMPARE(layout.topEdge(), 0.6);
    QVERIFY(std::abs(layout.bottomEdge() - 0.95) < 1e-12);
    // Lifting subtracts the fraction from each y and from the origin alike: 0.6 becomes 0.5 and
    // 0.775 becomes 0.675. If the origin stayed behind, motion around it would be off centre.
    const ThemeLayout up = layout.lifted(0.1);
    QVERIFY(std::abs(up.objects.at(0).rect.y() - 0.5) < 1e-12);
    QVERIFY(std::abs(up.objects.at(1).rect.y() - 0.65) < 1e-12);
    QCOMPARE(up.objects.at(1).rect.height(), 0.2);
    QVERIFY(std::abs(up.origin.y() - 0.675) < 1e-12);
    QCOMPARE(up.origin.x(), 0.2);
    QCOMPARE(layout.lifted(0).objects.at(0).rect, layout.objects.at(0).rect);
}

void ThemeLayoutTest::realMeasure()
{
    ThemeObject object = textObject(u"t"_s, u"x"_s, {0, 0, 1, 1});
    const QString text = u"Amazing grace how sweet the sound"_s;
    const QSizeF wide = measureText(object, text, 1800);
    const QSizeF narrow = measureText(object, text, 300);
    QVERIFY(wide.width() > 100 && wide.width() <= 1801);
    QVERIFY(narrow.height() > wide.height());
    QVERIFY(narrow.width() <= 301 + 200); // one word may stick out
    // The width is a whole number of pixels.
    QCOMPARE(wide.width(), std::floor(wide.width()));
    // Limits under one pixel, and NaN, are treated as 1, so a collapsed box still yields a
    // measurement.
    QCOMPARE(measureText(object, text, 0), measureText(object, text, 1));
    QCOMPARE(measureText(object, text, std::numeric_limits<double>::quiet_NaN()), measureText(object, text, 1));
    QVERIFY(measureText(object, text, std::numeric_limits<double>::infinity()).width() > 100);

    object.fontSize = 0.4; // pixel size 1
    QCOMPARE(themeObjectFont(object).pixelSize(), 1);
    object.fontSize = 1e12;
    QCOMPARE(themeObjectFont(object).pixelSize(), kMaxFontPixelSize);
    // The size is rounded here, 40.6 to 41, whereas makeTextFont given a fraction cuts it off.
    // Passing the size on unrounded would give 40.
    object.fontSize = 40.6;
    object.letterSpacing = 20;
    object.bold = true;
    const QFont font = themeObjectFont(object);
    QCOMPARE(font.pixelSize(), 41);
    QCOMPARE(font.letterSpacing(), 120.0);
    QCOMPARE(font.weight(), QFont::Bold);
    QCOMPARE(font.family(), u"Geist"_s);

    // The real measure as the layout's default: one line of "Ag" gives one line.
    object.fontSize = 48;
    object.letterSpacing = 0;
    // The count comes from comparing the measured height with that of a single line, which is why
    // the function takes the measure as well as the size.
    QCOMPARE(measuredLineCount(object, measureText(object, u"Ag"_s, 100000), measureText), 1);
    QVERIFY(measuredLineCount(object, measureText(object, text, 200), measureText) >= 3);
    // Leaving out the last argument selects the real measure, the one call of layoutThemeObjects
    // here that does so.
    const ThemeLayout laid =
        layoutThemeObjects(templateOf({textObject(u"t"_s, u"{{title}}"_s, {0, 0, 0.5, 0.5})}), {}, titleTokens(text));
    QCOMPARE(laid.objects.size(), 1);
    QVERIFY(laid.objects.first().rect.width() > 0);
}

void ThemeLayoutTest::scriptureTextsStayApart_data()
{
    QTest::addColumn<ContentTemplate>("look");
    QTest::addColumn<int>("verses");
    for (const ContentTemplate& look : builtInScriptureLooks()) {
        // From a single verse to six, so that each look is tried both with room to spare and with
        // a text that has to grow its box.
        for (int n = 1; n <= 6; ++n)
            QTest::addRow("%s, %d verses", qPrintable(look.name), n) << look << n;
    }
}

// A passage longer than the verse box holds at its smallest size grows the box, and the
// texts the look keeps apart (verse, reference, translation) stay apart on the canvas.
void ThemeLayoutTest::scriptureTextsStayApart()
{
    QFETCH(ContentTemplate, look);
    QFETCH(int, verses);
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.verses = fixture::johnPassage().mid(0, verses);
    // The last verse number follows the count: one verse gives 16 and six give 21. The reference's
    // length thus stays close to a real one.
    slide.reference = u"John 3:16-%1"_s.arg(15 + verses);
    slide.translation = u"KJV"_s;
    const std::optional<ThemeContent> content = contentLowerThirdText(slide, CueKind::Scripture);
    QVERIFY(content);
    // Without settings or a measure of its own, this runs the looks with their own colours and
    // real font metrics, as overlaps depend on true line heights.
    const ThemeLayout laid = layoutThemeContent(*content, look, std::nullopt);
    const LaidOutObject* verse = find(laid, kVerseObjectId);
    const LaidOutObject* reference = find(laid, kReferenceObjectId);
    QVERIFY(verse && reference);
    QVERIFY(verse->rect.height() > 0 && reference->rect.height() > 0);
    for (const LaidOutObject& a : laid.objects) {
        for (const LaidOutObject& b : laid.objects) {
            // Objects without text are left out, since a panel is meant to lie behind the words.
            // Boxes that merely touch do not count as intersecting.
            if (&a == &b || a.text.isEmpty() || b.text.isEmpty())
                continue;
            QVERIFY2(!a.rect.intersects(b.rect), qPrintable(a.object.id + u" over "_s + b.object.id));
        }
    }
    // Keeping apart is not enough: a box that grew could push another off the canvas, so the outer
    // edges are checked too.
    QVERIFY(laid.topEdge() >= 0 && laid.bottomEdge() <= 1);
}

QTEST_MAIN(ThemeLayoutTest)
#include "tst_themelayout.moc"
