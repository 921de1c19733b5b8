// The list panels' selection: the click rules on a table of cases, a property run of
// random clicks on random lists, and what a delete command acts on.
#include "panels/IdSelection.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// "B,C" -> {"B", "C"}; "" -> {}.
QStringList ids(const QString& text)
{
    // Splitting an empty string gives a list with one empty string in it, so without this case ""
    // would mean one id with an empty name instead of no ids.
    return text.isEmpty() ? QStringList{} : text.split(u',');
}

QSet<QString> idSet(const QString& text)
{
    // The list needs a name so that both iterators come from the same object; two calls of ids()
    // would give iterators into two different lists.
    const QStringList list = ids(text);
    return {list.cbegin(), list.cend()};
}

// Sets both fields directly, without a click, so that a row can start from any state, such as
// "A,B,D" selected with the anchor on the unselected C.
IdSelection selection(const QString& selected, const QString& anchor)
{
    IdSelection result;
    result.ids = idSet(selected);
    result.anchor = anchor;
    return result;
}

// A QSet has no fixed iteration order, so the ids are sorted before they are compared as text. The
// expected columns must therefore be written in sorted order: a set of D and B reads "B,D".
QString sortedText(const QSet<QString>& set)
{
    QStringList list(set.cbegin(), set.cend());
    list.sort();
    return list.join(u',');
}

} // namespace

// Qt Test runs each slot once per row of the _data slot of the same name; randomClicks() has no
// table and runs once. The tests share no state, as each builds its own IdSelection.
class IdSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void click_data()
    {
        // The values of a row must follow the order and types of these columns, and click()
        // fetches them by name. An empty anchor means there is none. The result is 1 when the
        // click leaves just the clicked id selected as a plain click, and 0 when it toggles or
        // extends.
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("anchorBefore");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("anchorAfter");
        QTest::addColumn<int>("result");

        // Kept as int to match the column type, also for combinations such as ctrl | shift;
        // click() turns the value back into Qt::KeyboardModifiers.
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        const int meta = Qt::MetaModifier;
        const int alt = Qt::AltModifier;
        const QString abcde = u"A,B,C,D,E"_s;
        // The walk through one list: B, Shift D, Shift A, Ctrl C, Shift E.
        QTest::newRow("plain click selects one") << abcde << "" << "" << "B" << none << "B" << "B" << 1;
        // From here to the end of the walk, each row starts with the selection and anchor that the
        // row before ended with, so a change to one row's outcome must be carried into the next.
        QTest::newRow("shift extends from the anchor") << abcde << "B" << "B" << "D" << shift << "B,C,D" << "B" << 0;
        QTest::newRow("shift backwards adds, removes nothing")
            << abcde << "B,C,D" << "B" << "A" << shift << "A,B,C,D" << "B" << 0;
        QTest::newRow("ctrl removes and anchors") << abcde << "A,B,C,D" << "B" << "C" << ctrl << "A,B,D" << "C" << 0;
        // The anchor C was just deselected and still counts: the range C,D,E is added to A,B,D.
        QTest::newRow("shift from the ctrl anchor") << abcde << "A,B,D" << "C" << "E" << shift << "A,B,C,D,E" << "C" << 0;

        QTest::newRow("ctrl adds") << abcde << "B" << "B" << "D" << ctrl << "B,D" << "D" << 0;
        // Removing the last selected id leaves the selection empty, but the anchor stays on it.
        QTest::newRow("meta toggles like ctrl") << abcde << "B" << "B" << "B" << meta << "" << "B" << 0;
        // Ctrl wins over Shift. A range from B would have added C as well and kept the anchor on
        // B.
        QTest::newRow("ctrl+shift toggles") << abcde << "B" << "B" << "D" << (ctrl | shift) << "B,D" << "D" << 0;
        QTest::newRow("plain click replaces many") << abcde << "A,B,C" << "A" << "D" << none << "D" << "D" << 1;
        QTest::newRow("alt alone is a plain click") << abcde << "A" << "A" << "C" << alt << "C" << "C" << 1;
        QTest::newRow("shift+alt extends") << abcde << "A" << "A" << "C" << (shift | alt) << "A,B,C" << "A" << 0;
        // The range is the single entry D, so B survives and the result is 0; a plain click would
        // have dropped B and returned 1.
        QTest::newRow("shift on the anchor itself") << abcde << "B,D" << "D" << "D" << shift << "B,D" << "D" << 0;
        QTest::newRow("shift without an anchor is plain") << abcde << "B" << "" << "D" << shift << "D" << "D" << 1;
        // Without B in the list there is no range to build, so the old selection is replaced, even
        // C, which is still listed.
        QTest::newRow("shift with the anchor gone is plain")
            << u"A,C,D"_s << "B,C" << "B" << "D" << shift << "D" << "D" << 1;
        QTest::newRow("shift on an unlisted id is plain") << abcde << "B" << "B" << "Z" << shift << "Z" << "Z" << 1;
        QTest::newRow("shift compares case-sensitively") << abcde << "b" << "b" << "D" << shift << "D" << "D" << 1;
        // A stands at 0 and 2, C at 3. From the first A the range is A,B,A,C and takes in B; from
        // the second it would be A,C only.
        QTest::newRow("shift uses the first occurrence")
            << u"A,B,A,C,D"_s << "C" << "C" << "A" << shift << "A,B,C" << "C" << 0;
        QTest::newRow("shift over an empty list is plain") << u""_s << "B" << "B" << "B" << shift << "B" << "B" << 1;
    }

    void click()
    {
        QFETCH(QString, list);
        QFETCH(QString, before);
        QFETCH(QString, anchorBefore);
        QFETCH(QString, id);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(QString, anchorAfter);
        QFETCH(int, result);

        IdSelection s = selection(before, anchorBefore);
        QCOMPARE(s.click(id, ids(list), Qt::KeyboardModifiers(modifiers)), result);
        QCOMPARE(sortedText(s.ids), after);
        QCOMPARE(s.anchor, anchorAfter);
    }

    void selectedInOrder_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("expected");

        QTest::newRow("display order, not click order") << "D,A" << "A,B,C,D" << "A,D";
        // The result follows the entries of the list, not the selected ids, so one selected B at
        // two positions gives two entries.
        QTest::newRow("a repeated id comes twice") << "B" << "B,A,B" << "B,B";
        QTest::newRow("unlisted ids are left out") << "A,Z" << "A,B" << "A";
        QTest::newRow("nothing selected") << "" << "A,B" << "";
        QTest::newRow("empty list") << "A" << "" << "";
    }

    void selectedInOrder()
    {
        QFETCH(QString, selected);
        QFETCH(QString, list);
        QFETCH(QString, expected);
        QCOMPARE(selection(selected, {}).selectedInOrder(ids(list)), ids(expected));
    }

    void retainOnly_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("visible");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("expectedAnchor");

        // Only the overlap is kept: A is not visible and goes, while D is visible but was not
        // selected and is not added.
        QTest::newRow("hidden ids go") << "A,B,C" << "B" << "B,C,D" << "B,C" << "B";
        QTest::newRow("a hidden anchor is cleared") << "A,B" << "A" << "B" << "B" << "";
        QTest::newRow("an empty list empties everything") << "A,B" << "A" << "" << "" << "";
        QTest::newRow("an empty selection stays empty") << "" << "" << "A,B" << "" << "";
        // The anchor is judged by the visible list alone, which fits a Ctrl click that leaves it
        // on an id it has just deselected.
        QTest::newRow("the anchor stays even when not selected") << "A" << "C" << "A,C" << "A" << "C";
    }

    void retainOnly()
    {
        QFETCH(QString, selected);
        QFETCH(QString, anchor);
        QFETCH(QString, visible);
        QFETCH(QString, expected);
        QFETCH(QString, expectedAnchor);

        IdSelection s = selection(selected, anchor);
        s.retainOnly(ids(visible));
        QCOMPARE(sortedText(s.ids), expected);
        QCOMPARE(s.anchor, expectedAnchor);
    }

    void deleteTargets_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("expected");

        QTest::newRow("nothing selected, no fallback") << "" << "A,B" << "" << "";
        QTest::newRow("nothing selected: the fallback") << "" << "A,B" << "B" << "B";
        QTest::newRow("the fallback need not be listed") << "" << "A,B" << "Z" << "Z";
        QTest::newRow("the selection wins over the fallback") << "C,A" << "A,B,C" << "B" << "A,C";
        // What counts is whether the selection is empty, not whether any of it is listed. X and Y
        // are still selected, so A is not put in their place.
        QTest::newRow("all selected ids hidden: nothing, despite the fallback") << "X,Y" << "A,B" << "A" << "";
        QTest::newRow("a repeated id comes twice") << "B" << "B,A,B" << "" << "B,B";
    }

    void deleteTargets()
    {
        QFETCH(QString, selected);
        QFETCH(QString, list);
        QFETCH(QString, fallback);
        QFETCH(QString, expected);
        // The ryx:: is needed, because inside this class the plain name finds the test slot, which
        // takes no arguments.
        QCOMPARE(ryx::deleteTargets(selection(selected, {}), ids(list), fallback), ids(expected));
    }

    // Random clicks with random modifiers on random lists (repeats and unlisted ids
    // included), checking the rules that hold for every click.
    void randomClicks()
    {
        // With a fixed seed every run draws the same sequence, so a failure can be repeated.
        // Adding or moving a draw changes all the cases after it.
        const quint32 seed = 20261226;
        QRandomGenerator random(seed);
        const QStringList pool = ids(u"A,B,C,D,E,F,G,H"_s);
        const Qt::KeyboardModifiers modifierChoices[] = {
            Qt::NoModifier, Qt::ControlModifier, Qt::ShiftModifier, Qt::MetaModifier,
            Qt::ControlModifier | Qt::ShiftModifier, Qt::AltModifier, Qt::ShiftModifier | Qt::AltModifier,
            Qt::KeypadModifier,
        };
        auto randomList = [&] {
            QStringList list;
            // The length is 0 to 8, so empty lists occur too.
            const int length = random.bounded(9);
            for (int i = 0; i < length; ++i)
                list.append(pool.at(random.bounded(int(pool.size()))));
            return list;
        };

        for (int round = 0; round < 200; ++round) {
            // The selection lives through the 20 steps of a round while the list is drawn anew at
            // each step, so the anchor and selected ids are often missing from the current list.
            IdSelection s;
            for (int step = 0; step < 20; ++step) {
                const QStringList list = randomList();
                const QString id = pool.at(random.bounded(int(pool.size())));
                const Qt::KeyboardModifiers modifiers =
                    modifierChoices[random.bounded(int(std::size(modifierChoices)))];
                // Built before the click, so that a failure message shows the state the click
                // started from.
                const QString context = u"seed %1 round %2 step %3: %4 on [%5] with modifiers %6, before {%7} anchor %8"_s
                                            .arg(seed).arg(round).arg(step).arg(id, list.join(u','))
                                            .arg(int(modifiers)).arg(sortedText(s.ids), s.anchor);
                const IdSelection before = s;
                const bool toggle = modifiers & (Qt::ControlModifier | Qt::MetaModifier);
                // A range needs Shift without Ctrl or Meta, an anchor, and both ends in the list;
                // if one is missing, the click must act as a plain one.
                const bool extend = !toggle && (modifiers & Qt::ShiftModifier) && !before.anchor.isEmpty()
                    && list.contains(before.anchor) && list.contains(id);

                const int result = s.click(id, list, modifiers);

                QVERIFY2(result == ((toggle || extend) ? 0 : 1), qPrintable(context));
                if (result == 1) {
                    QVERIFY2(s.ids == QSet<QString>{id} && s.anchor == id, qPrintable(context));
                } else if (toggle) {
                    // Comparing the two answers with != demands that the id changed sides, in
                    // either direction. The sets are then compared without it, to show that
                    // nothing else moved.
                    QVERIFY2(s.ids.contains(id) != before.ids.contains(id) && s.anchor == id, qPrintable(context));
                    QSet<QString> others = s.ids;
                    QSet<QString> othersBefore = before.ids;
                    others.remove(id);
                    othersBefore.remove(id);
                    QVERIFY2(others == othersBefore, qPrintable(context));
                } else {
                    const qsizetype a = list.indexOf(before.anchor);
                    const qsizetype b = list.indexOf(id);
                    // Both ends belong to the range, whichever comes first: with a = 3 and b = 1,
                    // mid(1, 3) gives entries 1 to 3.
                    const QStringList range = list.mid(std::min(a, b), std::abs(a - b) + 1);
                    QVERIFY2(s.anchor == before.anchor, qPrintable(context));
                    QVERIFY2(s.ids == (before.ids | QSet<QString>(range.cbegin(), range.cend())), qPrintable(context));
                }

                // Display order and repeats are kept.
                const QStringList inOrder = s.selectedInOrder(list);
                QStringList filtered;
                for (const QString& entry : list) {
                    if (s.ids.contains(entry))
                        filtered.append(entry);
                }
                QVERIFY2(inOrder == filtered, qPrintable(context));

                // About one step in four also narrows the selection, and the next click starts
                // from what is left. The visible list is drawn independently of the list just
                // clicked.
                if (random.bounded(4) == 0) {
                    const QStringList visible = randomList();
                    const IdSelection kept = s;
                    s.retainOnly(visible);
                    QVERIFY2(s.ids == (kept.ids & QSet<QString>(visible.cbegin(), visible.cend())), qPrintable(context));
                    QVERIFY2(s.anchor.isEmpty() || (visible.contains(s.anchor) && s.anchor == kept.anchor),
                             qPrintable(context));
                }

                // The fallback only for an empty selection.
                const QString fallback = random.bounded(2) ? pool.at(random.bounded(int(pool.size()))) : QString();
                const QStringList targets = ryx::deleteTargets(s, list, fallback);
                if (s.ids.isEmpty())
                    QVERIFY2(targets == (fallback.isEmpty() ? QStringList{} : QStringList{fallback}), qPrintable(context));
                else
                    QVERIFY2(targets == s.selectedInOrder(list), qPrintable(context));
            }
        }
    }
};

// The selection needs no widgets, so a main without a GUI application is enough. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(IdSelectionTest)
#include "tst_idselection.moc"
