// The operator's voice-command grammar: every entry through real sentences, the order of the
// entries, the longer-phrase refinement, the minimum confidence, the word-start test, the
// show text and the labels.
#include "scripture/references/ScriptureReference.h"
#include "voice/VoiceCommand.h"
#include "voice/VoiceCommandEngine.h"

#include <QTest>
#include <QVariant>

#include <limits>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Used in the kind column and compared with the result in minConfidence(). It has to be negative
// because 0 is a real command, the one labelled "next slide".
constexpr qint32 kNone = -1; // no command expected

} // namespace

// Qt Test runs the private slots as tests, and a slot named like another plus "_data" fills that
// one's table of rows. The tests build their own engine or call free functions, so none depends on
// another having run before it.
class TestVoiceGrammar : public QObject {
    Q_OBJECT

private slots:
    // Rows pin what the engine returns for whole sentences. Many sentences fit more than one
    // entry, so a failing row can mean that the order of the entries or the preference for longer
    // phrases has changed, and not just that a word is missing.
    void match_data()
    {
        // Values are streamed into a row in the order of these columns, and Qt Test checks their
        // types against them. That is why the enumerators below are cast to qint32 when they are
        // streamed directly.
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("heard");

        // A plain phrase yields no text and no number and has the fixed confidence 0.95, so a row
        // needs just the sentence, the kind and the words heard. The qint32 parameter converts the
        // enumerator, which saves the cast.
        const auto phrase = [](const char* name, const QString& transcript, qint32 kind, const QString& heard) {
            QTest::newRow(name) << transcript << kind << QString() << 0.0 << 0.95 << heard;
        };
        // The columns after kind are mere fillers here: match() returns before it compares them
        // when the kind is kNone.
        const auto none = [](const char* name, const QString& transcript) {
            QTest::newRow(name) << transcript << kNone << QString() << 0.0 << 0.0 << QString();
        };

        none("empty", QString());
        none("white space", u" \t\n "_s);
        // "stop" has to be followed by "detection", "listening" or "timer" to mean anything; by
        // itself it must not trigger one of them.
        none("stop alone", u"stop"_s);
        none("unknown words", u"hallelujah amen"_s);

        phrase("next verse", u"next verse please"_s, VoiceCommand::NextVerse, u"next verse"_s);
        phrase("previous verse", u"Previous verse"_s, VoiceCommand::PreviousVerse, u"previous verse"_s);
        // Case plays no part in the match, and heard comes back in lower case without the full
        // stop, since it is the phrase and not the sentence.
        phrase("next slide, capitals and full stop", u"Next Slide."_s, VoiceCommand::NextSlide, u"next slide"_s);
        // Entry 4 is tried before "next".
        phrase("previous slide before next", u"next previous slide"_s, VoiceCommand::PreviousSlide,
               u"previous slide"_s);
        phrase("next alone", u"next"_s, VoiceCommand::NextSlide, u"next"_s);
        // The phrase must begin at a word start but may end inside a word, so "nextgen" still
        // triggers "next". "blackout" below is heard as "black" for the same reason.
        phrase("next as a word start", u"nextgen"_s, VoiceCommand::NextSlide, u"next"_s);
        phrase("previous", u"  previous  "_s, VoiceCommand::PreviousSlide, u"previous"_s);
        phrase("back", u"back"_s, VoiceCommand::PreviousSlide, u"back"_s);
        // "go back" does not begin with "go to", so the cue entry has no claim on it and the plain
        // "back" decides.
        phrase("go back", u"go back"_s, VoiceCommand::PreviousSlide, u"back"_s);
        phrase("clear", u"clear"_s, VoiceCommand::ClearAll, u"clear"_s);
        phrase("blank", u"blank the screen"_s, VoiceCommand::BlackScreen, u"blank"_s);
        phrase("black", u"black"_s, VoiceCommand::BlackScreen, u"black"_s);
        phrase("blackout", u"blackout"_s, VoiceCommand::BlackScreen, u"black"_s);

        // The text is the tidied reference, with "3 16" written as "3:16" and the translation kept
        // behind it, while heard keeps the words as spoken, including "show". A reference scores
        // 0.8, less than a phrase.
        QTest::newRow("show john in spanish")
            << u"show john 3 16 in spanish"_s << qint32(VoiceCommand::ShowScripture) << u"john 3:16 in spanish"_s
            << 0.0 << 0.8 << u"show john 3 16 in spanish"_s;
        // "first john" is not in the form of a book name followed by figures, so the text is
        // written from the parsed reference, in lower case: "1 john 3:16".
        QTest::newRow("show first john, written out")
            << u"show first john 3 16"_s << qint32(VoiceCommand::ShowScripture) << u"1 john 3:16"_s << 0.0 << 0.8
            << u"show first john 3 16"_s;
        // Heard starts at "show", without the "please" before it, and runs on to the end, full
        // stop included. The text drops the full stop.
        QTest::newRow("show, heard is the matched span")
            << u"please show John 3:16."_s << qint32(VoiceCommand::ShowScripture) << u"john 3:16"_s << 0.0 << 0.8
            << u"show john 3:16."_s;
        QTest::newRow("show, spoken words kept over the reference")
            << u"show jude 3"_s << qint32(VoiceCommand::ShowScripture) << u"jude 3"_s << 0.0 << 0.8
            << u"show jude 3"_s;
        // The translation is carried over from the spoken words even when the reference before it
        // has been written out anew.
        QTest::newRow("show, written out with a translation")
            << u"show first john 3 16 en español"_s << qint32(VoiceCommand::ShowScripture)
            << u"1 john 3:16 en español"_s << 0.0 << 0.8 << u"show first john 3 16 en español"_s;
        // With nothing after it, "show" means lifting the black screen. The same word therefore
        // serves two commands, and what follows it decides which.
        phrase("show alone", u"show"_s, VoiceCommand::ClearBlack, u"show"_s);
        // No reference in the rest: the show-reference entry yields nothing.
        phrase("show without a reference", u"show me the way"_s, VoiceCommand::ClearBlack, u"show"_s);
        phrase("show screen", u"show screen"_s, VoiceCommand::ClearBlack, u"show screen"_s);
        phrase("show, punctuation only", u"show ..."_s, VoiceCommand::ClearBlack, u"show"_s);
        // "blank" inside it follows a letter.
        phrase("unblank", u"unblank"_s, VoiceCommand::ClearBlack, u"unblank"_s);
        // A hyphen is not a letter, so "blank" does stand at a word start here and the
        // black-screen phrase fits as well. The longer "un-blank" has to win, or the command would
        // do the opposite of what was said. The same goes for "un blank" below.
        phrase("un-blank", u"un-blank"_s, VoiceCommand::ClearBlack, u"un-blank"_s);
        phrase("un blank", u"un blank"_s, VoiceCommand::ClearBlack, u"un blank"_s);
        // Equal lengths: the first in list order wins, not the first in the transcript.
        phrase("un blank and un-blank", u"un blank un-blank"_s, VoiceCommand::ClearBlack, u"un-blank"_s);
        // Phrases are found anywhere in the sentence, unlike the cue entry, which must stand at
        // its start.
        phrase("go live", u"let's go live now"_s, VoiceCommand::GoLive, u"go live"_s);
        phrase("start detection", u"start detection"_s, VoiceCommand::StartDetection, u"start detection"_s);
        phrase("stop detection", u"stop detection"_s, VoiceCommand::StopDetection, u"stop detection"_s);
        phrase("start listening", u"start listening"_s, VoiceCommand::StartDetection, u"start listening"_s);
        phrase("stop listening", u"please stop listening"_s, VoiceCommand::StopDetection, u"stop listening"_s);

        // The text leaves out "go to", while heard keeps it. The cue entry would also fit "go to
        // chorus 2", so the section entry has to come first; otherwise the result would be a
        // GoToCue with confidence 0.7.
        QTest::newRow("chorus 2") << u"go to chorus 2"_s << qint32(VoiceCommand::JumpToSection) << u"chorus 2"_s
                                  << 0.0 << 0.85 << u"go to chorus 2"_s;
        QTest::newRow("pre-chorus") << u"go to pre-chorus"_s << qint32(VoiceCommand::JumpToSection)
                                    << u"pre-chorus"_s << 0.0 << 0.85 << u"go to pre-chorus"_s;
        QTest::newRow("prechorus") << u"Go to Prechorus."_s << qint32(VoiceCommand::JumpToSection)
                                   << u"prechorus"_s << 0.0 << 0.85 << u"go to prechorus"_s;
        QTest::newRow("verse 12 keeps one digit") << u"go to verse 12"_s << qint32(VoiceCommand::JumpToSection)
                                                  << u"verse 1"_s << 0.0 << 0.85 << u"go to verse 1"_s;
        // The section entry may follow other words. The cue entry may not, as the last row of this
        // table shows.
        QTest::newRow("bridge after other words") << u"now go to bridge"_s << qint32(VoiceCommand::JumpToSection)
                                                  << u"bridge"_s << 0.0 << 0.85 << u"go to bridge"_s;

        QTest::newRow("display romans") << u"display romans 8 28"_s << qint32(VoiceCommand::ShowScripture)
                                        << u"romans 8:28"_s << 0.0 << 0.8 << u"display romans 8 28"_s;
        QTest::newRow("display with a numbered book and translation")
            << u"display 1 john 4 8 in french"_s << qint32(VoiceCommand::ShowScripture)
            << u"1 john 4:8 in french"_s << 0.0 << 0.8 << u"display 1 john 4 8 in french"_s;
        // A chapter without a verse is enough for a reference, and no colon is then added.
        QTest::newRow("display chapter only") << u"display psalm 23"_s << qint32(VoiceCommand::ShowScripture)
                                              << u"psalm 23"_s << 0.0 << 0.8 << u"display psalm 23"_s;
        // "show" not at a word start passes the phrases by; entry 23 needs no reference.
        QTest::newRow("show inside a word") << u"reshow xyz 3 16"_s << qint32(VoiceCommand::ShowScripture)
                                            << u"xyz 3:16"_s << 0.0 << 0.8 << u"show xyz 3 16"_s;

        // The unit's alternation takes its first fitting word, so the plural's "s" is not heard.
        QTest::newRow("timer for 5 minutes") << u"start a timer for 5 minutes"_s
                                             << qint32(VoiceCommand::StartTimer) << QString() << 300.0 << 0.85
                                             << u"start a timer for 5 minute"_s;
        // The number is in seconds, whatever unit was spoken: 30 seconds gives 30, and 5 minutes
        // in the row above gives 5 × 60 = 300.
        QTest::newRow("timer 30 seconds") << u"start timer 30 seconds"_s << qint32(VoiceCommand::StartTimer)
                                          << QString() << 30.0 << 0.85 << u"start timer 30 second"_s;
        QTest::newRow("timer 1 second") << u"start timer 1 second"_s << qint32(VoiceCommand::StartTimer)
                                        << QString() << 1.0 << 0.85 << u"start timer 1 second"_s;
        // Without a unit the number counts as minutes: 10 × 60 = 600 seconds.
        QTest::newRow("timer without a unit") << u"start timer 10"_s << qint32(VoiceCommand::StartTimer)
                                              << QString() << 600.0 << 0.85 << u"start timer 10"_s;
        QTest::newRow("timer 1 minute") << u"start timer for 1 minute"_s << qint32(VoiceCommand::StartTimer)
                                        << QString() << 60.0 << 0.85 << u"start timer for 1 minute"_s;
        // The timer entry needs figures. "five" is not converted, and no plain phrase fits the
        // sentence either, so nothing is recognised.
        none("timer in words", u"start a timer for five minutes"_s);
        phrase("stop timer", u"stop timer"_s, VoiceCommand::StopTimer, u"stop timer"_s);
        phrase("end timer", u"end timer now"_s, VoiceCommand::StopTimer, u"end timer"_s);

        // The plain "clear" fits this sentence too and would clear everything. The longer phrase
        // must decide the kind as well as the words heard, so that just the audience is cleared.
        phrase("clear audience", u"clear audience"_s, VoiceCommand::ClearAudience, u"clear audience"_s);
        phrase("clear the audience", u"clear the audience"_s, VoiceCommand::ClearAudience,
               u"clear the audience"_s);
        phrase("clear screen", u"clear screen"_s, VoiceCommand::ClearAll, u"clear screen"_s);
        phrase("clear stage", u"clear stage"_s, VoiceCommand::ClearStage, u"clear stage"_s);
        phrase("clear the stage", u"Clear the stage!"_s, VoiceCommand::ClearStage, u"clear the stage"_s);
        // The longest phrase present wins, wherever it stands.
        phrase("longest refinement", u"clear audience and clear the stage"_s, VoiceCommand::ClearStage,
               u"clear the stage"_s);

        QTest::newRow("go to a cue") << u"go to the welcome"_s << qint32(VoiceCommand::GoToCue) << u"the welcome"_s
                                     << 0.0 << 0.7 << u"go to the welcome"_s;
        // The section entry wants the section's name directly after "go to". The "the" in between
        // makes it fail, and the cue entry takes the whole rest, "the bridge", at the lower
        // confidence.
        QTest::newRow("go to a section word later") << u"go to the bridge"_s << qint32(VoiceCommand::GoToCue)
                                                    << u"the bridge"_s << 0.0 << 0.7 << u"go to the bridge"_s;
        // A rest of nothing but spaces is no cue name, so the entry gives no command instead of
        // one with an empty text.
        none("go to nothing", u"go to   "_s);
        none("go to not at the start", u"let's go to the welcome"_s);
    }

    void match()
    {
        QFETCH(QString, transcript);
        QFETCH(qint32, kind);
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(double, confidence);
        QFETCH(QString, heard);

        // 0.5 lies below the lowest confidence in the table, the cue's 0.7, so no entry is held
        // back here. The effect of the minimum has its own test.
        const VoiceCommandEngine engine(0.5);
        const std::optional<VoiceCommand> command = engine.match(transcript);
        if (kind == kNone) {
            // The message is built from the command's label to show what was wrongly recognised.
            // The condition keeps an empty optional from being dereferenced.
            QVERIFY2(!command, command ? qPrintable(voiceCommandLabel(*command)) : "");
            return;
        }
        // QVERIFY returns from the test when it fails, so the comparisons below always have a
        // command to read.
        QVERIFY(command);
        QCOMPARE(command->kind, kind);
        QCOMPARE(command->text, text);
        QCOMPARE(command->number, number);
        QCOMPARE(command->confidence, confidence);
        QCOMPARE(command->heard, heard);
    }

    // The minimum is inclusive: 0.95, 0.8 and 0.7 accept the entries that have exactly that
    // confidence. An entry below it is skipped and the search goes on, so a weaker reading can
    // give way to another command and not just to none.
    void minConfidence_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("heard");

        QTest::newRow("0.95 accepts a phrase") << 0.95 << u"next"_s << qint32(VoiceCommand::NextSlide) << u"next"_s;
        // Below the minimum the show-reference entry is passed over for the plain "show".
        QTest::newRow("0.9 passes a reference over")
            << 0.9 << u"show john 3 16"_s << qint32(VoiceCommand::ClearBlack) << u"show"_s;
        // Both entries that fit are too weak, the section with 0.85 and the cue with 0.7, and the
        // sentence contains no plain phrase to fall back on.
        QTest::newRow("0.9 rejects a section") << 0.9 << u"go to chorus 2"_s << kNone << QString();
        QTest::newRow("0.8 accepts a show") << 0.8 << u"show john 3 16"_s << qint32(VoiceCommand::ShowScripture)
                                            << u"show john 3 16"_s;
        QTest::newRow("0.8 rejects a cue") << 0.8 << u"go to the welcome"_s << kNone << QString();
        QTest::newRow("0.7 accepts a cue") << 0.7 << u"go to the welcome"_s << qint32(VoiceCommand::GoToCue)
                                           << u"go to the welcome"_s;
    }

    void minConfidence()
    {
        QFETCH(double, minimum);
        QFETCH(QString, transcript);
        QFETCH(qint32, kind);
        QFETCH(QString, heard);

        const std::optional<VoiceCommand> command = VoiceCommandEngine(minimum).match(transcript);
        // No command is mapped to kNone and an empty string, so accepted and rejected rows go
        // through the same two comparisons.
        QCOMPARE(command ? command->kind : kNone, kind);
        QCOMPARE(command ? command->heard : QString(), heard);
    }

    // Above every entry's confidence nothing is recognised, not even through the refinement.
    void minConfidenceAboveEveryEntry()
    {
        // Just above 0.95, the highest confidence in the grammar.
        const VoiceCommandEngine strict(0.951);
        // The sentences cover the plain phrases, the section, show, timer and cue entries, and
        // phrases such as "clear the audience" that have a shorter one inside them.
        const QStringList sentences{u"next"_s, u"clear the audience"_s, u"un-blank"_s, u"show john 3 16"_s,
                                    u"go to chorus 2"_s, u"start timer 10"_s, u"go to the welcome"_s,
                                    u"stop timer"_s};
        for (const QString& sentence : sentences)
            QVERIFY2(!strict.match(sentence), qPrintable(sentence));
    }

    // Checks the shape of the list itself. Order decides which entry is tried first, so the size
    // and the positions are part of what is tested: an entry added or moved means changing these
    // numbers too.
    void grammarEntries()
    {
        const VoiceCommandEngine engine(0.5);
        const QList<VoiceCommandEngine::Pattern>& patterns = engine.patterns();
        QCOMPARE(patterns.size(), 32);
        QCOMPARE(engine.minConfidence(), 0.5);
        // Positions counted from 0. The remaining 27 entries are plain phrases, and inserting one
        // shifts the indexes after it.
        const QList<int> regexIndexes{10, 21, 22, 23, 31};
        for (int i = 0; i < patterns.size(); ++i) {
            const VoiceCommandEngine::Pattern& entry = patterns[i];
            QCOMPARE(entry.isRegex, regexIndexes.contains(i));
            // The two sorts of entry use different fields. A regular expression comes with a build
            // function and an empty phrase; a plain phrase has no build and shares one confidence.
            if (entry.isRegex) {
                QVERIFY2(entry.regex.isValid(), qPrintable(entry.regex.errorString()));
                QVERIFY(entry.regex.patternOptions() & QRegularExpression::CaseInsensitiveOption);
                QVERIFY(entry.phrase.isEmpty());
                QVERIFY(entry.build);
            } else {
                // The word-start test tells capitals from small letters, so the phrases are held
                // in lower case.
                QCOMPARE(entry.phrase, entry.phrase.toLower());
                QCOMPARE(entry.confidence, 0.95);
                QVERIFY(!entry.build);
            }
        }
    }

    // An occurrence counts when it stands at the start of the text or after something that is
    // neither a letter nor a digit. What comes after it is not looked at.
    void wordStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("contains");

        // An empty word is refused outright, although a plain substring search would find it in
        // every text.
        QTest::newRow("empty word") << u"next"_s << QString() << false;
        QTest::newRow("empty text") << QString() << u"next"_s << false;
        QTest::newRow("at the start") << u"next please"_s << u"next"_s << true;
        QTest::newRow("the end plays no part") << u"nextgen"_s << u"next"_s << true;
        QTest::newRow("after a letter") << u"unblank"_s << u"blank"_s << false;
        QTest::newRow("after a digit") << u"2blank"_s << u"blank"_s << false;
        QTest::newRow("after an accented letter") << u"éblank"_s << u"blank"_s << false;
        QTest::newRow("after a hyphen") << u"un-blank"_s << u"blank"_s << true;
        QTest::newRow("after a full stop") << u"ok.blank"_s << u"blank"_s << true;
        // A rejected occurrence does not end the search: "blank" at index 2 follows the "n" of
        // "un", but the one at index 8 follows a space.
        QTest::newRow("a later occurrence") << u"unblank blank"_s << u"blank"_s << true;
        QTest::newRow("overlapping occurrences") << u"aaa"_s << u"aa"_s << true;
        // "aa" occurs at index 1, after "b", and at index 2, after "a". Both follow a letter, so
        // neither counts.
        QTest::newRow("overlapping, inside a word") << u"baaa"_s << u"aa"_s << false;
        QTest::newRow("case-sensitive") << u"Next"_s << u"next"_s << false;
        // Counted in UTF-16 units: a low surrogate is not a letter.
        QTest::newRow("after a surrogate pair") << u"\U0001D400blank"_s << u"blank"_s << true;
        QTest::newRow("word longer than text") << u"bla"_s << u"blank"_s << false;
    }

    void wordStart()
    {
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(bool, contains);
        QCOMPARE(containsAtWordStart(text, word), contains);
    }

    // Rest is what was said after "show", and the other columns make up the reference handed in
    // with it. Words already in the form of book and figures keep the spoken book name; anything
    // else is written from the reference in lower case. A translation closing the rest is appended
    // in both cases.
    void showText_data()
    {
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("book");
        QTest::addColumn<int>("chapter");
        QTest::addColumn<int>("verse"); // 0 for none
        QTest::addColumn<int>("endVerse");
        QTest::addColumn<QString>("text");

        QTest::newRow("spoken with a verse") << u"john 3 16"_s << u"John"_s << 3 << 16 << 0 << u"john 3:16"_s;
        // The spoken form keeps chapter and verse and leaves the end verse out, even though the
        // reference has one. Compare the range two rows below the numbered book, where the text is
        // written from the reference.
        QTest::newRow("spoken with a colon") << u"john 3:16-18"_s << u"John"_s << 3 << 16 << 18 << u"john 3:16"_s;
        QTest::newRow("spoken chapter only") << u"genesis 1"_s << u"Genesis"_s << 1 << 0 << 0 << u"genesis 1"_s;
        QTest::newRow("spoken numbered book") << u"2 kings 5 1"_s << u"2 Kings"_s << 5 << 1 << 0 << u"2 kings 5:1"_s;
        QTest::newRow("written out") << u"first john 3 16"_s << u"1 John"_s << 3 << 16 << 0 << u"1 john 3:16"_s;
        // The words mention no verse at all, yet the text has 16-18: once the spoken form does not
        // fit, the reference alone supplies the numbers.
        QTest::newRow("written out, range") << u"the first of john three"_s << u"1 John"_s << 3 << 16 << 18
                                            << u"1 john 3:16-18"_s;
        // A range needs an end verse different from the verse. With 16 and 16 no "-16" is added.
        QTest::newRow("written out, equal end verse") << u"first john 3 16"_s << u"1 John"_s << 3 << 16 << 16
                                                      << u"1 john 3:16"_s;
        // The book name shows where the text came from: "psalms" is the reference's name, while
        // the person said "psalm".
        QTest::newRow("written out, chapter only") << u"psalm twenty three"_s << u"Psalms"_s << 23 << 0 << 0
                                                   << u"psalms 23"_s;
        QTest::newRow("translation") << u"john 3 16 in spanish"_s << u"John"_s << 3 << 16 << 0
                                     << u"john 3:16 in spanish"_s;
        QTest::newRow("translation, en") << u"first john 3 16 en español"_s << u"1 John"_s << 3 << 16 << 0
                                         << u"1 john 3:16 en español"_s;
        // "within reach" contains "in reach". Without the space required before "in", that would
        // be appended as a translation.
        QTest::newRow("translation needs a space before") << u"john 3 16 within reach"_s << u"John"_s << 3 << 16
                                                          << 0 << u"john 3:16"_s;
        QTest::newRow("translation must end the rest") << u"john 3 16 in spanish please"_s << u"John"_s << 3
                                                       << 16 << 0 << u"john 3:16"_s;
        // Both expressions are case-sensitive: capitals are not spoken words.
        QTest::newRow("capitals written out") << u"John 3 16 In Spanish"_s << u"John"_s << 3 << 16 << 0
                                              << u"john 3:16"_s;
    }

    void showText()
    {
        QFETCH(QString, rest);
        QFETCH(QString, book);
        QFETCH(int, chapter);
        QFETCH(int, verse);
        QFETCH(int, endVerse);
        QFETCH(QString, text);

        ScriptureReference reference;
        reference.book = book;
        reference.chapter = chapter;
        // 0 in the table leaves the field as a new reference has it, which differs from setting
        // verse 0. The end verse is treated the same way.
        if (verse)
            reference.verse = verse;
        if (endVerse)
            reference.endVerse = endVerse;
        QCOMPARE(showCommandText(rest, reference), text);
    }

    void label_data()
    {
        QTest::addColumn<qint32>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("label");

        // The position in this list is the kind's number, from 0 for "next slide" to 9 for
        // "previous verse". Renumbering the kinds breaks these rows.
        const QStringList fixed{u"next slide"_s, u"previous slide"_s, u"black screen"_s, u"clear black"_s,
                                u"clear all"_s, u"go live"_s, u"start detection"_s, u"stop detection"_s,
                                u"next verse"_s, u"previous verse"_s};
        // The text "ignored" must not turn up in the label, which shows that these kinds do not
        // use it.
        for (qint32 kind = 0; kind < fixed.size(); ++kind)
            QTest::addRow("%s", qPrintable(fixed[kind])) << kind << u"ignored"_s << 0.0 << fixed[kind];
        QTest::newRow("jump to") << qint32(VoiceCommand::JumpToSection) << u"chorus 2"_s << 0.0 << u"jump to chorus 2"_s;
        QTest::newRow("show") << qint32(VoiceCommand::ShowScripture) << u"john 3:16 in spanish"_s << 0.0
                              << u"show john 3:16 in spanish"_s;
        QTest::newRow("timer") << qint32(VoiceCommand::StartTimer) << QString() << 300.0 << u"start timer (300s)"_s;
        // The fraction is cut off, not rounded: 90.9 gives 90, where rounding would give 91.
        QTest::newRow("timer truncated") << qint32(VoiceCommand::StartTimer) << QString() << 90.9
                                         << u"start timer (90s)"_s;
        // 1e20 is beyond a 64-bit integer, whose signed maximum is about 9.2e18, so the label
        // cannot be made by converting the number to one.
        QTest::newRow("timer beyond every integer") << qint32(VoiceCommand::StartTimer) << QString() << 1e20
                                                    << u"start timer (100000000000000000000s)"_s;
        QTest::newRow("stop timer") << qint32(VoiceCommand::StopTimer) << QString() << 0.0 << u"stop timer"_s;
        QTest::newRow("go to") << qint32(VoiceCommand::GoToCue) << u"the welcome"_s << 0.0 << u"go to the welcome"_s;
        QTest::newRow("clear audience") << qint32(VoiceCommand::ClearAudience) << QString() << 0.0
                                        << u"clear audience"_s;
        QTest::newRow("clear stage") << qint32(VoiceCommand::ClearStage) << QString() << 0.0 << u"clear stage"_s;
        // A number outside the known kinds, on either side, gives an empty label and not the text.
        QTest::newRow("unknown above") << qint32(17) << u"x"_s << 0.0 << QString();
        QTest::newRow("unknown below") << qint32(-1) << u"x"_s << 0.0 << QString();
    }

    void label()
    {
        QFETCH(qint32, kind);
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(QString, label);

        VoiceCommand command;
        command.kind = kind;
        command.text = text;
        command.number = number;
        QCOMPARE(voiceCommandLabel(command), label);
    }

    // The matched command's label, end to end.
    void timerLabel()
    {
        const std::optional<VoiceCommand> command = VoiceCommandEngine(0.5).match(u"start a timer for 5 minutes"_s);
        QVERIFY(command);
        QCOMPARE(voiceCommandLabel(*command), u"start timer (300s)"_s);
    }

    void value()
    {
        // A default command has kind 0, which is a real command. Absence is therefore expressed by
        // an empty optional and not by a default value.
        const VoiceCommand blank;
        QCOMPARE(blank.kind, 0);
        QVERIFY(blank.text.isEmpty() && blank.heard.isEmpty());
        QCOMPARE(blank.number, 0.0);
        QCOMPARE(blank.confidence, 0.0);

        // Every field is given a value other than its default, so that each change below, clearing
        // the text included, really alters something.
        VoiceCommand full;
        full.kind = VoiceCommand::StartTimer;
        full.text = u"t"_s;
        full.number = 30;
        full.confidence = 0.85;
        full.heard = u"start timer 30 seconds"_s;
        // Equality sees every field.
        const QList<std::function<void(VoiceCommand&)>> changes{
            [](VoiceCommand& c) { c.kind = VoiceCommand::StopTimer; },
            [](VoiceCommand& c) { c.text.clear(); },
            [](VoiceCommand& c) { c.number = 31; },
            [](VoiceCommand& c) { c.confidence = 0.8; },
            [](VoiceCommand& c) { c.heard = u"start timer 30"_s; },
        };
        // A fresh copy in each round keeps the changes from adding up, so an inequality can be put
        // down to the one field just changed. The check before the change proves that the copy
        // started out equal.
        for (const auto& change : changes) {
            VoiceCommand changed = full;
            QVERIFY(changed == full);
            change(changed);
            QVERIFY(!(changed == full));
        }

        // Looking a type up by its name works once it is registered. The name includes the
        // namespace, so moving or renaming the type would break such lookups.
        qRegisterMetaType<VoiceCommand>();
        const QMetaType type = QMetaType::fromType<VoiceCommand>();
        QCOMPARE(QByteArray(type.name()), "ryx::VoiceCommand");
        QCOMPARE(QMetaType::fromName("ryx::VoiceCommand"), type);
        QCOMPARE(QVariant::fromValue(full).value<VoiceCommand>(), full);
    }
};

// The tests need no windows, so this main creates just a QCoreApplication. The moc file is
// included below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestVoiceGrammar)
#include "tst_voicegrammar.moc"
