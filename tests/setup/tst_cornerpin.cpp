// The corner-pin editor under real presses, moves and releases: the fractions a drag
// gives, the pick radius and order, the Shift fine adjustment, the reach at either end,
// handles that stay on the widget, and the page that stores each move and Reset. Then what
// the projector shows while the handle is still held.
#include "../engine/EngineTestSupport.h"
#include "common/DialogDriver.h"
#include "common/OffscreenDisplay.h"

#include "engine/KelvaneEngine.h"
#include "engine/media/MediaDecoder.h"
#include "output/OutputBus.h"
#include "output/OutputSettings.h"
#include "output/windows/LiveOutputWindow.h"
#include "render/slides/SlideLayerCache.h"
#include "setup/CornerPinEditor.h"
#include "setup/ScreenSetupDialog.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTransform>

#include <cmath>
#include <limits>
#include <memory>

using namespace Qt::StringLiterals;
using ryx::CornerPin;
using ryx::CornerPinEditor;

namespace {

// A frame of 320 x 180 at (91, 66): a quarter beyond it is 80 px across and 45 px down.
const QSize kEditorSize(502, 312);
// The frame sits centred in the editor: 91 + 320 + 91 = 502 across and 66 + 180 + 66 = 312 down.
// Tests that use at() need an editor of exactly this size.
const QPointF kFrameTopLeft(91, 66);
constexpr double kFw = 320;
constexpr double kFh = 180;

// Turns a fraction of the frame into a widget pixel: at(0.1, 0.2) is (91 + 32, 66 + 36) = (123,
// 102). It rounds because a product a hair below a whole number would otherwise be cut to the
// pixel before. The fractions that tests compare exactly fall on whole pixels.
QPoint at(double x, double y)
{
    return QPoint(int(std::lround(kFrameTopLeft.x() + kFw * x)), int(std::lround(kFrameTopLeft.y() + kFh * y)));
}

struct Editor {
    Editor()
    {
        editor.resize(kEditorSize);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
    }
    // One full gesture: press, each move in turn, and a release at the last move or, without
    // moves, at the press. The release reports the pin once more, so a drag that holds a handle
    // emits one signal more than it has moves.
    void drag(QPoint from, const QList<QPoint>& moves)
    {
        QTest::mousePress(&editor, Qt::LeftButton, {}, from);
        for (const QPoint& p : moves)
            QTest::mouseMove(&editor, p);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, moves.isEmpty() ? from : moves.last());
    }
    CornerPinEditor editor;
};

// Clockwise from the top left. The same numbers 0 to 3 are used for handlePosition() and for the
// corner columns in the tables.
QList<QPointF> cornersOf(const CornerPin& pin)
{
    return {pin.topLeft, pin.topRight, pin.bottomRight, pin.bottomLeft};
}

// For positions that go through a division and back, where exact equality would be too strict. A
// NaN in either point makes the comparison false.
bool nearPoint(QPointF a, QPointF b, double tolerance = 1e-9)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Finds the widget of this type and name that is visible in the dialog, since a page that was
// switched away may still be a child of the detail pane. It gives nullptr when the page isn't
// open.
template <class W>
W* shownIn(ryx::ScreenSetupDialog& dialog, const QString& name)
{
    QCoreApplication::processEvents(); // the old pane leaves on the next turn
    for (W* widget : dialog.m_detailPane->findChildren<W*>(name))
        if (widget->isVisibleTo(&dialog))
            return widget;
    return nullptr;
}

// Does nothing when no visible button has this text. The caller notices through shownIn(), which
// then finds no widget.
void showSubTab(ryx::ScreenSetupDialog& dialog, const QString& text)
{
    QCoreApplication::processEvents();
    for (QToolButton* button : dialog.m_detailPane->findChildren<QToolButton*>(u"SegBtn"_s))
        if (button->isVisibleTo(&dialog) && button->text() == text)
            QTest::mouseClick(button, Qt::LeftButton);
}

// What the projector shows, its slides drawn.
QImage projected(QWidget& window)
{
    // Slide layers still being prepared are finished first, then the events are handled, and only
    // then is the window grabbed. In another order the picture could lack the slide. The fixed
    // RGB32 format lets callers read pixels with qRed() and its kin.
    ryx::finishPreparedSlideLayers();
    QCoreApplication::processEvents();
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The centre of the white marker's pixels.
QPointF markerCentre(const QImage& image)
{
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > 200 && qGreen(image.pixel(x, y)) > 200) {
                // Half a pixel is added because pixel x covers x to x + 1. A marker on pixels 318
                // to 321 then averages 320 exactly, not 319.5.
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
    // Without any marker pixel the answer lies outside the image, so the distance checks fail
    // instead of dividing by zero.
    return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
}

} // namespace

class SetupCornerPinTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    void init() { enginetest::resetLibrary(); }

    void construction();
    void dragGivesFractions();
    void pickRadius_data();
    void pickRadius();
    void coincidentHandles_data();
    void coincidentHandles();
    void shiftMovesAQuarter();
    void reachStopsAtAQuarter_data();
    void reachStopsAtAQuarter();
    void handlesStayOnTheWidget_data();
    void handlesStayOnTheWidget();
    void storedPinBeyondReach_data();
    void storedPinBeyondReach();
    void pageStoresEveryMoveAndResets();
    void dragWritesTheFileAtRelease_data();
    void dragWritesTheFileAtRelease();
    void theProjectorFollowsTheHandle();
};

void SetupCornerPinTest::construction()
{
    CornerPinEditor editor;
    QCOMPARE(editor.pin(), CornerPin{});
    QCOMPARE(editor.minimumHeight(), 180);
    QVERIFY(editor.testAttribute(Qt::WA_MouseTracking));
    QCOMPARE(editor.cursor().shape(), Qt::CrossCursor);
    editor.resize(kEditorSize);
    QCOMPARE(editor.frameRect(), QRectF(kFrameTopLeft, QSizeF(kFw, kFh)));
    // Smaller than its margins it still has a frame to map through.
    editor.setMinimumHeight(0);
    editor.resize(10, 10);
    // A frame of zero size would make the step from pixels to fractions a division by zero.
    QVERIFY(editor.frameRect().width() >= 1 && editor.frameRect().height() >= 1);
    QVERIFY(!editor.grab().isNull());
}

void SetupCornerPinTest::dragGivesFractions()
{
    Editor e;
    QSignalSpy changed(&e.editor, &CornerPinEditor::pinChanged);
    // Only the top left handle is dragged, first to (107, 75) and then to (123, 102). The other
    // three corners must keep their identity places.
    e.drag(at(0, 0), {at(0.05, 0.05), at(0.1, 0.2)});
    QCOMPARE(changed.count(), 3); // two moves and the release
    const CornerPin expected{QPointF(0.1, 0.2), QPointF(1, 0), QPointF(1, 1), QPointF(0, 1)};
    QCOMPARE(e.editor.pin(), expected);
    QCOMPARE(changed.last().value(0).value<CornerPin>(), expected);
    QCOMPARE(changed.first().value(0).value<CornerPin>().topLeft, QPointF(0.05, 0.05));
    // Moves after the release are hover only.
    QTest::mouseMove(&e.editor, at(0.5, 0.5));
    QCOMPARE(changed.count(), 3);
}

// The limit lies between 14 and 14.1 px and is a true distance: 10 px on both axes is sqrt(200) =
// 14.14 and misses, though each axis alone is well inside. 9 px on both is 12.73 and picks.
void SetupCornerPinTest::pickRadius_data()
{
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("picks");
    QTest::newRow("on the handle") << at(1, 1) << true;
    QTest::newRow("14 px right") << at(1, 1) + QPoint(14, 0) << true;
    QTest::newRow("15 px right") << at(1, 1) + QPoint(15, 0) << false;
    QTest::newRow("15 px down") << at(1, 1) + QPoint(0, 15) << false;
    QTest::newRow("diagonal 10,10 (14.1 px)") << at(1, 1) + QPoint(10, 10) << false;
    QTest::newRow("diagonal 9,9 (12.7 px)") << at(1, 1) + QPoint(9, 9) << true;
}

void SetupCornerPinTest::pickRadius()
{
    QFETCH(QPoint, press);
    QFETCH(bool, picks);
    Editor e;
    QSignalSpy changed(&e.editor, &CornerPinEditor::pinChanged);
    // The press may be up to 14 px off the handle, yet the corner must end exactly at the last
    // move. The handle jumps to the pointer and doesn't keep the offset of the press. A press that
    // misses gives no signal at all, not even for the release.
    e.drag(press, {at(0.8, 0.7), at(0.7, 0.6)});
    QCOMPARE(changed.count(), picks ? 3 : 0);
    QCOMPARE(e.editor.pin().bottomRight, picks ? QPointF(0.7, 0.6) : QPointF(1, 1));
}

// When several handles lie on one spot, the one with the highest index is picked. With 0, 1 and 2
// together that is 2, and with all four it is 3.
void SetupCornerPinTest::coincidentHandles_data()
{
    QTest::addColumn<QList<int>>("together"); // corners placed at the centre
    QTest::addColumn<int>("picked");
    QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << 3;
    QTest::newRow("three") << QList<int>{0, 1, 2} << 2;
    QTest::newRow("first two") << QList<int>{0, 1} << 1;
}

void SetupCornerPinTest::coincidentHandles()
{
    QFETCH(QList<int>, together);
    QFETCH(int, picked);
    Editor e;
    CornerPin pin;
    // Pointers into the pin in handle order, so that a corner can be set by its index.
    QPointF* corners[] = {&pin.topLeft, &pin.topRight, &pin.bottomRight, &pin.bottomLeft};
    for (int i : together)
        *corners[i] = QPointF(0.5, 0.5);
    // Separates the stack in one drag: the picked corner leaves for (0.25, 0.75), and the loop
    // below checks that the others stayed in the centre.
    e.editor.setPin(pin);
    e.drag(at(0.5, 0.5), {at(0.25, 0.75)});
    const QList<QPointF> after = cornersOf(e.editor.pin());
    for (int i : together)
        QCOMPARE(after.at(i), i == picked ? QPointF(0.25, 0.75) : QPointF(0.5, 0.5));
}

void SetupCornerPinTest::shiftMovesAQuarter()
{
    Editor e;
    QTest::mousePress(&e.editor, Qt::LeftButton, {}, at(0, 0));
    // mouseEvent() is used because QTest::mouseMove() takes no modifiers. The pointer travels 40
    // px and the handle a quarter of that, 10 px.
    QTest::mouseEvent(QTest::MouseMove, &e.editor, Qt::NoButton, Qt::ShiftModifier, at(0, 0) + QPoint(40, 0));
    QVERIFY(nearPoint(e.editor.handlePosition(0), kFrameTopLeft + QPointF(10, 0)));
    // The pointer goes 40 px further down, again worth 10 px, so the handle is at (10, 10) from
    // its start. The travel across that was already made still counts.
    QTest::mouseEvent(QTest::MouseMove, &e.editor, Qt::NoButton, Qt::ShiftModifier, at(0, 0) + QPoint(40, 40));
    QVERIFY(nearPoint(e.editor.handlePosition(0), kFrameTopLeft + QPointF(10, 10)));
    // Without Shift the handle is back under the pointer.
    QTest::mouseMove(&e.editor, at(0, 0) + QPoint(60, 20));
    QVERIFY(nearPoint(e.editor.handlePosition(0), kFrameTopLeft + QPointF(60, 20)));
    QTest::mouseRelease(&e.editor, Qt::LeftButton, {}, at(0, 0) + QPoint(60, 20));
}

// Each axis is limited by itself to the span from -0.25 to 1.25. For the topRight row, x would be
// (2000 - 91) / 320, about 5.97, and stops at 1.25, while y is inside and stays 0.5. The last row
// shows that a corner may cross the frame to the opposite side.
void SetupCornerPinTest::reachStopsAtAQuarter_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QPointF>("expected");
    QTest::newRow("topLeft far up and left") << 0 << QPoint(-500, -500) << QPointF(-0.25, -0.25);
    QTest::newRow("topLeft just inside the reach") << 0 << at(-0.25, -0.25) << QPointF(-0.25, -0.25);
    QTest::newRow("bottomRight far down and right") << 2 << QPoint(3000, 3000) << QPointF(1.25, 1.25);
    QTest::newRow("topRight beyond on x only") << 1 << QPoint(2000, at(0, 0.5).y()) << QPointF(1.25, 0.5);
    QTest::newRow("bottomLeft across the whole frame") << 3 << QPoint(3000, -3000) << QPointF(1.25, -0.25);
}

void SetupCornerPinTest::reachStopsAtAQuarter()
{
    QFETCH(int, corner);
    QFETCH(QPoint, pointer);
    QFETCH(QPointF, expected);
    Editor e;
    // The press goes to the handle's reported position, so the test also relies on
    // handlePosition() and the picking agreeing with each other.
    e.drag(e.editor.handlePosition(corner).toPoint(), {pointer});
    QVERIFY(nearPoint(cornersOf(e.editor.pin()).at(corner), expected));
}

// At either end of the reach a handle with its outline lies on the widget, in what the
// widget paints, so it can always be picked again.
void SetupCornerPinTest::handlesStayOnTheWidget_data()
{
    // One size is limited by its height and one by its width, so the space around the frame is
    // tight on a different axis in each.
    QTest::addColumn<QSize>("size");
    QTest::newRow("wide") << QSize(900, 180);
    QTest::newRow("tall") << QSize(260, 600);
    QTest::newRow("the test size") << kEditorSize;
}

void SetupCornerPinTest::handlesStayOnTheWidget()
{
    QFETCH(QSize, size);
    CornerPinEditor editor;
    editor.setMinimumHeight(0);
    editor.resize(size);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Far outside the widget, in handle order, so that each corner is pushed to the end of its
    // reach on both axes.
    const QPoint far[] = {{-5000, -5000}, {5000, -5000}, {5000, 5000}, {-5000, 5000}};
    for (int i = 0; i < 4; ++i) {
        QTest::mousePress(&editor, Qt::LeftButton, {}, editor.handlePosition(i).toPoint());
        QTest::mouseMove(&editor, far[i]);
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, far[i]);
    }
    const QList<QPointF> reach{{-0.25, -0.25}, {1.25, -0.25}, {1.25, 1.25}, {-0.25, 1.25}};
    QCOMPARE(cornersOf(editor.pin()), reach);
    // Grabbed once, before the loop below starts dragging the handles away from the places it
    // checks.
    const QImage shown = editor.grab().toImage();
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(size));
    // The outline reaches one pixel beyond the handle's radius, and the square around it has to
    // fit on the widget entirely.
    const double outline = CornerPinEditor::kHandleRadius + 1;
    for (int i = 0; i < 4; ++i) {
        const QPointF c = editor.handlePosition(i);
        QVERIFY2(inside.contains(QRectF(c - QPointF(outline, outline), QSizeF(2 * outline, 2 * outline))),
                 qPrintable(u"handle %1 at %2,%3"_s.arg(i).arg(c.x()).arg(c.y())));
        // The position alone would not show that the handle is painted, so the pixel at its centre
        // must be the handle's red.
        const QColor centre = shown.pixelColor(c.toPoint());
        QVERIFY2(centre.red() > 150 && centre.green() < 60, qPrintable(centre.name()));
        // And it is picked there again.
        QTest::mousePress(&editor, Qt::LeftButton, {}, c.toPoint());
        // Dragging to the middle clears the corner for good. The handles that gather there are far
        // from the corners still to be pressed, so they can't be picked in their place.
        QTest::mouseMove(&editor, editor.rect().center());
        QTest::mouseRelease(&editor, Qt::LeftButton, {}, editor.rect().center());
        QVERIFY(!nearPoint(cornersOf(editor.pin()).at(i), reach.at(i)));
    }
}

// Finite values are cut to the reach, so -1e9 becomes -0.25. NaN and infinity carry no usable
// place, so each such coordinate takes the identity value of its own corner: the x of a topRight
// at infinity becomes 1, not 1.25, and its valid y of 0.5 is kept.
void SetupCornerPinTest::storedPinBeyondReach_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<CornerPin>("given");
    QTest::addColumn<CornerPin>("shown");
    QTest::newRow("a billion either way")
        << CornerPin{QPointF(-1e9, 1e9), QPointF(1e9, -1e9), QPointF(1e9, 1e9), QPointF(-1e9, -1e9)}
        << CornerPin{QPointF(-0.25, 1.25), QPointF(1.25, -0.25), QPointF(1.25, 1.25), QPointF(-0.25, -0.25)};
    QTest::newRow("no numbers") << CornerPin{QPointF(nan, nan), QPointF(inf, 0.5), QPointF(0.5, -inf), QPointF(nan, 0.2)}
                                << CornerPin{QPointF(0, 0), QPointF(1, 0.5), QPointF(0.5, 1), QPointF(0, 0.2)};
}

void SetupCornerPinTest::storedPinBeyondReach()
{
    QFETCH(CornerPin, given);
    QFETCH(CornerPin, shown);
    Editor e;
    // setPin() must not emit, even when it changes the values it was given. The page stores on
    // each emission, so merely opening a record would otherwise rewrite it.
    QSignalSpy changed(&e.editor, &CornerPinEditor::pinChanged);
    e.editor.setPin(given);
    QCOMPARE(e.editor.pin(), shown);
    QVERIFY(!e.editor.grab().isNull());
    QCOMPARE(changed.count(), 0);
}

void SetupCornerPinTest::pageStoresEveryMoveAndResets()
{
    // A record holding a pin beyond reach opens clean and is left alone until a drag.
    const QByteArray record = R"({"id":"audience","name":"audience","cornerPin":{"topLeft":{"x":-1e9,"y":0},)"
                              R"("topRight":{"x":1e308,"y":0},"bottomRight":{"x":1,"y":1},"bottomLeft":{"x":0,"y":1}}})";
    QSettings().setValue(u"screen/output/audience"_s, record);
    ryx::ScreenSetupDialog dialog;
    std::unique_ptr<QWidget> page(dialog.buildSubTabCornerPin());
    auto* editor = page->findChild<CornerPinEditor*>(u"CornerPinEditor"_s);
    editor->setFixedSize(kEditorSize); // handles on whole pixels
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QCOMPARE(editor->pin().topLeft, QPointF(-0.25, 0));
    QCOMPARE(editor->pin().topRight, QPointF(1.25, 0));
    // The editor already shows the limited pin, while the record still holds the original bytes.
    QCOMPARE(QSettings().value(u"screen/output/audience"_s).toByteArray(), record);

    // Starts the drags from the identity pin without touching the record. The spies come after it,
    // so the counts below begin at zero.
    editor->setPin(CornerPin{});
    QSignalSpy announced(ryx::OutputBus::instance(), &ryx::OutputBus::changed);
    QSignalSpy changed(editor, &CornerPinEditor::pinChanged);
    const QPoint corner = editor->handlePosition(2).toPoint();
    QTest::mousePress(editor, Qt::LeftButton, {}, corner);
    QTest::mouseMove(editor, corner - QPoint(30, 20));
    // The button is still down: the first move alone has already been stored and announced.
    QCOMPARE(announced.count(), 1);
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).cornerPin, std::optional(editor->pin()));
    // Back onto the identity place: stored, present.
    QTest::mouseMove(editor, corner);
    QTest::mouseRelease(editor, Qt::LeftButton, {}, corner);
    // One for each of the two moves and one for the release.
    QCOMPARE(announced.count(), 3);
    // An identity pin reached by dragging is stored like any other. Removing the member is left to
    // Reset, which the end of this test checks.
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).cornerPin, std::optional(CornerPin{}));

    QTest::mousePress(editor, Qt::LeftButton, {}, editor->handlePosition(0).toPoint());
    QTest::mouseMove(editor, editor->handlePosition(0).toPoint() + QPoint(25, 25));
    // The handle has moved since the press, so asking for its position again releases the button
    // where the handle now is.
    QTest::mouseRelease(editor, Qt::LeftButton, {}, editor->handlePosition(0).toPoint());
    const int writes = announced.count();
    const int emitted = changed.count();
    // Reset puts the editor back without pinChanged and announces once itself. If the editor
    // emitted as well, the identity pin would be stored through the page's own path.
    QTest::mouseClick(page->findChild<QPushButton*>(u"CornerPinReset"_s), Qt::LeftButton);
    QCOMPARE(changed.count(), emitted);
    QCOMPARE(announced.count(), writes + 1);
    QCOMPARE(editor->pin(), CornerPin{});
    QVERIFY(!ryx::readOutputSettings(u"audience"_s).cornerPin);
}

void SetupCornerPinTest::dragWritesTheFileAtRelease_data()
{
    QTest::addColumn<bool>("liveWindow");
    QTest::newRow("dialog alone") << false;
    // The window rereads its output's settings on every announced step.
    QTest::newRow("live window open") << true;
}

// Each move is stored where this process reads it at once; the file on disk is written
// when the drag ends.
void SetupCornerPinTest::dragWritesTheFileAtRelease()
{
    QFETCH(bool, liveWindow);
    // Writes the record back as read so that a settings file exists before the drag. An empty
    // "before" would make the later comparisons mean little.
    ryx::writeOutputSettings(u"audience"_s, ryx::readOutputSettings(u"audience"_s));
    ryx::KelvaneEngine engine;
    ryx::Screen main;
    main.id = u"main"_s;
    main.outputAssignments = {{u"audience"_s, {}}};
    engine.screenModel.screens = {main};
    std::unique_ptr<ryx::LiveOutputWindow> window;
    if (liveWindow) {
        window = std::make_unique<ryx::LiveOutputWindow>(&engine, nullptr, u"audience"_s);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    const QString path = QSettings().fileName();
    // Reads the file's bytes directly. A QSettings object would answer from what this process has
    // already set and could not show whether the disk was touched.
    const auto onDisk = [path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = onDisk();
    QVERIFY(!before.isEmpty());
    ryx::ScreenSetupDialog dialog;
    std::unique_ptr<QWidget> page(dialog.buildSubTabCornerPin());
    auto* editor = page->findChild<CornerPinEditor*>(u"CornerPinEditor"_s);
    editor->setFixedSize(kEditorSize);
    page->show();
    QTest::mousePress(editor, Qt::LeftButton, {}, at(1, 0));
    QTest::mouseMove(editor, at(0.75, 0.25));
    // The new value is readable at once, though the file comparison below shows that the disk
    // still has the old one.
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).cornerPin->topRight, QPointF(0.75, 0.25));
    QTest::mouseMove(editor, at(0.5, 0.5));
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).cornerPin->topRight, QPointF(0.5, 0.5));
    // With a live window this covers its rereading too: opening and reading the settings on each
    // step must not push them to disk.
    QCOMPARE(onDisk(), before);
    QTest::mouseRelease(editor, Qt::LeftButton, {}, at(0.5, 0.5));
    QVERIFY(onDisk() != before);
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).cornerPin->topRight, QPointF(0.5, 0.5));

    // A slide on the Color page likewise.
    std::unique_ptr<QWidget> colour(dialog.buildSubTabColor());
    auto* brightness = colour->findChild<QSlider*>(u"BrightnessSlider"_s);
    colour->show();
    const QByteArray released = onDisk();
    // Stands for the operator holding the slider. Values set while it is down take effect in the
    // process, and setSliderDown(false) is the release that lets the file be written.
    brightness->setSliderDown(true);
    brightness->setValue(20);
    QCOMPARE(ryx::readOutputSettings(u"audience"_s).colorAdjustments->brightness, 0.2);
    QCOMPARE(onDisk(), released);
    brightness->setSliderDown(false);
    QVERIFY(onDisk() != released);
}

// A live output window for "audience" on OFF-B and the dialog over the same engine: the
// picture follows the handle while the button is still down, one Brightness step shows
// as the grade's value, and the screen colour shows through a transparent slide.
void SetupCornerPinTest::theProjectorFollowsTheHandle()
{
    using ryx::test::FakeDisplay;
    // Three displays side by side with different sizes. The stored key below names the middle one,
    // so a window that fell back to the first display would be noticed.
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                    FakeDisplay{u"OFF-B"_s, QRect(1920, 0, 1280, 720)},
                                    FakeDisplay{u"OFF-C"_s, QRect(3200, 0, 2560, 1080)}}));
    QSettings().setValue(u"screen/audienceDisplay"_s, u"OFF-B"_s);
    ryx::KelvaneEngine engine;
    qint64 nowMs = 1'000'000;
    // Time moves only when the test changes nowMs, so a transition can't advance by itself between
    // two grabs.
    engine.clock = [&nowMs] { return nowMs; };
    ryx::Screen main;
    main.id = u"main"_s;
    main.outputAssignments = {{u"audience"_s, {}}};
    engine.screenModel.screens = {main};
    for (ryx::Theme& theme : engine.themes)
        theme.background = Qt::transparent;
    engine.activeTheme.background = Qt::transparent;
    ryx::Slide video;
    video.kind = ryx::SlideKind::Video;
    // No file is there to decode. The picture comes from the frame this test emits by hand, which
    // makes each pixel known.
    video.source = u"file:///nowhere/clip.mp4"_s;
    ryx::Slide text;
    text.lines = {u"Grace"_s};
    ryx::Cue cue;
    cue.title = u"Cue"_s;
    cue.slides = {video, text};
    engine.runningOrder = {cue};
    engine.goLiveAt(0, 0);

    ryx::LiveOutputWindow window(&engine, nullptr, u"audience"_s);
    // No display is passed, so the window has to find OFF-B through the stored display name.
    window.showOnDisplay(nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.screen()->name(), u"OFF-B"_s);
    // Grey, with a white marker at a quarter across and a third down.
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(100, 100, 100));
    // The marker covers pixels 318 to 321 across and 238 to 241 down, so its centre by pixel areas
    // is exactly (320, 240), as markerCentre() measures it.
    const QPointF marker(320, 240);
    for (int y = 238; y < 242; ++y)
        for (int x = 318; x < 322; ++x)
            frame.setPixel(x, y, qRgb(255, 255, 255));
    emit ryx::MediaDecoder::primary()->frameReady(frame, ryx::MediaFit::Fill);
    const QImage plain = projected(window);
    const QSize size = plain.size();
    // The window may be grabbed at another size than the frame, so the expected place is scaled.
    // This check comes before any warp, so a fault in placing the picture isn't taken for one in
    // warping it.
    QVERIFY2(std::hypot(markerCentre(plain).x() - marker.x() * size.width() / 1280.0,
                        markerCentre(plain).y() - marker.y() * size.height() / 720.0) <= 1,
             "the marker unwarped");

    ryx::ScreenSetupDialog dialog(nullptr, &engine);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    showSubTab(dialog, u"Corner Pin"_s);
    auto* editor = shownIn<CornerPinEditor>(dialog, u"CornerPinEditor"_s);
    QVERIFY(editor);
    const QPoint handle = editor->handlePosition(0).toPoint();
    QTest::mousePress(editor, Qt::LeftButton, {}, handle);
    QTest::mouseMove(editor, handle + QPoint(40, 25));
    const CornerPin pin = editor->pin();
    // The corner must have moved clearly. With a tiny move the marker would stay within the
    // one-pixel tolerance and the test would pass without any warp.
    QVERIFY(pin.topLeft.x() > 0.05 && pin.topLeft.y() > 0.05);
    const auto px = [size](QPointF p) { return QPointF(p.x() * size.width(), p.y() * size.height()); };
    // Works out independently where the marker should land: the projective map that takes the four
    // corners of the full picture to the four pinned corners. It fails if no such map exists,
    // hence the check.
    QTransform warp;
    QVERIFY(QTransform::quadToQuad(QPolygonF({px({0, 0}), px({1, 0}), px({1, 1}), px({0, 1})}),
                                   QPolygonF({px(pin.topLeft), px(pin.topRight), px(pin.bottomRight),
                                              px(pin.bottomLeft)}),
                                   warp));
    const QPointF expected = warp.map(QPointF(marker.x() * size.width() / 1280.0, marker.y() * size.height() / 720.0));
    // Grabbed between the press and the release, so the window must have followed the move itself.
    const QPointF seen = markerCentre(projected(window));
    QVERIFY2(std::hypot(seen.x() - expected.x(), seen.y() - expected.y()) <= 1,
             qPrintable(u"marker at %1,%2, expected %3,%4"_s.arg(seen.x()).arg(seen.y()).arg(expected.x()).arg(expected.y())));
    QTest::mouseRelease(editor, Qt::LeftButton, {}, handle + QPoint(40, 25));

    // One Brightness step: (100 + 0.01 * 255 - 127.5) * 1 + 127.5 = 102.55, shown as 103.
    showSubTab(dialog, u"Color"_s);
    auto* brightness = shownIn<QSlider>(dialog, u"BrightnessSlider"_s);
    QVERIFY(brightness);
    // Three quarters across and down is plain grey, away from the marker and inside the picture
    // even with the top left corner still pinned inwards.
    const QPoint probe(size.width() * 3 / 4, size.height() * 3 / 4);
    QCOMPARE(qRed(projected(window).pixel(probe)), 100);
    QTest::keyClick(brightness, Qt::Key_Right);
    const QRgb graded = projected(window).pixel(probe);
    QCOMPARE(qRed(graded), 103);
    QCOMPARE(qBlue(graded), 103);

    // The screen colour behind a slide whose theme leaves it transparent.
    QTest::mouseClick(shownIn<QPushButton>(dialog, u"ColorReset"_s), Qt::LeftButton);
    showSubTab(dialog, u"Corner Pin"_s);
    QTest::mouseClick(shownIn<QPushButton>(dialog, u"CornerPinReset"_s), Qt::LeftButton);
    // Goes to the text slide of the same cue. Its theme background was made transparent above, so
    // what is behind it can be seen.
    engine.goLiveAt(0, 1);
    ryx::test::DialogDriver driver;
    // The answer to the colour dialog is prepared before the click that opens it.
    driver.pickColor(QColor(0x20, 0x80, 0x40));
    auto* swatch = shownIn<QPushButton>(dialog, u"ScreenColorSwatch"_s);
    QVERIFY(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton);
    nowMs += 1000; // past the crossfade
    // Read near the corner of the window. A difference of two steps per channel is allowed for
    // rounding.
    const QRgb behind = projected(window).pixel(8, 8);
    QVERIFY2(std::abs(qRed(behind) - 0x20) <= 2 && std::abs(qGreen(behind) - 0x80) <= 2
                 && std::abs(qBlue(behind) - 0x40) <= 2,
             qPrintable(QColor(behind).name()));
}

QTEST_MAIN(SetupCornerPinTest)
#include "tst_cornerpin.moc"
