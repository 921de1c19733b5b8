/*
 * Maps a scene to its text; leaving out a default label lets compilers warn when a new scene is
 * unhandled.
 */
#include "speech/audio/AudioScene.h"

using namespace Qt::StringLiterals;

namespace ryx {

QString audioSceneName(AudioScene scene)
{
    switch (scene) {
    case AudioScene::churchSpeech:
        return u"churchSpeech"_s;
    case AudioScene::worshipMusic:
        return u"worshipMusic"_s;
    case AudioScene::idle:
        break;
    }
    return u"idle"_s;
}

} // namespace ryx
