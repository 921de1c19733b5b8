/*
 * Drives the delete confirmation and the keyboard shortcut sheet through their real widgets and
 * checks what they show and return. The confirmation blocks in its own event loop, so the test
 * first arms answerNextBox(), whose timer fires inside that loop, copies the box's contents into a
 * shared record and presses a key; the record is compared once the call has returned. The sheet
 * needs no such helper: it is built from kSheet, walked by layout position and then closed with a
 * click. The interface language is kept in QSettings and outlives a test, so init() sets it back
 * to English each time.
 */
#include "appcommon/CheatSheetDialog.h"
#include "appcommon/ConfirmDelete.h"

#include "render/widgets/Fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Counted from the moment the watch is armed, and checked only on ticks that find no visible
// message box.
constexpr int kBoxTimeoutMs = 5000;

// What the confirmation box showed before it was answered.
struct SeenBox {
    bool shown = false;
    // Stays false when the key left the box open and it had to be closed by done().
    bool closedByKey = false;
    bool timedOut = false;
    QString text;
    QString informativeText;
    // This default and the next differ from the Warning and PlainText the test expects, so a
    // record that was never filled cannot pass.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QString defaultButton;
    QString escapeButton;
};

// From the event loop the box runs, records the next modal message box and presses `key`
// in it. A box the key leaves open is closed, and the watch ends after a time-out, so a
// test fails instead of hanging.
std::shared_ptr<SeenBox> answerNextBox(Qt::Key key)
{
    // Shared between the caller and the timer's lambda, so the record stays valid whichever of
    // them finishes first.
    auto seen = std::make_shared<SeenBox>();
    // Owned by the application and also the context of its own connection; it deletes itself once
    // the watch ends.
    auto* poll = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        // The cast gives null both when nothing is modal and when the modal window is of another
        // kind; either way polling goes on until the time-out.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            seen->shown = true;
            seen->text = box->text();
            seen->informativeText = box->informativeText();
            seen->icon = box->icon();
            seen->format = box->textFormat();
            if (box->defaultButton())
                seen->defaultButton = box->defaultButton()->text();
            if (box->escapeButton())
                seen->escapeButton = box->escapeButton()->text();
            // The contents are read before the key, while the box is still open. It can still be
            // asked for its visibility afterwards, because this code runs inside the box's event
            // loop and the blocked call cannot return until the lambda does.
            QTest::keyClick(box, key);
            seen->closedByKey = !box->isVisible();
            if (!seen->closedByKey)
                box->done(QMessageBox::Cancel);
        } else if (clock->elapsed() > kBoxTimeoutMs) {
            seen->timedOut = true;
        } else {
            // Leaves the timer running for another look; the other two branches fall through and
            // stop it.
            return;
        }
        poll->stop();
        poll->deleteLater();
    });
    // Polling starts only when an event loop runs, so the function returns at once and the caller
    // can go on to open the box.
    QTimer::singleShot(0, poll, [poll] { poll->start(10); });
    return seen;
}

// Counts from 1, so numberedNames(8) equals the first eight of numberedNames(9), which the
// ellipsis row relies on.
QStringList numberedNames(int count)
{
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << u"Song %1"_s.arg(i);
    return names;
}

using Rows = QList<QPair<QString, QString>>;

// The sections a sheet is given: title, then (key, description) rows.
const QList<ryx::ShortcutSection> kSheet = {
    {u"Slides"_s, {{u"Right"_s, u"Next slide"_s}, {u"PgUp"_s, u"Previous verse"_s}}},
    {u"Output"_s, {{u"B"_s, u"Blank"_s}, {u"Ctrl+Shift+,"_s, u"Screen Setup…"_s}}},
    {u"Detection"_s, {{u"Ctrl+Shift+H"_s, u"Hold Detection"_s}}},
};

// Gives null for a missing layout, an index past the end, or an item that is a spacer, a nested
// layout or another widget, so callers verify the result before using it.
QLabel* labelAt(QLayout* layout, int index)
{
    return layout && index < layout->count() ? qobject_cast<QLabel*>(layout->itemAt(index)->widget()) : nullptr;
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(registerBundledFonts(), 4); }

    void init()
    {
        // The setting is written before the remembered language is dropped, so the next lookup
        // finds the new value. The expected texts below are the English ones.
        QSettings().setValue(u"prefs/language"_s, u"en"_s);
        forgetInterfaceLanguage();
    }

    void confirmsDeletion_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("place");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<bool>("answer");

        QTest::newRow("one library song, Return")
            << QStringList{u"Amazing Grace"_s} << u"the Library"_s << int(Qt::Key_Return)
            << u"Delete \u201cAmazing Grace\u201d from the Library?"_s << QString() << true;
        QTest::newRow("one cue, Esc") << QStringList{u"Welcome"_s} << u"the service"_s << int(Qt::Key_Escape)
                                      << u"Delete \u201cWelcome\u201d from the service?"_s << QString() << false;
        // The tags and the ampersand must come back unchanged in the text; together with the
        // PlainText check this means they are shown literally.
        QTest::newRow("a name that looks like markup")
            << QStringList{u"<b>Bold</b> & <i>free</i>"_s} << u"the media bin"_s << int(Qt::Key_Return)
            << u"Delete \u201c<b>Bold</b> & <i>free</i>\u201d from the media bin?"_s << QString() << true;
        QTest::newRow("eight names: no ellipsis") << numberedNames(8) << u"the service"_s << int(Qt::Key_Return)
                                                  << u"Delete 8 items from the service?"_s
                                                  << numberedNames(8).join(u'\n') << true;
        // One past the limit: the question still counts all 9, while the list holds Song 1 to Song
        // 8 and a last line with the ellipsis.
        QTest::newRow("nine names: eight and an ellipsis")
            << numberedNames(9) << u"the media bin"_s << int(Qt::Key_Escape) << u"Delete 9 items from the media bin?"_s
            << numberedNames(8).join(u'\n') + u"\n\u2026"_s << false;
    }

    void confirmsDeletion()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, place);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        QFETCH(bool, answer);

        QWidget parent;
        parent.show();
        // Has to be armed before the call below, which blocks until the box is answered.
        const std::shared_ptr<SeenBox> seen = answerNextBox(Qt::Key(key));
        QCOMPARE(confirmDelete(&parent, names, place), answer);
        QVERIFY(seen->shown);
        // Without this check an Esc row could pass wrongly: a box that ignored the key is closed
        // with Cancel, which also ends in a refusal.
        QVERIFY(seen->closedByKey);
        QCOMPARE(seen->text, text);
        QCOMPARE(seen->informativeText, informative);
        QCOMPARE(seen->icon, QMessageBox::Warning);
        QCOMPARE(seen->format, Qt::PlainText);
        QCOMPARE(seen->defaultButton, u"Delete"_s);
        QCOMPARE(seen->escapeButton, u"Cancel"_s);
        QTRY_VERIFY(parent.findChildren<QMessageBox*>().isEmpty()); // the box lived only for the call
    }

    void asksNothingWithoutNames()
    {
        QWidget parent;
        // No answer is armed here, so the call has to return false without opening a box.
        QVERIFY(!confirmDelete(&parent, {}, u"the Library"_s));
        QVERIFY(parent.findChildren<QMessageBox*>().isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void listsTheShortcutsBySection()
    {
        CheatSheetDialog sheet(kSheet, nullptr);
        QCOMPARE(sheet.windowTitle(), u"Keyboard Shortcuts"_s);
        QCOMPARE(sheet.minimumSize(), QSize(460, 480));
        QCOMPARE(sheet.styleSheet(), u"QDialog{background:#0f0f0f;}"_s);

        // The header, then the sections in a scroll area: one card each, then the stretch.
        QLayout* layout = sheet.layout();
        QCOMPARE(layout->count(), 2);
        auto* scroll = sheet.findChild<QScrollArea*>(u"shortcutSections"_s);
        QVERIFY(scroll);
        QLayout* sections = scroll->widget()->layout();
        QCOMPARE(sections->count(), int(kSheet.size()) + 1);
        QCOMPARE(layout->contentsMargins(), QMargins(24, 24, 24, 24));
        QCOMPARE(layout->spacing(), 16);
        // The header is itself a layout, and its first item is a nested one holding the title
        // above the subtitle.
        QLayout* titles = layout->itemAt(0)->layout()->itemAt(0)->layout();
        QVERIFY(titles);
        QLabel* title = labelAt(titles, 0);
        QLabel* subtitle = labelAt(titles, 1);
        QVERIFY(title && subtitle);
        QCOMPARE(title->text(), u"Keyboard Shortcuts"_s);
        QCOMPARE(title->font().family(), u"Geist"_s);
        QCOMPARE(title->font().pixelSize(), 22);
        QCOMPARE(title->font().weight(), QFont::DemiBold);
        QCOMPARE(subtitle->text(), u"All bindings active when the operator panel is focused."_s);

        for (int s = 0; s < kSheet.size(); ++s) {
            QWidget* section = sections->itemAt(s)->widget();
            QVERIFY(section);
            QLabel* caption = labelAt(section->layout(), 0);
            QVERIFY(caption);
            QCOMPARE(caption->text(), kSheet[s].title.toUpper());
            QCOMPARE(caption->styleSheet(), u"color:#c8102e;"_s);
            QWidget* card = section->layout()->itemAt(1)->widget();
            QVERIFY(card);
            QCOMPARE(card->styleSheet(), u"background:#1a1a1a;border-radius:8px;"_s);
            const Rows& rows = kSheet[s].rows;
            QCOMPARE(card->layout()->count(), int(rows.size()));
            for (int r = 0; r < rows.size(); ++r) {
                QLayout* row = card->layout()->itemAt(r)->widget()->layout();
                QLabel* description = labelAt(row, 0);
                // The description sits at 0 and the key at 2, the reverse of the (key,
                // description) order in the data; the item between them is not examined.
                QLabel* key = labelAt(row, 2);
                QVERIFY(description && key);
                QCOMPARE(description->text(), rows[r].second);
                QCOMPARE(key->text(), rows[r].first);
                QCOMPARE(description->font().pixelSize(), 13);
                QCOMPARE(key->font().family(), u"Geist Mono"_s);
                QCOMPARE(key->styleSheet(), u"color:white;background:#1f1f1f;border-radius:4px;padding:3px 8px;"_s);
            }
        }

        sheet.show();
        QVERIFY(QTest::qWaitForWindowExposed(&sheet));
        const QImage seen = sheet.grab().toImage();
        // The point (4, 4) lies inside the 24 pixel margin, so it shows the dialog's own
        // background and no child widget.
        QCOMPARE(seen.pixelColor(4, 4), QColor(0x0f, 0x0f, 0x0f));
        // The spy records only signals emitted after it is created, so it comes before the click.
        QSignalSpy accepted(&sheet, &QDialog::accepted);
        auto* close = sheet.findChild<QToolButton*>();
        QVERIFY(close);
        QCOMPARE(close->text(), u"\u2715"_s);
        QCOMPARE(close->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(accepted.count(), 1);
        QVERIFY(!sheet.isVisible());
    }

    void spacesCaptionsForLeftToRightOnly_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("spacing");
        QTest::newRow("English") << u"en"_s << u"Geist Mono"_s << 2.0;
        // Arabic script joins its letters, and extra spacing would pull them apart; these rows
        // expect none, and the proportional family.
        QTest::newRow("Arabic") << u"ar"_s << u"Geist"_s << 0.0;
        // The territory suffix checks that a full locale name is handled like a bare language
        // code.
        QTest::newRow("Persian") << u"fa_IR"_s << u"Geist"_s << 0.0;
    }

    void spacesCaptionsForLeftToRightOnly()
    {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QFETCH(double, spacing);
        QSettings().setValue(u"prefs/language"_s, language);
        forgetInterfaceLanguage();
        // Created without a parent, as the last check confirms, so the unique_ptr is its only
        // owner.
        std::unique_ptr<QWidget> section(makeShortcutSection(u"Output"_s, {{u"B"_s, u"Toggle blank"_s}}));
        QLabel* caption = labelAt(section->layout(), 0);
        QVERIFY(caption);
        QCOMPARE(caption->text(), u"OUTPUT"_s);
        QCOMPARE(caption->font().family(), family);
        QCOMPARE(caption->font().pixelSize(), 11);
        QCOMPARE(caption->font().letterSpacing(), spacing);
        QCOMPARE(section->parent(), nullptr);
    }
};

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
