// The venues dialog driven as a person would: typing names, clicking rows and buttons,
// answering its rename questions, and what it leaves in the settings.
#include "dialogs/VenuesDialog.h"

#include "common/DialogDriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The dialog's widgets as found on screen.
struct Venues {
    // The pointers are looked up once and belong to the dialog, so a Venues must not be used after
    // its dialog is gone. The lookup is by type alone and takes the first match, so a second list,
    // line edit or stacked widget in the dialog could change what is found.
    explicit Venues(VenuesDialog* dialog)
        : dialog(dialog)
        , list(dialog->findChild<QListWidget*>())
        , field(dialog->findChild<QLineEdit*>())
        , pages(dialog->findChild<QStackedWidget*>())
    {
    }

    // Texts come back with their two-character prefix, "● " for the active venue and two spaces
    // for others. The placeholder counts as a row too.
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text());
        return texts;
    }
    // Finds the label by its ending, so the wording must stay "profiles" even for one. Without a
    // match the empty string makes the comparison fail.
    QString count() const
    {
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text().endsWith(u" profiles"_s))
                return label->text();
        }
        return {};
    }
    // Reads the first label on page 1, whether or not that page is current.
    QString title() const { return pages->widget(1)->findChildren<QLabel*>().at(0)->text(); }
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
    // Keys are added to whatever the field already holds, so consecutive calls rely on the dialog
    // emptying it after a name is accepted.
    void type(const QString& name) const
    {
        field->setFocus();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void clickRow(int row) const
    {
        // The click is aimed at viewport coordinates, so the row has to be scrolled into view
        // first.
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void click(const QString& text) const { QTest::mouseClick(button(text), Qt::LeftButton); }

    VenuesDialog* dialog;
    QListWidget* list;
    QLineEdit* field;
    QStackedWidget* pages;
};

QStringList storedProfiles() { return QSettings().value(u"venues/profiles"_s).toStringList(); }
QString storedActive() { return QSettings().value(u"venues/active"_s).toString(); }

const QString kPlaceholder = u"No venues yet.\nUse the field above to capture\nthe current setup."_s;

} // namespace

class VenuesTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        // Removing the group clears both the profiles and the active name. It comes before the
        // dialog is built, because a new dialog reads the stored venues.
        QSettings().remove(u"venues"_s);
        window = std::make_unique<VenuesDialog>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        venues = std::make_unique<Venues>(window.get());
    }
    void cleanup()
    {
        // Drops the raw pointers before the widgets they point to.
        venues.reset();
        window.reset();
    }

    void firstOpening()
    {
        QCOMPARE(window->windowTitle(), u"Venues"_s);
        QCOMPARE(window->size(), QSize(720, 480));
        QCOMPARE(venues->count(), u"0 profiles"_s);
        QCOMPARE(venues->rows(), QStringList{kPlaceholder});
        QCOMPARE(venues->pages->currentIndex(), 0);
        // The placeholder cannot be picked: no detail page opens from it.
        QCOMPARE(venues->list->item(0)->flags(), Qt::NoItemFlags);
        venues->clickRow(0);
        QCOMPARE(venues->pages->currentIndex(), 0);
        QCOMPARE(venues->list->selectedItems().size(), 0);
    }

    void createTrimsAndAllowsDuplicates()
    {
        venues->type(u"  Main Hall  "_s);
        QCOMPARE(storedProfiles(), QStringList{u"Main Hall"_s});
        QCOMPARE(venues->field->text(), QString());
        QCOMPARE(venues->pages->currentIndex(), 1);
        QCOMPARE(venues->title(), u"Main Hall"_s);
        QCOMPARE(venues->count(), u"1 profiles"_s);
        // Only spaces: trimmed to nothing, so the stored list stays at one name.
        venues->type(u"   "_s);
        QCOMPARE(storedProfiles().size(), 1);

        // Active, then created again: both rows carry the mark.
        venues->click(u"Switch to this venue"_s);
        QCOMPARE(venues->pages->currentIndex(), 0);
        venues->type(u"Main Hall"_s);
        // The active venue is stored as a name, not a row, so both equal names match it.
        QCOMPARE(venues->rows(), (QStringList{u"● Main Hall"_s, u"● Main Hall"_s}));
        QCOMPARE(storedProfiles(), (QStringList{u"Main Hall"_s, u"Main Hall"_s}));
        QCOMPARE(venues->count(), u"2 profiles"_s);
    }

    void renameRules()
    {
        venues->type(u"Chapel"_s);
        venues->type(u"Main Hall"_s);
        // A newly created venue has its page open, so this switches to Main Hall without a row
        // click.
        venues->click(u"Switch to this venue"_s);
        QCOMPARE(storedActive(), u"Main Hall"_s);

        ryx::test::DialogDriver driver;
        // A clash with another venue, letter for letter: warned, nothing changed.
        venues->clickRow(1);
        // Answers are queued before the click that opens the dialogs, in the order they appear:
        // the name first, then the warning's OK.
        driver.typeText(u"Chapel"_s);
        driver.clickButton(u"OK"_s);
        venues->click(u"Rename"_s);
        QCOMPARE(driver.seen(), (QStringList{u"Venue name"_s, u"There is already a venue called “Chapel”."_s}));
        QCOMPARE(storedProfiles(), (QStringList{u"Chapel"_s, u"Main Hall"_s}));

        // Only the case differs: allowed; the active venue stays active under its new name.
        driver.typeText(u"  main hall "_s);
        venues->click(u"Rename"_s);
        QCOMPARE(storedProfiles(), (QStringList{u"Chapel"_s, u"main hall"_s}));
        QCOMPARE(storedActive(), u"main hall"_s);
        QCOMPARE(venues->rows(), (QStringList{u"  Chapel"_s, u"● main hall"_s}));
        QCOMPARE(venues->pages->currentIndex(), 1);
        QCOMPARE(venues->title(), u"main hall"_s);

        // Cancelled, blank or unchanged: nothing written.
        QSettings().setValue(u"venues/profiles"_s, QStringList{u"sentinel"_s});
        driver.cancelInput();
        venues->click(u"Rename"_s);
        driver.typeText(u"   "_s);
        venues->click(u"Rename"_s);
        driver.typeText(u"main hall"_s);
        venues->click(u"Rename"_s);
        QCOMPARE(storedProfiles(), QStringList{u"sentinel"_s});
        // All three answers were used, so the question did open each time and the sentinel did not
        // survive merely because nothing happened.
        QCOMPARE(driver.pending(), 0);
    }

    void switchAndDelete()
    {
        venues->type(u"Chapel"_s);
        venues->type(u"Main Hall"_s);
        venues->clickRow(0);
        venues->click(u"Switch to this venue"_s);
        QCOMPARE(storedActive(), u"Chapel"_s);
        QCOMPARE(storedProfiles(), (QStringList{u"Chapel"_s, u"Main Hall"_s}));
        QCOMPARE(venues->rows(), (QStringList{u"● Chapel"_s, u"  Main Hall"_s}));
        QCOMPARE(venues->pages->currentIndex(), 0);

        // Deleting the active venue keeps the stored name.
        venues->clickRow(0);
        // No driver is set up here, so deletion has to go through without a question.
        venues->click(u"Delete"_s);
        QCOMPARE(venues->pages->currentIndex(), 0);
        QCOMPARE(storedProfiles(), QStringList{u"Main Hall"_s});
        QCOMPARE(storedActive(), u"Chapel"_s);
        // Main Hall has moved up to row 0.
        venues->clickRow(0);
        venues->click(u"Delete"_s);
        QCOMPARE(venues->rows(), QStringList{kPlaceholder});
        QCOMPARE(venues->count(), u"0 profiles"_s);
        QCOMPARE(storedProfiles(), QStringList());
    }

    // Names are plain text in the list, the title and the warning; a new dialog reads them back.
    void namesShownAsTyped()
    {
        const QString name = u"<b>x</b>"_s;
        venues->type(name);
        QCOMPARE(venues->title(), name);
        // text() returns the raw string even when a label renders it as markup, so the format is
        // checked separately.
        QCOMPARE(venues->pages->widget(1)->findChildren<QLabel*>().at(0)->textFormat(), Qt::PlainText);
        // Opens the page of "y", so the rename below clashes with the first venue.
        venues->type(u"y"_s);
        ryx::test::DialogDriver driver;
        driver.typeText(name);
        driver.drive<QMessageBox>([](QMessageBox* box) {
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->text(), u"There is already a venue called “<b>x</b>”."_s);
            QTest::keyClick(box, Qt::Key_Return);
        });
        venues->click(u"Rename"_s);

        VenuesDialog again;
        // Neither row is marked, since init cleared the active name and nothing was switched to.
        QCOMPARE(Venues(&again).rows(), (QStringList{u"  <b>x</b>"_s, u"  y"_s}));
    }

private:
    // Declared before venues, so that it is destroyed after it.
    std::unique_ptr<VenuesDialog> window;
    std::unique_ptr<Venues> venues;
};

QTEST_MAIN(VenuesTest)
#include "tst_venues.moc"
