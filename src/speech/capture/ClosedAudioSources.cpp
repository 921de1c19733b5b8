/*
 * Destroys an owner's direct QAudioSource children immediately; sources nested deeper are left
 * alone.
 */
#include "speech/capture/ClosedAudioSources.h"

#include <QAudioSource>
#include <QObject>

namespace ryx {

void deleteClosedAudioSources(QObject* owner)
{
    const auto sources = owner->findChildren<QAudioSource*>(Qt::FindDirectChildrenOnly);
    for (QAudioSource* source : sources)
        delete source;
}

} // namespace ryx
