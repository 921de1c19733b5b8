#pragma once

#include "documents/packages/DocumentError.h"

#include <QByteArray>
#include <QSet>
#include <QString>

// The envelope every own document carries at its top level ("format", "version",
// "generator"), and the file kinds as their names tell them.
namespace ryx {

struct DocumentEnvelope {
    static constexpr int currentVersion = 1;

    QString format;
    int version = currentVersion;
    QString generator;
};

inline constexpr char songFormat[] = "ryx.song";
inline constexpr char playlistFormat[] = "ryx.playlist";
inline constexpr char themeFormat[] = "ryx.theme";

inline constexpr char songSuffix[] = "ryxsong";
inline constexpr char playlistSuffix[] = "ryxPlaylist";
inline constexpr char themeSuffix[] = "ryxTheme";

// Older song document suffixes, read like the current one and cleared away by the export.
const QSet<QString>& legacySongSuffixes();

// By the name's suffix alone, in any letter case; the path need not exist.
bool isSongFile(const QString& path);
bool isPlaylistPackageFile(const QString& path);
bool isThemePackageFile(const QString& path);

// "Kelvane " and the program's version.
QString documentGenerator();

// False for text that is not a JSON object of `expectedFormat` (kind 1) or that a newer
// program wrote (kind 2); `error`, when given, says which.
bool checkEnvelope(const QByteArray& bytes, const QString& expectedFormat, const QString& displayName,
                   DocumentError* error);

} // namespace ryx
