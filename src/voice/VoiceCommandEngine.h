#pragma once

#include "voice/VoiceCommand.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <functional>
#include <optional>

namespace ryx {

struct ScriptureReference;

// Turns one final transcript of the operator's microphone into at most one command. The
// grammar is fixed and built once; matching has no side effects.
class VoiceCommandEngine {
public:
    // The whole match, then every capturing group; nullopt for a group that took no part.
    using Captures = QList<std::optional<QString>>;
    using Builder = std::function<std::optional<VoiceCommand>(const Captures&)>;

    struct Pattern {
        bool isRegex = false;
        QString phrase;             // lower case; empty for a pattern
        qint32 kind = VoiceCommand::NextSlide; // what a phrase yields
        QRegularExpression regex;   // case-insensitive; empty for a phrase
        Builder build;              // empty for a phrase
        double confidence = 0.95;
    };

    explicit VoiceCommandEngine(double minConfidence);

    std::optional<VoiceCommand> match(const QString& transcript) const;

    const QList<Pattern>& patterns() const { return m_patterns; }
    double minConfidence() const { return m_minConfidence; }

private:
    void addPhrase(const QString& phrase, qint32 kind, double confidence = 0.95);
    void addRegex(const QString& pattern, double confidence, Builder build);
    void installDefaultPatterns();

    std::optional<VoiceCommand> tryEntry(const Pattern& entry, const QString& text) const;
    std::optional<VoiceCommand> longerPhrase(const Pattern& matched, const QString& text) const;

    QList<Pattern> m_patterns;
    double m_minConfidence = 0.5;
};

// Whether word occurs in text at a word start: at position 0 or after a character that is
// neither a letter nor a digit. Case-sensitive; false for an empty word.
bool containsAtWordStart(const QString& text, const QString& word);

// The text of a show command for the rest of the transcript after "show": the spoken book,
// chapter and verse when the rest starts with them, else the reference written out; a
// trailing "in …"/"en …" translation phrase is kept.
QString showCommandText(const QString& rest, const ScriptureReference& reference);

} // namespace ryx
