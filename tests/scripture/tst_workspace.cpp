// The Bible workspace on the King James text: the place restored, clamped, stepped and saved,
// its menus and texts, the verse grid with its clicks, selection, LIVE marks and columns, and
// the engine hooks it installs.
#include "WorkspaceTestSupport.h"
#include "BibleFixtures.h"
#include "common/SettingsFileWatch.h"
#include "engine/EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "scripture/bible/ExecutableFolder.h"
#include "scripture/workspace/BibleWorkspace.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyleHints>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace workspacetest;

namespace {

// Rows holding a tile (the layout's own row count never shrinks).
int rowsOf(QGridLayout* grid)
{
    // An empty grid gives 0. Otherwise the highest row index plus one is the count, so a last tile
    // in row 7 means 8 rows; row spans are not added.
    int rows = 0;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        rows = qMax(rows, row + 1);
    }
    return rows;
}

// "normal", "selected" or "live": the state the tile is styled by.
QString stateOf(QFrame* tile)
{
    // A property that was never set reads as an invalid QVariant. It gets its own answer because
    // toInt() would turn it into 0 and pass it off as "normal".
    const QVariant state = tile->property("tileState");
    if (!state.isValid())
        return u"unstyled"_s;
    // The number is an index into this list, 0 to 2; value() answers "unknown" for an index
    // outside it instead of asserting.
    return QStringList{u"normal"_s, u"selected"_s, u"live"_s}.value(state.toInt(), u"unknown"_s);
}

// Walks the tiles from verse 1 and stops at the first verse without one, so it relies on the grid
// holding an unbroken run of verses. The result comes out in ascending order, and tests compare it
// directly with a literal list.
QList<int> versesIn(BibleWorkspace& ws, const QString& state)
{
    QList<int> verses;
    for (int v = 1; QFrame* tile = tileOf(ws, v); ++v) {
        if (stateOf(tile) == state)
            verses.append(v);
    }
    return verses;
}

// The label that shows the verse's text, the tile's one rich-text label.
QLabel* textLabelOf(QFrame* tile)
{
    // The format is the test, not the text: the reference line and the LIVE badge are labels of
    // the same tile but are not rich text.
    for (auto* label : tile->findChildren<QLabel*>()) {
        if (label->textFormat() == Qt::RichText)
            return label;
    }
    return nullptr;
}

// Asks isVisibleTo(tile) rather than isVisible(), so the answer depends on the badge's own state
// and not on whether the window or the scrolled area shows the tile. A tile with no badge counts
// as not shown.
bool badgeShown(QFrame* tile)
{
    for (auto* label : tile->findChildren<QLabel*>()) {
        if (label->text() == u"LIVE"_s)
            return label->isVisibleTo(tile);
    }
    return false;
}

// Returns the first tool button whose text matches exactly, or null. Since header buttons carry
// the current place as their text, finding "Verse 16" is itself the check that the place is
// displayed.
QToolButton* buttonWithText(BibleWorkspace& ws, const QString& text)
{
    for (auto* button : ws.findChildren<QToolButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The heading is recognised by its dash with three spaces on each side. The attribution label also
// has a dash, but with single spaces, so it is not mistaken for the heading.
QString headingOf(BibleWorkspace& ws)
{
    for (auto* label : ws.findChildren<QLabel*>()) {
        if (label->text().contains(u"   —   "_s))
            return label->text();
    }
    return {};
}

// Looks at the direct actions of each menu, not into submenus, and returns the first that matches.
// The text passed must therefore belong to one menu alone at that moment; number texts such as
// "105" can occur among both chapters and verses.
QMenu* menuHolding(BibleWorkspace& ws, const QString& actionText)
{
    for (auto* menu : ws.findChildren<QMenu*>()) {
        for (QAction* action : menu->actions()) {
            if (action->text() == actionText)
                return menu;
        }
    }
    return nullptr;
}

// Searches depth first through submenus, so callers can reach "Short" or "No reference" from the
// top menu. A null menu gives null, which lets a failed lookup be passed straight in. An entry
// that opens a submenu is matched by its own title before its contents are searched.
QAction* actionIn(QMenu* menu, const QString& text)
{
    if (!menu)
        return nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
        if (action->menu()) {
            if (QAction* inner = actionIn(action->menu(), text))
                return inner;
        }
    }
    return nullptr;
}

// Found by object name, so renaming the widget in the workspace breaks the tests that use it.
QWidget* pickBarOf(BibleWorkspace& ws)
{
    return ws.findChild<QWidget*>(u"PickBar"_s);
}

// Relies on the count being the first label inside the pick bar; the bar itself must exist.
QString pickCount(BibleWorkspace& ws)
{
    const auto labels = pickBarOf(ws)->findChildren<QLabel*>();
    return labels.isEmpty() ? QString() : labels.first()->text();
}

// A QSet has no fixed order, so its contents must be sorted before they can be compared with a
// list.
QList<int> sorted(const QSet<int>& set)
{
    QList<int> list(set.cbegin(), set.cend());
    std::sort(list.begin(), list.end());
    return list;
}

// The reference also stands in as the slide's one verse text. An empty reference is allowed and
// gives a slide that names no passage, which forces the live marks to fall back on the cue's
// title.
Slide scriptureSlide(const QString& reference)
{
    Slide slide;
    slide.kind = SlideKind::Scripture;
    slide.reference = reference;
    slide.translation = u"KJV"_s;
    slide.verses = {reference};
    return slide;
}

// Makes one slide per reference, in the order given, so a slide's index in goLive() is its index
// in the list.
Cue scriptureCue(const QString& title, const QStringList& slideReferences)
{
    Cue cue;
    cue.kind = CueKind::Scripture;
    cue.title = title;
    for (const QString& reference : slideReferences)
        cue.slides.append(scriptureSlide(reference));
    return cue;
}

// Compares channel by channel, to allow for blending and rendering differences. The tolerance
// still separates the two frame colours in use: red (200, 16, 46) and amber (245, 158, 11) differ
// by 45, 142 and 35, and the first two exceed 40.
bool near(const QColor& a, const QColor& b, int tolerance = 40)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// One engine with one workspace on it. The workspace is given a bare pointer to the engine, so the
// engine is declared first and destroyed last.
struct Page {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<BibleWorkspace> ws;

    // A fresh library and settings; `settings` are stored before the workspace is made.
    explicit Page(const QVariantMap& settings = {})
    {
        // The order matters: the reset clears what an earlier test left, then the settings are
        // stored, and then the workspace is built, which reads its place and options while it is
        // being constructed.
        enginetest::resetLibrary();
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            QSettings().setValue(it.key(), it.value());
        engine = std::make_unique<KelvaneEngine>();
        ws = std::make_unique<BibleWorkspace>(engine.get());
    }
    ~Page()
    {
        // The workspace goes first, and settle() then runs while the engine is still alive, so
        // that work left pending by the workspace does not meet a dead engine.
        ws.reset();
        settle();
    }

    // A QVERIFY that fails here returns from this helper alone; the calling test is marked failed
    // but runs on. The fixed size gives the tiles and panes a real layout to be clicked and
    // measured.
    void show()
    {
        ws->resize(1000, 760);
        ws->show();
        QVERIFY(QTest::qWaitForWindowExposed(ws.get()));
        settle();
    }

    // The setters keep the parts of the place they do not name, so book, chapter and verse are all
    // set, the verse last. Changing the chapter also empties the multi-selection.
    void go(const QString& book, int chapter, int verse)
    {
        ws->setBook(book);
        ws->setChapter(chapter);
        ws->selectVerse(verse);
        settle();
    }
};

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared; a
// slot ending in _data supplies the rows for the slot of the same name. The tests build their own
// engine and workspace on a reset library, so they do not depend on one another's order.
class WorkspaceTest : public QObject {
    Q_OBJECT

private slots:
    // Run once by Qt Test before the other slots.
    void initTestCase();

    void firstStartWritesJohn316();
    void restoreWritesNothing();
    void restoredPlace_data();
    void restoredPlace();
    void setterBounds_data();
    void setterBounds();
    void verseStepsByKey_data();
    void verseStepsByKey();
    void menus();
    void storedGarbage_data();
    void storedGarbage();
    void splitterStateWrittenOnMove();
    void displayButtonsAndOptions();

    void gridPositions();
    void selectionByClicks();
    void plainClickWaitsForDoubleClick();
    void doubleClickTakesPassageLive();
    void liveMarksFollowEngine();
    void rebuildInsideClickHandler();
    void markupShowsLiterally();
    void liveTileShowsAccentFrame();
    void columnsMenu();
    void headerFitsTheWidth_data();
    void headerFitsTheWidth();

    void hooksAnswerFalseWhenHiddenOrGone();
};

// The paths must be in place before the first Page is made, because its constructor already resets
// the library and reads settings. KELVANE_APP_DIR is a string literal supplied by the build.
void WorkspaceTest::initTestCase()
{
    test::useKelvanePaths();
    overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
}

void WorkspaceTest::firstStartWritesJohn316()
{
    Page page;
    // The parentheses around Place{...} are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the macro's arguments.
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 16, 16}));
    // Nothing has moved yet, so the default place was written by construction alone.
    QCOMPARE(savedPlace(), (Place{u"John"_s, 3, 16, 16}));
    QCOMPARE(QSettings().value(u"bible/place/translation"_s).toString(), u"kjv"_s);
    // With one verse chosen the heading gives the chapter's verse count; with a range it gives the
    // range instead.
    QCOMPARE(headingOf(*page.ws), u"JOHN 3   —   36 VERSES"_s);
    QVERIFY(buttonWithText(*page.ws, u"John"_s));
    QVERIFY(buttonWithText(*page.ws, u"Chapter 3"_s));
    QVERIFY(buttonWithText(*page.ws, u"Verse 16"_s));
}

// A place read back whole, in any translation, is not written again: writing the settings
// file would hold the window on the disk at every start and every translation switch.
void WorkspaceTest::restoreWritesNothing()
{
    // Built by hand rather than with Page, because the watch has to start after the settings are
    // stored and before the workspace exists.
    enginetest::resetLibrary();
    {
        // The inner scope ends the QSettings object, whose destructor flushes the values to disk.
        // Without it the delayed write could land after the watch began and look like one made by
        // the workspace.
        QSettings settings;
        settings.setValue(u"bible/place/translation"_s, u"kjv"_s);
        settings.setValue(u"bible/place/book"_s, u"Romans"_s);
        settings.setValue(u"bible/place/chapter"_s, 8);
        settings.setValue(u"bible/place/verse"_s, 28);
        settings.setValue(u"bible/place/verseEnd"_s, 30);
    }
    const test::SettingsFileWatch watch;
    // Confirms that the stores above are already on disk, so a later change can come only from the
    // engine or the workspace.
    QVERIFY(watch.untouched());
    KelvaneEngine engine;
    BibleWorkspace workspace(&engine);
    QCOMPARE(placeOf(workspace), (Place{u"Romans"_s, 8, 28, 30}));
    QVERIFY(watch.untouched());
    // A move is written.
    workspace.selectVerse(2);
    // This also proves that the watch notices a write at all; otherwise the check before it could
    // pass with a watch that sees nothing.
    QVERIFY(!watch.untouched());
}

// Each row stores a place and gives what must come out of it. Limits apply from the book inwards:
// John 99:50 ending at 10 becomes chapter 21, then verse 25, the last there, and the end, lying
// below the start, is raised to 25.
void WorkspaceTest::restoredPlace_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<Place>("expected");
    QTest::addColumn<QString>("translationAfter");

    // The parameters are QVariants so that rows can store values of the wrong type.
    auto place = [](const QVariant& book, const QVariant& chapter, const QVariant& verse, const QVariant& end) {
        QVariantMap map{{u"bible/place/book"_s, book}, {u"bible/place/chapter"_s, chapter}, {u"bible/place/verse"_s, verse}};
        // An invalid QVariant means the end key is left out of the settings altogether, which is a
        // different case from storing a bad value.
        if (end.isValid())
            map.insert(u"bible/place/verseEnd"_s, end);
        return map;
    };
    // John has 21 chapters, John 21 has 25 verses, 1 Corinthians 13 has 13.
    QTest::newRow("past the book, end below start") << place(u"John"_s, 99, 50, 10) << Place{u"John"_s, 21, 25, 25} << u"kjv"_s;
    // The start, 12, is within the chapter and stays; the end is cut from 15 to 13.
    QTest::newRow("end past the chapter") << place(u"1 Corinthians"_s, 13, 12, 15) << Place{u"1 Corinthians"_s, 13, 12, 13} << u"kjv"_s;
    QTest::newRow("a range kept") << place(u"Romans"_s, 8, 28, 30) << Place{u"Romans"_s, 8, 28, 30} << u"kjv"_s;
    QTest::newRow("no end reads the start") << place(u"Romans"_s, 8, 28, QVariant()) << Place{u"Romans"_s, 8, 28, 28} << u"kjv"_s;
    // Book names are matched with their case. A book that is not recognised drops the whole stored
    // place, so the result is John 3:16 and not John 1:1.
    QTest::newRow("book in the wrong case") << place(u"john"_s, 1, 1, 1) << Place{u"John"_s, 3, 16, 16} << u"kjv"_s;
    QTest::newRow("no such book") << place(u"Hezekiah"_s, 1, 1, 1) << Place{u"John"_s, 3, 16, 16} << u"kjv"_s;
    // Text that is not a number converts to 0, which is then raised to 1. The book is valid, so it
    // is kept, unlike in the rows above.
    QTest::newRow("words for numbers") << place(u"Romans"_s, u"eight"_s, u"x"_s, u"y"_s) << Place{u"Romans"_s, 1, 1, 1} << u"kjv"_s;
    QTest::newRow("negative numbers") << place(u"Romans"_s, -3, -7, -9) << Place{u"Romans"_s, 1, 1, 1} << u"kjv"_s;
    // A QVariant holding a string list converts to a string only when it has exactly one entry.
    // With two entries the book reads as empty, and the default place is used.
    QTest::newRow("a list for a book") << place(QStringList{u"John"_s, u"Jude"_s}, 1, 1, 1) << Place{u"John"_s, 3, 16, 16} << u"kjv"_s;
    QVariantMap upper = place(u"Jude"_s, 1, 3, 3);
    upper.insert(u"bible/place/translation"_s, u"KJV"_s);
    QTest::newRow("translation read lower-cased") << upper << Place{u"Jude"_s, 1, 3, 3} << u"kjv"_s;
    QVariantMap unknown = place(u"Jude"_s, 1, 3, 3);
    // The loaded translation stays kjv, yet the stored choice survives as "esv", in lower case, so
    // it is not lost while that translation is absent.
    unknown.insert(u"bible/place/translation"_s, u"ESV"_s);
    QTest::newRow("translation not yet known is kept") << unknown << Place{u"Jude"_s, 1, 3, 3} << u"esv"_s;
}

// Runs each stored place through a new workspace and checks three things apart: the place held in
// memory, the place in the settings, and the translation in use against the one remembered.
void WorkspaceTest::restoredPlace()
{
    QFETCH(QVariantMap, stored);
    QFETCH(Place, expected);
    QFETCH(QString, translationAfter);
    Page page(stored);
    QCOMPARE(placeOf(*page.ws), expected);
    // The corrected place replaces the stored one, so the settings do not keep a chapter or verse
    // that does not exist.
    QCOMPARE(savedPlace(), expected);
    // Holds for every row, including the one that stores a translation the service does not have.
    QCOMPARE(page.ws->bibleService().currentTranslation(), u"kjv"_s);
    QCOMPARE(QSettings().value(u"bible/place/translation"_s).toString(), translationAfter);
    // A later move writes the pending translation back unchanged.
    page.ws->selectVerse(2);
    QCOMPARE(QSettings().value(u"bible/place/translation"_s).toString(), translationAfter);
}

// The "call" column picks the setter, with a and b as its arguments; the setters that take one
// number ignore b. The setters put a range in order and raise numbers below 1, but apply no upper
// limit: 18 to 16 becomes 16 to 18, while 30 to 40 stays although John 3 ends at 36.
void WorkspaceTest::setterBounds_data()
{
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<Place>("expected");
    QTest::addColumn<QString>("verseButton");
    QTest::addColumn<QString>("heading");

    // From John 3:16.
    QTest::newRow("range reversed") << u"range"_s << 18 << 16 << Place{u"John"_s, 3, 16, 18} << u"Verses 16–18"_s
                                    << u"JOHN 3   —   VERSES 16–18"_s;
    QTest::newRow("range of zeros") << u"range"_s << 0 << 0 << Place{u"John"_s, 3, 1, 1} << u"Verse 1"_s
                                    << u"JOHN 3   —   36 VERSES"_s;
    // The low end is raised on its own and the range keeps its other end: -5 to 3 becomes 1 to 3.
    QTest::newRow("range from below one") << u"range"_s << -5 << 3 << Place{u"John"_s, 3, 1, 3} << u"Verses 1–3"_s
                                          << u"JOHN 3   —   VERSES 1–3"_s;
    QTest::newRow("range past the chapter kept") << u"range"_s << 30 << 40 << Place{u"John"_s, 3, 30, 40}
                                                 << u"Verses 30–40"_s << u"JOHN 3   —   VERSES 30–40"_s;
    QTest::newRow("verse 0") << u"verse"_s << 0 << 0 << Place{u"John"_s, 3, 1, 1} << u"Verse 1"_s << u"JOHN 3   —   36 VERSES"_s;
    QTest::newRow("verse -3") << u"verse"_s << -3 << 0 << Place{u"John"_s, 3, 1, 1} << u"Verse 1"_s << u"JOHN 3   —   36 VERSES"_s;
    QTest::newRow("chapter 0 keeps the verses") << u"chapter"_s << 0 << 0 << Place{u"John"_s, 1, 16, 16} << u"Verse 16"_s
                                                << u"JOHN 1   —   51 VERSES"_s;
    // Chapter 40 is kept although John has 21. The heading then reports 0 verses, and the verse
    // number is left as it was.
    QTest::newRow("chapter past the book kept") << u"chapter"_s << 40 << 0 << Place{u"John"_s, 40, 16, 16} << u"Verse 16"_s
                                                << u"JOHN 40   —   0 VERSES"_s;
    // The numbers are placeholders here, as the test passes the book name itself. Chapter 3 and
    // verse 16 carry over from John to the new book.
    QTest::newRow("numbered book upper-cased") << u"book"_s << 0 << 0 << Place{u"1 John"_s, 3, 16, 16} << u"Verse 16"_s
                                               << u"1 JOHN 3   —   24 VERSES"_s;
}

// Each row starts from the default John 3:16, calls one setter, and checks the place, the
// settings, the heading and the verse button together, since one call has to update all four.
void WorkspaceTest::setterBounds()
{
    QFETCH(QString, call);
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(Place, expected);
    Page page;
    if (call == u"range"_s)
        page.ws->setVerseRange(a, b);
    else if (call == u"verse"_s)
        page.ws->selectVerse(a);
    else if (call == u"chapter"_s)
        page.ws->setChapter(a);
    else
        page.ws->setBook(u"1 John"_s);
    QCOMPARE(placeOf(*page.ws), expected);
    // The place is saved as set, even past the end. John 40 is therefore stored as it stands, and
    // it is the next restore that brings it back to chapter 21.
    QCOMPARE(savedPlace(), expected);
    // QTEST compares with the named column of the current row, so the heading needs no QFETCH of
    // its own.
    QTEST(headingOf(*page.ws), "heading");
    QFETCH(QString, verseButton);
    QVERIFY2(buttonWithText(*page.ws, verseButton), qPrintable(verseButton));
}

// Covers steps inside a chapter, over its ends, and at the two ends of the Bible, where the place
// must stay put. Left and Right cross into the neighbouring chapter; Alt with Up or Down turns
// whole chapters but stays within the book.
void WorkspaceTest::verseStepsByKey_data()
{
    QTest::addColumn<Place>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Place>("expected");

    // A row's values must have exactly the type of their column, hence the named flags value here
    // and the explicit casts of keys and modifiers in the rows.
    const auto none = Qt::KeyboardModifiers();
    QTest::newRow("right at a chapter's end") << Place{u"John"_s, 3, 36, 36} << int(Qt::Key_Right) << none << Place{u"John"_s, 4, 1, 1};
    QTest::newRow("right in a chapter") << Place{u"John"_s, 3, 16, 16} << int(Qt::Key_Right) << none << Place{u"John"_s, 3, 17, 17};
    QTest::newRow("right at the Bible's end") << Place{u"Revelation"_s, 22, 21, 21} << int(Qt::Key_Right) << none
                                              << Place{u"Revelation"_s, 22, 21, 21};
    // Going back lands on the last verse of the chapter before, which for John 2 is 25.
    QTest::newRow("left at a chapter's start") << Place{u"John"_s, 3, 1, 1} << int(Qt::Key_Left) << none << Place{u"John"_s, 2, 25, 25};
    QTest::newRow("left at the Bible's start") << Place{u"Genesis"_s, 1, 1, 1} << int(Qt::Key_Left) << none << Place{u"Genesis"_s, 1, 1, 1};
    QTest::newRow("shift+right moves the place too") << Place{u"John"_s, 3, 16, 16} << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                                     << Place{u"John"_s, 3, 17, 17};
    // Turning the chapter starts at verse 1 and does not carry verse 28 over.
    QTest::newRow("alt+down turns the chapter") << Place{u"Romans"_s, 8, 28, 28} << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier)
                                                << Place{u"Romans"_s, 9, 1, 1};
    // Romans has 16 chapters; the step is refused rather than going on into the next book.
    QTest::newRow("alt+down in the last chapter") << Place{u"Romans"_s, 16, 5, 5} << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier)
                                                  << Place{u"Romans"_s, 16, 5, 5};
    // Nothing live: Up and Down move the selected verse one row of 4.
    QTest::newRow("down from a range") << Place{u"John"_s, 3, 5, 7} << int(Qt::Key_Down) << none << Place{u"John"_s, 3, 11, 11};
    // Up counts from the start of the range and Down from its end: 5 - 4 = 1 here, and 7 + 4 = 11
    // in the row above. Either way the range becomes a single verse.
    QTest::newRow("up from a range") << Place{u"John"_s, 3, 5, 7} << int(Qt::Key_Up) << none << Place{u"John"_s, 3, 1, 1};
    // 2 - 4 falls before the chapter, so nothing moves; the place is not pulled to verse 1.
    QTest::newRow("up past the first row") << Place{u"John"_s, 3, 2, 2} << int(Qt::Key_Up) << none << Place{u"John"_s, 3, 2, 2};
    // 34 + 4 = 38 is past verse 36, so again the place stays rather than stopping at the last
    // verse.
    QTest::newRow("down past the last row") << Place{u"John"_s, 3, 34, 34} << int(Qt::Key_Down) << none << Place{u"John"_s, 3, 34, 34};
    QTest::newRow("alt+up in the first chapter") << Place{u"Romans"_s, 1, 5, 5} << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::AltModifier)
                                                 << Place{u"Romans"_s, 1, 5, 5};
}

// The workspace is shown first because its step hooks act only while it is visible. The engine is
// new and has nothing live, so the arrow keys move the place and not a slide.
void WorkspaceTest::verseStepsByKey()
{
    QFETCH(Place, from);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Page page;
    page.show();
    page.ws->setBook(from.at(0).toString());
    page.ws->setChapter(from.at(1).toInt());
    page.ws->setVerseRange(from.at(2).toInt(), from.at(3).toInt());
    QTest::keyClick(page.ws.get(), Qt::Key(key), modifiers);
    QTEST(placeOf(*page.ws), "expected");
    QTEST(savedPlace(), "expected");
}

// Drives the menus by triggering their actions, without opening them. Each choice has to refill
// the menus below it: a book decides the chapters, a chapter the verses.
void WorkspaceTest::menus()
{
    Page page;
    QMenu* books = menuHolding(*page.ws, u"Genesis"_s);
    QVERIFY(books);
    QStringList sections;
    QList<int> counts;
    // The separators carry the section titles, so each one starts a new count and the books after
    // it are added to that count.
    for (QAction* action : books->actions()) {
        if (action->isSeparator()) {
            sections.append(action->text());
            counts.append(0);
        } else {
            // Guards last(), which must not be called on an empty list, and fails the test if a
            // book comes before the first section title.
            QVERIFY(!counts.isEmpty());
            ++counts.last();
        }
    }
    QCOMPARE(sections, (QStringList{u"Old Testament"_s, u"New Testament"_s}));
    QCOMPARE(counts, (QList<int>{39, 27}));

    actionIn(books, u"Psalms"_s)->trigger();
    QCOMPARE(placeOf(*page.ws), (Place{u"Psalms"_s, 1, 1, 1}));
    // The lookup by "150" is made while Psalm 1 is open, whose few verses cannot match. In Psalm
    // 119 the verse menu holds a 150 as well.
    QMenu* chapters = menuHolding(*page.ws, u"150"_s);
    QVERIFY(chapters);
    QCOMPARE(chapters->actions().size(), 150);
    // Actions count from 0, so index 118 is chapter 119.
    chapters->actions().at(118)->trigger();
    QCOMPARE(placeOf(*page.ws), (Place{u"Psalms"_s, 119, 1, 1}));

    QMenu* verses = menuHolding(*page.ws, u"All verses"_s);
    QVERIFY(verses);
    // The "All verses" entry, a separator, and one entry for each of the 176 verses.
    QCOMPARE(verses->actions().size(), 1 + 1 + 176);
    QVERIFY(verses->actions().at(1)->isSeparator());
    actionIn(verses, u"All verses"_s)->trigger();
    QCOMPARE(placeOf(*page.ws), (Place{u"Psalms"_s, 119, 1, 176}));
    QVERIFY(buttonWithText(*page.ws, u"Verses 1–176"_s));
    QCOMPARE(headingOf(*page.ws), u"PSALMS 119   —   VERSES 1–176"_s);
    // Uses the menu pointer found before the previous choice: picking a range must not replace the
    // menu object or remove its entries.
    actionIn(verses, u"105"_s)->trigger();
    QCOMPARE(placeOf(*page.ws), (Place{u"Psalms"_s, 119, 105, 105}));

    // A chapter the translation lacks: the verse menu holds only its separator.
    page.ws->setChapter(151);
    // With no verse entries there is no text to search for, so the menu is recognised by its
    // single separator.
    QMenu* empty = nullptr;
    for (auto* menu : page.ws->findChildren<QMenu*>()) {
        if (menu->actions().size() == 1 && menu->actions().first()->isSeparator())
            empty = menu;
    }
    QVERIFY(empty);
    QCOMPARE(headingOf(*page.ws), u"PSALMS 151   —   0 VERSES"_s);
}

// Each row stores one bad or unusual value and gives the column count and the checked options that
// must result. A missing value takes the default, while a value that is present but unreadable
// goes through the same limits as a number.
void WorkspaceTest::storedGarbage_data()
{
    QTest::addColumn<QVariantMap>("stored");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("lengthChecked");
    QTest::addColumn<QString>("modeChecked");

    QTest::newRow("nothing stored") << QVariantMap() << 4 << u"Medium"_s << u"Passage — each slide"_s;
    // Column counts are held to 2 to 6, so 1 becomes 2 and, in the next row, 9 becomes 6.
    QTest::newRow("one column") << QVariantMap{{u"bible/columns"_s, 1}} << 2 << u"Medium"_s << u"Passage — each slide"_s;
    QTest::newRow("nine columns") << QVariantMap{{u"bible/columns"_s, 9}} << 6 << u"Medium"_s << u"Passage — each slide"_s;
    // The word converts to 0 and is then raised to the minimum, 2. The default of 4 applies only
    // when nothing is stored.
    QTest::newRow("columns not a number") << QVariantMap{{u"bible/columns"_s, u"wide"_s}} << 2 << u"Medium"_s
                                          << u"Passage — each slide"_s;
    // 200 is none of the lengths on offer, so Medium is checked; it is not rounded to the nearest
    // choice.
    QTest::newRow("length 200") << QVariantMap{{u"bible/splitLength"_s, 200}, {u"bible/splitLongVerses"_s, true}} << 4 << u"Medium"_s
                                << u"Passage — each slide"_s;
    QTest::newRow("length 240") << QVariantMap{{u"bible/splitLength"_s, 240}, {u"bible/splitLongVerses"_s, true}} << 4 << u"Long"_s
                                << u"Passage — each slide"_s;
    QTest::newRow("length words") << QVariantMap{{u"bible/splitLength"_s, u"short"_s}} << 4 << u"Medium"_s << u"Passage — each slide"_s;
    QTest::newRow("mode last") << QVariantMap{{u"bible/referenceMode"_s, u"last"_s}} << 4 << u"Medium"_s << u"Passage — last slide"_s;
    // An unknown mode is not replaced by the default in the menu; the empty string here means that
    // no mode is checked.
    QTest::newRow("mode unknown checks none") << QVariantMap{{u"bible/referenceMode"_s, u"middle"_s}} << 4 << u"Medium"_s << QString();
    QTest::newRow("split state garbage") << QVariantMap{{u"bible/splitState"_s, QByteArray("\x01\x02garbage")}} << 4
                                         << u"Medium"_s << u"Passage — each slide"_s;
    QTest::newRow("split state a text") << QVariantMap{{u"bible/splitState"_s, u"top"_s}} << 4 << u"Medium"_s
                                        << u"Passage — each slide"_s;
    // The number 7 reads as a book named "7", which does not exist, so the whole place falls back
    // to the default.
    QTest::newRow("place all garbage") << QVariantMap{{u"bible/place/book"_s, 7}, {u"bible/place/chapter"_s, u"?"_s},
                                                      {u"bible/place/verse"_s, QByteArray("\xff")}}
                                       << 4 << u"Medium"_s << u"Passage — each slide"_s;
}

// Shows that the workspace still opens with a usable grid, place and splitter whatever the row
// stored, then reads the options back from the check marks in the menu.
void WorkspaceTest::storedGarbage()
{
    QFETCH(QVariantMap, stored);
    QFETCH(QString, lengthChecked);
    QFETCH(QString, modeChecked);
    Page page(stored);
    page.show();
    QTEST(page.ws->columns(), "columns");
    QVERIFY(tileOf(*page.ws, 1));
    QCOMPARE(page.ws->currentBook().isEmpty(), false);

    QMenu* options = menuHolding(*page.ws, u"Show verse numbers"_s);
    QVERIFY(options);
    QStringList checkedLengths, checkedModes;
    // The lengths sit in a submenu, which actionIn() searches as well.
    for (const QString& text : {u"Short"_s, u"Medium"_s, u"Long"_s}) {
        if (actionIn(options, text)->isChecked())
            checkedLengths.append(text);
    }
    for (const QString& text : {u"Passage — each slide"_s, u"Passage — last slide"_s, u"No reference"_s}) {
        if (actionIn(options, text)->isChecked())
            checkedModes.append(text);
    }
    // Comparing whole lists also catches two choices checked at once, which a check of the
    // expected one alone would miss.
    QCOMPARE(checkedLengths, QStringList{lengthChecked});
    QCOMPARE(checkedModes, modeChecked.isEmpty() ? QStringList() : QStringList{modeChecked});
    // The stored garbage in the splitter leaves the main pane in view.
    auto* splitter = page.ws->findChild<QSplitter*>();
    QVERIFY(splitter->widget(1)->isVisible());
    // Visibility is not enough, as a pane can be visible and squeezed flat; more than 300 of the
    // window's 760 pixels must be left to it.
    QVERIFY(splitter->widget(1)->height() > 300);
}

// The splitter position is stored when the user drags the handle, not by showing the window or
// laying it out.
void WorkspaceTest::splitterStateWrittenOnMove()
{
    Page page;
    page.show();
    QVERIFY(QSettings().value(u"bible/splitState"_s).toByteArray().isEmpty());
    auto* splitter = page.ws->findChild<QSplitter*>();
    splitter->widget(0)->show(); // the suggestions pane, as when suggestions arrive
    settle();
    // Handle 1 lies between the first two panes; QSplitter keeps handle 0 hidden. A handle is
    // hidden along with its pane, which is why the suggestions pane had to be shown first.
    QSplitterHandle* handle = splitter->handle(1);
    QVERIFY(handle->isVisible());
    const int before = splitter->sizes().at(0);
    const QPoint middle(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, middle);
    // The move is built by hand so that it names the left button as held: QSplitterHandle ignores
    // a move without it, and the drag would do nothing.
    QMouseEvent move(QEvent::MouseMove, QPointF(middle + QPoint(0, 60)), handle->mapToGlobal(QPointF(middle + QPoint(0, 60))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, middle + QPoint(0, 60));
    // The handle was pulled 60 pixels down, so the upper pane must have grown.
    QVERIFY(splitter->sizes().at(0) > before);
    const QByteArray state = QSettings().value(u"bible/splitState"_s).toByteArray();
    QCOMPARE(state, splitter->saveState());

    // The next workspace starts from it.
    const QList<int> sizes = splitter->sizes();
    // The old workspace is destroyed before its successor is built. Assigning the new one directly
    // would construct it while the first still existed.
    page.ws.reset();
    page.ws = std::make_unique<BibleWorkspace>(page.engine.get());
    auto* again = page.ws->findChild<QSplitter*>();
    QCOMPARE(again->saveState(), state);
    Q_UNUSED(sizes)
}

// Checks that the display choices reach three places at once: the button or menu, the settings and
// the tiles.
void WorkspaceTest::displayButtonsAndOptions()
{
    Page page;
    page.show();
    page.go(u"Romans"_s, 8, 28);
    QToolButton* numbers = buttonWithText(*page.ws, u"Numbers"_s);
    QToolButton* reference = buttonWithText(*page.ws, u"Shown"_s);
    QVERIFY(numbers && reference);
    // Collects what a tile shows besides the verse text and the badge. The tile is looked up on
    // each call, so the lambda stays valid when an option rebuilds the grid. A list, rather than
    // one string, lets "no such line" be told from an empty label.
    auto secondLine = [&] {
        const auto labels = tileOf(*page.ws, 28)->findChildren<QLabel*>();
        QStringList texts;
        for (auto* label : labels) {
            if (label->text() != u"LIVE"_s && label->textFormat() != Qt::RichText)
                texts.append(label->text());
        }
        return texts;
    };
    // The line shrinks in steps: the full reference, then the bare number once references are
    // hidden, then nothing once numbers are off too.
    QCOMPARE(secondLine(), QStringList{u"Romans 8:28"_s});

    actionIn(reference->menu(), u"Hidden"_s)->trigger();
    settle();
    QCOMPARE(reference->text(), u"Hidden"_s);
    QVERIFY(!QSettings().value(u"bible/showReference"_s).toBool());
    QCOMPARE(secondLine(), QStringList{u"28"_s});
    QCOMPARE(actionIn(reference->menu(), u"Hidden"_s)->isChecked(), true);
    QCOMPARE(actionIn(reference->menu(), u"Shown"_s)->isChecked(), false);

    actionIn(numbers->menu(), u"No numbers"_s)->trigger();
    settle();
    QCOMPARE(numbers->text(), u"No numbers"_s);
    QCOMPARE(secondLine(), QStringList());

    // The Options menu writes at once and shows or hides the length submenu.
    QMenu* options = menuHolding(*page.ws, u"Show verse numbers"_s);
    QAction* split = actionIn(options, u"Split long verses"_s);
    QAction* lengthMenu = nullptr;
    // The submenu is looked up as an entry of the Options menu, because it is the entry's
    // visibility that hides or shows it.
    for (QAction* action : options->actions()) {
        if (action->text() == u"Slide length"_s)
            lengthMenu = action;
    }
    QVERIFY(lengthMenu && !lengthMenu->isVisible());
    split->trigger();
    QVERIFY(lengthMenu->isVisible());
    QVERIFY(QSettings().value(u"bible/splitLongVerses"_s).toBool());
    actionIn(options, u"Short"_s)->trigger();
    // The length is stored as a number of characters-limit settings value, 110 for Short, and not
    // as the word in the menu.
    QCOMPARE(QSettings().value(u"bible/splitLength"_s).toInt(), 110);
    actionIn(options, u"No reference"_s)->trigger();
    QCOMPARE(QSettings().value(u"bible/referenceMode"_s).toString(), u"none"_s);
    QVERIFY(!actionIn(options, u"Passage — each slide"_s)->isChecked());
    actionIn(options, u"Show translation"_s)->trigger();
    QVERIFY(!QSettings().value(u"bible/showTranslation"_s).toBool());
    // Read with no settle() in between, so the tile text must change within the trigger itself.
    QVERIFY(!textLabelOf(tileOf(*page.ws, 28))->text().contains(u"KJV"_s));
    // The same action toggles back, and the length submenu must follow it.
    split->trigger();
    QVERIFY(!lengthMenu->isVisible());
}

// An empty translation name means that the name the workspace set itself is kept.
void WorkspaceTest::headerFitsTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("translationName");
    // The widths the main window gives the workspace at 1366 and 1920 wide, and around them.
    for (int width : {620, 656, 760, 900, 1210})
        QTest::addRow("%d", width) << width << QString();
    // A longer translation name shown once the header is placed, where the toggles had room.
    QTest::addRow("1000, then a longer name") << 1000 << u"New International Version (Anglicised)"_s;
}

// Placed by a parent, as the main window does, so no minimum width holds the workspace wider:
// every control of the header shows its whole text, inside the header, none over another.
void WorkspaceTest::headerFitsTheWidth()
{
    // The workspace is laid out at one fixed width per row; the checks then compare the controls'
    // rectangles in the header's own coordinates.
    QFETCH(int, width);
    QFETCH(QString, translationName);
    Page page;
    QWidget holder;
    holder.resize(width, 700);
    page.ws->setParent(&holder);
    // The holder is a stack object and deletes its children, while the workspace belongs to the
    // unique_ptr in Page. Detaching it first prevents a double delete. The guard is declared after
    // the holder, so it runs before the holder is destroyed, including when a failed check returns
    // early.
    const auto release = qScopeGuard([&page] { page.ws->setParent(nullptr); });
    page.ws->setGeometry(0, 0, width, 700);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    settle();
    QToolButton* translation = page.ws->findChild<QToolButton*>(u"TranslationButton"_s);
    QCOMPARE(translation->text(), u"King James Version"_s);
    if (!translationName.isEmpty()) {
        // The text is changed after the first layout, so the header has to make room again from a
        // state that was already fitted.
        translation->setText(translationName);
        settle();
    }
    QWidget* header = translation->parentWidget();
    QList<QWidget*> controls;
    // Takes the header's visible children and grandchildren. The toggles container is left out
    // because its buttons are checked one by one, and the icon buttons inside a line edit because
    // they lie over the edit by design.
    for (QWidget* widget : header->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(header) && (widget->parentWidget() == header || widget->parentWidget()->parentWidget() == header)
            && widget->objectName() != u"BibleDisplayToggles"_s && !widget->inherits("QLineEditIconButton"))
            controls << widget;
    }
    // A lower limit on the number found, so that the loops below cannot pass by having nothing to
    // check.
    QVERIFY(controls.size() >= 14);
    // Widgets inside a container have positions relative to that container, so all are mapped to
    // the header before being compared.
    auto place = [header](QWidget* widget) { return QRect(widget->mapTo(header, QPoint()), widget->size()); };
    for (QWidget* control : std::as_const(controls)) {
        const auto* button = qobject_cast<QToolButton*>(control);
        const auto* label = qobject_cast<QLabel*>(control);
        const QString name = QString::fromLatin1(control->metaObject()->className()) + u' '
            + (button ? button->text() : label ? label->text() : control->objectName());
        QVERIFY2(header->rect().contains(place(control)), qPrintable(name));
        // Below its size hint a button or label would cut its text. Other controls, such as a line
        // edit, may be narrower without losing a caption.
        if (button || label)
            QVERIFY2(control->width() >= control->sizeHint().width(), qPrintable(name));
        for (QWidget* other : std::as_const(controls)) {
            // A container always overlaps what it holds, so pairs where one contains the other are
            // skipped.
            if (other != control && !other->isAncestorOf(control) && !control->isAncestorOf(other))
                QVERIFY2(!place(control).intersects(place(other)), qPrintable(name));
        }
    }
}

// Genesis 1 has 31 verses, which in 4 columns fill 7 rows and leave 3 tiles in an eighth. Verse 31
// has index 30, so it stands in row 30 / 4 = 7 and column 30 % 4 = 2, with the cell after it
// empty.
void WorkspaceTest::gridPositions()
{
    Page page;
    page.show();
    page.go(u"Genesis"_s, 1, 1);
    QGridLayout* grid = gridOf(*page.ws);
    QCOMPARE(grid->count(), 31);
    QCOMPARE(rowsOf(grid), 8);
    QCOMPARE(grid->itemAtPosition(7, 2)->widget(), tileOf(*page.ws, 31));
    QVERIFY(!grid->itemAtPosition(7, 3));
    // Every tile shares one height, so rows line up.
    const int height = tileOf(*page.ws, 1)->height();
    for (int v = 1; v <= 31; ++v)
        QCOMPARE(tileOf(*page.ws, v)->height(), height);
    // The text label carries the escaped verse and the translation mark.
    const QString text = textLabelOf(tileOf(*page.ws, 1))->text();
    QVERIFY2(text.startsWith(u"In the beginning God created"_s), qPrintable(text));
    // The mark is searched in the label's source, where the dash is still an entity.
    QVERIFY(text.contains(u"&mdash; KJV</span>"_s));
}

// Follows one selection through a chain of clicks; each step starts from the state the step before
// it left. Tiles are looked up again for every click, since a click may rebuild the grid and
// replace them.
void WorkspaceTest::selectionByClicks()
{
    Page page;
    page.show();
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 16, 16}));

    QTest::mouseClick(tileOf(*page.ws, 18), Qt::LeftButton, Qt::ControlModifier);
    settle();
    // The first Ctrl-click brings the current verse, 16, into the selection along with the clicked
    // one, and moves the place to 18.
    QCOMPARE(sorted(page.ws->multiSelection()), (QList<int>{16, 18}));
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 18, 18}));
    QVERIFY(pickBarOf(*page.ws)->isVisible());
    QCOMPARE(pickCount(*page.ws), u"2 verses selected"_s);
    QCOMPARE(versesIn(*page.ws, u"selected"_s), (QList<int>{16, 18}));

    QTest::mouseClick(tileOf(*page.ws, 18), Qt::LeftButton, Qt::ControlModifier);
    settle();
    QCOMPARE(sorted(page.ws->multiSelection()), (QList<int>{16}));
    // Verse 18 has left the selection but is still the place, and the place is styled as selected
    // too. The bar is hidden because one selected verse is not a group.
    QCOMPARE(versesIn(*page.ws, u"selected"_s), (QList<int>{16, 18}));
    QVERIFY(!pickBarOf(*page.ws)->isVisible());

    // Ctrl+Shift acts as Ctrl.
    QTest::mouseClick(tileOf(*page.ws, 20), Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    settle();
    // Verse 20 joins what is in the selection, {16}. Verse 18, although it was the place, is not
    // drawn in again.
    QCOMPARE(sorted(page.ws->multiSelection()), (QList<int>{16, 20}));
    QCOMPARE(page.ws->rangeStart(), 20);

    // A plain click outside the selection empties it at once.
    QTest::mouseClick(tileOf(*page.ws, 17), Qt::LeftButton);
    // Checked without settle(): outside the selection there is no wait for a possible
    // double-click.
    QVERIFY(page.ws->multiSelection().isEmpty());
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 17, 17}));
    page.ws->selectVerse(16);
    settle();

    QTest::mouseClick(tileOf(*page.ws, 12), Qt::LeftButton, Qt::ShiftModifier);
    settle();
    QCOMPARE(sorted(page.ws->multiSelection()), (QList<int>{12, 13, 14, 15, 16}));
    // Shift selects from the place to the clicked verse and leaves the place where it was, so 16
    // remains the anchor for another Shift-click.
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 16, 16}));
    QCOMPARE(pickCount(*page.ws), u"5 verses selected"_s);

    // The pick bar's Clear, then a chapter change, empty the selection.
    QPushButton* clear = nullptr;
    for (auto* button : pickBarOf(*page.ws)->findChildren<QPushButton*>()) {
        if (button->text() == u"Clear"_s)
            clear = button;
    }
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(page.ws->multiSelection().isEmpty());
    QVERIFY(!pickBarOf(*page.ws)->isVisible());
    QTest::mouseClick(tileOf(*page.ws, 10), Qt::LeftButton, Qt::ShiftModifier);
    page.ws->setChapter(3);
    // Setting the chapter already open keeps the selection: verses 10 to 16, 7 in number. Only a
    // real change of chapter empties it.
    QCOMPARE(page.ws->multiSelection().size(), 7);
    page.ws->setChapter(4);
    QVERIFY(page.ws->multiSelection().isEmpty());
}

// A plain click inside a multi-selection cannot act at once, because it may be the first half of a
// double-click that takes the whole selection live. It collapses the selection once the
// double-click interval has passed.
void WorkspaceTest::plainClickWaitsForDoubleClick()
{
    Page page;
    page.show();
    QTest::mouseClick(tileOf(*page.ws, 12), Qt::LeftButton, Qt::ShiftModifier);
    settle();
    QCOMPARE(page.ws->multiSelection().size(), 5);

    QElapsedTimer clock;
    // Started before the click, so the measured time cannot come out shorter than the real wait.
    clock.start();
    QTest::mouseClick(tileOf(*page.ws, 14), Qt::LeftButton);
    settle();
    QCOMPARE(page.ws->multiSelection().size(), 5);
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 16, 16}));
    QTRY_COMPARE_WITH_TIMEOUT(placeOf(*page.ws), (Place{u"John"_s, 3, 14, 14}), 5000);
    // The 20 ms allow for a timer that fires slightly early: with an interval of 400 ms, at least
    // 380 must have passed.
    QVERIFY(clock.elapsed() >= QGuiApplication::styleHints()->mouseDoubleClickInterval() - 20);
    QVERIFY(page.ws->multiSelection().isEmpty());
    QVERIFY(!pickBarOf(*page.ws)->isVisible());
}

// Checks what a double-click sends live inside and outside a selection, and that the pick bar can
// add a passage without touching what is live. Each action appends one cue to the running order.
void WorkspaceTest::doubleClickTakesPassageLive()
{
    Page page;
    page.show();
    page.go(u"Romans"_s, 8, 28);
    QTest::mouseClick(tileOf(*page.ws, 30), Qt::LeftButton, Qt::ControlModifier);
    QTest::mouseClick(tileOf(*page.ws, 32), Qt::LeftButton, Qt::ControlModifier);
    settle();
    QCOMPARE(sorted(page.ws->multiSelection()), (QList<int>{28, 30, 32}));

    // Press and release, then the double-click and its release, as a person double-clicks.
    QTest::mouseClick(tileOf(*page.ws, 30), Qt::LeftButton);
    settle();
    QTest::mouseDClick(tileOf(*page.ws, 30), Qt::LeftButton);
    QTest::mouseRelease(tileOf(*page.ws, 30), Qt::LeftButton);
    settle();
    QCOMPARE(page.engine->runningOrder.size(), 1);
    const Cue* live = page.engine->liveCue();
    QVERIFY(live);
    // Verses that do not follow on are joined with commas; an unbroken run is written as a range,
    // as in 8:5-7 further down.
    QCOMPARE(live->title, u"Romans 8:28,30,32"_s);
    QCOMPARE(page.engine->liveSlideIndex, 0);
    QVERIFY(page.ws->multiSelection().isEmpty());

    // A double-click outside a selection takes that verse alone live.
    QTest::mouseClick(tileOf(*page.ws, 5), Qt::LeftButton);
    settle();
    QTest::mouseDClick(tileOf(*page.ws, 5), Qt::LeftButton);
    settle();
    QCOMPARE(page.engine->runningOrder.size(), 2);
    QCOMPARE(page.engine->liveCue()->title, u"Romans 8:5"_s);
    QCOMPARE(placeOf(*page.ws), (Place{u"Romans"_s, 8, 5, 5}));
    QCOMPARE(versesIn(*page.ws, u"live"_s), QList<int>{5});

    // The pick bar's buttons: Add to plan adds without going live.
    QTest::mouseClick(tileOf(*page.ws, 7), Qt::LeftButton, Qt::ShiftModifier);
    settle();
    for (auto* button : pickBarOf(*page.ws)->findChildren<QPushButton*>()) {
        if (button->text() == u"Add to plan"_s)
            QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(page.engine->runningOrder.size(), 3);
    QCOMPARE(page.engine->runningOrder.last().title, u"Romans 8:5-7"_s);
    // The new cue is last in the running order, but the live one is unchanged.
    QCOMPARE(page.engine->liveCue()->title, u"Romans 8:5"_s);
    QVERIFY(!pickBarOf(*page.ws)->isVisible());
}

// Steps the engine through its states and checks that the tiles follow each one, changing their
// style in place without the grid being rebuilt.
void WorkspaceTest::liveMarksFollowEngine()
{
    Page page;
    page.show();
    page.go(u"Romans"_s, 8, 1);
    // QPointers turn null when their tile is deleted, so the comparison after the steps shows
    // whether the same 39 tiles are still there.
    QList<QPointer<QFrame>> before;
    for (int v = 1; v <= 39; ++v)
        before.append(tileOf(*page.ws, v));

    page.engine->appendCue(scriptureCue(u"Romans 8:28-30"_s, {u"Romans 8:28"_s, u"Romans 8:29"_s, u"Romans 8:30"_s}));
    // The empty slide reference leaves the title as the only source of the passage, so all three
    // verses are marked instead of one.
    page.engine->appendCue(scriptureCue(u"Romans 8:28-30"_s, {QString()}));
    page.engine->appendCue(enginetest::namedCue(2, 1, CueKind::Scripture));
    QCOMPARE(page.engine->runningOrder.size(), 3);

    struct Step {
        const char* what;
        std::function<void()> act;
        QList<int> live;
    };
    // The steps run in order and build on one another: next() moves on from slide 0 of the first
    // cue, and unblanking brings back the cue that was live before the blank.
    const Step steps[] = {
        {"slide reference marks its verse", [&] { page.engine->goLive(0, 0); }, {28}},
        {"next slide", [&] { page.engine->next(); }, {29}},
        {"cue title when the slide has none", [&] { page.engine->goLive(1, 0); }, {28, 29, 30}},
        {"blanked", [&] { page.engine->setBlank(true); }, {}},
        {"unblanked", [&] { page.engine->setBlank(false); }, {28, 29, 30}},
        {"a title that names no passage", [&] { page.engine->goLive(2, 0); }, {}},
        {"cleared", [&] { page.engine->clear(); }, {}},
    };
    for (const Step& step : steps) {
        step.act();
        QCOMPARE(versesIn(*page.ws, u"live"_s), step.live);
        for (int v : step.live)
            QVERIFY2(badgeShown(tileOf(*page.ws, v)), step.what);
        // Verse 1 is the selected place and is live in none of the steps, so its badge must stay
        // hidden throughout.
        QCOMPARE(badgeShown(tileOf(*page.ws, 1)), false);
    }
    // Gives a deferred rebuild the chance to happen before the tiles are compared.
    settle();
    for (int v = 1; v <= 39; ++v)
        QCOMPARE(tileOf(*page.ws, v), before.at(v - 1).data());

    // Another chapter of the same book shows nothing live; live wins over selected.
    page.engine->goLive(1, 0);
    page.ws->setChapter(9);
    QVERIFY(versesIn(*page.ws, u"live"_s).isEmpty());
    page.ws->setChapter(8);
    page.ws->setVerseRange(27, 29);
    QCOMPARE(versesIn(*page.ws, u"live"_s), (QList<int>{28, 29, 30}));
    // The range is 27 to 29, but 28 and 29 are live and styled as such, which leaves 27 alone as
    // selected.
    QCOMPARE(versesIn(*page.ws, u"selected"_s), QList<int>{27});
}

// Guards against deleting a tile while its own mouse handler is still on the stack. Psalm 119 is
// used for its 176 tiles, the largest grid there is.
void WorkspaceTest::rebuildInsideClickHandler()
{
    Page page;
    page.show();
    page.go(u"Psalms"_s, 119, 1);
    QPointer<QFrame> first = tileOf(*page.ws, 3);
    // Each of these clicks rebuilds the grid from inside the tile's own handler.
    for (int v : {3, 4, 5, 6}) {
        // The same tile receives four events in a row, so it has to stay alive through them
        // although the grid has been rebuilt meanwhile; a null tile would break the next click.
        QPointer<QFrame> tile = tileOf(*page.ws, v);
        QTest::mouseClick(tile, Qt::LeftButton);
        QTest::mouseClick(tile, Qt::LeftButton, Qt::ControlModifier);
        QTest::mouseDClick(tile, Qt::LeftButton);
        QTest::mouseRelease(tile, Qt::LeftButton);
        settle();
        // After settle() the replaced tile must really be gone, so that old tiles do not pile up.
        QVERIFY(!tile);
    }
    QVERIFY(!first);
    // One tile per verse: no replaced tile has stayed behind in the layout.
    QCOMPARE(gridOf(*page.ws)->count(), 176);
    QVERIFY(page.engine->liveCue());
    QCOMPARE(page.engine->liveCue()->title, u"Psalms 119:6"_s);
}

// Text from a Bible file can contain characters that look like HTML. The test installs a small
// translation full of tags and checks that they appear as typed in the verse, the name and the
// licence line.
void WorkspaceTest::markupShowsLiterally()
{
    Page page;
    // One book, Jude, with one chapter of two verses. It is written after Page has reset the
    // library, and a second workspace is then built to pick it up.
    test::BibleFolders::write(test::BibleFolders::appData() + u"/Bibles"_s, u"mark.json"_s,
                              test::json(QJsonObject{{u"books"_s, QJsonArray{QJsonObject{
                                  {u"name"_s, u"Jude"_s},
                                  {u"chapters"_s, QJsonArray{QJsonArray{u"<b>bold</b> & <i>not</i>"_s, u"plain"_s}}}}}}}));
    test::BibleFolders::write(test::BibleFolders::appData() + u"/Bibles"_s, u"translations.json"_s,
                              test::json(QJsonObject{{u"translations"_s, QJsonArray{QJsonObject{
                                  {u"data_file"_s, u"mark.json"_s}, {u"display_name"_s, u"<b>Mark</b>"_s},
                                  {u"license"_s, u"<i>Open</i>"_s}}}}}));
    page.ws = std::make_unique<BibleWorkspace>(page.engine.get());
    page.show();
    QLabel* attribution = nullptr;
    for (auto* label : page.ws->findChildren<QLabel*>()) {
        // The label is found by its text while the King James is open, and the pointer is kept to
        // see the same label change after the switch.
        if (label->text() == u"King James Version — Public domain"_s)
            attribution = label;
    }
    QVERIFY(attribution);
    // The translation is addressed by its data file's name without the ending, and the tiles mark
    // it with the same name in capitals.
    page.ws->switchTranslation(u"mark"_s);
    QCOMPARE(attribution->text(), u"<b>Mark</b> — <i>Open</i>"_s);
    // A QLabel left at its default format guesses from the text and would render these tags, so
    // plain text has to be set explicitly.
    QCOMPARE(attribution->textFormat(), Qt::PlainText);
    QVERIFY(buttonWithText(*page.ws, u"<b>Mark</b>"_s));
    QCOMPARE(page.ws->bibleService().currentTranslation(), u"mark"_s);
    page.go(u"Jude"_s, 1, 2);
    QCOMPARE(QSettings().value(u"bible/place/translation"_s).toString(), u"mark"_s);
    QCOMPARE(gridOf(*page.ws)->count(), 2);
    QLabel* text = textLabelOf(tileOf(*page.ws, 1));
    QVERIFY(text->text().startsWith(u"&lt;b&gt;bold&lt;/b&gt; &amp; &lt;i&gt;not&lt;/i&gt;"_s));
    // What a person sees is the markup itself: the label's document holds the tags as text.
    QTextDocument document;
    document.setHtml(text->text());
    QVERIFY2(document.toPlainText().startsWith(u"<b>bold</b> & <i>not</i> — MARK"_s), qPrintable(document.toPlainText()));

    // A refused translation changes nothing.
    page.ws->switchTranslation(u"nope"_s);
    // An unknown name leaves both the translation and the place alone.
    QCOMPARE(page.ws->bibleService().currentTranslation(), u"mark"_s);
    QCOMPARE(placeOf(*page.ws), (Place{u"Jude"_s, 1, 2, 2}));
}

// Reads real pixels from the drawn tiles, since a correct state property does not prove that the
// style for it is applied.
void WorkspaceTest::liveTileShowsAccentFrame()
{
    Page page;
    page.show();
    page.go(u"Romans"_s, 8, 1);
    page.engine->appendCue(scriptureCue(u"Romans 8:28"_s, {u"Romans 8:28"_s}));
    page.engine->goLive(0, 0);
    QFrame* live = tileOf(*page.ws, 28);
    QFrame* idle = tileOf(*page.ws, 20);
    const QImage liveImage = live->grab().toImage();
    const QImage idleImage = idle->grab().toImage();
    // One pixel in from the left edge, at half height, where the frame is drawn. The same point
    // serves the other tiles because they share one height.
    const QPoint edge(1, live->height() / 2);
    QVERIFY2(near(liveImage.pixelColor(edge), QColor(200, 16, 46)), qPrintable(liveImage.pixelColor(edge).name()));
    QVERIFY(!near(idleImage.pixelColor(edge), QColor(200, 16, 46)));
    const QImage selectedImage = tileOf(*page.ws, 1)->grab().toImage();
    QVERIFY2(near(selectedImage.pixelColor(edge), QColor(245, 158, 11)), qPrintable(selectedImage.pixelColor(edge).name()));
    // The badge sits in the top right corner.
    QLabel* badge = nullptr;
    for (auto* label : live->findChildren<QLabel*>()) {
        if (label->text() == u"LIVE"_s)
            badge = label;
    }
    QVERIFY(badge && badge->isVisible());
    // QRect::right() is x + width - 1, so a gap of 5 pixels puts it at the tile's width minus 6:
    // 234 in a tile 240 wide.
    QCOMPARE(badge->geometry().right(), live->width() - 5 - 1);
    QCOMPARE(badge->y(), 5);
    // Taken off air, the tile looks as before.
    page.engine->clear();
    // Verse 28 is not the selected place, so once it is off air its frame must fall back to the
    // plain colour.
    QVERIFY(!near(live->grab().toImage().pixelColor(edge), QColor(200, 16, 46)));
    QVERIFY(!badge->isVisible());
}

// Changing the column count has to lay the same 31 tiles out again, save the number, and correct
// the column stretches.
void WorkspaceTest::columnsMenu()
{
    Page page;
    page.show();
    page.go(u"Genesis"_s, 1, 1);
    auto* button = page.ws->findChild<QToolButton*>(u"GridColumnsButton"_s);
    QVERIFY(button && button->menu());
    QStringList texts;
    // Separators are marked with a bar, so that the title at the top and the untitled separator at
    // the end are checked for position as well.
    for (QAction* action : button->menu()->actions())
        texts.append(action->isSeparator() ? u"|"_s + action->text() : action->text());
    QCOMPARE(texts, (QStringList{u"|Grid columns"_s, u"2 columns"_s, u"3 columns"_s, u"4 columns"_s, u"5 columns"_s,
                                 u"6 columns"_s, u"|"_s}));
    actionIn(button->menu(), u"6 columns"_s)->trigger();
    settle();
    QCOMPARE(page.ws->columns(), 6);
    QCOMPARE(QSettings().value(u"bible/columns"_s).toInt(), 6);
    // 31 verses in 6 columns take 5 full rows and one more; in 2 columns, further down, they take
    // 16.
    QCOMPARE(rowsOf(gridOf(*page.ws)), 6);
    QCOMPARE(gridOf(*page.ws)->columnStretch(5), 1);
    actionIn(button->menu(), u"2 columns"_s)->trigger();
    settle();
    // QGridLayout keeps the stretch of a column that no longer holds anything. If it were not set
    // back to 0, the empty columns would still claim width beside the two in use.
    QCOMPARE(gridOf(*page.ws)->columnStretch(5), 0);
    QCOMPARE(rowsOf(gridOf(*page.ws)), 16);
}

// The engine keeps its hooks for as long as it lives, which can be longer than the workspace, so
// they must stay callable when the page is hidden or destroyed. Answering false tells the engine
// to do its own step.
void WorkspaceTest::hooksAnswerFalseWhenHiddenOrGone()
{
    Page page;
    QVERIFY(page.engine->rowStepHook && page.engine->verseStepHook);
    QCOMPARE(page.engine->rowStepHook(1, true), false); // never shown
    page.show();
    // With true as second argument the hook turns the chapter, as Alt+Down does, so John 3:16
    // becomes John 4:1.
    QCOMPARE(page.engine->rowStepHook(1, true), true);
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 4, 1, 1}));
    page.ws->hide();
    QCOMPARE(page.engine->rowStepHook(1, true), false);
    // A refused step must also have no effect on the place.
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 4, 1, 1}));

    // From here on the hooks are called with no workspace behind them, so they must not rely on a
    // pointer to it still being valid.
    page.ws.reset();
    QCOMPARE(page.engine->rowStepHook(1, false), false);
    QCOMPARE(page.engine->verseStepHook(1), false);
    // The engine steps as if there had been no workspace.
    page.engine->appendCue(enginetest::namedCue(0, 2));
    // The cue has two slides; with the hook declining, the step goes from slide 0 to slide 1 of
    // the same cue.
    page.engine->goLive(0, 0);
    page.engine->nextOrStepVerse();
    QCOMPARE(enginetest::liveName(*page.engine), u"c0s1"_s);
}

// Supplies main() with the application object the widgets need. The .moc file is included below
// because a class with Q_OBJECT is declared in this .cpp, and its generated code needs to see the
// class.
QTEST_MAIN(WorkspaceTest)
#include "tst_workspace.moc"
