#pragma once

#include "model/media/MediaAsset.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The managed copies of one import, made ahead of the engine so the GUI thread never waits
// on copying: a read half decides whether media is managed, copies on its worker, and the
// engine's apply takes the kept paths instead of copying again.
namespace ryx {

struct MediaCopies
{
    bool managed = false;         // whether new files are kept in the show's media folder
    QHash<QString, QString> kept; // the path as given -> the path to keep
    // Made off the GUI thread: a path without a kept copy (it was in the library when the
    // copies were made) is kept as it is rather than copied on the GUI thread.
    bool madeAhead = false;

    // The kept path made for `path`, or empty when none was made.
    QString keptPathFor(const QString& path) const { return kept.value(path); }
};

// Whether new media files are copied into the show's media folder: "prefs/manageMedia",
// on by default.
bool manageMediaPreference();

// The normalised urls of the assets: the library as a read half saw it at its start.
// GUI thread (it reads the engine's list; the set itself goes anywhere).
QSet<QString> normalizedAssetUrls(const QList<MediaAsset>& assets);

// When `managed`, each path whose normalised form is not in `knownUrls` is kept once with
// copyMediaIntoShowFolder (a copy that fails keeps the path itself, as the engine would);
// nothing is copied otherwise. Any thread, one copier at a time.
MediaCopies keepMediaCopies(const QStringList& paths, bool managed, const QSet<QString>& knownUrls);

// A test hook, unset in the program: keepMediaCopies calls it on its own thread with the
// path just before each copy it makes, so a test can see which thread copies or hold the
// copy on a latch. Set it before the copier starts and clear it after it ends.
using MediaCopyHook = std::function<void(const QString& path)>;
void setMediaCopyHook(MediaCopyHook hook);

} // namespace ryx
