// The object panel's image, layer, place and build rows in the theme editor window: which
// rows each object gets, the drawing order buttons against the list's, the align buttons
// and size sliders, the build timings, an image chosen in Qt's file dialog, the Delete
// object button, and a hostile theme that must open every panel without a write.
#include "editors/theme/ThemeEditorDialog.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/DialogDriver.h"
#include "editors/ObjectPanelDriver.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::ObjectPanelDriver;
using ryx::test::panelObject;
using ryx::test::panelTemplate;

namespace {

// A content template with a text, a shape and an image, and a lower third with the same.
Theme fixtureTheme()
{
    // The object's place in this list is the index the tests select by: 0 is the text, 1 the shape
    // and 2 the image. Both templates keep that order, so a data row needs only a template name
    // and an index.
    Theme theme;
    theme.name = u"Objects"_s;
    theme.background = QColor(0x20, 0x30, 0x40);
    const QList<ThemeObject> objects = {panelObject(u"t"_s, 0), panelObject(u"s"_s, 1), panelObject(u"i"_s, 2)};
    theme.slides = {
        panelTemplate(u"Lyrics"_s, objects),
        panelTemplate(u"LT"_s, {panelObject(u"lt"_s, 0), panelObject(u"ls"_s, 1), panelObject(u"li"_s, 2)},
                      u"lowerThird"_s),
    };
    return theme;
}

// Builds one "Lyrics" template with a shape for each z value, in list order and with ids o0, o1
// and so on. The values {0, 1, 5} give o0 at 0, o1 at 1 and o2 at 5. An empty list gives a
// template with no objects, which the image test then fills itself.
Theme layeredTheme(const QList<int>& zIndices)
{
    Theme theme;
    theme.name = u"Layers"_s;
    QList<ThemeObject> objects;
    for (int i = 0; i < zIndices.size(); ++i)
        objects.append(panelObject(u"o%1"_s.arg(i), 1, zIndices.at(i)));
    theme.slides = {panelTemplate(u"Lyrics"_s, objects)};
    return theme;
}

} // namespace

// The tests share a pattern: build a theme, hand it to an ObjectPanelDriver, work the real
// controls, then compare the stored object with what the panel shows. Most also compare the number
// of undo steps with a reading taken just before the action, so a control that writes twice, or
// writes without recording, is caught.
class ObjectSectionsTest : public QObject {
    Q_OBJECT

private slots:
    void rowsFollowKindAndTemplate_data();
    void rowsFollowKindAndTemplate();
    void frontAndBackStackPastEveryObject();
    void frontStaysOnTopPastTheSpinRange();
    void alignButtonsKeepTheSize_data();
    void alignButtonsKeepTheSize();
    void slidersKeepSizeAndPlaceInRange();
    void buildStyleNoneHidesTimingsAndKeepsThem();
    void imageChosenInFileDialog();
    void deleteObjectButtonRemovesTheObject();
    void hostileThemeOpensEveryPanelWithoutWriting();
};

void ObjectSectionsTest::rowsFollowKindAndTemplate_data()
{
    // Each row below streams its values in the order in which these columns are added, so a new
    // column needs a value at the same position in every row.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    // These captions are expected for each kind in both templates. The rows add only what differs:
    // the section of the kind itself, and either the build rows or MOTION.
    const QStringList common = {u"OPACITY"_s, u"Z-ORDER"_s, u"POSITION"_s, u"ALIGN"_s, u"X"_s, u"Y"_s, u"W"_s,
                                u"H"_s,       u"ROTATE"_s,  u"Delete object"_s};
    QTest::newRow("text") << u"Lyrics"_s << 0 << common + QStringList{u"BUILD (ENTRANCE)"_s, u"STYLE"_s}
                          << QStringList{u"IMAGE"_s, u"SHAPE"_s, u"MOTION"_s};
    QTest::newRow("shape") << u"Lyrics"_s << 1 << common + QStringList{u"SHAPE"_s, u"BUILD (ENTRANCE)"_s}
                           << QStringList{u"IMAGE"_s, u"MOTION"_s};
    QTest::newRow("image")
        << u"Lyrics"_s << 2
        << common + QStringList{u"IMAGE"_s, u"No image chosen"_s, u"Choose image…"_s, u"BUILD (ENTRANCE)"_s}
        << QStringList{u"SHAPE"_s, u"MOTION"_s};
    // The same shape index as in the "shape" row, but in the lower-third template: MOTION has to
    // appear and BUILD (ENTRANCE) has to go, which shows that the template decides this and not
    // the kind of object.
    QTest::newRow("lower-third shape") << u"LT"_s << 1 << common + QStringList{u"SHAPE"_s, u"MOTION"_s}
                                       << QStringList{u"IMAGE"_s, u"BUILD (ENTRANCE)"_s};
    QTest::newRow("lower-third image") << u"LT"_s << 2 << common + QStringList{u"IMAGE"_s, u"MOTION"_s}
                                       << QStringList{u"SHAPE"_s, u"BUILD (ENTRANCE)"_s};
}

void ObjectSectionsTest::rowsFollowKindAndTemplate()
{
    QFETCH(QString, shown);
    QFETCH(int, selection);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ObjectPanelDriver editor(fixtureTheme());
    editor.show(shown, selection);
    // QStringList::contains compares whole entries, so a one-letter caption such as X or W is not
    // satisfied by a longer text that happens to hold the letter.
    const QStringList texts = editor.shownTexts();
    for (const QString& text : present)
        QVERIFY2(texts.contains(text), qPrintable(text + u" missing from "_s + texts.join(u'|')));
    for (const QString& text : absent)
        QVERIFY2(!texts.contains(text), qPrintable(text + u" shown in "_s + texts.join(u'|')));
    // The Delete object button comes last, in the inspector's red.
    auto* remove = editor.panel()->findChild<QPushButton*>(u"deleteObject"_s);
    QVERIFY(remove);
    const QLayout* layout = editor.dialog->inspectorLayout;
    // The last layout item itself must be the button. A spacer or another row added after it would
    // make this comparison fail, because a spacer item has no widget.
    QCOMPARE(layout->itemAt(layout->count() - 1)->widget(), remove);
    QVERIFY(remove->styleSheet().contains(u"border:1px solid #c8102e"_s));
}

void ObjectSectionsTest::frontAndBackStackPastEveryObject()
{
    // With the layers at 0, 1 and 5 the lowest object is selected, so Front has to pass both
    // others: 5 + 1 = 6. A button that moved it by a single step would give 1 and tie with the
    // second object.
    ObjectPanelDriver editor(layeredTheme({0, 1, 5}));
    editor.show(u"Lyrics"_s, 0);
    auto* spin = editor.inRow<QSpinBox>(u"Z-ORDER"_s);
    QVERIFY(spin);
    QCOMPARE(spin->value(), 0);

    qsizetype before = editor.undoSteps();
    QTest::mouseClick(editor.button(u"Front"_s), Qt::LeftButton);
    QCOMPARE(editor.object(0).zIndex, 6);
    QCOMPARE(spin->value(), 6);
    QCOMPARE(editor.undoSteps(), before + 1);
    // The OBJECTS list follows: the object is listed topmost.
    QCOMPARE(ThemeEditorDialog::objectListOrder(editor.canvas()->objects()).first(), 0);

    before = editor.undoSteps();
    QTest::mouseClick(editor.button(u"Back"_s), Qt::LeftButton);
    // The layers now stand at 6, 1 and 5, yet Back is expected to give -1, below zero, and not 0
    // just beneath the lowest of the others.
    QCOMPARE(editor.object(0).zIndex, -1);
    QCOMPARE(spin->value(), -1);
    QCOMPARE(editor.undoSteps(), before + 1);

    // A typed value is written at once and recorded once editing finishes.
    before = editor.undoSteps();
    // Typing must leave exactly one step behind. The canvas then takes the focus, because a spin
    // box reports the end of editing again when it loses the focus, and that must not record the
    // same value twice.
    editor.typeIn(u"Z-ORDER"_s, u"3"_s);
    QCOMPARE(editor.object(0).zIndex, 3);
    QCOMPARE(editor.undoSteps(), before + 1);
    editor.canvas()->setFocus();
    QCOMPARE(editor.undoSteps(), before + 1);
}

void ObjectSectionsTest::frontStaysOnTopPastTheSpinRange()
{
    ObjectPanelDriver editor(layeredTheme({0, 1, 98}));
    editor.show(u"Lyrics"_s, 2);
    // The list's button takes the third object to 99, the spin box's end.
    editor.dialog->bringObjectForward(2);
    QCOMPARE(editor.object(2).zIndex, 99);

    // The layers are now 0, 1 and 99, with object 2 on top. Selecting object 0 changes the panel,
    // so the spin box is looked up only after settle() and belongs to the new selection.
    editor.canvas()->setSelection(0);
    editor.settle();
    auto* spin = editor.inRow<QSpinBox>(u"Z-ORDER"_s);
    QTest::mouseClick(editor.button(u"Front"_s), Qt::LeftButton);
    editor.settle();
    // Going in front of 99 needs 100, which the spin box cannot show. The object must keep 100
    // while the box displays 99; if the displayed value were written back, objects 0 and 2 would
    // tie.
    QCOMPARE(editor.object(0).zIndex, 100);
    QCOMPARE(spin->value(), 99);
    QCOMPARE(ThemeEditorDialog::objectListOrder(editor.canvas()->objects()).first(), 0);
    // Once more from the top: still in front, never tied.
    QTest::mouseClick(editor.button(u"Front"_s), Qt::LeftButton);
    QCOMPARE(editor.object(0).zIndex, 101);
}

// Each row names a button by its tooltip and gives the rect before and after the click. An align
// button may change one coordinate only, so the other one and the size are repeated unchanged in
// the expected rect.
void ObjectSectionsTest::alignButtonsKeepTheSize_data()
{
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QRectF>("expected");
    // Rects are fractions of the frame. From this start, centring gives x = (1 - 0.4) / 2 = 0.3
    // and y = (1 - 0.15) / 2 = 0.425, while the far edges give x = 1 - 0.4 = 0.6 and y = 1 - 0.15
    // = 0.85.
    const QRectF start(0.2, 0.3, 0.4, 0.15);
    QTest::newRow("left") << u"Align left"_s << start << QRectF(0, 0.3, 0.4, 0.15);
    QTest::newRow("centre horizontally") << u"Centre horizontally"_s << start << QRectF(0.3, 0.3, 0.4, 0.15);
    QTest::newRow("right") << u"Align right"_s << start << QRectF(0.6, 0.3, 0.4, 0.15);
    QTest::newRow("top") << u"Align top"_s << start << QRectF(0.2, 0, 0.4, 0.15);
    QTest::newRow("centre vertically") << u"Centre vertically"_s << start << QRectF(0.2, 0.425, 0.4, 0.15);
    QTest::newRow("bottom") << u"Align bottom"_s << start << QRectF(0.2, 0.85, 0.4, 0.15);
    // Wider than the frame: centred means a negative x.
    QTest::newRow("centre an oversized rect")
        << u"Centre horizontally"_s << QRectF(0.1, 0.1, 1.2, 0.2) << QRectF(-0.1, 0.1, 1.2, 0.2);
}

void ObjectSectionsTest::alignButtonsKeepTheSize()
{
    QFETCH(QString, tooltip);
    QFETCH(QRectF, rect);
    QFETCH(QRectF, expected);
    Theme theme = layeredTheme({0});
    // The rect is set before the driver receives the theme, so it is the starting state and not an
    // edit that would count as an undo step.
    theme.slides[0].objects[0].rect = rect;
    ObjectPanelDriver editor(theme);
    editor.show(u"Lyrics"_s, 0);
    const qsizetype before = editor.undoSteps();
    QToolButton* button = editor.toolButton(tooltip);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    editor.settle();
    const QRectF stored = editor.object(0).rect;
    // A small absolute tolerance is used because some expected places are 0, where Qt's relative
    // comparison of doubles does not forgive even a tiny rounding error.
    QVERIFY2(std::abs(stored.x() - expected.x()) < 1e-9 && std::abs(stored.y() - expected.y()) < 1e-9,
             qPrintable(u"%1,%2"_s.arg(stored.x()).arg(stored.y())));
    QCOMPARE(stored.size(), expected.size());
    QCOMPARE(editor.undoSteps(), before + 1);
    // The panel is rebuilt, so the sliders show the new place.
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"X"_s)->value(), std::clamp(std::round(expected.x() * 1000) / 1000, 0.0, 1.0));
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"Y"_s)->value(), std::round(expected.y() * 1000) / 1000);
}

void ObjectSectionsTest::slidersKeepSizeAndPlaceInRange()
{
    Theme theme = layeredTheme({0});
    // The start lies well inside the limits, so each of the four drags has a real change to make
    // and can be expected to add a step.
    theme.slides[0].objects[0].rect = QRectF(0.5, 0.5, 0.3, 0.3);
    ObjectPanelDriver editor(theme);
    editor.show(u"Lyrics"_s, 0);

    // Dragged far past their ends: sizes stop at 0.02, places at 1, each drag one step.
    const struct {
        QString caption;
        int by;
    } drags[] = {{u"W"_s, -2000}, {u"H"_s, -2000}, {u"X"_s, 2000}, {u"Y"_s, 2000}};
    // The order matters for the checks below: both sizes are brought down to 0.02 first, then the
    // places go to 1. Moving the object must not alter the sizes again.
    for (const auto& [caption, by] : drags) {
        const qsizetype before = editor.undoSteps();
        editor.drag(caption, by);
        QCOMPARE(editor.undoSteps(), before + 1);
    }
    const QRectF rect = editor.object(0).rect;
    QCOMPARE(rect.width(), 0.02);
    QCOMPARE(rect.height(), 0.02);
    // The rect may reach past the right and bottom edges; its place stays within the frame.
    QCOMPARE(rect.x(), 1.0);
    QCOMPARE(rect.y(), 1.0);

    // W keeps the left edge and X keeps the size.
    editor.typeIn(u"X"_s, u"0.2"_s);
    editor.typeIn(u"W"_s, u"0.5"_s);
    // Only X and W were typed. The y of 1.0 and the height of 0.02 are still those left by the
    // drags, so the comparison also shows that neither entry touched the other axis.
    QCOMPARE(editor.object(0).rect, QRectF(0.2, 1.0, 0.5, 0.02));
    // The box takes no width below its minimum either.
    editor.typeIn(u"W"_s, u"0.001"_s);
    // Only the lower bound is checked, so the test holds whether the box refuses the text or
    // corrects it to its minimum.
    QVERIFY(editor.object(0).rect.width() >= 0.02);
}

void ObjectSectionsTest::buildStyleNoneHidesTimingsAndKeepsThem()
{
    Theme theme = layeredTheme({0});
    // The timings are stored while the object still has no build style. They differ from each
    // other, so a panel that swapped the two rows or fell back to fixed values would show up
    // further down.
    theme.slides[0].objects[0].buildDurationMs = 700;
    theme.slides[0].objects[0].buildDelayMs = 250;
    ObjectPanelDriver editor(theme);
    editor.show(u"Lyrics"_s, 0);
    QVERIFY(!editor.hasRow(u"DURATION"_s));

    qsizetype before = editor.undoSteps();
    editor.choose(u"STYLE"_s, u"Fade in"_s);
    QCOMPARE(editor.object(0).buildStyle, 1);
    QCOMPARE(editor.undoSteps(), before + 1);
    // These boxes can only be fetched now: the DURATION row was not there before a style was
    // chosen.
    auto* duration = editor.inRow<QDoubleSpinBox>(u"DURATION"_s);
    auto* delay = editor.inRow<QDoubleSpinBox>(u"DELAY"_s);
    QVERIFY(duration && delay);
    QCOMPARE(duration->minimum(), 100.0);
    QCOMPARE(duration->maximum(), 3000.0);
    QCOMPARE(delay->minimum(), 0.0);
    QCOMPARE(delay->maximum(), 3000.0);
    QCOMPARE(duration->value(), 700.0);
    QCOMPARE(delay->value(), 250.0);

    before = editor.undoSteps();
    editor.typeIn(u"DURATION"_s, u"1250"_s);
    editor.typeIn(u"DELAY"_s, u"2950"_s);
    QCOMPARE(editor.object(0).buildDurationMs, 1250);
    QCOMPARE(editor.object(0).buildDelayMs, 2950);
    // Two boxes were edited, one after the other, and each edit has to be its own step instead of
    // being merged.
    QCOMPARE(editor.undoSteps(), before + 2);

    editor.choose(u"STYLE"_s, u"None"_s);
    QCOMPARE(editor.object(0).buildStyle, 0);
    QVERIFY(!editor.hasRow(u"DURATION"_s));
    QVERIFY(!editor.hasRow(u"DELAY"_s));
    // Hiding the rows must not reset what they showed. The typed timings stay with the object, so
    // they would be there again if a style were chosen later.
    QCOMPARE(editor.object(0).buildDurationMs, 1250);
    QCOMPARE(editor.object(0).buildDelayMs, 2950);
}

void ObjectSectionsTest::imageChosenInFileDialog()
{
    // Declared before the editor, so the directory and its files are removed only after the
    // editor, which may still refer to them, has been destroyed.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A ".jpg" that holds text: stored and named like any other file, and it draws nothing.
    const QString fake = dir.filePath(u"photo.jpg"_s);
    {
        QFile file(fake);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no picture at all");
    }
    const QString png = dir.filePath(u"red.png"_s);
    QImage red(64, 36, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(png));

    Theme theme = layeredTheme({});
    ThemeObject image = panelObject(u"img"_s, 2);
    // This rect is centred: 0.25 + 0.5 / 2 = 0.5 on both axes. The middle of the frame is
    // therefore also the middle of the image object, which is where the colour is sampled.
    image.rect = QRectF(0.25, 0.25, 0.5, 0.5);
    theme.slides[0].objects = {image};
    ObjectPanelDriver editor(theme);
    editor.show(u"Lyrics"_s, 0);
    // The label is looked up at each call, because choosing an image may replace the panel and a
    // kept pointer could then refer to a deleted label.
    const auto caption = [&] { return editor.panel()->findChild<QLabel*>(u"objectImageName"_s)->text(); };
    QCOMPARE(caption(), u"No image chosen"_s);
    const auto middle = [&] {
        // Without the selection's outline, which crosses the object.
        editor.canvas()->setSelection(-1);
        // The grabbed picture is measured in device pixels and frameRect() in logical ones, hence
        // the factor on the point below. The selection is restored afterwards, since the following
        // steps need the object's panel.
        const QImage shot = editor.canvas()->grab().toImage();
        editor.canvas()->setSelection(0);
        editor.settle();
        return shot.pixelColor(editor.canvas()->frameRect().center().toPoint() * shot.devicePixelRatio());
    };
    // Taken before any file is chosen. This is the reference for a file that cannot be drawn,
    // which must leave the middle looking the same.
    const QColor empty = middle();

    {
        test::DialogDriver driver;
        // The answer is arranged before the click so that it is ready when the dialog comes up.
        // Cancelling has to leave the path, the caption and the undo count as they were.
        driver.cancelFile();
        const qsizetype before = editor.undoSteps();
        QTest::mouseClick(editor.button(u"Choose image…"_s), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        QCOMPARE(driver.seen(), QStringList{u"Choose image"_s});
        QCOMPARE(editor.object(0).imagePath, QString());
        QCOMPARE(caption(), u"No image chosen"_s);
        QCOMPARE(editor.undoSteps(), before);
    }
    // The unreadable file goes first, while the object is still empty, so its result can be
    // compared with the empty colour. The picture then replaces it, which also shows that a file
    // that draws nothing does not block the next choice.
    for (const QString& path : {fake, png}) {
        test::DialogDriver driver;
        driver.chooseFile(path);
        const qsizetype before = editor.undoSteps();
        QTest::mouseClick(editor.button(u"Choose image…"_s), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        editor.settle();
        QCOMPARE(editor.object(0).imagePath, path);
        QCOMPARE(caption(), QFileInfo(path).fileName());
        QCOMPARE(editor.undoSteps(), before + 1);
        if (path == fake)
            QCOMPARE(middle(), empty);
        else
            QCOMPARE(middle(), QColor(Qt::red));
    }
}

void ObjectSectionsTest::deleteObjectButtonRemovesTheObject()
{
    ObjectPanelDriver editor(layeredTheme({0, 1}));
    // The second object is removed, so o0 must be the one that remains at index 0.
    editor.show(u"Lyrics"_s, 1);
    const qsizetype before = editor.undoSteps();
    QTest::mouseClick(editor.panel()->findChild<QPushButton*>(u"deleteObject"_s), Qt::LeftButton);
    editor.settle();
    QCOMPARE(editor.canvas()->objects().size(), 1);
    QCOMPARE(editor.object(0).id, u"o0"_s);
    QCOMPARE(editor.undoSteps(), before + 1);
    // The canvas's signals brought the background panel and a one-row list.
    QVERIFY(editor.shownTexts().contains(u"BACKGROUND"_s));
    // A button that still exists but is hidden counts as gone too, because a replaced panel's
    // widgets may be deleted only later.
    QVERIFY(!editor.panel()->findChild<QPushButton*>(u"deleteObject"_s)
             || editor.panel()->findChild<QPushButton*>(u"deleteObject"_s)->isHidden());
}

void ObjectSectionsTest::hostileThemeOpensEveryPanelWithoutWriting()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // This object holds numbers far beyond what the controls can show, though each is a valid int
    // or finite double. The next one adds NaN and the lowest int, and the third a rect far outside
    // the frame.
    ThemeObject huge = panelObject(u"huge"_s, 0, INT_MAX);
    huge.fontSize = 1e9;
    huge.shadowDx = 1e300;
    huge.shadowDy = -1e300;
    huge.shadowRadius = 1e300;
    huge.shadowColor = QColor(0, 0, 0, 200);
    huge.strokeWidth = 1e300;
    huge.lineSpacing = 1e300;
    huge.letterSpacing = -1e300;
    huge.opacity = 1e300;
    huge.rotation = -1e300;
    // With a build style set, the timing rows are part of the content template's panel and are
    // opened with these values as well.
    huge.buildStyle = static_cast<BuildStyle>(1);
    ThemeObject lost = panelObject(u"lost"_s, 1, INT_MIN);
    lost.rect = QRectF(nan, nan, nan, nan);
    lost.opacity = nan;
    lost.rotation = nan;
    ThemeObject picture = panelObject(u"pic"_s, 2);
    picture.rect = QRectF(1e300, -1e300, 1e300, 1e300);

    Theme theme;
    theme.name = u"Hostile"_s;
    theme.slides = {panelTemplate(u"Lyrics"_s, {huge, lost, picture}),
                    panelTemplate(u"LT"_s, {huge, lost, picture}, u"lowerThird"_s, u"lyrics"_s)};
    ObjectPanelDriver editor(theme);
    for (const QString& name : {u"Lyrics"_s, u"LT"_s}) {
        // Starting without a selection makes each object in the loop a new selection, including
        // index 0. The undo count is read after this, so only what the object panels do is
        // measured.
        editor.show(name, -1);
        const qsizetype before = editor.undoSteps();
        for (int index = 0; index < 3; ++index) {
            editor.canvas()->setSelection(index);
            editor.settle();
            QVERIFY(editor.hasRow(u"Z-ORDER"_s));
        }
        QCOMPARE(editor.undoSteps(), before);
        // Building the panels wrote nothing.
        QCOMPARE(editor.object(0).zIndex, INT_MAX);
        QCOMPARE(editor.object(0).fontSize, 1e9);
        QCOMPARE(editor.object(0).shadowDx, 1e300);
        QCOMPARE(editor.object(0).opacity, 1e300);
        QCOMPARE(editor.object(1).zIndex, INT_MIN);
        // NaN is unequal even to itself, so isnan() is asked whether the value is still stored. A
        // control that clamped it and wrote it back would have left an ordinary number.
        QVERIFY(std::isnan(editor.object(1).rect.x()));
        QVERIFY(std::isnan(editor.object(1).opacity));

        // The controls show their range ends.
        editor.canvas()->setSelection(0);
        editor.settle();
        // The loop left the third object selected, so the first was chosen again. Its stored
        // INT_MAX appears as 99, the opacity of 1e300 as 1 and the rotation of -1e300 as -180.
        QCOMPARE(editor.inRow<QSpinBox>(u"Z-ORDER"_s)->value(), 99);
        QCOMPARE(editor.inRow<QDoubleSpinBox>(u"OPACITY"_s)->value(), 1.0);
        QCOMPARE(editor.inRow<QDoubleSpinBox>(u"ROTATE"_s)->value(), -180.0);
        // Front and Back saturate instead of wrapping round.
        QTest::mouseClick(editor.button(u"Front"_s), Qt::LeftButton);
        // The highest layer is already INT_MAX, and one more would overflow. Back meets the same
        // limit at the other end, where object 1 holds INT_MIN, so object 0 ends level with it.
        QCOMPARE(editor.object(0).zIndex, INT_MAX);
        QTest::mouseClick(editor.button(u"Back"_s), Qt::LeftButton);
        QCOMPARE(editor.object(0).zIndex, INT_MIN);
        editor.dialog->undo();
        editor.dialog->undo();
        editor.settle();
    }
}

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after it; without that the test would not link.
QTEST_MAIN(ObjectSectionsTest)
#include "tst_objectsections.moc"
