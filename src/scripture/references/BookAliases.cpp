#include "scripture/references/BookAliases.h"

#include "scripture/references/BibleBooks.h"
#include "scripture/references/CompiledPattern.h"

#include <QSet>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Aliases of each book, in the order of kBibleBooks; the first is the canonical name in
// lower case.
const std::array<QStringList, 66> kAliasesByBook = {{
    {u"genesis"_s, u"gen"_s, u"génesis"_s},
    {u"exodus"_s, u"exod"_s, u"exo"_s, u"éxodo"_s, u"exodo"_s},
    {u"leviticus"_s, u"lev"_s, u"levítico"_s, u"levitico"_s},
    {u"numbers"_s, u"num"_s, u"numb"_s, u"números"_s, u"numeros"_s, u"number"_s},
    {u"deuteronomy"_s, u"deut"_s, u"deu"_s, u"deuteronomio"_s},
    {u"joshua"_s, u"josh"_s, u"josué"_s, u"josue"_s},
    {u"judges"_s, u"judg"_s, u"jdg"_s, u"jueces"_s, u"judge"_s},
    {u"ruth"_s, u"rut"_s, u"root"_s},
    {u"1 samuel"_s, u"1samuel"_s, u"1st samuel"_s, u"first samuel"_s, u"i samuel"_s},
    {u"2 samuel"_s, u"2samuel"_s, u"2nd samuel"_s, u"second samuel"_s, u"ii samuel"_s},
    {u"1 kings"_s, u"1kings"_s, u"1st kings"_s, u"first kings"_s, u"i kings"_s, u"1 reyes"_s},
    {u"2 kings"_s, u"2kings"_s, u"2nd kings"_s, u"second kings"_s, u"ii kings"_s, u"2 reyes"_s},
    {u"1 chronicles"_s, u"1chronicles"_s, u"1 chron"_s, u"1chron"_s, u"1 crónicas"_s, u"1 cronicas"_s},
    {u"2 chronicles"_s, u"2chronicles"_s, u"2 chron"_s, u"2chron"_s, u"2 crónicas"_s, u"2 cronicas"_s},
    {u"ezra"_s, u"ésdras"_s, u"esdras"_s},
    {u"nehemiah"_s, u"neh"_s, u"nehemías"_s, u"nehemias"_s},
    {u"esther"_s, u"esth"_s, u"ester"_s},
    {u"job"_s},
    {u"psalms"_s, u"psalm"_s, u"psa"_s, u"salmos"_s, u"salmo"_s},
    {u"proverbs"_s, u"prov"_s, u"pro"_s, u"proverbios"_s, u"proverb"_s},
    {u"ecclesiastes"_s, u"eccl"_s, u"eccles"_s, u"ecc"_s, u"eclesiástes"_s, u"eclesiastes"_s},
    {u"song of solomon"_s, u"song of songs"_s, u"song"_s, u"sos"_s, u"canticles"_s, u"cantares"_s},
    {u"isaiah"_s, u"isa"_s, u"isaías"_s, u"isaias"_s, u"isaac"_s},
    {u"jeremiah"_s, u"jer"_s, u"jeremías"_s, u"jeremias"_s},
    {u"lamentations"_s, u"lam"_s, u"lamentaciones"_s},
    {u"ezekiel"_s, u"ezek"_s, u"eze"_s, u"ezequiel"_s},
    {u"daniel"_s, u"dan"_s},
    {u"hosea"_s, u"hos"_s, u"oséas"_s, u"oseas"_s},
    {u"joel"_s},
    {u"amos"_s, u"amós"_s},
    {u"obadiah"_s, u"obad"_s, u"oba"_s, u"abdías"_s, u"abdias"_s},
    {u"jonah"_s, u"jon"_s, u"jonás"_s, u"jonas"_s},
    {u"micah"_s, u"mic"_s, u"miquéas"_s, u"miqueas"_s},
    {u"nahum"_s, u"nah"_s},
    {u"habakkuk"_s, u"hab"_s, u"habacuc"_s},
    {u"zephaniah"_s, u"zeph"_s, u"zep"_s, u"sofonías"_s, u"sofonias"_s},
    {u"haggai"_s, u"hag"_s, u"aggeo"_s},
    {u"zechariah"_s, u"zech"_s, u"zec"_s, u"zacarías"_s, u"zacarias"_s},
    {u"malachi"_s, u"mal"_s, u"malaquías"_s, u"malaquias"_s},
    {u"matthew"_s, u"matt"_s, u"mat"_s, u"san mateo"_s, u"mateo"_s, u"mathew"_s, u"matthews"_s, u"march"_s},
    {u"mark"_s, u"san márcos"_s, u"san marcos"_s, u"marcos"_s},
    {u"luke"_s, u"san lúcas"_s, u"san lucas"_s, u"lucas"_s},
    {u"john"_s, u"san juan"_s, u"juan"_s},
    {u"acts"_s, u"los actos"_s, u"actos"_s, u"hechos"_s, u"act"_s},
    {u"romans"_s, u"rom"_s, u"romanos"_s, u"roman"_s},
    {u"1 corinthians"_s, u"1corinthians"_s, u"1 cor"_s, u"1cor"_s, u"1 corintios"_s},
    {u"2 corinthians"_s, u"2corinthians"_s, u"2 cor"_s, u"2cor"_s, u"2 corintios"_s},
    {u"galatians"_s, u"gal"_s, u"gálatas"_s, u"galatas"_s, u"galatian"_s},
    {u"ephesians"_s, u"eph"_s, u"efesios"_s, u"ephesian"_s},
    {u"philippians"_s, u"phil"_s, u"filipenses"_s, u"philippian"_s, u"philippines"_s},
    {u"colossians"_s, u"col"_s, u"colosenses"_s, u"colossian"_s},
    {u"1 thessalonians"_s, u"1thessalonians"_s, u"1 thess"_s, u"1thess"_s, u"1 thes"_s, u"1thes"_s, u"1 tesalonicenses"_s},
    {u"2 thessalonians"_s, u"2thessalonians"_s, u"2 thess"_s, u"2thess"_s, u"2 thes"_s, u"2thes"_s, u"2 tesalonicenses"_s},
    {u"1 timothy"_s, u"1timothy"_s, u"1 tim"_s, u"1tim"_s, u"1 timoteo"_s},
    {u"2 timothy"_s, u"2timothy"_s, u"2 tim"_s, u"2tim"_s, u"2 timoteo"_s},
    {u"titus"_s, u"tit"_s, u"tito"_s},
    {u"philemon"_s, u"philem"_s, u"phm"_s, u"filemón"_s, u"filemon"_s},
    {u"hebrews"_s, u"heb"_s, u"hebreos"_s, u"hebrew"_s},
    {u"james"_s, u"jas"_s, u"santiago"_s},
    {u"1 peter"_s, u"1peter"_s, u"1 pet"_s, u"1pet"_s, u"1 san pedro"_s, u"1 pedro"_s},
    {u"2 peter"_s, u"2peter"_s, u"2 pet"_s, u"2pet"_s, u"2 san pedro"_s, u"2 pedro"_s},
    {u"1 john"_s, u"1john"_s, u"1 san juan"_s},
    {u"2 john"_s, u"2john"_s, u"2 san juan"_s},
    {u"3 john"_s, u"3john"_s, u"3 san juan"_s},
    {u"jude"_s, u"san júdas"_s, u"san judas"_s, u"judas"_s},
    {u"revelation"_s, u"revelations"_s, u"rev"_s, u"revelación"_s, u"revelacion"_s, u"apocalipsis"_s},
}};

void addAlias(QHash<QString, QString>& lookup, const QString& alias, const QString& book)
{
    lookup.insert(alias, book);
    const QMap<int, QStringList>& ordinals = ordinalPrefixWords();
    for (auto it = ordinals.cbegin(); it != ordinals.cend(); ++it) {
        const QString prefix = QString::number(it.key()) + u' ';
        if (!alias.startsWith(prefix))
            continue;
        const QString rest = alias.mid(2);
        for (const QString& word : it.value().mid(1)) {
            lookup.insert(word + u' ' + rest, book);
            lookup.insert(word + u" de "_s + rest, book);
            lookup.insert(word + u" of "_s + rest, book);
        }
    }
}

} // namespace

const QStringList& canonicalBookNames()
{
    static const QStringList names = [] {
        QStringList built;
        for (const BibleBook& book : kBibleBooks)
            built.append(book.name);
        return built;
    }();
    return names;
}

const QHash<QString, int>& bookChapterCounts()
{
    static const QHash<QString, int> counts = [] {
        QHash<QString, int> built;
        for (const BibleBook& book : kBibleBooks)
            built.insert(book.name, book.chapters);
        return built;
    }();
    return counts;
}

const QMap<QString, QStringList>& bookAliasTable()
{
    static const QMap<QString, QStringList> table = [] {
        QMap<QString, QStringList> built;
        for (int i = 0; i < int(kBibleBooks.size()); ++i)
            built.insert(kBibleBooks[i].name, kAliasesByBook[i]);
        return built;
    }();
    return table;
}

const QMap<int, QStringList>& ordinalPrefixWords()
{
    static const QMap<int, QStringList> words = {
        {1,
         {u"1"_s, u"1st"_s, u"first"_s, u"i"_s, u"primera"_s, u"primero"_s, u"primeira"_s,
          u"primeiro"_s, u"première"_s, u"premier"_s, u"erste"_s, u"erster"_s, u"prima"_s,
          u"primo"_s}},
        {2,
         {u"2"_s, u"2nd"_s, u"second"_s, u"ii"_s, u"segunda"_s, u"segundo"_s, u"deuxième"_s,
          u"deux"_s, u"zweite"_s, u"zweiter"_s, u"seconda"_s, u"secondo"_s}},
        {3,
         {u"3"_s, u"3rd"_s, u"third"_s, u"iii"_s, u"tercera"_s, u"tercero"_s, u"terceira"_s,
          u"terceiro"_s, u"troisième"_s, u"dritte"_s, u"terza"_s, u"terzo"_s}},
    };
    return words;
}

const QHash<QString, QString>& bookAliasLookup()
{
    static const QHash<QString, QString> lookup = [] {
        QHash<QString, QString> built;
        for (int i = 0; i < int(kBibleBooks.size()); ++i) {
            for (const QString& alias : kAliasesByBook[i])
                addAlias(built, alias, kBibleBooks[i].name);
        }
        return built;
    }();
    return lookup;
}

const QList<BookAliasMatcher>& bookAliasMatchers()
{
    static const QList<BookAliasMatcher> matchers = [] {
        const QHash<QString, QString>& lookup = bookAliasLookup();
        QStringList aliases = lookup.keys();
        // Ties broken by text so the order does not depend on the hash's seed.
        std::sort(aliases.begin(), aliases.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        });
        QList<BookAliasMatcher> built;
        built.reserve(aliases.size());
        for (const QString& alias : aliases) {
            built.append({alias, lookup.value(alias),
                          compiledPattern(u"\\b"_s + QRegularExpression::escape(alias) + u"\\b"_s,
                                          QRegularExpression::UseUnicodePropertiesOption)});
        }
        return built;
    }();
    return matchers;
}

bool isAmbiguousBookAlias(const QString& alias)
{
    static const QSet<QString> ambiguous = {u"march"_s, u"act"_s,   u"number"_s,
                                            u"judge"_s, u"isaac"_s, u"root"_s};
    return ambiguous.contains(alias);
}

} // namespace ryx
