// The welcome tour and the release notes: their pages and entries, the rule for offering
// the notes, and the launch pill of a real main window offering them at start-up.
#include "editors/OnboardingDialog.h"
#include "editors/WhatsNewDialog.h"
#include "render/widgets/TintedSvg.h"

#include "../app/ShellTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace Qt::StringLiterals;
using ryx::LaunchPrompt;
using ryx::OnboardingDialog;
using ryx::WhatsNewDialog;

namespace {

// Returns the first button whose whole text matches and which is not hidden, or null. Null is a
// useful answer here: the tour test reads it as "Back is not offered on this page".
QPushButton* buttonWithText(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>()) {
        if (button->text() == text && !button->isHidden())
            return button;
    }
    return nullptr;
}

// Finds the dots by their size of 8 by 8 and sorts them from left to right, so that an index in
// the result is also a page number. The layout must already have placed them, which is why the
// caller shows the tour first.
QList<QLabel*> dots(OnboardingDialog& tour)
{
    QList<QLabel*> found;
    for (QLabel* label : tour.findChildren<QLabel*>()) {
        if (label->size() == QSize(8, 8))
            found << label;
    }
    std::sort(found.begin(), found.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    return found;
}

// The tour's position is read from its stacked widget, so the tests compare the page really on
// display and not a counter.
int page(OnboardingDialog& tour)
{
    return tour.findChild<QStackedWidget*>()->currentIndex();
}

// The colour a person sees at the centre of a dot.
QColor seenAt(const QImage& image, QWidget* dialog, QWidget* dot)
{
    // The grabbed image covers the whole dialog, so the dot's centre is first mapped to dialog
    // coordinates and then scaled from logical to device pixels.
    const QPoint centre = dot->mapTo(dialog, dot->rect().center());
    return image.pixelColor(centre * image.devicePixelRatio());
}

// Allows four levels of difference in each channel, because blending a translucent colour may
// round differently from the integer sums in the test.
bool near(const QColor& seen, const QColor& expected)
{
    return std::abs(seen.red() - expected.red()) <= 4 && std::abs(seen.green() - expected.green()) <= 4
        && std::abs(seen.blue() - expected.blue()) <= 4;
}

// Gives the class name with its namespace, such as "ryx::OnboardingDialog", or an empty string
// when nothing modal is open. The launch test can therefore compare both outcomes in one check.
QString modalClass()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? QString::fromLatin1(modal->metaObject()->className()) : QString();
}

// Closes the modal window and waits until it has really been destroyed: the QPointer turns null
// only then, and QTRY_VERIFY keeps the event loop running so that a deferred deletion can happen.
// With nothing open, the check passes at once.
void closeModal()
{
    QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (modal)
        modal->close();
    QTRY_VERIFY(modal.isNull());
}

} // namespace

// The first groups of tests use the dialogs and their content directly; launches() runs a whole
// main window. Qt Test calls initTestCase() once at the start and cleanup() after each data row,
// so no row passes its environment or an open sheet on to the next.
class OnboardingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { shelltest::prepareApplication(); }
    void cleanup()
    {
        // Some launch rows set this variable, and it would otherwise stay for the rest of the
        // process and suppress the offers in later rows.
        qunsetenv("RYX_NO_LAUNCH_SHEETS");
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The rule these rows describe is inequality, not order: an eligible user is offered the notes
    // when the recorded version differs from the current one and the current one is known.
    void shouldShow_data()
    {
        QTest::addColumn<QString>("shownFor");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("eligible");
        QTest::addColumn<bool>("shows");
        QTest::newRow("older") << u"2.4.0"_s << u"2.5.1"_s << true << true;
        // A newer recorded version also shows the notes, for instance after going back to an
        // earlier release. A "less than" comparison would fail here.
        QTest::newRow("newer") << u"2.6.0"_s << u"2.5.1"_s << true << true;
        QTest::newRow("never shown") << QString() << u"2.5.1"_s << true << true;
        // The trailing space makes this text different from the current version. It is neither
        // trimmed nor parsed as a number.
        QTest::newRow("any other text") << u"2.5.1 "_s << u"2.5.1"_s << true << true;
        QTest::newRow("current") << u"2.5.1"_s << u"2.5.1"_s << true << false;
        QTest::newRow("not eligible") << u"2.4.0"_s << u"2.5.1"_s << false << false;
        QTest::newRow("no current version") << u"2.4.0"_s << QString() << true << false;
        QTest::newRow("nothing at all") << QString() << QString() << true << false;
    }

    void shouldShow()
    {
        QFETCH(QString, shownFor);
        QFETCH(QString, current);
        QFETCH(bool, eligible);
        QFETCH(bool, shows);
        QCOMPARE(WhatsNewDialog::shouldShow(shownFor, current, eligible), shows);
    }

    void notesByVersion_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("2.5.1") << u"2.5.1"_s
                               << QStringList{u"You Decide What Detection Changes"_s, u"Listening You Can Trust"_s,
                                              u"Your Library Is Protected"_s, u"Sound You Can Rely On"_s};
        QTest::newRow("1.0.8") << u"1.0.8"_s
                               << QStringList{u"Song Detection by Ear"_s, u"Theme Editor Fixed"_s,
                                              u"Every Screen Agrees"_s, u"No More Duplicate Cues"_s};
        QTest::newRow("0.3.2") << u"0.3.2"_s
                               << QStringList{u"Smarter Layer Controls"_s, u"Lower Thirds — Cue Plan & Styling"_s,
                                              u"Alpha Compositing Fixed"_s};
        QTest::newRow("0.3.0") << u"0.3.0"_s
                               << QStringList{u"Per-Layer Clear Controls"_s, u"Built-in Lower Thirds"_s,
                                              u"HDMI & External Display Support"_s};
        // A version without notes of its own gets a single general entry whose title carries the
        // version text as it was given.
        QTest::newRow("unknown") << u"3.0"_s << QStringList{u"Kelvane 3.0"_s};
        // The lookup needs the exact string. Matching by prefix would wrongly return the four
        // entries of 2.5.1 here.
        QTest::newRow("exact only") << u"2.5.1.0"_s << QStringList{u"Kelvane 2.5.1.0"_s};
    }

    void notesByVersion()
    {
        QFETCH(QString, version);
        QFETCH(QStringList, titles);
        // The titles are collected in the order delivered and compared as a list, so a changed
        // order fails just like a missing entry.
        QStringList seen;
        for (const ryx::WhatsNewItem& item : ryx::whatsNewItems(version)) {
            seen << item.title;
            QVERIFY(!item.body.isEmpty());
        }
        QCOMPARE(seen, titles);
    }

    // Every icon the pages and the notes name is drawn.
    void iconsDrawn()
    {
        // These two names are added by hand, because the loops below gather only the icons named
        // in the pages and the notes.
        QStringList names{u"lightbulb"_s, u"sparkles"_s};
        for (const ryx::OnboardingPage& page : ryx::onboardingPages())
            names << page.iconName;
        // 9.9 is outside the four versions whose notes are tested above, so the icon of the
        // general entry is covered too.
        for (const QString& version : {u"2.5.1"_s, u"1.0.8"_s, u"0.3.2"_s, u"0.3.0"_s, u"9.9"_s}) {
            for (const ryx::WhatsNewItem& item : ryx::whatsNewItems(version))
                names << item.iconName;
        }
        for (const QString& name : std::as_const(names))
            QVERIFY2(!ryx::tintedSvgPixmap(name, Qt::white, 20).isNull(), qPrintable(name));
    }

    void tourPaging()
    {
        QCOMPARE(ryx::onboardingPages().size(), 9);
        QCOMPARE(&ryx::onboardingPages(), &ryx::onboardingPages()); // built once
        QCOMPARE(ryx::onboardingPages().at(5).body,
                 u"Say a reference (\"John 3:16\") and it displays; say \"verse 10, verse 11\" and it advances "
                 u"within the chapter. The BIBLE tab has search, passages and multiple translations."_s);
        OnboardingDialog tour;
        tour.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tour));
        QCOMPARE(tour.windowTitle(), u"Welcome to Kelvane"_s);
        QCOMPARE(tour.size(), QSize(520, 360));
        QCOMPARE(page(tour), 0);
        QVERIFY(!buttonWithText(&tour, u"Back"_s));
        // The pointer is kept for the whole walk, since the same button serves all pages and only
        // its text changes to Done on the last one.
        QPushButton* next = buttonWithText(&tour, u"Next"_s);
        QVERIFY(next);
        // Eight clicks lead from page 0 to page 8, the last of nine. Back must be available after
        // each of them, as it is missing only on the first page.
        for (int i = 1; i < 9; ++i) {
            QTest::mouseClick(next, Qt::LeftButton);
            QCOMPARE(page(tour), i);
            QVERIFY(buttonWithText(&tour, u"Back"_s));
            // The page's wrapped texts get the height their lines need.
            QCoreApplication::processEvents();
            for (QLabel* label : tour.findChild<QStackedWidget*>()->currentWidget()->findChildren<QLabel*>()) {
                if (label->wordWrap())
                    QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            }
        }
        QCOMPARE(next->text(), u"Done"_s);
        // Going back from page 8 to 7 must turn Done into Next again. Of the two clicks that
        // follow, the first returns to page 8 and the second acts as Done and closes the tour.
        QTest::mouseClick(buttonWithText(&tour, u"Back"_s), Qt::LeftButton);
        QCOMPARE(page(tour), 7);
        QCOMPARE(next->text(), u"Next"_s);
        QTest::mouseClick(next, Qt::LeftButton);
        QTest::mouseClick(next, Qt::LeftButton);
        QVERIFY(!tour.isVisible());
        QCOMPARE(tour.result(), int(QDialog::Accepted));
    }

    // A translation installed for the tour reaches every title, text and tip it shows.
    void tourIsTranslated()
    {
        // A translator without a file that puts marks around each text from the tour's context.
        // For other contexts it returns a null string, which tells Qt that it has no translation.
        struct Marking : QTranslator {
            // A QTranslator with nothing loaded counts as empty, and installTranslator() refuses
            // an empty one, so this override is needed for the installation to succeed.
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                return QByteArray(context) == "ryx::OnboardingDialog" ? u"«"_s + QString::fromUtf8(source) + u"»"_s
                                                                      : QString();
            }
        } marking;
        QVERIFY(QCoreApplication::installTranslator(&marking));
        // The translator is present only while the dialog is built. The marks checked below must
        // therefore have been applied in the constructor, not when a page is shown.
        OnboardingDialog tour;
        QCoreApplication::removeTranslator(&marking);
        QCOMPARE(tour.windowTitle(), u"«Welcome to Kelvane»"_s);
        QStringList shown;
        // Searches the whole stack, so the pages not on display are covered as well. Labels
        // without text, such as those that only hold a picture, are left out.
        for (QLabel* label : tour.findChild<QStackedWidget*>()->findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                shown << label->text();
        }
        QStringList expected;
        for (const ryx::OnboardingPage& page : ryx::onboardingPages())
            expected << u"«"_s + page.title + u"»"_s << u"«"_s + page.body + u"»"_s << u"«"_s + page.tip + u"»"_s;
        // Sorting makes the order in which the labels were created irrelevant, while a text that
        // is missing, repeated or left unmarked still makes the lists differ.
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
    }

    void skipFromAnyPage_data()
    {
        // The number of Next clicks before Skip, which is also the page reached: 8 is the last
        // page, where Next has already become Done.
        QTest::addColumn<int>("pages");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 4;
        QTest::newRow("last") << 8;
    }

    void skipFromAnyPage()
    {
        QFETCH(int, pages);
        OnboardingDialog tour;
        tour.show();
        for (int i = 0; i < pages; ++i)
            QTest::mouseClick(buttonWithText(&tour, u"Next"_s), Qt::LeftButton);
        QCOMPARE(page(tour), pages);
        QTest::mouseClick(buttonWithText(&tour, u"Skip"_s), Qt::LeftButton);
        QVERIFY(!tour.isVisible());
        // Skipping ends with the same result as finishing, so a caller cannot tell the two apart
        // by it.
        QCOMPARE(tour.result(), int(QDialog::Accepted));
    }

    // What a person sees of the dots: the current one in the accent, the others a faint white.
    void dotsSeen()
    {
        OnboardingDialog tour;
        tour.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tour));
        // One click makes the second dot the current one, so there are plain dots on both sides of
        // it, and an accent fixed to the first dot would be noticed.
        QTest::mouseClick(buttonWithText(&tour, u"Next"_s), Qt::LeftButton);
        const QList<QLabel*> row = dots(tour);
        QCOMPARE(row.size(), 9);
        // Qt reads these colours as alpha, red, green, blue. The faint white has alpha 0x2e = 46,
        // and the accent c8102e is the opaque 200, 16, 46 expected from the pixels below.
        QCOMPARE(row[0]->styleSheet(), u"background:#2effffff;border-radius:4px;"_s);
        QCOMPARE(row[1]->styleSheet(), u"background:#ffc8102e;border-radius:4px;"_s);
        const QImage image = tour.grab().toImage();
        // White at alpha 46 over a background of 8 in each channel: 247 * 46 / 255 is 44 in whole
        // numbers, and 8 + 44 = 52.
        const QColor faint(8 + (255 - 8) * 46 / 255, 8 + (255 - 8) * 46 / 255, 8 + (255 - 8) * 46 / 255);
        for (int i = 0; i < row.size(); ++i) {
            const QColor seen = seenAt(image, &tour, row[i]);
            const QColor expected = i == 1 ? QColor(200, 16, 46) : faint;
            QVERIFY2(near(seen, expected), qPrintable(u"dot %1 is %2"_s.arg(i).arg(seen.name())));
        }
    }

    void whatsNewDialog()
    {
        WhatsNewDialog notes;
        notes.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notes));
        QCOMPARE(notes.windowTitle(), u"What's New"_s);
        QCOMPARE(notes.size(), QSize(500, 560));
        QStringList texts;
        QStringList badges;
        for (QLabel* label : notes.findChildren<QLabel*>()) {
            texts << label->text();
            // The icon badges are recognised by their size of 44 by 44, and their style sheets are
            // kept for the checks on count and colour below.
            if (label->size() == QSize(44, 44))
                badges << label->styleSheet();
        }
        QVERIFY(texts.contains(u"Version 2.5.1"_s));
        // The header's sparkles are the accent at alpha 178, however opaque the icon drawing is.
        int strongest = -1;
        for (QLabel* label : notes.findChildren<QLabel*>()) {
            const QPixmap icon = label->pixmap();
            // The size is compared in logical pixels, so the icon is still found on a screen with
            // a higher scale, where its pixmap holds more pixels.
            if (icon.isNull() || icon.deviceIndependentSize().toSize() != QSize(32, 32))
                continue;
            const QImage image = icon.toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    strongest = std::max(strongest, qAlpha(image.pixel(x, y)));
        }
        // The strongest pixel is what counts, because the edges of the drawing fade out. An icon
        // drawn fully opaque would give 255, and one faded twice would fall below 170.
        QVERIFY2(strongest >= 170 && strongest <= 180, qPrintable(QString::number(strongest)));
        QVERIFY(texts.contains(u"WHAT'S NEW"_s));
        for (const ryx::WhatsNewItem& item : ryx::whatsNewItems(u"2.5.1"_s))
            QVERIFY2(texts.contains(item.title), qPrintable(item.title));
        // One badge for each of the four entries of 2.5.1.
        QCOMPARE(badges.size(), 4);
        // Every wrapped text gets the height its lines need: none is cut off or overlaps.
        QCoreApplication::processEvents();
        for (QLabel* label : notes.findChildren<QLabel*>()) {
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
        }
        QVERIFY(badges.contains(u"background:#26ff9f40;border-radius:10px;"_s));
        QTest::mouseClick(buttonWithText(&notes, u"Got it"_s), Qt::LeftButton);
        QVERIFY(!notes.isVisible());
    }

    // The window's launch pill on an injected clock: what each launch offers, and what
    // opening it stores.
    void launches_data()
    {
        // An invalid QVariant means that the key is not written at all, which is a different state
        // from a stored false or an empty version.
        QTest::addColumn<QVariant>("seenOnboarding"); // invalid: missing
        QTest::addColumn<QVariant>("shownFor");
        QTest::addColumn<bool>("noSheets");
        QTest::addColumn<QString>("offered"); // the pill's text, empty for hidden
        QTest::addColumn<QString>("opens");
        // Both keys are missing here, so the tour and the notes could each be due. The tour has to
        // win, and only one of them is offered.
        QTest::newRow("first launch") << QVariant() << QVariant() << false << u"TOUR"_s << u"ryx::OnboardingDialog"_s;
        QTest::newRow("after the tour") << QVariant(true) << QVariant(u"2.5.1"_s) << false << QString() << QString();
        QTest::newRow("older version") << QVariant(true) << QVariant(u"2.4.0"_s) << false << u"WHAT'S NEW"_s
                                       << u"ryx::WhatsNewDialog"_s;
        QTest::newRow("notes never recorded")
            << QVariant(true) << QVariant() << false << u"WHAT'S NEW"_s << u"ryx::WhatsNewDialog"_s;
        // The two rows with the variable set repeat launches that would otherwise offer something,
        // so the hidden pill can only be due to the variable.
        QTest::newRow("no sheets, first launch") << QVariant() << QVariant() << true << QString() << QString();
        QTest::newRow("no sheets, older version")
            << QVariant(true) << QVariant(u"2.4.0"_s) << true << QString() << QString();
    }

    void launches()
    {
        QFETCH(QVariant, seenOnboarding);
        QFETCH(QVariant, shownFor);
        QFETCH(bool, noSheets);
        QFETCH(QString, offered);
        QFETCH(QString, opens);
        if (noSheets)
            qputenv("RYX_NO_LAUNCH_SHEETS", "1");
        // Handed to openWindow() to prepare the settings of the launch being tested. Invalid
        // values are skipped, so their keys are not created.
        const auto store = [&] {
            QSettings settings;
            settings.setValue(u"telemetry/consent"_s, u"denied"_s); // no privacy prompt in the queue
            if (seenOnboarding.isValid())
                settings.setValue(u"app/seenOnboarding"_s, seenOnboarding);
            if (shownFor.isValid())
                settings.setValue(u"app/whatsNewShownFor"_s, shownFor);
        };
        auto window = shelltest::openWindow(store);
        ryx::LaunchPromptPill* pill = window->launchPromptPill();
        // The pill's own timer is stopped, so that it advances only through the tick() calls below
        // and the test does not depend on real time.
        pill->findChild<QTimer*>()->stop();
        qint64 now = QDateTime::currentMSecsSinceEpoch();
        // The clock reads the local variable by reference, so adding to it is enough to move the
        // pill's time forward.
        pill->setClock([&] { return now; });
        QCOMPARE(pill->isVisible(), !offered.isEmpty());
        if (!offered.isEmpty())
            QCOMPARE(pill->text(), offered);

        // Nothing is stored before the sheet opens.
        const QVariant seenBefore = QSettings().value(u"app/seenOnboarding"_s);
        const QVariant shownBefore = QSettings().value(u"app/whatsNewShownFor"_s);
        // Runs at most twelve ticks and ends early once a sheet is open. In the rows that offer
        // nothing, all twelve pass, which shows that no sheet turns up late.
        for (int second = 1; second <= 12 && modalClass().isEmpty(); ++second) {
            if (second < 11) {
                // A new QSettings object is used for each reading. The comparison comes before the
                // clock moves, so it covers what the previous ticks may have stored.
                QCOMPARE(QSettings().value(u"app/seenOnboarding"_s), seenBefore);
                QCOMPARE(QSettings().value(u"app/whatsNewShownFor"_s), shownBefore);
            }
            now += ryx::LaunchPromptPill::kTickMs;
            pill->tick();
        }
        // Read straight after the last tick, so the pill has to open its sheet without blocking
        // until somebody closes it.
        QCOMPARE(modalClass(), opens);
        if (opens.isEmpty()) {
            QCOMPARE(QSettings().value(u"app/seenOnboarding"_s), seenBefore);
            QCOMPARE(QSettings().value(u"app/whatsNewShownFor"_s), shownBefore);
        } else {
            // Stored as it opened, before anyone closed it.
            QCOMPARE(QSettings().value(u"app/seenOnboarding"_s).toBool(), true);
            QCOMPARE(QSettings().value(u"app/whatsNewShownFor"_s).toString(), u"2.5.1"_s);
            QCOMPARE(QApplication::activeModalWidget()->parentWidget(), window.get());
            // closeModal() waits for the sheet to be destroyed, and it is this attribute that
            // makes closing it lead to that.
            QVERIFY(QApplication::activeModalWidget()->testAttribute(Qt::WA_DeleteOnClose));
            closeModal();
            QVERIFY(pill->isHidden());
        }

        // The Help entries open both at any time and store nothing.
        QSettings().remove(u"app/seenOnboarding"_s);
        QSettings().remove(u"app/whatsNewShownFor"_s);
        // This part runs for each launch row, so the entries must also work when the variable has
        // switched the offers off.
        for (const auto& [name, dialogClass] : {std::pair{"welcomeTourAction", "ryx::OnboardingDialog"},
                                                std::pair{"whatsNewAction", "ryx::WhatsNewDialog"}}) {
            auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
            QVERIFY(action);
            action->trigger();
            // As with the pill, the dialog must already be open when trigger() returns; an action
            // that waited for it to close would never reach this check.
            QCOMPARE(modalClass(), QString::fromLatin1(dialogClass));
            closeModal();
        }
        QVERIFY(!QSettings().contains(u"app/seenOnboarding"_s));
        QVERIFY(!QSettings().contains(u"app/whatsNewShownFor"_s));
    }
};

// Creates the QApplication that these widget tests need and runs the slots. The moc output for the
// class above has to follow in this file, because the class is declared here and not in a header.
QTEST_MAIN(OnboardingTest)
#include "tst_onboarding.moc"
