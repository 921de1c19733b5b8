// The cue form driven with real keys and clicks, its result read back from the engine and
// from a fresh engine on the same store.
#include "../engine/EngineTestSupport.h"
#include "common/WidgetsByText.h"

#include "dialogs/AddCueDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using ryx::test::withPlaceholder;
using ryx::test::withText;
using namespace ryx;

namespace {

// "text:line|line", "scripture <reference> <translation>:verse|verse", "image:<source>".
QString slideSummary(const Slide& slide)
{
    // Each form names just the fields that matter to its kind, so two slides that differ in id,
    // label, colour or disabled flag give the same summary; tests that care about those compare
    // them separately. Kinds other than Scripture and Image fall to the text form.
    switch (slide.kind) {
    case SlideKind::Scripture:
        // The three-argument arg() fills the places in one pass, so a percent sign in the
        // reference is not expanded again. An empty translation leaves its space behind, hence the
        // expected "scripture Ps 23 :The Lord|is my shepherd".
        return u"scripture %1 %2:%3"_s.arg(slide.reference, slide.translation, slide.verses.join(u'|'));
    case SlideKind::Image:
        return u"image:"_s + slide.source;
    default:
        return u"text:"_s + slide.lines.join(u'|');
    }
}

// Keeps the slide order, so one list comparison covers count, order and content.
QStringList slideSummaries(const QList<Slide>& slides)
{
    QStringList result;
    for (const Slide& slide : slides)
        result.append(slideSummary(slide));
    return result;
}

// Ids in slide order. Compared before and after a save, they tell a slide updated in place from
// one built anew with the same text.
QStringList slideIds(const QList<Slide>& slides)
{
    QStringList result;
    for (const Slide& slide : slides)
        result.append(slide.id);
    return result;
}

// Types the text key by key; a line feed is the Return key.
void typeText(QWidget* widget, const QString& text)
{
    // An empty text splits into a single empty line, so no key is sent. "A\n\n\nB" splits into A,
    // two empty lines and B: A, three Returns, B.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return goes in front of each line but the first, so no stray line feed ends the text.
        if (i > 0)
            QTest::keyClick(widget, Qt::Key_Return);
        if (!lines.at(i).isEmpty())
            QTest::keyClicks(widget, lines.at(i));
    }
}

// Clears the field with Ctrl+A and Delete instead of a setter, so the widget sees the same edits a
// person makes. It serves both the title field and the spin box.
void replaceText(QWidget* widget, const QString& text)
{
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_Delete);
    typeText(widget, text);
}

void click(QWidget* widget)
{
    // QVERIFY returns from this helper only: a null widget is recorded as a failure, and the
    // calling test goes on to its next statement.
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The form's controls, found as a person finds them: by caption, placeholder and order.
struct Form {
    // Looks the controls up once, so the dialog must be fully built first and must outlive the
    // form. A control that is not there becomes null instead of failing here, which lets tests
    // assert absence. The editors and spin boxes are told apart by child order: slides before
    // verses, advance seconds before switcher input.
    explicit Form(AddCueDialog& dialog)
        : title(withPlaceholder(&dialog, u"Untitled"_s))
        , kind(dialog.findChild<QComboBox*>())
        , text(withText<QToolButton>(&dialog, u"Text"_s))
        , scripture(withText<QToolButton>(&dialog, u"Scripture"_s))
        , slides(dialog.findChildren<QPlainTextEdit*>().value(0))
        , verses(dialog.findChildren<QPlainTextEdit*>().value(1))
        , reference(withPlaceholder(&dialog, u"John 3:16"_s))
        , translation(withPlaceholder(&dialog, u"KJV"_s))
        , advance(withText<QCheckBox>(&dialog, u"Auto-advance after"_s))
        , advanceSeconds(dialog.findChildren<QSpinBox*>().value(0))
        , switcher(withText<QCheckBox>(&dialog, u"Cut the ATEM to input"_s))
        , switcherInput(dialog.findChildren<QSpinBox*>().value(1))
        , cancel(withText<QPushButton>(&dialog, u"Cancel"_s))
        , addButton(withText<QPushButton>(&dialog, u"Add Cue"_s))
        , saveButton(withText<QPushButton>(&dialog, u"Save Cue"_s))
    {
    }

    // Home, then Down to the entry: the keys a person would press on the closed list.
    void chooseKind(int index) const
    {
        // The index is the row in the list, not the CueKind value. Home makes the start
        // independent of the current row; index 3, for example, is Home and three Downs, which
        // lands on Sermon.
        kind->setFocus();
        QTest::keyClick(kind, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(kind, Qt::Key_Down);
    }

    QLineEdit* title;
    QComboBox* kind;
    QToolButton* text;
    QToolButton* scripture;
    // Editor of the Text layout; it and the verses editor swap visibility when the layout buttons
    // are clicked.
    QPlainTextEdit* slides;
    QPlainTextEdit* verses;
    QLineEdit* reference;
    QLineEdit* translation;
    QCheckBox* advance;
    QSpinBox* advanceSeconds;
    // Null when switcher control was off while the dialog was being built.
    QCheckBox* switcher;
    QSpinBox* switcherInput;
    QPushButton* cancel;
    // Null in edit mode, where saveButton takes its place.
    QPushButton* addButton;
    QPushButton* saveButton;
};

// Uses show() and not exec(), so the test keeps control, drives the dialog itself and reads
// result() afterwards. False means the window was not exposed in time.
bool showDialog(QDialog& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// Reads the cue through a second engine, which shows what reached the store and not what the first
// engine holds in memory. It returns a copy because the found cue belongs to the local engine,
// gone on return. An unknown id gives a default Cue.
Cue storedCue(const QString& id)
{
    KelvaneEngine fresh;
    const Cue* cue = fresh.cueById(id);
    return cue ? *cue : Cue();
}

} // namespace

// The tests share no members. Each fills an engine of its own, opens the dialog on it, drives the
// dialog through Form and then compares the engine's cues; where the saved state matters, a fresh
// engine is asked too.
class CueEditorTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first engine and the first QSettings(), because a
    // default-constructed QSettings picks its store by the application's names.
    void initTestCase() { enginetest::useApplicationNames(); }
    // Runs before each data row as well as each plain test. The tests count cues exactly, such as
    // 2 after one append and one add, so a cue left over from an earlier row would break them.
    void init() { enginetest::resetLibrary(); }

    // QtTest pairs a test with the slot of the same name plus _data and runs it once per row, so
    // both names must change together.
    void addModeBuildsTheCue_data();
    void addModeBuildsTheCue();
    void editModeFillsTheForm();
    void editKeepsPresentationKindUnderCustom_data();
    void editKeepsPresentationKindUnderCustom();
    void autoAdvanceIsClamped_data();
    void autoAdvanceIsClamped();
    void switcherTrigger_data();
    void switcherTrigger();
    void editKeepsSlidesLeftAlone();
    void typoFixKeepsSongLabelsAndArrangement();
    void rewrittenMediaCueBecomesText();
    void cueDeletedMeanwhileIsNotReAdded();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
};

// kindIndex is the row picked in the list and savedKind the CueKind expected in the engine; they
// differ where the Scripture layout decides the kind. The slides column uses the slideSummary()
// notation.
void CueEditorTest::addModeBuildsTheCue_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("kindIndex");
    QTest::addColumn<bool>("scripture");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("savedTitle");
    QTest::addColumn<int>("savedKind");
    QTest::addColumn<QStringList>("slides");

    const int announcement = int(CueKind::Announcement);
    const int custom = int(CueKind::Custom);
    const int scripture = int(CueKind::Scripture);
    // With no body typed, the cue still gets one text slide, which carries the title.
    QTest::newRow("title only") << u"Welcome"_s << 0 << false << QString() << QString() << QString()
                                << u"Welcome"_s << announcement << QStringList{u"text:Welcome"_s};
    // An empty title is saved as "Untitled", and the fallback slide takes that same text.
    QTest::newRow("nothing typed") << QString() << 8 << false << QString() << QString() << QString()
                                   << u"Untitled"_s << custom << QStringList{u"text:Untitled"_s};
    // The spaces survive in the title and in the slide made from it, unlike those of a scripture
    // reference, which is trimmed.
    QTest::newRow("title kept untrimmed") << u"  Hymn "_s << 8 << false << QString() << QString() << QString()
                                          << u"  Hymn "_s << custom << QStringList{u"text:  Hymn "_s};
    // A blank line ends a slide: "A\nB\n\nC" gives one slide with lines A and B and a second with
    // C.
    QTest::newRow("two blocks") << u"T"_s << 8 << false << u"A\nB\n\nC"_s << QString() << QString() << u"T"_s
                                << custom << QStringList{u"text:A|B"_s, u"text:C"_s};
    // Two of the three feeds separate the slides and the third stays as an empty first line of the
    // second, so its lines are "" and "  B". The leading spaces are kept too.
    QTest::newRow("three feeds keep an empty line") << u"T"_s << 8 << false << u"A\n\n\n  B"_s << QString()
                                                    << QString() << u"T"_s << custom
                                                    << QStringList{u"text:A"_s, u"text:|  B"_s};
    // A body of nothing but spaces and feeds counts as empty and falls back to the title.
    QTest::newRow("blanks only") << u"T"_s << 8 << false << u"  \n \n\n  "_s << QString() << QString() << u"T"_s
                                 << custom << QStringList{u"text:T"_s};
    // The same three feeds leave no empty verse here, unlike in the text layout. Row 8 is picked,
    // which saves as Custom in the rows above, yet the cue is saved as Scripture.
    QTest::newRow("three feeds in verses") << u"T"_s << 8 << true << u"A\n\n\nB"_s << u"John 3:16"_s << u"KJV"_s
                                           << u"T"_s << scripture
                                           << QStringList{u"scripture John 3:16 KJV:A"_s,
                                                          u"scripture John 3:16 KJV:B"_s};
    // The layout wins over the picked row 1 as well. " Ps 23 " is saved as "Ps 23", and the
    // missing translation stays empty.
    QTest::newRow("scripture under Song") << u"T"_s << 1 << true << u"The Lord\nis my shepherd"_s << u" Ps 23 "_s
                                          << QString() << u"T"_s << scripture
                                          << QStringList{u"scripture Ps 23 :The Lord|is my shepherd"_s};
    // Both slides repeat the reference, here taken from the title, and the trimmed translation.
    QTest::newRow("empty reference takes the title")
        << u"Psalm"_s << 2 << true << u"A\n\nB"_s << QString() << u" ESV "_s << u"Psalm"_s << scripture
        << QStringList{u"scripture Psalm ESV:A"_s, u"scripture Psalm ESV:B"_s};
    // Blank verses still make one scripture slide, so the reference is not lost; the summary
    // simply ends after the colon.
    QTest::newRow("no verses") << u"T"_s << 2 << true << u" \n "_s << u"John 1"_s << QString() << u"T"_s
                               << scripture << QStringList{u"scripture John 1 :"_s};
}

void CueEditorTest::addModeBuildsTheCue()
{
    QFETCH(QString, title);
    QFETCH(int, kindIndex);
    QFETCH(bool, scripture);
    QFETCH(QString, body);
    QFETCH(QString, reference);
    QFETCH(QString, translation);
    QFETCH(QString, savedTitle);
    QFETCH(int, savedKind);
    QFETCH(QStringList, slides);

    // Carried out of the block below, at whose end the dialog and the first engine are destroyed.
    // The store is then read with neither of them alive.
    QString id;
    {
        KelvaneEngine engine;
        // A cue is already listed, so the test can see that the new one is added at the end and
        // replaces nothing.
        engine.appendCue(enginetest::namedCue(0, 1));
        AddCueDialog dialog(&engine);
        QVERIFY(showDialog(dialog));
        QCOMPARE(dialog.windowTitle(), u"Add Cue"_s);
        Form form(dialog);
        QVERIFY(form.addButton && form.slides && form.verses && form.kind);
        QCOMPARE(form.kind->currentIndex(), 0);
        QVERIFY(form.slides->isVisible());
        QVERIFY(!form.verses->isVisible());

        typeText(form.title, title);
        form.chooseKind(kindIndex);
        // The form opens on the Text layout, so only scripture rows click a layout button, and
        // they must do so before typing because the verses editor is hidden until then.
        if (scripture) {
            click(form.scripture);
            QVERIFY(form.verses->isVisible());
            QVERIFY(!form.slides->isVisible());
            typeText(form.reference, reference);
            typeText(form.translation, translation);
            form.verses->setFocus();
            typeText(form.verses, body);
        } else {
            form.slides->setFocus();
            typeText(form.slides, body);
        }
        click(form.addButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        QCOMPARE(engine.runningOrder.size(), 2);
        const Cue& added = engine.runningOrder.last();
        QCOMPARE(added.title, savedTitle);
        QCOMPARE(int(added.kind), savedKind);
        QCOMPARE(slideSummaries(added.slides), slides);
        QCOMPARE(added.autoAdvanceSeconds, 0);
        QVERIFY(!added.atemTrigger);
        // New slides need an id of their own, and they start without a section label and enabled.
        for (const Slide& slide : added.slides) {
            QVERIFY(!slide.id.isEmpty());
            QVERIFY(slide.sectionLabel.isEmpty());
            QVERIFY(!slide.disabled);
        }
        id = added.id;
        // The id must be the bare form, without the braces that QUuid::toString() adds by default.
        QVERIFY(!id.isEmpty() && !id.startsWith(u'{'));
    }
    const Cue stored = storedCue(id);
    QCOMPARE(stored.title, savedTitle);
    QCOMPARE(int(stored.kind), savedKind);
    QCOMPARE(slideSummaries(stored.slides), slides);
}

void CueEditorTest::editModeFillsTheForm()
{
    KelvaneEngine engine;
    Cue cue;
    cue.title = u"Reading"_s;
    cue.kind = CueKind::Sermon;
    // Two slides with the same reference and translation, which the form has to show as one
    // reading of two blocks.
    for (const QStringList& verses : {QStringList{u"In the beginning"_s, u"was the Word"_s}, QStringList{u"And"_s}}) {
        Slide slide;
        slide.kind = SlideKind::Scripture;
        slide.reference = u"John 1:1"_s;
        slide.translation = u"KJV"_s;
        slide.verses = verses;
        cue.slides.append(slide);
    }
    engine.appendCue(cue);

    // The third argument selects edit mode. It is the engine's own cue, looked up by id after the
    // append, not the local one.
    AddCueDialog dialog(&engine, nullptr, engine.cueById(cue.id));
    QVERIFY(showDialog(dialog));
    QCOMPARE(dialog.windowTitle(), u"Edit Cue"_s);
    Form form(dialog);
    QVERIFY(form.saveButton && !form.addButton);
    QCOMPARE(form.title->text(), u"Reading"_s);
    QCOMPARE(form.kind->currentText(), u"Sermon"_s);
    QVERIFY(form.scripture->isChecked());
    QVERIFY(form.verses->isVisible());
    QVERIFY(!form.slides->isVisible());
    QCOMPARE(form.reference->text(), u"John 1:1"_s);
    QCOMPARE(form.translation->text(), u"KJV"_s);
    // The reverse of the split done on saving: a single feed between the verses of a slide, a
    // blank line between slides.
    QCOMPARE(form.verses->toPlainText(), u"In the beginning\nwas the Word\n\nAnd"_s);
    // No auto-advance was set on the cue, so the box is clear and its seconds cannot be edited.
    QVERIFY(!form.advance->isChecked());
    QVERIFY(!form.advanceSeconds->isEnabled());
    QVERIFY(!form.switcher); // switcher control is off

    // Switching the layout by hand must swap the editors in edit mode too.
    click(form.text);
    QVERIFY(form.slides->isVisible());
    QVERIFY(!form.verses->isVisible());
}

// Presentation and LowerThird appear under Custom in the form. Saving with the list untouched must
// give back the original kind and not turn such a cue into a Custom one; picking another row
// replaces it.
void CueEditorTest::editKeepsPresentationKindUnderCustom_data()
{
    QTest::addColumn<int>("original");
    QTest::addColumn<int>("chosenIndex"); // -1: left as shown
    QTest::addColumn<int>("saved");

    QTest::newRow("presentation left under Custom") << int(CueKind::Presentation) << -1 << int(CueKind::Presentation);
    QTest::newRow("lower third left under Custom") << int(CueKind::LowerThird) << -1 << int(CueKind::LowerThird);
    QTest::newRow("presentation made a sermon") << int(CueKind::Presentation) << 3 << int(CueKind::Sermon);
    QTest::newRow("custom stays custom") << int(CueKind::Custom) << -1 << int(CueKind::Custom);
    QTest::newRow("video shows as Video") << int(CueKind::Media) << -1 << int(CueKind::Media);
    QTest::newRow("timer shows as Timer") << int(CueKind::Timer) << -1 << int(CueKind::Timer);
}

void CueEditorTest::editKeepsPresentationKindUnderCustom()
{
    QFETCH(int, original);
    QFETCH(int, chosenIndex);
    QFETCH(int, saved);

    KelvaneEngine engine;
    Cue cue = enginetest::namedCue(1, 2, CueKind(original));
    engine.appendCue(cue);
    AddCueDialog dialog(&engine, nullptr, engine.cueById(cue.id));
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    // For -1 no key may be sent at all, since even the Home in chooseKind() would move the
    // selection to row 0.
    if (chosenIndex >= 0)
        form.chooseKind(chosenIndex);
    click(form.saveButton);

    QCOMPARE(int(engine.cueById(cue.id)->kind), saved);
    QCOMPARE(int(storedCue(cue.id).kind), saved);
}

// stored is what the cue holds before editing, shown what the spin box displays, and saved what
// the engine holds after Save.
void CueEditorTest::autoAdvanceIsClamped_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("uncheck");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("saved");

    // The spin box tops out at 300, and Save writes what it shows, so the stored 600 becomes 300
    // although nobody touched the field.
    QTest::newRow("600 s shows 300") << 600 << false << 300 << 300;
    // Zero seconds is how "off" is stored; the 300 still standing in the disabled box is not
    // saved.
    QTest::newRow("unchecked saves 0") << 600 << true << 300 << 0;
    QTest::newRow("45 s kept") << 45 << false << 45 << 45;
    // A stored 0 leaves the box clear with 10 as a suggestion, and the suggestion must not be
    // saved.
    QTest::newRow("off shows the default") << 0 << false << 10 << 0;
}

void CueEditorTest::autoAdvanceIsClamped()
{
    QFETCH(int, stored);
    QFETCH(bool, uncheck);
    QFETCH(int, shown);
    QFETCH(int, saved);

    KelvaneEngine engine;
    Cue cue = enginetest::namedCue(1, 1);
    cue.autoAdvanceSeconds = stored;
    engine.appendCue(cue);
    AddCueDialog dialog(&engine, nullptr, engine.cueById(cue.id));
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    // The check box has no stored flag of its own: it follows from seconds above 0.
    QCOMPARE(form.advance->isChecked(), stored > 0);
    QCOMPARE(form.advanceSeconds->isEnabled(), stored > 0);
    QCOMPARE(form.advanceSeconds->value(), shown);
    if (uncheck) {
        click(form.advance);
        QVERIFY(!form.advanceSeconds->isEnabled());
    }
    click(form.saveButton);

    QCOMPARE(engine.cueById(cue.id)->autoAdvanceSeconds, saved);
    QCOMPARE(storedCue(cue.id).autoAdvanceSeconds, saved);
}

// savedInput and savedMacro are compared only when hasTrigger is true. A macro of -1 stands for
// none, and an input of 0 for no cut.
void CueEditorTest::switcherTrigger_data()
{
    QTest::addColumn<bool>("switcherOn");
    QTest::addColumn<int>("input");
    QTest::addColumn<int>("macro"); // input and macro -2: the cue has no trigger
    QTest::addColumn<QString>("action"); // "uncheck", "input N" or "" for none
    QTest::addColumn<bool>("hasTrigger");
    QTest::addColumn<int>("savedInput");
    QTest::addColumn<int>("savedMacro");

    // Unchecking drops the input but not the macro, which has no control in this form: {4, 3}
    // becomes {0, 3}.
    QTest::newRow("unchecked keeps macro 3") << true << 4 << 3 << u"uncheck"_s << true << 0 << 3;
    // With neither input nor macro left, the whole trigger goes.
    QTest::newRow("unchecked without macro removes it") << true << 4 << -1 << u"uncheck"_s << false << 0 << -1;
    QTest::newRow("new input on a cue without trigger") << true << -2 << -2 << u"input 7"_s << true << 7 << -1;
    QTest::newRow("new input keeps the macro") << true << 2 << 5 << u"input 25"_s << true << 25 << 5;
    // Without the control in the form, Save must leave a trigger it cannot show as it was.
    QTest::newRow("switcher control off keeps it") << false << 4 << -1 << QString() << true << 4 << -1;
    QTest::newRow("untouched keeps it") << true << 12 << -1 << QString() << true << 12 << -1;
}

void CueEditorTest::switcherTrigger()
{
    QFETCH(bool, switcherOn);
    QFETCH(int, input);
    QFETCH(int, macro);
    QFETCH(QString, action);
    QFETCH(bool, hasTrigger);
    QFETCH(int, savedInput);
    QFETCH(int, savedMacro);

    // Must be set before the dialog is constructed, which is when the form decides whether to
    // offer the switcher control.
    QSettings().setValue(u"atemEnabled"_s, switcherOn);
    KelvaneEngine engine;
    Cue cue = enginetest::namedCue(1, 1);
    if (input != -2)
        cue.atemTrigger = AtemTrigger{input, macro};
    engine.appendCue(cue);
    AddCueDialog dialog(&engine, nullptr, engine.cueById(cue.id));
    // Decided when the dialog was built.
    QSettings().setValue(u"atemEnabled"_s, !switcherOn);
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    QCOMPARE(form.switcher != nullptr, switcherOn);
    if (switcherOn) {
        // The marker -2 also fails this test, so a cue without a trigger is expected to show a
        // clear box and a disabled input.
        QCOMPARE(form.switcher->isChecked(), input > 0);
        QCOMPARE(form.switcherInput->isEnabled(), input > 0);
        if (input > 0)
            QCOMPARE(form.switcherInput->value(), input);
    }
    if (action == u"uncheck"_s) {
        click(form.switcher);
    } else if (action.startsWith(u"input "_s)) {
        // A click toggles, so a box that is already checked, as for the cue with input 2, must be
        // left alone. The input has to be enabled before it can take keys.
        if (!form.switcher->isChecked())
            click(form.switcher);
        // Drops the six characters of "input ", so "input 25" types 25.
        replaceText(form.switcherInput, action.mid(6));
        // Leaving the field makes the spin box take in the typed text before Save is clicked.
        QTest::keyClick(form.switcherInput, Qt::Key_Tab);
    }
    click(form.saveButton);

    const Cue* saved = engine.cueById(cue.id);
    QCOMPARE(saved->atemTrigger.has_value(), hasTrigger);
    // The optional may be read only when it holds a value, so the row without a trigger stops at
    // the check above.
    if (hasTrigger) {
        QCOMPARE(saved->atemTrigger->programInput, savedInput);
        QCOMPARE(saved->atemTrigger->macroSlot, savedMacro);
        const Cue stored = storedCue(cue.id);
        QVERIFY(stored.atemTrigger);
        QCOMPARE(*stored.atemTrigger, *saved->atemTrigger);
    }
}

// Changes the title of a cue made of pictures, which the text editor cannot represent. The slides
// must come through with their ids, sources and flags.
void CueEditorTest::editKeepsSlidesLeftAlone()
{
    KelvaneEngine engine;
    Cue cue;
    cue.title = u"Pictures"_s;
    cue.kind = CueKind::Announcement;
    for (const QString& source : {u"/media/a.png"_s, u"/media/b.png"_s}) {
        Slide slide;
        slide.kind = SlideKind::Image;
        slide.source = source;
        // Only the second picture is disabled, a flag that would be lost if the slides were
        // rebuilt from the form.
        slide.disabled = source.endsWith(u"b.png"_s);
        cue.slides.append(slide);
    }
    engine.appendCue(cue);
    const QStringList ids = slideIds(cue.slides);

    AddCueDialog dialog(&engine, nullptr, engine.cueById(cue.id));
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    replaceText(form.title, u"Notices"_s);
    click(form.saveButton);

    const Cue* saved = engine.cueById(cue.id);
    QCOMPARE(saved->title, u"Notices"_s);
    QCOMPARE(slideSummaries(saved->slides), (QStringList{u"image:/media/a.png"_s, u"image:/media/b.png"_s}));
    QCOMPARE(slideIds(saved->slides), ids);
    QVERIFY(saved->slides.at(1).disabled);
    const Cue stored = storedCue(cue.id);
    QCOMPARE(stored.title, u"Notices"_s);
    QCOMPARE(slideSummaries(stored.slides), slideSummaries(saved->slides));
}

// Edits one word of a song and checks what the editor does not show: ids, section labels, colours
// and the arrangement must survive because each text block is matched to the slide it came from.
void CueEditorTest::typoFixKeepsSongLabelsAndArrangement()
{
    KelvaneEngine engine;
    Cue cue;
    cue.title = u"Hymn"_s;
    cue.kind = CueKind::Song;
    const QList<std::pair<QString, QStringList>> sections{
        {u"Verse 1"_s, {u"Amazing grace"_s, u"how sweet teh sound"_s}},
        {u"Chorus"_s, {u"My chains are gone"_s}},
    };
    for (const auto& [label, lines] : sections) {
        Slide slide;
        slide.sectionLabel = label;
        slide.labelColor = label == u"Chorus"_s ? u"#F97316"_s : u"#3B82F6"_s;
        slide.lines = lines;
        cue.slides.append(slide);
    }
    Arrangement arrangement;
    arrangement.name = u"Sunday"_s;
    // The entries are positions in cue.slides, 0 for Verse 1 and 1 for Chorus, so the song plays
    // verse, chorus, verse, chorus. Slides added, dropped or moved by a save would change what it
    // plays.
    arrangement.order = {0, 1, 0, 1};
    cue.arrangements = {arrangement};
    cue.activeArrangementId = arrangement.id;
    engine.appendCue(cue);
    const QStringList ids = slideIds(cue.slides);

    AddCueDialog dialog(&engine, nullptr, engine.cueById(cue.id));
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    // Only the lines appear in the editor; the section labels are not part of the text.
    QCOMPARE(form.slides->toPlainText(), u"Amazing grace\nhow sweet teh sound\n\nMy chains are gone"_s);
    // Fix "teh" with the keys: to the end of the first block, back over "teh sound".
    form.slides->setFocus();
    QTest::keyClick(form.slides, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(form.slides, Qt::Key_Down);
    QTest::keyClick(form.slides, Qt::Key_End);
    // Nine Backspaces leave "how sweet " with its space, ready for the corrected words.
    for (int i = 0; i < int(u"teh sound"_s.size()); ++i)
        QTest::keyClick(form.slides, Qt::Key_Backspace);
    QTest::keyClicks(form.slides, u"the sound"_s);
    click(form.saveButton);

    const Cue* saved = engine.cueById(cue.id);
    QCOMPARE(slideSummaries(saved->slides),
             (QStringList{u"text:Amazing grace|how sweet the sound"_s, u"text:My chains are gone"_s}));
    // Equal ids show that the edited slide was updated in place and the other left as it was.
    QCOMPARE(slideIds(saved->slides), ids);
    QCOMPARE(saved->slides.at(0).sectionLabel, u"Verse 1"_s);
    QCOMPARE(saved->slides.at(1).sectionLabel, u"Chorus"_s);
    QCOMPARE(saved->slides.at(1).labelColor, u"#F97316"_s);
    QCOMPARE(saved->activeArrangementId, arrangement.id);
    QCOMPARE(saved->arrangements.size(), 1);
    // Asks the engine for the slides as they are played, which also proves that the active
    // arrangement still resolves after the save.
    QStringList played;
    for (const Slide& slide : engine.slidesForCue(*saved))
        played.append(slide.sectionLabel);
    QCOMPARE(played, (QStringList{u"Verse 1"_s, u"Chorus"_s, u"Verse 1"_s, u"Chorus"_s}));

    KelvaneEngine fresh;
    const Cue* stored = fresh.cueById(cue.id);
    QVERIFY(stored);
    QCOMPARE(stored->slides.at(0).lines.value(1), u"how sweet the sound"_s);
    QCOMPARE(stored->slides.at(1).sectionLabel, u"Chorus"_s);
    QCOMPARE(stored->arrangements.value(0).order, arrangement.order);
}

void CueEditorTest::rewrittenMediaCueBecomesText()
{
    KelvaneEngine engine;
    Cue cue;
    cue.title = u"Pictures"_s;
    Slide picture;
    picture.kind = SlideKind::Image;
    picture.source = u"/media/a.png"_s;
    cue.slides = {picture};
    engine.appendCue(cue);

    AddCueDialog dialog(&engine, nullptr, engine.cueById(cue.id));
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    form.slides->setFocus();
    // Typed without clearing first: the result is exactly "Welcome", so a picture cue opens with
    // an empty text editor. Text typed there replaces the picture.
    typeText(form.slides, u"Welcome"_s);
    click(form.saveButton);

    const Cue* saved = engine.cueById(cue.id);
    QCOMPARE(slideSummaries(saved->slides), QStringList{u"text:Welcome"_s});
    // The new slide did not stand where a text slide stood.
    QVERIFY(saved->slides.first().id != picture.id);
}

// The cue is removed from the engine while its edit dialog is still open. Saving then must not
// bring it back, neither in memory nor in the store.
void CueEditorTest::cueDeletedMeanwhileIsNotReAdded()
{
    KelvaneEngine engine;
    const Cue cue = enginetest::namedCue(1, 1);
    engine.appendCue(cue);
    // A second cue makes the final count telling: 1 is right, 2 would mean the removed cue came
    // back, and 0 that too much was removed.
    engine.appendCue(enginetest::namedCue(2, 1));
    AddCueDialog dialog(&engine, nullptr, engine.cueById(cue.id));
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    engine.removeCue(cue.id);
    replaceText(form.title, u"Renamed"_s);
    click(form.saveButton);

    QCOMPARE(engine.runningOrder.size(), 1);
    QVERIFY(!engine.cueById(cue.id));
    KelvaneEngine fresh;
    QCOMPARE(fresh.runningOrder.size(), 1);
}

void CueEditorTest::cancelWritesNothing_data()
{
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("escape");
    QTest::newRow("add, Cancel") << false << false;
    QTest::newRow("add, Escape") << false << true;
    QTest::newRow("edit, Cancel") << true << false;
    QTest::newRow("edit, Escape") << true << true;
}

void CueEditorTest::cancelWritesNothing()
{
    QFETCH(bool, editing);
    QFETCH(bool, escape);

    KelvaneEngine engine;
    const Cue cue = enginetest::namedCue(1, 1);
    engine.appendCue(cue);
    // A null cue opens the form in add mode.
    AddCueDialog dialog(&engine, nullptr, editing ? engine.cueById(cue.id) : nullptr);
    QVERIFY(showDialog(dialog));
    Form form(dialog);
    // Gives the form a change to lose, so an unwanted save would show up as a new title or a
    // second cue.
    replaceText(form.title, u"Changed"_s);
    if (escape)
        QTest::keyClick(&dialog, Qt::Key_Escape);
    else
        click(form.cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(engine.runningOrder.size(), 1);
    QCOMPARE(engine.runningOrder.first().title, cue.title);
}

// Supplies main() with the application object the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(CueEditorTest)
#include "tst_cueeditor.moc"
