// The quick-screen dialog over a real engine, driven with clicks and keys: what goes on
// air, and the shelf of recent messages it shares with the output panel.
#include "../engine/EngineTestSupport.h"

#include "dialogs/QuickScreensDialog.h"
#include "engine/KelvaneEngine.h"
#include "panels/output/pages/MessagesSection.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::KelvaneEngine;
using ryx::QuickScreensDialog;

namespace {

// The tests seed this key and read it back, so it has to match the one the dialog and the output
// panel's messages section write.
constexpr auto kRecents = "quickScreens/recents"_L1;

// A fresh QSettings on each call reads what is stored at that moment, not the rows a dialog is
// showing. The newest message comes first, and a missing key gives an empty list.
QStringList shelf()
{
    return QSettings().value(kRecents).toStringList();
}

// The text has to match in full, which keeps "Clear" and "Clear screen" apart. Hidden buttons are
// found too, and nullptr means no button of that type carries the text.
template<typename Button>
Button* buttonWithText(QWidget* parent, const QString& text)
{
    for (Button* button : parent->findChildren<Button*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// One dialog over its own engine and a freshly reset library. The engine is declared before the
// dialog because members are destroyed in reverse, so the dialog goes first and its raw engine
// pointer stays good for its whole life.
struct Screen {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<QuickScreensDialog> dialog;

    // The order counts: the seed is stored after the reset and before the dialog is built, so the
    // dialog opens on exactly that shelf. With withEngine false the dialog gets a null engine, and
    // a test must not read through engine.
    explicit Screen(const QStringList& stored = {}, bool withEngine = true)
    {
        enginetest::resetLibrary();
        if (!stored.isEmpty())
            QSettings().setValue(kRecents, stored);
        if (withEngine)
            engine = std::make_unique<KelvaneEngine>();
        dialog = std::make_unique<QuickScreensDialog>(engine.get());
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("the quick screen dialog did not show");
    }

    QPlainTextEdit* editor() const { return dialog->findChild<QPlainTextEdit*>(); }
    QListWidget* list() const { return dialog->findChild<QListWidget*>(); }
    // Matched by prefix because the rest of the label changes with the chosen route, as in "Push
    // to stage" or "Push to all screens".
    QPushButton* pushButton() const
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text().startsWith(u"Push to "_s))
                return button;
        }
        return nullptr;
    }
    QLabel* hint() const
    {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().startsWith(u"Type a message above"_s))
                return label;
        }
        return nullptr;
    }

    // Each line feed is sent as a Return key press and the pieces between as plain keys, so
    // "a\n\nb" becomes a, Return, Return, b. Text is added to what the editor already holds.
    void type(const QString& text) const
    {
        editor()->setFocus();
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(editor(), Qt::Key_Return);
            QTest::keyClicks(editor(), lines.at(i));
        }
    }

    // Types the text, clicks Push and reports whether the dialog closed accepted.
    bool push(const QString& text) const
    {
        // The spy has to exist before the click, since the dialog finishes while the click is
        // being handled.
        QSignalSpy finished(dialog.get(), &QDialog::finished);
        type(text);
        QTest::mouseClick(pushButton(), Qt::LeftButton);
        return finished.size() == 1 && finished.first().first().toInt() == QDialog::Accepted && !dialog->isVisible();
    }
};

} // namespace

class QuickScreensTest : public QObject {
    Q_OBJECT

private slots:
    // A default QSettings finds its storage through the organization and application names, so
    // they are set before any test touches the shelf.
    void initTestCase() { enginetest::useApplicationNames(); }

    void shelfAfterPush_data();
    void shelfAfterPush();
    void thirteenPushesKeepTwelve();
    void blankKeepsPushDisabled();
    void linesJoinAndComeBack();
    void routes_data();
    void routes();
    void clearScreenTakesItDown();
    void recentClearRemovesTheKey();
    void shelfLengthFollowsWhoPushedLast();
    void withoutEngineTheShelfStillGrows();
};

void QuickScreensTest::shelfAfterPush_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("again moves to the front")
        << QStringList{u"Announcements"_s, u"Welcome"_s, u"Offering"_s} << u"Welcome"_s
        << QStringList{u"Welcome"_s, u"Announcements"_s, u"Offering"_s};
    QTest::newRow("first on an empty shelf") << QStringList() << u"Welcome"_s << QStringList{u"Welcome"_s};
    // Duplicates are matched with case, so "Welcome" goes in front of "welcome" and does not
    // replace it.
    QTest::newRow("case kept apart")
        << QStringList{u"welcome"_s} << u"Welcome"_s << QStringList{u"Welcome"_s, u"welcome"_s};
    QTest::newRow("trimmed, inner line feed kept")
        << QStringList() << u"   Please stand\nfor prayer  \n\n"_s << QStringList{u"Please stand\nfor prayer"_s};
}

void QuickScreensTest::shelfAfterPush()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, typed);
    QFETCH(QStringList, expected);
    Screen screen(stored);
    QVERIFY(screen.push(typed));
    QCOMPARE(shelf(), expected);
    // The text on air is the same trimmed string that heads the shelf, so the first expected entry
    // serves for both.
    QCOMPARE(screen.engine->quickScreen.text, expected.first());
}

// Screen is not used here because its constructor resets the library. One engine and one reset
// serve all the passes, and each pass opens a new dialog since a push closes it.
void QuickScreensTest::thirteenPushesKeepTwelve()
{
    enginetest::resetLibrary();
    KelvaneEngine engine;
    QStringList expected;
    for (int i = 1; i <= 13; ++i) {
        QuickScreensDialog dialog(&engine);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* editor = dialog.findChild<QPlainTextEdit*>();
        QTest::keyClicks(editor, u"Message %1"_s.arg(i));
        QPushButton* push = buttonWithText<QPushButton>(&dialog, u"Push to audience"_s);
        QVERIFY(push);
        QTest::mouseClick(push, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        expected.prepend(u"Message %1"_s.arg(i));
    }
    // Thirteen entries were prepended, from Message 13 down to Message 1. Dropping the last leaves
    // Message 13 to Message 2, the twelve that are kept.
    expected.removeLast();
    QCOMPARE(shelf(), expected);
    QVERIFY(!shelf().contains(u"Message 1"_s));
}

void QuickScreensTest::blankKeepsPushDisabled()
{
    Screen screen;
    QSignalSpy onAir(screen.engine.get(), &KelvaneEngine::quickScreenChanged);
    QVERIFY(!screen.pushButton()->isEnabled());
    screen.type(u"   \n  \n\t"_s);
    // The editor does hold characters, so the disabled button below comes from the text being
    // blank and not from an empty editor.
    QVERIFY(!screen.editor()->toPlainText().isEmpty());
    QVERIFY(!screen.pushButton()->isEnabled());
    QTest::mouseClick(screen.pushButton(), Qt::LeftButton);
    QVERIFY(screen.dialog->isVisible());
    QCOMPARE(onAir.size(), 0);
    QVERIFY(!QSettings().contains(kRecents));
    // One visible character after the whitespace is enough to enable the button.
    screen.type(u"x"_s);
    QVERIFY(screen.pushButton()->isEnabled());
}

void QuickScreensTest::linesJoinAndComeBack()
{
    Screen screen({u"Line one\nLine two"_s, u"Tea \u00B7 Coffee"_s});
    QListWidget* list = screen.list();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), u"Line one \u00B7 Line two"_s);
    QCOMPARE(list->item(1)->text(), u"Tea \u00B7 Coffee"_s);
    QVERIFY(list->isVisible());
    QVERIFY(!screen.hint()->isVisible());

    // Item views take mouse events on their viewport, and visualItemRect is in viewport
    // coordinates, so the click has to go there.
    const auto clickItem = [list](int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    };
    clickItem(0);
    QCOMPARE(screen.editor()->toPlainText(), u"Line one\nLine two"_s);
    // A stored middle dot cannot be told from a joined line feed.
    clickItem(1);
    QCOMPARE(screen.editor()->toPlainText(), u"Tea\nCoffee"_s);
    // Choosing only fills the editor.
    QVERIFY(screen.dialog->isVisible());
    QVERIFY(!screen.engine->quickScreen.shown);
}

// The kind column is the number the engine holds as the target after a push: 0 for all, 1 for
// stage, 2 for audience.
void QuickScreensTest::routes_data()
{
    QTest::addColumn<QString>("segment");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("kind");
    QTest::newRow("Stage") << u"Stage"_s << u"Push to stage"_s << 1;
    QTest::newRow("All") << u"All"_s << u"Push to all screens"_s << 0;
    QTest::newRow("Audience") << u"Audience"_s << u"Push to audience"_s << 2;
}

void QuickScreensTest::routes()
{
    QFETCH(QString, segment);
    QFETCH(QString, label);
    QFETCH(int, kind);
    Screen screen;
    QSignalSpy onAir(screen.engine.get(), &KelvaneEngine::quickScreenChanged);
    QCOMPARE(screen.pushButton()->text(), u"Push to audience"_s);
    // Away and back, so the label follows every toggle.
    QTest::mouseClick(buttonWithText<QToolButton>(screen.dialog.get(), segment == u"Stage"_s ? u"All"_s : u"Stage"_s),
                      Qt::LeftButton);
    QTest::mouseClick(buttonWithText<QToolButton>(screen.dialog.get(), segment), Qt::LeftButton);
    QCOMPARE(screen.pushButton()->text(), label);
    QVERIFY(screen.push(u"  Doors open at 6  "_s));
    // The spy has been counting since before the toggles, so a single signal also shows that
    // switching routes sends nothing on air by itself.
    QCOMPARE(onAir.size(), 1);
    QVERIFY(screen.engine->quickScreen.shown);
    QCOMPARE(screen.engine->quickScreen.text, u"Doors open at 6"_s);
    QCOMPARE(screen.engine->quickScreen.target, kind);
}

void QuickScreensTest::clearScreenTakesItDown()
{
    Screen screen({u"Welcome"_s});
    // Put up before the spy is made, so the one change counted below is the clearing.
    screen.engine->showQuickScreen(u"Welcome"_s, 0);
    QSignalSpy onAir(screen.engine.get(), &KelvaneEngine::quickScreenChanged);
    QSignalSpy finished(screen.dialog.get(), &QDialog::finished);
    QTest::mouseClick(buttonWithText<QPushButton>(screen.dialog.get(), u"Clear screen"_s), Qt::LeftButton);
    QCOMPARE(onAir.size(), 1);
    QVERIFY(!screen.engine->quickScreen.shown);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    // Taking the message down closes the dialog as rejected and leaves the shelf as it was.
    QCOMPARE(shelf(), QStringList{u"Welcome"_s});
}

void QuickScreensTest::recentClearRemovesTheKey()
{
    Screen screen({u"Welcome"_s, u"Offering"_s});
    QPushButton* clear = buttonWithText<QPushButton>(screen.dialog.get(), u"Clear"_s);
    QVERIFY(clear && clear->isVisible());
    QVERIFY(!screen.hint()->isVisible());
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(!QSettings().contains(kRecents));
    QVERIFY(screen.dialog->isVisible());
    QVERIFY(!clear->isVisible());
    QVERIFY(!screen.list()->isVisible());
    QCOMPARE(screen.list()->count(), 0);
    QVERIFY(screen.hint()->isVisible());
    // Pushing from the same open dialog shows that the two cleared messages are not written back.
    QVERIFY(screen.push(u"Benediction"_s));
    QCOMPARE(shelf(), QStringList{u"Benediction"_s});
}

// The dialog keeps twelve messages and the panel ten, on the same key, so the length depends on
// which of them wrote last.
void QuickScreensTest::shelfLengthFollowsWhoPushedLast()
{
    QStringList stored;
    for (int i = 0; i < 15; ++i)
        stored << u"Old %1"_s.arg(i);
    {
        Screen screen(stored);
        QVERIFY(screen.push(u"From the dialog"_s));
    }
    QCOMPARE(shelf().size(), 12);
    QCOMPARE(shelf().first(), u"From the dialog"_s);
    // Of the fifteen seeded, Old 0 to Old 10 fill the eleven places behind the new message, and
    // Old 11 to Old 14 fall off.
    QCOMPARE(shelf().last(), u"Old 10"_s);

    KelvaneEngine engine;
    ryx::MessagesSection panel(&engine);
    panel.showStoredQuickScreen(u"From the panel"_s);
    QCOMPARE(shelf().size(), 10);
    QCOMPARE(shelf().mid(0, 2), (QStringList{u"From the panel"_s, u"From the dialog"_s}));

    // The dialog reads the key again when it pushes, not what it showed when it opened.
    auto dialog = std::make_unique<QuickScreensDialog>(&engine);
    // Stored after the dialog was built. Had the push used the list from then, the ten older
    // messages would come back in place of "Meanwhile".
    QSettings().setValue(kRecents, QStringList{u"Meanwhile"_s});
    dialog->show();
    QTest::keyClicks(dialog->findChild<QPlainTextEdit*>(), u"Last"_s);
    QTest::mouseClick(buttonWithText<QPushButton>(dialog.get(), u"Push to audience"_s), Qt::LeftButton);
    QCOMPARE(shelf(), (QStringList{u"Last"_s, u"Meanwhile"_s}));
}

void QuickScreensTest::withoutEngineTheShelfStillGrows()
{
    Screen screen({u"Welcome"_s}, false);
    QVERIFY(screen.push(u"Offering"_s));
    QCOMPARE(shelf(), (QStringList{u"Offering"_s, u"Welcome"_s}));
    // A second Screen resets the shelf and opens a new dialog, because the push above has closed
    // the first. Clear screen still has to finish the dialog with no engine behind it.
    Screen again({u"Welcome"_s}, false);
    QSignalSpy finished(again.dialog.get(), &QDialog::finished);
    QTest::mouseClick(buttonWithText<QPushButton>(again.dialog.get(), u"Clear screen"_s), Qt::LeftButton);
    QCOMPARE(finished.size(), 1);
}

QTEST_MAIN(QuickScreensTest)
#include "tst_quickscreens.moc"
