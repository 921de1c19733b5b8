// The arrangement editor over a real engine and store: sections tapped with the mouse,
// names typed with keys, entries dragged through the platform's own drop handling.
#include "../engine/EngineTestSupport.h"

#include "dialogs/ArrangementEditorDialog.h"

#include <QApplication>
#include <QDrag>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::ArrangementEditorDialog;
using ryx::KelvaneEngine;

namespace {

// A song cue of `count` text slides labelled "Verse 1", "Verse 2"…, each with a colour.
ryx::Cue songCue(int count)
{
    // The helper also fills in the slide texts: with cue number 1, the slide at index 1 reads
    // "c1s1", which tapsAndRemoves looks for in its rows.
    ryx::Cue cue = enginetest::namedCue(1, count, ryx::CueKind::Song);
    cue.title = u"Amazing Grace"_s;
    for (int i = 0; i < count; ++i) {
        // Labels count from 1 while slide indexes count from 0, so index 1 is "Verse 2". The
        // dialog shows labels in capitals, hence the "VERSE 2" the tests compare with.
        cue.slides[i].sectionLabel = u"Verse %1"_s.arg(i + 1);
        cue.slides[i].labelColor = u"#3366CC"_s;
    }
    return cue;
}

// One editor over its own engine, with helpers that act through the widgets as a user would. The
// dialog works on a raw engine pointer, so it is declared after the engine: members are destroyed
// in reverse order, and the dialog goes first.
struct Fixture {
    std::unique_ptr<KelvaneEngine> engine;
    QString cueId;
    std::unique_ptr<ArrangementEditorDialog> dialog;

    explicit Fixture(const ryx::Cue& cue = songCue(4))
    {
        // The library is cleared before the engine is built, because a new engine reads what an
        // earlier one stored, as sameNameAndCountReplace shows. In the other order, cues of a
        // previous test could be loaded.
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        engine->appendCue(cue);
        // The appended cue is the last one in the running order, and its id is kept so that cue()
        // and the dialog can look it up again.
        cueId = engine->runningOrder.constLast().id;
        open();
    }

    void open()
    {
        // The dialog gets the cue's id rather than the cue, so an id that matches nothing is a
        // valid case; emptyAndMissingCues opens one.
        dialog = std::make_unique<ArrangementEditorDialog>(engine.get(), cueId);
        dialog->show();
        // Showing the dialog creates the native window whose handle dragOver and dropOn send their
        // events to, and the tests on isVisible() need it shown as well.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }

    // Looked up afresh at each call, so a test sees what the engine holds after a save or a
    // delete. The pointer is dereferenced unchecked: the cue has to be in the running order.
    const ryx::Cue& cue() const { return *engine->cueById(cueId); }

    QList<QToolButton*> palette() const
    {
        // The position in this list is used as the slide index: palette().at(3) is the button for
        // slide 3.
        return dialog->findChild<QWidget*>(u"Pal"_s)->findChildren<QToolButton*>(u"paletteSection"_s);
    }

    // The rows of the order as laid out, the retired ones (hidden, not yet deleted) left out.
    QList<QFrame*> rows() const
    {
        QList<QFrame*> result;
        // Walking the layout gives the rows from top to bottom, which findChildren would not
        // promise after a rebuild.
        QLayout* layout = dialog->findChild<QWidget*>(u"Ord"_s)->layout();
        for (int i = 0; i < layout->count(); ++i) {
            // For a spacer or a nested layout widget() is null, and the cast hands null on, so
            // such items are skipped.
            auto* row = qobject_cast<QFrame*>(layout->itemAt(i)->widget());
            if (row && row->objectName() == u"orderRow"_s)
                result.append(row);
        }
        return result;
    }

    QList<QWidget*> chips() const
    {
        QList<QWidget*> result;
        for (QWidget* chip : dialog->findChildren<QWidget*>(u"arrangementChip"_s)) {
            // isHidden() asks for the chip's own state, so a chip is not left out merely because
            // something above it is not visible. Replaced chips awaiting deletion are left out.
            if (!chip->isHidden())
                result.append(chip);
        }
        return result;
    }

    QLineEdit* nameEdit() const { return dialog->findChild<QLineEdit*>(u"nameEdit"_s); }
    // Found by object name, because the caption changes between "Save Arrangement" and "Update".
    QPushButton* saveButton() const { return dialog->findChild<QPushButton*>(u"Primary"_s); }
    QString orderCaption() const { return dialog->findChild<QLabel*>(u"orderCaption"_s)->text(); }

    // Adds one entry for this slide at the end of the working order. A slide may be tapped
    // repeatedly: three times tap(1) gives {1, 1, 1}.
    void tap(int slide) const
    {
        QTest::mouseClick(palette().at(slide), Qt::LeftButton);
        QTest::qWait(0); // rows added to a shown parent appear on the next pass
    }

    void typeName(const QString& name) const
    {
        // Cleared first, so the typed name replaces the one a loaded arrangement put there. An
        // empty name types nothing and leaves the field blank.
        nameEdit()->clear();
        QTest::keyClicks(nameEdit(), name);
    }

    // The slides are added to the order already in the editor, not put in its place: with {0, 1}
    // loaded, save("Tea", {3}) stores {0, 1, 3}. After a save the order is empty again, so the
    // next call starts from nothing.
    void save(const QString& name, const QList<int>& slides) const
    {
        for (int slide : slides)
            tap(slide);
        typeName(name);
        // A click on a disabled button has no effect, so a blank name or an empty order would
        // store nothing here.
        QTest::mouseClick(saveButton(), Qt::LeftButton);
        QTest::qWait(0);
    }

    // Drag and drop events carry positions relative to the window, so the widget's centre is
    // mapped up to the dialog. The widget must be a descendant of the dialog for mapTo() to work.
    QPoint inWindow(const QWidget* widget) const { return widget->mapTo(dialog.get(), widget->rect().center()); }

    bool dragOver(const QMimeData& data, const QWidget* target) const
    {
        // Entering at the platform level leaves it to Qt to find the row under the point and to
        // send the enter, move and leave events, as in a real drag. The result is the answer of
        // the widget that was hit.
        return QWindowSystemInterface::handleDrag(dialog->windowHandle(), &data, inWindow(target), Qt::MoveAction,
                                                  Qt::LeftButton, Qt::NoModifier)
            .isAccepted();
    }

    // Call dragOver on the same target first: Qt delivers a drop to the widget that the preceding
    // move found.
    bool dropOn(const QMimeData& data, const QWidget* target) const
    {
        return QWindowSystemInterface::handleDrop(dialog->windowHandle(), &data, inWindow(target), Qt::MoveAction,
                                                  Qt::LeftButton, Qt::NoModifier)
            .isAccepted();
    }

    // The text the row puts on the drag it starts when pulled past the start distance.
    QString payloadOf(QFrame* row) const
    {
        const QPoint start = row->rect().center();
        QTest::mousePress(row, Qt::LeftButton, {}, start);
        // One pixel more than the start distance, so a single move is enough: with a distance of
        // 10 the pointer moves 11 pixels to the right.
        QTest::mouseMove(row, start + QPoint(QApplication::startDragDistance() + 1, 0));
        // The drag is a child of the row that started it, which is how the test gets hold of it.
        // It is read before the release.
        const QList<QDrag*> drags = row->findChildren<QDrag*>();
        // If no drag was started the text is empty, and the caller's comparison with "ord:N" fails
        // instead of this line crashing.
        const QString text = drags.isEmpty() ? QString() : drags.constLast()->mimeData()->text();
        QTest::mouseRelease(row, Qt::LeftButton, {}, start);
        return text;
    }
};

QStringList labelTexts(const QWidget* widget)
{
    QStringList texts;
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        // A label that holds only a picture has an empty text, so leaving those out keeps just the
        // words, in the order of the children.
        if (!label->text().isEmpty())
            texts.append(label->text());
    }
    return texts;
}

QColor topCentre(QWidget* widget)
{
    // Renders the widget and samples the middle of its topmost pixel line, where a row shows the
    // insertion bar during a drag. The position comes from the image's own width, so it holds at
    // any screen scale.
    const QImage seen = widget->grab().toImage();
    return seen.pixelColor(seen.width() / 2, 0);
}

} // namespace

// Tests of the editor each build their own Fixture, which resets the library, so none depends on
// what another one saved.
class TestArrangements : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this slot by its name once before the first test, so the application names are
    // set before an engine is built.
    void initTestCase() { enginetest::useApplicationNames(); }
    void tapsAndRemoves();
    void emptyAndMissingCues();
    void paletteTexts_data();
    void paletteTexts();
    void moveRule_data();
    void moveRule();
    void foreignPayloadsAreRefused();
    void dragEndToEnd();
    void saveEnabled_data();
    void saveEnabled();
    void sameNameAndCountReplace();
    void collidingNamesBothStay();
    void loadUpdateAndDelete();
    void missingSlideSavedUnchanged();
    void escapeWritesNothing();
    void colorDots();
};

void TestArrangements::tapsAndRemoves()
{
    Fixture f;
    QCOMPARE(f.palette().size(), 4);
    QCOMPARE(f.dialog->findChild<QLabel*>(u"cueTitle"_s)->text(), u"AMAZING GRACE"_s);
    QCOMPARE(f.orderCaption(), u"ORDER  (0)"_s);
    QVERIFY(f.dialog->findChild<QLabel*>(u"orderHint"_s));
    // Repeating one slide shows that the order is a list of entries and not a set of slides.
    for (int i = 0; i < 3; ++i)
        f.tap(1);
    QCOMPARE(f.dialog->order(), (QList<int>{1, 1, 1}));
    QCOMPARE(f.orderCaption(), u"ORDER  (3)"_s);
    const QList<QFrame*> rows = f.rows();
    QCOMPARE(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QVERIFY(rows.at(i)->isVisible());
        // A row holds its position counted from 1, then the label in capitals, then the slide's
        // text. For the second row that is "2", "VERSE 2", "c1s1".
        QCOMPARE(labelTexts(rows.at(i)), (QStringList{QString::number(i + 1), u"VERSE 2"_s, u"c1s1"_s}));
    }
    // The middle entry's remove button takes that entry only.
    f.tap(3);
    // The order is now {1, 1, 1, 3}. Removing goes by position: taking out entry 1 leaves {1, 1,
    // 3}, while removing by slide would leave {3}. The rows are fetched again because the list
    // above was taken before the last tap.
    QTest::mouseClick(f.rows().at(1)->findChild<QToolButton*>(u"removeEntry"_s), Qt::LeftButton);
    QTest::qWait(0);
    QCOMPARE(f.dialog->order(), (QList<int>{1, 1, 3}));
    QCOMPARE(f.rows().size(), 3);
    QCOMPARE(f.cue().arrangements.size(), 0); // nothing stored before Save
}

void TestArrangements::emptyAndMissingCues()
{
    ryx::Cue empty = songCue(0);
    // A cue that exists but has no slides: the editor opens with its hint, and there is nothing to
    // tap.
    Fixture f(empty);
    QVERIFY(f.palette().isEmpty());
    QVERIFY(f.dialog->findChild<QLabel*>(u"orderHint"_s)->isVisible());
    QVERIFY(!f.dialog->findChild<QWidget*>(u"savedSection"_s)->isVisible());

    // A cue gone from the running order: no title, no palette, no chips, no rows; a save
    // reaches the engine, which ignores it.
    ArrangementEditorDialog gone(f.engine.get(), u"no-such-cue"_s);
    gone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gone));
    // The label itself has to exist even without a cue, since the look-up is dereferenced here. A
    // null string compares equal to an empty one.
    QCOMPARE(gone.findChild<QLabel*>(u"cueTitle"_s)->text(), QString());
    QVERIFY(gone.findChildren<QToolButton*>(u"paletteSection"_s).isEmpty());
    QVERIFY(!gone.findChild<QWidget*>(u"savedSection"_s)->isVisible());
    QVERIFY(!gone.findChild<QPushButton*>(u"Primary"_s)->isEnabled());
}

// Each row describes one slide and the two texts its button must show: the label, then a summary
// that depends on the kind.
void TestArrangements::paletteTexts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QStringList>("shown");
    const int text = int(ryx::SlideKind::Text);
    // The blank first line is skipped, the second is trimmed and shown, and "x" is not reached.
    // The tags and the ampersand must come out as plain characters.
    QTest::newRow("text, first non-blank line trimmed")
        << text << u"Chorus"_s << QStringList{u"   "_s, u"  Oh <b>happy</b> & day  "_s, u"x"_s} << QString()
        << QStringList{u"CHORUS"_s, u"Oh <b>happy</b> & day"_s};
    // Without a label the text falls back to "SLIDE" and the position counted from 1; a slide
    // whose lines are all blank reads "(empty)".
    QTest::newRow("text without lines, no label")
        << text << QString() << QStringList{u" "_s} << QString() << QStringList{u"SLIDE 1"_s, u"(empty)"_s};
    QTest::newRow("scripture") << int(ryx::SlideKind::Scripture) << QString() << QStringList() << u"John 3:16"_s
                               << QStringList{u"SLIDE 1"_s, u"John 3:16"_s};
    QTest::newRow("scripture without reference") << int(ryx::SlideKind::Scripture) << QString() << QStringList()
                                                 << QString() << QStringList{u"SLIDE 1"_s, u"Scripture"_s};
    // The line given here must not appear: a video shows its fixed text whatever its lines hold.
    QTest::newRow("video") << int(ryx::SlideKind::Video) << QString() << QStringList{u"ignored"_s} << QString()
                           << QStringList{u"SLIDE 1"_s, u"▶ Video"_s};
    QTest::newRow("image") << int(ryx::SlideKind::Image) << QString() << QStringList() << QString()
                           << QStringList{u"SLIDE 1"_s, u"🖼 Image"_s};
    // The label is independent of the kind, so a blank slide called "End" still reads "END".
    QTest::newRow("blank") << int(ryx::SlideKind::Blank) << u"End"_s << QStringList() << QString()
                           << QStringList{u"END"_s, u"—"_s};
}

void TestArrangements::paletteTexts()
{
    QFETCH(int, kind);
    QFETCH(QString, label);
    QFETCH(QStringList, lines);
    QFETCH(QString, reference);
    QFETCH(QStringList, shown);
    ryx::Cue cue = songCue(0);
    ryx::Slide slide;
    slide.kind = ryx::SlideKind(kind);
    slide.sectionLabel = label;
    slide.lines = lines;
    slide.reference = reference;
    // The slide under test is the only one, at index 0, which makes its fallback label "SLIDE 1".
    cue.slides = {slide};
    Fixture f(cue);
    QCOMPARE(f.palette().size(), 1);
    QCOMPARE(labelTexts(f.palette().constFirst()), shown);
    // Outside text is shown as typed, never read as markup.
    for (const QLabel* each : f.palette().constFirst()->findChildren<QLabel*>()) {
        if (!each->text().isEmpty())
            QCOMPARE(each->textFormat(), Qt::PlainText);
    }
    // The entry says the same.
    f.tap(0);
    // The row repeats the button's texts behind its own number, so "CHORUS" on the button becomes
    // "1", "CHORUS" in the order.
    QCOMPARE(labelTexts(f.rows().constFirst()), QStringList{u"1"_s} + shown);
}

// A dropped entry goes in front of the row it lands on. Dragging 0 onto 2 takes it out, leaving
// {1, 2, 3}, and puts it before entry 2: {1, 0, 2, 3}. A drop on the last row therefore makes it
// last but one.
void TestArrangements::moveRule_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("payload"); // empty: the dragged row's own
    QTest::addColumn<int>("onto");
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("onto itself") << 2 << QString() << 2 << QList<int>{0, 1, 2, 3};
    QTest::newRow("first onto third") << 0 << QString() << 2 << QList<int>{1, 0, 2, 3};
    QTest::newRow("first onto last") << 0 << QString() << 3 << QList<int>{1, 2, 0, 3};
    QTest::newRow("last onto first") << 3 << QString() << 0 << QList<int>{3, 0, 1, 2};
    QTest::newRow("third onto second") << 2 << QString() << 1 << QList<int>{0, 2, 1, 3};
    // The entry already stands in front of the next one, so this drop changes nothing.
    QTest::newRow("second onto next") << 1 << QString() << 2 << QList<int>{0, 1, 2, 3};
    // With a payload given, "from" is not used, hence the -1. Four entries have positions 0 to 3,
    // so 4 is the first one out of range.
    QTest::newRow("past the end") << -1 << u"ord:4"_s << 0 << QList<int>{0, 1, 2, 3};
    QTest::newRow("negative") << -1 << u"ord:-1"_s << 2 << QList<int>{0, 1, 2, 3};
    // The failed conversion gives 0, so the result is the same as for "first onto last".
    QTest::newRow("not a number reads 0") << -1 << u"ord:x"_s << 3 << QList<int>{1, 2, 0, 3};
}

void TestArrangements::moveRule()
{
    QFETCH(int, from);
    QFETCH(QString, payload);
    QFETCH(int, onto);
    QFETCH(QList<int>, order);
    Fixture f;
    for (int i = 0; i < 4; ++i)
        f.tap(i);
    QMimeData data;
    if (payload.isEmpty()) {
        // The payload comes from a real press and move on the row, so the text the row writes and
        // the text the drop reads are tested together.
        const QString own = f.payloadOf(f.rows().at(from));
        QCOMPARE(own, u"ord:%1"_s.arg(from));
        data.setText(own);
    } else {
        data.setText(payload);
    }
    // Out-of-range positions are accepted as well: the "ord:" prefix decides about acceptance, and
    // the position only matters once the entry is to be moved.
    QVERIFY(f.dragOver(data, f.rows().at(onto)));
    QVERIFY(f.dropOn(data, f.rows().at(onto)));
    QTest::qWait(0);
    QCOMPARE(f.dialog->order(), order);
    // The rows show the new order, numbered again.
    const QList<QFrame*> rows = f.rows();
    QCOMPARE(rows.size(), 4);
    // Just the number and the label are compared. With the order {1, 0, 2, 3} the first row must
    // read "1", "VERSE 2".
    for (int i = 0; i < 4; ++i)
        QCOMPARE(labelTexts(rows.at(i)).mid(0, 2),
                 (QStringList{QString::number(i + 1), u"VERSE %1"_s.arg(order.at(i) + 1)}));
}

void TestArrangements::foreignPayloadsAreRefused()
{
    Fixture f;
    for (int i = 0; i < 3; ++i)
        f.tap(i);
    QFrame* target = f.rows().at(0);
    // The prefix has to match exactly: another word, other case, a leading space and an empty text
    // are each refused.
    for (const QString& text : {u"x:1"_s, u"ORD:1"_s, u" ord:1"_s, QString()}) {
        QMimeData data;
        data.setText(text);
        QVERIFY2(!f.dragOver(data, target), qPrintable(text));
        QVERIFY2(!f.dropOn(data, target), qPrintable(text));
        // A refused drag must not draw the insertion bar either, or the row would promise a drop
        // that does not happen.
        QVERIFY(topCentre(target) != QColor(200, 16, 46));
    }
    QCOMPARE(f.dialog->order(), (QList<int>{0, 1, 2}));
}

void TestArrangements::dragEndToEnd()
{
    Fixture f;
    for (int i = 0; i < 4; ++i)
        f.tap(i);
    QFrame* first = f.rows().at(0);
    QFrame* second = f.rows().at(1);
    QFrame* third = f.rows().at(2);
    const QPoint start = first->rect().center();
    QTest::mousePress(first, Qt::LeftButton, {}, start);
    // A press that wobbles by one pixel is still a click and must not build a drag.
    QTest::mouseMove(first, start + QPoint(1, 0));
    QVERIFY(first->findChildren<QDrag*>().isEmpty()); // under the start distance
    QTest::mouseMove(first, start + QPoint(QApplication::startDragDistance() + 1, 0));
    // The platform here runs no drag loop of its own, so the test plays it: the drag the
    // row built, moved over two rows and released over the second of them.
    const QList<QDrag*> drags = first->findChildren<QDrag*>();
    QCOMPARE(drags.size(), 1);
    QMimeData payload;
    // The text is copied into data the test owns, because the drag and its own data belong to the
    // row, which the drop will retire.
    payload.setText(drags.constFirst()->mimeData()->text());
    QCOMPARE(payload.text(), u"ord:0"_s);
    const QColor accent(200, 16, 46);
    // The colour without a bar is taken first, so that the test can later tell that the bar is
    // gone and not merely changed.
    const QColor before = topCentre(second);
    QVERIFY(before != accent);

    QVERIFY(f.dragOver(payload, second));
    QCOMPARE(topCentre(second), accent);
    QVERIFY(f.dragOver(payload, third));
    QCOMPARE(topCentre(second), before); // left: the bar goes
    QCOMPARE(topCentre(third), accent);
    // The pointer turns null when the row is deleted, so the checks after the drop can tell a
    // hidden row from a destroyed one. In a real drag the source row is still inside its drag call
    // when the drop arrives, and deleting it at once would pull it away from under that call.
    QPointer<QFrame> source = first;
    QVERIFY(f.dropOn(payload, third));
    QVERIFY(source); // retired by the rebuild, deleted later
    QVERIFY(source->isHidden());
    // The button is released over the retired row, which must still be able to take the event.
    QTest::mouseRelease(source, Qt::LeftButton, {}, start);
    QTest::qWait(0);
    QCOMPARE(f.dialog->order(), (QList<int>{1, 0, 2, 3}));
    for (QFrame* row : f.rows())
        QVERIFY(topCentre(row) != accent);
}

// Saving needs both a name that is not blank after trimming and at least one entry. The rows try
// each half alone and then both together.
void TestArrangements::saveEnabled_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("taps");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("blank name, no order") << QString() << 0 << false;
    QTest::newRow("name, no order") << u"Short"_s << 0 << false;
    QTest::newRow("blank name, order") << QString() << 2 << false;
    QTest::newRow("spaces only, order") << u"   "_s << 2 << false;
    QTest::newRow("name and order") << u" Short "_s << 1 << true;
}

void TestArrangements::saveEnabled()
{
    QFETCH(QString, name);
    QFETCH(int, taps);
    QFETCH(bool, enabled);
    Fixture f;
    f.typeName(name);
    for (int i = 0; i < taps; ++i)
        f.tap(i);
    QCOMPARE(f.saveButton()->isEnabled(), enabled);
    // Return in the name field saves only what Save would.
    QTest::keyClick(f.nameEdit(), Qt::Key_Return);
    // Return in a dialog can press a default button, so this makes sure that it does not close the
    // editor.
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.cue().arrangements.size(), enabled ? 1 : 0);
}

void TestArrangements::sameNameAndCountReplace()
{
    Fixture f;
    f.save(u"Short"_s, {0, 1});
    QCOMPARE(f.saveButton()->text(), u"Save Arrangement"_s);
    // A save leaves the editor empty, ready for a new arrangement, which is why the next save
    // holds only {3, 2}.
    QVERIFY(f.dialog->order().isEmpty());
    QVERIFY(f.nameEdit()->text().isEmpty());
    f.save(u"  Short  "_s, {3, 2});
    QCOMPARE(f.cue().arrangements.size(), 1);
    const ryx::Arrangement stored = f.cue().arrangements.constFirst();
    // The id is built from the hash of the trimmed name, modulo a million, and the number of
    // entries. A hash of 1234567 with two entries would give "arr-234567-2". Same name and same
    // count thus give the same id, and the second save replaces the first.
    QCOMPARE(stored.id, u"arr-%1-2"_s.arg(quint64(qHash(u"Short"_s, 0)) % 1000000u));
    QCOMPARE(stored.name, u"Short"_s);
    QCOMPARE(stored.order, (QList<int>{3, 2}));
    // Another count is another arrangement.
    f.save(u"Short"_s, {0, 1, 2});
    // Three entries make the id end in "-3", so it matches nothing stored and is added.
    QCOMPARE(f.cue().arrangements.size(), 2);
    QCOMPARE(f.chips().size(), 2);
    QVERIFY(f.dialog->findChild<QWidget*>(u"savedSection"_s)->isVisible());

    // A second engine is opened while the first still lives, so the arrangements must already have
    // been written by the save and not only when an engine closes.
    KelvaneEngine reopened;
    const ryx::Cue* cue = reopened.cueById(f.cueId);
    QVERIFY(cue);
    QCOMPARE(cue->arrangements.size(), 2);
    QCOMPARE(cue->arrangements.constFirst().order, (QList<int>{3, 2}));
    QCOMPARE(cue->arrangements.constLast().order, (QList<int>{0, 1, 2}));
}

void TestArrangements::collidingNamesBothStay()
{
    // Two names whose ids would be the same under the running hash.
    QHash<quint64, QString> seen;
    QString a;
    QString b;
    // The pair is searched for at run time, so the test does not depend on particular hash values.
    // There are only a million different keys, so a repeat must turn up after a million and one
    // names at the latest, and normally comes far sooner.
    for (int i = 0; b.isEmpty(); ++i) {
        const QString name = u"Set %1"_s.arg(i);
        const quint64 key = quint64(qHash(name, 0)) % 1000000u;
        if (seen.contains(key)) {
            // The earlier name is read before the insert below overwrites the entry with the same
            // key.
            a = seen.value(key);
            b = name;
        }
        seen.insert(key, name);
    }
    Fixture f;
    // Both orders have two entries, so the count part of the id is equal too and the ids really
    // clash.
    f.save(a, {0, 1});
    f.save(b, {2, 3});
    QCOMPARE(f.cue().arrangements.size(), 2);
    const ryx::Arrangement first = f.cue().arrangements.at(0);
    const ryx::Arrangement second = f.cue().arrangements.at(1);
    QCOMPARE(first.name, a);
    QCOMPARE(first.order, (QList<int>{0, 1}));
    QCOMPARE(second.name, b);
    QCOMPARE(second.order, (QList<int>{2, 3}));
    // The later name gets the shared id with "-2" added, for example "arr-234567-2" and
    // "arr-234567-2-2".
    QCOMPARE(second.id, first.id + u"-2"_s);
    // Each name again replaces its own.
    f.save(b, {1, 1});
    // Saved in the reverse order on purpose: a match by the computed id alone would let the second
    // name overwrite the first one's arrangement.
    f.save(a, {3, 3});
    QCOMPARE(f.cue().arrangements.size(), 2);
    QCOMPARE(f.cue().arrangements.at(0).order, (QList<int>{3, 3}));
    QCOMPARE(f.cue().arrangements.at(1).order, (QList<int>{1, 1}));
}

void TestArrangements::loadUpdateAndDelete()
{
    Fixture f;
    f.save(u"Tea & Coffee"_s, {0, 1});
    f.save(u"Long"_s, {0, 1, 2, 3});
    QList<QWidget*> chips = f.chips();
    QCOMPARE(chips.size(), 2);
    auto* load = chips.at(0)->findChild<QToolButton*>(u"loadArrangement"_s);
    // A single ampersand in a button text marks a shortcut letter, so it is doubled on the chip.
    // The name field below shows the name as it is.
    QCOMPARE(load->text(), u"Tea && Coffee"_s);
    QTest::mouseClick(load, Qt::LeftButton);
    QTest::qWait(0);
    const QString loadedId = f.cue().arrangements.at(0).id;
    QCOMPARE(f.dialog->editingArrangementId(), loadedId);
    QCOMPARE(f.saveButton()->text(), u"Update"_s);
    QCOMPARE(f.nameEdit()->text(), u"Tea & Coffee"_s);
    QCOMPARE(f.dialog->order(), (QList<int>{0, 1}));
    // Loading rebuilds the chips, so they are fetched again before their styles are read. The
    // tinted background marks the loaded one.
    chips = f.chips();
    QVERIFY(chips.at(0)->styleSheet().contains(u"rgba(200,16,46,0.25)"_s));
    QVERIFY(!chips.at(1)->styleSheet().contains(u"rgba(200,16,46,0.25)"_s));

    // Update keeps the id, even under a new name and length.
    f.save(u"Tea"_s, {3});
    QCOMPARE(f.cue().arrangements.size(), 2);
    // The id was made for two entries and another name. It stays although a new id would differ in
    // both parts, so updating does not leave a second copy behind.
    QCOMPARE(f.cue().arrangements.at(0).id, loadedId);
    QCOMPARE(f.cue().arrangements.at(0).name, u"Tea"_s);
    QCOMPARE(f.cue().arrangements.at(0).order, (QList<int>{0, 1, 3}));
    QCOMPARE(f.saveButton()->text(), u"Save Arrangement"_s);

    // Deleting another arrangement keeps the loaded one and its working order.
    QTest::mouseClick(f.chips().at(0)->findChild<QToolButton*>(u"loadArrangement"_s), Qt::LeftButton);
    // This entry is not saved. It makes the working order differ from the stored {0, 1, 3}, so a
    // reload during the delete below would show up as a lost 2.
    f.tap(2);
    QTest::mouseClick(f.chips().at(1)->findChild<QToolButton*>(u"removeArrangement"_s), Qt::LeftButton);
    QTest::qWait(0);
    QCOMPARE(f.cue().arrangements.size(), 1);
    QCOMPARE(f.dialog->order(), (QList<int>{0, 1, 3, 2}));
    QCOMPARE(f.dialog->editingArrangementId(), loadedId);
    QCOMPARE(f.chips().size(), 1);

    // Deleting the loaded one clears the editor and hides the empty section.
    QTest::mouseClick(f.chips().at(0)->findChild<QToolButton*>(u"removeArrangement"_s), Qt::LeftButton);
    QTest::qWait(0);
    QVERIFY(f.cue().arrangements.isEmpty());
    // The id has to go along with the order and the name; otherwise the next save would try to
    // update an arrangement that is no longer there.
    QVERIFY(f.dialog->editingArrangementId().isEmpty());
    QVERIFY(f.dialog->order().isEmpty());
    QVERIFY(f.nameEdit()->text().isEmpty());
    QCOMPARE(f.saveButton()->text(), u"Save Arrangement"_s);
    QVERIFY(f.chips().isEmpty());
    QVERIFY(!f.dialog->findChild<QWidget*>(u"savedSection"_s)->isVisible());
    QVERIFY(f.dialog->findChild<QLabel*>(u"orderHint"_s));
}

void TestArrangements::missingSlideSavedUnchanged()
{
    ryx::Cue cue = songCue(2);
    ryx::Arrangement stored;
    stored.id = u"arr-old"_s;
    stored.name = u"Old"_s;
    // The cue has slides 0 and 1 only, so 99 points at nothing.
    stored.order = {0, 99};
    cue.arrangements = {stored};
    Fixture f(cue);
    QVERIFY(f.dialog->findChild<QWidget*>(u"savedSection"_s)->isVisible());
    QTest::mouseClick(f.chips().at(0)->findChild<QToolButton*>(u"loadArrangement"_s), Qt::LeftButton);
    QTest::qWait(0);
    const QList<QFrame*> rows = f.rows();
    QCOMPARE(rows.size(), 2);
    // The entry keeps its place and its number, with a fixed text in place of label and summary.
    QCOMPARE(labelTexts(rows.at(1)), (QStringList{u"2"_s, u"(missing)"_s}));
    QTest::mouseClick(f.saveButton(), Qt::LeftButton);
    QCOMPARE(f.cue().arrangements.size(), 1);
    QCOMPARE(f.cue().arrangements.constFirst().id, u"arr-old"_s);
    // The stored index survives a load and a save untouched; dropping it would change the
    // arrangement just because someone opened it.
    QCOMPARE(f.cue().arrangements.constFirst().order, (QList<int>{0, 99}));
}

void TestArrangements::escapeWritesNothing()
{
    Fixture f;
    f.tap(0);
    f.typeName(u"Draft"_s);
    // Shortcuts work only in the active window, so the Escape key would do nothing before this.
    f.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.dialog.get()));
    QSignalSpy accepted(f.dialog.get(), &QDialog::accepted);
    QSignalSpy rejected(f.dialog.get(), &QDialog::rejected);
    QTest::keyClick(f.nameEdit(), Qt::Key_Escape);
    // Escape acts through the Close button and ends the dialog as accepted, whereas a plain
    // QDialog would reject. The spies prove that exactly one of the two signals comes.
    QTRY_COMPARE(accepted.size(), 1); // the shortcut animates the Close button's click
    QCOMPARE(rejected.size(), 0);
    QVERIFY(!f.dialog->isVisible());
    QVERIFY(f.cue().arrangements.isEmpty());
}

void TestArrangements::colorDots()
{
    const QImage red = ryx::colorDotPixmap(u"#C8102E"_s, 8).toImage();
    // In an 8 pixel dot, (4, 4) lies inside the disc and (0, 0) in the corner outside it.
    QCOMPARE(red.pixelColor(4, 4), QColor(200, 16, 46));
    QCOMPARE(red.pixelColor(0, 0).alpha(), 0); // round, on a clear ground
    const QImage none = ryx::colorDotPixmap(u"not a colour"_s, 8).toImage();
    // A text that is no colour, and an empty one below, give a faint white dot instead of none.
    QCOMPARE(none.pixelColor(4, 4), QColor(255, 255, 255, 90));
    QCOMPARE(ryx::colorDotPixmap(QString(), 8).toImage().pixelColor(4, 4), QColor(255, 255, 255, 90));
}

QTEST_MAIN(TestArrangements)
#include "tst_arrangements.moc"
