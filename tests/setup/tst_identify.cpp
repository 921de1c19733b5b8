// The flash cards behind the screen setup's identify and test-pattern buttons, on three named
// offscreen displays: where each card lands, what it reads, how it paints, that it leaves the
// keyboard and the mouse to the dialog, and that it goes after 3 s or with its display.
#include "setup/IdentifyCard.h"
#include "setup/ScreenSetupDialog.h"
#include "setup/TestPatternCard.h"
#include "render/widgets/Fonts.h"

#include "../common/OffscreenDisplay.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using ryx::IdentifyCard;
using ryx::ScreenSetupDialog;
using ryx::TestPatternCard;
using ryx::test::FakeDisplay;

namespace {

// The red that pixelsNear() searches the grabbed labels for. It is compared with a tolerance, so
// it need not match a painted pixel exactly.
constexpr QColor kRed{200, 16, 46};

bool plugThree()
{
    // The displays lie edge to edge: OFF-B ends at 1920 + 1280 = 3200, where OFF-C begins. All
    // three sizes differ, so a card with the wrong display's geometry cannot pass a comparison.
    // The first entry, OFF-A, is the one the tests expect to be primary.
    return ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                   FakeDisplay{u"OFF-B"_s, QRect(1920, 0, 1280, 720)},
                                   FakeDisplay{u"OFF-C"_s, QRect(3200, 0, 2560, 1080)}});
}

// Finds cards by their dynamic type among the application's top-level windows, so a test needs no
// handle from the code that opened them. The order is whatever Qt returns; callers that compare
// lists sort them first.
template <class Card>
QList<Card*> cards()
{
    QList<Card*> found;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* card = dynamic_cast<Card*>(widget); card && card->isVisible())
            found << card;
    return found;
}

// Collects label texts in child order. The tests rely on the first being the big number or role,
// and on the smaller lines following it.
QStringList texts(const IdentifyCard* card)
{
    QStringList lines;
    for (const QLabel* label : card->findChildren<QLabel*>())
        lines << label->text();
    return lines;
}

// "<display>: <big text>", sorted: the cards up, whatever order the application lists them.
QStringList placedCards()
{
    QStringList placed;
    for (const IdentifyCard* card : cards<IdentifyCard>())
        placed << u"%1: %2"_s.arg(card->screen()->name(), texts(card).value(0));
    // Sorting makes the expected lists independent of window order. Two cards on one display stay
    // as two entries, "OFF-C: AUDIENCE" before "OFF-C: STAGE".
    placed.sort();
    return placed;
}

QStringList patternScreens()
{
    QStringList names;
    for (const TestPatternCard* card : cards<TestPatternCard>())
        names << card->screen()->name();
    names.sort();
    return names;
}

// Counts pixels whose summed channel difference from the colour is below 24, which lets slightly
// blended text edges count. Against kRed, (205, 20, 50) differs by 5 + 4 + 4 = 13 and counts;
// (210, 26, 56) differs by 30 and does not.
int pixelsNear(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The additions bind tighter than the comparison, so the sum is tested first and the
            // resulting bool adds 0 or 1.
            count += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue())
                     < 24;
        }
    return count;
}

// Runs of equal colour along one row: "#rrggbb×length".
QStringList runs(const QImage& image, int y)
{
    QStringList found;
    int start = 0;
    // Runs one step past the last column so that the final run is closed as well. A row of two
    // white and four black pixels gives "#ffffff×2" and "#000000×4".
    for (int x = 1; x <= image.width(); ++x) {
        // The bounds check must come first: at x == width there is no pixel to read, and the short
        // circuit goes straight to closing the run.
        if (x < image.width() && image.pixel(x, y) == image.pixel(start, y))
            continue;
        found << u"%1×%2"_s.arg(image.pixelColor(start, y).name()).arg(x - start);
        start = x;
    }
    return found;
}

QStringList colours(const QStringList& runList)
{
    QStringList names;
    for (const QString& run : runList)
        names << run.section(u'×', 0, 0);
    return names;
}

// Matches the exact label and skips hidden buttons. Returns null when nothing fits, so a renamed
// button shows up in the caller's checks.
QPushButton* button(QWidget& parent, const QString& text)
{
    for (QPushButton* each : parent.findChildren<QPushButton*>())
        if (each->text() == text && each->isVisible())
            return each;
    return nullptr;
}

// A dialog shown, active and with its focus on "Done", as the operator has it.
void openDialog(ScreenSetupDialog& dialog)
{
    dialog.show();
    dialog.activateWindow();
    // Focus can only be compared once the window is active, hence the wait. On failure the macro
    // leaves just this helper, and the calling test goes on from there.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    button(dialog, u"Done"_s)->setFocus();
    QCOMPARE(QApplication::focusWidget(), button(dialog, u"Done"_s));
}

} // namespace

// Each test starts with three displays and empty settings, opens cards through the dialog's
// buttons or the free functions, then inspects the top-level windows that appear. The cards
// outlive the call that opened them, so cleanup() has to remove them before the next test counts
// its own. The data-driven tests write their settings before building the dialog.
class IdentifyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Both names must be set before the first default-constructed QSettings, which derives its
        // storage location from them.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        ryx::registerBundledFonts();
    }
    void init()
    {
        QSettings().clear();
        // Plugged again for each test and data row, because removedDisplayTakesItsCard() leaves
        // only two displays behind.
        QVERIFY(plugThree());
    }
    void cleanup()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (dynamic_cast<IdentifyCard*>(widget) || dynamic_cast<TestPatternCard*>(widget))
                widget->close();
        // deleteLater() only posts an event. Flushing those events here destroys such cards now,
        // so none leaks into the next test's count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void numberedCardsLeaveTheDialogInControl();
    void outputCards_data();
    void outputCards();
    void laterRoleCardLiesOnTop();
    void removedDisplayTakesItsCard();
    void patternPaint_data();
    void patternPaint();
    void patternDisplays_data();
    void patternDisplays();
};

void IdentifyTest::numberedCardsLeaveTheDialogInControl()
{
    ScreenSetupDialog dialog;
    openDialog(dialog);
    QPushButton* identify = button(dialog, u"Identify: Screens"_s);
    QVERIFY(identify && identify->isEnabled());
    QCOMPARE(identify->toolTip(), u"Flash a number on each connected display."_s);
    // The button keeps the focus its click gave it.
    QTest::mouseClick(identify, Qt::LeftButton);
    // The reference for the focus checks below: the same button must hold the focus while the
    // cards are up, after a click on one, and after they have gone.
    QWidget* focused = identify;

    const QList<IdentifyCard*> shown = cards<IdentifyCard>();
    QCOMPARE(shown.size(), 3);
    // QPointer turns null when its widget is destroyed, which lets the test watch the cards'
    // lifetime without touching freed memory.
    QList<QPointer<IdentifyCard>> alive;
    QStringList read;
    for (IdentifyCard* card : shown) {
        alive << card;
        QScreen* display = card->screen();
        QCOMPARE(card->geometry(), display->geometry());
        QVERIFY(card->windowHandle() && card->windowHandle()->screen() == display);
        QVERIFY(card->windowFlags().testFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint));
        read << texts(card).join(u" | "_s);
        // Only the primary's number is red, as a person sees it.
        const int red = pixelsNear(card->findChildren<QLabel*>().value(0)->grab().toImage(), kRed);
        // Compares two truth values, so it checks both directions: the primary must show some red
        // and the others none.
        QVERIFY2((red > 0) == (display == QGuiApplication::primaryScreen()), qPrintable(display->name()));
    }
    read.sort();
    QCOMPARE(read, (QStringList{u"1 | OFF-A | 1920 × 1080 · primary"_s, u"2 | OFF-B | 1280 × 720"_s,
                                u"3 | OFF-C | 2560 × 1080"_s}));

    // The dialog keeps the keyboard once the platform has shown the cards, and a click on a
    // card does nothing to the card.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &dialog);
    QCOMPARE(QApplication::focusWidget(), focused);
    // Clicks the middle of the card, then checks that it was neither closed nor hidden and that
    // activation and focus did not move.
    QTest::mouseClick(shown.first(), Qt::LeftButton, {}, shown.first()->rect().center());
    QTest::qWait(50);
    QVERIFY(alive.first());
    QVERIFY(alive.first()->isVisible());
    QCOMPARE(QApplication::activeWindow(), &dialog);
    QCOMPARE(QApplication::focusWidget(), focused);

    // With the two 50 ms waits this reaches roughly 2.1 s, still inside the 3 s life, so every
    // card must exist. The polling below then allows up to 3 s more for all of them to go.
    QTest::qWait(2000);
    for (const QPointer<IdentifyCard>& card : alive)
        QVERIFY(card);
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(alive.cbegin(), alive.cend(), [](const auto& card) { return card; }), 3000);
    QCOMPARE(QApplication::focusWidget(), focused);
}

void IdentifyTest::outputCards_data()
{
    QTest::addColumn<QString>("audience");
    QTest::addColumn<QString>("stage");
    QTest::addColumn<QStringList>("placed");
    // The fallback: when neither role has a connected display, the outputs button shows the
    // numbered cards instead.
    const QStringList numbers{u"OFF-A: 1"_s, u"OFF-B: 2"_s, u"OFF-C: 3"_s};
    QTest::newRow("audience only") << u"OFF-B"_s << QString() << QStringList{u"OFF-B: AUDIENCE"_s};
    QTest::newRow("stage only") << QString() << u"OFF-A"_s << QStringList{u"OFF-A: STAGE"_s};
    QTest::newRow("two displays") << u"OFF-C"_s << u"OFF-B"_s
                                  << QStringList{u"OFF-B: STAGE"_s, u"OFF-C: AUDIENCE"_s};
    QTest::newRow("both on one display") << u"OFF-C"_s << u"OFF-C"_s
                                         << QStringList{u"OFF-C: AUDIENCE"_s, u"OFF-C: STAGE"_s};
    // One connected role is enough to avoid the fallback; the role whose display is missing simply
    // gets no card.
    QTest::newRow("one not connected") << u"OFF-Z"_s << u"OFF-A"_s << QStringList{u"OFF-A: STAGE"_s};
    QTest::newRow("none connected") << u"OFF-Z"_s << u"OFF-Y"_s << numbers;
    QTest::newRow("none set") << QString() << QString() << numbers;
    // A display name is matched whole and exactly.
    QTest::newRow("near names") << u"off-a"_s << u"OFF-"_s << numbers;
}

void IdentifyTest::outputCards()
{
    QFETCH(QString, audience);
    QFETCH(QString, stage);
    QFETCH(QStringList, placed);
    // Stored before the dialog is built, so that it starts out with this assignment.
    QSettings().setValue(u"screen/audienceDisplay"_s, audience);
    QSettings().setValue(u"screen/stageDisplay"_s, stage);
    ScreenSetupDialog dialog;
    openDialog(dialog);
    QPushButton* identify = button(dialog, u"Identify: Outputs"_s);
    QCOMPARE(identify->toolTip(), u"Flash each assigned output's role on its display."_s);
    QTest::mouseClick(identify, Qt::LeftButton);
    QCOMPARE(placedCards(), placed);
    for (const IdentifyCard* card : cards<IdentifyCard>()) {
        QCOMPARE(card->geometry(), card->screen()->geometry());
        const QStringList lines = texts(card);
        // Tells role cards from the numbered fallback by first letter: AUDIENCE and STAGE against
        // digits. Only role cards carry the OUTPUT line, and their big text is red on whichever
        // display they lie.
        if (lines.first().startsWith(u'A') || lines.first().startsWith(u'S')) {
            QCOMPARE(lines.mid(1), (QStringList{u"OUTPUT"_s, card->screen()->name()}));
            QVERIFY(pixelsNear(card->findChildren<QLabel*>().value(0)->grab().toImage(), kRed) > 0);
        }
    }
}

void IdentifyTest::laterRoleCardLiesOnTop()
{
    QSettings().setValue(u"screen/audienceDisplay"_s, u"OFF-C"_s);
    QSettings().setValue(u"screen/stageDisplay"_s, u"OFF-C"_s);
    ryx::identifyOutputs();
    QCOMPARE(cards<IdentifyCard>().size(), 2);
    QScreen* display = ryx::test::screenNamed(u"OFF-C"_s);
    // Asks which window is uppermost at OFF-C's centre, global point (4479, 539). Both cards cover
    // the whole display, so the answer depends on stacking alone.
    auto* top = dynamic_cast<IdentifyCard*>(QApplication::topLevelAt(display->geometry().center()));
    QVERIFY(top);
    QCOMPARE(texts(top).value(0), u"STAGE"_s);
}

void IdentifyTest::removedDisplayTakesItsCard()
{
    ryx::identifyScreens();
    // Without a dialog and with no display assigned, the patterns go to all three displays. With
    // the numbered cards that makes six windows, two on OFF-B and four elsewhere.
    ryx::showTestPatterns(nullptr);
    QPointer<QWidget> onB[2];
    QList<QPointer<QWidget>> others;
    for (QWidget* card : QApplication::topLevelWidgets()) {
        if (!dynamic_cast<IdentifyCard*>(card) && !dynamic_cast<TestPatternCard*>(card))
            continue;
        if (card->screen()->name() == u"OFF-B"_s)
            onB[dynamic_cast<IdentifyCard*>(card) ? 0 : 1] = card;
        else
            others << card;
    }
    // Needed for the null checks further down to mean anything: pointers that were never set would
    // pass them too.
    QVERIFY(onB[0] && onB[1]);
    QCOMPARE(others.size(), 4);
    // OFF-C keeps its old position although OFF-B's place is now empty, so the remaining cards'
    // geometry must not change.
    QVERIFY(ryx::test::setDisplays({FakeDisplay{u"OFF-A"_s, QRect(0, 0, 1920, 1080)},
                                    FakeDisplay{u"OFF-C"_s, QRect(3200, 0, 2560, 1080)}}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!onB[0]);
    QVERIFY(!onB[1]);
    // The other displays' cards stay where they are for the rest of their time.
    for (const QPointer<QWidget>& card : others) {
        QVERIFY(card && card->isVisible());
        QCOMPARE(card->geometry(), card->screen()->geometry());
        QVERIFY(card->screen()->name() != u"OFF-B"_s);
    }
}

void IdentifyTest::patternPaint_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("barRows");
    // The blocks are thirds cut at whole pixels. For 1280 the edges fall at 426 and 853, giving
    // widths 426, 427 and 427.
    QTest::addColumn<QStringList>("blocks");
    // 720 * 0.7 in double precision lies just below 504: the bars end at row 502.
    QTest::newRow("1280x720") << u"OFF-B"_s << 503
                              << QStringList{u"#808080×426"_s, u"#000000×427"_s, u"#808080×427"_s};
    // Here 1080 * 0.7 comes to 756, so rows 0 to 755 hold bars and row 756 is the first with
    // blocks.
    QTest::newRow("1920x1080") << u"OFF-A"_s << 756
                               << QStringList{u"#808080×640"_s, u"#000000×640"_s, u"#808080×640"_s};
}

void IdentifyTest::patternPaint()
{
    QFETCH(QString, display);
    QFETCH(int, barRows);
    QFETCH(QStringList, blocks);
    QScreen* screen = ryx::test::screenNamed(display);
    // Never shown: grab() renders the widget without putting a window on the screen.
    TestPatternCard card(screen);
    QCOMPARE(card.geometry(), screen->geometry());
    const QImage image = card.grab().toImage();
    QCOMPARE(image.size(), screen->size());
    const QStringList bars{u"#ffffff"_s, u"#ffff00"_s, u"#00ffff"_s, u"#00ff00"_s,
                           u"#ff00ff"_s, u"#ff0000"_s, u"#0000ff"_s};
    // Seven bars and nothing between them, from the top row to the last bar row.
    for (int y : {0, barRows / 2, barRows - 1}) {
        // A gap or blended column between two bars would appear as an extra run and break the
        // colour comparison.
        const QStringList row = runs(image, y);
        QCOMPARE(colours(row), bars);
        for (const QString& run : row) {
            const int width = run.section(u'×', 1).toInt();
            // Bars may be rounded by up to a pixel: 1280 / 7 is about 182.9, so widths of 182 and
            // 183 both pass.
            QVERIFY2(qAbs(width - image.width() / 7.0) <= 1.0, qPrintable(run));
        }
    }
    // Row barRows is the first below the bars. Checking it, and row barRows - 1 above, pins the
    // boundary to the exact row.
    for (int y : {barRows, image.height() - 1})
        QCOMPARE(runs(image, y), blocks);
}

void IdentifyTest::patternDisplays_data()
{
    QTest::addColumn<QString>("audienceDisplay");
    QTest::addColumn<QStringList>("mirrors");
    QTest::addColumn<bool>("selectMirror");
    QTest::addColumn<QStringList>("displays");
    const QStringList every{u"OFF-A"_s, u"OFF-B"_s, u"OFF-C"_s};
    QTest::newRow("no display assigned") << QString() << QStringList() << false << every;
    QTest::newRow("assigned display") << u"OFF-B"_s << QStringList() << false << QStringList{u"OFF-B"_s};
    QTest::newRow("assigned, not connected") << u"OFF-Z"_s << QStringList() << false << every;
    // A selected mirror takes precedence: the pattern goes to OFF-C alone, although OFF-B is the
    // connected primary.
    QTest::newRow("mirror selected") << u"OFF-B"_s << QStringList{u"OFF-C"_s} << true << QStringList{u"OFF-C"_s};
}

void IdentifyTest::patternDisplays()
{
    QFETCH(QString, audienceDisplay);
    QFETCH(QStringList, mirrors);
    QFETCH(bool, selectMirror);
    QFETCH(QStringList, displays);
    QSettings().setValue(u"screen/audienceDisplay"_s, audienceDisplay);
    QSettings().setValue(u"screen/audienceMirrors"_s, mirrors);
    ScreenSetupDialog dialog;
    openDialog(dialog);
    if (selectMirror) {
        auto* row = dialog.m_listPane->findChild<QToolButton*>(u"MirrorRow"_s);
        QVERIFY(row);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, row->height() / 2));
        QCoreApplication::processEvents();
        // Confirms that the click selected mirror 0. Otherwise a wrong target below could not be
        // told from a missed row.
        QCOMPARE(dialog.m_selectedMirror, 0);
    }
    QPushButton* patterns = button(dialog, u"Test Patterns…"_s);
    QVERIFY(patterns && patterns->isEnabled());
    QTest::mouseClick(patterns, Qt::LeftButton);
    QCOMPARE(patternScreens(), displays);
    for (const TestPatternCard* card : cards<TestPatternCard>())
        QCOMPARE(card->geometry(), card->screen()->geometry());
    // Gives the platform time to show the cards, since a stolen activation would only be visible
    // afterwards.
    QTest::qWait(50);
    QCOMPARE(QApplication::activeWindow(), &dialog);
    QCOMPARE(QApplication::focusWidget(), patterns);
}

// Supplies main() with a QApplication. The moc include after it is required because the Q_OBJECT
// class is declared in a source file.
QTEST_MAIN(IdentifyTest)
#include "tst_identify.moc"
