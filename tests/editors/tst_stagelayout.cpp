// The stage display layout editor driven like a person would: what it opens with, Make Live,
// saving presets and layouts, the fit rows and their commits, the frame limits, sources not
// offered, the Delete key across rebuilds, file slots through the file dialog, and damaged
// stored values.
#include "editors/StageDisplayLayoutEditor.h"
#include "editors/StageLayoutCanvas.h"

#include "common/DialogDriver.h"
#include "looks/GoldenJson.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Returns null when no visible widget has the name, which the tests use to check that a row is
// hidden. Choosing another fit mode or slot can replace the widgets, so the pointer is fetched
// anew after such a step.
template <class W>
W* shown(QWidget* parent, const QString& name)
{
    // A rebuilt inspector's widgets show once the queued show has run.
    QCoreApplication::processEvents();
    for (W* widget : parent->findChildren<W*>(name))
        if (widget->isVisible())
            return widget;
    return nullptr;
}

// Takes the first button with exactly this text, shown or not. The text of Make Live changes after
// a click, so the same button is then found under its new one.
QPushButton* button(QWidget* parent, const QString& text)
{
    for (QPushButton* each : parent->findChildren<QPushButton*>())
        if (each->text() == text)
            return each;
    return nullptr;
}

// The editor reads this setting as it is constructed, so the call has to come before the Editor is
// made.
void setLive(const QByteArray& json)
{
    QSettings().setValue(u"stage/layoutJSON"_s, json);
}

struct Editor {
    StageDisplayLayoutEditor dialog;
    Editor()
    {
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
    }
    StageLayoutCanvas* canvas() { return dialog.canvas(); }
    // Clicks the middle of the slot as it is drawn now. Where slots overlap there, the click goes
    // to the one on top, which needn't be the one asked for.
    void clickSlot(int index)
    {
        const QPoint at = canvas()->elementRect(canvas()->layout().objects[index]).center().toPoint();
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
    }
    // Types a whole value into the named number field and finishes it with Return. The slot has to
    // be selected already, or the field isn't there and the call ends with a failure.
    void commit(const QString& name, const QString& text)
    {
        QSpinBox* box = shown<QSpinBox>(&dialog, name);
        QVERIFY2(box, qPrintable(name));
        box->setFocus();
        // Without this the digits would be added to the old number.
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
        // Enter finishes the edit and nothing else: the window stays.
        QVERIFY(dialog.isVisible());
    }
    // Refers into the canvas's list, so it is asked for anew at each check and not kept across an
    // add or a delete.
    const StageElement& element(int index) { return canvas()->layout().objects[index]; }
};

// A slot tied to a source, with the other values at their defaults. The id is fixed, so it suits
// layouts with one such slot.
StageElement liveSlot(StageObjectSource source, const QRectF& frame)
{
    StageElement element;
    element.id = u"live"_s;
    element.type = StageElementType::LinkedText;
    element.source = source;
    element.frame = frame;
    return element;
}

// Goes through the same stageLayoutToJson() as the goldens do, so the stored text has the real
// format. The width can be set to get a canvas larger than the usual one.
QByteArray layoutJson(const QList<StageElement>& objects, double width = 1920)
{
    StageLayout layout;
    layout.id = u"mine"_s;
    layout.canvasWidth = width;
    layout.objects = objects;
    return QJsonDocument(stageLayoutToJson(layout)).toJson(QJsonDocument::Compact);
}

} // namespace

class StageLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // QSettings() picks its storage by these names, so they are set before the first test touches
    // it.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
    }
    // With no setting stored, an editor opens with the default preset; tests that want another
    // layout call setLive() first.
    void init() { QSettings().clear(); }

    void presets();
    void presetSlotsApart();
    void presetGoldens_data();
    void presetGoldens();
    void makeLiveAndReopen();
    void savingPresetsAndLayouts();
    void fitModesAndCommits();
    void frameAndSourceLimits();
    void deleteKeyAcrossRebuilds();
    void fileSlots();
    void closedWithAFieldFocused();
    void damagedValuesOpenClean_data();
    void damagedValuesOpenClean();
};

void StageLayoutTest::presets()
{
    const QList<StageLayout> presets = stageLayoutPresets();
    QStringList ids;
    // Id, name and number of slots go into one string, so a single comparison shows which preset
    // differs and how, and fixes their order too.
    for (const StageLayout& preset : presets)
        ids.append(preset.id + u':' + preset.name + u':' + QString::number(preset.objects.size()));
    QCOMPARE(ids, (QStringList{u"classic-now-next:Classic NOW + NEXT:7"_s, u"default:Default:6"_s,
                               u"speaker-view:Speaker View:2"_s, u"scripture-reader:Scripture Reader:8"_s}));
    // One row of each kind, written out.
    const QJsonObject badge = stageElementToJson(presets[0].objects[1]);
    QCOMPARE(badge.value("text"_L1).toString(), u"STAGE"_s);
    QCOMPARE(presets[0].objects[1].frame, QRectF(1620, 30, 270, 60));
    QCOMPARE(presets[0].objects[1].fontColor, QColor(0xEF, 0x44, 0x44));
    QCOMPARE(presets[0].objects[1].align, StageTextAlign::Right);
    const StageElement& timer = presets[2].objects[1];
    QCOMPARE(timer.source, StageObjectSource::Timer);
    QCOMPARE(timer.frame, QRectF(80, 900, 1760, 130));
    QCOMPARE(timer.fontSize, 96.0);
    QCOMPARE(timer.fontColor, QColor(0xF5, 0x9E, 0x0B));
    QCOMPARE(presets[3].objects[2].fontWeight, u"regular"_s);
    QCOMPARE(presets[3].objects[2].source, StageObjectSource::ScriptureTranslation);
}

// No preset draws one slot over another (the editor and the stage scale them alike).
void StageLayoutTest::presetSlotsApart()
{
    for (const StageLayout& preset : stageLayoutPresets()) {
        for (qsizetype i = 0; i < preset.objects.size(); ++i) {
            // Starting after i takes each pair once and never a slot with itself.
            // QRectF::intersects() is false for rectangles that merely touch, so slots may share
            // an edge.
            for (qsizetype j = i + 1; j < preset.objects.size(); ++j)
                QVERIFY2(!preset.objects[i].frame.intersects(preset.objects[j].frame),
                         qPrintable(preset.id + u": "_s + preset.objects[i].id + u" and "_s + preset.objects[j].id));
        }
    }
}

void StageLayoutTest::presetGoldens_data()
{
    QTest::addColumn<int>("index");
    const QList<StageLayout> presets = stageLayoutPresets();
    // One row for each preset, named by its id, so that a failure tells which one it was.
    for (int i = 0; i < presets.size(); ++i)
        QTest::newRow(qPrintable(presets[i].id)) << i;
}

void StageLayoutTest::presetGoldens()
{
    // Every field of every slot, so a mistyped colour, frame or source in a preset fails.
    QFETCH(int, index);
    const StageLayout preset = stageLayoutPresets().at(index);
    // The golden is named after the preset's id, so a renamed id needs a renamed golden.
    KELVANE_COMPARE_GOLDEN(u"stagelayouts/"_s + preset.id, stageLayoutToJson(preset));
}

void StageLayoutTest::makeLiveAndReopen()
{
    {
        Editor e;
        // Nothing is stored yet, hence the default preset with its six slots.
        QCOMPARE(e.canvas()->layout().id, u"default"_s);
        QCOMPARE(e.canvas()->layout().objects.size(), 6);
        QTest::mouseClick(button(&e.dialog, u"+ Text"_s), Qt::LeftButton);
        // Set up after the slot was added and before the click, so that the one signal comes from
        // Make Live.
        QSignalSpy live(&e.dialog, &StageDisplayLayoutEditor::layoutMadeLive);
        QTest::mouseClick(button(&e.dialog, u"Make Live"_s), Qt::LeftButton);
        QCOMPARE(live.size(), 1);
        // The signal carries the whole layout, the new slot included: 6 + 1 = 7.
        QCOMPARE(live.first().first().value<StageLayout>().objects.size(), 7);
        QVERIFY(button(&e.dialog, u"Live ✓"_s));
    }
    Editor again;
    // Read back from the setting by a new editor, the first one having been destroyed at the end
    // of the block.
    QCOMPARE(again.canvas()->layout().objects.size(), 7);
    QCOMPARE(again.canvas()->layout().objects.last().text, u"Text"_s);
    QVERIFY(again.canvas()->layout().objects.last().id.startsWith(u"text-"_s));
}

void StageLayoutTest::savingPresetsAndLayouts()
{
    Editor e;
    auto* presets = e.dialog.findChild<QListWidget*>(u"presetList"_s);
    auto* saved = e.dialog.findChild<QListWidget*>(u"savedList"_s);
    QPushButton* save = button(&e.dialog, u"Save current…"_s);
    // Choosing a row loads that preset into the canvas and keeps the preset's own id.
    presets->setCurrentRow(0);
    QCOMPARE(e.canvas()->layout().id, u"classic-now-next"_s);
    // Saving twice under the same id replaces the entry instead of adding one: a single entry is
    // left, with the later name, and the blanks round the B are gone.
    for (const QString& name : {u"A"_s, u"  B  "_s}) {
        test::DialogDriver driver;
        // The answer is prepared before the click, which doesn't return while the modal name
        // dialog is open.
        driver.typeText(name);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }
    QJsonArray stored = readSavedStageLayouts();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].toObject().value("id"_L1).toString(), u"classic-now-next"_s);
    QCOMPARE(stored[0].toObject().value("name"_L1).toString(), u"B"_s);
    {
        // Cancelled and blank names save nothing.
        test::DialogDriver driver;
        driver.cancelInput();
        QTest::mouseClick(save, Qt::LeftButton);
        // Trimming leaves nothing of this name, so it counts as no name at all.
        driver.typeText(u"   "_s);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }
    QCOMPARE(readSavedStageLayouts().size(), 1);

    // The default preset differs from the one before: saving it gives the entry a new id that
    // starts with "layout-", so it is added beside the first.
    presets->setCurrentRow(1);
    {
        test::DialogDriver driver;
        driver.typeText(u"Mine"_s);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }
    stored = readSavedStageLayouts();
    QCOMPARE(stored.size(), 2);
    const QString newId = stored[1].toObject().value("id"_L1).toString();
    QVERIFY(newId.startsWith(u"layout-"_s));
    // Loaded from the list and saved again: the same entry.
    saved->setCurrentRow(1);
    // The canvas now has the id of the saved entry, which is why the next save renames that entry
    // and the count stays at 2.
    QCOMPARE(e.canvas()->layout().id, newId);
    {
        test::DialogDriver driver;
        driver.typeText(u"Mine again"_s);
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }
    QCOMPARE(readSavedStageLayouts().size(), 2);
    QCOMPARE(saved->item(1)->text(), u"Mine again"_s);

    // A nameless entry, and a name of any length kept as typed.
    stored = readSavedStageLayouts();
    // Written past the editor, since its own dialog wouldn't save an entry without a name. A new
    // editor is then opened to read the list.
    stored.append(QJsonObject{{u"id"_s, u"x"_s}});
    stored.append(QJsonObject{{u"id"_s, u"y"_s}, {u"name"_s, QString(10000, u'n')}});
    writeSavedStageLayouts(stored);
    Editor reopened;
    auto* list = reopened.dialog.findChild<QListWidget*>(u"savedList"_s);
    // The two saved above and the two just appended.
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(2)->text(), u"Untitled"_s);
    QCOMPARE(list->item(3)->text().size(), 10000);
}

void StageLayoutTest::fitModesAndCommits()
{
    setLive(layoutJson({liveSlot(StageObjectSource::Timer, {100, 100, 600, 300})}));
    Editor e;
    e.clickSlot(0);
    // The slot has no scaling yet: the combo box is there, and the fields for the smallest and
    // largest size are hidden.
    QVERIFY(shown<QComboBox>(&e.dialog, u"fitCombo"_s));
    QVERIFY(!shown<QSpinBox>(&e.dialog, u"minSpin"_s));
    QComboBox* modes = shown<QComboBox>(&e.dialog, u"fitCombo"_s);
    modes->setFocus();
    // The key moves the combo box one entry on, which creates the scaling with its starting limits
    // of 18 and 400.
    QTest::keyClick(modes, Qt::Key_Down); // "Text up or down"
    QVERIFY(e.element(0).scaling);
    QCOMPARE(int(e.element(0).scaling->mode), 1);
    QCOMPARE(e.element(0).scaling->minFontSize, 18.0);
    QCOMPARE(e.element(0).scaling->maxFontSize, 400.0);
    QVERIFY(shown<QSpinBox>(&e.dialog, u"minSpin"_s));

    e.commit(u"maxSpin"_s, u"10"_s);
    // The largest size was set to 10, below the smallest of 18. The value just typed wins and
    // pulls the other one along, so the smallest never exceeds the largest.
    QCOMPARE(e.element(0).scaling->minFontSize, 10.0);
    QCOMPARE(e.element(0).scaling->maxFontSize, 10.0);
    // Opens the range again to 10 and 400, so that the next commit can cross it from the other
    // side.
    e.commit(u"maxSpin"_s, u"400"_s);
    e.commit(u"minSpin"_s, u"500"_s);
    QCOMPARE(e.element(0).scaling->minFontSize, 500.0);
    QCOMPARE(e.element(0).scaling->maxFontSize, 500.0);
    // The field that was pulled along has to show the new number too, not just the stored scaling.
    QCOMPARE(shown<QSpinBox>(&e.dialog, u"maxSpin"_s)->value(), 500);

    // Fetched again, because the first pointer may belong to rows that have since been replaced.
    modes = shown<QComboBox>(&e.dialog, u"fitCombo"_s);
    modes->setFocus();
    QTest::keyClick(modes, Qt::Key_Up); // "None"
    // Choosing "None" sets the mode to 0 but keeps the scaling and its sizes; just the fields for
    // them go away.
    QCOMPARE(int(e.element(0).scaling->mode), 0);
    QCOMPARE(e.element(0).scaling->minFontSize, 500.0);
    QVERIFY(!shown<QSpinBox>(&e.dialog, u"minSpin"_s));
}

void StageLayoutTest::frameAndSourceLimits()
{
    // This source isn't offered in the combo box, and the size is far past the limit of its field.
    // The editor has to show something for both without writing it into the slot.
    StageElement countdown = liveSlot(StageObjectSource::VideoCountdown, {100, 100, 600, 300});
    countdown.fontSize = 1e300;
    // A canvas 4000 wide shows that the field's limit of 1920 is fixed and doesn't follow the
    // canvas.
    setLive(layoutJson({countdown}, 4000));
    Editor e;
    e.clickSlot(0);
    QCOMPARE(shown<QComboBox>(&e.dialog, u"sourceCombo"_s)->currentText(), u"Current Slide"_s);
    // The field shows its own upper limit in place of 1e300.
    QCOMPARE(shown<QSpinBox>(&e.dialog, u"sizeSpin"_s)->value(), 240);
    // Shown is not stored.
    QCOMPARE(e.element(0).source, StageObjectSource::VideoCountdown);
    QCOMPARE(e.element(0).fontSize, 1e300);
    e.commit(u"frameX"_s, u"1920"_s);
    QSpinBox* x = shown<QSpinBox>(&e.dialog, u"frameX"_s);
    QCOMPARE(x->maximum(), 1920);
    x->setFocus();
    QTest::keyClick(x, Qt::Key_Up);
    QTest::keyClick(x, Qt::Key_9);
    // Neither a step up nor a further digit gets past the limit. The width also stays at 600,
    // although the slot now reaches to 2520.
    QCOMPARE(e.element(0).frame.x(), 1920.0);
    QCOMPARE(e.element(0).frame.width(), 600.0);
    e.commit(u"frameW"_s, u"10"_s);
    // A typed width of 10 is taken as it is and the left edge stays.
    QCOMPARE(e.element(0).frame, QRectF(1920, 100, 10, 300));
}

void StageLayoutTest::deleteKeyAcrossRebuilds()
{
    QList<StageElement> five;
    for (int i = 0; i < 5; ++i) {
        StageElement element;
        element.id = QString::number(i);
        element.text = u"slot"_s;
        // Slots 300 wide at steps of 380 leave gaps of 80, and the last one ends at 4 * 380 + 300
        // = 1820, inside the canvas. No click can hit a neighbour.
        element.frame = QRectF(i * 380, 100, 300, 300);
        five.append(element);
    }
    setLive(layoutJson(five));
    Editor e;
    // Delete inside the text field takes a character, not the slot.
    e.clickSlot(0);
    QLineEdit* field = shown<QLineEdit>(&e.dialog, u"textField"_s);
    field->setFocus();
    // With the cursor at the start, Delete takes the "s" of "slot" and leaves "lot".
    field->setCursorPosition(0);
    QTest::keyClick(field, Qt::Key_Delete);
    QCOMPARE(e.canvas()->layout().objects.size(), 5);
    QCOMPARE(e.element(0).text, u"lot"_s);
    for (int left = 5; left > 0; --left) {
        // After each deletion the next slot has moved up to index 0. It is selected again, which
        // fills the inspector anew, and the key must still reach the canvas each time until none
        // is left.
        e.clickSlot(0);
        QTest::keyClick(e.canvas(), Qt::Key_Delete);
        QCOMPARE(e.canvas()->layout().objects.size(), left - 1);
    }
}

void StageLayoutTest::fileSlots()
{
    Editor e;
    const qsizetype before = e.canvas()->layout().objects.size();
    {
        test::DialogDriver driver;
        // Cancelling the file dialog must add no slot, not even an empty one.
        driver.cancelFile();
        QTest::mouseClick(button(&e.dialog, u"+ Image"_s), Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }
    QCOMPARE(e.canvas()->layout().objects.size(), before);
    const QString path = QDir::temp().filePath(u"stage-slot.mp4"_s);
    QFile file(path);
    // An empty file will do: it just has to exist to be chosen.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    {
        test::DialogDriver driver;
        driver.chooseFile(path);
        QTest::mouseClick(button(&e.dialog, u"+ Video"_s), Qt::LeftButton);
        QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    }
    QCOMPARE(e.canvas()->layout().objects.size(), before + 1);
    const StageElement& video = e.canvas()->layout().objects.last();
    QCOMPARE(video.type, StageElementType::Video);
    // A new file slot is 600 x 400 in the middle of the canvas: (1920 - 600) / 2 = 660 and (1080 -
    // 400) / 2 = 340.
    QCOMPARE(video.frame, QRectF(660, 340, 600, 400));
    // Just the file name is compared, so the test doesn't fix how the folder is written.
    QCOMPARE(QFileInfo(video.src).fileName(), u"stage-slot.mp4"_s);
    // The label shows without a click on the canvas, so the new slot was selected as it was added.
    QCOMPARE(shown<QLabel>(&e.dialog, u"sourceName"_s)->text(), u"stage-slot.mp4"_s);
    QFile::remove(path);
}

// The focused field's closing edit must not reach an editor already half destroyed, and is
// no commit.
void StageLayoutTest::closedWithAFieldFocused()
{
    setLive(layoutJson({liveSlot(StageObjectSource::Timer, {100, 100, 600, 300})}));
    // Made with new so that the test decides when the editor goes, with the focus still in the
    // field and the spy still alive to count.
    auto* e = new Editor;
    e->clickSlot(0);
    QSpinBox* size = shown<QSpinBox>(&e->dialog, u"sizeSpin"_s);
    QVERIFY(size);
    size->setFocus();
    QVERIFY(size->hasFocus());
    // Leaves an edit open: the value has been stepped, but no Return has finished it.
    QTest::keyClick(size, Qt::Key_Up);
    // Set up after the step, so that it sees nothing but what the destruction sends.
    QSignalSpy changed(e->canvas(), &StageLayoutCanvas::changed);
    delete e;
    // The canvas is gone by now, but the spy keeps its own count and can still be read.
    QCOMPARE(changed.size(), 0);
}

void StageLayoutTest::damagedValuesOpenClean_data()
{
    // The live layout and the list of saved ones are damaged together, since both are read when
    // the editor opens.
    QTest::addColumn<QByteArray>("live");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("not JSON") << QByteArray("{not json") << QByteArray("[nope");
    // Sizes that are negative or overflow, an opacity below 0, and a largest font size under the
    // smallest. The saved list mixes in a number, a string and an entry whose name is a number.
    QTest::newRow("hostile numbers")
        << QByteArray(R"({"canvasWidth":-5,"canvasHeight":1e300,"objects":[{"id":"a","kind":0,"x":10,"y":10,)"
                      R"("width":-100,"height":1e300,"fontSize":1e300,"opacity":-7,"scaling":{"mode":1,)"
                      R"("minFontSize":1e300,"maxFontSize":-4}}]})")
        << QByteArray(R"([7,"x",{"name":5}])");
    // A name of 10000 characters in a layout without objects, and an object where the saved list
    // should be an array.
    QTest::newRow("long name") << QByteArray(R"({"name":")" + QByteArray(10000, 'n') + R"("})")
                               << QByteArray("{}");
}

void StageLayoutTest::damagedValuesOpenClean()
{
    QFETCH(QByteArray, live);
    QFETCH(QByteArray, saved);
    setLive(live);
    QSettings().setValue(u"stage/savedLayouts"_s, saved);
    Editor e;
    QVERIFY(!e.dialog.grab().isNull());
    // A layout may open without slots, and then there is nothing to copy or edit; the two buttons
    // at the end are tried in any case.
    if (!e.canvas()->layout().objects.isEmpty()) {
        // Gives the canvas its current layout back with the damaged values still in it, so loading
        // them a second time is tried as well.
        e.canvas()->setLayout(e.canvas()->layout());
        QTest::mouseClick(e.canvas(), Qt::LeftButton, {}, e.canvas()->rect().center());
        // The added copy becomes the selected slot, so the two commits below edit the last
        // element, which is where the new size of 30 is looked for.
        e.canvas()->addElement(e.canvas()->layout().objects.first());
        e.commit(u"sizeSpin"_s, u"30"_s);
        e.commit(u"opacitySpin"_s, u"50"_s);
        QCOMPARE(e.canvas()->layout().objects.last().fontSize, 30.0);
    }
    QTest::mouseClick(button(&e.dialog, u"+ Live"_s), Qt::LeftButton);
    // Writing the damaged layout back to the settings has to work too, and the editor must still
    // paint after it.
    QTest::mouseClick(button(&e.dialog, u"Make Live"_s), Qt::LeftButton);
    QVERIFY(!e.dialog.grab().isNull());
}

QTEST_MAIN(StageLayoutTest)
#include "tst_stagelayout.moc"
