/*
 * Formats a scene change as one line of text, turning the stored integers back into scene names.
 */
#include "speech/audio/AudioSceneTransition.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace ryx {

QString AudioSceneTransition::describe() const
{
    QStringList names;
    names.reserve(qsizetype(history.size()));
    for (const int scene : history)
        names.append(audioSceneName(AudioScene(scene)));
    // Passing the texts in one arg call replaces the markers in a single pass.
    return u"%1 \u2192 %2 at frame %3 history=[%4]"_s.arg(audioSceneName(from), audioSceneName(to),
                                                          QString::number(frameCount),
                                                          names.join(u','));
}

} // namespace ryx
