// The song matcher: its tokeniser, edit test, lead ratio, slide word check and word table
// loader as tables; length weights; scores against a plain scan over every profile; the
// decisions over a small library on a controlled word table; and profiles built on a worker.
#include "detection/songid/SongMatcher.h"
#include "detection/songid/SongProfileBuilder.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimeZone>

#include <atomic>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

// Reads and sets matcher state that decide() does not report, such as the window, the streak and
// the built profiles, so a test can check the step behind a decision and not just its outcome.
struct SongMatcherProbe {
    // Stores the address, not a copy, so the table must outlive the matcher. corpusTable() returns
    // a function static for this reason; a temporary passed here would leave the pointer dangling.
    static void useTable(SongMatcher& matcher, const WordFrequencyTable& table) { matcher.m_table = &table; }
    static QList<SongScore> rank(const SongMatcher& matcher, const QStringList& tokens) { return matcher.rank(tokens); }
    static double weight(const SongMatcher& matcher, const QString& word) { return matcher.wordWeight(word); }
    static bool sameSong(const SongMatcher& matcher, int a, int b) { return matcher.sameSong(a, b); }
    static int windowSize(const SongMatcher& matcher) { return int(matcher.m_window.size()); }
    static int streak(const SongMatcher& matcher) { return matcher.m_streak; }
    static const SongProfiles& built(const SongMatcher& matcher) { return matcher.m_built; }
};

} // namespace ryx

using namespace ryx;

namespace {

// A fixed UTC instant. Times are passed to the matcher by hand, so the age of an entry is exact
// and no window test depends on the clock.
const QDateTime t0(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc());

// A corpus of 1000 songs that knows none of the fixture's words: every word heard in one
// profile weighs the same, so scores are easy to reckon.
const WordFrequencyTable& corpusTable()
{
    // The fields are songs, averageWords and df. An average of 0 makes the length weights fall
    // back on the average of the profiles being built.
    static const WordFrequencyTable table{1000, 0.0, {}};
    return table;
}

// Each of the three songs has twelve distinct words, six a line, and no word occurs in two of
// them. Built on their own they get equal length weights, so a score comes down to which words and
// pairs were heard. Changing a word here can upset the ties and ratios that later tests count on.
const QStringList songA{u"Golden morning rising over quiet hills"_s, u"Shepherd gathers every wandering little lamb"_s};
const QStringList songB{u"River flowing deep beneath silver mountains"_s, u"Thunder rolling across distant purple valleys"_s};
const QStringList songC{u"Harvest wheat bending under autumn skies"_s, u"Lantern glowing through bright winter darkness"_s};

Slide slideOf(const QStringList& lines, SlideKind kind = SlideKind::Text, bool disabled = false)
{
    Slide slide;
    slide.kind = kind;
    slide.lines = lines;
    slide.disabled = disabled;
    return slide;
}

// Each line gets a text slide of its own and the id doubles as the title. An empty list gives a
// cue without slides, which is how the tests make a song with nothing to sing.
Cue songCue(const QString& id, const QStringList& lines, CueKind kind = CueKind::Song)
{
    Cue cue;
    cue.id = id;
    cue.title = id;
    cue.kind = kind;
    for (const QString& line : lines)
        cue.slides << slideOf({line});
    return cue;
}

Song librarySong(const QString& id, const QStringList& lines)
{
    Song song(id);
    song.title = id;
    SongSection section;
    section.label = u"Verse 1"_s;
    section.lines = lines;
    song.sections << section;
    return song;
}

// Profile ids carry their source: a cue keeps its index in the running order, and a library song
// gets -2 minus its index, so library index 2 becomes -4. That leaves -1 free to mean no song.
QList<int> ids(const QList<SongProfile>& profiles)
{
    QList<int> out;
    for (const SongProfile& profile : profiles)
        out << profile.id;
    return out;
}

// A matcher on the controlled table over this running order and library.
struct Rig {
    SongMatcher matcher;
    Rig(const QList<Cue>& order, const QList<Song>& library)
    {
        // The table goes in before the rebuild, so that nothing in the profiles is reckoned from
        // the shipped table.
        SongMatcherProbe::useTable(matcher, corpusTable());
        matcher.rebuild(order, library);
    }
    // Each line 20 s after the last, so the window holds it alone; the streak carries on.
    SongMatchDecision hear(const QString& text, int currentId = -1, double ratio = 0)
    {
        // Time moves on before the line is added, and the same stamp is then used to decide. With
        // a window of 16 s, the line heard at 20 s is already too old when the next one arrives at
        // 40 s.
        heard = heard.addSecs(20);
        matcher.addTranscript(text, heard);
        return matcher.decide(currentId, heard, ratio);
    }
    QDateTime heard = t0;
};

// Every profile against every token, word by word, as the scoring rules read.
QList<double> scanScores(const SongMatcher& matcher, const QStringList& tokens)
{
    const SongProfiles& built = SongMatcherProbe::built(matcher);
    // A word counts once however often it was heard. A list and not a set keeps the order of first
    // hearing, so the sums add up in a fixed order.
    QStringList distinct;
    for (const QString& token : tokens) {
        if (!distinct.contains(token))
            distinct << token;
    }
    // Pairs are taken from the full token list, repeats included, and then counted once: "holy
    // holy holy" gives the single pair "holy holy".
    QStringList pairs;
    for (qsizetype i = 1; i < tokens.size(); ++i) {
        const QString pair = tokens.at(i - 1) + u' ' + tokens.at(i);
        if (!pairs.contains(pair))
            pairs << pair;
    }
    QList<double> scores;
    // Scores are appended in profile order, so position i belongs to profile i. The caller indexes
    // by that position and not by profile.id, which can be negative.
    for (const SongProfile& profile : built.profiles) {
        double sum = 0;
        for (const QString& t : distinct) {
            if (profile.words.contains(t))
                sum += SongMatcherProbe::weight(matcher, t);
        }
        // The near-miss pass. A token qualifies only if this profile lacks it, it has at least
        // five letters and no profile at all contains it. A word that another song really sings is
        // thus not taken for a mishearing of this one.
        for (const QString& t : distinct) {
            if (profile.words.contains(t) || t.size() <= 4 || built.libraryDf.contains(t))
                continue;
            for (const QString& word : profile.words) {
                if (withinOneEdit(t, word)) {
                    sum += 0.6 * SongMatcherProbe::weight(matcher, t);
                    // One near word is enough: a token earns its 0.6 share once, even when several
                    // words of the profile lie within one edit.
                    break;
                }
            }
        }
        for (const QString& pair : pairs) {
            if (!profile.bigrams.contains(pair))
                continue;
            const qsizetype space = pair.indexOf(u' ');
            // A pair adds half the weight of its two words together. With equal weights w that is
            // w a pair, so a whole line of six words earns 6w for the words and 5w for the pairs,
            // 11w in all.
            sum += 0.5 * (SongMatcherProbe::weight(matcher, pair.left(space)) + SongMatcherProbe::weight(matcher, pair.mid(space + 1)));
        }
        // The length weight scales the whole sum, near misses and pairs included. After it, a
        // profile from the running order (id 0 or above) counts double against a library song.
        sum *= profile.lengthWeight;
        if (profile.id >= 0)
            sum *= 2.0;
        scores << sum;
    }
    return scores;
}

// The QFile is local, so its destructor flushes and closes it before the caller opens the path.
// The path comes back even if the file could not be opened, and the directory must outlive its
// use.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text);
    return path;
}

} // namespace

// QTest runs the slots in the order declared and calls a _data slot before the test of the same
// name, once for its rows. The tests build their own matchers, so no window or streak carries over
// from one to another.
class SongMatcherTest : public QObject {
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void withinOneEdit_data();
    void withinOneEdit();
    void leadRatio_data();
    void leadRatio();
    void slideWords_data();
    void slideWords();
    void loader_data();
    void loader();
    void committedTable();
    void lengthWeights();
    void profilesKeptAndSkipped();
    void scoresEqualTheScan();
    void misheardWords_data();
    void misheardWords();
    void fillerOnlyAndNoProfiles();
    void oldEntriesIgnored();
    void leadRatios();
    void streaks();
    void libraryCopies();
    void builtOnWorker();
};

void SongMatcherTest::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tokens");
    // Shows the trimming in one go: the closing apostrophe goes first and then the final s, so
    // "Jesus'" ends as "jesu"; "God's" loses both and becomes "god"; the bracketed "repeat" leaves
    // no token.
    QTest::newRow("example") << u"Jesus' names (repeat) and God's blessings"_s
                             << QStringList{u"jesu"_s, u"name"_s, u"and"_s, u"god"_s, u"blessing"_s};
    // The final s stays on three-letter words and after another s. Otherwise "his" would shrink to
    // "hi" and "bless" to "bles".
    QTest::newRow("short and double s kept") << u"bless his cross yes"_s
                                             << QStringList{u"bless"_s, u"his"_s, u"cross"_s, u"yes"_s};
    QTest::newRow("asides dropped") << u"[Chorus] sing *x2* loud (echo) now"_s
                                    << QStringList{u"sing"_s, u"loud"_s, u"now"_s};
    // Music notes and the number sign part words instead of vanishing, so "holy#holy" is two
    // tokens and not "holyholy".
    QTest::newRow("notes and number sign") << u"\u266Aholy#holy\u266B"_s << QStringList{u"holy"_s, u"holy"_s};
    QTest::newRow("accents and curly quote") << u"Noël, don\u2019t CAFÉ"_s << QStringList{u"noel"_s, u"don't"_s, u"cafe"_s};
    // Digits yield no token but still end a word: "glory2day" becomes "glory" and "day", while
    // "3:16" leaves nothing.
    QTest::newRow("digits and hyphens split") << u"3:16 glory2day well-known"_s
                                              << QStringList{u"glory"_s, u"day"_s, u"well"_s, u"known"_s};
    // Apostrophes go from both ends, however many there are, but stay inside a word, so "o'er"
    // survives whole.
    QTest::newRow("apostrophes trimmed") << u"''tis' 'round o'er"_s << QStringList{u"tis"_s, u"round"_s, u"o'er"_s};
    QTest::newRow("only apostrophes and marks") << u"' '' 123 !!"_s << QStringList{};
}

void SongMatcherTest::tokens()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tokens);
    QCOMPARE(songMatchTokens(text), tokens);
}

void SongMatcherTest::withinOneEdit_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("near");
    QTest::newRow("equal") << u"grace"_s << u"grace"_s << true;
    QTest::newRow("both empty") << QString() << QString() << true;
    QTest::newRow("one against empty") << u"a"_s << QString() << true;
    QTest::newRow("one substitution") << u"grace"_s << u"graze"_s << true;
    QTest::newRow("two substitutions") << u"grace"_s << u"grope"_s << false;
    // Swapped neighbours are two substitutions here, since a transposition is not an edit of its
    // own.
    QTest::newRow("swap is two") << u"grace"_s << u"rgace"_s << false;
    QTest::newRow("insert first") << u"race"_s << u"grace"_s << true;
    QTest::newRow("insert middle") << u"grace"_s << u"graace"_s << true;
    QTest::newRow("delete last") << u"grace"_s << u"grac"_s << true;
    // The lengths differ by one, which alone would pass. The X against Y is a second difference on
    // top of the added Z, so the rest of the word has to be compared after the first mismatch.
    QTest::newRow("insert plus substitution") << u"abXd"_s << u"abYdZ"_s << false;
    QTest::newRow("lengths two apart") << u"grace"_s << u"gra"_s << false;
    QTest::newRow("utf16 units") << u"noël"_s << u"noel"_s << true;
}

void SongMatcherTest::withinOneEdit()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, near);
    // The ryx:: is needed: inside this class the plain name finds the test slot of the same name,
    // which takes no arguments. The second check swaps the words, as the shorter one may come on
    // either side.
    QCOMPARE(ryx::withinOneEdit(a, b), near);
    QCOMPARE(ryx::withinOneEdit(b, a), near);
}

// The rows follow 1.6 * c / (1 - c) held between two bounds. For c = 0.75 that is 1.2 / 0.25 =
// 4.8. From 0.9 up it stays at 14.4, which also avoids dividing by zero at 1.0. At 0.44 the
// formula gives about 1.26, so the floor of 1.3 takes over.
void SongMatcherTest::leadRatio_data()
{
    QTest::addColumn<double>("confidence");
    QTest::addColumn<double>("ratio");
    QTest::newRow("0.5") << 0.5 << 1.6;
    QTest::newRow("0.6") << 0.6 << 2.4;
    QTest::newRow("0.75") << 0.75 << 4.8;
    QTest::newRow("0.9") << 0.9 << 14.4;
    QTest::newRow("above 0.9") << 1.0 << 14.4;
    QTest::newRow("floor at 0.44") << 0.44 << 1.3;
    QTest::newRow("floor at 0") << 0.0 << 1.3;
    QTest::newRow("floor negative") << -3.0 << 1.3;
    QTest::newRow("just above the floor") << 0.46 << 0.46 * 1.6 / 0.54;
}

void SongMatcherTest::leadRatio()
{
    QFETCH(double, confidence);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(leadRatioForConfidence(confidence) - ratio) < 1e-9, qPrintable(QString::number(leadRatioForConfidence(confidence))));
}

void SongMatcherTest::slideWords_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("slide");
    QTest::addColumn<double>("lineScore");
    QTest::addColumn<bool>("shares");
    // Play order: stored slides 2, 0 (slide 1, the scripture slide, is not played).
    QTest::newRow("shared word") << u"the river runs"_s << 1 << 0.8 << true;
    QTest::newRow("score below 0.6") << u"the river runs"_s << 1 << 0.59 << false;
    QTest::newRow("score at 0.6") << u"the river runs"_s << 1 << 0.6 << true;
    // Played slide 0 is stored slide 2, the lantern one, so there is no "river" to share. Reading
    // the index as a stored position would land on stored slide 0, which has the word, and turn
    // this row true.
    QTest::newRow("play order, not stored order") << u"the river runs"_s << 0 << 0.8 << false;
    QTest::newRow("word of the first played slide") << u"Bright LANTERN"_s << 0 << 0.8 << true;
    // "come" stands on the slide and in the text, yet being a filler word it proves nothing about
    // which slide is sung.
    QTest::newRow("only a filler word shared") << u"come along"_s << 1 << 0.9 << false;
    QTest::newRow("short words do not count") << u"by me"_s << 1 << 0.9 << false;
    QTest::newRow("digits kept") << u"psalm 150"_s << 0 << 0.9 << true;
    // Only two slides are played, so index 2 is already past the end although the cue stores
    // three.
    QTest::newRow("outside the slides") << u"river"_s << 2 << 0.9 << false;
    QTest::newRow("negative slide") << u"river"_s << -1 << 0.9 << false;
}

void SongMatcherTest::slideWords()
{
    QFETCH(QString, text);
    QFETCH(int, slide);
    QFETCH(double, lineScore);
    QFETCH(bool, shares);
    Cue cue = songCue(u"c"_s, {});
    cue.slides << slideOf({u"Come to the river"_s, u"by me"_s}) << slideOf({u"river"_s}, SlideKind::Scripture)
               << slideOf({u"bright lantern"_s, u"psalm 150"_s});
    Arrangement arrangement;
    arrangement.id = u"a"_s;
    // The arrangement sets the play order by stored index. It takes effect through
    // activeArrangementId below, which has to name the same id.
    arrangement.order = {2, 0};
    cue.arrangements << arrangement;
    cue.activeArrangementId = u"a"_s;
    QCOMPARE(sharesWordWithSlide(text, slide, lineScore, cue), shares);
    // A played slide that is not text never shares.
    Cue scripture = songCue(u"s"_s, {});
    scripture.slides << slideOf({u"the river runs"_s}, SlideKind::Scripture);
    // The text equals the slide's line and the line score is the highest, so the slide's kind
    // alone decides the refusal.
    QVERIFY(!sharesWordWithSlide(u"the river runs"_s, 0, 1.0, scripture));
}

void SongMatcherTest::loader_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("write");
    QTest::addColumn<int>("songs");
    QTest::addColumn<double>("averageWords");
    QTest::addColumn<int>("words");
    // With write false no file is made and the loader gets a path that does not exist. Like the
    // unreadable rows below it, this must give a table of zeros, which callers can use without a
    // separate error check.
    QTest::newRow("missing") << QByteArray() << false << 0 << 0.0 << 0;
    QTest::newRow("array") << QByteArray("[1, 2]") << true << 0 << 0.0 << 0;
    QTest::newRow("not JSON") << QByteArray("songs: 3") << true << 0 << 0.0 << 0;
    QTest::newRow("empty file") << QByteArray() << true << 0 << 0.0 << 0;
    QTest::newRow("valid") << QByteArray(R"({"songs": 7, "averageWords": 12.5, "df": {"lord": 5, "jesu": 3}})") << true << 7 << 12.5 << 2;
}

void SongMatcherTest::loader()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, write);
    QFETCH(int, songs);
    QFETCH(double, averageWords);
    QFETCH(int, words);
    QTemporaryDir dir;
    const QString path = write ? writeFile(dir, u"table.json"_s, text) : dir.filePath(u"absent.json"_s);
    const WordFrequencyTable table = loadWordFrequencyTable(path);
    QCOMPARE(table.songs, songs);
    QCOMPARE(table.averageWords, averageWords);
    QCOMPARE(int(table.df.size()), words);
    if (words > 0)
        QCOMPARE(table.df.value(u"jesu"_s), 3);
}

void SongMatcherTest::committedTable()
{
    QFile file(u":/detection/worship-word-frequency.json"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    QVERIFY(document.isObject());
    const QJsonObject object = document.object();
    // QJsonObject returns its keys sorted, so the expected list is alphabetical. Comparing the
    // whole list also fails on any extra key.
    QCOMPARE(object.keys(), (QStringList{u"averageWords"_s, u"df"_s, u"songs"_s}));
    QVERIFY(object.value(u"songs"_s).isDouble() && object.value(u"df"_s).isObject());
    const int songs = object.value(u"songs"_s).toInt();
    // toInt() gives 0 for a number that is not whole, so a fractional song count already fails the
    // first half.
    QVERIFY(songs > 0 && double(songs) == object.value(u"songs"_s).toDouble());
    QVERIFY(object.value(u"averageWords"_s).toDouble() > 1);
    const QJsonObject df = object.value(u"df"_s).toObject();
    QVERIFY(df.size() > 100);
    for (auto it = df.begin(); it != df.end(); ++it) {
        // A value that is not a number reads as -1 and so fails the lower bound of 3 below. The
        // upper bound holds because a word counts once a song, however often the song repeats it.
        const double count = it.value().toDouble(-1);
        QVERIFY2(count == std::floor(count) && count >= 3 && count <= songs, qPrintable(it.key()));
        // Keys are in the tokeniser's own form.
        QCOMPARE(songMatchTokens(it.key()), QStringList{it.key()});
    }
    // The tokeniser turns "jesus" into "jesu", so an entry under "jesus" could not be found by any
    // heard word.
    QVERIFY(df.contains(u"lord"_s) && df.contains(u"god"_s) && !df.contains(u"jesus"_s));
    // The script counted with the matcher's own tokens: the hymn pack it read holds no word
    // more often than the table says.
    QFile hymnFile(u":/detection/public-domain-hymns.json"_s);
    QVERIFY(hymnFile.open(QIODevice::ReadOnly));
    const QJsonArray hymns = QJsonDocument::fromJson(hymnFile.readAll()).array();
    // The pack has to be smaller than the table's song count, since the hymns are only part of
    // what was counted.
    QVERIFY(!hymns.isEmpty() && hymns.size() < songs);
    QHash<QString, int> hymnDf;
    for (const QJsonValue& hymn : hymns) {
        // A set for each hymn, so a refrain sung five times still adds one to the word's count,
        // the same way the table counts songs.
        QSet<QString> words;
        for (const QJsonValue& section : hymn.toObject().value(u"sections"_s).toArray()) {
            for (const QJsonValue& line : section.toObject().value(u"lines"_s).toArray()) {
                for (const QString& token : songMatchTokens(line.toString()))
                    words.insert(token);
            }
        }
        for (const QString& word : words)
            ++hymnDf[word];
    }
    int checked = 0;
    for (auto it = hymnDf.cbegin(); it != hymnDf.cend(); ++it) {
        // The table holds no word counted fewer than 3 times, so a rarer hymn word may rightly be
        // absent.
        if (it.value() < 3)
            continue;
        ++checked;
        // A word missing from the table reads as 0 and fails here too, so this checks presence as
        // well as the count.
        QVERIFY2(df.value(it.key()).toInt() >= it.value(), qPrintable(it.key()));
    }
    // Guards against an empty pass: if the pack's layout changed and no lines were read, the loop
    // above would check nothing and still succeed.
    QVERIFY(checked > 100);
    // The matcher loads the same table.
    QCOMPARE(worshipWordFrequency().songs, songs);
    QCOMPARE(int(worshipWordFrequency().df.size()), int(df.size()));
}

void SongMatcherTest::lengthWeights()
{
    // Distinct words: 10, 20 and 5 against an average of 10.
    const auto words = [](int count, const QString& stem) {
        QStringList line;
        // Two letters number the words: 0 gives "alpaa", 25 "alpaz" and 26 "alpba". Digits would
        // not do, as the tokeniser drops them and the words would all become one.
        for (int i = 0; i < count; ++i)
            line << stem + QString(QChar(u'a' + i / 26)) + QString(QChar(u'a' + i % 26));
        return line.join(u' ');
    };
    const WordFrequencyTable table{100, 10.0, {}};
    const SongProfiles built = buildSongProfiles(
        {songCue(u"a"_s, {words(10, u"alp"_s)}), songCue(u"b"_s, {words(20, u"bet"_s)}), songCue(u"c"_s, {words(5, u"gam"_s)})}, {}, table);
    QCOMPARE(built.profiles.size(), 3);
    // The weight is 2.2 / (1.2 * (0.25 + 0.75 * words / average) + 1). At the average the divisor
    // is 2.2 and the weight exactly 1. Twenty words give 2.2 / 3.1 = 0.7097 and five give 2.2 /
    // 1.75 = 1.2571, so long songs do not win just by holding more words.
    QCOMPARE(built.profiles.at(0).lengthWeight, 1.0);
    QCOMPARE(std::round(built.profiles.at(1).lengthWeight * 1e4) / 1e4, 0.7097);
    QCOMPARE(std::round(built.profiles.at(2).lengthWeight * 1e4) / 1e4, 1.2571);
    // Without a table average, the library's own: (10 + 20 + 5) / 3.
    const SongProfiles own = buildSongProfiles({songCue(u"a"_s, {words(10, u"alp"_s)}), songCue(u"b"_s, {words(20, u"bet"_s)}),
                                                songCue(u"c"_s, {words(5, u"gam"_s)})},
                                               {}, WordFrequencyTable{});
    // The average is now 11.67, so the ten-word song is a little shorter than average and weighs
    // about 1.062 instead of 1.
    QCOMPARE(own.profiles.at(0).lengthWeight, 2.2 / ((10.0 / (35.0 / 3.0) * 0.75 + 0.25) * 1.2 + 1.0));
}

void SongMatcherTest::profilesKeptAndSkipped()
{
    // Cue 1 is a custom cue whose id a library song shares; cue 2 a song with nothing to
    // sing; cue 3 a song whose one slide is disabled.
    Cue silent = songCue(u"silent"_s, {});
    // Both slides carry text, so it is their kind and not a lack of words that keeps the cue out
    // of the profiles.
    silent.slides << slideOf({u"blank words"_s}, SlideKind::Blank) << slideOf({u"image words"_s}, SlideKind::Image);
    Cue disabled = songCue(u"disabled"_s, {});
    disabled.slides << slideOf({u"hidden words"_s}, SlideKind::Text, true);
    const QList<Cue> order{songCue(u"a"_s, songA), songCue(u"shared"_s, songB, CueKind::Custom), silent, disabled,
                           songCue(u"c"_s, songC)};
    // Two library songs are left out because the running order already has their id: "shared",
    // even though that cue is custom and gets no profile itself, and "a".
    const QList<Song> library{librarySong(u"lib0"_s, songB), librarySong(u"shared"_s, songB), librarySong(u"lib2"_s, songC),
                              librarySong(u"a"_s, songA)};
    const SongProfiles built = buildSongProfiles(order, library, corpusTable());
    // Running-order profiles come first, then the library. Skipped entries leave gaps instead of
    // shifting the ids, so an id still leads back to its place in the source list.
    QCOMPARE(ids(built.profiles), (QList<int>{0, 4, -2, -4}));
    QCOMPARE(built.profiles.at(0).cueId, u"a"_s);
    QCOMPARE(built.profiles.at(1).cueId, u"c"_s);
    QCOMPARE(built.profiles.at(2).songId, u"lib0"_s);
    QCOMPARE(built.profiles.at(3).songId, u"lib2"_s);
    QVERIFY(built.profiles.at(2).cueId.isEmpty() && built.profiles.at(0).songId.isEmpty());
    // Pairs stay within a line: "hill" ends line 1, "shepherd" starts line 2.
    const SongProfile& a = built.profiles.at(0);
    QVERIFY(a.bigrams.contains(u"quiet hill"_s) && a.bigrams.contains(u"shepherd gather"_s));
    QVERIFY(!a.bigrams.contains(u"hill shepherd"_s));
    QCOMPARE(a.words.size(), 12);
    // Counts profiles, not entries in the lists: song B is profiled once, as lib0, because both
    // "shared" entries were skipped. Song C is profiled as a cue and as lib2, so "harvest" counts
    // 2.
    QCOMPARE(built.libraryDf.value(u"river"_s), 1);
    QCOMPARE(built.libraryDf.value(u"harvest"_s), 2);
    QVERIFY(built.wordsByLength.value(7).contains(u"harvest"_s));

    Rig rig(order, library);
    // A skipped cue, a skipped library song and the no-song id all look up as null, so the result
    // needs a check before use.
    QVERIFY(!rig.matcher.profileForId(2) && !rig.matcher.profileForId(-3) && !rig.matcher.profileForId(-1));
    QCOMPARE(rig.matcher.profileForId(-4)->songId, u"lib2"_s);
    // The skipped cues can never be chosen, whatever is sung.
    const SongMatchDecision d = rig.hear(u"hidden words blank words image words"_s);
    QCOMPARE(d.kind, SongMatchDecision::None);
    QCOMPARE(d.score, 0.0);
}

void SongMatcherTest::scoresEqualTheScan()
{
    // Overlapping songs, copies, a filler line and near misses, on the shipped table too.
    const QList<Cue> order{songCue(u"a"_s, songA), songCue(u"b"_s, songB + QStringList{u"oh yeah the golden river"_s})};
    const QList<Song> library{librarySong(u"l0"_s, songC), librarySong(u"l1"_s, songA), librarySong(u"l2"_s, songB + songC)};
    // "mornin", "flowin", "beneeth", "wheet" and "bendin" are one edit from a sung word and long
    // enough to count. "ovr" is one edit from "over" but has three letters, so it earns nothing.
    const QStringList heard = songMatchTokens(u"oh the golden mornin rising ovr quiet hills river flowin deep beneeth "
                                              u"silver mountains harvest wheet bendin"_s);
    for (bool shipped : {false, true}) {
        SongMatcher matcher;
        if (!shipped)
            SongMatcherProbe::useTable(matcher, corpusTable());
        matcher.rebuild(order, library);
        const QList<double> scan = scanScores(matcher, heard);
        const QList<SongScore> ranked = SongMatcherProbe::rank(matcher, heard);
        QCOMPARE(ranked.size(), scan.size());
        for (qsizetype i = 0; i < ranked.size(); ++i) {
            // The id of a SongScore is a position in the profile list, not a profile id, which is
            // why it can index the scan directly.
            QCOMPARE(ranked.at(i).score, scan.at(ranked.at(i).id));
            if (i > 0) {
                // Highest first; equal scores in profile order.
                QVERIFY(ranked.at(i - 1).score > ranked.at(i).score
                        || (ranked.at(i - 1).score == ranked.at(i).score && ranked.at(i - 1).id < ranked.at(i).id));
            }
        }
        // Without this, two ways of scoring that both gave 0 throughout would agree and pass.
        QVERIFY(ranked.constFirst().score > 0);
    }
}

void SongMatcherTest::misheardWords_data()
{
    QTest::addColumn<QString>("heard");
    QTest::addColumn<double>("share"); // of the heard word's weight, in song A only
    QTest::newRow("five letters, one off") << u"quiex"_s << 0.6;
    QTest::newRow("seven letters, one dropped") << u"sheperd"_s << 0.6;
    QTest::newRow("one added") << u"goldent"_s << 0.6;
    // "lamp" is one edit from song A's "lamb", so only the length limit keeps it from scoring.
    QTest::newRow("four letters earn nothing") << u"lamp"_s << 0.0;
    QTest::newRow("two edits earn nothing") << u"quixx"_s << 0.0;
    QTest::newRow("the exact word") << u"shepherd"_s << 1.0;
}

void SongMatcherTest::misheardWords()
{
    QFETCH(QString, heard);
    QFETCH(double, share);
    Rig rig({songCue(u"a"_s, songA), songCue(u"b"_s, songB)}, {librarySong(u"l"_s, songC)});
    const QList<SongScore> ranked = SongMatcherProbe::rank(rig.matcher, {heard});
    // Profile 0 is song A. The 2.0 is the running-order factor, and the weight is that of the word
    // as heard, not of the sung word it resembles.
    const double expected = share * SongMatcherProbe::weight(rig.matcher, heard) * rig.matcher.profiles().at(0).lengthWeight * 2.0;
    // Makes sure the weight is not 0, in which case the expected score would be 0 for every share
    // and prove nothing.
    QVERIFY(SongMatcherProbe::weight(rig.matcher, heard) > 1);
    for (const SongScore& entry : ranked)
        QCOMPARE(entry.score, entry.id == 0 ? expected : 0.0);
}

void SongMatcherTest::fillerOnlyAndNoProfiles()
{
    // Song A really sings the filler line, so the zero score below comes from the words' weight of
    // 0 and not from their absence in the profiles.
    Rig rig({songCue(u"a"_s, songA + QStringList{u"oh oh yeah"_s}), songCue(u"b"_s, songB)}, {});
    QCOMPARE(SongMatcherProbe::weight(rig.matcher, u"yeah"_s), 0.0);
    // Three rounds, because three clear wins are the most a confirmation asks for. The lead must
    // come out as 0 although best and runner-up are both 0.
    for (int round = 0; round < 3; ++round) {
        const SongMatchDecision d = rig.hear(u"Oh, oh, yeah! Come on, everybody"_s);
        QCOMPARE(d.kind, SongMatchDecision::None);
        QCOMPARE(d.score, 0.0);
        QCOMPARE(d.lead, 0.0);
        QCOMPARE(SongMatcherProbe::streak(rig.matcher), 0);
    }

    Rig empty({songCue(u"silent"_s, {})}, {});
    QVERIFY(!empty.matcher.hasSongs());
    const SongMatchDecision d = empty.hear(songA.join(u' '));
    QCOMPARE(d.kind, SongMatchDecision::None);
    QCOMPARE(d.bestId, -1);
    QVERIFY(d.top.isEmpty());
    QCOMPARE(empty.matcher.minScore(), 10.0);
}

void SongMatcherTest::oldEntriesIgnored()
{
    Rig rig({songCue(u"a"_s, songA), songCue(u"b"_s, songB)}, {});
    SongMatcher& m = rig.matcher;
    m.addTranscript(songA.at(0), t0);
    m.addTranscript(songB.at(0), t0.addSecs(10));
    // At 40 s both earlier entries are more than 16 s old. They stay because a text without tokens
    // returns before any pruning, so the window still holds two.
    m.addTranscript(u"(instrumental) 123"_s, t0.addSecs(40)); // no tokens: nothing pruned
    QCOMPARE(SongMatcherProbe::windowSize(m), 2);
    // At 16 s exactly A still counts and leads; a millisecond later only B is heard.
    QCOMPARE(m.decide(-1, t0.addSecs(16), 0).bestId, 0);
    // Up to 16 s the two lines score the same and the tie goes to the earlier profile, A. One
    // millisecond on, A's entry no longer counts, though decide() leaves it in the window.
    QCOMPARE(m.decide(-1, t0.addMSecs(16001), 0).bestId, 1);
    QCOMPARE(m.decide(-1, t0.addMSecs(26000), 0).bestId, 1);
    const SongMatchDecision gone = m.decide(-1, t0.addMSecs(26001), 0);
    QCOMPARE(gone.bestId, -1);
    QVERIFY(gone.top.isEmpty());
    // Entries stamped after the decision count too.
    QCOMPARE(m.decide(-1, t0.addSecs(-30), 0).bestId, 0);
    // A new entry prunes what lies more than 16 s before it, not what lies after it.
    m.addTranscript(songC.at(0), t0.addMSecs(26000));
    // The new entry at 26 s puts the limit at 10 s. A's line at 0 s goes, and B's line at exactly
    // 10 s stays beside the new one.
    QCOMPARE(SongMatcherProbe::windowSize(m), 2);
    m.addTranscript(songC.at(1), t0.addSecs(-5));
    QCOMPARE(SongMatcherProbe::windowSize(m), 3);
    m.reset();
    QCOMPARE(SongMatcherProbe::windowSize(m), 0);
}

void SongMatcherTest::leadRatios()
{
    // B scores 11 word weights (6 words, 5 pairs), C 5 (3 words, 2 pairs): a lead of 2.2.
    Rig rig({songCue(u"a"_s, songA), songCue(u"b"_s, songB), songCue(u"c"_s, songC)}, {});
    const QString heard = songB.at(0) + u" harvest wheat bending"_s;
    const SongMatchDecision first = rig.hear(heard);
    QCOMPARE(first.bestId, 1);
    QVERIFY(std::abs(first.score / first.runnerUp - 2.2) < 1e-9);
    // The lead is best / (best + runner-up), a share between 0 and 1, whereas the required ratio
    // compares best with runner-up directly. Here 2.2 / 3.2 is 0.6875.
    QVERIFY(std::abs(first.lead - 2.2 / 3.2) < 1e-9);
    QCOMPARE(first.top.size(), 3);
    QCOMPARE(first.top.at(0).id, 1);
    QCOMPARE(first.top.at(1).id, 2);
    QCOMPARE(first.top.at(2), (SongScore{0, 0.0}));

    struct Case {
        const char* name;
        int currentId;
        double ratio;
        bool clear;
    };
    // The measured ratio stays 2.2 and only the demand varies. A ratio of 0 falls back on 1.6.
    // Following a song that has a profile raises 1.6 to 2.5, which 2.2 misses; id 7 has no
    // profile, so 1.6 stands.
    for (const Case& c : {Case{"ratio 0 is 1.6", -1, 0.0, true}, Case{"ratio 2.1", -1, 2.1, true}, Case{"ratio 2.4", -1, 2.4, false},
                          Case{"followed song raises to 2.5", 0, 1.6, false}, Case{"a followed song gone is none", 7, 1.6, true}}) {
        // Resets the streak before each case. Otherwise the second clear case would be a second
        // win in a row, confirm the song and put the streak back to 0 instead of 1.
        rig.matcher.rebuild({songCue(u"a"_s, songA), songCue(u"b"_s, songB), songCue(u"c"_s, songC)}, {});
        rig.hear(heard, c.currentId, c.ratio);
        QVERIFY2(SongMatcherProbe::streak(rig.matcher) == (c.clear ? 1 : 0), c.name);
    }
}

void SongMatcherTest::streaks()
{
    Rig rig({songCue(u"a"_s, songA), songCue(u"b"_s, songB), songCue(u"c"_s, songC)}, {});
    // Nothing followed: the second clear win confirms.
    QCOMPARE(rig.hear(songB.at(0)).kind, SongMatchDecision::None);
    QCOMPARE(SongMatcherProbe::streak(rig.matcher), 1);
    SongMatchDecision d = rig.hear(songB.at(1));
    QCOMPARE(d.kind, SongMatchDecision::Confirm);
    QCOMPARE(d.songId, 1);
    // A confirmation uses up the streak, so the same song has to win afresh before it is confirmed
    // again.
    QCOMPARE(SongMatcherProbe::streak(rig.matcher), 0);

    // A clear win for another song starts the count again; an unclear one clears it.
    rig.hear(songB.at(0));
    QCOMPARE(rig.hear(songC.at(0)).kind, SongMatchDecision::None);
    QCOMPARE(SongMatcherProbe::streak(rig.matcher), 1);
    // Both full lines score alike, a ratio of 1 against the 1.6 required, so no song wins clearly
    // and C's count of one is lost.
    rig.hear(songB.at(0) + u" "_s + songC.at(0));
    QCOMPARE(SongMatcherProbe::streak(rig.matcher), 0);

    // Following A, which is among the profiles: B needs three clear wins.
    QCOMPARE(rig.hear(songB.at(0), 0).kind, SongMatchDecision::None);
    QCOMPARE(rig.hear(songB.at(1), 0).kind, SongMatchDecision::None);
    d = rig.hear(songB.at(0), 0);
    QCOMPARE(d.kind, SongMatchDecision::Confirm);
    QCOMPARE(d.songId, 1);

    // Singing the followed song holds it at once and ends a count.
    rig.hear(songB.at(0), 0);
    // B has one clear win at this point. Hearing A, the followed song, needs no streak of its own:
    // it holds at once and wipes B's count.
    d = rig.hear(songA.at(1), 0);
    QCOMPARE(d.kind, SongMatchDecision::Hold);
    QCOMPARE(d.songId, 0);
    QCOMPARE(SongMatcherProbe::streak(rig.matcher), 0);

    // A rebuild resets the count and leaves the window.
    rig.hear(songC.at(0));
    QCOMPARE(SongMatcherProbe::streak(rig.matcher), 1);
    rig.matcher.rebuild({songCue(u"a"_s, songA), songCue(u"b"_s, songB), songCue(u"c"_s, songC)}, {});
    QCOMPARE(SongMatcherProbe::streak(rig.matcher), 0);
    // Only the last line is left, as each earlier one was pruned when the next came 20 s later.
    // The rebuild keeps it, so what was just heard still counts against the new profiles.
    QCOMPARE(SongMatcherProbe::windowSize(rig.matcher), 1);
}

void SongMatcherTest::libraryCopies()
{
    // Two library copies of A and a library B: the copies are one song, so the runner-up
    // is B, and the first copy is confirmed.
    {
        Rig rig({}, {librarySong(u"a1"_s, songA), librarySong(u"a2"_s, songA), librarySong(u"b"_s, songB)});
        // sameSong() takes positions in the profile list, 0 to 2 here, while the decisions below
        // speak in profile ids, -2 to -4.
        QVERIFY(SongMatcherProbe::sameSong(rig.matcher, 0, 1) && !SongMatcherProbe::sameSong(rig.matcher, 0, 2));
        const QString heard = songA.at(0) + u" river flowing"_s;
        const QList<SongScore> ranked = SongMatcherProbe::rank(rig.matcher, songMatchTokens(heard));
        SongMatchDecision d = rig.hear(heard);
        QCOMPARE(d.bestId, -2);
        QCOMPARE(d.top.at(1).id, -3);
        QCOMPARE(d.top.at(1).score, d.score);
        // Both copies of A tie at the top and fill the first two places, so B is third. Taking the
        // second place as runner-up would give a ratio of 1, and a song stored twice could not be
        // confirmed.
        QCOMPARE(d.runnerUp, ranked.at(2).score);
        QVERIFY(d.runnerUp > 0);
        d = rig.hear(heard);
        QCOMPARE(d.kind, SongMatchDecision::Confirm);
        QCOMPARE(d.songId, -2);
    }
    // The running order sings A's first line only (half its words: the same song); the
    // library copy leads on the second line and confirms as the cue.
    {
        Rig rig({songCue(u"b"_s, songB), songCue(u"a-short"_s, {songA.at(0)})}, {librarySong(u"a"_s, songA)});
        // All six words of the short cue occur in the library copy, which has twelve. That half is
        // enough to count as the same song.
        QVERIFY(SongMatcherProbe::sameSong(rig.matcher, 1, 2));
        SongMatchDecision d = rig.hear(songA.at(1));
        QCOMPARE(d.bestId, -2);
        // B has none of these words, and the short cue is passed over as the same song, so nothing
        // competes.
        QCOMPARE(d.runnerUp, 0.0);
        d = rig.hear(songA.at(1));
        QCOMPARE(d.kind, SongMatchDecision::Confirm);
        QCOMPARE(d.bestId, -2);
        // bestId names the profile that scored and songId the one to act on. When a library copy
        // wins and the running order has the same song, the cue's id is given, so 1 and not -2.
        QCOMPARE(d.songId, 1);
        // Following the cue, its library copy holds it.
        d = rig.hear(songA.at(1), 1);
        // The best profile is -2 and the followed one 1. They count as one song, so this is a hold
        // and not the start of a switch.
        QCOMPARE(d.kind, SongMatchDecision::Hold);
        QCOMPARE(d.songId, 1);
    }
}

void SongMatcherTest::builtOnWorker()
{
    // Declared before the builder so that they are destroyed after it, since the worker may still
    // be using them while the builder shuts down.
    QSemaphore entered, release;
    SongProfileBuilder builder;
    // A failed check must not leave the worker waiting for the builder's end.
    const auto unblock = qScopeGuard([&release] { release.release(2); });
    // Atomic because the worker writes them while this thread reads them.
    std::atomic<QThread*> worker{nullptr};
    std::atomic<int> builds{0};
    builder.onWorker = [&] {
        worker = QThread::currentThread();
        ++builds;
    };
    QSignalSpy built(&builder, &SongProfileBuilder::built);
    // One burst, one build, of the newest lists.
    builder.request({songCue(u"a"_s, songA)}, {});
    // Both requests arrive before this thread returns to its event loop. The second replaces the
    // first, so song A is not built at all.
    builder.request({songCue(u"b"_s, songB)}, {librarySong(u"c"_s, songC)});
    QVERIFY(builder.isBusy());
    QVERIFY(built.wait(5000));
    QCOMPARE(builds.load(), 1);
    QVERIFY(worker.load() && worker.load() != QThread::currentThread());
    // Copied out of the spy here, as clearing the spy below destroys the stored arguments.
    const SongProfiles first = built.constFirst().at(0).value<SongProfiles>();
    QCOMPARE(ids(first.profiles), (QList<int>{0, -2}));
    QCOMPARE(first.profiles.at(0).cueId, u"b"_s);
    QCOMPARE(first.profiles.at(1).songId, u"c"_s);
    QVERIFY(!builder.isBusy());

    // A request while a build runs: that build is dropped, the newer one announced.
    built.clear();
    // The hook is replaced only once the builder is known to be idle, so the worker cannot be
    // calling it at the same moment. The new one reports that a build has begun and then holds it
    // there.
    builder.onWorker = [&] {
        entered.release();
        release.acquire();
    };
    builder.request({songCue(u"a"_s, songA)}, {});
    // Waits until the worker is inside the first build. Without this the next request could join
    // the same burst, and no running build would be there to drop.
    QTRY_VERIFY(entered.available() == 1);
    builder.request({songCue(u"c"_s, songC)}, {});
    // Two permits: one frees the held build, the other lets the build that follows it pass the
    // same hook.
    release.release(2);
    QTRY_COMPARE(built.size(), 1);
    // Gives the dropped build time to announce itself late; the count is then checked again to
    // show that it did not.
    QTest::qWait(50);
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.constFirst().at(0).value<SongProfiles>().profiles.at(0).cueId, u"c"_s);

    SongMatcher matcher;
    // Profiles built elsewhere are handed over ready-made, so the matcher works without a
    // rebuild() on this thread.
    matcher.setProfiles(built.constFirst().at(0).value<SongProfiles>());
    QCOMPARE(matcher.profileForId(0)->cueId, u"c"_s);
}

// Runs under a QCoreApplication, without a GUI. The worker test needs its event loop to receive
// the builder's signal.
QTEST_GUILESS_MAIN(SongMatcherTest)
#include "tst_songmatcher.moc"
