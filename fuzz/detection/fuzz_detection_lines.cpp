// Feeds arbitrary UTF-16 (lone surrogates, combining marks, long lines) to the transcript
// checks, the title fold and the reference test, and checks what each promises; corrects
// the line with a sounds-like corrector of every table word and with one built from the
// previous line as lyrics; then runs the lines through the detection pipeline of a
// controller on an engine with a small running order, whose announced lines must be
// cleaned, non-empty and trimmed. The lyric index takes the lines as a slide of its own
// beside that running order; its words and every search keep what they promise, and a
// slide's own text finds it with a full score. The verse-navigation text fold and classifier
// keep what they promise, and a spoken step never leaves the live passage's slides. The
// scripture intent stays within its bounds, and a verse index over a few fixed verses and the
// lines themselves gives hits in their promised order, a verse's own words finding it.
#include "common/FuzzCheck.h"
#include "detection/DetectionController.h"
#include "detection/DetectionControllerProbe.h"
#include "detection/DetectionFunctions.h"
#include "detection/PowerStatus.h"
#include "detection/TranscriptText.h"
#include "detection/lyrics/LyricIndex.h"
#include "detection/lyrics/SoundsLikeCorrector.h"
#include "detection/scripture/ScriptureIntent.h"
#include "detection/scripture/VerseIndex.h"
#include "detection/scripture/VerseNavIntent.h"
#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"
#include "speech/Transcriber.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <cstdint>
#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

using ryx::fuzz::check;

namespace {

bool isTrimmed(const QString& text)
{
    return text.isEmpty() || (!text.front().isSpace() && !text.back().isSpace());
}

// A correction only ever puts a written form in place of heard words: every token of the
// result is one of the input's or a written form of the corrector.
void checkCorrection(const SoundsLikeCorrector& corrector, const QString& text)
{
    const QString corrected = corrector.apply(text);
    check(corrector.apply(text) == corrected);
    const QStringList before = lyricTokens(text);
    const QSet<QString> known(before.cbegin(), before.cend());
    for (const QString& token : lyricTokens(corrected))
        check(known.contains(token) || corrector.writtenForms.values().contains(token));
    if (corrector.rules.isEmpty())
        check(corrected == text);
}

const SoundsLikeCorrector& everyTableWord()
{
    static const SoundsLikeCorrector corrector = [] {
        QStringList lyrics;
        const SoundsLikeTable& table = soundsLikeTable();
        for (auto row = table.cbegin(); row != table.cend(); ++row)
            lyrics << u"Glory %1 beloved"_s.arg(row.key());
        return SoundsLikeCorrector(lyrics, table);
    }();
    return corrector;
}

void checkText(const QString& previous, const QString& current, double seconds)
{
    const QStringList words = transcriptWords(current);
    for (const QString& word : words)
        check(!word.isEmpty() && !word.contains(u' '));
    check(transcriptWords(words.join(u' ')) == words);

    const QString cleaned = cleanTranscript(current);
    check(isTrimmed(cleaned));
    check(!cleaned.contains(QChar(0x266A)) && !cleaned.contains(QChar(0x266B)));
    check(cleanTranscript(cleaned) == cleaned);

    // A lock and more time only ever let more through.
    const bool junk = isJunkTranscript(current, seconds, false);
    check(!isJunkTranscript(current, seconds, true) || junk);
    check(!isJunkTranscript(current, seconds + 4.0, false) || junk);
    if (cleanTranscript(current.toLower()).isEmpty())
        check(junk);

    check(isNearRepeat(current, current, 0.75) == !words.isEmpty());
    isNearRepeat(previous, current, 0.75);

    const QString folded = foldForMatch(current);
    check(isTrimmed(folded) && !folded.contains(u"  "_s));
    for (const char32_t c : folded.toUcs4())
        check(!QChar::isMark(c));

    check(!namesNewReference(current, current));
    namesNewReference(previous, current);

    check(SoundsLikeCorrector().apply(current) == current);
    for (const QString& token : lyricTokens(current))
        check(!token.isEmpty() && !token.front().isSpace());
    foldWord(current);
    checkCorrection(everyTableWord(), current);
    checkCorrection(SoundsLikeCorrector({previous}, soundsLikeTable()), current);
}

bool containsAny(const QString& text, const QStringList& phrases)
{
    return std::any_of(phrases.cbegin(), phrases.cend(), [&text](const QString& p) { return text.contains(p); });
}

// The fold is idempotent and leaves only letters, digits, U+0027 and single inner spaces;
// the classifier reads nothing but the fold, and its answer names a phrase that is there.
void checkVerseNav(const QString& current)
{
    const QString normalized = normalizeVerseNavText(current);
    check(isTrimmed(normalized) && !normalized.contains(u"  "_s));
    for (const char32_t c : normalized.toUcs4())
        check(c == u' ' || c == u'\'' || QChar::isLetter(c) || QChar::isDigit(c));
    check(normalizeVerseNavText(normalized) == normalized);

    const VerseNavIntent intent = verseNavIntent(current);
    check(verseNavIntent(normalized) == intent);
    const bool same = containsAny(normalized, sameVersePhrases());
    const bool previous = containsAny(normalized, previousVersePhrases());
    const bool next = containsAny(normalized, nextVersePhrases());
    switch (intent) {
    case VerseNavIntent::Previous:
        check(!same && previous);
        break;
    case VerseNavIntent::Next:
        check(!same && !previous && next);
        break;
    case VerseNavIntent::None:
        check(same || (!previous && !next));
        break;
    }
}

void checkIntent(const QString& previous, const QString& current)
{
    const QString normalized = normalizeIntentText(current);
    check(isTrimmed(normalized) && !normalized.contains(u"  "_s));
    const double score = scriptureIntentScore(current, previous);
    check(score >= 0.0 && score <= 1.0);
    check(scriptureIntentScore(current, previous) == score);
    if (normalized.isEmpty())
        check(!isMentionedInPassing(current, previous));
}

// As the index's own build lays out a translation: entries in order, a verse without words
// left out, each entry once per word.
VerseIndex indexOf(const QStringList& verses)
{
    VerseIndex index;
    index.translationId = u"FUZZ"_s;
    for (const QString& text : verses) {
        const QStringList words = tokenizeVerseText(text);
        if (words.isEmpty())
            continue;
        const int entry = int(index.entries.size());
        index.entries.append({u"Psalms"_s, 1, entry + 1, text});
        for (const QString& word : words) {
            QList<int>& list = index.postings[word];
            if (list.isEmpty() || list.constLast() != entry)
                list.append(entry);
        }
    }
    return index;
}

bool sameHits(const QList<VerseHit>& a, const QList<VerseHit>& b)
{
    return std::equal(a.cbegin(), a.cend(), b.cbegin(), b.cend(), [](const VerseHit& x, const VerseHit& y) {
        return x.book == y.book && x.chapter == y.chapter && x.verse == y.verse && x.text == y.text && x.score == y.score;
    });
}

void checkVerseSearch(const QStringList& lines, const QString& current, double minScore)
{
    const QSet<QString>& stopWords = verseStopWords();
    for (const QString& word : tokenizeVerseText(current))
        check(!word.isEmpty() && !stopWords.contains(word) && word == word.toLower());

    QStringList verses{u"Blessed is the man that walketh not in the counsel of the ungodly"_s,
                       u"But his delight is in the law of the Lord"_s, u"起初神创造天地"_s,
                       u"Et la terre était informe et vide"_s};
    verses += lines;
    const VerseIndex index = indexOf(verses);
    const int all = int(index.entries.size());

    const QList<VerseHit> hits = index.search(current, all, minScore);
    check(hits.size() <= all && sameHits(index.search(current, 2, minScore), hits.mid(0, 2)));
    for (qsizetype i = 0; i < hits.size(); ++i) {
        check(!(hits[i].score < minScore) && hits[i].score <= 1.0 + 1e-9);
        if (i > 0)
            check(hits[i].score < hits[i - 1].score
                  || (hits[i].score == hits[i - 1].score && hits[i].verse > hits[i - 1].verse));
    }
    // A higher floor keeps exactly the hits that reach it.
    QList<VerseHit> higher;
    for (const VerseHit& hit : hits)
        if (!(hit.score < minScore + 0.25))
            higher.append(hit);
    check(sameHits(index.search(current, all, minScore + 0.25), higher));

    // A verse's own words: every one it holds is in that verse, so it scores in full.
    for (int entry = 0; entry < std::min(all, 16); ++entry) {
        const QList<VerseHit> own = index.search(index.entries[entry].text, all, 0.0);
        if (own.isEmpty())
            continue;
        check(qAbs(own.first().score - 1.0) < 1e-9);
        check(std::any_of(own.cbegin(), own.cend(),
                          [entry](const VerseHit& hit) { return hit.verse == entry + 1 && qAbs(hit.score - 1.0) < 1e-9; }));
    }
}

bool sortedWithin(const QList<LyricMatch>& matches, double margin)
{
    for (qsizetype i = 0; i < matches.size(); ++i) {
        if (!matches[i].found() || matches[i].slideIndex < 0 || matches[i].score <= 0.0 || matches[i].score > 1.0 + 1e-12)
            return false;
        if (i > 0 && matches[i].score > matches[i - 1].score)
            return false;
        if (matches[i].score < matches.first().score - margin)
            return false;
    }
    return true;
}

double bestScore(const QList<LyricMatch>& matches)
{
    double best = -1.0;
    for (const LyricMatch& match : matches)
        best = std::max(best, match.score);
    return best;
}

void checkLyrics(const QList<Cue>& runningOrder, const QStringList& lines, const QString& heard, double margin)
{
    const QStringList words = lyricWords(heard);
    for (const QString& word : words) {
        check(!word.isEmpty());
        for (const QChar c : word)
            check(c.isLetter() || c.isDigit());
    }
    const QSet<QString> strong = strongLyricWords(heard);
    for (const QString& word : strong)
        check(word.size() >= 3 && words.contains(word));

    QList<Cue> order = runningOrder;
    Cue own;
    own.kind = CueKind::Custom;
    Slide slide;
    slide.lines = lines;
    own.slides = {slide};
    order.append(own);
    LyricIndex index;
    index.rebuild(order);
    const int ownCue = int(order.size()) - 1;

    const QList<LyricMatch> byWords = index.searchWords(heard, margin);
    check(sortedWithin(byWords, margin));
    const LyricMatch bestWords = index.bestWordMatch(heard);
    check(byWords.isEmpty() == !bestWords.found());
    if (bestWords.found())
        check(bestWords.score == bestScore(byWords));

    const QList<LyricMatch> scores = index.lineScores(heard);
    for (const LyricMatch& match : scores)
        check(match.score >= 0.25 && match.score <= 1.0 + 1e-12);
    const QList<LyricMatch> byLines = index.searchLines(heard, margin);
    check(sortedWithin(byLines, margin) && byLines.size() <= scores.size());
    const LyricMatch bestLine = index.bestLineMatch(heard);
    check(scores.isEmpty() == !bestLine.found());
    if (bestLine.found())
        check(bestLine.score == bestScore(scores) && bestLine == byLines.first());

    // The lines' own text: their slide qualifies with every word heard, so the best
    // word score is a full one.
    const QString text = lines.join(u' ');
    if (!lyricWords(text).isEmpty()) {
        const LyricMatch self = index.bestWordMatch(text, ownCue);
        check(self.cueIndex == ownCue && self.slideIndex == 0 && qAbs(self.score - 1.0) < 1e-12);
    }
}

QCoreApplication* app = nullptr;
QTemporaryDir* home = nullptr;
KelvaneEngine* engine = nullptr;
DetectionController* controller = nullptr;
qint64 clockMs = 0;
int passageCue = -1;
constexpr int kPassageSlides = 3;

Cue sungCue(const QString& title, const QStringList& lines)
{
    Cue cue;
    cue.title = title;
    cue.kind = CueKind::Song;
    for (const QString& line : lines) {
        Slide slide;
        slide.lines = {line};
        cue.slides.append(slide);
    }
    return cue;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    home = new QTemporaryDir;
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home->path().toLocal8Bit());
    app = new QCoreApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    engine = new KelvaneEngine;
    engine->appendCue(sungCue(u"Amazing Grace"_s, {u"Amazing grace how sweet the sound"_s, u"That saved a wretch like me"_s}));
    engine->appendCue(sungCue(u"Holy Holy Holy"_s, {u"Holy holy holy Lord God almighty"_s}));
    engine->appendCue(sungCue(u"Names"_s, {u"Yeshua beloved"_s, u"Hosanna forever"_s, u"Jehovah Jireh provider"_s}));
    Cue passage = sungCue(u"Psalm 23:1-3"_s, {u"The Lord is my shepherd"_s, u"He maketh me to lie down"_s,
                                               u"He restoreth my soul"_s});
    passage.kind = CueKind::Scripture;
    engine->appendCue(passage);
    passageCue = int(engine->runningOrder.size()) - 1;
    QSettings().setValue(u"detection/spokenVerseNav"_s, true);
    DetectionController::Seams seams;
    seams.makeTranscriber = [] { return std::unique_ptr<Transcriber>(); };
    seams.makeSongEarTranscriber = [] { return std::unique_ptr<Transcriber>(); };
    seams.probePower = [] { return unavailablePowerStatus(); };
    // Lines that name no song would ask online: never the keychain or the network here.
    seams.canIdentifySong = [] { return false; };
    seams.identifySong = [](const QString&, OnlineSongIdentifier::Callback done) { done({}); };
    controller = new DetectionController(engine, seams);
    controller->clock = [] { return QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()).addMSecs(clockMs); };
    DetectionControllerProbe::setVerseNavClock(*controller, [] { return clockMs; });
    // The pipeline corrects with the running order's corrector once its worker has built it.
    while (DetectionControllerProbe::soundsLikeBuilder(*controller).isBusy()) {
        QCoreApplication::processEvents();
        QThread::msleep(1);
    }
    QObject::connect(controller, &DetectionController::transcriptFinal, [](const QString& text) {
        check(!text.isEmpty() && isTrimmed(text) && cleanTranscript(text) == text);
    });
    return 0;
}

// The first byte picks the seconds; the rest is UTF-16 as it comes, previous and current
// line split at the first U+2029.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const double seconds = double(data[0] % 16);
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(data[1 + 2 * i] | (data[2 + 2 * i] << 8)));
    const qsizetype split = text.indexOf(QChar(0x2029));
    const QString previous = split < 0 ? QString() : text.left(split);
    const QString current = split < 0 ? text : text.mid(split + 1);
    checkText(previous, current, seconds);
    checkVerseNav(current);
    checkIntent(previous, current);
    checkVerseSearch(text.split(QChar(0x2029)), current, double(data[0] % 16) / 16.0);
    checkLyrics(engine->runningOrder, text.split(QChar(0x2029)), current, double(data[0] % 16) / 10.0);

    // Every line in turn, its source and a step of 2.5 s on the clock picked by the first
    // byte, so lines after speech fall on both sides of the six seconds.
    // Odd first bytes start on a slide of the passage, so a heard step has one to move.
    if (data[0] % 2)
        engine->goLive(passageCue, (data[0] / 2) % kPassageSlides);
    const QStringList lines = text.split(QChar(0x2029));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        clockMs += 2500;
        switch ((data[0] / 16 + i) % 3) {
        case 0:
            controller->ingest(lines[i]);
            break;
        case 1:
            controller->ingestSpeech(lines[i]);
            break;
        default:
            controller->ingestSong(lines[i]);
            break;
        }
        if (engine->liveCueIndex == passageCue)
            check(engine->liveSlideIndex >= 0 && engine->liveSlideIndex < kPassageSlides);
    }
    return 0;
}
