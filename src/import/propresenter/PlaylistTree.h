#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>

#include <cstdint>
#include <optional>

// A playlist document as a tree: folders, playlists and smart playlists holding entries
// (headers, presentations, media and the rest), with every file reference kept as the
// document states it. Turning references into local paths is the library lookup's work.
// Pure; safe on any thread.
namespace ryx::propresenter {

// Nodes, entries, linked entries and the media-reference search stop here: a message
// deeper than this does not parse.
inline constexpr int kPlaylistTreeDepth = 32;

struct FileReference
{
    QUrl url;             // only from an absolute "file:" URL text
    int root = 0;         // base folder code 1..12 of the relative path, 0 for none
    QString relativePath; // relative to `root`

    bool isUsable() const { return url.isValid() || !relativePath.isEmpty(); }
    // The last component of the relative path (backslashes count as separators), else
    // the URL's file name.
    QString fileName() const;
};

struct PlaylistItem
{
    enum Kind { Header = 0, Presentation = 1, Media = 2, Other = 3 };

    QString id;
    QString name;
    int kind = Other;
    QString color; // "#RRGGBB" for headers, else empty
    std::optional<FileReference> file;
};

struct PlaylistNode
{
    enum Kind { Folder = 0, Playlist = 1, SmartPlaylist = 2 };

    QString id;
    QString name;
    int kind = Playlist;
    QList<PlaylistNode> children; // folders only
    QList<PlaylistItem> entries;  // playlists and smart playlists
    std::optional<FileReference> folderReference;
};

struct PlaylistDocument
{
    enum Type { Presentations = 0, MediaFiles = 1, Audio = 2, OtherType = 3 };

    QString name;
    int type = OtherType;
    QList<PlaylistNode> playlists; // the root node's children
    QString sourcePath;
};

// Absent when the data is not a message or holds no field 3 of any wire type.
std::optional<PlaylistDocument> parsePlaylistDocument(QByteArrayView data, const QString& name,
                                                      const QString& sourcePath);
std::optional<PlaylistNode> parsePlaylistNode(QByteArrayView message, int depth);
std::optional<PlaylistItem> parsePlaylistItem(QByteArrayView message, int depth);
std::optional<FileReference> parseFileReference(QByteArrayView message);

// Message readers over the wire reader.
std::optional<QByteArray> firstBytesField(QByteArrayView message, std::int32_t number);
std::optional<QString> firstStringField(QByteArrayView message, std::int32_t number);
QList<QByteArray> repeatedMessages(QByteArrayView message);
std::optional<QString> decodeUtf8Strict(QByteArrayView bytes);
// 0 when the four bytes do not all lie inside.
std::uint32_t readUInt32LE(QByteArrayView bytes, qsizetype offset);

} // namespace ryx::propresenter
