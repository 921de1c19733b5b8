// The shared tables and patterns are built on first use; eight threads making that first
// use at once must each see them whole.
#include "scripture/references/BibleBooks.h"
#include "scripture/references/BookAliases.h"
#include "scripture/references/NumberWords.h"
#include "scripture/references/ScriptureReferenceFinder.h"

#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using namespace ryx;

class FirstUseTest : public QObject {
    Q_OBJECT

private slots:
    void eightThreadsAtOnce();
};

void FirstUseTest::eightThreadsAtOnce()
{
    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::atomic<int> failures{0};
    const auto work = [&](int index) {
        // Start together so that the first calls race.
        --waiting;
        while (waiting.load() > 0) {
        }
        const bool ok = [&] {
            switch (index % 4) {
            case 0:
                if (ScriptureReferenceFinder::find(u"First John 3:16 and psalm twenty three"_s).size() != 2)
                    return false;
                break;
            case 1:
                if (bookAliasMatchers().size() != 1997 || bookAliasLookup().size() != 1997)
                    return false;
                break;
            case 2:
                if (ScriptureReferenceFinder::parseVerseRange(u"verses three to five"_s) != VerseRange{3, 5})
                    return false;
                break;
            default:
                if (parseNumberPhrase(u"one hundred and nineteen"_s) != 119 || bookCode(u"John"_s) != u"JHN"_s ||
                    normalizeBookName(u"canticles"_s) != u"Song of Solomon"_s)
                    return false;
                break;
            }
            return ScriptureReferenceFinder::find(u"john 3:16; segunda de reyes 2; march 3:5"_s).size() == 3;
        }();
        if (!ok)
            ++failures;
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back(work, i);
    for (std::thread& thread : threads)
        thread.join();
    QCOMPARE(failures.load(), 0);
}

QTEST_GUILESS_MAIN(FirstUseTest)
#include "tst_firstuse.moc"
