/*
 * Reads the voice-activity gate's settings from the default QSettings store, where an absent key
 * leaves the struct's own default and speechThreshold keeps its initial value.
 */
#include "speech/VadSettings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

VadSettings loadVadSettings()
{
    const QSettings settings;
    VadSettings vad;
    vad.enabled = settings.value(u"detection/vadEnabled"_s, vad.enabled).toBool();
    vad.silenceFloor = settings.value(u"detection/silenceFloor"_s, vad.silenceFloor).toFloat();
    vad.bypassCeiling = settings.value(u"detection/bypassCeiling"_s, vad.bypassCeiling).toFloat();
    return vad;
}

} // namespace ryx
