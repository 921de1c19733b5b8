// Today's plan readings: the plans' arithmetic, and their rows adding whole chapters of
// the King James text as scripture cues.
#include "../engine/EngineTestSupport.h"
#include "../scripture/BibleFixtures.h"

#include "dialogs/ReadingPlansDialog.h"
#include "engine/KelvaneEngine.h"
#include "scripture/bible/BibleService.h"
#include "services/SongUsageLog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using ryx::KelvaneEngine;
using ryx::PlanReading;
using ryx::ReadingPlansDialog;

// The expected readings travel through a test data column, so addColumn and QFETCH need this list
// type known to the metatype system.
Q_DECLARE_METATYPE(QList<PlanReading>)

namespace QTest {
// QCOMPARE calls this to print both lists when they differ, for example "Genesis 1, Matthew 1".
template<>
char* toString(const QList<PlanReading>& readings)
{
    QStringList parts;
    for (const PlanReading& reading : readings)
        parts << u"%1 %2"_s.arg(reading.book).arg(reading.chapter);
    // QTest frees the returned text with delete[], so it must be a heap copy; the buffer behind
    // qPrintable dies with this statement.
    return qstrdup(qPrintable(parts.join(u", "_s)));
}
} // namespace QTest

namespace {

// An engine with the dialog open on it. The dialog is given the engine as a raw pointer, so the
// engine is declared first and therefore destroyed last.
struct Plans {
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<ReadingPlansDialog> dialog;

    // The dialog as opened on day `day` of 2024, a leap year.
    explicit Plans(int day)
    {
        enginetest::resetLibrary();
        // Day 1 adds nothing and stays on 1 January; day 48 is 17 February and day 366 is 31
        // December, which exists because 2024 is a leap year.
        const QDate date = QDate(2024, 1, 1).addDays(day - 1);
        // The pretended date is in force only while the engine and the dialog are built. Later
        // plan switches still show the chosen day's readings, so the dialog has to keep the day it
        // was opened on.
        ryx::SongUsageLog::setTodayForTest([date] { return date; });
        engine = std::make_unique<KelvaneEngine>();
        dialog = std::make_unique<ReadingPlansDialog>(engine.get());
        ryx::SongUsageLog::setTodayForTest({});
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            qWarning("the reading plans dialog did not show");
    }

    // Each row's title with its button, in order.
    QList<QPair<QString, QPushButton*>> rows() const
    {
        // Pairs are built in the order findChildren gives: a title label opens a pair and the next
        // button completes it. A title whose button never turns up keeps a null button.
        QList<QPair<QString, QPushButton*>> found;
        QPushButton* button = nullptr;
        for (QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (!widget->isVisible())
                continue;
            // A button other than Close belongs to the last title found, so a title must come
            // before the first such button; last() may not be called on an empty list.
            if ((button = qobject_cast<QPushButton*>(widget)) && button->text() != u"Close"_s)
                found.last().second = button;
            else if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().contains(u' ')
                     && label->text().at(label->text().size() - 1).isDigit() && !label->text().startsWith(u"TODAY"_s))
                found.append({label->text(), nullptr});
        }
        return found;
    }
    // Null both for an unknown title and for a row without a button.
    QPushButton* buttonOf(const QString& title) const
    {
        for (const auto& [text, button] : rows()) {
            if (text == title)
                return button;
        }
        return nullptr;
    }
    // Steps through the list with arrow keys as a user would, one plan per key. The index must be
    // one the combo box has, otherwise the loop never ends.
    void choosePlan(int index) const
    {
        auto* plans = dialog->findChild<QComboBox*>();
        plans->setFocus();
        while (plans->currentIndex() < index)
            QTest::keyClick(plans, Qt::Key_Down);
        while (plans->currentIndex() > index)
            QTest::keyClick(plans, Qt::Key_Up);
        // New rows show once the loop turns.
        QCoreApplication::processEvents();
    }
    QStringList titles() const
    {
        QStringList list;
        for (const auto& row : rows())
            list << row.first;
        return list;
    }
};

} // namespace

class ReadingPlansTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void readingsForDay_data();
    void readingsForDay();
    void dayOneAddsGenesisOne();
    void switchingPlansRebuildsRows();
    void chapterPastTheBookIsNotAdded();
};

void ReadingPlansTest::initTestCase()
{
    ryx::test::useKelvanePaths();
    // The King James text is read from below this folder, so it is set before a dialog looks for a
    // chapter.
    ryx::overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
}

// With n = day - 1, the year plan takes book n % 10 of its ten and chapter n / 10 + 1. Day 48
// gives n = 47: the eighth book, Ruth, and chapter 5.
void ReadingPlansTest::readingsForDay_data()
{
    QTest::addColumn<int>("plan");
    QTest::addColumn<int>("day");
    QTest::addColumn<QList<PlanReading>>("expected");
    const auto one = [](const char16_t* book, int chapter) { return PlanReading{QString::fromUtf16(book), chapter}; };
    QTest::newRow("year, day 1") << 0 << 1 << QList{one(u"Genesis", 1)};
    QTest::newRow("year, day 10") << 0 << 10 << QList{one(u"2 Samuel", 1)};
    QTest::newRow("year, day 11") << 0 << 11 << QList{one(u"Genesis", 2)};
    QTest::newRow("year, day 48") << 0 << 48 << QList{one(u"Ruth", 5)};
    QTest::newRow("year, day 366") << 0 << 366 << QList{one(u"Joshua", 37)};
    // The two readings wrap separately, Genesis after 50 chapters and Matthew after 28. Day 51 has
    // n = 50, so Genesis is back at 1 while Matthew is at 50 % 28 + 1 = 23.
    QTest::newRow("gospel, day 1") << 1 << 1 << QList{one(u"Genesis", 1), one(u"Matthew", 1)};
    QTest::newRow("gospel, day 51") << 1 << 51 << QList{one(u"Genesis", 1), one(u"Matthew", 23)};
    QTest::newRow("gospel, day 366") << 1 << 366 << QList{one(u"Genesis", 16), one(u"Matthew", 2)};
    // Psalms wraps after 150 and Proverbs after 31: for day 366, 365 % 150 + 1 = 66 and 365 % 31 +
    // 1 = 25.
    QTest::newRow("wisdom, day 1") << 2 << 1 << QList{one(u"Psalms", 1), one(u"Proverbs", 1)};
    QTest::newRow("wisdom, day 151") << 2 << 151 << QList{one(u"Psalms", 1), one(u"Proverbs", 27)};
    QTest::newRow("wisdom, day 366") << 2 << 366 << QList{one(u"Psalms", 66), one(u"Proverbs", 25)};
    // A plan index on either side of the range gives an empty list.
    QTest::newRow("no such plan") << 3 << 1 << QList<PlanReading>();
    QTest::newRow("below the plans") << -1 << 1 << QList<PlanReading>();
}

void ReadingPlansTest::readingsForDay()
{
    QFETCH(int, plan);
    QFETCH(int, day);
    QFETCH(QList<PlanReading>, expected);
    QCOMPARE(ryx::planReadingsForDay(plan, day), expected);
}

void ReadingPlansTest::dayOneAddsGenesisOne()
{
    Plans plans(1);
    QVERIFY(plans.dialog->findChildren<QLabel*>().size() > 0);
    bool dayShown = false;
    for (QLabel* label : plans.dialog->findChildren<QLabel*>())
        dayShown = dayShown || label->text() == u"TODAY \u00B7 DAY 1"_s;
    QVERIFY(dayShown);
    QCOMPARE(plans.titles(), QStringList{u"Genesis 1"_s});

    QPushButton* add = plans.buttonOf(u"Genesis 1"_s);
    QVERIFY(add && add->isEnabled());
    QCOMPARE(add->text(), u"Add cue"_s);
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(add->text(), u"Added \u2713"_s);
    QVERIFY(!add->isEnabled());
    // The second click lands on a disabled button, so the single cue counted below also shows that
    // one row cannot add twice.
    QTest::mouseClick(add, Qt::LeftButton);

    const QList<ryx::Cue>& order = plans.engine->runningOrder;
    QCOMPARE(order.size(), 1);
    const ryx::Cue& cue = order.first();
    QCOMPARE(cue.title, u"Genesis 1"_s);
    QCOMPARE(cue.kind, ryx::CueKind::Scripture);
    // QUuid's default text form has braces; the cue's id must come without them.
    QVERIFY(!cue.id.isEmpty() && !cue.id.startsWith(u'{'));
    QCOMPARE(cue.slides.size(), 1);
    const ryx::Slide& slide = cue.slides.first();
    QCOMPARE(slide.kind, ryx::SlideKind::Scripture);
    QCOMPARE(slide.reference, u"Genesis 1"_s);
    QCOMPARE(slide.translation, ryx::BibleService().currentTranslationLabel());
    // The whole chapter, 31 verses, sits on one slide.
    QCOMPARE(slide.verses.size(), 31);
    QVERIFY(slide.verses.first().contains(u"In the beginning God created the heaven and the earth."_s));
    QVERIFY(slide.verses.last().contains(u"the sixth day"_s));
}

// Genesis 1 is in two plans, which shows that the "Added" state belongs to a row's button and not
// to the reading: rebuilt rows start fresh and may add the same chapter again.
void ReadingPlansTest::switchingPlansRebuildsRows()
{
    Plans plans(1);
    QTest::mouseClick(plans.buttonOf(u"Genesis 1"_s), Qt::LeftButton);
    plans.choosePlan(1);
    QCOMPARE(plans.titles(), (QStringList{u"Genesis 1"_s, u"Matthew 1"_s}));
    QVERIFY(plans.buttonOf(u"Genesis 1"_s)->isEnabled());
    QTest::mouseClick(plans.buttonOf(u"Matthew 1"_s), Qt::LeftButton);
    QVERIFY(plans.buttonOf(u"Genesis 1"_s)->isEnabled());
    plans.choosePlan(2);
    QCOMPARE(plans.titles(), (QStringList{u"Psalms 1"_s, u"Proverbs 1"_s}));
    plans.choosePlan(0);
    QCOMPARE(plans.titles(), QStringList{u"Genesis 1"_s});
    // Looked up again after the switches, since the button clicked first belonged to rows that
    // have been replaced.
    QPushButton* fresh = plans.buttonOf(u"Genesis 1"_s);
    QCOMPARE(fresh->text(), u"Add cue"_s);
    QVERIFY(fresh->isEnabled());
    QTest::mouseClick(fresh, Qt::LeftButton);
    QStringList added;
    for (const ryx::Cue& cue : plans.engine->runningOrder)
        added << cue.title + u'/' + QString::number(cue.slides.first().verses.size());
    // Title and verse count of each cue in the order clicked; switching plans removes none of
    // them.
    QCOMPARE(added, (QStringList{u"Genesis 1/31"_s, u"Matthew 1/25"_s, u"Genesis 1/31"_s}));
}

// Day 48 of the year plan asks for Ruth 5, but Ruth ends at chapter 4. The row is still shown,
// disabled and with a reason.
void ReadingPlansTest::chapterPastTheBookIsNotAdded()
{
    Plans plans(48);
    QCOMPARE(plans.titles(), QStringList{u"Ruth 5"_s});
    QPushButton* add = plans.buttonOf(u"Ruth 5"_s);
    QVERIFY(!add->isEnabled());
    QCOMPARE(add->toolTip(), u"Not in this translation"_s);
    QTest::mouseClick(add, Qt::LeftButton);
    QVERIFY(plans.engine->runningOrder.isEmpty());
    // The same day's other plans are within their books.
    plans.choosePlan(1);
    QCOMPARE(plans.titles(), (QStringList{u"Genesis 48"_s, u"Matthew 20"_s}));
    QVERIFY(plans.buttonOf(u"Genesis 48"_s)->isEnabled());
    QVERIFY(plans.buttonOf(u"Matthew 20"_s)->toolTip().isEmpty());
}

QTEST_MAIN(ReadingPlansTest)
#include "tst_readingplans.moc"
