// The Bible workspace on the King James text, fed as live detection feeds it: final
// transcript lines reach the detected bar and the recent chips, verse suggestions become
// cards with their scores and buttons, and the suggestions panel keeps its collapsed state.
#include "WorkspaceTestSupport.h"
#include "BibleFixtures.h"
#include "engine/EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "scripture/bible/ExecutableFolder.h"
#include "scripture/bible/VerseHit.h"
#include "scripture/workspace/BibleWorkspace.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace workspacetest;

namespace {

struct Page {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<BibleWorkspace> ws;

    Page()
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        ws = std::make_unique<BibleWorkspace>(engine.get());
        ws->resize(1000, 760);
        ws->show();
        if (!QTest::qWaitForWindowExposed(ws.get()))
            qWarning("workspace not exposed");
        settle();
    }
    ~Page()
    {
        ws.reset();
        settle();
    }

    void hear(const QStringList& lines)
    {
        for (const QString& line : lines)
            ws->onTranscript(line);
        settle();
    }
};

// The label of the detected bar, found by its text as a person reads it.
QLabel* barLabel(BibleWorkspace& ws)
{
    for (auto* label : ws.findChildren<QLabel*>()) {
        if (label->text().startsWith(u"Detected: "_s))
            return label;
    }
    return nullptr;
}

// What the bar shows, or "" while it is hidden.
QString barText(BibleWorkspace& ws)
{
    QLabel* label = barLabel(ws);
    return label && label->isVisible() ? label->text() : QString();
}

QWidget* recentStrip(BibleWorkspace& ws)
{
    for (auto* label : ws.findChildren<QLabel*>()) {
        if (label->text() == u"Recent:"_s)
            return label->parentWidget();
    }
    return nullptr;
}

QList<QToolButton*> chips(BibleWorkspace& ws)
{
    QList<QToolButton*> shown;
    QWidget* strip = recentStrip(ws);
    if (!strip || !strip->isVisible())
        return shown;
    for (auto* chip : strip->findChildren<QToolButton*>()) {
        if (chip->isVisible())
            shown.append(chip);
    }
    // In the order they stand in the strip.
    std::sort(shown.begin(), shown.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    return shown;
}

QStringList chipTexts(BibleWorkspace& ws)
{
    QStringList texts;
    for (auto* chip : chips(ws))
        texts.append(chip->text());
    return texts;
}

QLabel* suggestionsHeading(BibleWorkspace& ws)
{
    for (auto* label : ws.findChildren<QLabel*>()) {
        if (label->text().startsWith(u"SUGGESTED VERSES"_s))
            return label;
    }
    return nullptr;
}

// The panel holding the heading, shown or not.
QWidget* suggestionsPanel(BibleWorkspace& ws)
{
    for (auto* button : ws.findChildren<QToolButton*>()) {
        if (button->text() == u"CLEAR"_s)
            return button->parentWidget()->parentWidget();
    }
    return nullptr;
}

QToolButton* panelButton(BibleWorkspace& ws, const QString& text)
{
    for (auto* button : suggestionsPanel(ws)->findChildren<QToolButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The chevron: the header's one tool button without text.
QToolButton* chevron(BibleWorkspace& ws)
{
    return panelButton(ws, QString());
}

QScrollArea* suggestionsScroll(BibleWorkspace& ws)
{
    return suggestionsPanel(ws)->findChild<QScrollArea*>();
}

// The cards still in the list (the hidden ones of a Show included), top to bottom.
QList<QWidget*> cards(BibleWorkspace& ws)
{
    QList<QWidget*> found;
    QWidget* content = suggestionsScroll(ws)->widget();
    for (auto* card : content->findChildren<QWidget*>(u"SuggestionCard"_s, Qt::FindDirectChildrenOnly))
        found.append(card);
    std::sort(found.begin(), found.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    return found;
}

QList<QWidget*> shownCards(BibleWorkspace& ws)
{
    QList<QWidget*> shown;
    for (auto* card : cards(ws)) {
        if (card->isVisibleTo(card->parentWidget()))
            shown.append(card);
    }
    return shown;
}

// The card's labels in reading order: reference, score, verse text.
QStringList cardTexts(QWidget* card)
{
    QList<QLabel*> labels = card->findChildren<QLabel*>();
    std::sort(labels.begin(), labels.end(), [card](QLabel* a, QLabel* b) {
        const QPoint pa = a->mapTo(card, QPoint());
        const QPoint pb = b->mapTo(card, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList texts;
    for (auto* label : labels)
        texts.append(label->text());
    return texts;
}

QPushButton* cardButton(QWidget* card, const QString& text)
{
    for (auto* button : card->findChildren<QPushButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

VerseHit hit(const QString& book, int chapter, int verse, const QString& text, double score)
{
    return VerseHit{book, chapter, verse, text, score};
}

QList<VerseHit> threeHits()
{
    return {hit(u"Romans"_s, 8, 28, u"And we know that all things work together for good"_s, 0.455),
            hit(u"Psalms"_s, 23, 1, u"The LORD is my shepherd; I shall not want."_s, 0.38),
            hit(u"John"_s, 3, 16, u"For God so loved the world"_s, 0.999)};
}

} // namespace

class TranscriptTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void detections_data();
    void detections();
    void lineWithoutReferenceChangesNothing();
    void chipClickSwapsWithBar();
    void barButtonsAndDismissKeepChips();

    void cardsShowReferenceScoreAndText();
    void cardPreviewAndShow();
    void collapsedPanelUpdatesHeadingOnly();
    void emptyListHidesPanel();
};

void TranscriptTest::initTestCase()
{
    test::useKelvanePaths();
    overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
}

void TranscriptTest::detections_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QStringList>("chipTexts");

    QTest::newRow("book and chapter reads verse 1") << QStringList{u"turn with me to Romans 8"_s}
                                                    << u"Detected: Romans 8:1"_s << QStringList{};
    QTest::newRow("first reference of the line only")
        << QStringList{u"Turn with me to Romans 8:28, then Psalm 23."_s} << u"Detected: Romans 8:28"_s << QStringList{};
    QTest::newRow("spoken numbers") << QStringList{u"john chapter three verse sixteen"_s} << u"Detected: John 3:16"_s
                                    << QStringList{};
    QTest::newRow("a repeat is listed once")
        << QStringList{u"Romans 8:28"_s, u"Psalm 23:1"_s, u"Romans 8:28"_s} << u"Detected: Romans 8:28"_s
        << QStringList{u"Psalms 23:1"_s};
    QTest::newRow("the bar's reference again keeps the chips")
        << QStringList{u"Psalm 23:1"_s, u"Romans 8:28"_s, u"Romans 8:28"_s} << u"Detected: Romans 8:28"_s
        << QStringList{u"Psalms 23:1"_s};
    QTest::newRow("same chapter, another verse is another entry")
        << QStringList{u"Romans 8:28"_s, u"Romans 8:29"_s} << u"Detected: Romans 8:29"_s << QStringList{u"Romans 8:28"_s};
    QTest::newRow("eight detections leave the second to sixth newest")
        << QStringList{u"Genesis 1:1"_s, u"Exodus 2:2"_s, u"Ruth 3:3"_s, u"Job 4:4"_s,
                       u"Isaiah 5:5"_s, u"Mark 6:6"_s, u"Luke 7:7"_s, u"Acts 8:8"_s}
        << u"Detected: Acts 8:8"_s
        << QStringList{u"Luke 7:7"_s, u"Mark 6:6"_s, u"Isaiah 5:5"_s, u"Job 4:4"_s, u"Ruth 3:3"_s};
    QTest::newRow("an old entry heard again comes to the front")
        << QStringList{u"Genesis 1:1"_s, u"Exodus 2:2"_s, u"Ruth 3:3"_s, u"Genesis 1:1"_s}
        << u"Detected: Genesis 1:1"_s << QStringList{u"Ruth 3:3"_s, u"Exodus 2:2"_s};
}

void TranscriptTest::detections()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, bar);
    QFETCH(QStringList, chipTexts);
    Page page;
    const auto placeBefore = placeOf(*page.ws);
    page.hear(lines);
    QCOMPARE(barText(*page.ws), bar);
    QCOMPARE(::chipTexts(*page.ws), chipTexts);
    QCOMPARE(recentStrip(*page.ws)->isVisible(), !chipTexts.isEmpty());
    // The replaced chips are gone, not merely hidden.
    QCOMPARE(recentStrip(*page.ws)->findChildren<QToolButton*>().size(), chipTexts.size());
    QCOMPARE(barLabel(*page.ws)->textFormat(), Qt::PlainText);
    // Hearing a reference moves nothing.
    QCOMPARE(placeOf(*page.ws), placeBefore);
    QVERIFY(page.engine->runningOrder.isEmpty());
}

void TranscriptTest::lineWithoutReferenceChangesNothing()
{
    Page page;
    page.hear({u"Romans 8:28"_s, u"Psalm 23:1"_s});
    const QString bar = barText(*page.ws);
    const QStringList before = chipTexts(*page.ws);
    const QList<QToolButton*> chipsBefore = chips(*page.ws);
    page.hear({u"let us pray together"_s, QString(), u"chapter and verse"_s});
    QCOMPARE(barText(*page.ws), bar);
    QCOMPARE(chipTexts(*page.ws), before);
    QCOMPARE(chips(*page.ws), chipsBefore); // not rebuilt either

    // A dismissed bar stays dismissed.
    barLabel(*page.ws)->parentWidget()->hide();
    page.hear({u"amen"_s});
    QVERIFY(!barLabel(*page.ws)->isVisible());
    QCOMPARE(chipTexts(*page.ws), before);
}

void TranscriptTest::chipClickSwapsWithBar()
{
    Page page;
    page.hear({u"Romans 8:28"_s, u"Psalm 23:1"_s, u"John 3:16"_s});
    QCOMPARE(chipTexts(*page.ws), (QStringList{u"Psalms 23:1"_s, u"Romans 8:28"_s}));

    // The clicked chip rebuilds the chips from inside its own click: it must live until the
    // click is over (a deletion at once is a use after free under the sanitizer).
    QPointer<QToolButton> clicked = chips(*page.ws).at(1);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QVERIFY(clicked);
    QVERIFY(!clicked->isVisible());
    settle();
    QVERIFY(!clicked);
    QCOMPARE(barText(*page.ws), u"Detected: Romans 8:28"_s);
    QCOMPARE(chipTexts(*page.ws), (QStringList{u"John 3:16"_s, u"Psalms 23:1"_s}));

    // And back: the former bar reference is the first chip.
    QTest::mouseClick(chips(*page.ws).at(0), Qt::LeftButton);
    settle();
    QCOMPARE(barText(*page.ws), u"Detected: John 3:16"_s);
    QCOMPARE(chipTexts(*page.ws), (QStringList{u"Romans 8:28"_s, u"Psalms 23:1"_s}));
    QVERIFY(page.engine->runningOrder.isEmpty());

    // A chip shows its bar even after the bar was dismissed.
    barLabel(*page.ws)->parentWidget()->hide();
    QTest::mouseClick(chips(*page.ws).at(1), Qt::LeftButton);
    settle();
    QCOMPARE(barText(*page.ws), u"Detected: Psalms 23:1"_s);
}

void TranscriptTest::barButtonsAndDismissKeepChips()
{
    Page page;
    page.hear({u"Psalm 23:1"_s, u"Romans 8:28"_s});
    QWidget* bar = barLabel(*page.ws)->parentWidget();
    QPushButton* show = nullptr;
    for (auto* button : bar->findChildren<QPushButton*>()) {
        if (button->text() == u"Show"_s)
            show = button;
    }
    QVERIFY(show);
    QTest::mouseClick(show, Qt::LeftButton);
    settle();
    QCOMPARE(placeOf(*page.ws), (Place{u"Romans"_s, 8, 28, 28}));
    QVERIFY(page.engine->liveCue());
    QCOMPARE(page.engine->liveCue()->title, u"Romans 8:28"_s);
    QVERIFY(!bar->isVisible());
    // Hiding the bar leaves the recent list and its chips.
    QCOMPARE(chipTexts(*page.ws), QStringList{u"Psalms 23:1"_s});
    page.hear({u"Romans 8:28"_s});
    QCOMPARE(chipTexts(*page.ws), QStringList{u"Psalms 23:1"_s});
}

void TranscriptTest::cardsShowReferenceScoreAndText()
{
    Page page;
    QList<VerseHit> hits = threeHits();
    hits.append(hit(u"Jude"_s, 1, 3, u"<b>contend</b> & earnestly"_s, 0.004));
    page.ws->showVerseSuggestions(hits);
    settle();
    QVERIFY(suggestionsPanel(*page.ws)->isVisible());
    QCOMPARE(suggestionsHeading(*page.ws)->text(), u"SUGGESTED VERSES (4)"_s);
    const QList<QWidget*> list = shownCards(*page.ws);
    QCOMPARE(list.size(), 4);
    // In the order received, the score rounded half up.
    QCOMPARE(cardTexts(list.at(0)), (QStringList{u"Romans 8:28"_s, u"46%"_s, hits.at(0).text}));
    QCOMPARE(cardTexts(list.at(1)), (QStringList{u"Psalms 23:1"_s, u"38%"_s, hits.at(1).text}));
    QCOMPARE(cardTexts(list.at(2)), (QStringList{u"John 3:16"_s, u"100%"_s, hits.at(2).text}));
    QCOMPARE(cardTexts(list.at(3)), (QStringList{u"Jude 1:3"_s, u"0%"_s, hits.at(3).text}));
    // Verse text from the index shows as written, never as markup.
    for (auto* label : list.at(3)->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);

    // A new list replaces the cards; the old ones are deleted, not stacked up hidden.
    page.ws->showVerseSuggestions({hit(u"Jude"_s, 1, 3, u"contend"_s, 0.5)});
    settle();
    QCOMPARE(suggestionsHeading(*page.ws)->text(), u"SUGGESTED VERSES (1)"_s);
    QCOMPARE(cards(*page.ws).size(), 1);
    QCOMPARE(cardTexts(cards(*page.ws).at(0)), (QStringList{u"Jude 1:3"_s, u"50%"_s, u"contend"_s}));
}

void TranscriptTest::cardPreviewAndShow()
{
    Page page;
    page.ws->showVerseSuggestions(threeHits());
    settle();
    QList<QWidget*> list = shownCards(*page.ws);
    QCOMPARE(list.size(), 3);

    QTest::mouseClick(cardButton(list.at(1), u"Preview"_s), Qt::LeftButton);
    settle();
    QCOMPARE(placeOf(*page.ws), (Place{u"Psalms"_s, 23, 1, 1}));
    QVERIFY(page.engine->runningOrder.isEmpty());
    QCOMPARE(shownCards(*page.ws).size(), 3);

    QTest::mouseClick(cardButton(list.at(0), u"Show"_s), Qt::LeftButton);
    settle();
    QCOMPARE(placeOf(*page.ws), (Place{u"Romans"_s, 8, 28, 28}));
    QVERIFY(page.engine->liveCue());
    QCOMPARE(page.engine->liveCue()->title, u"Romans 8:28"_s);
    QCOMPARE(page.engine->liveSlideIndex, 0);
    // Only that card goes; the heading keeps its count until the next list.
    QCOMPARE(shownCards(*page.ws), (QList<QWidget*>{list.at(1), list.at(2)}));
    QCOMPARE(cards(*page.ws).size(), 3);
    QCOMPARE(suggestionsHeading(*page.ws)->text(), u"SUGGESTED VERSES (3)"_s);
    QVERIFY(suggestionsPanel(*page.ws)->isVisible());

    QTest::mouseClick(cardButton(list.at(2), u"Show"_s), Qt::LeftButton);
    settle();
    QCOMPARE(page.engine->liveCue()->title, u"John 3:16"_s);
    QCOMPARE(page.engine->runningOrder.size(), 2);
    QCOMPARE(shownCards(*page.ws), QList<QWidget*>{list.at(1)});
}

void TranscriptTest::collapsedPanelUpdatesHeadingOnly()
{
    Page page;
    page.ws->showVerseSuggestions(threeHits());
    settle();
    QVERIFY(suggestionsScroll(*page.ws)->isVisible());
    QTest::mouseClick(chevron(*page.ws), Qt::LeftButton);
    settle();
    QVERIFY(!suggestionsScroll(*page.ws)->isVisible());

    page.ws->showVerseSuggestions({hit(u"Jude"_s, 1, 3, u"contend"_s, 0.5)});
    settle();
    QVERIFY(suggestionsPanel(*page.ws)->isVisible());
    QCOMPARE(suggestionsHeading(*page.ws)->text(), u"SUGGESTED VERSES (1)"_s);
    QVERIFY(!suggestionsScroll(*page.ws)->isVisible());

    // Collapsed survives a clear and a new list too; expanding shows the latest cards.
    QTest::mouseClick(panelButton(*page.ws, u"CLEAR"_s), Qt::LeftButton);
    page.ws->showVerseSuggestions(threeHits());
    settle();
    QVERIFY(!suggestionsScroll(*page.ws)->isVisible());
    QTest::mouseClick(chevron(*page.ws), Qt::LeftButton);
    settle();
    QVERIFY(suggestionsScroll(*page.ws)->isVisible());
    QCOMPARE(shownCards(*page.ws).size(), 3);
    QCOMPARE(cardTexts(shownCards(*page.ws).at(0)).first(), u"Romans 8:28"_s);
}

void TranscriptTest::emptyListHidesPanel()
{
    Page page;
    QVERIFY(!suggestionsPanel(*page.ws)->isVisible());
    page.ws->showVerseSuggestions({});
    settle();
    QVERIFY(!suggestionsPanel(*page.ws)->isVisible());

    page.ws->showVerseSuggestions(threeHits());
    settle();
    QVERIFY(suggestionsPanel(*page.ws)->isVisible());
    page.ws->showVerseSuggestions({});
    settle();
    QVERIFY(!suggestionsPanel(*page.ws)->isVisible());
    QVERIFY(cards(*page.ws).isEmpty());

    // CLEAR does the same from its own click.
    page.ws->showVerseSuggestions(threeHits());
    settle();
    QTest::mouseClick(panelButton(*page.ws, u"CLEAR"_s), Qt::LeftButton);
    settle();
    QVERIFY(!suggestionsPanel(*page.ws)->isVisible());
    QVERIFY(cards(*page.ws).isEmpty());
    // Transcript lines do not touch the suggestions.
    page.hear({u"Romans 8:28"_s});
    QVERIFY(!suggestionsPanel(*page.ws)->isVisible());
}

QTEST_MAIN(TranscriptTest)
#include "tst_transcript.moc"
