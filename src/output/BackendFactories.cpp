/*
 * Maps each recogniser role to a concrete transcriber. Only makeTranscriber reads a setting,
 * afresh on each call, so a changed value affects the next object made and not those already
 * handed out. The other two always build a WhisperCppTranscriber and differ only in their options.
 */
#include "output/BackendFactories.h"

#include "output/TranscriberOptions.h"
#include "speech/NullTranscriber.h"
#include "speech/SamplePhrasesTranscriber.h"
#include "speech/cloud/DeepgramTranscriber.h"
#include "speech/WhisperCppTranscriber.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

std::unique_ptr<Transcriber> makeTranscriber()
{
    // Compared exactly: a near miss such as "Stub" deliberately gives the null backend.
    const QString backend = QSettings().value(u"detection/backend"_s, u"whisperkit"_s).toString();
    if (backend == u"stub"_s)
        return std::make_unique<SamplePhrasesTranscriber>();
    if (backend == u"deepgram"_s)
        return std::make_unique<DeepgramTranscriber>(u"auto"_s);
    // Also the branch taken when the setting is absent, because the lookup above defaults to this
    // value. A stored empty string matches no branch and gives the null backend.
    if (backend == u"whisperkit"_s)
        return std::make_unique<WhisperCppTranscriber>(defaultTranscriberOptions());
    return std::make_unique<NullTranscriber>();
}

std::unique_ptr<Transcriber> makeSongEarTranscriber()
{
    return std::make_unique<WhisperCppTranscriber>(defaultTranscriberOptions());
}

std::unique_ptr<Transcriber> makeOperatorTranscriber()
{
    return std::make_unique<WhisperCppTranscriber>(operatorTranscriberOptions());
}

} // namespace ryx
