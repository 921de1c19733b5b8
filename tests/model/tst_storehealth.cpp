/*
 * Sends reports to StoreHealth and checks which of them its listener hears and which failure text
 * it holds afterwards. The instance is shared by the whole process, so init empties the listener
 * and the held failure before a test, and sequences calls it again for each table row. The first
 * two tests use the public fields directly on one thread, while the threaded test goes through
 * exchangeListener and failure.
 */
#include "model/store/StoreHealth.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ryx;

using Kind = StoreHealth::Kind;

namespace {

struct Report {
    Kind kind;
    QString text;
    // Comparing kind and text lets two report vectors be compared whole, which covers content,
    // order and number at once.
    bool operator==(const Report&) const = default;
};

// One table row: the reports sent in order, those the listener should hear, and the failure text
// still held at the end.
struct Sequence {
    const char* name;
    std::vector<Report> sent;
    std::vector<Report> heard;
    QString lastFailure;
};

QString describe(const std::vector<Report>& reports)
{
    QString text;
    for (const Report& report : reports)
        text += QString::number(int(report.kind)) + u':' + report.text + u' ';
    return text;
}

} // namespace

class StoreHealthTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        StoreHealth& health = StoreHealth::instance();
        health.listener = nullptr;
        health.lastFailure.clear();
    }

    void sequences()
    {
        const QString full = u"database or disk is full"_s;
        const QString locked = u"database is locked"_s;
        // The rows follow one rule: a write failure is heard if its text differs from the held
        // one, and a success is heard only while a failure is held, which it clears. Sending full,
        // locked, locked is therefore heard as full, locked and ends with locked held. An empty
        // failure text equals the empty held text and stays silent.
        const std::vector<Sequence> table = {
            {"success alone is silent", {{Kind::WriteSucceeded, {}}, {Kind::WriteSucceeded, {}}}, {}, {}},
            {"repeated failure once",
             {{Kind::WriteFailed, full}, {Kind::WriteFailed, full}, {Kind::WriteFailed, full}},
             {{Kind::WriteFailed, full}},
             full},
            {"failure then recovery once",
             {{Kind::WriteFailed, full}, {Kind::WriteSucceeded, {}}, {Kind::WriteSucceeded, {}}},
             {{Kind::WriteFailed, full}, {Kind::WriteSucceeded, {}}},
             {}},
            {"a different failure is heard",
             {{Kind::WriteFailed, full}, {Kind::WriteFailed, locked}, {Kind::WriteFailed, locked}},
             {{Kind::WriteFailed, full}, {Kind::WriteFailed, locked}},
             locked},
            {"the same failure after recovery is heard again",
             {{Kind::WriteFailed, full}, {Kind::WriteSucceeded, {}}, {Kind::WriteFailed, full}},
             {{Kind::WriteFailed, full}, {Kind::WriteSucceeded, {}}, {Kind::WriteFailed, full}},
             full},
            {"empty failure text with nothing held", {{Kind::WriteFailed, {}}}, {}, {}},
            {"quarantine and restore always heard and keep the failure",
             {{Kind::WriteFailed, full},
              {Kind::Quarantined, u"The library database is damaged (x)"_s},
              {Kind::Quarantined, u"The library database is damaged (x)"_s},
              {Kind::Restored, u"/b/library-2025-03-09T14-05-00Z.db"_s},
              {Kind::WriteFailed, full}},
             {{Kind::WriteFailed, full},
              {Kind::Quarantined, u"The library database is damaged (x)"_s},
              {Kind::Quarantined, u"The library database is damaged (x)"_s},
              {Kind::Restored, u"/b/library-2025-03-09T14-05-00Z.db"_s}},
             full},
        };
        for (const Sequence& sequence : table) {
            // Qt Test runs init once per test function, not per table row, so a failure held by
            // one row would otherwise silence the next.
            init();
            StoreHealth& health = StoreHealth::instance();
            std::vector<Report> heard;
            // The vector lives for one pass of the loop; the init of the next row or test removes
            // the listener before another report is sent.
            health.listener = [&heard](Kind kind, const QString& text) { heard.push_back({kind, text}); };
            for (const Report& report : sequence.sent)
                health.report(report.kind, report.text);
            if (heard != sequence.heard) {
                QFAIL(qPrintable(u"%1: heard %2, expected %3"_s.arg(QLatin1StringView(sequence.name),
                                                                     describe(heard), describe(sequence.heard))));
            }
            QCOMPARE(health.lastFailure, sequence.lastFailure);
        }
    }

    void withoutListenerStateStillMoves()
    {
        StoreHealth& health = StoreHealth::instance();
        health.report(Kind::WriteFailed, u"disk I/O error"_s);
        QCOMPARE(health.lastFailure, u"disk I/O error"_s);
        health.report(Kind::WriteSucceeded, {});
        QVERIFY(health.lastFailure.isEmpty());
    }

    void reportsFromManyThreads()
    {
        // Writers on eight threads while another swaps the listener back and forth and
        // reads the failure: every distinct failure reaches exactly one listener, and a
        // listener may use the record itself (it is called outside the lock).
        StoreHealth& health = StoreHealth::instance();
        // The counters are atomic because the listeners run on the writer threads.
        std::atomic<int> heardA = 0;
        std::atomic<int> heardB = 0;
        const auto listenerFor = [&health](std::atomic<int>& heard) {
            return [&health, &heard](Kind, const QString& text) {
                ++heard;
                // No success is sent in this test, so once a failure is held the text can be
                // replaced but not emptied.
                if (text.isEmpty() || health.failure().isEmpty())
                    qFatal("a failure was heard without its text");
            };
        };
        health.exchangeListener(listenerFor(heardA));
        constexpr int kThreads = 8;
        constexpr int kReports = 500;
        std::atomic<int> running = kThreads;
        std::vector<std::thread> writers;
        for (int t = 0; t < kThreads; ++t) {
            writers.emplace_back([t, &health, &running] {
                // Texts such as "3-41" are unique over all threads, so a report differs from the
                // held failure in whatever order the threads run.
                for (int i = 0; i < kReports; ++i)
                    health.report(Kind::WriteFailed, u"%1-%2"_s.arg(t).arg(i));
                --running;
            });
        }
        // Listener A is already installed, so the swapping starts with B.
        for (bool toB = true; running > 0; toB = !toB) {
            QVERIFY(health.exchangeListener(toB ? listenerFor(heardB) : listenerFor(heardA)));
            (void)health.failure();
        }
        for (std::thread& writer : writers)
            writer.join();
        // The joins make both counts final; together they must reach 8 * 500 = 4000, with no
        // report lost or heard twice during a swap.
        QCOMPARE(heardA + heardB, kThreads * kReports);
        // The listener refers to the local counters, so it has to be gone before this function
        // returns.
        QVERIFY(health.exchangeListener(nullptr));
        QVERIFY(!health.failure().isEmpty());
    }
};

QTEST_GUILESS_MAIN(StoreHealthTest)
#include "tst_storehealth.moc"
