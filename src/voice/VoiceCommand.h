#pragma once

#include <QMetaType>
#include <QString>

namespace ryx {

// One recognised spoken command of the operator: what to do and its argument. A plain
// value that travels through queued connections.
struct VoiceCommand {
    enum Kind : qint32 {
        NextSlide = 0,
        PreviousSlide = 1,
        BlackScreen = 2,
        ClearBlack = 3,
        ClearAll = 4,
        GoLive = 5,
        StartDetection = 6,
        StopDetection = 7,
        NextVerse = 8,
        PreviousVerse = 9,
        JumpToSection = 10,
        ShowScripture = 11,
        StartTimer = 12,
        StopTimer = 13,
        GoToCue = 14,
        ClearAudience = 15,
        ClearStage = 16,
    };

    qint32 kind = NextSlide;
    QString text;         // section name, scripture text or cue name; empty for a fixed phrase
    double number = 0;    // the timer length in seconds for StartTimer
    double confidence = 0;
    QString heard;        // the fixed phrase, or the span of the transcript a pattern matched

    bool operator==(const VoiceCommand&) const = default;
};

// The short label the on-screen confirmation shows; empty for an unknown kind.
QString voiceCommandLabel(const VoiceCommand& command);

} // namespace ryx

Q_DECLARE_METATYPE(ryx::VoiceCommand)
