// The reference scanner over a real engine and the King James text: references found in
// typed text once typing pauses, each added as a scripture cue of its verses.
#include "../common/DialogDriver.h"
#include "../engine/EngineTestSupport.h"
#include "../scripture/BibleFixtures.h"
#include "common/ProgramCatalogue.h"

#include "dialogs/ReferenceScannerDialog.h"
#include "engine/KelvaneEngine.h"
#include "scripture/bible/BibleService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::KelvaneEngine;
using ryx::ReferenceScannerDialog;

namespace {

// The dialog open on an engine of its own, with finders that search the widget tree afresh at each
// call, so that they follow rows and pages as they change. The engine is declared before the
// dialog that points to it, and so outlives it.
struct Scanner {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<ReferenceScannerDialog> dialog;

    Scanner()
    {
        enginetest::resetLibrary();
        engine = std::make_unique<KelvaneEngine>();
        dialog = std::make_unique<ReferenceScannerDialog>(engine.get());
        // Modal, as the menu opens it.
        dialog->setModal(true);
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("the reference scanner did not show");
    }

    // Passes over hidden buttons, so null can also mean that a button exists but is not offered
    // now. The tests use this to show that "Pick different…" is missing on the first page.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == text && !button->isHidden())
                return button;
        }
        return nullptr;
    }
    // The label the picked image shows in: the one above the editor that is no caption.
    QLabel* imageLabel() const
    {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // A label that holds a pixmap, or nothing yet, has empty text, while a caption has
            // some. Sharing the editor's parent keeps out empty labels elsewhere in the dialog.
            if (label->parentWidget() == editor()->parentWidget() && label->text().isEmpty())
                return label;
        }
        return nullptr;
    }
    QPlainTextEdit* editor() const { return dialog->findChild<QPlainTextEdit*>(); }
    QStackedWidget* pages() const { return dialog->findChild<QStackedWidget*>(); }
    QString caption() const
    {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            // Matching the ending finds the caption whatever its count, in both the "1 REF" and
            // the "2 REFS" form.
            if (label->text().endsWith(u"DETECTED"_s))
                return label->text();
        }
        return {};
    }
    // The result rows' labels and buttons, in order.
    QList<QPair<QString, QPushButton*>> rows() const
    {
        QList<QPair<QString, QPushButton*>> found;
        // A row's label comes before its button in findChildren order, so the last label met when
        // a button turns up is that row's reference. Labels that are not hidden overwrite it as
        // the walk goes on.
        QLabel* lastLabel = nullptr;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (widget->isHidden())
                continue;
            if (auto* label = qobject_cast<QLabel*>(widget))
                lastLabel = label;
            auto* button = qobject_cast<QPushButton*>(widget);
            // Both texts are accepted, so a row is still found after its cue was added; the other
            // buttons of the dialog are left out.
            if (button && (button->text() == u"Add cue"_s || button->text() == u"Added \u2713"_s))
                found.append({lastLabel->text(), button});
        }
        return found;
    }
    // Needs the "Paste text instead" button on show, so it is for a scanner still on its first
    // page.
    void paste(const QString& text) const
    {
        QTest::mouseClick(button(u"Paste text instead"_s), Qt::LeftButton);
        editor()->setPlainText(text);
        // Scanning directly spares the test the typing pause; only the tests that type keys depend
        // on the delay.
        dialog->scan();
        // New rows show once the loop turns.
        QCoreApplication::processEvents();
    }
};

// The decoding worker is done and its answer, if any, delivered.
void settleDecoding()
{
    // The wait comes first. An answer from the worker reaches the dialog through this thread's
    // event loop, so events processed too early could miss it, and a check that nothing changed
    // would then pass for the wrong reason.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

} // namespace

class ReferenceScannerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void burstIsScannedOnceAfterThePause();
    void captions_data();
    void captions();
    void addedVerses_data();
    void addedVerses();
    void editRebuildsFreshButtons();
    void verseMissingInsideTheChapter();
    void pickedImageShowsBesideTheText();
    void textFileNamedPngChangesNothing();
};
void ReferenceScannerTest::initTestCase()
{
    ryx::test::useKelvanePaths();
    ryx::overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
    // If this fails, QTest runs none of the test functions, so they can rely on the English texts
    // they compare.
    QVERIFY(installEnglishCatalogue());
}

// Typing must restart the wait at each key. Scans during the burst would show a count before the
// text is complete.
void ReferenceScannerTest::burstIsScannedOnceAfterThePause()
{
    Scanner scanner;
    QCOMPARE(scanner.pages()->currentIndex(), 0);
    QVERIFY(!scanner.button(u"Pick different…"_s));
    QTest::mouseClick(scanner.button(u"Paste text instead"_s), Qt::LeftButton);
    QCOMPARE(scanner.pages()->currentIndex(), 1);
    QVERIFY(scanner.button(u"Pick different…"_s));
    QTRY_VERIFY(scanner.editor()->hasFocus());

    // 20 ms between keys: the whole burst outlasts the delay, but no pause reaches it.
    QTest::keyClicks(scanner.editor(), u"Romans 8:28-30 and John 3"_s, Qt::NoModifier, 20);
    QElapsedTimer sinceLastKey;
    sinceLastKey.start();
    // Read straight after the last key: references such as "Romans 8:28" were already complete in
    // mid-burst, yet none may have been counted.
    QCOMPARE(scanner.caption(), u"0 REFS DETECTED"_s);
    QVERIFY(scanner.rows().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(scanner.caption(), u"2 REFS DETECTED"_s, 2000);
    // The clock started after the last key, so this measures the pause itself and not the time
    // spent typing.
    QVERIFY2(sinceLastKey.elapsed() >= 350, qPrintable(QString::number(sinceLastKey.elapsed())));
    // The caption can change before the new rows are shown, so the rows are waited for too.
    QTRY_COMPARE(scanner.rows().size(), 2);
    QStringList labels;
    for (const auto& row : scanner.rows())
        labels << row.first;
    // Sorted so that the test does not depend on the order of the rows.
    labels.sort();
    QCOMPARE(labels, (QStringList{u"John 3"_s, u"Romans 8:28-30"_s}));
}

void ReferenceScannerTest::captions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("none") << u"Welcome to morning worship."_s << u"0 REFS DETECTED"_s;
    // A single reference takes the singular caption.
    QTest::newRow("one") << u"Sermon text: Romans 8:28"_s << u"1 REF DETECTED"_s;
    QTest::newRow("two") << u"Romans 8:28-30 and John 3"_s << u"2 REFS DETECTED"_s;
}

void ReferenceScannerTest::captions()
{
    QFETCH(QString, text);
    QFETCH(QString, caption);
    Scanner scanner;
    scanner.paste(text);
    QCOMPARE(scanner.caption(), caption);
    // The expected row count is the caption's first digit, "2 REFS DETECTED" giving 2. This holds
    // only for counts below ten.
    QCOMPARE(scanner.rows().size(), caption.front().digitValue());
}

void ReferenceScannerTest::addedVerses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("verses");
    QTest::addColumn<QString>("firstVerse");
    // Both ends of a range count: verses 28, 29 and 30.
    QTest::newRow("range") << u"Romans 8:28-30"_s << u"Romans 8:28-30"_s << 3 << u"And we know that all things"_s;
    QTest::newRow("chapter") << u"John 3"_s << u"John 3"_s << 36 << u"There was a man of the Pharisees"_s;
    QTest::newRow("one verse") << u"John 3:16"_s << u"John 3:16"_s << 1 << u"For God so loved the world"_s;
    // Psalm 23 has six verses. The label keeps the 999 as typed, while the verses stop at the
    // chapter's end; the book's name becomes "Psalms".
    QTest::newRow("end past the chapter") << u"Psalm 23:1-999"_s << u"Psalms 23:1-999"_s << 6
                                          << u"The LORD is my shepherd"_s;
    // A backward range is still detected and still adds a cue with a slide, but the slide has no
    // verses.
    QTest::newRow("end below the start") << u"Psalm 23:5-2"_s << u"Psalms 23:5-2"_s << 0 << QString();
}

void ReferenceScannerTest::addedVerses()
{
    QFETCH(QString, text);
    QFETCH(QString, label);
    QFETCH(int, verses);
    QFETCH(QString, firstVerse);
    Scanner scanner;
    scanner.paste(text);
    // The list is taken once and its button is read again after the click, so adding a cue must
    // change the button in place and not rebuild the rows.
    const auto rows = scanner.rows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().first, label);
    QTest::mouseClick(rows.first().second, Qt::LeftButton);
    QCOMPARE(rows.first().second->text(), u"Added \u2713"_s);
    QVERIFY(!rows.first().second->isEnabled());

    QCOMPARE(scanner.engine->runningOrder.size(), 1);
    const ryx::Cue& cue = scanner.engine->runningOrder.first();
    QCOMPARE(cue.title, label);
    QCOMPARE(cue.kind, ryx::CueKind::Scripture);
    const ryx::Slide& slide = cue.slides.first();
    QCOMPARE(slide.reference, label);
    QCOMPARE(slide.translation, ryx::BibleService().currentTranslationLabel());
    QCOMPARE(slide.verses.size(), verses);
    // The backward range has no first verse to look at.
    if (verses > 0)
        QVERIFY2(slide.verses.first().contains(firstVerse), qPrintable(slide.verses.first()));
    // Numbers past the chapter's end are left out, not filled with the service's notice. Only a
    // gap inside a chapter gets that text, as verseMissingInsideTheChapter shows.
    for (const QString& verse : slide.verses)
        QVERIFY(!verse.contains(u"not available"_s));
}

void ReferenceScannerTest::editRebuildsFreshButtons()
{
    Scanner scanner;
    scanner.paste(u"John 3:16"_s);
    QTest::mouseClick(scanner.rows().first().second, Qt::LeftButton);
    // setPlainText leaves the cursor at the start, so without this step the typed word would go in
    // front of the reference.
    QTest::keyClick(scanner.editor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(scanner.editor(), u" today"_s);
    // The old row says "Added" until the delayed scan has run. The reference itself is unchanged,
    // but a new scan builds a new row, which can add the verse a second time.
    QTRY_COMPARE(scanner.rows().first().second->text(), u"Add cue"_s);
    QCOMPARE(scanner.rows().size(), 1);
    QVERIFY(scanner.rows().first().second->isEnabled());
    QTest::mouseClick(scanner.rows().first().second, Qt::LeftButton);
    QCOMPARE(scanner.engine->runningOrder.size(), 2);
}

// A translation that skips a verse inside the chapter: the range still adds it, with the
// service's "not available" text, between the verses it has.
void ReferenceScannerTest::verseMissingInsideTheChapter()
{
    {
        // Set up before the scanner, so that the dialog finds t.json as its translation. The
        // enclosing block ends the scanner and then these folders before the executable folder is
        // set again below.
        ryx::test::BibleFolders folders;
        const auto verse = [](int number, const QString& text) {
            return QJsonObject{{u"book_name"_s, u"Romans"_s}, {u"chapter"_s, 8}, {u"verse"_s, number},
                               {u"text"_s, text}};
        };
        ryx::test::BibleFolders::write(
            folders.exeBible(), u"t.json"_s,
            ryx::test::json(QJsonObject{{u"verses"_s, QJsonArray{verse(28, u"first"_s), verse(30, u"last"_s)}}}));
        Scanner scanner;
        scanner.paste(u"Romans 8:28-30"_s);
        QCOMPARE(scanner.rows().size(), 1);
        QTest::mouseClick(scanner.rows().first().second, Qt::LeftButton);
        QCOMPARE(scanner.engine->runningOrder.size(), 1);
        const ryx::Slide& slide = scanner.engine->runningOrder.first().slides.first();
        // The label comes from the file's name, t.json.
        QCOMPARE(slide.translation, u"T"_s);
        QCOMPARE(slide.verses, (QStringList{u"first"_s, u"[Romans 8:29 \u2014 not available in T]"_s, u"last"_s}));
    }
    // The folders put back the executable folder the other tests read the King James text from.
    ryx::overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
}

// A wide bulletin photo, picked through the file dialog, shows scaled to 420 pixels above the
// editor on the work page; a second pick replaces it.
void ReferenceScannerTest::pickedImageShowsBesideTheText()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString photo = dir.filePath(u"bulletin.png"_s);
    // Three times the target width, so it shrinks to 420 by 300. The second image is half the
    // target width and grows to 420 by 600, so the scaling is covered in both directions with the
    // proportions kept.
    QImage image(1260, 900, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    QVERIFY(image.save(photo, "PNG"));
    const QString second = dir.filePath(u"insert.png"_s);
    QImage narrow(210, 300, QImage::Format_RGB32);
    narrow.fill(Qt::darkBlue);
    QVERIFY(narrow.save(second, "PNG"));

    Scanner scanner;
    ryx::test::DialogDriver driver;
    // The answer is arranged before the click: a file dialog run modally keeps the click from
    // returning until it has been answered.
    driver.chooseFile(photo);
    QTest::mouseClick(scanner.button(u"Pick image…"_s), Qt::LeftButton);
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    QCOMPARE(driver.seen(), QStringList{u"Pick image"_s});
    // The page turns only once the image is decoded, which happens after the file dialog has
    // closed.
    QTRY_COMPARE(scanner.pages()->currentIndex(), 1);
    QLabel* label = scanner.imageLabel();
    QVERIFY(label);
    QCOMPARE(label->pixmap().size(), QSize(420, 300));
    // The centre pixel shows that the picked photo was drawn, not just an empty pixmap of the
    // right size.
    QCOMPARE(label->pixmap().toImage().pixelColor(210, 150), QColor(Qt::darkRed));
    QVERIFY(scanner.button(u"Pick different…"_s));
    // The offscreen platform hands activation back to no window when the file dialog
    // closes; the editor has the focus once the scanner is active again.
    scanner.dialog->activateWindow();
    QTRY_VERIFY(scanner.editor()->hasFocus());

    driver.chooseFile(second);
    QTest::mouseClick(scanner.button(u"Pick different…"_s), Qt::LeftButton);
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    // The label found after the first pick is used again, so the second image must replace the
    // pixmap in that same label.
    QTRY_COMPARE(label->pixmap().size(), QSize(420, 600));
    QCOMPARE(label->pixmap().toImage().pixelColor(210, 300), QColor(Qt::darkBlue));
    QCOMPARE(scanner.pages()->currentIndex(), 1);
}

// A file that only claims to be an image leaves the dialog as it was, on either page.
void ReferenceScannerTest::textFileNamedPngChangesNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fake = dir.filePath(u"bulletin.png"_s);
    QFile file(fake);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The name says PNG but the content is plain text, so decoding is tried and fails. Its
    // reference must not turn up as a row either.
    file.write("Sunday, Romans 8:28\n");
    file.close();

    Scanner scanner;
    ryx::test::DialogDriver driver;
    driver.chooseFile(fake);
    QTest::mouseClick(scanner.button(u"Pick image…"_s), Qt::LeftButton);
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    // There is no change to wait for, so the test lets decoding finish and then checks that the
    // page is still the first.
    settleDecoding();
    QCOMPARE(scanner.pages()->currentIndex(), 0);
    QVERIFY(!scanner.button(u"Pick different…"_s));

    scanner.paste(u"John 3:16"_s);
    driver.chooseFile(fake);
    QTest::mouseClick(scanner.button(u"Pick different…"_s), Qt::LeftButton);
    QVERIFY2(driver.waitAnswered(), qPrintable(driver.failure()));
    settleDecoding();
    QCOMPARE(scanner.pages()->currentIndex(), 1);
    // On the work page a failed pick must leave the image label empty and keep both the typed text
    // and the row already found.
    QVERIFY(scanner.imageLabel()->pixmap().isNull());
    QCOMPARE(scanner.editor()->toPlainText(), u"John 3:16"_s);
    QCOMPARE(scanner.rows().size(), 1);
}

QTEST_MAIN(ReferenceScannerTest)
#include "tst_referencescanner.moc"
