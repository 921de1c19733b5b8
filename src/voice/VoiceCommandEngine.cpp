/*
 * Finds the command in a transcript by trying an ordered list of fixed phrases and regular
 * expressions against the lower-cased text. The first entry that yields a command with enough
 * confidence decides, except that a matched phrase gives way to a longer one that contains it and
 * is also in the text. For a regular expression, a builder turns the captured groups into a
 * command or declines, in which case the search goes on. The list is filled once in the
 * constructor, and its order is part of the grammar.
 */
#include "voice/VoiceCommandEngine.h"

#include "scripture/references/ScriptureReference.h"
#include "scripture/references/ScriptureReferenceFinder.h"

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

QString group(const VoiceCommandEngine::Captures& captures, qsizetype index)
{
    return index < captures.size() ? captures[index].value_or(QString()) : QString();
}

bool tookPart(const VoiceCommandEngine::Captures& captures, qsizetype index)
{
    return index < captures.size() && captures[index].has_value();
}

// Leaves confidence and heard at their defaults; tryEntry sets both after the builder returns.
std::optional<VoiceCommand> command(qint32 kind, const QString& text, double number = 0)
{
    VoiceCommand result;
    result.kind = kind;
    result.text = text;
    result.number = number;
    return result;
}

// Trims the ends only, so "john 3:16." loses its full stop but keeps the colon. Text made of
// nothing else becomes empty.
QString stripSpaceAndPunctuation(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    const auto strippable = [](QChar c) { return c.isSpace() || c.isPunct(); };
    while (begin < end && strippable(text[begin]))
        ++begin;
    while (end > begin && strippable(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

std::optional<VoiceCommand> buildShowReference(const VoiceCommandEngine::Captures& captures)
{
    const QString rest = stripSpaceAndPunctuation(group(captures, 1));
    if (rest.isEmpty())
        return std::nullopt;
    // Without a reference the later "show" phrases get their turn.
    const QList<ScriptureReference> found = ScriptureReferenceFinder::find(rest);
    if (found.isEmpty())
        return std::nullopt;
    return command(VoiceCommand::ShowScripture, showCommandText(rest, found.first()));
}

std::optional<VoiceCommand> buildSection(const VoiceCommandEngine::Captures& captures)
{
    // "go to verse 2" gives "verse" and " 2", joined as "verse 2". The second group can take part
    // and still be empty or a lone space, hence the test on its trimmed text.
    QString text = group(captures, 1).trimmed();
    if (const QString number = group(captures, 2).trimmed(); !number.isEmpty())
        text += u' ' + number;
    return command(VoiceCommand::JumpToSection, text);
}

std::optional<VoiceCommand> buildShowOrDisplay(const VoiceCommandEngine::Captures& captures)
{
    // "display john 3 16 in spanish" becomes "john 3:16 in spanish": a space between chapter and
    // verse turns into a colon. Without a verse group the text stops at the chapter.
    QString text = group(captures, 1).trimmed() + u' ' + group(captures, 2);
    if (tookPart(captures, 3))
        text += u':' + group(captures, 3);
    text = text.trimmed();
    if (const QString translation = group(captures, 4); !translation.isEmpty())
        text += u' ' + translation;
    return command(VoiceCommand::ShowScripture, text);
}

std::optional<VoiceCommand> buildTimer(const VoiceCommandEngine::Captures& captures)
{
    const double amount = group(captures, 1).toDouble(); // 0 when empty
    // A missing unit means minutes, so "start timer for 5" gives 300 seconds and "start a timer
    // for 90 seconds" gives 90. The prefix test accepts both singular and plural.
    const QString unit = tookPart(captures, 2) ? group(captures, 2) : u"minutes"_s;
    return command(VoiceCommand::StartTimer, {}, unit.startsWith(u"second"_s) ? amount : amount * 60);
}

std::optional<VoiceCommand> buildGoTo(const VoiceCommandEngine::Captures& captures)
{
    const QString text = group(captures, 1).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    return command(VoiceCommand::GoToCue, text);
}

} // namespace

VoiceCommandEngine::VoiceCommandEngine(double minConfidence)
    : m_minConfidence(minConfidence)
{
    installDefaultPatterns();
}

void VoiceCommandEngine::addPhrase(const QString& phrase, qint32 kind, double confidence)
{
    Pattern entry;
    entry.phrase = phrase;
    entry.kind = kind;
    entry.confidence = confidence;
    m_patterns.append(std::move(entry));
}

void VoiceCommandEngine::addRegex(const QString& pattern, double confidence, Builder build)
{
    Pattern entry;
    entry.isRegex = true;
    entry.regex = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
    entry.build = std::move(build);
    entry.confidence = confidence;
    m_patterns.append(std::move(entry));
}

void VoiceCommandEngine::installDefaultPatterns()
{
    addPhrase(u"next verse"_s, VoiceCommand::NextVerse);
    addPhrase(u"previous verse"_s, VoiceCommand::PreviousVerse);
    addPhrase(u"next slide"_s, VoiceCommand::NextSlide);
    addPhrase(u"previous slide"_s, VoiceCommand::PreviousSlide);
    addPhrase(u"next"_s, VoiceCommand::NextSlide);
    addPhrase(u"previous"_s, VoiceCommand::PreviousSlide);
    addPhrase(u"back"_s, VoiceCommand::PreviousSlide);
    addPhrase(u"clear"_s, VoiceCommand::ClearAll);
    addPhrase(u"blank"_s, VoiceCommand::BlackScreen);
    addPhrase(u"black"_s, VoiceCommand::BlackScreen);
    // Has to precede the "show" phrase. The check for a longer match looks at phrases only, so
    // "show", if tried first, would turn "show john 3 16" into ClearBlack.
    addRegex(uR"(\bshow\s+(.+)$)"_s, 0.8, buildShowReference);
    addPhrase(u"show"_s, VoiceCommand::ClearBlack);
    addPhrase(u"show screen"_s, VoiceCommand::ClearBlack);
    addPhrase(u"unblank"_s, VoiceCommand::ClearBlack);
    addPhrase(u"un-blank"_s, VoiceCommand::ClearBlack);
    addPhrase(u"un blank"_s, VoiceCommand::ClearBlack);
    addPhrase(u"go live"_s, VoiceCommand::GoLive);
    addPhrase(u"start detection"_s, VoiceCommand::StartDetection);
    addPhrase(u"stop detection"_s, VoiceCommand::StopDetection);
    addPhrase(u"start listening"_s, VoiceCommand::StartDetection);
    addPhrase(u"stop listening"_s, VoiceCommand::StopDetection);
    addRegex(uR"(go to (verse|chorus|bridge|intro|outro|pre[\s-]?chorus|tag|interlude|refrain)( ?\d?)?)"_s, 0.85,
             buildSection);
    addRegex(uR"((?:show|display) ([1-3]? ?[a-z]+) (\d+)(?:[: ](\d+))?(?:.*\s((?:in|en) \S+)$)?)"_s, 0.8,
             buildShowOrDisplay);
    addRegex(uR"(start (?:a )?timer (?:for )?(\d+)(?: (minute|minutes|second|seconds))?)"_s, 0.85, buildTimer);
    addPhrase(u"stop timer"_s, VoiceCommand::StopTimer);
    addPhrase(u"end timer"_s, VoiceCommand::StopTimer);
    addPhrase(u"clear audience"_s, VoiceCommand::ClearAudience);
    addPhrase(u"clear the audience"_s, VoiceCommand::ClearAudience);
    addPhrase(u"clear screen"_s, VoiceCommand::ClearAll);
    addPhrase(u"clear stage"_s, VoiceCommand::ClearStage);
    addPhrase(u"clear the stage"_s, VoiceCommand::ClearStage);
    // Stays behind the section pattern, or "go to verse 2" would name a cue. Its confidence is the
    // lowest in the list, so a minimum above 0.7 switches off going to cues by name.
    addRegex(uR"(^go to (.+)$)"_s, 0.7, buildGoTo);
}

std::optional<VoiceCommand> VoiceCommandEngine::tryEntry(const Pattern& entry, const QString& text) const
{
    if (!entry.isRegex) {
        if (!containsAtWordStart(text, entry.phrase))
            return std::nullopt;
        VoiceCommand result;
        result.kind = entry.kind;
        result.confidence = entry.confidence;
        result.heard = entry.phrase;
        return result;
    }
    const QRegularExpressionMatch found = entry.regex.match(text);
    if (!found.hasMatch())
        return std::nullopt;
    Captures captures;
    // A start below zero marks a group that took no part, which the builders must be able to tell
    // from one that matched an empty string.
    for (int i = 0; i <= entry.regex.captureCount(); ++i)
        captures.append(found.capturedStart(i) < 0 ? std::nullopt : std::optional<QString>(found.captured(i)));
    std::optional<VoiceCommand> result = entry.build ? entry.build(captures) : std::nullopt;
    if (result) {
        result->confidence = entry.confidence;
        result->heard = captures.value(0).value_or(text);
    }
    return result;
}

// Lets short phrases stand before longer ones in the list: "clear stage" first matches "clear",
// then ends as ClearStage. The bound grows with each hit, so the longest phrase found wins and, at
// equal length, the earlier one. Regular expressions are not considered.
std::optional<VoiceCommand> VoiceCommandEngine::longerPhrase(const Pattern& matched, const QString& text) const
{
    std::optional<VoiceCommand> candidate;
    qsizetype bound = matched.phrase.size();
    for (const Pattern& entry : m_patterns) {
        if (entry.isRegex || entry.phrase.size() <= bound || !containsAtWordStart(entry.phrase, matched.phrase))
            continue;
        if (std::optional<VoiceCommand> found = tryEntry(entry, text); found && found->confidence >= m_minConfidence) {
            candidate = std::move(found);
            bound = entry.phrase.size();
        }
    }
    return candidate;
}

std::optional<VoiceCommand> VoiceCommandEngine::match(const QString& transcript) const
{
    // Phrases are compared case-sensitively and stored in lower case, so the transcript has to be
    // lowered first.
    const QString text = transcript.toLower().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    for (const Pattern& entry : m_patterns) {
        std::optional<VoiceCommand> found = tryEntry(entry, text);
        if (!found || found->confidence < m_minConfidence)
            continue;
        if (!entry.isRegex) {
            if (std::optional<VoiceCommand> longer = longerPhrase(entry, text))
                return longer;
        }
        return found;
    }
    return std::nullopt;
}

bool containsAtWordStart(const QString& text, const QString& word)
{
    if (word.isEmpty())
        return false;
    // Only the start of the word is tested: "back" is not found in "feedback", but "black" is
    // found in "blacks". A rejected hit moves the search on by one character.
    for (qsizetype at = text.indexOf(word); at >= 0; at = text.indexOf(word, at + 1)) {
        if (at == 0 || !(text[at - 1].isLetter() || text[at - 1].isDigit()))
            return true;
    }
    return false;
}

QString showCommandText(const QString& rest, const ScriptureReference& reference)
{
    static const QRegularExpression spoken(uR"(^([1-3]? ?[a-z]+) (\d+)(?:[: ](\d+))?)"_s);
    static const QRegularExpression translation(uR"((?:^|\s)((?:in|en) \S+)$)"_s);

    QString text;
    // The spoken form allows a book of one word after an optional digit. "song of solomon 2 1"
    // does not fit, so its text is written from the parsed reference instead.
    if (const QRegularExpressionMatch head = spoken.match(rest); head.hasMatch()) {
        text = head.captured(1) + u' ' + head.captured(2);
        if (head.capturedStart(3) >= 0)
            text += u':' + head.captured(3);
    } else {
        text = reference.book + u' ' + QString::number(reference.chapter);
        if (reference.verse)
            text += u':' + QString::number(*reference.verse);
        if (reference.endVerse && reference.endVerse != reference.verse)
            text += u'-' + QString::number(*reference.endVerse);
        // Brings the written-out reference to the same lower case as the spoken form, before the
        // translation phrase is added.
        text = text.toLower();
    }
    if (const QRegularExpressionMatch tail = translation.match(rest); tail.hasMatch())
        text += u' ' + tail.captured(1);
    return text;
}

} // namespace ryx
