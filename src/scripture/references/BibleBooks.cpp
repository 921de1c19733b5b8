#include "scripture/references/BibleBooks.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace ryx {

const std::array<BibleBook, 66> kBibleBooks = {
    BibleBook{u"Genesis"_s, 50},
    BibleBook{u"Exodus"_s, 40},
    BibleBook{u"Leviticus"_s, 27},
    BibleBook{u"Numbers"_s, 36},
    BibleBook{u"Deuteronomy"_s, 34},
    BibleBook{u"Joshua"_s, 24},
    BibleBook{u"Judges"_s, 21},
    BibleBook{u"Ruth"_s, 4},
    BibleBook{u"1 Samuel"_s, 31},
    BibleBook{u"2 Samuel"_s, 24},
    BibleBook{u"1 Kings"_s, 22},
    BibleBook{u"2 Kings"_s, 25},
    BibleBook{u"1 Chronicles"_s, 29},
    BibleBook{u"2 Chronicles"_s, 36},
    BibleBook{u"Ezra"_s, 10},
    BibleBook{u"Nehemiah"_s, 13},
    BibleBook{u"Esther"_s, 10},
    BibleBook{u"Job"_s, 42},
    BibleBook{u"Psalms"_s, 150},
    BibleBook{u"Proverbs"_s, 31},
    BibleBook{u"Ecclesiastes"_s, 12},
    BibleBook{u"Song of Solomon"_s, 8},
    BibleBook{u"Isaiah"_s, 66},
    BibleBook{u"Jeremiah"_s, 52},
    BibleBook{u"Lamentations"_s, 5},
    BibleBook{u"Ezekiel"_s, 48},
    BibleBook{u"Daniel"_s, 12},
    BibleBook{u"Hosea"_s, 14},
    BibleBook{u"Joel"_s, 3},
    BibleBook{u"Amos"_s, 9},
    BibleBook{u"Obadiah"_s, 1},
    BibleBook{u"Jonah"_s, 4},
    BibleBook{u"Micah"_s, 7},
    BibleBook{u"Nahum"_s, 3},
    BibleBook{u"Habakkuk"_s, 3},
    BibleBook{u"Zephaniah"_s, 3},
    BibleBook{u"Haggai"_s, 2},
    BibleBook{u"Zechariah"_s, 14},
    BibleBook{u"Malachi"_s, 4},
    BibleBook{u"Matthew"_s, 28},
    BibleBook{u"Mark"_s, 16},
    BibleBook{u"Luke"_s, 24},
    BibleBook{u"John"_s, 21},
    BibleBook{u"Acts"_s, 28},
    BibleBook{u"Romans"_s, 16},
    BibleBook{u"1 Corinthians"_s, 16},
    BibleBook{u"2 Corinthians"_s, 13},
    BibleBook{u"Galatians"_s, 6},
    BibleBook{u"Ephesians"_s, 6},
    BibleBook{u"Philippians"_s, 4},
    BibleBook{u"Colossians"_s, 4},
    BibleBook{u"1 Thessalonians"_s, 5},
    BibleBook{u"2 Thessalonians"_s, 3},
    BibleBook{u"1 Timothy"_s, 6},
    BibleBook{u"2 Timothy"_s, 4},
    BibleBook{u"Titus"_s, 3},
    BibleBook{u"Philemon"_s, 1},
    BibleBook{u"Hebrews"_s, 13},
    BibleBook{u"James"_s, 5},
    BibleBook{u"1 Peter"_s, 5},
    BibleBook{u"2 Peter"_s, 3},
    BibleBook{u"1 John"_s, 5},
    BibleBook{u"2 John"_s, 1},
    BibleBook{u"3 John"_s, 1},
    BibleBook{u"Jude"_s, 1},
    BibleBook{u"Revelation"_s, 22},
};

namespace {

// In the order of kBibleBooks.
const std::array<QString, 66> kBookCodes = {
    u"GEN"_s, u"EXO"_s, u"LEV"_s, u"NUM"_s, u"DEU"_s, u"JOS"_s, u"JDG"_s, u"RUT"_s, u"1SA"_s,
    u"2SA"_s, u"1KI"_s, u"2KI"_s, u"1CH"_s, u"2CH"_s, u"EZR"_s, u"NEH"_s, u"EST"_s, u"JOB"_s,
    u"PSA"_s, u"PRO"_s, u"ECC"_s, u"SNG"_s, u"ISA"_s, u"JER"_s, u"LAM"_s, u"EZK"_s, u"DAN"_s,
    u"HOS"_s, u"JOL"_s, u"AMO"_s, u"OBA"_s, u"JON"_s, u"MIC"_s, u"NAM"_s, u"HAB"_s, u"ZEP"_s,
    u"HAG"_s, u"ZEC"_s, u"MAL"_s, u"MAT"_s, u"MRK"_s, u"LUK"_s, u"JHN"_s, u"ACT"_s, u"ROM"_s,
    u"1CO"_s, u"2CO"_s, u"GAL"_s, u"EPH"_s, u"PHP"_s, u"COL"_s, u"1TH"_s, u"2TH"_s, u"1TI"_s,
    u"2TI"_s, u"TIT"_s, u"PHM"_s, u"HEB"_s, u"JAS"_s, u"1PE"_s, u"2PE"_s, u"1JN"_s, u"2JN"_s,
    u"3JN"_s, u"JUD"_s, u"REV"_s,
};

const QHash<QString, int>& nameIndex()
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> built;
        for (int i = 0; i < int(kBibleBooks.size()); ++i)
            built.insert(kBibleBooks[i].name, i);
        return built;
    }();
    return index;
}

const QHash<QString, QString>& alternativeNames()
{
    static const QHash<QString, QString> names = {
        {u"psalm"_s, u"Psalms"_s},
        {u"song of songs"_s, u"Song of Solomon"_s},
        {u"canticles"_s, u"Song of Solomon"_s},
        {u"revelation of john"_s, u"Revelation"_s},
        {u"the revelation"_s, u"Revelation"_s},
    };
    return names;
}

const QHash<QString, QString>& codesByName()
{
    static const QHash<QString, QString> codes = [] {
        QHash<QString, QString> built;
        for (int i = 0; i < int(kBibleBooks.size()); ++i)
            built.insert(kBibleBooks[i].name, kBookCodes[i]);
        return built;
    }();
    return codes;
}

} // namespace

QString normalizeBookName(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (nameIndex().contains(trimmed))
        return trimmed;
    for (const BibleBook& book : kBibleBooks) {
        if (trimmed.compare(book.name, Qt::CaseInsensitive) == 0)
            return book.name;
    }
    return alternativeNames().value(trimmed.toLower());
}

int bookIndex(const QString& book)
{
    return nameIndex().value(book, 999);
}

QString bookCode(const QString& book)
{
    return codesByName().value(book);
}

} // namespace ryx
