// The theme editor's inspector on a real engine: which panel the selection and the shown
// template give, the object header and its switches, the background rows per mode with
// their undo steps, the background image chosen in Qt's own file dialog, the lower-third
// settings, and controls that outlive their object or their theme.
#include "editors/theme/SlideTemplateRules.h"
#include "editors/theme/ThemeEditorDialog.h"
#include "engine/KelvaneEngine.h"
#include "render/canvas/ObjectCanvasWidget.h"

#include "common/DialogDriver.h"
#include "editors/ObjectPanelDriver.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QDoubleSpinBox>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::dragHandle;
using ryx::test::ObjectPanelDriver;
using ryx::test::panelObject;
using ryx::test::panelTemplate;
using ryx::test::typeInto;

namespace {

// "Lyrics" with a text, a shape and an image object without labels, a lyrics lower third
// and a plain lower third, each with one object.
Theme fixtureTheme(const QString& name)
{
    // The second argument of panelObject is the kind: 0 text, 1 shape, 2 image. The background
    // reads #203040 in the colour fields, a value that several tests compare with, so it cannot be
    // changed here alone.
    Theme theme;
    theme.name = name;
    theme.background = QColor(0x20, 0x30, 0x40);
    theme.slides = {
        panelTemplate(u"Lyrics"_s, {panelObject(u"t"_s, 0), panelObject(u"s"_s, 1), panelObject(u"i"_s, 2)}),
        panelTemplate(u"LT Lyrics"_s, {panelObject(u"lt1"_s, 0)}, u"lowerThird"_s, u"lyrics"_s),
        panelTemplate(u"LT Plain"_s, {panelObject(u"lt2"_s, 0)}, u"lowerThird"_s),
    };
    return theme;
}

// Sets the mode on the canvas directly instead of clicking, so the inspector has to be rebuilt by
// hand before its rows match. The angle becomes 90, which the slider tests take as their starting
// value. Callers count undo steps from after this call.
void setMode(ObjectPanelDriver& editor, BackgroundMode mode)
{
    ThemeEditorDialog::setCanvasBackground(editor.canvas(), mode, Qt::black, 90, {}, BackgroundFit::Fill, 0);
    editor.dialog->rebuildInspector();
    editor.settle();
}

} // namespace

// Each test builds its own ObjectPanelDriver, so no theme or undo history passes between them.
// Controls are found mostly by the captions the user sees, which ties these tests to the wording
// of the panel. Undo steps are mostly counted as a difference from a value read just before the
// action.
class InspectorTest : public QObject {
    Q_OBJECT

private slots:
    void panelFollowsSelectionAndTemplate_data();
    void panelFollowsSelectionAndTemplate();
    void headerNamesTheObject_data();
    void headerNamesTheObject();
    void lockSwitchRecordsOneStepEach();
    void trashDeletesTheObject();
    void backgroundRowsFollowTheMode_data();
    void backgroundRowsFollowTheMode();
    void modeSwitchKeepsTheFrameColour();
    void angleDragIsOneUndoStep();
    void wheelOverUnfocusedSliderChangesNothing();
    void undoRestoresColourButNotMode();
    void backgroundImageFromFileDialog();
    void lowerThirdPanelDefaultsAndStores();
    void placementSwitchWritesTheTemplate();
    void controlOfDeletedObjectChangesNothing();
    void colourPickedWhileThemeIsRemovedChangesNothing();
};

void InspectorTest::panelFollowsSelectionAndTemplate_data()
{
    // An empty name stands for no template at all, and a selection of -1 for no object.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("selection");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QString hint = u"Select an object to edit it, or add one below."_s;
    // The two sentences tell the panels apart: the lyrics lower third is placed by the theme's
    // shared settings, a plain one by the settings of each lower third.
    const QString wording = u"Place by this theme's alignment and margin"_s;
    const QString eachWording = u"Place by each lower third's alignment and margin"_s;
    QTest::newRow("nothing, content template") << u"Lyrics"_s << -1 << QStringList{u"BACKGROUND"_s, hint}
                                               << QStringList{u"LOWER THIRD"_s, u"VISIBLE"_s};
    QTest::newRow("nothing, no template") << QString() << -1 << QStringList{u"BACKGROUND"_s, hint}
                                          << QStringList{u"LOWER THIRD"_s, u"VISIBLE"_s};
    QTest::newRow("nothing, lyrics lower third")
        << u"LT Lyrics"_s << -1 << QStringList{u"LYRICS & SCRIPTURE"_s, u"LOWER THIRD"_s, wording}
        << QStringList{u"BACKGROUND"_s, hint, u"VISIBLE"_s};
    QTest::newRow("nothing, plain lower third")
        << u"LT Plain"_s << -1 << QStringList{u"LOWER THIRD"_s, eachWording}
        << QStringList{u"LYRICS & SCRIPTURE"_s, u"BACKGROUND"_s, hint};
    // A selected object takes over the panel: neither the background rows nor the lower-third rows
    // may remain, whatever the template is.
    QTest::newRow("object, content template") << u"Lyrics"_s << 0 << QStringList{u"VISIBLE"_s, u"LOCK"_s}
                                              << QStringList{u"BACKGROUND"_s, u"LOWER THIRD"_s, hint};
    QTest::newRow("object, lower third") << u"LT Lyrics"_s << 0 << QStringList{u"VISIBLE"_s, u"LOCK"_s}
                                         << QStringList{u"LYRICS & SCRIPTURE"_s, u"LOWER THIRD"_s, hint};
}

void InspectorTest::panelFollowsSelectionAndTemplate()
{
    QFETCH(QString, shown);
    QFETCH(int, selection);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    if (shown.isEmpty()) {
        editor.canvas()->setSelection(-1);
        // show() needs a template name, so the state without one is set on the dialog directly.
        // The inspector does not learn of that by itself and is rebuilt by hand.
        editor.dialog->currentTemplateIndex = -1;
        editor.dialog->rebuildInspector();
        editor.settle();
    } else {
        editor.show(shown, selection);
    }
    const QStringList texts = editor.shownTexts();
    // QStringList::contains compares whole strings, so "LOWER THIRD" is not found inside a longer
    // caption. On failure the message lists what was shown.
    for (const QString& text : present)
        QVERIFY2(texts.contains(text), qPrintable(text + u" missing from "_s + texts.join(u'|')));
    for (const QString& text : absent)
        QVERIFY2(!texts.contains(text), qPrintable(text + u" shown in "_s + texts.join(u'|')));
}

void InspectorTest::headerNamesTheObject_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("header");
    // Without a label, the header falls back on the name of the kind.
    QTest::newRow("text") << 0 << QString() << u"Text"_s;
    QTest::newRow("shape") << 1 << QString() << u"Shape"_s;
    QTest::newRow("image") << 2 << QString() << u"Image"_s;
    QTest::newRow("label") << 1 << u"Logo"_s << u"Logo"_s;
    // A label that looks like HTML has to appear literally. QLabel guesses the format by default
    // and would take such a text for rich text, hence the check of textFormat below.
    QTest::newRow("markup as typed") << 0 << u"<img src=x>"_s << u"<img src=x>"_s;
}

void InspectorTest::headerNamesTheObject()
{
    QFETCH(int, kind);
    QFETCH(QString, label);
    QFETCH(QString, header);
    Theme theme;
    theme.name = u"Header"_s;
    theme.slides = {panelTemplate(u"Lyrics"_s, {panelObject(u"only"_s, kind, 0, label)})};
    ObjectPanelDriver editor({theme});
    editor.show(u"Lyrics"_s, 0);
    // The header is the first row; its caption comes first.
    auto* headerRow = editor.dialog->inspectorLayout->itemAt(0)->layout();
    // itemAt(0) gives a null layout() if the first item is a widget, so a header built in another
    // way fails at this check and not with a crash.
    QVERIFY(headerRow);
    auto* caption = qobject_cast<QLabel*>(headerRow->itemAt(0)->widget());
    QVERIFY(caption);
    QCOMPARE(caption->text(), header);
    QCOMPARE(caption->textFormat(), Qt::PlainText);
    QVERIFY(editor.toolButton(u"Delete object"_s));
}

void InspectorTest::lockSwitchRecordsOneStepEach()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, 1);
    // VISIBLE and LOCK share a row: the second switch is LOCK.
    const QList<QWidget*> toggles = editor.row(u"VISIBLE"_s);
    QList<QToolButton*> switches;
    for (QWidget* w : toggles) {
        // The row also holds widgets that are no switches, its captions for instance, and the cast
        // leaves them out.
        if (auto* b = qobject_cast<QToolButton*>(w))
            switches.append(b);
    }
    // Guards the two at() calls that follow and the assumption about the order of the switches.
    QCOMPARE(switches.size(), 2);
    QCOMPARE(switches.at(0)->text(), u"ON"_s);
    QToolButton* lock = switches.at(1);
    QCOMPARE(lock->text(), u"OFF"_s);
    // Read after show(), so that steps from setting up the editor do not count.
    const qsizetype before = editor.undoSteps();

    QTest::mouseClick(lock, Qt::LeftButton);
    QCOMPARE(lock->text(), u"ON"_s);
    QVERIFY(editor.canvas()->objects().at(1).locked);
    QCOMPARE(editor.undoSteps(), before + 1);

    // The same pointer is clicked twice, so switching LOCK must not replace the button it was
    // clicked on.
    QTest::mouseClick(lock, Qt::LeftButton);
    QCOMPARE(lock->text(), u"OFF"_s);
    QVERIFY(!editor.canvas()->objects().at(1).locked);
    QCOMPARE(editor.undoSteps(), before + 2);

    // Takes back the second click alone, which leaves the object locked again. The loop then makes
    // sure that undo touched none of the other objects.
    editor.dialog->undo();
    QVERIFY(editor.canvas()->objects().at(1).locked);
    for (int i = 0; i < editor.canvas()->objects().size(); ++i)
        QCOMPARE(editor.canvas()->objects().at(i).locked, i == 1);
}

void InspectorTest::trashDeletesTheObject()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, 1);
    const qsizetype before = editor.undoSteps();
    QTest::mouseClick(editor.toolButton(u"Delete object"_s), Qt::LeftButton);
    editor.settle();
    // Of "t", "s" and "i" the middle one goes, and the others keep their order.
    QCOMPARE(editor.canvas()->objects().size(), 2);
    QCOMPARE(editor.canvas()->objects().at(0).id, u"t"_s);
    QCOMPARE(editor.canvas()->objects().at(1).id, u"i"_s);
    // Nothing may stay selected, or the panel would go on to describe "i", which has moved up to
    // index 1. With no selection on a content template the background rows return.
    QCOMPARE(editor.canvas()->selection(), -1);
    QCOMPARE(editor.undoSteps(), before + 1);
    QVERIFY(editor.shownTexts().contains(u"BACKGROUND"_s));
    QVERIFY(!editor.shownTexts().contains(u"VISIBLE"_s));
}

void InspectorTest::backgroundRowsFollowTheMode_data()
{
    // The number is used twice: cast to BackgroundMode and as an index into the button captions, 0
    // to 3 for solid, gradient, image and alpha. The order of both has to agree.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    const QString alphaNote = u"Nothing is painted behind the objects — for lower thirds and key/fill."_s;
    QTest::newRow("solid") << 0 << QStringList{u"MODE"_s, u"COLOR"_s}
                           << QStringList{u"FROM"_s, u"TO"_s, u"ANGLE"_s, u"BACKGROUND MEDIA"_s, alphaNote};
    // A gradient has FROM and TO in place of the single COLOR row.
    QTest::newRow("gradient") << 1 << QStringList{u"FROM"_s, u"TO"_s, u"ANGLE"_s}
                              << QStringList{u"COLOR"_s, u"BACKGROUND MEDIA"_s, u"FIT"_s, alphaNote};
    // COLOR stays in image mode, since the frame colour is still painted where no picture can be.
    // "None" is the caption while no image is chosen.
    QTest::newRow("image") << 2
                           << QStringList{u"COLOR"_s, u"BACKGROUND MEDIA"_s, u"None"_s, u"Choose…"_s, u"FIT"_s,
                                          u"DIM"_s, u"Fill"_s, u"Stretch"_s}
                           << QStringList{u"FROM"_s, u"ANGLE"_s, alphaNote};
    QTest::newRow("alpha") << 3 << QStringList{u"MODE"_s, alphaNote}
                           << QStringList{u"COLOR"_s, u"FROM"_s, u"TO"_s, u"BACKGROUND MEDIA"_s, u"DIM"_s};
}

void InspectorTest::backgroundRowsFollowTheMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, -1);
    setMode(editor, static_cast<BackgroundMode>(mode));
    const QStringList texts = editor.shownTexts();
    for (const QString& text : present)
        QVERIFY2(texts.contains(text), qPrintable(text + u" missing from "_s + texts.join(u'|')));
    for (const QString& text : absent)
        QVERIFY2(!texts.contains(text), qPrintable(text + u" shown in "_s + texts.join(u'|')));
    const QStringList modes{u"Solid"_s, u"Grad."_s, u"Image"_s, u"Alpha"_s};
    // Besides the rows, the button of the current mode has to be the checked one after the
    // rebuild.
    QVERIFY(editor.button(modes.at(mode))->isChecked());
    if (mode == 1) {
        QSlider* angle = editor.inRow<QSlider>(u"ANGLE"_s);
        QVERIFY(angle);
        auto* box = editor.inRow<QDoubleSpinBox>(u"ANGLE"_s);
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->maximum(), 360.0);
        // The slider counts in whole degrees, with the same upper end as the number box, so its
        // value can be compared with the canvas angle directly.
        QCOMPARE(angle->maximum(), 360);
    }
}

void InspectorTest::modeSwitchKeepsTheFrameColour()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, -1);
    QCOMPARE(editor.inRow<QLineEdit>(u"COLOR"_s)->text(), u"#203040"_s);
    const qsizetype before = editor.undoSteps();
    QTest::mouseClick(editor.button(u"Alpha"_s), Qt::LeftButton);
    editor.settle();
    QCOMPARE(editor.canvas()->backgroundMode(), 3);
    // The COLOR row is really gone in alpha mode, so the colour found later must come from the
    // canvas and not from a field that lived on.
    QVERIFY(editor.row(u"COLOR"_s).isEmpty());
    QTest::mouseClick(editor.button(u"Solid"_s), Qt::LeftButton);
    editor.settle();
    QCOMPARE(editor.canvas()->backgroundMode(), 0);
    QCOMPARE(editor.inRow<QLineEdit>(u"COLOR"_s)->text(), u"#203040"_s);
    // One step for each of the two clicks; the colour that was kept adds none.
    QCOMPARE(editor.undoSteps(), before + 2);
}

void InspectorTest::angleDragIsOneUndoStep()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, -1);
    setMode(editor, BackgroundMode::Gradient);
    QSlider* angle = editor.inRow<QSlider>(u"ANGLE"_s);
    QVERIFY(angle);
    // A precondition: the drag below has to start from the 90 that setMode() gave.
    QCOMPARE(angle->value(), 90);
    // Taken after setMode(), so that only the drag is measured.
    const qsizetype before = editor.undoSteps();
    dragHandle(angle, 40);
    // No exact angle is expected, because how many degrees 40 pixels make depends on the style and
    // the width of the slider.
    QVERIFY2(editor.canvas()->gradientAngle() > 90, qPrintable(QString::number(editor.canvas()->gradientAngle())));
    QCOMPARE(editor.canvas()->gradientAngle(), double(angle->value()));
    // A drag reports many values on its way, and they have to be joined into one step. Otherwise a
    // single undo would take the angle back by just a fraction of the drag.
    QCOMPARE(editor.undoSteps(), before + 1);
}

void InspectorTest::wheelOverUnfocusedSliderChangesNothing()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, -1);
    setMode(editor, BackgroundMode::Gradient);
    QSlider* angle = editor.inRow<QSlider>(u"ANGLE"_s);
    // Without focus is the point here: someone scrolling the inspector must not turn the angle
    // when a slider passes under the pointer.
    QVERIFY(angle && !angle->hasFocus());
    const qsizetype before = editor.undoSteps();
    const auto turnWheel = [&] {
        const QPointF at = QRectF(angle->rect()).center();
        // An angle delta of 120 is one notch of an ordinary wheel. The event goes straight to the
        // slider, so the result does not depend on where the real pointer is.
        QWheelEvent wheel(at, angle->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(angle, &wheel);
    };
    turnWheel();
    QCOMPARE(angle->value(), 90);
    QCOMPARE(editor.canvas()->gradientAngle(), 90.0);

    // Once focused, the slider takes the wheel as usual.
    angle->setFocus();
    // Focus needs an active window; if the platform refuses it, the test stops here and not at a
    // misleading comparison further down.
    QVERIFY(angle->hasFocus());
    turnWheel();
    // How far one notch moves depends on the system's scroll setting, so the test asks for a
    // change and not for a number.
    QVERIFY(angle->value() != 90);
    QCOMPARE(editor.canvas()->gradientAngle(), double(angle->value()));
    // Covers both turns: the second one did move the angle, yet it has added no undo step at this
    // point.
    QCOMPARE(editor.undoSteps(), before);
}

void InspectorTest::undoRestoresColourButNotMode()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, -1);
    // The first step to be undone later; the click on "Grad." below adds the second.
    typeInto(editor.inRow<QLineEdit>(u"COLOR"_s), u"#112233"_s);
    QCOMPARE(editor.canvas()->backgroundColor, QColor(0x11, 0x22, 0x33));
    QTest::mouseClick(editor.button(u"Grad."_s), Qt::LeftButton);
    editor.settle();
    QCOMPARE(editor.canvas()->backgroundMode(), 1);

    // Steps come back newest first: the mode click, then the colour. The mode is not part of what
    // undo restores, so the editor stays in gradient mode while the colour returns to #203040,
    // which the FROM row then shows.
    editor.dialog->undo();
    editor.dialog->undo();
    editor.settle();
    QCOMPARE(editor.canvas()->backgroundColor, QColor(0x20, 0x30, 0x40));
    QCOMPARE(editor.canvas()->backgroundMode(), 1);
    QCOMPARE(editor.inRow<QLineEdit>(u"FROM"_s)->text(), u"#203040"_s);
}

void InspectorTest::backgroundImageFromFileDialog()
{
    // Declared before the editor and so destroyed after it: the files exist as long as the canvas
    // may read them.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath(u"red.png"_s);
    QImage red(64, 36, QImage::Format_RGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(png));
    // Has the suffix of an image but not the content, so the file dialog offers it and loading
    // fails later.
    const QString broken = dir.filePath(u"broken.png"_s);
    {
        // The block closes the file, which makes sure its content is on disk before it is chosen.
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is no image");
    }

    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, -1);
    QTest::mouseClick(editor.button(u"Image"_s), Qt::LeftButton);
    editor.settle();
    // Looks the label up afresh in each call, because the panel is rebuilt after a choice and a
    // kept pointer might refer to a deleted label.
    const auto caption = [&] { return editor.panel()->findChild<QLabel*>(u"backgroundImageName"_s); };
    QCOMPARE(caption()->text(), u"None"_s);
    // The middle of the frame, away from the objects.
    const auto centre = [&] {
        const QImage shot = editor.canvas()->grab().toImage();
        return shot.pixelColor(editor.canvas()->frameRect().center().toPoint() * shot.devicePixelRatio()
                               + QPoint(0, int(editor.canvas()->frameRect().height() / 3)));
    };

    {
        // The answer has to be set up before the click, since the dialog opens from within it and
        // waits for one.
        test::DialogDriver driver;
        driver.cancelFile();
        const qsizetype before = editor.undoSteps();
        QTest::mouseClick(editor.button(u"Choose…"_s), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        // Cancelling leaves the path empty and records nothing.
        QCOMPARE(editor.canvas()->backgroundImagePath(), QString());
        QCOMPARE(editor.undoSteps(), before);
    }
    // The broken file comes second on purpose: it replaces an image that is already showing, so
    // the picture of the first round has to go as well.
    for (const QString& path : {png, broken}) {
        test::DialogDriver driver;
        driver.chooseFile(path);
        const qsizetype before = editor.undoSteps();
        QTest::mouseClick(editor.button(u"Choose…"_s), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        // A new driver per round, so the list holds the title of this one dialog.
        QCOMPARE(driver.seen(), QStringList{u"Choose background image"_s});
        editor.settle();
        // The path is stored and named in the caption even if the file cannot be read; the
        // difference shows in what is painted.
        QCOMPARE(editor.canvas()->backgroundImagePath(), path);
        QCOMPARE(editor.canvas()->backgroundMode(), 2);
        QCOMPARE(caption()->text(), QFileInfo(path).fileName());
        QCOMPARE(editor.undoSteps(), before + 1);
        // Red proves the image was drawn. For the broken file the frame colour #203040 has to
        // show, not the red left from the round before.
        const QColor seen = centre();
        if (path == png)
            QCOMPARE(seen, QColor(Qt::red));
        else
            QCOMPARE(seen, QColor(0x20, 0x30, 0x40));
    }
}

void InspectorTest::lowerThirdPanelDefaultsAndStores()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    // The settings are optional and absent at first. The panel still has to show values, which are
    // defaults that are not yet part of the theme.
    QVERIFY(!editor.dialog->editedTheme.contentLowerThirds);
    editor.show(u"LT Lyrics"_s, -1);
    QVERIFY(editor.button(u"Centre"_s)->isChecked());
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"MARGIN"_s)->text(), u"0.050"_s);
    QCOMPARE(editor.inRow<QDoubleSpinBox>(u"PANEL"_s)->text(), u"0.75"_s);
    QCOMPARE(editor.inRow<QLineEdit>(u"ACCENT"_s)->text(), u"#C8102E"_s);
    QCOMPARE(editor.inRow<QLineEdit>(u"TEXT"_s)->text(), u"#FFFFFF"_s);
    const qsizetype before = editor.undoSteps();

    QSlider* panel = editor.inRow<QSlider>(u"PANEL"_s);
    panel->setFocus();
    // One key press moves the slider by a step of 0.05, from the default 0.75 to 0.8, and this
    // first change creates the settings.
    QTest::keyClick(panel, Qt::Key_Right);
    QVERIFY(editor.dialog->editedTheme.contentLowerThirds);
    // A copy of the state after this one change; the clicks further down alter the theme's own
    // settings.
    const ContentLowerThirdSettings stored = *editor.dialog->editedTheme.contentLowerThirds;
    QVERIFY(stored.enabled);
    QVERIFY(stored.lyricsTemplateID.isEmpty());
    QVERIFY(stored.scriptureTemplateID.isEmpty());
    // The field shows #C8102E, but what is stored stays empty: a default is displayed without
    // being written, and touching PANEL must not turn the other defaults into fixed choices.
    QVERIFY(stored.accentHex.isEmpty());
    QVERIFY(stored.textColorHex.isEmpty());
    QCOMPARE(stored.backgroundOpacity, 0.8);
    QCOMPARE(stored.horizontalAlignment, HorizontalAlignment::Center);
    QCOMPARE(stored.bottomOffsetFraction, 0.05);

    test::DialogDriver driver;
    driver.pickColor(QColor(255, 0, 0));
    QTest::mouseClick(editor.inRow<QPushButton>(u"ACCENT"_s), Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    // Picked colours are stored in the lower-case form of QColor::name(), unlike the upper-case
    // defaults shown above.
    QCOMPARE(editor.dialog->editedTheme.contentLowerThirds->accentHex, u"#ff0000"_s);

    QTest::mouseClick(editor.button(u"Right"_s), Qt::LeftButton);
    // "Right" is stored as Trailing, just as "Centre" was Center.
    QCOMPARE(editor.dialog->editedTheme.contentLowerThirds->horizontalAlignment, HorizontalAlignment::Trailing);
    // Shared settings are no undo steps.
    QCOMPARE(editor.undoSteps(), before);
}

void InspectorTest::placementSwitchWritesTheTemplate()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"LT Plain"_s, -1);
    // The index is looked up by name, so the check reads the template that is on screen.
    const int shown = editor.templateIndex(u"LT Plain"_s);
    auto* place = editor.panel()->findChild<QCheckBox*>(u"autoPlaceSwitch"_s);
    QVERIFY(place && !place->isChecked());
    const qsizetype before = editor.undoSteps();
    QTest::mouseClick(place, Qt::LeftButton);
    // The switch writes to the shown template itself, straight into the edited theme and without
    // an undo step.
    QVERIFY(editor.dialog->editedTheme.slides.at(shown).autoPlace);
    QCOMPARE(editor.undoSteps(), before);
    // The shared settings stay absent: a plain lower third must not create them by way of its own
    // switch.
    QVERIFY(!editor.dialog->editedTheme.contentLowerThirds);
}

void InspectorTest::controlOfDeletedObjectChangesNothing()
{
    ObjectPanelDriver editor({fixtureTheme(u"Fixture"_s)});
    editor.show(u"Lyrics"_s, 0);
    // The buttons belong to a panel that is about to be replaced. QPointer turns null when its
    // object is deleted, so the check before the clicks can tell whether they are still alive.
    QList<QPointer<QToolButton>> switches;
    for (QWidget* w : editor.row(u"VISIBLE"_s)) {
        if (auto* b = qobject_cast<QToolButton*>(w))
            switches.append(b);
    }
    QCOMPARE(switches.size(), 2);
    QPointer<QToolButton> trash = editor.toolButton(u"Delete object"_s);
    // Object "t" goes by other means; the shape now sits at the index the panel was built for.
    editor.canvas()->removeObjects({u"t"_s});
    QCOMPARE(editor.canvas()->objects().at(0).id, u"s"_s);
    // Taken after the removal: this is the state that the three clicks must leave as it is.
    const QList<CanvasObject> after = editor.canvas()->objects();
    const qsizetype steps = editor.undoSteps();
    // With "s" selected at index 0, both the index and the selection agree with what the old panel
    // was built for. What gives the stale controls away is the object's id, "t", so a control that
    // went by index would change the wrong object.
    editor.canvas()->setSelection(0);

    // The old panel is hidden but not yet deleted: its controls still fire.
    QVERIFY(switches.at(0) && switches.at(1) && trash);
    // click() is used because it also works on a hidden button, where a simulated mouse press may
    // not arrive. No events are processed between the clicks, as that could delete the old panel.
    switches.at(0)->click();
    switches.at(1)->click();
    trash->click();
    QCOMPARE(editor.canvas()->objects().size(), after.size());
    for (int i = 0; i < after.size(); ++i) {
        QCOMPARE(editor.canvas()->objects().at(i).id, after.at(i).id);
        // A stale VISIBLE click would show as false here and a stale LOCK click as true below; the
        // size check above stands for the trash button.
        QCOMPARE(editor.canvas()->objects().at(i).visible, true);
        QCOMPARE(editor.canvas()->objects().at(i).locked, false);
    }
    QCOMPARE(editor.undoSteps(), steps);
}

void InspectorTest::colourPickedWhileThemeIsRemovedChangesNothing()
{
    Theme edited = fixtureTheme(u"Edited"_s);
    Theme other = fixtureTheme(u"Other"_s);
    // Both themes have the same templates and objects, so a background of its own is what tells
    // this one from the edited theme and from the picked green.
    other.background = QColor(0x50, 0x10, 0x10);
    ObjectPanelDriver editor({edited, other});
    editor.show(u"Lyrics"_s, -1);
    // Fetched while the first theme is shown, so the click starts from a control that will have
    // lost its theme by the time a colour comes back.
    QPushButton* swatch = editor.inRow<QPushButton>(u"COLOR"_s);
    QVERIFY(swatch);

    // While the colour dialog is open, a timer removes the edited theme; the window moves to
    // the other one. Then the colour is typed into the dialog's HTML field.
    bool removedDuringDialog = false;
    test::DialogDriver driver;
    driver.drive<QColorDialog>([&](QColorDialog* dialog) {
        // The removal is left to the event loop that runs while the colour dialog is open, and the
        // flag records that the dialog was the active modal window at that moment.
        QTimer::singleShot(0, editor.engine.get(), [&] {
            removedDuringDialog = QApplication::activeModalWidget() == dialog;
            editor.engine->removeTheme(edited.id);
        });
        QTRY_VERIFY(removedDuringDialog);
        QLineEdit* html = nullptr;
        // The number boxes of the colour dialog contain line edits too; the HTML field is the one
        // whose parent is no spin box.
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
                html = edit;
        }
        QVERIFY(html);
        html->setFocus();
        html->selectAll();
        QTest::keyClicks(html, u"#00ff00"_s);
        // Return accepts the dialog, so a valid colour really is handed back after the theme has
        // gone.
        QTest::keyClick(html, Qt::Key_Return);
    });
    QTest::mouseClick(swatch, Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    editor.settle();
    // Checked again out here, because a failed check inside the lambda leaves just the lambda and
    // not the test.
    QVERIFY(removedDuringDialog);

    QCOMPARE(editor.dialog->editedThemeId, other.id);
    // Neither the picked green nor the old #203040 may appear: the canvas shows the background of
    // the theme the window moved to.
    QCOMPARE(editor.canvas()->backgroundColor, QColor(0x50, 0x10, 0x10));
    // An absolute count, unlike in the other tests: the history belongs to the theme now shown,
    // and the late colour must not add a step to it.
    QCOMPARE(editor.undoSteps(), 1);
    const ContentTemplate& shown = editor.dialog->editedTheme.slides.at(editor.dialog->currentTemplateIndex);
    // The objects are compared as well, in case the colour went to one of them instead of the
    // background.
    QCOMPARE(editor.canvas()->objects().size(), shown.objects.size());
    for (int i = 0; i < shown.objects.size(); ++i) {
        QCOMPARE(editor.canvas()->objects().at(i).color, shown.objects.at(i).color);
        QCOMPARE(editor.canvas()->objects().at(i).id, shown.objects.at(i).id);
    }
}

QTEST_MAIN(InspectorTest)
#include "tst_settingscolumn.moc"
