// The look editor on a real engine over a fresh library, driven with clicks and keys:
// what it stores when it opens, on a change of look, on Delete and Make Live; which
// values a card writes and which it leaves out; what Escape drops; the live marks; the
// wheel over the cards; and what a person sees of disabled rows and the live badge.
#include "editors/LookEditorDialog.h"
#include "editors/WheelGuard.h"

#include "common/DialogDriver.h"
#include <QTimer>
#include <QMessageBox>
#include "engine/EngineTestSupport.h"
#include "render/widgets/RyxSwitch.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The rebuilt cards' old widgets go at the next turn of the loop.
void settle()
{
    // processEvents() does not deliver deferred deletions, so they are sent first. Otherwise
    // findChildren() could still return widgets of the old cards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

template <class W>
W* withText(QWidget* parent, const QString& text)
{
    // isHidden() is true just for a widget that is itself hidden, not for one inside a hidden
    // parent. So a layer button in a collapsed card is still found, and
    // overrideStartsFromTheDefaults() can ask it for isVisibleTo().
    for (W* each : parent->findChildren<W*>())
        if (each->text() == text && !each->isHidden())
            return each;
    return nullptr;
}

// The card of the screen with this name.
QFrame* card(QWidget* dialog, const QString& screenName)
{
    // Old cards carry the same screen names, so they have to be gone before the search.
    settle();
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() != screenName || label->isHidden())
            continue;
        // Climbs from the name to the nearest ancestor that is exactly a QFrame. The cast alone
        // would also accept classes derived from QFrame, such as QLabel or QScrollArea, hence the
        // comparison of the meta-objects.
        for (QWidget* up = label->parentWidget(); up; up = up->parentWidget())
            if (auto* frame = qobject_cast<QFrame*>(up); frame && frame->metaObject() == &QFrame::staticMetaObject)
                return frame;
    }
    return nullptr;
}

// Per layer in the order shown: videoInput, background, slide, media, props, messages.
QList<QSlider*> sliders(QFrame* card)
{
    return card->findChildren<QSlider*>();
}

// The blend boxes are the grid's first box of each layer row; transition the second.
QList<QComboBox*> gridBoxes(QFrame* card)
{
    // With the theme box gone, layer n has its blend at 2n and its transition at 2n + 1. Props is
    // layer 4, so its boxes are 8 and 9; six layers give 12 boxes.
    QList<QComboBox*> boxes = card->findChildren<QComboBox*>();
    boxes.removeFirst(); // the card's theme box
    return boxes;
}

// Every control of a card as a person reads it, in order.
QStringList cardState(QFrame* card)
{
    // Flattens the card into strings, so two cards compare in one step and a mismatch can be read.
    // A slider at 37 in an unchecked row becomes "37 (off)".
    QStringList state;
    state << (card->findChild<RyxSwitch*>()->isChecked() ? u"override"_s : u"follows"_s);
    for (QComboBox* box : card->findChildren<QComboBox*>())
        state << box->currentText() + (box->isEnabled() ? u""_s : u" (off)"_s);
    for (QToolButton* button : card->findChildren<QToolButton*>())
        state << button->text() + (button->isChecked() ? u" on"_s : u" off"_s);
    for (QSlider* slider : sliders(card))
        state << QString::number(slider->value()) + (slider->isEnabled() ? u""_s : u" (off)"_s);
    for (QLabel* label : card->findChildren<QLabel*>())
        state << label->text() + (label->isEnabled() ? u""_s : u" (off)"_s);
    return state;
}

QStringList listTexts(QWidget* dialog)
{
    // The texts are as displayed, so the active look's entry includes its "   LIVE" mark.
    auto* list = dialog->findChild<QListWidget*>();
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

void clickRow(QWidget* dialog, int row)
{
    // An item view takes its mouse events on the viewport, and visualItemRect() is in viewport
    // coordinates. Choosing another look may replace cards, hence the settle() after the click.
    auto* list = dialog->findChild<QListWidget*>();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    settle();
}

void retypeName(QWidget* dialog, const QString& name)
{
    // Uses keys because setText() would not send textEdited as typing does. The Backspace empties
    // the field even when the new name is empty.
    auto* field = dialog->findChild<QLineEdit*>();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, name);
}

Look look(const QString& id, const QString& name)
{
    // Sets just the id and the name; the rest stays at the defaults of Look.
    Look result;
    result.id = id;
    result.name = name;
    return result;
}

// The slider moved with the keyboard, as a person does: Home, then Right to the value.
void slideTo(QSlider* slider, int value)
{
    // Home goes to the minimum and each Right adds one step, so 37 presses give 37 on a slider
    // that starts at 0 with a step of 1. The slider must be enabled, or it takes neither the focus
    // nor the keys.
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_Home);
    for (int i = 0; i < value; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
}

void wheelOver(QWidget* widget, int deltaY)
{
    // A delta of -120 is one notch of an ordinary wheel turned towards the user, which scrolls
    // down. The event is sent straight to the widget, so the mouse pointer's real position does
    // not matter.
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, deltaY), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

int accentPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts clearly red pixels by adding the condition as 0 or 1: a colour of 200, 40, 60
            // counts, while a grey of 200, 200, 200 does not.
            count += c.red() > 120 && c.green() < 70 && c.blue() < 90;
        }
    return count;
}

} // namespace

// Each test and data row starts with an empty library and its own engine, puts looks in through
// the engine, opens the dialog with open() and reads the result back from the engine. The dialog
// gets a bare pointer to the engine, so a dialog has to be gone before its engine: locals end
// before cleanup() runs, and tests that restart the engine end their dialog first.
class LooksTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<KelvaneEngine> m_engine;
    std::unique_ptr<LookEditorDialog> open()
    {
        // Built without a parent, so the unique_ptr is the sole owner. settle() lets the first
        // layout finish before a test looks for cards.
        auto dialog = std::make_unique<LookEditorDialog>(m_engine.get(), nullptr);
        dialog->show();
        settle();
        return dialog;
    }
    QString screenName(int index) const { return m_engine->screenModel.screens.at(index).name; }

private slots:
    void initTestCase() { enginetest::useApplicationNames(); }
    void init()
    {
        // The library is emptied before the engine is built, since the engine comes up with its
        // store already open. The checks below are what the tests rely on: no looks, screens 0 and
        // 1, and a theme at index 1.
        enginetest::resetLibrary();
        m_engine = std::make_unique<KelvaneEngine>();
        QVERIFY(m_engine->store.isOpen());
        QVERIFY(m_engine->looks.isEmpty());
        QVERIFY(m_engine->screenModel.screens.size() >= 2);
        QVERIFY(m_engine->themes.size() >= 2);
    }
    void cleanup() { m_engine.reset(); }

    void emptyLibraryStoresOneNewLook()
    {
        {
            // Opening alone stores the look. It is already in the engine here, before any click,
            // and the Escape below does not take it back.
            auto dialog = open();
            QCOMPARE(m_engine->looks.size(), 1);
            QCOMPARE(m_engine->looks.first().name, u"New Look"_s);
            // Eight uppercase hexadecimal digits, for example 0A1B2C3D.
            QVERIFY(QRegularExpression(u"^[0-9A-F]{8}$"_s).match(m_engine->looks.first().id).hasMatch());
            QCOMPARE(listTexts(dialog.get()), QStringList{u"New Look"_s});
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        }
        // In the store, not only in memory.
        const QString id = m_engine->looks.first().id;
        // The old engine goes first. Assigning directly would build the second one while the first
        // still had the store open.
        m_engine.reset();
        m_engine = std::make_unique<KelvaneEngine>();
        QCOMPARE(m_engine->looks.size(), 1);
        QCOMPARE(m_engine->looks.first().id, id);
    }

    void changingLookSavesTheOneLeft()
    {
        // The order of these calls is the order of the list: Alpha is row 0, on which the dialog
        // opens, and Beta is row 1.
        m_engine->upsertLook(look(u"A"_s, u"Alpha"_s));
        m_engine->upsertLook(look(u"B"_s, u"Beta"_s));
        auto dialog = open();
        retypeName(dialog.get(), u"Renamed"_s);
        QCOMPARE(m_engine->looks.first().name, u"Alpha"_s); // typing alone commits nothing
        // The click commits the look being left and loads the next one, so "Renamed" reaches the
        // engine while the field turns to "Beta".
        clickRow(dialog.get(), 1);
        QCOMPARE(m_engine->looks.first().name, u"Renamed"_s);
        QCOMPARE(dialog->findChild<QLineEdit*>()->text(), u"Beta"_s);
        // A blank name keeps the old one.
        retypeName(dialog.get(), u"   "_s);
        QTest::mouseClick(withText<QPushButton>(dialog.get(), u"Save"_s), Qt::LeftButton);
        QCOMPARE(m_engine->looks.at(1).name, u"Beta"_s);
        QCOMPARE(listTexts(dialog.get()), (QStringList{u"Renamed"_s, u"Beta"_s}));
    }

    // The dialog does not stay without a look: deleting the only one brings a "New Look", while
    // deleting one of two leaves the other.
    void deleteLook_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("looksBefore");
        QTest::addColumn<QStringList>("namesAfter");
        QTest::newRow("No keeps it") << u"No"_s << 1 << QStringList{u"Alpha"_s};
        QTest::newRow("the only look, Yes") << u"Yes"_s << 1 << QStringList{u"New Look"_s};
        QTest::newRow("one of two, Yes") << u"Yes"_s << 2 << QStringList{u"Beta"_s};
    }
    void deleteLook()
    {
        QFETCH(QString, answer);
        QFETCH(int, looksBefore);
        QFETCH(QStringList, namesAfter);
        m_engine->upsertLook(look(u"A"_s, u"Alpha"_s));
        if (looksBefore > 1)
            m_engine->upsertLook(look(u"B"_s, u"Beta"_s));
        m_engine->setActiveLook(u"A"_s);
        auto dialog = open();
        retypeName(dialog.get(), u"Unsaved"_s); // the look going is not saved first
        test::DialogDriver driver;
        // Arranged before the click on Delete, because the question is answered while that click
        // is still being handled.
        driver.clickButton(answer);
        QTest::mouseClick(withText<QPushButton>(dialog.get(), u"Delete"_s), Qt::LeftButton);
        QVERIFY(driver.waitAnswered());
        // The question names the look as stored, although the field already reads "Unsaved".
        QCOMPARE(driver.seen(), QStringList{u"Delete “Alpha”? This cannot be undone."_s});
        settle();
        QStringList names;
        for (const Look& each : std::as_const(m_engine->looks))
            names.append(each.name);
        QCOMPARE(names, namesAfter);
        QCOMPARE(listTexts(dialog.get()).size(), namesAfter.size());
        // No leaves the typed text in the field. Yes loads the look that took the place of the
        // deleted one.
        QCOMPARE(dialog->findChild<QLineEdit*>()->text(), answer == u"No"_s ? u"Unsaved"_s : namesAfter.first());
        // The deleted look was the active one, so Yes leaves no look active; the remaining or new
        // look does not take over.
        QCOMPARE(m_engine->activeLookId.isEmpty(), answer == u"Yes"_s);
        // The replacement is a look of its own and does not reuse the id of the deleted one.
        if (answer == u"Yes"_s && looksBefore == 1)
            QVERIFY(m_engine->looks.first().id != u"A"_s);
    }

    void deleteQuestionShowsMarkupAsTyped()
    {
        m_engine->upsertLook(look(u"A"_s, u"<b>Alpha</b>"_s));
        auto dialog = open();
        // Starts with a value other than the expected one, so the comparison fails if the lambda
        // never gets to the box.
        Qt::TextFormat format = Qt::AutoText;
        QString shown;
        // The timer fires once the message box runs its own event loop, inside the mouseClick()
        // below. It has to be set first, because that call does not return until the box is
        // closed.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            format = box->textFormat();
            shown = box->text();
            box->button(QMessageBox::No)->click();
        });
        QTest::mouseClick(withText<QPushButton>(dialog.get(), u"Delete"_s), Qt::LeftButton);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(shown, u"Delete “<b>Alpha</b>”? This cannot be undone."_s);
    }

    void overrideStartsFromTheDefaults()
    {
        auto dialog = open();
        QFrame* screen = card(dialog.get(), screenName(0));
        QVERIFY(screen);
        auto* override = screen->findChild<RyxSwitch*>();
        QVERIFY(!override->isChecked());
        // isVisibleTo() tells whether the button would show once the dialog does, so the answer
        // depends on the hidden parents in the card and not on the state of the window.
        QVERIFY(!withText<QToolButton>(screen, u"slide"_s)->isVisibleTo(dialog.get()));
        QTest::mouseClick(override, Qt::LeftButton);
        QVERIFY(override->isChecked());
        const QStringList keys = {u"videoInput"_s, u"background"_s, u"slide"_s,
                                  u"media"_s,      u"props"_s,      u"messages"_s};
        for (const QString& key : keys) {
            QToolButton* button = withText<QToolButton>(screen, key);
            QVERIFY2(button && button->isVisibleTo(dialog.get()), qPrintable(key));
            // A fresh override has five of the six layers checked; videoInput is the one that
            // starts off.
            QCOMPARE(button->isChecked(), key != u"videoInput"_s);
        }
        for (QSlider* slider : sliders(screen))
            QCOMPARE(slider->value(), 100);
        const QList<QComboBox*> boxes = gridBoxes(screen);
        QCOMPARE(boxes.size(), 12);
        // Even places hold the blend boxes and odd places the transition boxes, as in gridBoxes().
        for (int i = 0; i < boxes.size(); ++i)
            QCOMPARE(boxes.at(i)->currentText(), i % 2 == 0 ? u"normal"_s : u"Cut"_s);
        QTest::mouseClick(withText<QPushButton>(dialog.get(), u"Save"_s), Qt::LeftButton);
        const auto stored = m_engine->looks.first().assignmentFor(m_engine->screenModel.screens.at(0).id);
        QVERIFY(stored);
        QVERIFY(stored->visibleLayers == kBaseLayerSet);
        // Values at their defaults (100 %, normal, Cut) are not written, so the maps stay empty
        // although the card shows a value for each layer.
        QVERIFY(stored->layerOpacity.isEmpty());
        QVERIFY(stored->layerBlend.isEmpty());
        QVERIFY(stored->layerTransition.isEmpty());
        QVERIFY(stored->themeID.isEmpty());
        // Just the screen with the override gets an entry; the others follow the defaults by
        // having none.
        QCOMPARE(m_engine->looks.first().screenAssignments.size(), 1);
    }

    void cardWritesOnlyWhatDiffersFromTheDefaults()
    {
        const QString screenId = m_engine->screenModel.screens.at(0).id;
        Look start = look(u"A"_s, u"Alpha"_s);
        LookScreenAssignment assignment;
        // Mask and Announcements have no row on the card, the theme id matches no theme and
        // "gone-screen" matches no screen. The save below must drop all four.
        assignment.visibleLayers = {Layer::Slide, Layer::Mask, Layer::Announcements, Layer::Media};
        assignment.themeID = u"no-such-theme"_s;
        assignment.layerOpacity.insert(Layer::Media, 0.5);
        start.screenAssignments.insert(screenId, assignment);
        start.screenAssignments.insert(u"gone-screen"_s, LookScreenAssignment());
        start.globalThemeID = m_engine->themes.at(1).id;
        m_engine->upsertLook(start);
        auto dialog = open();
        auto* globalBox = dialog->findChildren<QComboBox*>().first();
        QCOMPARE(globalBox->currentText(), m_engine->themes.at(1).name);
        QVERIFY(withText<QLabel>(dialog.get(), u"Every screen uses this theme, whatever the cue says. A screen with its own theme below still wins."_s));
        QFrame* screen = card(dialog.get(), screenName(0));
        QVERIFY(screen->findChild<RyxSwitch*>()->isChecked());
        // An unknown theme id falls back to the first entry, which is why the saved themeID is
        // empty further down.
        QCOMPARE(screen->findChildren<QComboBox*>().first()->currentIndex(), 0); // unknown theme
        QList<QSlider*> row = sliders(screen);
        QCOMPARE(row.at(3)->value(), 50); // media
        QCOMPARE(withText<QLabel>(screen, u"50%"_s) != nullptr, true);

        slideTo(row.at(2), 37); // slide at 37 %
        QVERIFY(withText<QLabel>(screen, u"37%"_s));
        slideTo(row.at(3), 100); // media back to 100 %: not stored
        QList<QComboBox*> boxes = gridBoxes(screen);
        // Slide is layer 2, so its blend box is at 4.
        boxes.at(2 * 2)->setCurrentIndex(1); // slide blend: multiply
        // props set, then unchecked: its values are kept and stored.
        QToolButton* props = withText<QToolButton>(screen, u"props"_s);
        // Props is not among the visible layers, so its slider is disabled. The layer has to be
        // checked before the keys in slideTo() have any effect.
        QVERIFY(!props->isChecked());
        QVERIFY(!row.at(4)->isEnabled());
        QTest::mouseClick(props, Qt::LeftButton);
        slideTo(row.at(4), 20);
        boxes.at(2 * 4 + 1)->setCurrentIndex(2); // props transition: Crossfade
        QTest::mouseClick(props, Qt::LeftButton);
        QTest::mouseClick(withText<QToolButton>(screen, u"background"_s), Qt::LeftButton);
        // The first entry means no global theme; the label below changes to say so and the saved
        // globalThemeID is empty.
        globalBox->setCurrentIndex(0);
        QVERIFY(withText<QLabel>(dialog.get(), u"Every screen follows its own setting below."_s));
        QTest::mouseClick(withText<QPushButton>(dialog.get(), u"Save"_s), Qt::LeftButton);

        const Look saved = m_engine->looks.first();
        QVERIFY(saved.globalThemeID.isEmpty());
        QCOMPARE(saved.screenAssignments.keys(), QStringList{screenId}); // the gone screen dropped
        const LookScreenAssignment out = saved.screenAssignments.value(screenId);
        QVERIFY(out.themeID.isEmpty());
        // Slide and Media were there from the start and Background was clicked on. Props went on
        // and off again, and Mask and Announcements were dropped because the card does not show
        // them.
        QVERIFY((out.visibleLayers == LayerSet{Layer::Slide, Layer::Media, Layer::Background}));
        // The sliders at 37 and 20 are stored as 0.37 and 0.2. Media began at 0.5 and has no entry
        // after its return to 100 %. Props keeps its value although the layer is unchecked.
        QCOMPARE(out.layerOpacity, (QMap<Layer, double>{{Layer::Slide, 0.37}, {Layer::Props, 0.2}}));
        QCOMPARE(out.layerBlend, (QMap<Layer, LayerBlend>{{Layer::Slide, LayerBlend::Multiply}}));
        QCOMPARE(out.layerTransition, (QMap<Layer, LayerTransition>{{Layer::Props, LayerTransition::Crossfade}}));
        // The unchecked layer's controls are there but not usable.
        QVERIFY(!row.at(4)->isEnabled());
        QVERIFY(!boxes.at(2 * 4)->isEnabled());
        QVERIFY(row.at(2)->isEnabled());
    }

    void escapeKeepsOnlyTheLastCommit()
    {
        m_engine->upsertLook(look(u"A"_s, u"Alpha"_s));
        auto dialog = open();
        retypeName(dialog.get(), u"First"_s);
        QTest::mouseClick(withText<QPushButton>(dialog.get(), u"Save"_s), Qt::LeftButton);
        retypeName(dialog.get(), u"Second"_s);
        QTest::mouseClick(card(dialog.get(), screenName(0))->findChild<RyxSwitch*>(), Qt::LeftButton);
        // Created after the Save, so it counts what Escape causes and not the earlier commit.
        QSignalSpy looksChanged(m_engine.get(), &KelvaneEngine::looksChanged);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(looksChanged.count(), 0);
        QCOMPARE(m_engine->looks.first().name, u"First"_s);
        // The override was switched on after the Save, so it is dropped together with the name
        // "Second".
        QVERIFY(m_engine->looks.first().screenAssignments.isEmpty());
        // Close commits.
        auto again = open();
        retypeName(again.get(), u"Third"_s);
        QTest::mouseClick(withText<QPushButton>(again.get(), u"Close"_s), Qt::LeftButton);
        QCOMPARE(again->result(), int(QDialog::Accepted));
        QCOMPARE(m_engine->looks.first().name, u"Third"_s);
    }

    void liveMarksFollowOnlyTheActiveLook()
    {
        m_engine->upsertLook(look(u"A"_s, u"Alpha"_s));
        m_engine->upsertLook(look(u"B"_s, u"Beta"_s));
        m_engine->upsertLook(look(u"C"_s, u"Gamma"_s));
        m_engine->setActiveLook(u"A"_s);
        // The live cue names Beta while Alpha is the active look. The two differ on purpose, so
        // the marks show which of them they follow.
        Cue cue = enginetest::namedCue(0, 1);
        cue.lookID = u"B"_s;
        m_engine->appendCue(cue);
        m_engine->goLiveAt(0, 0);
        QCOMPARE(m_engine->liveCueLookId(), u"B"_s);

        auto dialog = open();
        QCOMPARE(listTexts(dialog.get()), (QStringList{u"Alpha   LIVE"_s, u"Beta"_s, u"Gamma"_s}));
        // Begins with the first label so that badge is not null if no label has the text; the loop
        // then looks for the real one.
        QLabel* badge = dialog->findChildren<QLabel*>().value(0);
        for (QLabel* each : dialog->findChildren<QLabel*>())
            if (each->text() == u"ON SCREEN NOW"_s)
                badge = each;
        QPushButton* makeLive = withText<QPushButton>(dialog.get(), u"Make Live"_s);
        QVERIFY(badge->isVisible());
        QVERIFY(!makeLive->isEnabled());
        // Measured while the badge is shown and kept in dialog coordinates, so the same spot can
        // be grabbed again after the badge is hidden.
        const QRect badgeArea(badge->mapTo(dialog.get(), QPoint()), badge->size());
        QVERIFY(accentPixels(dialog->grab(badgeArea).toImage()) > 0);

        clickRow(dialog.get(), 1); // named by the live cue only
        QVERIFY(!badge->isVisible());
        QVERIFY(makeLive->isEnabled());
        // The same rectangle has no red left, so the badge is gone from the picture and not just
        // reported as hidden.
        QCOMPARE(accentPixels(dialog->grab(badgeArea).toImage()), 0);

        QSignalSpy activeChanged(m_engine.get(), &KelvaneEngine::activeLookChanged);
        clickRow(dialog.get(), 2);
        QTest::mouseClick(makeLive, Qt::LeftButton);
        // One click gives one signal. The LIVE mark moves from Alpha to Gamma in the open dialog,
        // without opening it again.
        QCOMPARE(activeChanged.count(), 1);
        QCOMPARE(m_engine->activeLookId, u"C"_s);
        QCOMPARE(listTexts(dialog.get()), (QStringList{u"Alpha"_s, u"Beta"_s, u"Gamma   LIVE"_s}));
        QVERIFY(badge->isVisible());
        QVERIFY(!makeLive->isEnabled());
    }

    void longNameStoredAndListed()
    {
        // Five of the 10000 letters are replaced by the five characters of "Long ", so the length
        // stays 10000 and the name has a recognisable start with a space in it.
        const QString name = QString(10000, u'x').replace(0, 5, u"Long "_s);
        m_engine->upsertLook(look(u"A"_s, u"Alpha"_s));
        auto dialog = open();
        auto* field = dialog->findChild<QLineEdit*>();
        field->setMaxLength(32767); // QLineEdit's own limit, above the name
        // Pasted through the clipboard, which takes the user's way into the field without 10000
        // separate key events.
        QApplication::clipboard()->setText(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text().size(), 10000);
        QTest::mouseClick(withText<QPushButton>(dialog.get(), u"Save"_s), Qt::LeftButton);
        QCOMPARE(m_engine->looks.first().name, name);
        QCOMPARE(listTexts(dialog.get()), QStringList{name});
        // The dialog goes before the engine it points to. The new engine then has to read the name
        // back from the store.
        dialog.reset();
        m_engine.reset();
        m_engine = std::make_unique<KelvaneEngine>();
        QCOMPARE(m_engine->looks.first().name, name);
    }

    // A look for the screens already shown takes over their cards, which read and draw as
    // they do in a dialog opened on that look.
    void otherLookOnTheCardsAsOpenedOnIt_data()
    {
        // The first row opens on the plain look and clicks over to the one with settings; the
        // second goes the other way and would show values left behind on the cards.
        QTest::addColumn<bool>("settingsSecond");
        QTest::newRow("settings over the defaults") << true;
        QTest::newRow("the defaults over settings") << false;
    }
    void otherLookOnTheCardsAsOpenedOnIt()
    {
        QFETCH(bool, settingsSecond);
        Look set = look(u"S"_s, u"Set"_s);
        LookScreenAssignment assignment;
        assignment.themeID = m_engine->themes.at(1).id;
        // Turns on VideoInput, which is off by default, and leaves out layers that are on by
        // default, so the checks differ from a fresh card in both directions.
        assignment.visibleLayers = {Layer::VideoInput, Layer::Slide};
        assignment.layerOpacity.insert(Layer::Slide, 0.37);
        assignment.layerBlend.insert(Layer::Slide, LayerBlend::Multiply);
        assignment.layerTransition.insert(Layer::VideoInput, LayerTransition::Fade);
        set.screenAssignments.insert(m_engine->screenModel.screens.at(0).id, assignment);
        // The second screen has an entry that sets nothing, so its override is on with the values
        // an empty assignment gives.
        set.screenAssignments.insert(m_engine->screenModel.screens.at(1).id, LookScreenAssignment());
        const Look plain = look(u"P"_s, u"Plain"_s);
        const Look first = settingsSecond ? plain : set;
        m_engine->upsertLook(first);
        m_engine->upsertLook(settingsSecond ? set : plain);

        QStringList shown;
        QImage shownImage;
        {
            auto dialog = open();
            const QList<QFrame*> before{card(dialog.get(), screenName(0)), card(dialog.get(), screenName(1))};
            clickRow(dialog.get(), 1);
            // The same pointers mean that the cards were refilled and not rebuilt. The comparison
            // below then really tests that no value of the first look remains.
            QCOMPARE(card(dialog.get(), screenName(0)), before.at(0)); // the same cards
            for (int i = 0; i < 2; ++i)
                shown << cardState(card(dialog.get(), screenName(i)));
            // The parent of a card holds the cards of both screens, so one picture covers them
            // together.
            shownImage = before.at(0)->parentWidget()->grab().toImage();
        }
        // With the first look removed, the new dialog opens directly on the second. The earlier
        // dialog has already ended with its block.
        m_engine->removeLook(first.id);
        auto dialog = open();
        QStringList expected;
        for (int i = 0; i < 2; ++i)
            expected << cardState(card(dialog.get(), screenName(i)));
        QCOMPARE(shown, expected);
        // Compares pixel by pixel, which also catches differences in drawing that cardState() does
        // not read.
        QCOMPARE(shownImage, card(dialog.get(), screenName(0))->parentWidget()->grab().toImage());
    }

    void uncheckedLayerRowDrawnDisabled()
    {
        auto dialog = open();
        QFrame* screen = card(dialog.get(), screenName(0));
        QTest::mouseClick(screen->findChild<RyxSwitch*>(), Qt::LeftButton);
        const QList<QSlider*> row = sliders(screen);
        // videoInput starts unchecked, background and slide checked; all at 100 %.
        const QImage off = row.at(0)->grab().toImage();
        const QImage onA = row.at(1)->grab().toImage();
        const QImage onB = row.at(2)->grab().toImage();
        // Two enabled rows with the same value draw alike, so the position in the card makes no
        // difference. What sets the first row apart below is then its disabled state.
        QCOMPARE(onA, onB);
        QVERIFY(off != onA);
        QTest::mouseClick(withText<QToolButton>(screen, u"videoInput"_s), Qt::LeftButton);
        QCOMPARE(row.at(0)->grab().toImage(), onA);
    }

    void wheelOverCardsScrollsAndMovesNoSlider()
    {
        // Four more screens, each given an override below, make the cards taller than the dialog
        // at its minimum size. Without that there would be nothing to scroll.
        for (int i = 0; i < 4; ++i) {
            Screen extra;
            extra.id = u"extra-%1"_s.arg(i);
            extra.name = u"Extra %1"_s.arg(i);
            m_engine->screenModel.screens.append(extra);
        }
        Look start = look(u"A"_s, u"Alpha"_s);
        for (const Screen& screen : std::as_const(m_engine->screenModel.screens))
            start.screenAssignments.insert(screen.id, LookScreenAssignment());
        m_engine->upsertLook(start);
        m_engine->upsertLook(look(u"B"_s, u"Beta"_s));
        auto dialog = open();
        dialog->resize(dialog->minimumSize());
        // Over to the other look and back: the rebuilt cards are guarded too.
        clickRow(dialog.get(), 1);
        clickRow(dialog.get(), 0);
        auto* scroll = dialog->findChild<QScrollArea*>();
        QScrollBar* bar = scroll->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0); // once the cards' layout has reached the scroll area
        QFrame* screen = card(dialog.get(), screenName(0));
        const QList<QSlider*> row = sliders(screen);
        // The guard lets a focused control take the wheel, so the test is valid only while the
        // slider has no focus.
        QVERIFY(!row.at(1)->hasFocus());
        // Both belong to the background row: its slider, and at 2 its blend box. The explicit list
        // type is needed because the two pointers differ in type.
        for (QWidget* control : std::initializer_list<QWidget*>{row.at(1), gridBoxes(screen).at(2)}) {
            // Back to the top for each control, so there is room to scroll down both times.
            bar->setValue(0);
            const int before = bar->value();
            wheelOver(control, -120);
            QVERIFY(bar->value() > before);
        }
        QCOMPARE(row.at(1)->value(), 100);
        QCOMPARE(gridBoxes(screen).at(2)->currentIndex(), 0);
        QTest::mouseClick(withText<QPushButton>(dialog.get(), u"Save"_s), Qt::LeftButton);
        // The wheel left no trace in what is saved either: sliders still at 100 % write no
        // opacity.
        QVERIFY(m_engine->looks.first().screenAssignments.first().layerOpacity.isEmpty());
    }

    // Three cases for each of three kinds give nine rows. With focus the value moves and the area
    // stays put; without focus the area scrolls instead; without focus and without a scroll area,
    // nothing moves.
    void wheelGuard_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("inScrollArea");
        QTest::addColumn<bool>("valueMoves");
        QTest::addColumn<bool>("scrolls");
        for (const QString& kind : {u"spin"_s, u"combo"_s, u"slider"_s}) {
            QTest::newRow(qPrintable(kind + u" unfocused"_s)) << kind << false << true << false << true;
            QTest::newRow(qPrintable(kind + u" focused"_s)) << kind << true << true << true << false;
            QTest::newRow(qPrintable(kind + u" outside a scroll area"_s)) << kind << false << false << false << false;
        }
    }
    void wheelGuard()
    {
        QFETCH(QString, kind);
        QFETCH(bool, focused);
        QFETCH(bool, inScrollArea);
        QFETCH(bool, valueMoves);
        QFETCH(bool, scrolls);
        QWidget window;
        auto* outer = new QVBoxLayout(&window);
        auto* scroll = new QScrollArea;
        scroll->setFixedHeight(100);
        auto* content = new QWidget;
        // Content of 1000 in an area 100 high leaves plenty to scroll.
        content->setMinimumHeight(1000);
        auto* column = new QVBoxLayout(content);
        QWidget* control = nullptr;
        // Reads the value of whichever control is built, so the checks at the end need not know
        // its type.
        std::function<int()> value;
        if (kind == u"spin"_s) {
            auto* spin = new QSpinBox;
            spin->setRange(0, 100);
            // Each control starts between its limits, so a step in either direction would show.
            spin->setValue(50);
            value = [spin] { return spin->value(); };
            control = spin;
        } else if (kind == u"combo"_s) {
            auto* combo = new QComboBox;
            combo->addItems({u"a"_s, u"b"_s, u"c"_s});
            combo->setCurrentIndex(1);
            value = [combo] { return combo->currentIndex(); };
            control = combo;
        } else {
            auto* slider = new QSlider(Qt::Horizontal);
            slider->setRange(0, 100);
            slider->setValue(50);
            value = [slider] { return slider->value(); };
            control = slider;
        }
        control->setFocusPolicy(Qt::WheelFocus); // the guard makes it StrongFocus
        (inScrollArea ? column : outer)->addWidget(control);
        column->addStretch();
        scroll->setWidget(content);
        outer->addWidget(scroll);
        // Gets just the window, so the changed focus policy below shows that the guard reaches
        // controls nested inside it.
        WheelGuard::installOn(&window);
        WheelGuard::installOn(nullptr); // nothing to guard, nothing done
        QCOMPARE(control->focusPolicy(), Qt::StrongFocus);
        window.show();
        // hasFocus() is true only in the active window, so the focus is set after activation and
        // then checked before the wheel turns.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        if (focused)
            control->setFocus();
        else
            scroll->setFocus(); // the window's first control takes the focus on activation
        QCOMPARE(control->hasFocus(), focused);
        const int before = value();
        const int barBefore = scroll->verticalScrollBar()->value();
        wheelOver(control, -120);
        // Both effects are checked in each row, so a wheel turn that moved the value and also
        // scrolled the area would fail.
        QCOMPARE(value() != before, valueMoves);
        QCOMPARE(scroll->verticalScrollBar()->value() != barBefore, scrolls);
    }
};

QTEST_MAIN(LooksTest)
#include "tst_looks.moc"
