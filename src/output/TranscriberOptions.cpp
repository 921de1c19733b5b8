/*
 * Supplies two option sets for the same recogniser: the type's own defaults, and a variant fixed
 * to English with explicit voice detection values.
 */
#include "output/TranscriberOptions.h"

using namespace Qt::StringLiterals;

namespace ryx {

WhisperCppTranscriber::Options defaultTranscriberOptions()
{
    return {};
}

WhisperCppTranscriber::Options operatorTranscriberOptions()
{
    WhisperCppTranscriber::Options options;
    options.language = u"en"_s;
    options.carryPrompt = false;
    options.usePreferredInput = false;
    options.vadFromSettings = false;
    // Members of vad not named here keep their own defaults.
    options.vad = {.enabled = true, .silenceFloor = 0.005f, .bypassCeiling = 0.02f, .speechThreshold = 0.25f};
    return options;
}

} // namespace ryx
