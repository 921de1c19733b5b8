#pragma once

#include "inbox/ImportContext.h"
#include "inbox/SourceMapping.h"
#include "model/JsonRead.h"
#include "model/service/Song.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace ryx {

class ExternalImporter;

// The first importer that takes the path (own documents, then ProPresenter, then media),
// or null. The importers are process-wide constants; any thread (a .pro file is read to
// tell its kind).
const ExternalImporter* findImporter(const QString& path);

// Puts an imported song into the library: into the song an earlier import of `source`
// made when it is still there, else onto an equal song already there, else as a new
// "lib-" song. The mapping for it; empty when the song has no sections. GUI thread.
std::optional<SourceMapping> commitMappedSong(Song song, const QString& source, const QString& fingerprint,
                                              const ImportContext& context, QString* title = nullptr);

// "<byte count>-<32 hex digits>" of the SHA-256 digest of all the bytes.
QString dataFingerprint(const QByteArray& bytes);

// `prefix` and 8 hex digits of a new UUID, drawn again while `taken` says so: eight hex
// digits collide in a large library.
template <typename Taken>
QString drawnId(const QString& prefix, Taken taken)
{
    QString id;
    do
        id = prefix + newId().left(8).toLower();
    while (taken(id));
    return id;
}

// A mapping of the import's time.
SourceMapping importedMapping(const QString& source, const QString& fingerprint, int kind, const QString& id);

} // namespace ryx

