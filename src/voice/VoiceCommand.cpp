/*
 * Words a command for display by picking the translatable phrase for its kind, all under the "ryx"
 * context, and inserting the command's text or timer length where the phrase has a place for it.
 */
#include "voice/VoiceCommand.h"

#include <QCoreApplication>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ryx {

QString voiceCommandLabel(const VoiceCommand& command)
{
    // The kind is a plain qint32, so the compiler does not point out an enumerator that has no
    // case here.
    switch (command.kind) {
    case VoiceCommand::NextSlide: return QCoreApplication::translate("ryx", "next slide");
    case VoiceCommand::PreviousSlide: return QCoreApplication::translate("ryx", "previous slide");
    case VoiceCommand::BlackScreen: return QCoreApplication::translate("ryx", "black screen");
    case VoiceCommand::ClearBlack: return QCoreApplication::translate("ryx", "clear black");
    case VoiceCommand::ClearAll: return QCoreApplication::translate("ryx", "clear all");
    case VoiceCommand::GoLive: return QCoreApplication::translate("ryx", "go live");
    case VoiceCommand::StartDetection: return QCoreApplication::translate("ryx", "start detection");
    case VoiceCommand::StopDetection: return QCoreApplication::translate("ryx", "stop detection");
    case VoiceCommand::NextVerse: return QCoreApplication::translate("ryx", "next verse");
    case VoiceCommand::PreviousVerse: return QCoreApplication::translate("ryx", "previous verse");
    case VoiceCommand::JumpToSection: return QCoreApplication::translate("ryx", "jump to %1").arg(command.text);
    case VoiceCommand::ShowScripture: return QCoreApplication::translate("ryx", "show %1").arg(command.text);
    // The fraction is cut off, not rounded: 90.7 shows as "start timer (90s)". Format 'f' with no
    // decimals keeps a large number from turning into exponent notation.
    case VoiceCommand::StartTimer:
        // Formatted, not cast: a spoken run of digits can exceed every integer type.
        return QCoreApplication::translate("ryx", "start timer (%1s)")
            .arg(QString::number(std::trunc(command.number), 'f', 0));
    case VoiceCommand::StopTimer: return QCoreApplication::translate("ryx", "stop timer");
    case VoiceCommand::GoToCue: return QCoreApplication::translate("ryx", "go to %1").arg(command.text);
    case VoiceCommand::ClearAudience: return QCoreApplication::translate("ryx", "clear audience");
    case VoiceCommand::ClearStage: return QCoreApplication::translate("ryx", "clear stage");
    }
    // Reached for a number that is no enumerator; the null string is what callers get as the empty
    // label.
    return {};
}

} // namespace ryx
