#pragma once

#include "extras/ExtrasPackage.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Reading the extras manifest and keeping every package inside the Extras folder. The
// manifest comes from the network, so an id, a path or a URL that could reach anywhere
// else keeps its package off the list.
namespace ryx {

inline constexpr qsizetype kMaxExtrasIdLength = 128;

// The packages of a manifest body in order: those with an id and at least one file, every
// one of them safe to install below extrasFolder (see extrasPackageProblem); each refused
// one gets a warning line. A body that is not a JSON object, or has no "packages" array,
// gives none.
QList<ExtrasPackage> readExtrasManifest(const QByteArray& body, const QString& extrasFolder);

// Why a package may not be installed below extrasFolder, or empty when it may: the id must
// be one plain segment, every file's path must lie strictly below the package folder under
// the zip entry name rules, and every URL must be https.
QString extrasPackageProblem(const ExtrasPackage& package, const QString& extrasFolder);

// The clean absolute folder of a package, or empty when the id is not one plain segment.
QString extrasPackageFolder(const QString& extrasFolder, const QString& id);
// True when the clean path lies below the folder, not at it.
bool isStrictlyUnder(const QString& path, const QString& folder);
// The clean absolute destination of a file strictly below packageFolder, or empty.
QString extrasFileDestination(const QString& packageFolder, const QString& path);

} // namespace ryx
