// The Bible workspace's reference field, keyword search and verse menu on the King James
// text, typed, chosen and right-clicked as the operator does, with the modal menus answered
// by the dialog driver.
#include "WorkspaceTestSupport.h"
#include "BibleFixtures.h"
#include "common/DialogDriver.h"
#include "engine/EngineTestSupport.h"
#include "common/ProgramCatalogue.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "scripture/bible/ExecutableFolder.h"
#include "scripture/workspace/BibleWorkspace.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace workspacetest;

namespace {

// Both fields are found by their placeholder text, so rewording a placeholder in the workspace
// breaks these lookups.
QLineEdit* referenceFieldOf(BibleWorkspace& ws) { return fieldWithPlaceholder(ws, u"John 3:1-36"_s); }
QLineEdit* searchFieldOf(BibleWorkspace& ws) { return fieldWithPlaceholder(ws, u"Search reference or keywords…"_s); }

// Types the text into the field, as a person does, and presses Return; a character beyond
// ASCII (the en dash) comes as a key event carrying just its text.
void typeAndReturn(QLineEdit* field, const QString& text)
{
    field->setFocus();
    for (QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
    // In the search field this key opens a modal menu, and the call returns only after the menu is
    // closed. A test must therefore set up its DialogDriver before it types.
    QTest::keyClick(field, Qt::Key_Return);
    settle();
}

// A fresh engine with a shown workspace on top of it. The workspace is given a bare pointer to the
// engine, so the engine is made first and must outlive it.
struct Page {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<BibleWorkspace> ws;

    Page()
    {
        // Has to come before the engine is built, so that the engine starts on the reset library.
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        ws = std::make_unique<BibleWorkspace>(engine.get());
        // A fixed size keeps the layout the same for each test: tileTextClick() needs verses 5 and
        // 7 in view, and typedReferenceScrolls() needs chapters too long to fit.
        ws->resize(1000, 760);
        ws->show();
        // Clicks through the window and scroll positions need a window that is really on screen
        // and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(ws.get()));
        settle();
    }
    // The workspace goes first, and what its removal left in the event queue is dealt with while
    // the engine is still alive.
    ~Page()
    {
        ws.reset();
        settle();
    }

    // Sets the place through the workspace's setters, without typing. It goes from the outside in,
    // since a chapter belongs to its book and a range to its chapter.
    void go(const QString& book, int chapter, int start, int end)
    {
        ws->setBook(book);
        ws->setChapter(chapter);
        ws->setVerseRange(start, end);
        settle();
    }
};

} // namespace

// Every test builds its own Page, so each data row starts with a new engine and workspace.
class ReferenceEntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void referenceField_data();
    void referenceField();
    void searchMenu_data();
    void searchMenu();
    void searchChoiceByKeys_data();
    void searchChoiceByKeys();
    void verseMenu_data();
    void verseMenu();
    void verseMenuInsideTypedRange();
    void tileTextClick();
    void typedReferenceScrolls_data();
    void typedReferenceScrolls();
};

void ReferenceEntryTest::initTestCase()
{
    test::useKelvanePaths();
    overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
    // The menu checks compare English words, including "1 result" beside "2 results", so the
    // catalogue has to be installed before a page is built.
    QVERIFY(installEnglishCatalogue());
}

void ReferenceEntryTest::referenceField_data()
{
    QTest::addColumn<Place>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Place>("expected");

    // All rows start from Romans 8:28, which shows what an input without a book keeps: "16-18"
    // stays in Romans 8, "4:1" only in Romans.
    const Place romans{u"Romans"_s, 8, 28, 28};
    // The finder's references, the first one only.
    QTest::newRow("a range") << romans << u"John 3:16-18"_s << Place{u"John"_s, 3, 16, 18};
    QTest::newRow("a verse") << romans << u"1 Corinthians 13:4"_s << Place{u"1 Corinthians"_s, 13, 4, 4};
    // A chapter without a verse lands on verse 1, and the place holds the book's own name,
    // "Psalms", not the word typed.
    QTest::newRow("a chapter only") << romans << u"Psalm 23"_s << Place{u"Psalms"_s, 23, 1, 1};
    // The finder takes no chapter 0 from a book, so this one leads nowhere.
    QTest::newRow("book with chapter 0") << romans << u"John 0:5"_s << romans;
    QTest::newRow("two references") << romans << u"John 1:1 and John 3:16"_s << Place{u"John"_s, 1, 1, 1};
    QTest::newRow("lower case, spaces around") << romans << u"  genesis 1:2  "_s << Place{u"Genesis"_s, 1, 2, 2};
    // Numbers alone, within the current book.
    QTest::newRow("chapter:verse") << romans << u"4:1"_s << Place{u"Romans"_s, 4, 1, 1};
    // With numbers alone, chapter 0 is raised to 1 and the verse is kept, so "0:5" gives Romans
    // 1:5. With a book named, the same numbers are refused.
    QTest::newRow("chapter 0") << romans << u"0:5"_s << Place{u"Romans"_s, 1, 5, 5};
    QTest::newRow("chapter verse") << romans << u"4 1"_s << Place{u"Romans"_s, 4, 1, 1};
    // Two numbers joined by a dash are verses of the current chapter; two numbers with a space
    // between them are a chapter and a verse.
    QTest::newRow("verse range") << romans << u"16-18"_s << Place{u"Romans"_s, 8, 16, 18};
    QTest::newRow("verse range, en dash and spaces") << romans << u"16 – 18"_s << Place{u"Romans"_s, 8, 16, 18};
    QTest::newRow("chapter and range") << romans << u"3:21-26"_s << Place{u"Romans"_s, 3, 21, 26};
    QTest::newRow("chapter verse–verse") << romans << u"3 21–26"_s << Place{u"Romans"_s, 3, 21, 26};
    // The ends are put in order, so a place never starts after it ends.
    QTest::newRow("range given backwards") << romans << u"18-16"_s << Place{u"Romans"_s, 8, 16, 18};
    // A number on its own is a chapter, not a verse: "5" goes to Romans 5:1 and not to 8:5.
    QTest::newRow("chapter") << romans << u"5"_s << Place{u"Romans"_s, 5, 1, 1};
    // Ignored altogether; it is not brought down to the last chapter.
    QTest::newRow("four digits, no pattern") << romans << u"1234"_s << romans;
    // The verse phrase, its first verse only.
    QTest::newRow("verse phrase") << romans << u"verse 7"_s << Place{u"Romans"_s, 8, 7, 7};
    // Differs from "16-18": a range spoken in words gives its first verse only, so the place is 3
    // to 3.
    QTest::newRow("verse phrase naming a range") << romans << u"verses 3 to 5"_s << Place{u"Romans"_s, 8, 3, 3};
    // Input that leads nowhere leaves the place alone.
    QTest::newRow("words") << romans << u"grace"_s << romans;
    QTest::newRow("blank") << romans << u"   "_s << romans;
}

void ReferenceEntryTest::referenceField()
{
    QFETCH(Place, start);
    QFETCH(QString, typed);
    QFETCH(Place, expected);

    Page page;
    page.go(start.at(0).toString(), start.at(1).toInt(), start.at(2).toInt(), start.at(3).toInt());
    // Many rows expect no change, and they prove something only if the page really was at the
    // start place.
    QCOMPARE(placeOf(*page.ws), start);

    QLineEdit* field = referenceFieldOf(*page.ws);
    QVERIFY(field);
    typeAndReturn(field, typed);
    QCOMPARE(placeOf(*page.ws), expected);
    // The saved place must agree with the one shown, also when the input led nowhere.
    QCOMPARE(savedPlace(), expected);
    // The field keeps the text just as typed, with its spaces or its reversed range.
    QCOMPARE(field->text(), typed);
}

void ReferenceEntryTest::searchMenu_data()
{
    // The entries column counts hits only; the heading shown above them is not included.
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("firstEntry");

    QTest::newRow("one hit") << u"Jesus wept"_s << u"1 result"_s << 1 << u"John 11:35  —  Jesus wept."_s;
    QTest::newRow("two hits") << u"mahershalalhashbaz"_s << u"2 results"_s << 2
                              << u"Isaiah 8:1  —  Moreover the LORD said unto me, Take thee a great ro…"_s;
    // The limit for a verse's text is 52 characters. This one has exactly 52 and is shown whole;
    // the next row has 53, so its final character gives way to the ellipsis.
    QTest::newRow("52 characters shown whole") << u"Kenizzites, and the Kadmonites"_s << u"1 result"_s << 1
                                               << u"Genesis 15:19  —  The Kenites, and the Kenizzites, and the Kadmonites,"_s;
    QTest::newRow("53 characters cut") << u"Cainan lived seventy"_s << u"1 result"_s << 1
                                       << u"Genesis 5:12  —  And Cainan lived seventy years, and begat Mahalaleel…"_s;
    // The heading counts the entries shown, not all the verses that hold the word.
    QTest::newRow("200 at most") << u"the"_s << u"200 results"_s << 200
                                 << u"Genesis 1:1  —  In the beginning God created the heaven and the eart…"_s;
    QTest::newRow("none") << u"xylophone"_s << u"No matches"_s << 0 << QString();
    // A blank query is not ignored: it opens the menu with just its heading.
    QTest::newRow("blank") << u"  "_s << u"No matches"_s << 0 << QString();
}

void ReferenceEntryTest::searchMenu()
{
    QFETCH(QString, query);
    QFETCH(QString, heading);
    QFETCH(int, entries);
    QFETCH(QString, firstEntry);

    Page page;
    const Place before = placeOf(*page.ws);
    QLineEdit* field = searchFieldOf(*page.ws);
    QVERIFY(field);
    test::DialogDriver driver;
    // Set up before typing, because the menu waits for its answer inside the Return key press.
    driver.closeMenu();
    typeAndReturn(field, query);
    QVERIFY(driver.waitAnswered());

    QCOMPARE(driver.seen().size(), 1);
    // The driver reports a menu as its texts joined by bars, heading first, which is why one more
    // than the number of entries is expected.
    const QStringList shown = driver.seen().first().split(u'|');
    QCOMPARE(shown.size(), entries + 1);
    QCOMPARE(shown.first(), heading);
    if (entries > 0)
        QCOMPARE(shown.at(1), firstEntry);
    // Closing the menu without a choice must change neither the place nor the query.
    QCOMPARE(placeOf(*page.ws), before);
    QCOMPARE(field->text(), query);
}

void ReferenceEntryTest::searchChoiceByKeys_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<Place>("expected");

    // Up from no entry wraps to the last one.
    QTest::newRow("last hit") << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Return} << Place{u"Isaiah"_s, 8, 3, 3};
    // The hits are Isaiah 8:1 and 8:3. The first Up lands on 8:3, the second on 8:1, and Return
    // takes it.
    QTest::newRow("one up from the last") << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Return}
                                          << Place{u"Isaiah"_s, 8, 1, 1};
    // An entry is highlighted when Escape is pressed, yet it is not taken. John 3:16 is where a
    // new page stands, as this test never moves it.
    QTest::newRow("escape") << QList<Qt::Key>{Qt::Key_Up, Qt::Key_Escape} << Place{u"John"_s, 3, 16, 16};
}

void ReferenceEntryTest::searchChoiceByKeys()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(Place, expected);

    Page page;
    test::DialogDriver driver;
    driver.pressMenuKeys(keys);
    // Typed with a capital here and without one in searchMenu_data(), with the same two verses
    // found: case does not matter.
    typeAndReturn(searchFieldOf(*page.ws), u"Mahershalalhashbaz"_s);
    QVERIFY(driver.waitAnswered());
    QCOMPARE(placeOf(*page.ws), expected);
    QCOMPARE(savedPlace(), expected);
}

void ReferenceEntryTest::verseMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("cueTitle"); // the one cue the running order holds, if any
    QTest::addColumn<bool>("live");

    // Taking a passage live also puts it in the running order, so a cue is expected there as well
    // as on air.
    QTest::newRow("take live") << u"Take Passage Live"_s << u"John 3:20"_s << true;
    QTest::newRow("add to plan") << u"Add Passage to Plan"_s << u"John 3:20"_s << false;
    QTest::newRow("preview") << u"Preview (select)"_s << QString() << false;
    QTest::newRow("study") << u"Study John 3:20…"_s << QString() << false;
    // An empty entry stands for closing the menu without a choice.
    QTest::newRow("escape") << QString() << QString() << false;
}

void ReferenceEntryTest::verseMenu()
{
    QFETCH(QString, entry);
    QFETCH(QString, cueTitle);
    QFETCH(bool, live);

    Page page;
    // The selection is 16 to 18 and the click goes to verse 20, outside it, so a move of the
    // passage can be told from no move.
    page.go(u"John"_s, 3, 16, 18);
    QFrame* tile = tileOf(*page.ws, 20);
    QVERIFY(tile);

    test::DialogDriver driver;
    if (entry.isEmpty())
        driver.closeMenu();
    else
        driver.chooseMenu({entry});
    // The study entry opens a dialog after the menu. Its answer has to be ready too, as both are
    // met within the one event sent below.
    if (entry.startsWith(u"Study"_s))
        driver.closeDialog();
    QContextMenuEvent event(QContextMenuEvent::Mouse, tile->rect().center(), tile->mapToGlobal(tile->rect().center()));
    QApplication::sendEvent(tile, &event);
    QVERIFY(driver.waitAnswered());
    settle();

    QCOMPARE(driver.seen().first(), u"Take Passage Live|Add Passage to Plan|Preview (select)|Study John 3:20…"_s);
    // The dialog comes second in the driver's list. value() gives an empty text if it never
    // opened, so the comparison fails cleanly.
    if (entry.startsWith(u"Study"_s))
        QCOMPARE(driver.seen().value(1), u"Scripture Study"_s);
    // The right-clicked verse alone is the passage, whatever the entry.
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 20, 20}));
    QCOMPARE(savedPlace(), (Place{u"John"_s, 3, 20, 20}));
    QCOMPARE(page.engine->runningOrder.size(), cueTitle.isEmpty() ? 0 : 1);
    if (!cueTitle.isEmpty())
        QCOMPARE(page.engine->runningOrder.first().title, cueTitle);
    QCOMPARE(page.engine->liveCue() != nullptr, live);
    if (live)
        QCOMPARE(page.engine->liveSlideIndex, 0);
}

// The typed range is what a right-click inside it acts on; a verse outside it is taken alone
// (the verseMenu rows above).
void ReferenceEntryTest::verseMenuInsideTypedRange()
{
    Page page;
    typeAndReturn(referenceFieldOf(*page.ws), u"John 3:16-18"_s);
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 16, 18}));
    QFrame* tile = tileOf(*page.ws, 16);
    QVERIFY(tile);

    test::DialogDriver driver;
    driver.chooseMenu({u"Add Passage to Plan"_s});
    QContextMenuEvent event(QContextMenuEvent::Mouse, tile->rect().center(), tile->mapToGlobal(tile->rect().center()));
    QApplication::sendEvent(tile, &event);
    QVERIFY(driver.waitAnswered());
    settle();

    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 16, 18}));
    QCOMPARE(page.engine->runningOrder.size(), 1);
    // One cue for the three verses, its title naming the whole range, shows that the click on
    // verse 16 did not shrink the passage to that verse.
    QCOMPARE(page.engine->runningOrder.first().title, u"John 3:16-18"_s);
    QVERIFY(!page.engine->liveCue());
}

// A click on the verse's words, where a person aims, selects that verse. The clicks go in through the window, so they reach whichever widget
// is under the pointer, as a person's do.
void ReferenceEntryTest::tileTextClick()
{
    Page page;
    page.go(u"John"_s, 3, 16, 16);
    QWindow* window = page.ws->windowHandle();
    QVERIFY(window);
    // Gives a point on the first line of the verse's words, in the workspace's coordinates. A tile
    // that is missing or hidden gives (-1, -1), which the contains() checks reject before any
    // click is made.
    const auto wordsOf = [&page](int verse) {
        QFrame* tile = tileOf(*page.ws, verse);
        auto* text = tile ? tile->findChild<QLabel*>(u"VerseText"_s) : nullptr;
        if (!text || !text->isVisible())
            return QPoint(-1, -1);
        return text->mapTo(page.ws.get(), QPoint(text->width() / 3, text->fontMetrics().height() / 2));
    };

    const QPoint fifth = wordsOf(5);
    QVERIFY(page.ws->rect().contains(fifth));
    // The click takes window coordinates. The workspace's own serve here because it is the
    // top-level widget of that window.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, fifth);
    settle();
    QCOMPARE(placeOf(*page.ws), (Place{u"John"_s, 3, 5, 5}));
    QVERIFY(!page.engine->liveCue());

    // Ctrl adds the next verse to a selection, from its words too.
    const QPoint seventh = wordsOf(7);
    QVERIFY(page.ws->rect().contains(seventh));
    QTest::mouseClick(window, Qt::LeftButton, Qt::ControlModifier, seventh);
    settle();
    // 1 stands for a selected tile and 0 for one that is not. Verse 6 between them stays out: Ctrl
    // adds a single verse and does not fill the gap.
    QCOMPARE(tileOf(*page.ws, 7)->property("tileState").toInt(), 1);
    QCOMPARE(tileOf(*page.ws, 5)->property("tileState").toInt(), 1);
    QCOMPARE(tileOf(*page.ws, 6)->property("tileState").toInt(), 0);
}

void ReferenceEntryTest::typedReferenceScrolls_data()
{
    QTest::addColumn<Place>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("verse");

    // Psalm 117 has two verses and Psalm 119 has 176, so going from one to the other changes the
    // grid from nothing to scroll to a very long one.
    const Place shortChapter{u"Psalms"_s, 117, 1, 1};
    const Place longChapter{u"Psalms"_s, 119, 1, 1};
    QTest::newRow("from a short chapter") << shortChapter << u"Psalm 119:105"_s << 105;
    QTest::newRow("from the top of it") << longChapter << u"Psalm 119:105"_s << 105;
    QTest::newRow("the last verse") << shortChapter << u"Psalm 119:176"_s << 176;
    // The chapter stays the same, so the grid has to scroll without a change of chapter. The book
    // is taken from the current place.
    QTest::newRow("within the chapter") << longChapter << u"119:60"_s << 60;
    // For a range, the tile that has to be in view is that of its first verse.
    QTest::newRow("a range") << shortChapter << u"Romans 8:28-30"_s << 28;
}

// The verse typed is in view once the grid has settled, wherever the grid was scrolled.
void ReferenceEntryTest::typedReferenceScrolls()
{
    QFETCH(Place, start);
    QFETCH(QString, typed);
    QFETCH(int, verse);

    Page page;
    page.go(start.at(0).toString(), start.at(1).toInt(), start.at(2).toInt(), start.at(3).toInt());
    QLineEdit* field = referenceFieldOf(*page.ws);
    typeAndReturn(field, typed);
    settle();

    QFrame* tile = tileOf(*page.ws, verse);
    QVERIFY(tile);
    QScrollArea* area = nullptr;
    // Of the scroll areas in the workspace, the one wanted is the one whose content widget is the
    // tile's parent.
    for (auto* candidate : page.ws->findChildren<QScrollArea*>()) {
        if (candidate->widget() == tile->parentWidget())
            area = candidate;
    }
    QVERIFY(area);
    // Retried for a while, since the scrolling may come only after the layout. The whole tile has
    // to lie inside the viewport, not just its top edge.
    QTRY_VERIFY(area->viewport()->rect().contains(
        QRect(tile->mapTo(area->viewport(), QPoint(0, 0)), tile->size())));
    // Rules out a pass without scrolling: the verses chosen are too far down to be seen from the
    // top.
    QVERIFY(area->verticalScrollBar()->value() > 0);
}

// Sets up a full QApplication, which widgets need, unlike the guiless main of the online reply
// tests.
QTEST_MAIN(ReferenceEntryTest)
#include "tst_referenceentry.moc"
