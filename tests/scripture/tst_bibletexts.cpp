#include "BibleFixtures.h"

#include "scripture/bible/BibleFiles.h"
#include "scripture/bible/BibleService.h"


using namespace Qt::StringLiterals;
using namespace ryx;
using ryx::test::BibleFolders;
using ryx::test::json;

namespace {

using Verses = QHash<QString, QString>;
using Lengths = QHash<QString, int>;

QJsonObject book(const QString& name, const QList<QStringList>& chapters)
{
    QJsonArray array;
    for (const QStringList& chapter : chapters)
        array.append(QJsonArray::fromStringList(chapter));
    return {{u"name"_s, name}, {u"chapters"_s, array}};
}

// `count` books of one chapter with one verse, the verse naming the element's position.
QJsonArray numberedBooks(const QStringList& names)
{
    QJsonArray books;
    for (qsizetype i = 0; i < names.size(); ++i)
        books.append(book(names[i], {{u"element %1"_s.arg(i)}}));
    return books;
}

QStringList canonicalNames()
{
    QStringList names;
    for (const BibleBook& row : kBibleBooks)
        names.append(row.name);
    return names;
}

QByteArray booksFile(const QJsonArray& books)
{
    return json(QJsonObject{{u"books"_s, books}});
}

QByteArray verseEntry(const QJsonValue& book, const QJsonValue& chapter, const QJsonValue& verse,
                      const QString& text)
{
    QJsonObject entry{{u"text"_s, text}};
    if (!book.isUndefined())
        entry.insert(u"book_name"_s, book);
    if (!chapter.isUndefined())
        entry.insert(u"chapter"_s, chapter);
    if (!verse.isUndefined())
        entry.insert(u"verse"_s, verse);
    return json(entry);
}

QByteArray catalogue(const QList<QJsonObject>& entries)
{
    QJsonArray array;
    for (const QJsonObject& entry : entries)
        array.append(entry);
    return json(QJsonObject{{u"translations"_s, array}});
}

QByteArray oneVerseFile(const QString& text)
{
    return booksFile({book(u"John"_s, {{}, {}, {u"a"_s, text}})});
}

QStringList ids(const QList<BibleTranslation>& rows)
{
    QStringList result;
    for (const BibleTranslation& row : rows)
        result.append(row.id);
    return result;
}

const BibleTranslation* row(const BibleService& service, const QString& id)
{
    for (const BibleTranslation& translation : service.translations()) {
        if (translation.id == id)
            return &translation;
    }
    return nullptr;
}

const QString kJohn316 = u"For God so loved the world, that he gave his only begotten Son, that "
                         u"whosoever believeth in him should not perish, but have everlasting life."_s;

} // namespace

class BibleTextsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { test::useKelvanePaths(); }

    void translationLayouts_data();
    void translationLayouts();
    void positionalNaming_data();
    void positionalNaming();
    void boundedFiles();
    void catalogueRules();
    void folderOrderAndPrecedence();
    void reservedAndHiddenNames();
    void constructionFallbacks();
    void choosingTranslations();
    void search();
    void onlineRegistration();
    void chapterCache();
    void hostileCacheNames_data();
    void hostileCacheNames();
    void convertedKingJames();
};

void BibleTextsTest::translationLayouts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<Verses>("verses"); // all of them
    QTest::addColumn<Lengths>("lengths"); // all of them

    const QByteArray books = booksFile({book(u"john"_s, {{u"a"_s}, {u"b1"_s, u"b2"_s}}),
                                        book(u" Psalm "_s, {{u"p"_s}})});
    const Verses booksVerses{{u"John|1|1"_s, u"a"_s}, {u"John|2|1"_s, u"b1"_s},
                             {u"John|2|2"_s, u"b2"_s}, {u"Psalms|1|1"_s, u"p"_s}};
    const Lengths booksLengths{{u"John|1"_s, 1}, {u"John|2"_s, 2}, {u"Psalms|1"_s, 1}};
    QTest::newRow("books") << books << true << booksVerses << booksLengths;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + books << true << booksVerses << booksLengths;
    QTest::newRow("top-level array, named by its names")
        << json(QJsonArray{book(u"john"_s, {{u"a"_s}}), book(u"Jude"_s, {{u"b"_s}})}) << true
        << Verses{{u"John|1|1"_s, u"a"_s}, {u"Jude|1|1"_s, u"b"_s}}
        << Lengths{{u"John|1"_s, 1}, {u"Jude|1"_s, 1}};
    QTest::newRow("top-level array, an unknown name: by position")
        << json(QJsonArray{book(u"john"_s, {{u"a"_s}}), book(u"Judas"_s, {{u"b"_s}})}) << true
        << Verses{{u"Genesis|1|1"_s, u"a"_s}, {u"Exodus|1|1"_s, u"b"_s}}
        << Lengths{{u"Genesis|1"_s, 1}, {u"Exodus|1"_s, 1}};
    QTest::newRow("simplified text")
        << booksFile({book(u"Ruth"_s, {{u"  two \t  words\n "_s}})}) << true
        << Verses{{u"Ruth|1|1"_s, u"two words"_s}} << Lengths{{u"Ruth|1"_s, 1}};
    QTest::newRow("non-text verse and chapter elements")
        << QByteArray(R"({"books":[{"name":"Jude","chapters":[[7,"b"],"x"]}]})") << true
        << Verses{{u"Jude|1|1"_s, QString()}, {u"Jude|1|2"_s, u"b"_s}} << Lengths{{u"Jude|1"_s, 2}};
    QTest::newRow("unknown book beyond the table is skipped")
        << booksFile([] {
               QJsonArray list = numberedBooks(canonicalNames().mid(0, 3));
               for (int i = 3; i < 70; ++i)
                   list.append(book(u"Genesis"_s, {}));
               list.append(book(u"Nowhere"_s, {{u"lost"_s}}));
               return list;
           }())
        << true
        << Verses{{u"Genesis|1|1"_s, u"element 0"_s}, {u"Exodus|1|1"_s, u"element 1"_s},
                  {u"Leviticus|1|1"_s, u"element 2"_s}}
        << Lengths{{u"Genesis|1"_s, 1}, {u"Exodus|1"_s, 1}, {u"Leviticus|1"_s, 1}};

    const QByteArray verseList = "{\"verses\":[" + verseEntry(u"Romans"_s, 8, 28, u"  kept  "_s) + ','
        + verseEntry(u"romans"_s, 8, 30, u"highest"_s) + ','
        + verseEntry(u"Romans"_s, 0, 1, u"chapter 0"_s) + ','
        + verseEntry(u"Romans"_s, 8, QJsonValue::Undefined, u"no verse"_s) + ','
        + verseEntry(u"Romans"_s, u"8"_s, 2, u"chapter as text"_s) + ','
        + verseEntry(u"Romans"_s, 8.5, 2, u"fractional chapter"_s) + ','
        + verseEntry(u"Romans"_s, 8, -3, u"negative verse"_s) + ','
        + verseEntry(u"Romanz"_s, 8, 1, u"unknown book"_s) + ','
        + verseEntry(QJsonValue::Undefined, 8, 1, u"no book"_s) + ",7]}";
    QTest::newRow("verses, skipped entries, highest verse as length")
        << verseList << true
        << Verses{{u"Romans|8|28"_s, u"kept"_s}, {u"Romans|8|30"_s, u"highest"_s}}
        << Lengths{{u"Romans|8"_s, 30}};
    QTest::newRow("books wins over verses")
        << QByteArray(R"({"verses":[{"book_name":"Ruth","chapter":1,"verse":1,"text":"v"}],)"
                      R"("books":[{"name":"Jude","chapters":[["b"]]}]})")
        << true << Verses{{u"Jude|1|1"_s, u"b"_s}} << Lengths{{u"Jude|1"_s, 1}};

    QTest::newRow("neither key") << QByteArray(R"({"bible":[]})") << false << Verses() << Lengths();
    QTest::newRow("books not an array")
        << QByteArray(R"({"books":{"name":"John"}})") << false << Verses() << Lengths();
    QTest::newRow("not JSON") << QByteArray("{\"books\":[") << false << Verses() << Lengths();
    QTest::newRow("invalid UTF-8")
        << QByteArray("{\"books\":[{\"name\":\"John\",\"chapters\":[[\"a\xC0\xAF\"]]}]}") << false
        << Verses() << Lengths();
    QTest::newRow("empty") << QByteArray() << false << Verses() << Lengths();
    QTest::newRow("only a mark") << QByteArray("\xEF\xBB\xBF") << false << Verses() << Lengths();
}

void BibleTextsTest::translationLayouts()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, loads);
    QFETCH(Verses, verses);
    QFETCH(Lengths, lengths);

    BibleFolders folders;
    BibleFolders::write(folders.exeBible(), u"t.json"_s, bytes);
    const BibleService service;
    Verses readVerses;
    Lengths readLengths;
    QCOMPARE(service.readTranslationFile(folders.exeBible() + u"/t.json"_s, readVerses, readLengths),
             loads);
    QCOMPARE(readVerses, verses);
    QCOMPARE(readLengths, lengths);
}

void BibleTextsTest::positionalNaming_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Verses>("expected"); // a sample of the verses
    QTest::addColumn<int>("total");

    const QStringList canonical = canonicalNames();

    QStringList reversed = canonical;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("66 English names out of order: by name")
        << booksFile(numberedBooks(reversed))
        << Verses{{u"Revelation|1|1"_s, u"element 0"_s}, {u"Genesis|1|1"_s, u"element 65"_s},
                  {u"Psalms|1|1"_s, u"element 47"_s}} << 66;
    QTest::newRow("66 distinct names in other forms: by name")
        << booksFile(numberedBooks([&] {
               QStringList names = reversed;
               names[0] = u"the revelation"_s;
               names[65] = u" GENESIS "_s;
               return names;
           }()))
        << Verses{{u"Revelation|1|1"_s, u"element 0"_s}, {u"Genesis|1|1"_s, u"element 65"_s}} << 66;

    QStringList foreign;
    for (int i = 0; i < 66; ++i)
        foreign.append(u"Libro %1"_s.arg(i));
    QTest::newRow("66 foreign names: by position")
        << booksFile(numberedBooks(foreign))
        << Verses{{u"Genesis|1|1"_s, u"element 0"_s}, {u"Revelation|1|1"_s, u"element 65"_s},
                  {u"John|1|1"_s, u"element 42"_s}} << 66;

    QStringList oneRepeated = reversed;
    oneRepeated[1] = u"Revelation"_s; // two Revelations, no Jude
    QTest::newRow("66 names with a repeat: by position")
        << booksFile(numberedBooks(oneRepeated))
        << Verses{{u"Genesis|1|1"_s, u"element 0"_s}, {u"Revelation|1|1"_s, u"element 65"_s}} << 66;

    QStringList oneForeign = reversed;
    oneForeign[0] = u"Apocalipsis"_s;
    QTest::newRow("66 names, one unknown: by position")
        << booksFile(numberedBooks(oneForeign))
        << Verses{{u"Genesis|1|1"_s, u"element 0"_s}, {u"Revelation|1|1"_s, u"element 65"_s}} << 66;

    QStringList sixtyFive = canonical.mid(1);
    sixtyFive[3] = u"Unknown"_s; // position 3 is Numbers, which element 2 already named
    QTest::newRow("65 elements: by name, an unknown one by position, replacing")
        << booksFile(numberedBooks(sixtyFive))
        << Verses{{u"Exodus|1|1"_s, u"element 0"_s}, {u"Numbers|1|1"_s, u"element 3"_s},
                  {u"Revelation|1|1"_s, u"element 64"_s}} << 64;

    QTest::newRow("top-level array of 66 English names out of order: by name")
        << json(numberedBooks(reversed))
        << Verses{{u"Revelation|1|1"_s, u"element 0"_s}, {u"Genesis|1|1"_s, u"element 65"_s}} << 66;

    QJsonArray sixtySeven = numberedBooks(foreign);
    sixtySeven.append(book(u"john"_s, {{}, {u"merged"_s}}));
    sixtySeven.append(book(u"Extra"_s, {{u"dropped"_s}}));
    QTest::newRow("top-level array of 68: by position, the 67th and 68th by own name")
        << json(sixtySeven)
        << Verses{{u"Genesis|1|1"_s, u"element 0"_s}, {u"Revelation|1|1"_s, u"element 65"_s},
                  {u"John|1|1"_s, u"element 42"_s}, {u"John|2|1"_s, u"merged"_s}} << 67;
}

void BibleTextsTest::positionalNaming()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Verses, expected);
    QFETCH(int, total);

    Verses verses;
    Lengths lengths;
    QVERIFY(readTranslationBytes(bytes, verses, lengths));
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(verses.value(it.key()), it.value());
    // Each element was filed under a book of its own: none overwrote another.
    QCOMPARE(verses.size(), total);
    QVERIFY(!verses.values().contains(u"dropped"_s));
}

void BibleTextsTest::boundedFiles()
{
    BibleFolders folders;
    // Sparse files: the size is refused before anything is read.
    const QString big = folders.exeBible() + u"/big.json"_s;
    BibleFolders::write(folders.exeBible(), u"big.json"_s, oneVerseFile(u"x"_s));
    QVERIFY(QFile::resize(big, kMaxTranslationFileBytes + 1));
    Verses verses;
    Lengths lengths;
    const BibleService probe;
    QVERIFY(!probe.readTranslationFile(big, verses, lengths));
    QVERIFY(QFile::resize(big, 0));
    const QByteArray padded = oneVerseFile(u"fits"_s).leftJustified(kMaxTranslationFileBytes, ' ');
    BibleFolders::write(folders.exeBible(), u"big.json"_s, padded);
    QVERIFY(probe.readTranslationFile(big, verses, lengths));
    QCOMPARE(verses.value(u"John|3|2"_s), u"fits"_s);

    // A catalogue just over its bound names nothing; one at the bound does.
    const QByteArray entry = catalogue({{{u"data_file"_s, u"big.json"_s}, {u"display_name"_s, u"Big"_s}}});
    BibleFolders::write(folders.exeBible(), u"translations.json"_s,
                        entry.leftJustified(kMaxSmallBibleFileBytes + 1, ' '));
    QCOMPARE(BibleService().translations().first().name, u"BIG"_s);
    BibleFolders::write(folders.exeBible(), u"translations.json"_s,
                        entry.leftJustified(kMaxSmallBibleFileBytes, ' '));
    QCOMPARE(BibleService().translations().first().name, u"Big"_s);

    // A cache file over its bound is not cached.
    const QString cached = BibleService::cacheFilePath(u"esv"_s, u"Jude"_s, 1);
    BibleFolders::write(QFileInfo(cached).absolutePath(), QFileInfo(cached).fileName(),
                        QByteArray(R"(["v"])").leftJustified(kMaxSmallBibleFileBytes + 1, ' '));
    BibleService service;
    QVERIFY(!service.loadCachedChapter(u"esv"_s, u"Jude"_s, 1));
    BibleFolders::write(QFileInfo(cached).absolutePath(), QFileInfo(cached).fileName(),
                        QByteArray(R"(["v"])").leftJustified(kMaxSmallBibleFileBytes, ' '));
    QVERIFY(service.loadCachedChapter(u"esv"_s, u"Jude"_s, 1));
}

void BibleTextsTest::catalogueRules()
{
    BibleFolders folders;
    const QByteArray verse = oneVerseFile(u"v"_s);
    BibleFolders::write(folders.appBibles(), u"kjv.json"_s, verse);
    BibleFolders::write(folders.appBibles(), u"web.2020.json"_s, verse);
    BibleFolders::write(folders.appBibles(), u"bare.json"_s, verse);
    BibleFolders::write(folders.appBibles(), u"dup.json"_s, verse);
    BibleFolders::write(folders.appBibles(), u"holder.json"_s, verse);
    BibleFolders::write(folders.appBibles(), u"licence.json"_s, verse);
    BibleFolders::write(folders.appBibles(), u"later.json"_s, verse);
    BibleFolders::write(folders.appBibles(), u"plain.json"_s, verse);
    BibleFolders::write(folders.appBibles(), u"translations.json"_s,
                        catalogue({
                            {{u"data_file"_s, u"KJV.json"_s}, {u"display_name"_s, u"Authorised"_s},
                             {u"copyright_holder"_s, u"A"_s}, {u"license"_s, u"B"_s}},
                            {{u"data_file"_s, u"web.2020.json"_s}, {u"display_name"_s, u"World"_s}},
                            {{u"data_file"_s, u"bare.json"_s}},
                            {{u"data_file"_s, u"dup.json"_s}, {u"display_name"_s, u"First"_s},
                             {u"license"_s, u"L1"_s}},
                            {{u"data_file"_s, u"DUP.json"_s}, {u"display_name"_s, u"Second"_s},
                             {u"license"_s, u"L2"_s}},
                            {{u"data_file"_s, u"holder.json"_s}, {u"display_name"_s, u"Holder"_s},
                             {u"copyright_holder"_s, u"A"_s}},
                            {{u"data_file"_s, u"licence.json"_s}, {u"display_name"_s, u"Licence"_s},
                             {u"license"_s, u"B"_s}},
                            {{u"data_file"_s, u".json"_s}, {u"display_name"_s, u"No id"_s}},
                            {{u"display_name"_s, u"No file"_s}},
                            {{u"data_file"_s, u"gone.json"_s}, {u"display_name"_s, u"Gone"_s},
                             {u"license"_s, u"G"_s}},
                        }));
    // A later folder's catalogue still names a file of an earlier folder, but cannot rename
    // what an earlier catalogue named.
    BibleFolders::write(folders.exeBible(), u"translations.json"_s,
                        catalogue({{{u"data_file"_s, u"later.json"_s}, {u"display_name"_s, u"Later"_s}},
                                   {{u"data_file"_s, u"kjv.json"_s}, {u"display_name"_s, u"Other"_s}}}));
    BibleFolders::write(folders.resources(), u"translations.json"_s, "{\"translations\":[");

    BibleService service;
    QCOMPARE(service.currentTranslation(), u"kjv"_s);
    QCOMPARE(service.currentTranslationLabel(), u"Authorised"_s);

    struct Expected {
        QString id, name, attribution;
    };
    const QList<Expected> expected = {
        {u"bare"_s, QString(), QString()},
        {u"kjv"_s, u"Authorised"_s, u"A \u00B7 B"_s},
        {u"dup"_s, u"First"_s, u"L1"_s},
        {u"holder"_s, u"Holder"_s, u"A"_s},
        {u"later"_s, u"Later"_s, QString()},
        {u"licence"_s, u"Licence"_s, u"B"_s},
        {u"plain"_s, u"PLAIN"_s, QString()},
        {u"web.2020"_s, u"WEB.2020"_s, QString()},
    };
    QCOMPARE(service.translations().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const BibleTranslation& translation = service.translations()[i];
        QCOMPARE(translation.id, expected[i].id);
        QCOMPARE(translation.name, expected[i].name);
        QCOMPARE(translation.attribution, expected[i].attribution);
        QCOMPARE(translation.language, QString());
        QVERIFY(!translation.online);
        QCOMPARE(service.translationAttribution(translation.id), expected[i].attribution);
    }
    // The catalogue names ids without a file too, without making them available.
    QCOMPARE(service.translationAttribution(u"web"_s), QString());
    QCOMPARE(service.translationAttribution(u"gone"_s), u"G"_s);
    QVERIFY(!service.setCurrentTranslation(u"gone"_s));

    // A file added later is found by a rescan and carries its catalogue attribution.
    BibleFolders::write(folders.upResources(), u"gone.json"_s, verse);
    QVERIFY(service.rescanTranslations());
    QVERIFY(!service.rescanTranslations());
    QCOMPARE(row(service, u"gone"_s)->name, u"Gone"_s);
    QCOMPARE(row(service, u"gone"_s)->attribution, u"G"_s);
    QCOMPARE(service.translations()[3].id, u"gone"_s); // sorted among the rest
    QVERIFY(service.setCurrentTranslation(u"GONE"_s));
}

void BibleTextsTest::folderOrderAndPrecedence()
{
    BibleFolders folders;
    QCOMPARE(BibleService::bibleFolders(),
             (QStringList{BibleFolders::appData() + u"/Bibles"_s, folders.executable + u"/Bible"_s,
                          folders.executable + u"/../Resources/Bible"_s,
                          folders.executable + u"/../../resources/Bible"_s}));
    QVERIFY(BibleFolders::appData().contains(u"Morvath/Kelvane"_s));

    // The same id in every folder: the first folder wins, whatever the capitalisation.
    BibleFolders::write(folders.upResources(), u"niv.json"_s, oneVerseFile(u"fourth"_s));
    BibleFolders::write(folders.resources(), u"niv.json"_s, oneVerseFile(u"third"_s));
    BibleFolders::write(folders.exeBible(), u"NIV.json"_s, oneVerseFile(u"second"_s));
    QCOMPARE(BibleService().verseText(u"John"_s, 3, 2), u"second"_s);
    BibleFolders::write(folders.appBibles(), u"niv.json"_s, oneVerseFile(u"first"_s));
    BibleService service;
    QCOMPARE(service.verseText(u"John"_s, 3, 2), u"first"_s);
    QCOMPARE(ids(service.translations()), QStringList{u"niv"_s});
    // Each later folder still offers its own ids.
    BibleFolders::write(folders.upResources(), u"asv.json"_s, oneVerseFile(u"asv"_s));
    QCOMPARE(ids(BibleService().translations()), (QStringList{u"asv"_s, u"niv"_s}));
}

void BibleTextsTest::reservedAndHiddenNames()
{
    BibleFolders folders;
    BibleFolders::write(folders.exeBible(), u"Translations.json"_s, oneVerseFile(u"t"_s));
    BibleFolders::write(folders.appBibles(), u"Cross-References.json"_s, oneVerseFile(u"c"_s));
    BibleFolders::write(folders.exeBible(), u".hidden.json"_s, oneVerseFile(u"h"_s));
    BibleFolders::write(folders.exeBible(), u"notes.txt"_s, oneVerseFile(u"n"_s));
    QVERIFY(QDir().mkpath(folders.exeBible() + u"/folder.json"_s));
    BibleService service;
    QCOMPARE(ids(service.translations()), QStringList{u"kjv"_s});
    QCOMPARE(service.verseText(u"John"_s, 3, 16), kJohn316);
    QVERIFY(!service.rescanTranslations());
}

void BibleTextsTest::constructionFallbacks()
{
    BibleFolders folders;
    {
        BibleService service;
        QCOMPARE(service.currentTranslation(), u"kjv"_s);
        QCOMPARE(service.translations().size(), 1);
        const BibleTranslation& only = service.translations().first();
        QCOMPARE(only.id, u"kjv"_s);
        QCOMPARE(only.name, u"King James Version"_s);
        QCOMPARE(only.language, u"en"_s);
        QCOMPARE(only.attribution, QString());
        QVERIFY(!only.online);
        QCOMPARE(service.verseText(u"John"_s, 3, 16), kJohn316);
        QCOMPARE(service.verseCount(u"John"_s, 3), 36);
        QCOMPARE(service.verseText(u"John"_s, 3, 17),
                 u"[John 3:17 \u2014 not available in King James Version]"_s);
        // The placeholder is text, not a verse the translation holds.
        QVERIFY(service.hasVerse(u"John"_s, 3, 16));
        QVERIFY(!service.hasVerse(u"John"_s, 3, 17));
        QVERIFY(!service.hasVerse(u"john"_s, 3, 16));
        QCOMPARE(service.verseCount(u"John"_s, 4), 0);
        QCOMPARE(service.verseCount(u"Psalms"_s, 23), 6);
        QCOMPARE(service.verseCount(u"Genesis"_s, 1), 31);
        QCOMPARE(service.verseCount(u"Philippians"_s, 4), 23);
        QCOMPARE(service.verseCount(u"Romans"_s, 8), 39);
        QCOMPARE(service.chapterCount(u"Psalms"_s), 150);
        QCOMPARE(service.chapterCount(u"psalms"_s), 0);
        QCOMPARE(service.books().size(), 66);
        QCOMPARE(service.bookIndex(u"John"_s), 42);
        QCOMPARE(service.bookIndex(u"john"_s), 999);
        QCOMPARE(service.normalizeBookName(u" canticles "_s), u"Song of Solomon"_s);
        QCOMPARE(BibleService::bookCode(u"Song of Solomon"_s), u"SNG"_s);
        QCOMPARE(BibleService::verseKey(u"John"_s, 3, 16), u"John|3|16"_s);
    }

    // One loadable file and no kjv.json: it becomes current.
    BibleFolders::write(folders.exeBible(), u"niv.json"_s, oneVerseFile(u"niv text"_s));
    {
        BibleService service;
        QCOMPARE(service.currentTranslation(), u"niv"_s);
        QCOMPARE(service.currentTranslationLabel(), u"NIV"_s);
        QCOMPARE(service.verseText(u"John"_s, 3, 2), u"niv text"_s);
        QCOMPARE(service.verseText(u"John"_s, 3, 16),
                 u"[John 3:16 \u2014 not available in NIV]"_s);
    }

    // That one file unusable: the sample stands in, the list keeps only the file's row.
    BibleFolders::write(folders.exeBible(), u"niv.json"_s, R"({"books":[]})");
    {
        BibleService service;
        QCOMPARE(service.currentTranslation(), u"kjv"_s);
        QCOMPARE(ids(service.translations()), QStringList{u"niv"_s});
        QCOMPARE(service.verseText(u"John"_s, 3, 16), kJohn316);
        QCOMPARE(service.currentTranslationLabel(), u"King James Version"_s);
        QVERIFY(!service.setCurrentTranslation(u"niv"_s));
        QVERIFY(service.setCurrentTranslation(u"KJV"_s));
    }

    // kjv.json among several stays current whatever the names.
    BibleFolders::write(folders.exeBible(), u"aaa.json"_s, oneVerseFile(u"a"_s));
    BibleFolders::write(folders.exeBible(), u"kjv.json"_s, oneVerseFile(u"kjv text"_s));
    BibleFolders::write(folders.exeBible(), u"translations.json"_s,
                        catalogue({{{u"data_file"_s, u"kjv.json"_s}, {u"display_name"_s, u"Zzz"_s}}}));
    {
        BibleService service;
        QCOMPARE(service.currentTranslation(), u"kjv"_s);
        QCOMPARE(service.verseText(u"John"_s, 3, 2), u"kjv text"_s);
        QCOMPARE(ids(service.translations()), (QStringList{u"aaa"_s, u"niv"_s, u"kjv"_s}));
    }

    // An unusable kjv.json: the sample under "kjv" once more, the rows unchanged.
    BibleFolders::write(folders.exeBible(), u"kjv.json"_s, "not json");
    {
        BibleService service;
        QCOMPARE(service.currentTranslation(), u"kjv"_s);
        QCOMPARE(service.verseText(u"John"_s, 3, 16), kJohn316);
        QCOMPARE(service.currentTranslationLabel(), u"King James Version"_s);
        QCOMPARE(service.translations().size(), 3);
    }
}

void BibleTextsTest::choosingTranslations()
{
    BibleFolders folders;
    BibleFolders::write(folders.exeBible(), u"kjv.json"_s, oneVerseFile(u"kjv text"_s));
    BibleFolders::write(folders.exeBible(), u"asv.json"_s,
                        booksFile({book(u"John"_s, {{u"asv one"_s}})}));
    BibleFolders::write(folders.exeBible(), u"bad.json"_s, "[]");
    BibleService service;
    QVERIFY(service.setCurrentTranslation(u"KJV"_s));
    QVERIFY(!service.setCurrentTranslation(u"nothing"_s));
    QVERIFY(!service.setCurrentTranslation(u"bad"_s));
    QCOMPARE(service.currentTranslation(), u"kjv"_s);

    // Other translations load on first use, by the id as passed.
    QCOMPARE(service.verseTextIn(u"asv"_s, u"John"_s, 1, 1), u"asv one"_s);
    QCOMPARE(service.verseTextIn(u"ASV"_s, u"John"_s, 1, 1), QString());
    QCOMPARE(service.verseTextIn(u"asv"_s, u"John"_s, 1, 2), QString());
    QCOMPARE(service.verseTextIn(u"bad"_s, u"John"_s, 1, 1), QString());
    QVERIFY(service.hasChapter(u"asv"_s, u"John"_s, 1));
    QVERIFY(!service.hasChapter(u"asv"_s, u"John"_s, 2));
    QVERIFY(!service.hasChapter(u"nothing"_s, u"John"_s, 1));
    QVERIFY(!service.needsOnlineChapter(u"Jude"_s, 1));

    QVERIFY(service.setCurrentTranslation(u"Asv"_s));
    QCOMPARE(service.currentTranslation(), u"asv"_s);
    QCOMPARE(service.verseText(u"John"_s, 1, 1), u"asv one"_s);
    QCOMPARE(service.verseCount(u"John"_s, 1), 1);
}

void BibleTextsTest::search()
{
    BibleFolders folders;
    {
        const BibleService sample;
        const QList<BibleSearchHit> hits = sample.search(u"  LOVED "_s, 200);
        QCOMPARE(hits.size(), 1);
        QCOMPARE(hits[0].book, u"John"_s);
        QCOMPARE(hits[0].chapter, 3);
        QCOMPARE(hits[0].verse, 16);
        QCOMPARE(hits[0].reference, u"John 3:16"_s);
        QCOMPARE(hits[0].text, kJohn316);
        QVERIFY(sample.search(QString(), 200).isEmpty());
        QVERIFY(sample.search(u" \t "_s, 200).isEmpty());
        QVERIFY(sample.search(u"loved"_s, 0).isEmpty());
        QVERIFY(sample.search(u"loved"_s, -1).isEmpty());
        QCOMPARE(sample.search(u"god"_s, 200).size(), 3);
    }

    // Canonical order whatever the file's order; chapters and verses compared as numbers.
    const QByteArray verses = "{\"verses\":[" + verseEntry(u"Romans"_s, 12, 1, u"grace twelve"_s) + ','
        + verseEntry(u"Romans"_s, 8, 28, u"grace eight"_s) + ','
        + verseEntry(u"Romans"_s, 8, 3, u"Grace three"_s) + ','
        + verseEntry(u"John"_s, 21, 25, u"GRACE john"_s) + ','
        + verseEntry(u"Genesis"_s, 50, 1, u"no match"_s) + ']' + '}';
    BibleFolders::write(folders.exeBible(), u"kjv.json"_s, verses);
    const BibleService service;
    QStringList references;
    for (const BibleSearchHit& hit : service.search(u"grace"_s, 200))
        references.append(hit.reference);
    QCOMPARE(references, (QStringList{u"John 21:25"_s, u"Romans 8:3"_s, u"Romans 8:28"_s,
                                      u"Romans 12:1"_s}));
    references.clear();
    for (const BibleSearchHit& hit : service.search(u"grace"_s, 2))
        references.append(hit.reference);
    QCOMPARE(references, (QStringList{u"John 21:25"_s, u"Romans 8:3"_s}));
}

void BibleTextsTest::onlineRegistration()
{
    BibleFolders folders;
    BibleFolders::write(folders.exeBible(), u"niv.json"_s, oneVerseFile(u"niv"_s));
    BibleFolders::write(folders.exeBible(), u"translations.json"_s,
                        catalogue({{{u"data_file"_s, u"niv.json"_s}, {u"display_name"_s, u"New International"_s}}}));
    BibleService service;

    const OnlineTranslation esv{u"ESV"_s, u"r1"_s, u"esv"_s, u"key"_s, u"English Standard"_s, u"(c) Crossway"_s};
    const OnlineTranslation niv{u"NIV"_s, u"r2"_s, u"apibible"_s, u"key"_s, u"Online NIV"_s, u"c"_s};
    const OnlineTranslation unnamed{u"Abc"_s, u"r3"_s, u"apibible"_s, u"key"_s, QString(), QString()};
    const OnlineTranslation empty{QString(), u"r4"_s, u"apibible"_s, u"key"_s, u"Empty"_s, QString()};
    const OnlineTranslation esvAgain{u"esv"_s, u"r5"_s, u"apibible"_s, u"key"_s, u"Again"_s, QString()};
    service.setOnlineTranslations({esv, niv, unnamed, empty, esvAgain});

    QCOMPARE(ids(service.translations()), (QStringList{u"abc"_s, u"esv"_s, u"niv"_s}));
    const BibleTranslation* esvRow = row(service, u"esv"_s);
    QCOMPARE(esvRow->name, u"English Standard"_s);
    QCOMPARE(esvRow->language, QString());
    QCOMPARE(esvRow->attribution, u"(c) Crossway"_s);
    QVERIFY(esvRow->online);
    QCOMPARE(row(service, u"abc"_s)->name, u"ABC"_s);
    QCOMPARE(row(service, u"niv"_s)->name, u"New International"_s);
    QVERIFY(!row(service, u"niv"_s)->online);
    QVERIFY(service.isOnlineTranslation(u"esv"_s));
    QVERIFY(!service.isOnlineTranslation(u"ESV"_s));
    QVERIFY(!service.isOnlineTranslation(u"niv"_s));
    QCOMPARE(service.onlineTranslation(u"esv"_s).remoteId, u"r1"_s);
    QCOMPARE(service.onlineTranslation(u"niv"_s).remoteId, QString());
    QCOMPARE(service.translationAttribution(u"esv"_s), u"(c) Crossway"_s);

    // An online current translation: nothing loads, chapters are wanted from the network.
    QVERIFY(service.setCurrentTranslation(u"ESV"_s));
    QCOMPARE(service.currentTranslationLabel(), u"English Standard"_s);
    QVERIFY(service.needsOnlineChapter(u"John"_s, 3));
    QVERIFY(!service.hasChapter(u"esv"_s, u"John"_s, 3));
    service.markChapterMissing(u"esv"_s, u"John"_s, 3);
    QVERIFY(service.isChapterMissing(u"esv"_s, u"John"_s, 3));
    QVERIFY(!service.isChapterMissing(u"esv"_s, u"John"_s, 4));
    service.clearChapterMissing(u"esv"_s, u"John"_s, 3);
    QVERIFY(!service.isChapterMissing(u"esv"_s, u"John"_s, 3));
    service.storeOnlineChapter(u"esv"_s, u"John"_s, 3, {u"one"_s, u"two"_s});
    QVERIFY(!service.needsOnlineChapter(u"John"_s, 3));
    QVERIFY(service.hasChapter(u"esv"_s, u"John"_s, 3));
    QCOMPARE(service.verseText(u"John"_s, 3, 2), u"two"_s);
    service.markChapterMissing(u"esv"_s, u"John"_s, 4);

    // Registering again starts afresh.
    service.setOnlineTranslations({unnamed});
    QCOMPARE(ids(service.translations()), (QStringList{u"abc"_s, u"niv"_s}));
    QVERIFY(!service.isChapterMissing(u"esv"_s, u"John"_s, 4));

    service.clearOnlineTranslations();
    QCOMPARE(ids(service.translations()), QStringList{u"niv"_s});
    QVERIFY(!service.isOnlineTranslation(u"abc"_s));
    QCOMPARE(service.onlineTranslation(u"abc"_s).code, QString());
    // The current id stays, its chapters gone; names and attributions recorded stay.
    QCOMPARE(service.currentTranslation(), u"esv"_s);
    QCOMPARE(service.verseCount(u"John"_s, 3), 0);
    QCOMPARE(service.verseText(u"John"_s, 3, 2),
             u"[John 3:2 \u2014 not available in English Standard]"_s);
    QCOMPARE(service.translationAttribution(u"esv"_s), u"(c) Crossway"_s);
    QVERIFY(!service.needsOnlineChapter(u"John"_s, 3));
    QVERIFY(!service.setCurrentTranslation(u"abc"_s));
}

void BibleTextsTest::chapterCache()
{
    BibleFolders folders;
    const QString folder = BibleService::cacheDirectory();
    QCOMPARE(folder, BibleFolders::appData() + u"/BibleCache"_s);
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(BibleService::cacheFilePath(u"kjv"_s, u"1 John"_s, 3), folder + u"/kjv__1_John__3.json"_s);
    QVERIFY(QFileInfo(folder).isDir()); // made again by computing a path
    QCOMPARE(BibleService::cacheFilePath(u"esv"_s, u"Song of Solomon"_s, 2),
             folder + u"/esv__Song_of_Solomon__2.json"_s);
    QCOMPARE(BibleService::cacheFilePath(u"web.2020"_s, u"Jude"_s, 1), folder + u"/web.2020__Jude__1.json"_s);

    BibleService first;
    first.storeOnlineChapter(u"esv"_s, u"Jude"_s, 1, {});
    QCOMPARE(test::filesBelow(folder), QStringList());
    QVERIFY(!first.hasChapter(u"esv"_s, u"Jude"_s, 1));

    const QStringList texts{u"  one  spaced "_s, u"two"_s, u"three"_s};
    first.storeOnlineChapter(u"esv"_s, u"Jude"_s, 1, texts);
    QCOMPARE(test::filesBelow(folder), QStringList{u"esv__Jude__1.json"_s});
    QVERIFY(first.loadCachedChapter(u"esv"_s, u"Jude"_s, 1)); // already in memory
    QCOMPARE(first.verseTextIn(u"esv"_s, u"Jude"_s, 1, 1), u"one spaced"_s);
    QVERIFY(first.hasChapter(u"esv"_s, u"Jude"_s, 1));

    BibleService second;
    QVERIFY(!second.loadCachedChapter(u"esv"_s, u"Jude"_s, 2));
    QVERIFY(second.loadCachedChapter(u"esv"_s, u"Jude"_s, 1));
    QCOMPARE(second.verseTextIn(u"esv"_s, u"Jude"_s, 1, 1), u"  one  spaced "_s);
    QCOMPARE(second.verseTextIn(u"esv"_s, u"Jude"_s, 1, 3), u"three"_s);
    QVERIFY(second.hasChapter(u"esv"_s, u"Jude"_s, 1));
    QVERIFY(second.setCurrentTranslation(u"esv"_s)); // its tables now exist
    QCOMPARE(second.verseCount(u"Jude"_s, 1), 3);

    // Damaged, empty or mistyped cache files are not cached.
    const QList<QByteArray> unusable{"", "[]", "{\"a\":1}", "[\"open", "\"text\"", "[\"\xFF\"]"};
    for (const QByteArray& bytes : unusable) {
        BibleFolders::write(folder, u"esv__Jude__2.json"_s, bytes);
        QVERIFY2(!BibleService().loadCachedChapter(u"esv"_s, u"Jude"_s, 2), bytes.constData());
    }
    BibleFolders::write(folder, u"esv__Jude__2.json"_s, R"([1,"b"])");
    BibleService third;
    QVERIFY(third.loadCachedChapter(u"esv"_s, u"Jude"_s, 2));
    QCOMPARE(third.verseTextIn(u"esv"_s, u"Jude"_s, 2, 1), QString());
    QCOMPARE(third.verseTextIn(u"esv"_s, u"Jude"_s, 2, 2), u"b"_s);

    // A cache folder that cannot be made: the chapter is kept in memory all the same.
    QVERIFY(QDir(folder).removeRecursively());
    BibleFolders::write(BibleFolders::appData(), u"BibleCache"_s, "a file");
    BibleService blocked;
    blocked.storeOnlineChapter(u"esv"_s, u"Jude"_s, 1, texts);
    QCOMPARE(blocked.verseTextIn(u"esv"_s, u"Jude"_s, 1, 2), u"two"_s);
    QVERIFY(QFile::remove(BibleFolders::appData() + u"/BibleCache"_s));
}

void BibleTextsTest::hostileCacheNames_data()
{
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("book");
    QTest::addColumn<bool>("onDisk");

    QTest::newRow("parent path") << u"../x"_s << u"John"_s << true;
    QTest::newRow("slash") << u"a/b"_s << u"John"_s << true;
    QTest::newRow("drive") << u"c:"_s << u"John"_s << true;
    QTest::newRow("dot dot") << u".."_s << u"John"_s << true;
    QTest::newRow("dot") << u"."_s << u"John"_s << true;
    QTest::newRow("inner dot dot") << u"a..b"_s << u"John"_s << true;
    QTest::newRow("backslash") << u"a\\..\\b"_s << u"John"_s << true;
    QTest::newRow("300 characters") << QString(300, u'a') << u"1 John"_s << true;
    QTest::newRow("300 characters to encode") << QString(300, u'/') << u"1 John"_s << true;
    QTest::newRow("non-ASCII") << u"\u00E9\u4E2D\U0001F600"_s << u"Song of Solomon"_s << true;
    QTest::newRow("upper case") << u"ESV"_s << u"John"_s << true;
    QTest::newRow("empty") << QString() << u"John"_s << true;
    QTest::newRow("non-canonical book") << u"esv"_s << u"../../x"_s << false;
    QTest::newRow("lower-case book") << u"esv"_s << u"john"_s << false;
}

void BibleTextsTest::hostileCacheNames()
{
    QFETCH(QString, translation);
    QFETCH(QString, book);
    QFETCH(bool, onDisk);

    BibleFolders folders;
    // Every test-mode location lies below this one.
    const QString home = QDir::homePath() + u"/.qttest"_s;
    const QString cache = BibleService::cacheDirectory();
    const QStringList before = test::filesBelow(home);
    const QStringList rootBefore = test::filesBelow(folders.root.path());

    BibleService writer;
    writer.storeOnlineChapter(translation, book, 4, {u"first"_s, u"second"_s});
    QCOMPARE(writer.verseTextIn(translation, book, 4, 2), u"second"_s);

    const QStringList cached = test::filesBelow(cache);
    QCOMPARE(cached.size(), int(onDisk));
    for (const QString& name : cached) {
        QVERIFY2(!name.contains(u'/'), qPrintable(name));
        QVERIFY(name.toUtf8().size() <= 255);
    }
    QStringList after = test::filesBelow(home);
    QStringList added;
    for (const QString& path : after) {
        if (!before.contains(path))
            added.append(path);
    }
    const QString cacheRelative = QDir(home).relativeFilePath(cache);
    for (const QString& path : added)
        QVERIFY2(path.startsWith(cacheRelative + u'/'), qPrintable(path));
    QCOMPARE(test::filesBelow(folders.root.path()), rootBefore);

    BibleService reader;
    QCOMPARE(reader.loadCachedChapter(translation, book, 4), onDisk);
    if (onDisk)
        QCOMPARE(reader.verseTextIn(translation, book, 4, 1), u"first"_s);
    // A different id never reads this one's chapter.
    QVERIFY(!BibleService().loadCachedChapter(translation + u'x', book, 4));
    QDir(cache).removeRecursively();
}

void BibleTextsTest::convertedKingJames()
{
    BibleFolders folders;
    const BibleService sample;
    overrideExecutableFolder(QStringLiteral(KELVANE_APP_DIR));
    BibleService service;
    QCOMPARE(service.currentTranslation(), u"kjv"_s);
    QCOMPARE(service.currentTranslationLabel(), u"King James Version"_s);
    QCOMPARE(service.translationAttribution(u"kjv"_s), u"Public domain"_s);
    QCOMPARE(ids(service.translations()), QStringList{u"kjv"_s});
    QCOMPARE(service.translations().first().attribution, u"Public domain"_s);

    int chapters = 0;
    int verses = 0;
    for (const BibleBook& bookRow : service.books()) {
        for (int chapter = 1; chapter <= bookRow.chapters; ++chapter) {
            const int length = service.verseCount(bookRow.name, chapter);
            QVERIFY2(length > 0, qPrintable(bookRow.name));
            ++chapters;
            verses += length;
        }
        QCOMPARE(service.verseCount(bookRow.name, bookRow.chapters + 1), 0);
    }
    QCOMPARE(chapters, 1189);
    QCOMPARE(verses, 31102);
    QCOMPARE(service.verseText(u"Revelation"_s, 22, 21),
             u"The grace of our Lord Jesus Christ be with you all. Amen."_s);

    const struct {
        QString book;
        int chapter, verse;
    } samples[] = {{u"John"_s, 3, 16}, {u"Psalms"_s, 23, 1}, {u"Genesis"_s, 1, 1},
                   {u"Philippians"_s, 4, 13}, {u"Romans"_s, 8, 28}};
    for (const auto& verse : samples) {
        QCOMPARE(service.verseText(verse.book, verse.chapter, verse.verse),
                 sample.verseText(verse.book, verse.chapter, verse.verse));
        QCOMPARE(service.verseCount(verse.book, verse.chapter),
                 sample.verseCount(verse.book, verse.chapter));
    }
    QCOMPARE(service.search(u"so loved the world"_s, 200).first().reference, u"John 3:16"_s);
}

QTEST_GUILESS_MAIN(BibleTextsTest)
#include "tst_bibletexts.moc"
