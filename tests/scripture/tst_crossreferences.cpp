/*
 * Drives CrossReferenceStore with small JSON files written to temporary folders, checking which
 * targets a verse returns and which candidate file supplies them. The data-driven tests build a
 * new store for each row, so no loaded data passes between rows. Files are written before the
 * store is first asked, because it reads them once and keeps the result. Only the last test goes
 * through the process-wide instance, which lets it lay out its folders before that store loads.
 */
#include "BibleFixtures.h"

#include "scripture/bible/CrossReferenceStore.h"

using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::BibleFolders;

namespace {

using Locations = QList<VerseLocation>;

// Keys and targets have the form book.chapter.verse with books numbered from 1, so 45.8.28 is
// Romans 8:28. The long list under 43.3.16 mixes four usable targets with wrong part counts, a
// range, books 0 and 67, letters, a number, an empty string, and zero or negative parts. The
// remaining members give an empty array, a string, an object and an array without text where a
// list of targets is expected.
const QByteArray kLinks = R"({
    "45.8.28": ["19.23.1", "66.22.17"],
    "43.3.16": ["45.5.8", "45.8", "45.8.28.1", "45.8.28-30", "0.1.1", "67.1.1", "x.1.1",
                "45.a.1", 7, "", "45.0.1", "45.1.-2", "1.1.1", "1.1.1", "66.99.99"],
    "1.1.1": [],
    "1.1.2": "19.1.1",
    "1.1.3": {"a": "19.1.1"},
    "22.1.1": [3]
})";

} // namespace

class CrossReferencesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::useKelvanePaths(); }

    // Qt Test runs lookup() once for each row added here, and the column names must match its
    // QFETCH names.
    void lookup_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse");
        QTest::addColumn<Locations>("expected");

        QTest::newRow("file order")
            << u"Romans"_s << 8 << 28
            << Locations{{u"Psalms"_s, 23, 1}, {u"Revelation"_s, 22, 17}};
        // The upper limit applies to the book only: 67.1.1 is dropped, while 66.99.99 comes back
        // as Revelation 99:99. The repeated 1.1.1 comes back twice, in its place in the file.
        QTest::newRow("malformed targets dropped, duplicates and any counts kept")
            << u"John"_s << 3 << 16
            << Locations{{u"Romans"_s, 5, 8}, {u"Genesis"_s, 1, 1}, {u"Genesis"_s, 1, 1},
                         {u"Revelation"_s, 99, 99}};
        // The links do hold Romans 8:28, so the empty result here and in the padded row shows that
        // a book name must match exactly, without case folding or trimming.
        QTest::newRow("lower case") << u"romans"_s << 8 << 28 << Locations();
        QTest::newRow("Psalm") << u"Psalm"_s << 23 << 1 << Locations();
        QTest::newRow("Song of Songs") << u"Song of Songs"_s << 1 << 1 << Locations();
        QTest::newRow("padded") << u" Romans"_s << 8 << 28 << Locations();
        QTest::newRow("no member") << u"Romans"_s << 8 << 29 << Locations();
        QTest::newRow("empty array") << u"Genesis"_s << 1 << 1 << Locations();
        QTest::newRow("not an array") << u"Genesis"_s << 1 << 2 << Locations();
        QTest::newRow("an object") << u"Genesis"_s << 1 << 3 << Locations();
        QTest::newRow("only a non-text target") << u"Song of Solomon"_s << 1 << 1 << Locations();
    }

    void lookup()
    {
        QFETCH(QString, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(Locations, expected);

        BibleFolders folders;
        BibleFolders::write(folders.exeBible(), u"cross-references.json"_s, kLinks);
        CrossReferenceStore store({folders.exeBible() + u"/cross-references.json"_s});
        QCOMPARE(store.lookup(book, chapter, verse), expected);
        // Lookups that find nothing leave the store available, since the file as a whole holds
        // links.
        QVERIFY(store.isAvailable());
    }

    void labels()
    {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((VerseLocation{u"Romans"_s, 8, 28}.label()), u"Romans 8:28"_s);
        QCOMPARE((VerseLocation{u"1 John"_s, 3, 1}.label()), u"1 John 3:1"_s);
    }

    void candidates_data()
    {
        QTest::addColumn<QList<QByteArray>>("files"); // in candidate order; "-" for none
        QTest::addColumn<bool>("available");
        QTest::addColumn<Locations>("expected"); // of Romans 8:28

        // Differs from the targets used in the other files, so Matthew 1:1 in a result tells which
        // file was read.
        const QByteArray second = R"({"45.8.28":["40.1.1"]})";
        const Locations fromSecond{{u"Matthew"_s, 1, 1}};
        QTest::newRow("first missing") << QList<QByteArray>{"-", second} << true << fromSecond;
        QTest::newRow("first invalid JSON") << QList<QByteArray>{"{\"45.8.28\":[", second} << true
                                            << fromSecond;
        QTest::newRow("first a top-level array")
            << QList<QByteArray>{R"([{"45.8.28":["1.1.1"]}])", second} << true << fromSecond;
        // The link for Romans 8:28 comes before the bad byte, yet nothing of it is used: the file
        // is passed over whole.
        QTest::newRow("first invalid UTF-8")
            << QList<QByteArray>{"{\"45.8.28\":[\"1.1.1\"],\"\xFF\":[]}", second} << true << fromSecond;
        // Here the first file must win. It holds the Matthew link behind the mark, and falling
        // through to the second would give Genesis 1:1.
        QTest::newRow("first with a byte-order mark")
            << QList<QByteArray>{"\xEF\xBB\xBF" + second, R"({"45.8.28":["1.1.1"]})"} << true
            << fromSecond;
        // A file that parses to an object is accepted even when it has no links. The search stops
        // there, so the store is unavailable although a later candidate has data.
        QTest::newRow("empty object ends the search")
            << QList<QByteArray>{"-", "{}", second} << false << Locations();
        QTest::newRow("only empty members end it too")
            << QList<QByteArray>{R"({"45.8.28":[]})", second} << false << Locations();
        QTest::newRow("last of four") << QList<QByteArray>{"-", "-", "[]", second} << true
                                      << fromSecond;
        QTest::newRow("no file") << QList<QByteArray>{"-", "-", "-", "-"} << false << Locations();
    }

    void candidates()
    {
        QFETCH(QList<QByteArray>, files);
        QFETCH(bool, available);
        QFETCH(Locations, expected);

        QTemporaryDir root;
        QStringList paths;
        for (qsizetype i = 0; i < files.size(); ++i) {
            // Each candidate has the same file name, so each gets a folder of its own. For "-" the
            // path is still listed but no file is written.
            const QString folder = root.path() + u"/c%1"_s.arg(i);
            paths.append(folder + u"/cross-references.json"_s);
            if (files[i] != "-")
                BibleFolders::write(folder, u"cross-references.json"_s, files[i]);
        }
        CrossReferenceStore store(paths);
        QCOMPARE(store.isAvailable(), available);
        QCOMPARE(store.lookup(u"Romans"_s, 8, 28), expected);

        // Loaded once: a file that appears or changes later in the run is not seen.
        for (qsizetype i = 0; i < files.size(); ++i)
            BibleFolders::write(root.path() + u"/c%1"_s.arg(i), u"cross-references.json"_s,
                                R"({"45.8.28":["2.2.2"]})");
        QCOMPARE(store.isAvailable(), available);
        QCOMPARE(store.lookup(u"Romans"_s, 8, 28), expected);
    }

    void oversizedFileIsPassedOver()
    {
        QTemporaryDir root;
        const QString big = root.path() + u"/big.json"_s;
        const QString small = root.path() + u"/small.json"_s;
        BibleFolders::write(root.path(), u"big.json"_s, R"({"45.8.28":["1.1.1"]})");
        QVERIFY(QFile::resize(big, 64LL * 1024 * 1024 + 1)); // sparse
        BibleFolders::write(root.path(), u"small.json"_s, R"({"45.8.28":["2.1.1"]})");
        CrossReferenceStore store({big, small});
        // Exodus 1:1 can only come from small.json; big.json would have given Genesis 1:1.
        QCOMPARE(store.lookup(u"Romans"_s, 8, 28), (Locations{{u"Exodus"_s, 1, 1}}));
    }

    void processWideStore()
    {
        BibleFolders folders;
        const QStringList expected{
            BibleFolders::appData() + u"/Bibles/cross-references.json"_s,
            folders.executable + u"/Bible/cross-references.json"_s,
            folders.executable + u"/../Resources/Bible/cross-references.json"_s,
            folders.executable + u"/../../resources/Bible/cross-references.json"_s,
        };
        // Compares the order as well as the paths, since an earlier candidate takes precedence
        // over a later one.
        QCOMPARE(CrossReferenceStore::candidatePaths(), expected);

        // A file relative to the working directory is never a candidate.
        QVERIFY(QDir::setCurrent(folders.root.path()));
        BibleFolders::write(folders.root.path() + u"/resources/Bible"_s, u"cross-references.json"_s,
                            R"({"45.8.28":["1.1.1"]})");
        BibleFolders::write(folders.resources(), u"cross-references.json"_s,
                            R"({"45.8.28":["19.23.1"]})");
        // First use of the shared instance in this program. Using it in an earlier test would load
        // it before these files exist.
        CrossReferenceStore& store = CrossReferenceStore::instance();
        QCOMPARE(&store, &CrossReferenceStore::instance());
        QCOMPARE(store.lookup(u"Romans"_s, 8, 28), (Locations{{u"Psalms"_s, 23, 1}}));

        QFile::remove(folders.resources() + u"/cross-references.json"_s);
        // The links stay in memory, so removing the file does not make the store unavailable.
        QVERIFY(CrossReferenceStore::instance().isAvailable());
    }
};

QTEST_GUILESS_MAIN(CrossReferencesTest)
#include "tst_crossreferences.moc"
