/*
 * Converts a media playlist to and from its JSON object. The writer leaves out most fields that
 * hold their default, and the reader supplies the same defaults, so the two must change together.
 */
#include "model/media/MediaPlaylist.h"

#include "model/JsonRead.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
constexpr WordTable kKindWords = {"playlist", "folder", "smart"};
}

// Gives each default-constructed playlist an id of its own; the reader then replaces it.
MediaPlaylist::MediaPlaylist()
    : id(newId())
{
}

MediaPlaylist mediaPlaylistFromJson(const QJsonObject& object)
{
    MediaPlaylist playlist;
    playlist.id = readId(object);
    playlist.name = readText(object, "name"_L1);
    playlist.parentID = readText(object, "parentID"_L1);
    playlist.smartDirectory = readText(object, "smartDirectory"_L1);
    playlist.assetIds = readStringList(object, "assetIds"_L1);
    playlist.foregroundAssetIds = readStringList(object, "foregroundAssetIds"_L1);
    // A word outside the table reads as a plain playlist, the kind the writer leaves out.
    playlist.kind = enumFromWord(readText(object, "kind"_L1), kKindWords, PlaylistKind::Playlist);
    // Only the exact word "foreground" selects that layer; other text means Background.
    playlist.smartLayer = readText(object, "smartLayer"_L1) == "foreground"_L1 ? PlaylistLayer::Foreground
                                                                               : PlaylistLayer::Background;
    playlist.isExpanded = readBool(object, "isExpanded"_L1, true);
    // A missing key and a malformed object both end as no play-through, since the value must be a
    // complete object.
    playlist.playThrough = playThroughFromJson(object.value("playThrough"_L1));
    return playlist;
}

// The id, name and assetIds are written even when empty; the keys after them depend on the value.
QJsonObject mediaPlaylistToJson(const MediaPlaylist& playlist)
{
    QJsonObject object{
        {"id"_L1, playlist.id},
        {"name"_L1, playlist.name},
        {"assetIds"_L1, QJsonArray::fromStringList(playlist.assetIds)},
    };
    if (playlist.kind != PlaylistKind::Playlist)
        object.insert("kind"_L1, enumWord(playlist.kind, kKindWords, "playlist"));
    if (!playlist.parentID.isEmpty())
        object.insert("parentID"_L1, playlist.parentID);
    if (!playlist.smartDirectory.isEmpty())
        object.insert("smartDirectory"_L1, playlist.smartDirectory);
    if (playlist.smartLayer == PlaylistLayer::Foreground)
        object.insert("smartLayer"_L1, u"foreground"_s);
    // Expanded is the reader's fallback, so only the collapsed state needs a key.
    if (!playlist.isExpanded)
        object.insert("isExpanded"_L1, false);
    if (playlist.playThrough)
        object.insert("playThrough"_L1, playThroughToJson(*playlist.playThrough));
    if (!playlist.foregroundAssetIds.isEmpty())
        object.insert("foregroundAssetIds"_L1, QJsonArray::fromStringList(playlist.foregroundAssetIds));
    return object;
}

} // namespace ryx
