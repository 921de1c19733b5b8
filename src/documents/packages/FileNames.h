#pragma once

#include <QString>

// File names of exported documents, package entries, and the temporary folders packages
// are staged and unpacked in.
namespace ryx {

inline constexpr char exportStagingPrefix[] = "RYX-export-";
inline constexpr char packageStagingPrefix[] = "RYX-package-";

// `name` made acceptable to every supported file system, then "." and `suffix`.
QString safeFileName(const QString& name, const QString& suffix);

// The `n`th name of the numbering uniqueFileName walks: "base n.ext", or "name n" when
// the name has no extension or only a leading dot. n = 1 is the name itself.
QString numberedFileName(const QString& name, int n);

// The name, or its first numbered variant (from 2) that does not exist in the folder.
QString uniqueFileName(const QString& name, const QString& folder);

// Where the entry a document names really is below the package root, tolerant of names
// stored in another Unicode normal form; empty for an absolute or escaping name, for a
// missing entry, and for one that a link leads outside the package's real folder.
QString resolvePackageEntry(const QString& packageRoot, const QString& relativePath);

enum class StagingDigits { Lower, Upper };

// The system temporary folder joined with `prefix` and 8 random hex digits. Not created.
QString makeStagingPath(const QString& prefix, StagingDigits digits = StagingDigits::Lower);

// A new staging folder, made readable by its owner only. Each attempt makes a fresh name
// and refuses one that already exists, so nothing planted at a name is ever used. Empty
// when no folder could be made.
QString makeStagingFolder(const QString& prefix, StagingDigits digits = StagingDigits::Lower);

// Whether `path` is `root` itself or lies below it (both absolute and clean).
bool isInsideFolder(const QString& path, const QString& root);

} // namespace ryx
