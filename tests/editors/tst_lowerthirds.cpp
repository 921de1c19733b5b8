// The lower-thirds window over a real engine: one window that keeps its page, the empty
// state, what each row shows, FIRE and HIDE following the engine, delete and save while on
// air as an audience output shows them, new entries and the cue plan's two requests.
#include "editors/lowerthirds/LowerThirdForm.h"
#include "editors/lowerthirds/LowerThirdsDialog.h"
#include "engine/EngineTestSupport.h"
#include "engine/KelvaneEngine.h"
#include "looks/LowerThirdPresets.h"
#include "output/windows/LiveOutputWindow.h"
#include "render/GoldenImage.h"
#include "render/slides/SlideLayerCache.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Stands in for a translation file: marks a preset's name and an operator's design name
// alike, so only the names the window passes through tr() show the marker.
class MarkingTranslator : public QTranslator {
public:
    // QCoreApplication falls back to the source text when every translator returns a null string,
    // so anything but the two listed names in this one context shows unmarked. "Full-Width Band"
    // comes back as "«Full-Width Band»", which rows() expects; "Sunday Look" would gain the same
    // marks if the window ever sent an operator's name through tr().
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QLatin1StringView(context) != "ryx::LowerThirdsDialog"_L1)
            return {};
        const QString text = QString::fromUtf8(source);
        return text == u"Full-Width Band"_s || text == u"Sunday Look"_s ? u"«"_s + text + u"»"_s : QString();
    }
    // A translator with no file loaded reports itself empty, and installTranslator() then returns
    // false and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
};

// Whatever is not set here keeps LowerThird's defaults. The rows without a design or accent of
// their own depend on that to reach "Sunday Look" and #c8102e.
LowerThird record(const QString& id, const QString& title)
{
    LowerThird lowerThird;
    lowerThird.id = id;
    lowerThird.title = title;
    return lowerThird;
}

// A copy of a preset under its own id and name. The name must stay the one MarkingTranslator
// marks, or rows() could no longer tell that it is shown untranslated.
ContentTemplate ownDesign()
{
    ContentTemplate design = lowerThirdPresetForStyle(LowerThirdStyle::ClassicBar);
    design.id = u"lt-own"_s;
    design.name = u"Sunday Look"_s;
    return design;
}

// An engine on a hand-driven clock, a theme with one lower-third design, and helpers that find the
// window's widgets by object name. The clock lambda captures this, so a Fixture has to stay where
// it was built.
struct Fixture {
    Fixture()
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        engine->clock = [this] { return now; };
        // The rows name designs from the active theme: only the operator's own, first.
        QList<ContentTemplate> slides;
        // The slides to keep go into a second list because the theme's own list is being iterated.
        // Other slides keep their order, and ownDesign() ends up as the sole lower-third design in
        // the theme.
        for (const ContentTemplate& slide : std::as_const(engine->activeTheme.slides))
            if (!slide.isLowerThird())
                slides.append(slide);
        slides.append(ownDesign());
        engine->activeTheme.slides = slides;
    }
    // The window goes before the engine it holds.
    ~Fixture() { delete dialog.data(); }
    // Storing an entry also gives it a cue in the running order, which deleteOnAirClearsTheOutput
    // counts. An entry with a known id replaces the stored one.
    void add(const LowerThird& lowerThird) { engine->upsertLowerThird(lowerThird); }
    // The window has no parent: it deletes itself when closed, or the Fixture's destructor deletes
    // it. The entries a test adds beforehand are in the rows from the start.
    LowerThirdsDialog& open()
    {
        dialog = new LowerThirdsDialog(engine.get());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        return *dialog;
    }
    // Rows of an earlier list linger until deleted later: only the list's layout holds
    // the current ones.
    QWidget* row(int index) const
    {
        // Several widgets can carry the same row name for a while; indexOf() gives -1 for those
        // the layout has let go. A null result means there is no such row, which is how
        // fireTexts() finds the end of the list.
        QLayout* list = dialog->findChild<QWidget*>(u"lowerThirdsList"_s)->layout();
        for (QWidget* found : dialog->findChildren<QWidget*>(u"lowerThirdRow:%1"_s.arg(index)))
            if (list->indexOf(found) >= 0)
                return found;
        return nullptr;
    }
    // Null when either the row or the named child is missing, so a test can also check that
    // something is absent, as rows() does with the subtitle. T may be a base class: click() asks
    // for QAbstractButton and so accepts push and tool buttons alike.
    template <class T>
    T* inRow(int index, const QString& name) const
    {
        QWidget* found = row(index);
        return found ? found->findChild<T*>(name) : nullptr;
    }
    // QVERIFY2 returns from this helper alone: the test is marked as failed, but the caller
    // carries on with its next statement.
    void click(int index, const QString& name)
    {
        auto* button = inRow<QAbstractButton>(index, name);
        QVERIFY2(button, qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QStackedWidget* stack() const { return dialog->findChild<QStackedWidget*>(); }
    // Null while the list, page 0 of the stack, is showing.
    LowerThirdForm* shownForm() const { return qobject_cast<LowerThirdForm*>(stack()->currentWidget()); }
    // Reads rows until the first missing index, so comparing with a two-element list also proves
    // that there is no third row.
    QStringList fireTexts() const
    {
        QStringList texts;
        for (int i = 0; row(i); ++i)
            texts << inRow<QPushButton>(i, u"fireLowerThird"_s)->text();
        return texts;
    }
    // Needs a form on screen whose save button is enabled, so an entry the form refuses to save
    // fails here and not in a later check.
    void save()
    {
        LowerThirdForm* form = shownForm();
        QVERIFY(form);
        auto* button = form->findChild<QPushButton*>(u"Primary"_s);
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Declared before the engine so that it is destroyed after it, as the engine's clock reads
    // this field. Time stands still until a test adds to it.
    qint64 now = 5'000'000;
    std::unique_ptr<KelvaneEngine> engine;
    // Becomes null by itself when the window is destroyed elsewhere, which leaves the destructor
    // deleting a null pointer, a no-op.
    QPointer<LowerThirdsDialog> dialog;
};

// Both pictures of a comparison go through here, so they share one pixel format and differ only in
// what was drawn.
QImage shown(QWidget& widget)
{
    finishPreparedSlideLayers();
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

int referringCues(const KelvaneEngine& engine, const QString& id)
{
    return int(std::count_if(engine.runningOrder.cbegin(), engine.runningOrder.cend(),
                             [&](const Cue& cue) { return cue.lowerThirdRef == id; }));
}

} // namespace

// Each test builds its own Fixture, and cleanup() runs after every test and every data row,
// including failed ones, so no window or setting carries over.
class LowerThirdsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, ahead of the tests. QSettings() without arguments picks its store from the
    // application's organisation and application names.
    void initTestCase() { enginetest::useApplicationNames(); }
    void cleanup()
    {
        // Deleting one window can take others in the list with it. The QPointers then read null,
        // and qobject_cast passes null through, so nothing is deleted twice. Windows from
        // openLowerThirdsEditor() are not held by a Fixture, so any still open go here.
        QList<QPointer<QWidget>> windows;
        for (QWidget* top : QApplication::topLevelWidgets())
            windows.append(top);
        for (const QPointer<QWidget>& window : std::as_const(windows))
            if (qobject_cast<LowerThirdsDialog*>(window.data()))
                delete window.data();
        // A closed window leaves its geometry in the settings; cleared, it cannot size the window
        // of the next test.
        QSettings().clear();
    }

    void oneWindowKeepsItsPage();
    void emptyState();
    void rows_data();
    void rows();
    void fireFollowsTheEngine();
    void deleteOnAirClearsTheOutput();
    void saveOnAirStaysOnAir();
    void newEntriesGetTheirOwnIds();
    void selectById();
};

void LowerThirdsTest::oneWindowKeepsItsPage()
{
    Fixture f;
    f.add(record(u"a"_s, u"Pastor Ann"_s));
    // Opened through the application's own function and not Fixture::open(), since reuse of the
    // window is what is being tested.
    QPointer<LowerThirdsDialog> first = openLowerThirdsEditor(f.engine.get(), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(first));
    QCOMPARE(first->windowTitle(), u"Lower Thirds"_s);
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!first->isModal());
    QCOMPARE(first->minimumSize(), QSize(480, 520));

    first->selectById(u"a"_s);
    auto* stack = first->findChild<QStackedWidget*>();
    QWidget* page = stack->currentWidget();
    QVERIFY(qobject_cast<LowerThirdForm*>(page));
    first->showMinimized();
    // The window system may report the minimised state late, so this polls.
    QTRY_VERIFY(first->isMinimized());
    // A second request must hand back the same window, restored from minimised, with the same form
    // page still current.
    QCOMPARE(openLowerThirdsEditor(f.engine.get(), nullptr), first.data());
    QVERIFY(!first->isMinimized());
    QCOMPARE(stack->currentWidget(), page);

    // Its geometry comes back in the next window.
    first->setGeometry(140, 120, 700, 640);
    // Read back from the window instead of reusing 700 by 640, since a window manager may adjust
    // the request.
    const QRect placed = first->geometry();
    first->close();
    // Delete-on-close goes through the event loop, so the pointer clears only once events have
    // run.
    QTRY_VERIFY(first.isNull());
    QVERIFY(!QSettings().value(u"editorWindow/lowerThirds"_s).toByteArray().isEmpty());
    QPointer<LowerThirdsDialog> second = openLowerThirdsEditor(f.engine.get(), nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(second));
    QCOMPARE(second->size(), placed.size());
    // Geometry is remembered across windows but the page is not: a new window starts on the list.
    QCOMPARE(second->findChild<QStackedWidget*>()->currentIndex(), 0);
}

// With or without an engine: the hint, and Create opening a form whose Save returns.
void LowerThirdsTest::emptyState()
{
    for (const bool withEngine : {false, true}) {
        Fixture f;
        // On the stack and declared after the Fixture, so it is destroyed first. That clears
        // f.dialog, and the Fixture's destructor has nothing left to delete.
        LowerThirdsDialog dialog(withEngine ? f.engine.get() : nullptr);
        f.dialog = &dialog;
        dialog.show();
        QStringList texts;
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        QVERIFY2(texts.contains(u"No lower thirds yet"_s), qPrintable(texts.join(u'|')));
        QVERIFY(texts.contains(u"Tap + to create one — e.g. speaker name and role."_s));
        QVERIFY(!f.row(0));

        auto* create = dialog.findChild<QPushButton*>(u"createLowerThird"_s);
        QVERIFY(create);
        QCOMPARE(create->text(), u"Create Lower Third"_s);
        QTest::mouseClick(create, Qt::LeftButton);
        QVERIFY(f.shownForm());
        // The button for a new entry is hidden while a form is open.
        QVERIFY(!dialog.findChild<QToolButton*>(u"newLowerThird"_s)->isVisible());
        QTest::keyClicks(f.shownForm()->findChild<QLineEdit*>(), u"Guest"_s);
        f.save();
        QCOMPARE(f.stack()->currentIndex(), 0);
        QTRY_VERIFY(!f.shownForm());
        // The Fixture's engine exists in both passes. In the pass where the window was given none,
        // Save still returns to the list but stores nothing and adds no row.
        QCOMPARE(f.engine->lowerThirds.size(), withEngine ? 1 : 0);
        QCOMPARE(bool(f.row(0)), withEngine);
    }
}

void LowerThirdsTest::rows_data()
{
    QTest::addColumn<LowerThird>("entry");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subtitle"); // empty: no subtitle caption
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("strip");

    LowerThird untitled = record(u"u"_s, QString());
    // The operator's own design is named as stored, untranslated.
    QTest::newRow("untitled, default design and strip")
        << untitled << u"(untitled)"_s << QString() << u"Sunday Look"_s << u"#c8102e"_s;

    LowerThird timed = record(u"t"_s, u"Pastor <b>Ann</b> & Co"_s);
    timed.subtitle = u"Senior <i>Pastor</i>"_s;
    // The fraction is cut off, not rounded: 7.9 reads "7 s".
    timed.autoHideSeconds = 7.9;
    // The Fixture took the other lower-third designs out of the theme, so this id is resolved as a
    // built-in preset, whose name does go through tr() and comes back marked.
    timed.templateID = u"preset.fullWidthBand"_s;
    // Upper case on purpose: the strip is expected in the lower-case form that QColor::name()
    // gives.
    timed.accentHex = u"#3366FF"_s;
    QTest::newRow("plain texts, translated preset, hides after")
        << timed << u"Pastor <b>Ann</b> & Co"_s << u"Senior <i>Pastor</i>"_s
        << u"«Full-Width Band» · hides after 7 s"_s << u"#3366ff"_s;

    // A stored colour is read as the renderer reads it, never pasted into a style sheet.
    LowerThird hostile = record(u"h"_s, u"Guest"_s);
    // Not a colour, so the strip falls back to #c8102e, the same as for an entry with no accent at
    // all.
    hostile.accentHex = u"red;} QWidget{background:url(/etc/passwd)}"_s;
    QTest::newRow("hostile accent") << hostile << u"Guest"_s << QString() << u"Sunday Look"_s << u"#c8102e"_s;

    LowerThird argb = record(u"a"_s, u"Guest"_s);
    // QColor's own parser takes eight digits as alpha first and would make this #223380. With
    // alpha last the colour is #112233, and the strip drops the alpha of 80.
    argb.accentHex = u"#11223380"_s; // alpha last, as the renderer reads it
    QTest::newRow("eight digits") << argb << u"Guest"_s << QString() << u"Sunday Look"_s << u"#112233"_s;
}

void LowerThirdsTest::rows()
{
    QFETCH(LowerThird, entry);
    QFETCH(QString, title);
    QFETCH(QString, subtitle);
    QFETCH(QString, design);
    QFETCH(QString, strip);
    // Declared before the Fixture so that it outlives the window. If a check below returns early,
    // its destructor still uninstalls it.
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    Fixture f;
    f.add(entry);
    f.open();
    QVERIFY(f.row(0));
    QVERIFY(!f.row(1));

    auto* titleLabel = f.inRow<QLabel>(0, u"lowerThirdTitle"_s);
    QCOMPARE(titleLabel->text(), title);
    QCOMPARE(titleLabel->textFormat(), Qt::PlainText);
    auto* subtitleLabel = f.inRow<QLabel>(0, u"lowerThirdSubtitle"_s);
    // A missing label and an empty expected subtitle compare equal here, so the row must either
    // leave the caption out or leave it empty.
    QCOMPARE(subtitleLabel ? subtitleLabel->text() : QString(), subtitle);
    if (subtitleLabel)
        QCOMPARE(subtitleLabel->textFormat(), Qt::PlainText);
    QCOMPARE(f.inRow<QLabel>(0, u"lowerThirdDesign"_s)->text(), design);

    auto* accent = f.inRow<QFrame>(0, u"accentStrip"_s);
    QCOMPARE(accent->styleSheet(), u"background:%1;"_s.arg(strip));
    QCOMPARE(accent->width(), 4);
    for (QWidget* widget : f.dialog->findChildren<QWidget*>())
        QVERIFY2(!widget->styleSheet().contains(u"url("_s), qPrintable(widget->styleSheet()));
    // What the operator sees: the strip in that colour.
    const QImage picture = accent->grab().toImage();
    // Sampled one pixel in and halfway down, away from the ends of the 4-pixel strip.
    QCOMPARE(QColor(picture.pixel(1, picture.height() / 2)).name(), strip);
    QCoreApplication::removeTranslator(&translator);
}

// One entry is on air at a time: firing the second row takes over from the first, and clicking a
// row that is on air hides it. The texts are compared without waiting, so rows must update within
// the engine's call.
void LowerThirdsTest::fireFollowsTheEngine()
{
    Fixture f;
    f.add(record(u"a"_s, u"Pastor Ann"_s));
    f.add(record(u"b"_s, u"Deacon Ben"_s));
    f.open();
    QCOMPARE(f.fireTexts(), (QStringList{u"FIRE"_s, u"FIRE"_s}));

    f.click(0, u"fireLowerThird"_s);
    QCOMPARE(f.engine->onAirLowerThirdId, u"a"_s);
    QCOMPARE(f.fireTexts(), (QStringList{u"HIDE"_s, u"FIRE"_s}));
    f.click(1, u"fireLowerThird"_s);
    QCOMPARE(f.engine->onAirLowerThirdId, u"b"_s);
    QCOMPARE(f.fireTexts(), (QStringList{u"FIRE"_s, u"HIDE"_s}));
    f.click(1, u"fireLowerThird"_s);
    QCOMPARE(f.engine->onAirLowerThirdId, QString());
    QCOMPARE(f.fireTexts(), (QStringList{u"FIRE"_s, u"FIRE"_s}));

    // Fired from elsewhere: the row follows the engine's signal.
    f.engine->fireLowerThird(u"a"_s);
    QCOMPARE(f.fireTexts(), (QStringList{u"HIDE"_s, u"FIRE"_s}));
    f.engine->hideLowerThird();
    QCOMPARE(f.fireTexts(), (QStringList{u"FIRE"_s, u"FIRE"_s}));
}

// Sizes and shows the output, then returns its picture with nothing on air as the baseline.
// saveOnAirStaysOnAir needs only the first part and drops the picture.
QImage audienceBefore(Fixture& f, LiveOutputWindow& output)
{
    output.resize(320, 180);
    output.show();
    return shown(output);
}

void LowerThirdsTest::deleteOnAirClearsTheOutput()
{
    Fixture f;
    f.add(record(u"a"_s, u"Pastor Ann"_s));
    f.add(record(u"b"_s, u"Deacon Ben"_s));
    QCOMPARE(referringCues(*f.engine, u"a"_s), 1);
    // Declared after the Fixture, so it is destroyed before the engine it was given.
    LiveOutputWindow output(f.engine.get(), nullptr, u"audience"_s);
    const QImage empty = audienceBefore(f, output);
    f.open();
    f.click(0, u"fireLowerThird"_s);
    // Moves the clock on so that the entrance is over before the picture is taken.
    f.now += 5000;
    QVERIFY(golden::differingPixels(shown(output), empty) > 100);

    f.click(0, u"deleteLowerThird"_s);
    QCOMPARE(f.engine->onAirLowerThirdId, QString());
    QVERIFY(!f.engine->lowerThirdById(u"a"_s));
    QCOMPARE(referringCues(*f.engine, u"a"_s), 0);
    QCOMPARE(referringCues(*f.engine, u"b"_s), 1);
    // The list is rebuilt with one row, so Ben moves up from index 1 to index 0.
    QTRY_VERIFY(!f.row(1));
    QCOMPARE(f.inRow<QLabel>(0, u"lowerThirdTitle"_s)->text(), u"Deacon Ben"_s);
    f.now += 5000; // past its exit
    QCOMPARE(golden::differingPixels(shown(output), empty), 0);
}

// Saved from its form while on air: redrawn with the new text, neither fired again nor
// taken off.
void LowerThirdsTest::saveOnAirStaysOnAir()
{
    Fixture f;
    f.add(record(u"a"_s, u"Pastor Ann"_s));
    LiveOutputWindow output(f.engine.get(), nullptr, u"audience"_s);
    audienceBefore(f, output);
    f.open();
    f.click(0, u"fireLowerThird"_s);
    f.now += 5000;
    const QImage before = shown(output);

    f.click(0, u"editLowerThird"_s);
    QVERIFY(f.shownForm());
    QLineEdit* title = f.shownForm()->findChild<QLineEdit*>();
    QCOMPARE(title->text(), u"Pastor Ann"_s);
    QTest::keyClicks(title, u" Miller"_s);
    // Created after the fire, so it counts just what saving emits: exactly one state change.
    // Hiding and firing again would show up as more.
    QSignalSpy state(f.engine.get(), &KelvaneEngine::lowerThirdStateChanged);
    f.save();
    QCOMPARE(state.size(), 1);
    QCOMPARE(f.engine->onAirLowerThirdId, u"a"_s);
    QCOMPARE(f.engine->lowerThirds.constFirst().title, u"Pastor Ann Miller"_s);
    QCOMPARE(f.fireTexts(), QStringList{u"HIDE"_s});

    // The output shows the new text settled at once: an entrance would start faded.
    const QImage after = shown(output);
    QVERIFY(golden::differingPixels(after, before) > 0);
    // If the save had restarted the entrance, the picture would change as the clock moves on; an
    // identical one shows that nothing was still animating.
    f.now += 2000;
    QCOMPARE(golden::differingPixels(shown(output), after), 0);
}

void LowerThirdsTest::newEntriesGetTheirOwnIds()
{
    Fixture f;
    f.open();
    QStringList titles{u"Pastor Ann"_s, u"Deacon Ben"_s};
    for (const QString& title : titles) {
        QTest::mouseClick(f.dialog->findChild<QToolButton*>(u"newLowerThird"_s), Qt::LeftButton);
        QVERIFY(f.shownForm());
        // The id is given when the form opens, not when it is saved.
        QVERIFY(!f.shownForm()->lowerThird.id.isEmpty());
        QTest::keyClicks(f.shownForm()->findChild<QLineEdit*>(), title);
        f.save();
    }
    QCOMPARE(f.engine->lowerThirds.size(), 2);
    const QString first = f.engine->lowerThirds.at(0).id;
    QVERIFY(!first.isEmpty());
    QVERIFY(first != f.engine->lowerThirds.at(1).id);
    QCOMPARE(f.inRow<QLabel>(1, u"lowerThirdTitle"_s)->text(), u"Deacon Ben"_s);

    // Edited and saved again, it replaces itself.
    f.click(0, u"editLowerThird"_s);
    QCOMPARE(f.shownForm()->lowerThird.id, first);
    // The form keeps the id it was opened with, so the engine replaces that entry in place: still
    // two entries, with this one first.
    f.save();
    QCOMPARE(f.engine->lowerThirds.size(), 2);
    QCOMPARE(f.engine->lowerThirds.at(0).id, first);
}

void LowerThirdsTest::selectById()
{
    Fixture f;
    f.add(record(u"a"_s, u"Pastor Ann"_s));
    f.add(record(u"b"_s, u"Deacon Ben"_s));
    LowerThirdsDialog& dialog = f.open();

    // An id with no match leaves the current page alone: the list stays here, and Ben's form stays
    // further down.
    dialog.selectById(u"missing"_s);
    QCOMPARE(f.stack()->currentIndex(), 0);
    dialog.selectById(u"b"_s);
    QVERIFY(f.shownForm());
    QCOMPARE(f.shownForm()->lowerThird.title, u"Deacon Ben"_s);
    QPointer<LowerThirdForm> open = f.shownForm();
    dialog.selectById(u"A"_s); // exact ids only
    QCOMPARE(f.shownForm(), open.data());

    // Another request replaces the open form, edits and all.
    QTest::keyClicks(open->findChild<QLineEdit*>(), u" Jr"_s);
    // A negative index asks for a new entry. The old form is deleted later, hence the polling, and
    // its typed " Jr" never reaches the engine.
    dialog.showEntry(-1);
    QTRY_VERIFY(open.isNull());
    QVERIFY(f.shownForm()->lowerThird.title.isEmpty());
    QCOMPARE(f.engine->lowerThirds.at(1).title, u"Deacon Ben"_s);
    // With two entries stored the valid indexes are 0 and 1.
    dialog.showEntry(7); // out of range: a new entry
    QVERIFY(f.shownForm()->lowerThird.title.isEmpty());
    // Cancel returns to the list and stores nothing.
    QTest::keyClicks(f.shownForm()->findChild<QLineEdit*>(), u"Unsaved"_s);
    QPushButton* cancel = nullptr;
    // Found by its caption, which works because no translator is installed in this test.
    for (QPushButton* button : f.shownForm()->findChildren<QPushButton*>())
        if (button->text() == u"Cancel"_s)
            cancel = button;
    QVERIFY(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(f.stack()->currentIndex(), 0);
    QCOMPARE(f.engine->lowerThirds.size(), 2);
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LowerThirdsTest)
#include "tst_lowerthirds.moc"
