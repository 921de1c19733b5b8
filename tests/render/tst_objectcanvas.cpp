/*
 * Exercises ObjectCanvasWidget from the outside: tests load objects with setObjects, drive the
 * widget with synthetic mouse events or direct calls, then check the resulting objects, the
 * emitted signals and the rendered pixels. Positions are written as fractions of the frame and
 * turned into pixels by the Canvas fixture, whose hand-set clock also lets the motion preview
 * tests jump to a moment without waiting. The signals have separate roles: objectsChanged follows
 * each step of an edit, while committed marks the finished edit. Two tests leave the widget aside
 * and check the conversion between CanvasObject and ThemeObject in both directions. Each test
 * builds its own objects, so none depends on what another left behind.
 */
#include "RenderFixtures.h"

#include "render/scene/SceneItem.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include <limits>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace ryx;

namespace {

// Kind 1 makes a shape, whose colour is drawn as its fill. Opaque red lets pixel checks read one
// channel: 255 in red means this object is on top. The rectangle is in fractions of the frame, not
// pixels.
CanvasObject shapeAt(const QRectF& rect, const QString& id, int z = 0)
{
    CanvasObject o;
    o.id = id;
    o.kind = 1;
    o.rect = rect;
    o.color = QColor(255, 0, 0);
    o.zIndex = z;
    return o;
}

// A 640 x 360 canvas: the frame is the whole widget, so 0.1 of it is 64 x 36 pixels.
struct Canvas {
    Canvas()
    {
        // The size must agree with the 640 and 360 in at(). At 16:9 the frame fills the widget
        // with no margin, so a fraction maps straight to a widget pixel.
        widget.resize(640, 360);
        // The clock captures this fixture and reads nowMs at each call, so a test moves time by
        // assigning nowMs. The fixture has to stay where it was built for as long as the widget
        // lives.
        widget.setClock([this] { return nowMs; });
    }
    // Rounds to whole pixels: (0.3, 0.175) becomes (192, 63). Drag tests give their offset in
    // pixels, so the rounding of the start point does not alter the distance moved.
    QPoint at(double fx, double fy) const { return QPoint(qRound(fx * 640), qRound(fy * 360)); }
    // Declared before the widget so that it is initialised first and destroyed last; the widget's
    // clock reads it.
    qint64 nowMs = 1'000'000;
    ObjectCanvasWidget widget;
};

// Compares edges with an absolute tolerance, because drags move edges and leave sums such as 0.1 +
// 0.1 slightly off. A relative comparison would be of no use where an edge is expected at exactly
// 0, as in the drag of the right handle past the left edge.
bool sameRect(const QRectF& a, const QRectF& b)
{
    return std::abs(a.left() - b.left()) < 1e-9 && std::abs(a.top() - b.top()) < 1e-9 &&
           std::abs(a.right() - b.right()) < 1e-9 && std::abs(a.bottom() - b.bottom()) < 1e-9;
}

// Gives left, top, right and bottom, the same four values sameRect compares, so that a failure
// message shows which edge is off.
QString describe(const QRectF& r)
{
    return QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

// A single opacity track with two keyframes, at 0 and at the given number of seconds. Its length
// is what previewCycle expects to read back as the scene's inDuration or outDuration.
KeyframeAnimation fade(double from, double to, double seconds)
{
    KeyframeAnimation a;
    a.tracks = {KeyframeTrack(KeyframeProperty::Opacity, {Keyframe{0, from, {}}, Keyframe{seconds, to, {}}})};
    return a;
}

// Matches the selection handles. The thresholds leave room for blended edges, yet the red fill and
// the near-black canvas both fail on green and blue.
bool whitish(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}

// Matches the outline of a locked object. Green must stay below 200, so no pixel can count as both
// amber and whitish; pure red fails too, as its green is 0.
bool amber(QRgb p)
{
    return qRed(p) > 180 && qGreen(p) > 120 && qGreen(p) < 200 && qBlue(p) < 110;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test: it
// supplies the rows for the slot of the same name without the suffix, which then runs once per
// row, so the two must be renamed together.
class ObjectCanvasTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizing();
    void emptyCanvasAndAdding();
    void zIndexRules();
    void conversionToThemeObject();
    void conversionToCanvasObjects_data();
    void conversionToCanvasObjects();
    void drags_data();
    void drags();
    void pressWithoutMoveCommitsNothing();
    void shorterListDropsSelection();
    void removeObjectsKeepsSelection_data();
    void removeObjectsKeepsSelection();
    void lockedObjects();
    void hoverCursors_data();
    void hoverCursors();
    void hiddenAndLockedDrawing();
    void dragPaintsAsAtRest_data();
    void dragPaintsAsAtRest();
    void previewPlayAndStop();
    void previewCycle_data();
    void previewCycle();
    void previewWithContentChanges();
};

// Qt Test calls this slot once, before the first test, so the application set-up is in place
// before a widget is created.
void ObjectCanvasTest::initTestCase()
{
    fixture::setUpApplication();
}

void ObjectCanvasTest::sizing()
{
    ObjectCanvasWidget canvas;
    QCOMPARE(canvas.sizeHint(), QSize(640, 360));
    // The height follows 16:9: 100 x 9 / 16 is 56.25, which comes out as 56.
    QCOMPARE(canvas.heightForWidth(100), 56);
    QCOMPARE(canvas.minimumSize(), QSize(320, 180));
    // Qt sends move events with no button held only to widgets that track the mouse, and the hover
    // cursors depend on them.
    QVERIFY(canvas.hasMouseTracking());
    canvas.resize(800, 300);
    // In a widget that is too wide the height decides: 300 x 16 / 9 is 533 1/3, and the remaining
    // 266 2/3 is split evenly, which puts the left edge at 133 1/3.
    QCOMPARE(canvas.frameRect(), QRectF(133 + 1.0 / 3, 0, 533 + 1.0 / 3, 300));
}

void ObjectCanvasTest::emptyCanvasAndAdding()
{
    Canvas c;
    QSignalSpy selection(&c.widget, &ObjectCanvasWidget::selectionChanged);
    QSignalSpy changed(&c.widget, &ObjectCanvasWidget::objectsChanged);
    QSignalSpy committed(&c.widget, &ObjectCanvasWidget::committed);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(0.5, 0.5));
    QCOMPARE(c.widget.selection(), -1);
    // Adding the three counts checks in one line that a click on an empty canvas emits nothing at
    // all, not even a repeated -1.
    QCOMPARE(selection.count() + changed.count() + committed.count(), 0);

    c.widget.addObject(0);
    QCOMPARE(c.widget.objects().size(), 1);
    const CanvasObject& text = c.widget.objects().first();
    // The first object on an empty canvas gets 0, not maxZIndex() + 1. Later ones go one above the
    // highest, hence 1 and 2 below.
    QCOMPARE(text.zIndex, 0);
    QCOMPARE(text.label, QStringLiteral("Text"));
    QCOMPARE(text.rect, QRectF(0.1, 0.4, 0.8, 0.2));
    QVERIFY(!QUuid::fromString(text.id).isNull());
    // An added object becomes the selection, so index 0 is announced. Adding is also a complete
    // edit: it emits objectsChanged and committed once each.
    QCOMPARE(selection.takeFirst().first().toInt(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(committed.count(), 1);

    c.widget.addObject(1);
    c.widget.addObject(2);
    QCOMPARE(c.widget.objects()[1].zIndex, 1);
    QCOMPARE(c.widget.objects()[1].label, QStringLiteral("Shape"));
    QCOMPARE(c.widget.objects()[1].rect, QRectF(0.3, 0.3, 0.4, 0.4));
    QCOMPARE(c.widget.objects()[2].zIndex, 2);
    QCOMPARE(c.widget.objects()[2].rect, QRectF(0.35, 0.35, 0.3, 0.3));
    QCOMPARE(c.widget.selection(), 2);

    c.widget.deleteSelected();
    QCOMPARE(c.widget.objects().size(), 2);
    QCOMPARE(c.widget.selection(), -1);
    // Three additions and one deletion, one commit for each.
    QCOMPARE(committed.count(), 4);
    c.widget.deleteSelected(); // nothing selected: nothing happens
    QCOMPARE(committed.count(), 4);
}

// The rules for the z range, for the place given to new objects and for the order in which objects
// are drawn.
void ObjectCanvasTest::zIndexRules()
{
    Canvas c;
    QCOMPARE(c.widget.maxZIndex(), 0);
    QCOMPARE(c.widget.minZIndex(), 0);
    c.widget.setObjects({shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("a"), -3),
                         shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("b"), -1)});
    // Both limits always take in 0. With -3 and -1 the maximum is 0 rather than -1, so the object
    // added next gets 1; with 4 and 2 further down, the minimum is 0 rather than 2.
    QCOMPARE(c.widget.maxZIndex(), 0);
    QCOMPARE(c.widget.minZIndex(), -3);
    c.widget.addObject(1);
    QCOMPARE(c.widget.objects().last().zIndex, 1);

    c.widget.setObjects({shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("a"), 4),
                         shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("b"), 2)});
    QCOMPARE(c.widget.minZIndex(), 0);
    c.widget.addObject(0);
    // The highest is 4, so the new object gets 5, wherever the highest one stands in the list.
    QCOMPARE(c.widget.objects().last().zIndex, 5);
    // An imported theme at the top of the range: the new object ties, nothing overflows.
    c.widget.setObjects({shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("a"), std::numeric_limits<int>::max())});
    c.widget.addObject(1);
    QCOMPARE(c.widget.objects().last().zIndex, std::numeric_limits<int>::max());

    // Drawing follows zIndex, list order among equals: a higher object hides a lower one
    // even when it comes first in the list.
    CanvasObject top = shapeAt({0.4, 0.4, 0.2, 0.2}, QStringLiteral("top"), 2);
    top.color = QColor(0, 0, 255);
    CanvasObject below = shapeAt({0.4, 0.4, 0.2, 0.2}, QStringLiteral("below"), 1);
    c.widget.setObjects({top, below});
    // grab() renders the widget without it being shown, and the object is centred on the canvas,
    // so the middle pixel tells which of the two was painted last: blue for top, red for below.
    QRgb centre = c.widget.grab().toImage().pixel(c.at(0.5, 0.5));
    QCOMPARE(qBlue(centre), 255);
    top.zIndex = 1;
    c.widget.setObjects({top, below});
    centre = c.widget.grab().toImage().pixel(c.at(0.5, 0.5));
    QCOMPARE(qRed(centre), 255);
    // A press picks the last in the list, not the highest drawn.
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(0.5, 0.5));
    QCOMPARE(c.widget.selection(), 1);
}

// A shape's single canvas colour becomes the fill of the theme object, and autoPlace becomes fit.
// A kind outside the known range falls back to text, which must leave the fill at its default.
void ObjectCanvasTest::conversionToThemeObject()
{
    CanvasObject o = shapeAt({0.2, 0.3, 0.4, 0.5}, QStringLiteral("s"));
    o.autoPlace = AutoPlace{};
    o.buildStyle = int(BuildStyle::ScaleIn);
    const ThemeObject shape = o.toThemeObject();
    QCOMPARE(shape.kind, ThemeObjectKind::Shape);
    QCOMPARE(shape.fillColor, QColor(255, 0, 0));
    QCOMPARE(shape.rect, QRectF(0.2, 0.3, 0.4, 0.5));
    QVERIFY(shape.fit.has_value());
    QCOMPARE(shape.buildStyle, BuildStyle::ScaleIn);
    o.kind = 7;
    const ThemeObject text = o.toThemeObject();
    QCOMPARE(text.kind, ThemeObjectKind::Text);
    QCOMPARE(text.fillColor, ThemeObject().fillColor);
}

// The canvas object has one colour where the theme object has a colour and a fill. Only a shape
// with a visible fill shows the fill; the other rows fall back to the text colour.
void ObjectCanvasTest::conversionToCanvasObjects_data()
{
    QTest::addColumn<int>("kind"); // of the theme object
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("canvasKind");
    QTest::addColumn<QColor>("canvasColour");
    const QColor colour(10, 20, 30);
    const QColor fill(200, 100, 50);
    QTest::newRow("text keeps its colour") << 0 << fill << 0 << colour;
    QTest::newRow("shape with a fill shows it") << 1 << fill << 1 << fill;
    // The same fill with alpha 0 counts as no fill, so the theme colour (10, 20, 30) is used
    // instead.
    QTest::newRow("shape without a fill") << 1 << QColor(200, 100, 50, 0) << 1 << colour;
    QTest::newRow("image") << 2 << fill << 2 << colour;
    // 9 is no known kind and has to arrive as 0, which also means that its fill is ignored.
    QTest::newRow("unknown kind is text") << 9 << fill << 0 << colour;
}

void ObjectCanvasTest::conversionToCanvasObjects()
{
    QFETCH(int, kind);
    QFETCH(QColor, fill);
    QFETCH(int, canvasKind);
    QFETCH(QColor, canvasColour);
    ThemeObject theme;
    theme.id = QStringLiteral("a");
    theme.label = QStringLiteral("Label");
    theme.kind = static_cast<ThemeObjectKind>(kind);
    theme.color = QColor(10, 20, 30);
    theme.fillColor = fill;
    theme.rect = QRectF(0.2, 0.3, 0.4, 0.1);
    theme.rotation = 12;
    theme.vAlign = VerticalAlignment::Bottom;
    theme.lineTransform = LineTransform::ReplaceLineReturns;
    theme.fit = AutoPlace{};
    theme.shadowDy = 3;
    // The second, default object checks that the list keeps its length; the values are read from
    // the first.
    const QList<CanvasObject> canvas = toCanvasObjects({theme, ThemeObject()});
    QCOMPARE(canvas.size(), 2);
    const CanvasObject& o = canvas.first();
    QCOMPARE(o.kind, canvasKind);
    QCOMPARE(o.color, canvasColour);
    QCOMPARE(o.id, theme.id);
    QCOMPARE(o.label, theme.label);
    QCOMPARE(o.rect, theme.rect);
    QCOMPARE(o.rotation, 12.0);
    QCOMPARE(o.vAlign, int(VerticalAlignment::Bottom));
    QCOMPARE(o.lineTransform, int(LineTransform::ReplaceLineReturns));
    QVERIFY(o.autoPlace.has_value());
    QCOMPARE(o.shadowDy, 3.0);
    // And back: everything but a shape's colour, which becomes its fill as well.
    const ThemeObject back = toThemeObjects(canvas).first();
    QCOMPARE(themeObjectToJson(back).value(QStringLiteral("rect")), themeObjectToJson(theme).value(QStringLiteral("rect")));
    QCOMPARE(back.kind, static_cast<ThemeObjectKind>(canvasKind));
    QCOMPARE(back.vAlign, theme.vAlign);
    QCOMPARE(back.fit.has_value(), true);
}

// Offsets are in pixels and results in fractions: 64 pixels across and 36 down are 0.1 each. A
// move keeps the size, and a resize keeps a width and height of at least 0.02.
void ObjectCanvasTest::drags_data()
{
    QTest::addColumn<QPointF>("press"); // frame fractions
    QTest::addColumn<QPoint>("by");     // widget pixels
    QTest::addColumn<QRectF>("expected");
    // The object: (0.1, 0.1) to (0.5, 0.25).
    QTest::newRow("move") << QPointF(0.3, 0.175) << QPoint(64, 36) << QRectF(0.2, 0.2, 0.4, 0.15);
    // The left edge stops at 0.94, so a strip 0.06 wide stays inside the frame and the object can
    // still be reached.
    QTest::newRow("far right stops at 0.94") << QPointF(0.3, 0.175) << QPoint(3000, 0) << QRectF(0.94, 0.1, 0.4, 0.15);
    // On this side the right edge is what stops, at 0.06. With a width of 0.4 the left edge ends
    // at -0.34, so negative positions are valid.
    QTest::newRow("far left stops at 0.06") << QPointF(0.3, 0.175) << QPoint(-3000, 0)
                                            << QRectF(0.06 - 0.4, 0.1, 0.4, 0.15);
    QTest::newRow("far down stops at 0.94") << QPointF(0.3, 0.175) << QPoint(0, 3000) << QRectF(0.1, 0.94, 0.4, 0.15);
    QTest::newRow("far up stops at 0.06") << QPointF(0.3, 0.175) << QPoint(0, -3000)
                                          << QRectF(0.1, 0.06 - 0.15, 0.4, 0.15);
    // 1000 pixels would carry the left edge past 1.6. It stops 0.02 short of the right edge at
    // 0.5, which gives 0.48; the object never flips over.
    QTest::newRow("left handle past the right edge")
        << QPointF(0.1, 0.175) << QPoint(1000, 0) << QRectF(QPointF(0.48, 0.1), QPointF(0.5, 0.25));
    // The right edge is bounded first: past the left edge the left edge gives way.
    QTest::newRow("right handle past the left edge")
        << QPointF(0.5, 0.175) << QPoint(-320, 0) << QRectF(QPointF(-0.02, 0.1), QPointF(0.0, 0.25));
    // The same limit vertically: the bottom edge is at 0.25, so the top stops at 0.23.
    QTest::newRow("top handle past the bottom")
        << QPointF(0.3, 0.1) << QPoint(0, 500) << QRectF(QPointF(0.1, 0.23), QPointF(0.5, 0.25));
    QTest::newRow("bottom-right handle") << QPointF(0.5, 0.25) << QPoint(64, 36)
                                         << QRectF(QPointF(0.1, 0.1), QPointF(0.6, 0.35));
    // 32 and 18 pixels are 0.05 of the width and height, so left and top both go from 0.1 to 0.05
    // while the opposite corner stays put.
    QTest::newRow("top-left handle") << QPointF(0.1, 0.1) << QPoint(-32, -18)
                                     << QRectF(QPointF(0.05, 0.05), QPointF(0.5, 0.25));
    // The 50 pixels sideways are ignored, as a handle in the middle of an edge changes that edge
    // alone.
    QTest::newRow("bottom handle moves only the bottom")
        << QPointF(0.3, 0.25) << QPoint(50, 36) << QRectF(QPointF(0.1, 0.1), QPointF(0.5, 0.35));
    // Within 5 pixels outside the corner still takes the handle.
    QTest::newRow("handle reach") << QPointF(0.1 - 6.0 / 640, 0.1 - 6.0 / 360) << QPoint(64, 0)
                                  << QRectF(QPointF(0.2, 0.1), QPointF(0.5, 0.25));
}

void ObjectCanvasTest::drags()
{
    QFETCH(QPointF, press);
    QFETCH(QPoint, by);
    QFETCH(QRectF, expected);
    Canvas c;
    c.widget.setObjects({shapeAt({0.1, 0.1, 0.4, 0.15}, QStringLiteral("a"))});
    // Selected beforehand so that the handles are on offer at the press; without a selection the
    // same points would not start a resize.
    c.widget.setSelection(0);
    QSignalSpy changed(&c.widget, &ObjectCanvasWidget::objectsChanged);
    QSignalSpy committed(&c.widget, &ObjectCanvasWidget::committed);
    const QPoint start = c.at(press.x(), press.y());
    QTest::mousePress(&c.widget, Qt::LeftButton, {}, start);
    // Two steps, so that the signals can be counted. Each move emits objectsChanged, even when the
    // object is already at its limit: in the far right row 1500 pixels reach 0.94 and 3000 give
    // 0.94 again.
    QTest::mouseMove(&c.widget, start + by / 2);
    QTest::mouseMove(&c.widget, start + by);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(committed.count(), 0);
    QTest::mouseRelease(&c.widget, Qt::LeftButton, {}, start + by);
    // The commit comes with the release, once for the whole drag, however many moves it took.
    QCOMPARE(committed.count(), 1);
    const QRectF r = c.widget.objects().first().rect;
    QVERIFY2(sameRect(r, expected), qPrintable(describe(r)));
    QCOMPARE(c.widget.selection(), 0);
}

// Selecting is not an edit: clicks may change the selection, but with no move between press and
// release neither objectsChanged nor committed may fire.
void ObjectCanvasTest::pressWithoutMoveCommitsNothing()
{
    Canvas c;
    c.widget.setObjects({shapeAt({0.1, 0.1, 0.4, 0.15}, QStringLiteral("a"))});
    QSignalSpy selection(&c.widget, &ObjectCanvasWidget::selectionChanged);
    QSignalSpy changed(&c.widget, &ObjectCanvasWidget::objectsChanged);
    QSignalSpy committed(&c.widget, &ObjectCanvasWidget::committed);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(0.3, 0.15));
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.first().first().toInt(), 0);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(0.3, 0.15));
    QCOMPARE(selection.count(), 1); // unchanged selection: no signal
    QCOMPARE(changed.count(), 0);
    QCOMPARE(committed.count(), 0);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(0.8, 0.8));
    QCOMPARE(c.widget.selection(), -1);
    QCOMPARE(selection.last().first().toInt(), -1);
    // A move after the release drags nothing.
    QTest::mouseMove(&c.widget, c.at(0.9, 0.9));
    QCOMPARE(changed.count(), 0);
}

// Replacing the list with one too short for the selected index clears the selection and announces
// it once. Setting objects from outside is not an edit by the user, so nothing is committed.
void ObjectCanvasTest::shorterListDropsSelection()
{
    Canvas c;
    c.widget.setObjects({shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("a")), shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("b")),
                         shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("c"))});
    c.widget.setSelection(2);
    QSignalSpy selection(&c.widget, &ObjectCanvasWidget::selectionChanged);
    QSignalSpy committed(&c.widget, &ObjectCanvasWidget::committed);
    c.widget.setObjects({shapeAt({0, 0, 0.1, 0.1}, QStringLiteral("a"))});
    QCOMPARE(c.widget.selection(), -1);
    QCOMPARE(selection.count(), 1);
    QCOMPARE(selection.first().first().toInt(), -1);
    QCOMPARE(committed.count(), 0);
    // Out-of-range selections are refused.
    c.widget.setSelection(1);
    c.widget.setSelection(-2);
    QCOMPARE(c.widget.selection(), -1);
    QCOMPARE(c.widget.objectAt(1), nullptr);
    QVERIFY(c.widget.objectAt(0));
}

// The selection is an index but has to follow the object. With "a" and "b" gone, "c" moves from 2
// to 0; with "d" gone it stays at 2.
void ObjectCanvasTest::removeObjectsKeepsSelection_data()
{
    QTest::addColumn<QStringList>("remove");
    QTest::addColumn<int>("selection"); // after; "c" was selected at 2
    QTest::addColumn<int>("remaining");
    QTest::newRow("the selected one") << QStringList{QStringLiteral("c"), QStringLiteral("a")} << -1 << 2;
    QTest::newRow("others before it") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 0 << 2;
    QTest::newRow("one after it") << QStringList{QStringLiteral("d")} << 2 << 3;
    QTest::newRow("unknown ids") << QStringList{QStringLiteral("zz")} << 2 << 4;
}

void ObjectCanvasTest::removeObjectsKeepsSelection()
{
    QFETCH(QStringList, remove);
    QFETCH(int, selection);
    QFETCH(int, remaining);
    Canvas c;
    QList<CanvasObject> list;
    for (const char* id : {"a", "b", "c", "d"})
        list.append(shapeAt({0, 0, 0.1, 0.1}, QString::fromLatin1(id)));
    c.widget.setObjects(list);
    c.widget.setSelection(2);
    QSignalSpy committed(&c.widget, &ObjectCanvasWidget::committed);
    QSignalSpy selected(&c.widget, &ObjectCanvasWidget::selectionChanged);
    c.widget.removeObjects(QSet<QString>(remove.begin(), remove.end()));
    QCOMPARE(c.widget.selection(), selection);
    QCOMPARE(c.widget.objects().size(), remaining);
    // One commit for the whole set, not one per object. The unknown id also commits, since the set
    // was not empty, although nothing was removed; the empty set at the end commits nothing.
    QCOMPARE(committed.count(), 1);
    // Reading the last signal requires that there was one, so selectionChanged is emitted even in
    // the rows where the index stays at 2.
    QCOMPARE(selected.last().first().toInt(), selection);
    if (selection >= 0)
        QCOMPARE(c.widget.selectedObject()->id, QStringLiteral("c"));
    c.widget.removeObjects({});
    QCOMPARE(committed.count(), 1);
}

// A press that selects a locked object moves nothing; a press on it while it is selected
// is left to the parent; a press elsewhere leaves it.
void ObjectCanvasTest::lockedObjects()
{
    Canvas c;
    CanvasObject locked = shapeAt({0.1, 0.1, 0.4, 0.15}, QStringLiteral("l"));
    locked.locked = true;
    c.widget.setObjects({locked, shapeAt({0.6, 0.6, 0.2, 0.2}, QStringLiteral("u"))});
    QSignalSpy changed(&c.widget, &ObjectCanvasWidget::objectsChanged);
    QSignalSpy committed(&c.widget, &ObjectCanvasWidget::committed);
    // The object is not selected yet, so this press selects it. The move that follows must not
    // turn into a drag.
    QTest::mousePress(&c.widget, Qt::LeftButton, {}, c.at(0.3, 0.15));
    QCOMPARE(c.widget.selection(), 0);
    QTest::mouseMove(&c.widget, c.at(0.5, 0.5));
    QTest::mouseRelease(&c.widget, Qt::LeftButton, {}, c.at(0.5, 0.5));
    QCOMPARE(c.widget.objects().first().rect, QRectF(0.1, 0.1, 0.4, 0.15));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(committed.count(), 0);

    // Its handles are not offered: the corner leaves the selection instead of resizing.
    QTest::mousePress(&c.widget, Qt::LeftButton, {}, c.at(0.1, 0.1) - QPoint(4, 4));
    QCOMPARE(c.widget.selection(), -1);
    QTest::mouseRelease(&c.widget, Qt::LeftButton, {}, c.at(0.1, 0.1) - QPoint(4, 4));

    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(0.3, 0.15));
    QCOMPARE(c.widget.selection(), 0);
    // Built by hand because the test needs the event afterwards: isAccepted() tells whether the
    // widget took the press or left it to its parent.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.at(0.3, 0.15)), c.widget.mapToGlobal(QPointF(c.at(0.3, 0.15))),
                      Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(&c.widget, &press);
    QVERIFY(!press.isAccepted());
    QCOMPARE(c.widget.selection(), 0);
    QTest::mouseClick(&c.widget, Qt::LeftButton, {}, c.at(0.7, 0.7));
    QCOMPARE(c.widget.selection(), 1);
}

// Opposite corners share a diagonal cursor, edges get the one for their direction and the inside
// gets the move cursor. A locked object shows the plain arrow everywhere, in line with its refusal
// to be dragged.
void ObjectCanvasTest::hoverCursors_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("cursor");
    // The object: (0.1, 0.1) to (0.5, 0.3).
    QTest::newRow("top-left") << QPointF(0.1, 0.1) << false << int(Qt::SizeFDiagCursor);
    QTest::newRow("bottom-right") << QPointF(0.5, 0.3) << false << int(Qt::SizeFDiagCursor);
    QTest::newRow("top-right") << QPointF(0.5, 0.1) << false << int(Qt::SizeBDiagCursor);
    QTest::newRow("bottom-left") << QPointF(0.1, 0.3) << false << int(Qt::SizeBDiagCursor);
    QTest::newRow("top") << QPointF(0.3, 0.1) << false << int(Qt::SizeVerCursor);
    QTest::newRow("left") << QPointF(0.1, 0.2) << false << int(Qt::SizeHorCursor);
    QTest::newRow("inside") << QPointF(0.25, 0.2) << false << int(Qt::SizeAllCursor);
    QTest::newRow("outside") << QPointF(0.8, 0.8) << false << int(Qt::ArrowCursor);
    QTest::newRow("locked corner") << QPointF(0.1, 0.1) << true << int(Qt::ArrowCursor);
    QTest::newRow("locked inside") << QPointF(0.25, 0.2) << true << int(Qt::ArrowCursor);
}

void ObjectCanvasTest::hoverCursors()
{
    QFETCH(QPointF, at);
    QFETCH(bool, locked);
    QFETCH(int, cursor);
    Canvas c;
    CanvasObject o = shapeAt({0.1, 0.1, 0.4, 0.2}, QStringLiteral("a"));
    o.locked = locked;
    c.widget.setObjects({o});
    // Handles belong to the selected object, so without this the corner and edge rows would have
    // no resize cursor to find.
    c.widget.setSelection(0);
    c.widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&c.widget));
    QTest::mouseMove(&c.widget, c.at(at.x(), at.y()));
    QCOMPARE(int(c.widget.cursor().shape()), cursor);
}

// A hidden object is painted only while it is selected, and then faintly. A locked one is painted
// as usual, but its selection has an amber dotted outline and no handles.
void ObjectCanvasTest::hiddenAndLockedDrawing()
{
    Canvas c;
    CanvasObject hidden = shapeAt({0.1, 0.1, 0.3, 0.3}, QStringLiteral("h"));
    hidden.visible = false;
    CanvasObject locked = shapeAt({0.55, 0.55, 0.3, 0.3}, QStringLiteral("l"));
    locked.locked = true;
    c.widget.setObjects({hidden, locked});
    const QPoint inHidden = c.at(0.25, 0.25);

    QImage shown = c.widget.grab().toImage();
    QCOMPARE(QColor(shown.pixel(inHidden)), QColor(8, 8, 8)); // not drawn while not selected
    c.widget.setSelection(0);
    shown = c.widget.grab().toImage();
    // A quarter of the red over the canvas grey: 255 x 0.25 + 8 x 0.75 is 69.75. The tolerance of
    // 2 allows for rounding in the blend.
    QVERIFY(std::abs(qRed(shown.pixel(inHidden)) - (255 * 0.25 + 8 * 0.75)) <= 2);
    // The corner is at pixel (64, 36), so (61, 33) lies outside the object, and white there can
    // only come from the handle.
    QVERIFY(whitish(shown.pixel(c.at(0.1, 0.1) - QPoint(3, 3)))); // a handle

    c.widget.setSelection(1);
    shown = c.widget.grab().toImage();
    QCOMPARE(QColor(shown.pixel(inHidden)), QColor(8, 8, 8));
    QVERIFY(!whitish(shown.pixel(c.at(0.55, 0.55) - QPoint(3, 3)))); // no handle
    int amberPixels = 0;
    int whitePixels = 0;
    // Row 198 is the top edge of the locked object. The scan runs from x 371 to 524, inside the
    // object's span of 352 to 544, so the corners do not affect the counts. Of these 154 pixels,
    // more than 10 and fewer than 144 must be amber.
    const int y = c.at(0, 0.55).y();
    for (int x = c.at(0.58, 0).x(); x < c.at(0.82, 0).x(); ++x) {
        amberPixels += amber(shown.pixel(x, y)) ? 1 : 0;
        whitePixels += whitish(shown.pixel(x, y)) ? 1 : 0;
    }
    QVERIFY2(amberPixels > 10, qPrintable(QString::number(amberPixels)));
    QCOMPARE(whitePixels, 0);
    // Dotted: the outline has gaps.
    QVERIFY(amberPixels < c.at(0.24, 0).x() - 10);
}

// While an object is dragged the others and its outline are drawn from images made at the
// drag's start; what shows must be what the same objects show at rest, and an object changed
// during the drag must show its change.
void ObjectCanvasTest::dragPaintsAsAtRest_data()
{
    QTest::addColumn<int>("dragged");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("changeBelow");

    // Both ratios matter because the images made for the drag have to match the device's
    // resolution. Index 0 has nothing beneath it and index 4 nothing above it; 2 has objects on
    // both sides.
    for (const qreal ratio : {1.0, 2.0}) {
        const QByteArray at = ratio == 1 ? QByteArrayLiteral(" at 1x") : QByteArrayLiteral(" at 2x");
        QTest::newRow(QByteArray("middle" + at).constData()) << 2 << ratio << false;
        QTest::newRow(QByteArray("bottom" + at).constData()) << 0 << ratio << false;
        QTest::newRow(QByteArray("top" + at).constData()) << 4 << ratio << false;
        QTest::newRow(QByteArray("changed below" + at).constData()) << 2 << ratio << true;
    }
}

void ObjectCanvasTest::dragPaintsAsAtRest()
{
    QFETCH(int, dragged);
    QFETCH(qreal, ratio);
    QFETCH(bool, changeBelow);
    Canvas c;
    QList<CanvasObject> objects;
    for (int i = 0; i < 5; ++i) {
        // Neighbours overlap, odd ones are translucent and all but the first are rotated, so a
        // wrong order or a layer blended twice would change pixels. Since zIndex equals the index,
        // drawing order and list order agree.
        CanvasObject o = shapeAt({0.08 + 0.14 * i, 0.12 + 0.1 * i, 0.3, 0.3}, QStringLiteral("o%1").arg(i), i);
        o.color = QColor::fromHsv(i * 60, 200, 230, i % 2 ? 140 : 255);
        o.rotation = i * 7;
        objects.append(o);
    }
    objects[1].kind = 0;
    objects[1].text = QStringLiteral("Grace upon grace");
    objects[1].fontSize = 90;
    objects[3].visible = false;
    c.widget.setObjects(objects);
    c.widget.setShowGuides(true);
    c.widget.setBackground(1, QColor(20, 40, 90), 30, {}, 0, 0);

    // Renders at the wanted ratio whatever the screen has: 2.0 gives an image of 1280 x 720 pixels
    // for the same 640 x 360 widget. A new QImage holds undefined pixels, hence the fill before
    // painting.
    auto paint = [&] {
        QImage image(c.widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        c.widget.render(&image);
        return image;
    };
    const QRectF start = c.widget.objects().at(dragged).rect;
    // Near its top-left corner, which no later object covers, clear of the handles.
    const QPoint from = c.widget.toWidget(start).topLeft().toPoint() + QPoint(14, 14);
    QTest::mousePress(&c.widget, Qt::LeftButton, {}, from);
    QCOMPARE(c.widget.selection(), dragged);
    QTest::mouseMove(&c.widget, from + QPoint(7, 3));
    paint(); // the layers are made
    QTest::mouseMove(&c.widget, from + QPoint(23, 11));
    if (changeBelow) {
        // Written straight through the pointer, so no setter tells the widget about it. Object 0
        // lies under the dragged object 2, in an image that has already been made, and the next
        // paint has to notice the new colour.
        c.widget.objectAt(0)->color = QColor(250, 250, 40);
        c.widget.update();
    }
    // Painted before the release, while the drag is still on. The release is at the same point, so
    // the object does not move between this image and the resting one.
    const QImage moving = paint();
    QTest::mouseRelease(&c.widget, Qt::LeftButton, {}, from + QPoint(23, 11));
    // Without a real move the two images would match for the wrong reason.
    QVERIFY(c.widget.objects().at(dragged).rect != start);
    const QImage resting = paint();

    QCOMPARE(moving.size(), resting.size());
    // Two limits: worst bounds the largest difference in one colour channel, and differing the
    // number of pixels that differ at all, to less than one in a hundred. At 1x that is fewer than
    // 2304 of 230400 pixels.
    int worst = 0;
    int differing = 0;
    for (int y = 0; y < moving.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(moving.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(resting.constScanLine(y));
        for (int x = 0; x < moving.width(); ++x) {
            const int d = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                    std::abs(qBlue(a[x]) - qBlue(b[x]))});
            worst = std::max(worst, d);
            differing += d > 0 ? 1 : 0;
        }
    }
    // The layers and the outline are blended as images, not stroke by stroke: edge pixels
    // may round differently, by a level or two, nothing more.
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    QVERIFY2(differing < moving.width() * moving.height() / 100, qPrintable(QString::number(differing)));
}

// Playing depends on the preview: a request to play while it is off is ignored and creates no
// timer, and switching the preview off stops the playing as well.
void ObjectCanvasTest::previewPlayAndStop()
{
    Canvas c;
    c.widget.setObjects({shapeAt({0.1, 0.7, 0.8, 0.2}, QStringLiteral("a"))});
    c.widget.setMotionPlaying(true);
    QVERIFY(!c.widget.motionPlaying());
    QCOMPARE(c.widget.findChildren<QTimer*>().size(), 0);
    c.widget.setMotionPreviewEnabled(true);
    c.widget.setMotionPlaying(true);
    QVERIFY(c.widget.motionPlaying());
    QTimer* timer = c.widget.findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 16);
    c.widget.setMotionPreviewEnabled(false);
    QVERIFY(!c.widget.motionPlaying());
    // The pointer found earlier is used again here, so stopping must leave the timer object in
    // place and only halt it.
    QVERIFY(!timer->isActive());
    // The preview paints over its grey backdrop.
    c.widget.setMotionPreviewEnabled(true);
    const QImage shown = c.widget.grab().toImage();
    // This point is above the object, so it shows the bare backdrop. The editing canvas has 8
    // there, so more than 60 proves that the preview is what was painted.
    QVERIFY(qRed(shown.pixel(c.at(0.5, 0.3))) > 60);
    QCOMPARE(QColor(shown.pixel(c.at(0.5, 0.8))).red(), 255);
}

// The phases change at 500, 2300, 2800 and 3400 ms. Most rows sit 10 ms to one side of a change,
// so a shift in a single duration fails the row next to it. The last is 1000 ms into the second
// cycle, which checks that the cycle repeats.
void ObjectCanvasTest::previewCycle_data()
{
    QTest::addColumn<int>("atMs"); // since play
    QTest::addColumn<int>("phase");
    QTest::newRow("entering") << 250 << ScenePhase::Entering;
    QTest::newRow("shown after the entrance") << 510 << ScenePhase::Shown;
    QTest::newRow("still shown") << 2290 << ScenePhase::Shown;
    QTest::newRow("leaving") << 2310 << ScenePhase::Leaving;
    QTest::newRow("still leaving") << 2790 << ScenePhase::Leaving;
    QTest::newRow("gone") << 2810 << ScenePhase::Gone;
    QTest::newRow("still gone") << 3390 << ScenePhase::Gone;
    QTest::newRow("next cycle") << 3410 << ScenePhase::Entering;
    QTest::newRow("next cycle shown") << 3400 + 1000 << ScenePhase::Shown;
}

// Half a second in, 1.8 s shown, half a second out, 0.6 s empty: 3.4 s.
void ObjectCanvasTest::previewCycle()
{
    QFETCH(int, atMs);
    QFETCH(int, phase);
    Canvas c;
    CanvasObject o = shapeAt({0.1, 0.7, 0.8, 0.2}, QStringLiteral("a"));
    ObjectMotion motion;
    motion.in = fade(0, 1, 0.5);
    motion.out = fade(1, 0, 0.5);
    o.motion = motion;
    c.widget.setObjects({o});
    QCOMPARE(c.widget.buildPreviewScene(0).inDuration, 0.5);
    QCOMPARE(c.widget.buildPreviewScene(0).outDuration, 0.5);
    c.widget.setMotionPreviewEnabled(true);
    const qint64 play = c.nowMs;
    c.widget.setMotionPlaying(true);
    // The scene is worked out from the clock when asked for, so setting nowMs is enough; the test
    // neither waits nor relies on the timer.
    c.nowMs = play + atMs;
    const Scene scene = c.widget.previewScene();
    QCOMPARE(scene.size(), 1);
    QCOMPARE(scene.first().id, QStringLiteral("canvas"));
    const SceneItem& item = scene.first();
    QCOMPARE(sceneItemPhase(item.layout, c.nowMs, item.startMs, item.leaveMs).kind, phase);

    // Stopped, it shows the settled look.
    c.widget.setMotionPlaying(false);
    const SceneItem still = c.widget.previewScene().first();
    QCOMPARE(sceneItemPhase(still.layout, c.nowMs, still.startMs, still.leaveMs).kind, ScenePhase::Shown);
}

// With sample content the preview also switches from one text to the next within a cycle. The
// switch comes 1.6 s after the entrance ends, and the item must carry its previous content from
// then on.
void ObjectCanvasTest::previewWithContentChanges()
{
    Canvas c;
    CanvasObject text;
    text.id = QStringLiteral("t");
    text.rect = QRectF(0.1, 0.7, 0.8, 0.2);
    c.widget.setObjects({text});
    c.widget.setSampleContent(QStringLiteral("lyrics"), std::nullopt);
    QVERIFY(!c.widget.buildPreviewScene(0).objects.isEmpty());
    QVERIFY(c.widget.buildPreviewScene(0).objects.first().text != c.widget.buildPreviewScene(1).objects.first().text);
    c.widget.setMotionPreviewEnabled(true);
    const qint64 play = c.nowMs;
    c.widget.setMotionPlaying(true);
    // The entrance length is read from the scene rather than assumed, because this object sets no
    // motion of its own.
    const double in = c.widget.buildPreviewScene(0).inDuration;
    // 10 ms before the switch there is neither previous content nor a leave time; the 20 ms added
    // below land 10 ms after it.
    c.nowMs = play + qint64((in + 1.6) * 1000) - 10;
    SceneItem item = c.widget.previewScene().first();
    QVERIFY(!item.previous && !item.leaveMs);
    c.nowMs += 20;
    item = c.widget.previewScene().first();
    QVERIFY(item.previous);
    // The recorded time is the planned moment of the switch, not the moment the scene was asked
    // for, which is 10 ms later. startMs stays at the start of play, so the new text does not run
    // the entrance again.
    QCOMPARE(item.previous->changedAtMs, play + qint64((in + 1.6) * 1000));
    QCOMPARE(item.startMs, play);
    // The second text also has its full 1.6 s before the item leaves.
    QVERIFY(item.leaveMs && *item.leaveMs > item.previous->changedAtMs + 1600);
}

// The class with Q_OBJECT is defined in this source file rather than a header, so the moc output
// has to be included after it. Without that the meta-object, and with it the list of test slots,
// would be missing at link time.
QTEST_MAIN(ObjectCanvasTest)
#include "tst_objectcanvas.moc"
