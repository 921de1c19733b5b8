#pragma once

class QObject;

namespace ryx {

// Deletes at once the audio sources of `owner` that were closed with deleteLater. A
// PulseAudio source runs the event loop while it is destroyed; left to ~QObject's child
// deletion, it would deliver queued calls to an owner that is no longer whole. Call it
// from the owner's destructor, after its threads stopped posting to it.
void deleteClosedAudioSources(QObject* owner);

} // namespace ryx
