// Feeds arbitrary text to the operator's voice-command grammar and checks what the
// controller and the confirmation rely on: a known kind with a label, one of the grammar's
// confidences at or above the minimum, a heard span taken from the normalised transcript,
// empty arguments for the fixed phrases and a usable one for the patterns, the same answer
// twice, and nothing from an engine stricter than every entry.
#include "common/FuzzCheck.h"
#include "voice/VoiceCommand.h"
#include "voice/VoiceCommandEngine.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

using namespace ryx;
using namespace Qt::StringLiterals;

using ryx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const VoiceCommandEngine engine(0.5);
    static const VoiceCommandEngine strict(0.96);

    const QString transcript = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString normalised = transcript.toLower().trimmed();

    const std::optional<VoiceCommand> command = engine.match(transcript);
    check(!strict.match(transcript));
    check(engine.match(transcript) == command);
    if (!command)
        return 0;

    check(!normalised.isEmpty());
    check(command->kind >= VoiceCommand::NextSlide && command->kind <= VoiceCommand::ClearStage);
    check(!voiceCommandLabel(*command).isEmpty());
    check(command->confidence == 0.95 || command->confidence == 0.85 || command->confidence == 0.8
          || command->confidence == 0.7);
    check(!command->heard.isEmpty() && normalised.contains(command->heard));

    switch (command->kind) {
    case VoiceCommand::JumpToSection:
    case VoiceCommand::GoToCue:
        check(!command->text.isEmpty() && command->text == command->text.trimmed());
        check(command->number == 0);
        break;
    case VoiceCommand::ShowScripture:
        check(!command->text.isEmpty());
        check(command->number == 0);
        break;
    case VoiceCommand::StartTimer:
        check(command->text.isEmpty());
        check(command->number >= 0);
        break;
    default:
        // A fixed phrase: the phrase itself is what was heard, found at a word start.
        check(command->text.isEmpty() && command->number == 0 && command->confidence == 0.95);
        check(containsAtWordStart(normalised, command->heard));
        break;
    }
    return 0;
}
