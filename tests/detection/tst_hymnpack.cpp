// The public-domain hymn pack: what the loader keeps and drops from a document, the rules
// every hymn of the shipped pack follows, and File ▸ Import ▸ Public-Domain Hymns over a
// real library.
#include "app/ShellTestSupport.h"

#include "detection/PublicDomainHymns.h"
#include "engine/KelvaneEngine.h"
#include "model/service/SongSlides.h"
#include "model/service/TitleFold.h"

#include "../common/PulseSinks.h"

#include <QAction>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QStringDecoder>
#include <QUuid>

#include <algorithm>

using namespace Qt::StringLiterals;
using ryx::ShellWindow;
using ryx::Song;

namespace {

// The same path serves QFile, which delivers the unpacked text, and QResource, which shows how the
// data is stored.
const QString kPackPath = u":/detection/public-domain-hymns.json"_s;
// The status texts in the two import tests spell out 83 and 82, so they have to change together
// with this number.
constexpr int kPackSize = 83;
// The upper limit, itself allowed, for an author's death, the first publication and the latest
// year named in a source.
constexpr int kLastYear = 1925;

// One text a song: "title | artist | label: line / line ; label: line".
QStringList described(const QList<Song>& songs)
{
    // Flat text lets a whole list be compared at once and printed readably when it differs. Absent
    // parts stay visible: no artist leaves two spaces between the bars, and a section without a
    // label starts with ": ".
    QStringList out;
    for (const Song& song : songs) {
        QStringList sections;
        for (const ryx::SongSection& section : song.sections)
            sections << section.label + u": "_s + section.lines.join(u" / "_s);
        out << song.title + u" | "_s + song.artist + u" | "_s + sections.join(u" ; "_s);
    }
    return out;
}

// Returns an empty array if the resource can't be opened; packRules() checks for that before
// anything else.
QByteArray packBytes()
{
    QFile pack(kPackPath);
    return pack.open(QIODevice::ReadOnly) ? pack.readAll() : QByteArray();
}

// toInteger() returns 0 for a number with a fraction, so 1748.5 is compared with 0 and refused,
// while 1748 equals itself. Text such as "1748" and a missing value are no doubles and are refused
// too.
bool isWholeNumber(const QJsonValue& value)
{
    return value.isDouble() && value.toDouble() == double(value.toInteger());
}

// Each line indented by one space for every array or object it sits in.
QStringList indentationFaults(const QByteArray& document)
{
    QStringList faults;
    // Carried from line to line: the number of brackets still open when a line begins.
    int depth = 0;
    const QList<QByteArray> lines = document.split('\n');
    for (qsizetype number = 0; number < lines.size(); ++number) {
        const QByteArray& line = lines.at(number);
        // A document that ends in a line break leaves one empty piece after the split, which is
        // not a line of its own. An empty line further up is still measured.
        if (line.isEmpty() && number == lines.size() - 1)
            break;
        qsizetype spaces = 0;
        while (spaces < line.size() && line.at(spaces) == ' ')
            ++spaces;
        const QByteArray body = line.mid(spaces);
        // Depth is counted before the line's own brackets, so a line that starts by closing one
        // stands one space further left. For "[", " {", "  "title"…", " }" the depths at the start
        // are 0, 1, 2, 2 and the expected spaces 0, 1, 2, 1.
        const bool closes = body.startsWith('}') || body.startsWith(']');
        if (spaces != depth - (closes ? 1 : 0) || body.startsWith('\t'))
            faults << u"line %1: indented by %2 spaces at depth %3"_s.arg(number + 1).arg(spaces).arg(depth);
        // Starting afresh on each line is right because a JSON string can't contain a raw line
        // break.
        bool inString = false;
        bool escaped = false;
        for (const char c : body) {
            if (inString) {
                if (escaped)
                    escaped = false;
                else if (c == '\\')
                    escaped = true;
                else if (c == '"')
                    inString = false;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                --depth;
            }
        }
        // One wrong line can put many later ones out of step, so the first few are enough.
        if (faults.size() >= 5)
            break;
    }
    return faults;
}

// The breaches of the pack's rules by one hymn object, each naming the hymn.
QStringList hymnFaults(const QJsonObject& hymn, int number)
{
    // Collects every breach instead of stopping at the first. A missing key needs no special case:
    // it reads as an empty text, an empty array or an undefined value, and the ordinary checks
    // below report it.
    QStringList faults;
    const QString title = hymn.value("title"_L1).toString();
    // The position, counted from 1, is named along with the title, so a hymn without a title can
    // still be found.
    const auto fault = [&](const QString& text) { faults << u"#%1 %2: %3"_s.arg(number).arg(title, text); };
    if (title.trimmed().isEmpty())
        fault(u"no title"_s);

    const QJsonArray authors = hymn.value("authors"_L1).toArray();
    if (authors.size() < 1 || authors.size() > 3)
        fault(u"%1 authors"_s.arg(authors.size()));
    for (const QJsonValue& element : authors) {
        const QString name = element["name"_L1].toString();
        // A null year is accepted only for a name starting with "Anonymous" or "Traditional";
        // otherwise a whole number up to the limit is needed. Died 1748 passes for Isaac Watts and
        // null does not. A missing key is undefined and not null, so it is reported even for a
        // traditional text.
        const QJsonValue died = element["died"_L1];
        const bool nameless = name.startsWith("Anonymous"_L1, Qt::CaseInsensitive)
                              || name.startsWith("Traditional"_L1, Qt::CaseInsensitive);
        if (name.trimmed().isEmpty())
            fault(u"an author without a name"_s);
        else if (died.isNull() ? !nameless : !isWholeNumber(died) || died.toInteger() > kLastYear)
            fault(u"%1 died %2"_s.arg(name, died.isNull() ? u"null"_s : died.toVariant().toString()));
    }
    const QJsonValue published = hymn.value("firstPublished"_L1);
    if (!isWholeNumber(published) || published.toInteger() > kLastYear)
        fault(u"first published %1"_s.arg(published.toDouble()));
    const QString source = hymn.value("source"_L1).toString();
    // The word boundaries keep four digits inside a longer number from being read as a year.
    static const QRegularExpression yearPattern(u"\\b(1[0-9]{3})\\b"_s);
    // The latest year decides: "Olney Hymns (1779)" gives 1779 and passes, while a source naming
    // both 1779 and 1930 gives 1930 and is reported. 0 means that no year was found.
    int latest = 0;
    for (const QRegularExpressionMatch& year : yearPattern.globalMatch(source))
        latest = std::max(latest, year.captured(1).toInt());
    if (latest == 0 || latest > kLastYear)
        fault(u"source \"%1\" names no edition printed by %2"_s.arg(source).arg(kLastYear));

    const QJsonArray sections = hymn.value("sections"_L1).toArray();
    if (sections.size() < 3 || sections.size() > 15)
        fault(u"%1 sections"_s.arg(sections.size()));
    // Group 1 holds the number of an undivided verse, groups 2 and 3 the number and letter of a
    // half. "Verse 6" fills only group 1; "Verse 3a" gives "3" and "a". Halves go up to verse 5.
    static const QRegularExpression labelPattern(u"^(?:Verse ([1-6])|Verse ([1-5])([ab])|Refrain)$"_s);
    // The number of the last verse begun. Verse 1, Refrain, Verse 2a, Verse 2b, Verse 3 take it
    // through 1, 1, 2, 2, 3.
    int verse = 0;
    QString previous;
    QString openHalf; // a first half still waiting for its second
    for (qsizetype index = 0; index < sections.size(); ++index) {
        const QJsonObject section = sections.at(index).toObject();
        const QString label = section.value("label"_L1).toString();
        const QString where = u"section %1 (%2)"_s.arg(index + 1).arg(label);
        const QRegularExpressionMatch match = labelPattern.match(label);
        const QString half = match.captured(3);
        // The second half must come directly after the first: "Verse 2a" and "Verse 2b" both
        // shorten to "Verse 2". The letter is tested first, so an empty label is never shortened.
        if (!openHalf.isEmpty() && !(half == "b"_L1 && label.chopped(1) == openHalf.chopped(1)))
            fault(u"%1 has no second half"_s.arg(openHalf));
        // Cleared whatever the result, so a missing second half is reported once and not again at
        // each later section.
        openHalf.clear();
        if (!match.hasMatch() || !section.value("label"_L1).isString()) {
            fault(where + u": label not allowed"_s);
        } else if (label == "Refrain"_L1) {
            if (previous == label)
                fault(where + u": two refrains in a row"_s);
        } else if (half == "b"_L1) {
            // A second half leaves the verse number alone, since its first half has already moved
            // it on.
            if (previous != label.chopped(1) + u'a')
                fault(where + u": no first half before it"_s);
        } else {
            // One of the two groups is empty, so joining them yields the number for a whole verse
            // and for a first half alike.
            const int number = (match.captured(1) + match.captured(2)).toInt();
            if (number != verse + 1)
                fault(where + u": after verse %1"_s.arg(verse));
            // Follows the label even when it was wrong, so verses 1, 3, 4 give a single report, at
            // 3.
            verse = number;
            if (half == "a"_L1)
                openHalf = label;
        }
        previous = label;

        const QJsonArray lines = section.value("lines"_L1).toArray();
        if (lines.size() < 2 || lines.size() > 8)
            fault(where + u": %1 lines"_s.arg(lines.size()));
        // At most one report for each line, the first that applies. The apostrophe rule asks for
        // the curly ’ in place of the straight one.
        for (const QJsonValue& element : lines) {
            const QString line = element.toString();
            if (!element.isString() || line.trimmed().isEmpty())
                fault(where + u": an empty line"_s);
            else if (line.contains(u'\''))
                fault(where + u": straight apostrophe in \"%1\""_s.arg(line));
            else if (line != line.trimmed())
                fault(where + u": spaces around \"%1\""_s.arg(line));
        }
    }
    // Catches a first half that is the last section, where no later section is left to reveal it.
    if (!openHalf.isEmpty())
        fault(u"%1 has no second half"_s.arg(openHalf));
    return faults;
}

// File ▸ Import ▸ Public-Domain Hymns, found by the texts a person reads in the menus.
QAction* hymnsEntry(ShellWindow& window)
{
    // Goes down one menu level for each text of the path. Returns null when a text isn't found or
    // when an entry on the way has no submenu.
    QList<QAction*> actions = window.menuBar()->actions();
    const QStringList path{u"File"_s, u"Import"_s, u"Public-Domain Hymns"_s};
    for (qsizetype step = 0; step < path.size(); ++step) {
        // The & that marks a keyboard shortcut is part of the action's text but not what a person
        // sees, so it is removed first: "&File" matches "File".
        const auto found = std::find_if(actions.cbegin(), actions.cend(), [&](QAction* action) {
            return QString(action->text()).remove(u'&') == path.at(step);
        });
        if (found == actions.cend())
            return nullptr;
        if (step == path.size() - 1)
            return *found;
        if (!(*found)->menu())
            return nullptr;
        actions = (*found)->menu()->actions();
    }
    return nullptr;
}

// The title in capitals, its first vowel accented and its spaces made dashes, with an
// exclamation mark: a title a person could have typed for the same hymn.
QString retyped(const QString& title)
{
    // Rock of Ages becomes ROCK OF AGES, then RÓCK OF AGES, then RÓCK – OF – AGES, and finally
    // gets its exclamation mark.
    QString out = title.toUpper();
    const qsizetype vowel = out.indexOf(QRegularExpression(u"[AEIOU]"_s));
    // U+0301 is a combining accent and belongs after its letter. A title with none of these vowels
    // simply goes without one.
    if (vowel >= 0)
        out.insert(vowel + 1, QChar(0x0301));
    out.replace(u' ', u" – "_s);
    // Form C joins the letter and its accent into one character, O and U+0301 into Ó, as a
    // keyboard would normally enter it.
    return (out + u'!').normalized(QString::NormalizationForm_C);
}

} // namespace

class HymnPackTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the import tests open their windows.
    void initTestCase() { shelltest::prepareApplication(); }

    void loader_data();
    void loader();
    void songFields();
    void packIsCompressed();
    void packRules();
    void importIntoEmptyLibrary();
    void importSkipsRetypedTitle();
};

void HymnPackTest::loader_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QStringList>("songs");
    // One good hymn placed after the bad ones: its survival shows that a bad entry is dropped
    // alone and doesn't end the load.
    const QByteArray kept = R"({"title": "Kept", "sections": [{"label": "Verse 1", "lines": ["k"]}]})";
    QTest::newRow("missing title") << R"([{"sections": [{"label": "Verse 1", "lines": ["a"]}]}, )" + kept + "]"
                                   << QStringList{u"Kept |  | Verse 1: k"_s};
    QTest::newRow("empty title") << R"([{"title": "", "sections": [{"label": "Verse 1", "lines": ["a"]}]}, )" + kept
                                        + "]"
                                 << QStringList{u"Kept |  | Verse 1: k"_s};
    QTest::newRow("title not text") << R"([{"title": 7, "sections": [{"label": "Verse 1", "lines": ["a"]}]}])"_ba
                                    << QStringList();
    // A section counts as empty whether its lines are an empty array or missing. When no section
    // is left, the hymn goes as well.
    QTest::newRow("every section empty")
        << R"([{"title": "Gone", "sections": [{"label": "Verse 1", "lines": []}, {"label": "Verse 2"}]}, )" + kept + "]"
        << QStringList{u"Kept |  | Verse 1: k"_s};
    QTest::newRow("no sections") << R"([{"title": "Gone", "authors": [{"name": "A"}]}])"_ba << QStringList();
    // Only the empty section is dropped; the hymn and the order of its other sections stay.
    QTest::newRow("one empty section")
        << R"([{"title": "Three", "sections": [{"label": "Verse 1", "lines": ["a", "b"]},
               {"label": "Refrain", "lines": []}, {"label": "Verse 2", "lines": ["c"]}]}])"_ba
        << QStringList{u"Three |  | Verse 1: a / b ; Verse 2: c"_s};
    QTest::newRow("section without label")
        << R"([{"title": "Bare", "sections": [{"lines": ["a"]}, {"label": "Refrain", "lines": ["r"]}]}])"_ba
        << QStringList{u"Bare |  | : a ; Refrain: r"_s};
    QTest::newRow("two authors")
        << R"([{"title": "T", "authors": [{"name": "Isaac Watts", "died": 1748},
               {"name": "John Wesley", "died": 1791}], "sections": [{"label": "Verse 1", "lines": ["a"]}]}])"_ba
        << QStringList{u"T | Isaac Watts, John Wesley | Verse 1: a"_s};
    QTest::newRow("no authors") << R"([{"title": "T", "authors": [], "sections": [{"lines": ["a"]}]}])"_ba
                                << QStringList{u"T |  | : a"_s};
    // The author without a name keeps a place in the list, which shows as the empty part in "A, ,
    // C".
    QTest::newRow("author without a name")
        << R"([{"title": "T", "authors": [{"name": "A"}, {"died": 1900}, {"name": "C"}], "sections": [{"lines": ["a"]}]}])"_ba
        << QStringList{u"T | A, , C | : a"_s};
    // The J in the raw string's delimiter is needed because the text itself contains )" after
    // "(Latin)" and "(1779)", which would end a plain raw string.
    QTest::newRow("keys not read")
        << R"J([{"title": "Hymn’s Title", "authors": [{"name": "Traditional (Latin)", "died": null, "born": 1}],
               "firstPublished": 1779, "source": "Olney Hymns (1779)", "tune": "AMAZING GRACE", "ccli": "123",
               "sections": [{"label": "Verse 1", "lines": ["Ténèbres — ’tis"], "labelColor": "#ff0000", "id": "x"}]}])J"_ba
        << QStringList{u"Hymn’s Title | Traditional (Latin) | Verse 1: Ténèbres — ’tis"_s};
    // Lines that are not text are kept as empty ones, so the number and position of the lines
    // don't change.
    QTest::newRow("line not text") << R"([{"title": "T", "sections": [{"label": "V", "lines": [1, "b", null]}]}])"_ba
                                   << QStringList{u"T |  | V:  / b / "_s};
    QTest::newRow("element not an object") << R"([3, "hymn", null, [], )" + kept + "]"
                                           << QStringList{u"Kept |  | Verse 1: k"_s};
    QTest::newRow("order kept")
        << R"([{"title": "B", "sections": [{"lines": ["1"]}]}, {"title": "A", "sections": [{"lines": ["2"]}]}])"_ba
        << QStringList{u"B |  | : 1"_s, u"A |  | : 2"_s};
    // The outer array is never closed. A parse error rejects the whole document, including the
    // hymn that was complete.
    QTest::newRow("not JSON") << R"([{"title": "T", "sections": [{"lines": ["a"]}]})"_ba << QStringList();
    QTest::newRow("not an array") << R"({"title": "T", "sections": [{"lines": ["a"]}]})"_ba << QStringList();
    QTest::newRow("nothing") << QByteArray() << QStringList();
    // The _ba literal takes its length from the literal, so the zero byte in the middle is part of
    // the document and doesn't end it.
    QTest::newRow("not UTF-8 text") << "\xff\xfe[\x00\x01"_ba << QStringList();
}

void HymnPackTest::loader()
{
    QFETCH(QByteArray, document);
    QFETCH(QStringList, songs);
    // Whatever the document, the loader says nothing.
    QTest::failOnWarning(QRegularExpression(u".*"_s));
    QCOMPARE(described(ryx::hymnsFromJson(document)), songs);
}

void HymnPackTest::songFields()
{
    const QByteArray document = R"([{"title": "One", "sections": [{"label": "Verse 1", "lines": ["a"]},
                                   {"label": "Verse 2", "lines": ["b"]}]},
                                   {"title": "Two", "sections": [{"label": "Refrain", "lines": ["c"]}]}])";
    QSet<QString> ids;
    // The same document is loaded twice into one set of ids, so an id derived from the content
    // would appear twice and make the set smaller than expected.
    for (const QList<Song>& load : {ryx::hymnsFromJson(document), ryx::hymnsFromJson(document)}) {
        QCOMPARE(load.size(), 2);
        for (const Song& song : load) {
            QVERIFY(song.ccli.isEmpty());
            QVERIFY(song.copyright.isEmpty());
            QCOMPARE(song.rev, 1);
            QVERIFY(song.arrangement.isEmpty());
            ids << song.id;
            for (const ryx::SongSection& section : song.sections) {
                QVERIFY(section.labelColor.isEmpty());
                ids << section.id;
            }
        }
    }
    // Two loads of two songs with three sections: ten ids, none shared, each a bare UUID.
    QCOMPARE(ids.size(), 10);
    for (const QString& id : std::as_const(ids)) {
        // fromString() accepts a UUID with or without braces, so the brace has to be ruled out
        // separately. Malformed text gives a null UUID.
        QVERIFY2(!QUuid::fromString(id).isNull() && !id.startsWith(u'{'), qPrintable(id));
    }

    // The shipped pack likewise gives new ids on every load.
    const QList<Song> first = ryx::loadPublicDomainHymns();
    const QList<Song> second = ryx::loadPublicDomainHymns();
    QCOMPARE(first.size(), second.size());
    QVERIFY(!first.isEmpty());
    // The order is the same in both loads, so entries at the same index are the same hymn, with
    // different ids for the song and its first section.
    for (qsizetype i = 0; i < first.size(); ++i) {
        QCOMPARE(first.at(i).title, second.at(i).title);
        QVERIFY(first.at(i).id != second.at(i).id);
        QVERIFY(first.at(i).sections.first().id != second.at(i).sections.first().id);
    }
}

void HymnPackTest::packIsCompressed()
{
    // QResource is used because its size() is that of the stored data; reading through QFile would
    // show only the unpacked text.
    const QResource pack(kPackPath);
    QVERIFY(pack.isValid());
    QCOMPARE(pack.compressionAlgorithm(), QResource::ZlibCompression);
    QVERIFY(pack.size() < pack.uncompressedSize());
}

void HymnPackTest::packRules()
{
    const QByteArray bytes = packBytes();
    QVERIFY(!bytes.isEmpty());
    QStringDecoder utf8(QStringDecoder::Utf8);
    // decode() does its work when the result is converted to a QString, so the type must be
    // written out here: with auto, hasError() would be asked before anything had been decoded.
    const QString text = utf8.decode(bytes);
    QVERIFY2(!utf8.hasError(), "the pack is not valid UTF-8");
    QVERIFY(!text.startsWith(QChar(0xfeff)));
    // The layout is judged on the raw bytes, since parsing throws away spaces and line breaks.
    const QStringList layout = indentationFaults(bytes);
    QVERIFY2(layout.isEmpty(), qPrintable(layout.join(u'\n')));

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    const QJsonArray hymns = document.array();
    QCOMPARE(hymns.size(), kPackSize);

    // Gathered over all hymns before the check, so one run lists everything that has to be
    // corrected in the pack.
    QStringList faults;
    QHash<QString, QString> folded;
    for (qsizetype i = 0; i < hymns.size(); ++i) {
        const QJsonObject hymn = hymns.at(i).toObject();
        faults << hymnFaults(hymn, int(i + 1));
        const QString title = hymn.value("title"_L1).toString();
        // The import recognises a hymn by its folded title, so two titles of the pack must not
        // fold alike, and none may fold to nothing.
        const QString fold = ryx::normalizeTitle(title);
        if (fold.isEmpty() || folded.contains(fold))
            faults << u"#%1 %2: folds like %3"_s.arg(i + 1).arg(title, folded.value(fold));
        folded.insert(fold, title);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));

    // Every hymn of the pack reaches the library.
    QCOMPARE(ryx::loadPublicDomainHymns().size(), kPackSize);
}

void HymnPackTest::importIntoEmptyLibrary()
{
    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    // The exact count in the status text below holds only if the library starts empty.
    QVERIFY(engine->songs.isEmpty());
    QAction* entry = hymnsEntry(*window);
    QVERIFY(entry);
    QVERIFY(entry->isEnabled());

    entry->trigger();
    // Polls for up to 30 seconds, so the import doesn't have to be finished when trigger()
    // returns.
    QTRY_COMPARE_WITH_TIMEOUT(shelltest::statusText(*window), u"Added 83 public-domain hymns to your Library."_s, 30000);
    QCOMPARE(shelltest::statusTimeout(*window), 8000);

    // What the library file holds now: every hymn, its slides its sections in pack order.
    QHash<QString, Song> stored;
    // Read from the store and not from engine->songs, so the songs must really have been saved.
    // Two songs with one title would share a key and bring the size below 83.
    for (const Song& song : engine->store.loadSongs())
        stored.insert(song.title, song);
    QCOMPARE(stored.size(), kPackSize);
    // Parsed here directly, without the loader, so that an error in the loader can't hide by
    // appearing on both sides of the comparison.
    const QJsonArray pack = QJsonDocument::fromJson(packBytes()).array();
    for (const QJsonValue& hymn : pack) {
        const QString title = hymn["title"_L1].toString();
        QVERIFY2(stored.contains(title), qPrintable(title));
        const Song& song = stored[title];
        QStringList authors;
        for (const QJsonValue& author : hymn["authors"_L1].toArray())
            authors << author["name"_L1].toString();
        QCOMPARE(song.artist, authors.join(u", "_s));
        const QJsonArray sections = hymn["sections"_L1].toArray();
        // One slide is expected for each section, with the same label and all its lines; the count
        // is compared first so that the loop can use one index for both lists.
        const QList<ryx::Slide> slides = ryx::slidesForSong(song);
        QCOMPARE(slides.size(), sections.size());
        for (qsizetype i = 0; i < slides.size(); ++i) {
            QCOMPARE(slides.at(i).sectionLabel, sections.at(i)["label"_L1].toString());
            QStringList lines;
            for (const QJsonValue& line : sections.at(i)["lines"_L1].toArray())
                lines << line.toString();
            QCOMPARE(slides.at(i).lines, lines);
        }
    }

    // Again: every hymn is there by its title, so nothing more is added.
    entry->trigger();
    // The text differs from that of the first import, so the message still showing from then can't
    // end the wait early.
    QTRY_COMPARE_WITH_TIMEOUT(shelltest::statusText(*window), u"Your Library already has every hymn in the pack."_s, 30000);
    QCOMPARE(shelltest::statusTimeout(*window), 8000);
    // Both the store and the engine's list in memory are counted, as either could have received
    // copies.
    QCOMPARE(engine->store.loadSongs().size(), kPackSize);
    QCOMPARE(engine->songs.size(), kPackSize);
}

void HymnPackTest::importSkipsRetypedTitle()
{
    const QList<Song> pack = ryx::loadPublicDomainHymns();
    QCOMPARE(pack.size(), kPackSize);
    // A hymn from the middle of the pack: 83 / 2 is index 41. The size check above makes sure that
    // the index exists.
    const QString title = pack.at(kPackSize / 2).title;
    const QString typed = retyped(title);
    // The test means something only if both hold: the typed title is different text, yet it folds
    // to the same key as the pack's title.
    QVERIFY(typed != title);
    QCOMPARE(ryx::normalizeTitle(typed), ryx::normalizeTitle(title));

    auto window = shelltest::openWindow();
    ryx::KelvaneEngine* engine = window->engine();
    // A single line of its own wording tells this song apart from the pack's version, whose
    // sections have at least two lines.
    Song own;
    own.title = typed;
    own.sections = {ryx::SongSection()};
    own.sections.first().lines = {u"The church’s own words"_s};
    // Must be in the library before the import is triggered, because the import is to find it
    // there and leave out its own copy.
    engine->createSong(own);

    hymnsEntry(*window)->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(shelltest::statusText(*window), u"Added 82 public-domain hymns to your Library."_s, 30000);
    const QList<Song> stored = engine->store.loadSongs();
    // 82 added hymns and the one song of its own make 83 again, so this number alone doesn't show
    // which version was kept; the checks below do.
    QCOMPARE(stored.size(), kPackSize);
    // The library's own song stays as it was, and the pack's copy of it is not added.
    const auto sameHymn = [&](const Song& song) { return ryx::normalizeTitle(song.title) == ryx::normalizeTitle(title); };
    QCOMPARE(std::count_if(stored.cbegin(), stored.cend(), sameHymn), 1);
    // The count of 1 just checked means that find_if() has a song to point at.
    const Song kept = *std::find_if(stored.cbegin(), stored.cend(), sameHymn);
    QCOMPARE(kept.title, typed);
    QCOMPARE(kept.sections.first().lines, QStringList{u"The church’s own words"_s});
}

KELVANE_PULSE_TEST_MAIN_WITH(QApplication, HymnPackTest)
#include "tst_hymnpack.moc"
