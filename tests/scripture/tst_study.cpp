// The scripture study window over its own Bible folders, a cross-reference file and a fake
// gateway: the verse card, the translations with their online rows asked for only when
// seen, cross references followed and gone back from, and the Display actions on a real
// engine.
#include "WorkspaceTestSupport.h"
#include "BibleFixtures.h"
#include "common/DialogDriver.h"
#include "common/FakeGateway.h"
#include "engine/EngineTestSupport.h"

#include "engine/KelvaneEngine.h"
#include "model/service/Slide.h"
#include "scripture/bible/BibleService.h"
#include "scripture/study/ScriptureStudyDialog.h"
#include "scripture/workspace/BibleWorkspace.h"
#include "services/GatewayClient.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QJsonArray>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;
using namespace workspacetest;
using test::FakeGateway;
using test::FakeReply;

// Drives ScriptureStudyDialog through its real widgets and checks what it shows, what it puts on
// air and what it asks of the network. Each test builds a Study, which writes small Bible files,
// creates the engine and Bible service, and later opens the dialog over them. Tests that need an
// online translation call goOnline before opening, which sends gateway traffic to a local fake
// whose queued replies are set up before the action that triggers the request. Widgets are found
// by object name and visibility, and mostly looked up again after an action, since navigating
// rebuilds the window.
Q_DECLARE_METATYPE(ryx::VerseLocation)

namespace {

// Romans 8 (30 verses) and Psalms 23 (6) of a translation tagged `tag`; Romans 8 ends at
// verse 28 when `withRomans829` is false, and `padding` lengthens every verse.
QByteArray translationFile(const QString& tag, bool withRomans829 = true, const QString& padding = {})
{
    // Verse text names its own source, so a wrong translation, chapter or verse shows in a
    // comparison: tag "asv" gives "asv Romans 8:28", followed by any padding.
    auto chapter = [&](const QString& book, int c, int count) {
        QJsonArray verses;
        for (int v = 1; v <= count; ++v)
            verses.append(u"%1 %2 %3:%4%5"_s.arg(tag, book).arg(c).arg(v).arg(padding));
        return verses;
    };
    QJsonArray romans;
    // Chapters are numbered by their place in the array, so chapters 1 to 7 are filled with one
    // short verse each to put the real one in eighth place. Psalms does the same with 22 fillers.
    for (int c = 1; c <= 8; ++c)
        romans.append(c == 8 ? chapter(u"Romans"_s, 8, withRomans829 ? 30 : 28) : QJsonArray{u"r"_s});
    QJsonArray psalms;
    for (int c = 1; c <= 23; ++c)
        psalms.append(c == 23 ? chapter(u"Psalms"_s, 23, 6) : QJsonArray{u"p"_s});
    return test::json(QJsonObject{{u"books"_s,
                                   QJsonArray{QJsonObject{{u"name"_s, u"Romans"_s}, {u"chapters"_s, romans}},
                                              QJsonObject{{u"name"_s, u"Psalms"_s}, {u"chapters"_s, psalms}}}}});
}

// Builds a passage reply with numbered verses in one string, such as "[28] esv verse 28 " for tag
// "esv". The count should match the chapter requested: 30 for Romans 8, 6 for Psalms 23.
FakeReply esvReply(int count, const QString& tag)
{
    QString text;
    for (int i = 1; i <= count; ++i)
        text += u"[%1] %2 verse %1 "_s.arg(i).arg(tag);
    return FakeReply::json(test::json(QJsonObject{{u"passages"_s, QJsonArray{text}}}));
}

// A reply that stops after 4 bytes and stays open, which keeps a request in flight for as long as
// a test needs it.
FakeReply stalled()
{
    FakeReply reply = FakeReply::json("{\"passages\":[\"[1] a\"]}");
    reply.ending = FakeReply::Ending::Stall;
    reply.bytesBeforeEnd = 4;
    return reply;
}

// The cross-reference file written by Study links these two verses to each other, so tests can go
// from one to the other and back.
const VerseLocation kRomans828{u"Romans"_s, 8, 28};
const VerseLocation kPsalm231{u"Psalms"_s, 23, 1};

// The visible text labels of the rows of one translation.
QLabel* rowLabel(const QDialog& dialog, const QString& id)
{
    // Visibility is tested relative to the dialog, so hidden labels still in the object tree are
    // skipped. The result is null when the translation has no row.
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->property("ryxCompareCode").toString() == id && label->isVisibleTo(&dialog))
            return label;
    }
    return nullptr;
}

QStringList rowCodes(const QDialog& dialog)
{
    // The codes come in object tree order, and the tests compare them as an ordered list.
    QStringList codes;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&dialog) && label->property("ryxCompareCode").isValid())
            codes.append(label->property("ryxCompareCode").toString());
    }
    return codes;
}

template<typename T>
T* visible(const QDialog& dialog, const QString& name)
{
    // Passing QString() as the name sets no condition on it, which is how the tests find the
    // unnamed scroll area.
    for (T* widget : dialog.findChildren<T*>(name)) {
        if (widget->isVisibleTo(&dialog))
            return widget;
    }
    return nullptr;
}

QList<QFrame*> linkCards(const QDialog& dialog)
{
    // Cards come in the order of the links, and callers pick them by position: for Romans 8:28
    // they are Psalms 23:1, Romans 8:29 and Romans 8:30. Their value(n) gives null when there is
    // no such card.
    QList<QFrame*> cards;
    for (QFrame* card : dialog.findChildren<QFrame*>(u"studyLink"_s)) {
        if (card->isVisibleTo(&dialog))
            cards.append(card);
    }
    return cards;
}

QString shownTextOf(const QDialog& dialog, const QString& name)
{
    QLabel* label = visible<QLabel>(dialog, name);
    return label ? label->text() : u"<none>"_s;
}

// One study window on its own engine and Bible service, with online translations when
// asked for.
struct Study {
    test::BibleFolders folders;
    FakeGateway fake;
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<BibleService> bible;
    // The pointer turns null when the window is deleted by other means, such as closing, so the
    // destructor can still delete through it.
    QPointer<ScriptureStudyDialog> dialog;
    // Set at the end of goOnline, so the destructor restores the endpoint just in the tests that
    // replaced it.
    bool online = false;

    explicit Study(int paddedTranslations = 0)
    {
        // Library and settings outlive a single Study, so both are cleared first; otherwise a test
        // could start from what the one before it saved.
        enginetest::resetLibrary();
        QSettings().clear();
        // Here web stops at Romans 8:28, which gives the tests a verse, 8:29, that asv holds and
        // web does not.
        test::BibleFolders::write(folders.appBibles(), u"web.json"_s, translationFile(u"web"_s, false));
        test::BibleFolders::write(folders.appBibles(), u"asv.json"_s, translationFile(u"asv"_s));
        // Thirty repeats make each verse wrap over many lines, so a few padded translations are
        // enough to push later rows out of view.
        const QString padding = u" and so on"_s.repeated(30);
        for (int i = 0; i < paddedTranslations; ++i)
            test::BibleFolders::write(folders.appBibles(), u"p%1.json"_s.arg(i, 2, 10, QChar(u'0')),
                                      translationFile(u"pad"_s, true, padding));
        // The store reads its file once per run, when the first window asks it.
        test::BibleFolders::write(folders.appBibles(), u"cross-references.json"_s,
                                  R"({"45.8.28": ["19.23.1", "45.8.29", "45.8.30"], "19.23.1": ["45.8.28"]})");
        // The engine and service are created after the Bible files are on disk. A test that
        // rewrites a file afterwards makes a new service, as markupShowsLiterally does.
        engine = std::make_unique<KelvaneEngine>();
        bible = std::make_unique<BibleService>();
        bible->setCurrentTranslation(u"asv"_s);
    }

    // Returns false with a warning when the fake cannot start, so callers wrap it in QVERIFY. The
    // tests call it before open, so that the window is built with the online translation in place.
    bool goOnline()
    {
        if (!fake.start()) {
            qWarning("%s", qPrintable(fake.error()));
            return false;
        }
        // This replaces the endpoint for the whole process, not for one object, so the destructor
        // has to put the build's own one back.
        GatewayClient::overrideEndpointForTests({fake.baseUrl(), {FakeGateway::certificate()}, 5000});
        bible->setOnlineTranslations(
            {OnlineTranslation{u"esv"_s, {}, u"esv"_s, {}, u"English Standard Version"_s, {}}});
        online = true;
        return true;
    }

    // Romans 8 of the online translation already held, each verse "<word> <number>".
    void holdRomans8(const QString& word)
    {
        QStringList verses;
        // Verse numbers start at 1 while the list starts at 0: "held 28" is entry 27.
        for (int v = 1; v <= 30; ++v)
            verses.append(u"%1 %2"_s.arg(word).arg(v));
        bible->storeOnlineChapter(u"esv"_s, u"Romans"_s, 8, verses);
    }

    ~Study()
    {
        // The window goes first because it was given plain pointers to the engine and the service.
        // Deleting is harmless if it has already closed itself and the pointer is null.
        delete dialog.data();
        settle();
        if (online) {
            // Gives the event loop time to finish network work while the fake and its endpoint are
            // still in place.
            QTest::qWait(200);
            settle();
            GatewayClient::restoreBuildEndpoint();
        }
    }

    ScriptureStudyDialog& open(const VerseLocation& verse)
    {
        // The window has no parent and belongs to Study. Opening a second one overwrites this
        // pointer, so a test that needs two deletes the first beforehand.
        dialog = new ScriptureStudyDialog(engine.get(), bible.get(), verse);
        // The fixed size matters to the scrolling test, where the online row has to start below
        // the visible part.
        dialog->resize(672, 660);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.data()))
            qWarning("study window not exposed");
        settle();
        return *dialog;
    }

    void click(QWidget* widget) const
    {
        // On a null widget the failure is recorded and this helper returns, but the calling test
        // carries on with its next line.
        QVERIFY(widget);
        // Clicks near the top left corner instead of the centre, so a click on a link card lands
        // on the card and not on the tv button inside it.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
        settle();
    }

    void toggleCompare() const { click(visible<QAbstractButton>(*dialog, u"studyCompare"_s)); }
};

} // namespace

class StudyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void verseCardAndTranslations();
    void crossReferenceCaption_data();
    void crossReferenceCaption();
    void cardClickNavigatesAndTvOnlyDisplays();
    void displayTwiceGivesTwoCues();
    void onlineDisplayIsLicensed();
    void missingVerseNeverGoesOnAir();
    void markupShowsLiterally();
    void chosenTranslationStaysCurrent();
    void workspaceFollowsTheStudyTranslation();
    void onlineRowAskedForOnlyWhenSeen();
    void onlineChapterHeldSendsNothing();
    void failedChapterAskedAgainAfterBack();
    void lateReplyChangesNoRow();
    void closedWithReplyInFlight();
    void workspaceRunsItModally();
};

void StudyTest::initTestCase()
{
    // Qt Test runs this once before the other tests, so the paths are set before the first Study
    // writes a file.
    test::useKelvanePaths();
}

void StudyTest::verseCardAndTranslations()
{
    Study study;
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    QCOMPARE(dialog.windowTitle(), u"Scripture Study"_s);
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Romans 8:28"_s);
    QCOMPARE(visible<QToolButton>(dialog, u"studyTranslation"_s)->text(), u"ASV"_s);
    QCOMPARE(shownTextOf(dialog, u"studyVerseText"_s), u"28. asv Romans 8:28"_s);
    QVERIFY(rowCodes(dialog).isEmpty());

    study.toggleCompare();
    QVERIFY(visible<QAbstractButton>(dialog, u"studyCompare"_s)->isChecked());
    // Every offline translation holding the verse, the current one included.
    QCOMPARE(rowCodes(dialog), (QStringList{u"asv"_s, u"web"_s}));
    QCOMPARE(rowLabel(dialog, u"web"_s)->text(), u"web Romans 8:28"_s);

    // Verse 29 is missing from web: no row for it there.
    study.click(linkCards(dialog).value(1));
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Romans 8:29"_s);
    // Compare mode stays on through the navigation; one row is left because web has no verse 29.
    QCOMPARE(rowCodes(dialog), (QStringList{u"asv"_s}));
    // Without online translations nothing watches the scroll bar.
    QScrollArea* scroll = visible<QScrollArea>(dialog, QString());
    QVERIFY(scroll);
    // With a null slot, disconnect removes whatever links this signal to the dialog and returns
    // false if there was nothing to remove. A false result therefore proves that no connection
    // existed.
    QVERIFY(!QObject::disconnect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, &dialog, nullptr));
    bool online = false;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        online = online || (label->isVisibleTo(&dialog) && label->text() == u"ONLINE"_s);
    QVERIFY(!online);
}

void StudyTest::crossReferenceCaption_data()
{
    // A custom type can be a test column because it is declared as a metatype at the top.
    QTest::addColumn<VerseLocation>("verse");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<QString>("message");
    QTest::newRow("three links") << kRomans828 << u"CROSS-REFERENCES  (3)"_s
                                 << QStringList{u"Psalms 23:1"_s, u"Romans 8:29"_s, u"Romans 8:30"_s} << u"<none>"_s;
    // Romans 8:1 has no entry in the file. The caption still appears, with a count of 0, together
    // with the message.
    QTest::newRow("none") << VerseLocation{u"Romans"_s, 8, 1} << u"CROSS-REFERENCES  (0)"_s << QStringList{}
                          << u"No cross-references for this verse."_s;
}

void StudyTest::crossReferenceCaption()
{
    QFETCH(VerseLocation, verse);
    QFETCH(QString, caption);
    QFETCH(QStringList, links);
    QFETCH(QString, message);
    Study study;
    ScriptureStudyDialog& dialog = study.open(verse);
    bool captionShown = false;
    // The caption is found by its text, since any visible label with these exact words will do.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        captionShown = captionShown || (label->isVisibleTo(&dialog) && label->text() == caption);
    QVERIFY(captionShown);
    QStringList shown;
    // The first label in a card is its reference; the second, used in other tests, is the verse
    // text.
    for (QFrame* card : linkCards(dialog))
        shown.append(card->findChildren<QLabel*>().value(0)->text());
    QCOMPARE(shown, links);
    QCOMPARE(shownTextOf(dialog, u"studyNoLinks"_s), message);
}

void StudyTest::cardClickNavigatesAndTvOnlyDisplays()
{
    Study study;
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    // There is nothing to go back to in a window that has just opened, so the button is absent
    // rather than disabled.
    QVERIFY(!visible<QToolButton>(dialog, u"studyBack"_s));

    // The tv button takes its own click: a new cue on air, the window stays where it was.
    QToolButton* tv = linkCards(dialog).value(0)->findChild<QToolButton*>(u"studyLinkDisplay"_s);
    QVERIFY(tv && tv->isEnabled());
    QVERIFY(tv->toolTip().contains(u"Display Psalms 23:1 live"_s));
    study.click(tv);
    QCOMPARE(study.engine->runningOrder.size(), 1);
    // This refers into the running order itself, so it is used before anything else could be added
    // to the list.
    const Cue& cue = study.engine->runningOrder.last();
    QCOMPARE(cue.kind, CueKind::Scripture);
    QCOMPARE(cue.title, u"Psalms 23:1"_s);
    QCOMPARE(cue.slides.size(), 1);
    QCOMPARE(cue.slides[0].kind, SlideKind::Scripture);
    QCOMPARE(cue.slides[0].reference, u"Psalms 23:1"_s);
    QCOMPARE(cue.slides[0].translation, u"ASV"_s);
    // Slide text carries the verse number in front, as the verse card does.
    QCOMPARE(cue.slides[0].verses, QStringList{u"1. asv Psalms 23:1"_s});
    QCOMPARE(study.engine->liveCueIndex, 0);
    // If the click had also reached the card under the button, the place would now be Psalms 23:1.
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Romans 8:28"_s);

    // The card itself navigates; its rebuild runs inside the window's own event filter.
    study.click(linkCards(dialog).value(0));
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Psalms 23:1"_s);
    // Psalms 23:1 has a single link, back to Romans 8:28, so following it makes a trail of Romans,
    // Psalms, Romans.
    QCOMPARE(linkCards(dialog).size(), 1);
    study.click(linkCards(dialog).value(0));
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Romans 8:28"_s);
    QToolButton* back = visible<QToolButton>(dialog, u"studyBack"_s);
    QVERIFY(back);
    QCOMPARE(back->toolTip(), u"Back"_s);
    // Back retraces that trail one step at a time: Psalms first, then the opening verse, where the
    // button disappears.
    study.click(back);
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Psalms 23:1"_s);
    // The button is looked up again because the step back may have replaced the earlier one.
    study.click(visible<QToolButton>(dialog, u"studyBack"_s));
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Romans 8:28"_s);
    QVERIFY(!visible<QToolButton>(dialog, u"studyBack"_s));
    // Still the one cue from the tv button: following links and going back put nothing on air.
    QCOMPARE(study.engine->runningOrder.size(), 1);
}

void StudyTest::displayTwiceGivesTwoCues()
{
    Study study;
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    QAbstractButton* display = visible<QAbstractButton>(dialog, u"studyDisplay"_s);
    study.click(display);
    study.click(display);
    QCOMPARE(study.engine->runningOrder.size(), 2);
    // Showing the same verse again makes a cue of its own instead of reusing the first, and index
    // 1 below shows that the newer one is live.
    QVERIFY(study.engine->runningOrder[0].id != study.engine->runningOrder[1].id);
    QCOMPARE(study.engine->runningOrder[1].title, u"Romans 8:28"_s);
    QCOMPARE(study.engine->liveCueIndex, 1);
    QVERIFY(dialog.isVisible());
}

// The slide shown from an online translation is marked licensed, as the workspace's are,
// and keeps the mark in the service file; one from an installed translation is not.
void StudyTest::onlineDisplayIsLicensed()
{
    Study study;
    QVERIFY(study.goOnline());
    // The chapter is stored beforehand, so the slide gets its text without a request to the fake.
    study.holdRomans8(u"licensed"_s);
    QVERIFY(study.bible->setCurrentTranslation(u"esv"_s));
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    study.click(visible<QAbstractButton>(dialog, u"studyDisplay"_s));
    QCOMPARE(study.engine->runningOrder.size(), 1);
    // Taken by value, so the checks do not depend on what is live later.
    const Slide online = study.engine->rawLiveSlide();
    QCOMPARE(online.verses, QStringList{u"28. licensed 28"_s});
    QVERIFY(online.isLicensed);
    QCOMPARE(slideToJson(online).value(u"isLicensed"_s), QJsonValue(true));

    QVERIFY(study.bible->setCurrentTranslation(u"asv"_s));
    // The first window must go before open replaces the pointer to it. The dialog reference above
    // is dead from here on, so the rest uses the new one.
    delete study.dialog.data();
    ScriptureStudyDialog& installed = study.open(kRomans828);
    study.click(visible<QAbstractButton>(installed, u"studyDisplay"_s));
    // Confirms that the second cue is live, so the check below is about the installed translation
    // and not the earlier online slide.
    QCOMPARE(study.engine->liveCueIndex, 1);
    QVERIFY(!study.engine->rawLiveSlide().isLicensed);
}

void StudyTest::missingVerseNeverGoesOnAir()
{
    Study study;
    // Web ends at Romans 8:28, so the window opens on a verse that exists while its second link,
    // 8:29, leads to one that does not.
    QVERIFY(study.bible->setCurrentTranslation(u"web"_s));
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    // Verse 29 of web is missing: its card reads the service's not-available text, and
    // neither its tv button nor, once there, Display is live.
    QFrame* card29 = linkCards(dialog).value(1);
    QVERIFY(card29->findChildren<QLabel*>().value(1)->text().startsWith(u"["_s));
    QVERIFY(!card29->findChild<QToolButton*>(u"studyLinkDisplay"_s)->isEnabled());
    study.click(card29);
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Romans 8:29"_s);
    QVERIFY(shownTextOf(dialog, u"studyVerseText"_s).startsWith(u"29. ["_s));
    QAbstractButton* display = visible<QAbstractButton>(dialog, u"studyDisplay"_s);
    QVERIFY(!display->isEnabled());
    // The disabled button is clicked as well, to show that nothing reaches the running order; a
    // live index of -1 means no cue is on air.
    study.click(display);
    QVERIFY(study.engine->runningOrder.isEmpty());
    QCOMPARE(study.engine->liveCueIndex, -1);
}

void StudyTest::markupShowsLiterally()
{
    Study study;
    test::BibleFolders::write(study.folders.appBibles(), u"asv.json"_s, translationFile(u"<b>asv</b> &amp;"_s));
    // The service is replaced after asv.json has been rewritten and before the window opens,
    // because the window keeps a plain pointer to it. The new service needs its current
    // translation set again.
    study.bible = std::make_unique<BibleService>();
    QVERIFY(study.bible->setCurrentTranslation(u"asv"_s));
    ScriptureStudyDialog& dialog = study.open(kPsalm231);
    QLabel* linked = linkCards(dialog).value(0)->findChildren<QLabel*>().value(1);
    QCOMPARE(linked->text(), u"<b>asv</b> &amp; Romans 8:28"_s);
    // A QLabel by default guesses whether its text is rich text and would then render the tags.
    // Plain text format switches that guess off, so both the tags and "&amp;" stay as typed.
    QCOMPARE(linked->textFormat(), Qt::PlainText);
    QCOMPARE(visible<QLabel>(dialog, u"studyVerseText"_s)->textFormat(), Qt::PlainText);
}

// The study window opened from the Bible workspace switches translation: the workspace's
// button, menu, grid and saved place follow it, as new slides do.
void StudyTest::workspaceFollowsTheStudyTranslation()
{
    Study study;
    // The workspace shares the engine but has its own Bible service, so the checks below ask
    // ws.bibleService() and not study.bible.
    BibleWorkspace ws(study.engine.get());
    ws.resize(900, 600);
    ws.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ws));
    // A known starting state: the later switch to web has to change something, and verse 28 is one
    // that web holds.
    ws.switchTranslation(u"asv"_s);
    ws.setBook(u"Romans"_s);
    ws.setChapter(8);
    ws.selectVerse(28);
    settle();
    auto* button = ws.findChild<QToolButton*>(u"TranslationButton"_s);
    QVERIFY(button);
    QCOMPARE(button->text(), u"ASV"_s);
    // Reads the menu afresh on each call, since the workspace may have rebuilt it in between.
    // Without a menu the list is empty and the size check fails.
    const auto checkedInMenu = [button] {
        QStringList checked;
        for (QAction* action : button->menu() ? button->menu()->actions() : QList<QAction*>())
            if (action->isChecked())
                checked << action->text();
        return checked;
    };
    const QStringList before = checkedInMenu();
    QCOMPARE(before.size(), 1);

    test::DialogDriver driver;
    // The driver is set up before the window opens, because showScriptureStudyDialog does not
    // return until the window is closed. The reject at the end of the callback is what lets it
    // return.
    driver.drive<ScriptureStudyDialog>([](ScriptureStudyDialog* dialog) {
        QToolButton* choice = dialog->findChild<QToolButton*>(u"studyTranslation"_s);
        QVERIFY(choice && choice->menu());
        for (QAction* action : choice->menu()->actions())
            if (action->text() == u"WEB"_s)
                action->trigger();
        dialog->reject();
    });
    ws.showScriptureStudyDialog(u"Romans"_s, 8, 28);
    QVERIFY(driver.waitAnswered());
    settle();

    QCOMPARE(ws.bibleService().currentTranslation(), u"web"_s);
    QCOMPARE(button->text(), u"WEB"_s);
    const QStringList after = checkedInMenu();
    // One entry is checked both before and after, and the two differ, so the mark has moved and
    // was not added beside the old one.
    QCOMPARE(after.size(), 1);
    QVERIFY(after != before);
    QCOMPARE(QSettings().value(u"bible/place/translation"_s).toString(), u"web"_s);
    QFrame* tile = workspacetest::tileOf(ws, 28);
    QVERIFY(tile);
    QStringList texts;
    for (QLabel* label : tile->findChildren<QLabel*>())
        texts << label->text();
    // The tile's labels are joined because the verse text may be any one of them. On failure the
    // joined texts are printed.
    QVERIFY2(texts.join(u' ').contains(u"web Romans 8:28"_s), qPrintable(texts.join(u" | "_s)));
}

void StudyTest::chosenTranslationStaysCurrent()
{
    Study study;
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    test::DialogDriver driver;
    // The menu choice is prepared before the click, as the open menu would otherwise wait for
    // input.
    driver.chooseMenu({u"WEB"_s});
    QTest::mouseClick(visible<QToolButton>(dialog, u"studyTranslation"_s), Qt::LeftButton);
    QVERIFY(driver.waitAnswered());
    settle();
    QCOMPARE(driver.seen().value(0), u"ASV|WEB"_s);
    QCOMPARE(study.bible->currentTranslation(), u"web"_s);
    QCOMPARE(visible<QToolButton>(dialog, u"studyTranslation"_s)->text(), u"WEB"_s);
    QCOMPARE(shownTextOf(dialog, u"studyVerseText"_s), u"28. web Romans 8:28"_s);
    // The linked verses change translation too, not just the verse card.
    QCOMPARE(linkCards(dialog).value(0)->findChildren<QLabel*>().value(1)->text(), u"web Psalms 23:1"_s);
    // Closing by reject does not undo the choice: the service keeps web as its current
    // translation.
    dialog.reject();
    settle();
    QCOMPARE(study.bible->currentTranslation(), u"web"_s);
}

void StudyTest::onlineRowAskedForOnlyWhenSeen()
{
    // Fourteen padded translations stand above the online row and make the list far taller than
    // the window.
    Study study(14);
    QVERIFY(study.goOnline());
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    study.toggleCompare();
    QLabel* row = rowLabel(dialog, u"esv"_s);
    QVERIFY(row);
    QCOMPARE(row->text(), u"Loading…"_s);
    // The wait gives an unwanted request time to arrive; a check made at once could pass too
    // early.
    QTest::qWait(300);
    // Below the fold: nothing asked for.
    QCOMPARE(study.fake.requests().size(), 0);

    // The reply is queued before scrolling, since scrolling is what sends the request.
    study.fake.enqueue(esvReply(30, u"esv"_s));
    QScrollBar* bar = visible<QScrollArea>(dialog, QString())->verticalScrollBar();
    // If the list did not scroll, the row would have been in view from the start and the test
    // would prove nothing.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QVERIFY(study.fake.waitForRequests(1));
    QTRY_COMPARE(rowLabel(dialog, u"esv"_s)->text(), u"esv verse 28"_s);
    QCOMPARE(study.fake.requests().size(), 1);

    // Brings the row in and out of view twice more. The chapter has already been asked for, so the
    // count must stay at 1.
    for (int value : {0, bar->maximum(), 0, bar->maximum()})
        bar->setValue(value);
    QTest::qWait(300);
    QCOMPARE(study.fake.requests().size(), 1);
}

void StudyTest::onlineChapterHeldSendsNothing()
{
    Study study;
    QVERIFY(study.goOnline());
    study.holdRomans8(u"held"_s);
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    study.toggleCompare();
    // Compared at once, without waiting: a held chapter fills its row directly and skips the
    // "Loading…" text.
    QCOMPARE(rowLabel(dialog, u"esv"_s)->text(), u"held 28"_s);
    QTest::qWait(300);
    QCOMPARE(study.fake.requests().size(), 0);
}

void StudyTest::failedChapterAskedAgainAfterBack()
{
    Study study;
    QVERIFY(study.goOnline());
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    // A status of 500 makes the first request fail, and the row then reads as if the verse were
    // not in the translation.
    study.fake.enqueue(FakeReply::json("{}", 500));
    study.toggleCompare();
    QVERIFY(study.fake.waitForRequests(1));
    QTRY_COMPARE(rowLabel(dialog, u"esv"_s)->text(), u"Not in this translation"_s);
    // Toggling compare mode rebuilds without forgetting what was asked for.
    study.toggleCompare();
    // Compare is now off and on again. The row is back in view, yet the failed chapter is not
    // requested a second time.
    study.toggleCompare();
    QTest::qWait(300);
    QCOMPARE(study.fake.requests().size(), 1);

    // The Psalms reply has 6 verses, matching the chapter, and is queued before the click that
    // sends the request.
    study.fake.enqueue(esvReply(6, u"psalm"_s));
    study.click(linkCards(dialog).value(0));
    QVERIFY(study.fake.waitForRequests(2));
    QTRY_COMPARE(rowLabel(dialog, u"esv"_s)->text(), u"psalm verse 1"_s);
    // Moving to another verse and back clears the memory of the failure, so Romans 8 is asked for
    // again. That is the third request, and this reply fills the row.
    study.fake.enqueue(esvReply(30, u"esv"_s));
    study.click(visible<QToolButton>(dialog, u"studyBack"_s));
    QVERIFY(study.fake.waitForRequests(3));
    QTRY_COMPARE(rowLabel(dialog, u"esv"_s)->text(), u"esv verse 28"_s);
    QCOMPARE(study.fake.requests().size(), 3);
}

void StudyTest::lateReplyChangesNoRow()
{
    Study study;
    QVERIFY(study.goOnline());
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    // Replies are handed out in the order they are queued: Romans 8 gets the full one, Psalms 23
    // the stalled one.
    study.fake.enqueue(esvReply(30, u"esv"_s));
    study.fake.enqueue(stalled());
    study.toggleCompare();
    QVERIFY(study.fake.waitForRequests(1));
    // Away to Psalms before the Romans reply is read; Psalms' own reply never ends.
    QTest::mouseClick(linkCards(dialog).value(0), Qt::LeftButton, {}, QPoint(4, 4));
    // The Romans reply is still stored with the service although the window has moved on, so the
    // work is not lost.
    QTRY_VERIFY(study.bible->hasChapter(u"esv"_s, u"Romans"_s, 8));
    QVERIFY(study.fake.waitForRequests(2));
    settle();
    QCOMPARE(shownTextOf(dialog, u"studyPlace"_s), u"Psalms 23:1"_s);
    // The row now stands for Psalms 23:1 and waits for its own reply. Had the late one been
    // written into it, it would show a Romans verse here.
    QCOMPARE(rowLabel(dialog, u"esv"_s)->text(), u"Loading…"_s);
}

void StudyTest::closedWithReplyInFlight()
{
    Study study;
    QVERIFY(study.goOnline());
    ScriptureStudyDialog& dialog = study.open(kRomans828);
    // With this attribute the Close button destroys the window, so the request outlives the widget
    // that made it. The QPointer in Study turning null shows that this has happened.
    dialog.setAttribute(Qt::WA_DeleteOnClose);
    study.fake.enqueue(stalled());
    study.toggleCompare();
    QVERIFY(study.fake.waitForRequests(1));
    study.click(visible<QAbstractButton>(dialog, u"studyClose"_s));
    QTRY_VERIFY(!study.dialog);
    // Keeps the event loop running after the window is gone, so a callback into the deleted dialog
    // would have a chance to show itself.
    QTest::qWait(300);
    QVERIFY(!study.bible->hasChapter(u"esv"_s, u"Romans"_s, 8));
}

void StudyTest::workspaceRunsItModally()
{
    Study study;
    BibleWorkspace workspace(study.engine.get());
    QPointer<ScriptureStudyDialog> seen;
    QString place;
    // Queued before the modal call below, which blocks; the callback then runs inside the dialog's
    // own event loop.
    QTimer::singleShot(0, [&] {
        // The assignment inside the check is intended: it is retried until the active modal window
        // is a study dialog, and that pointer is kept.
        QTRY_VERIFY((seen = qobject_cast<ScriptureStudyDialog*>(QApplication::activeModalWidget())));
        // The text is copied out now because the dialog is gone by the time it is compared.
        place = shownTextOf(*seen, u"studyPlace"_s);
        study.click(visible<QAbstractButton>(*seen, u"studyDisplay"_s));
        // Escape closes the dialog, which lets showScriptureStudyDialog return.
        QTest::keyClick(seen, Qt::Key_Escape);
    });
    workspace.showScriptureStudyDialog(u"Psalms"_s, 23, 1);
    QCOMPARE(place, u"Psalms 23:1"_s);
    QCOMPARE(study.engine->runningOrder.size(), 1);
    // The workspace may delete its dialog a little after returning, so this polls for it instead
    // of checking once.
    QTRY_VERIFY(!seen);
}

// Unlike the guiless main, this one creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(StudyTest)
#include "tst_study.moc"
