// Arbitrary bytes as a playlist document, a node and an entry. Whatever parses is a
// well-formed tree: kinds in range, children only below folders, entries only in
// playlists, an id on everything, header colours as "#RRGGBB", a file behind every
// presentation and media entry, and nothing below the depth limit.
#include "import/propresenter/PlaylistTree.h"

#include <QRegularExpression>

#include <cstdlib>

using namespace ryx::propresenter;

namespace {

void checkItem(const PlaylistItem& item)
{
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-F]{6}$"));
    if (item.id.isEmpty() || item.kind < 0 || item.kind > 3)
        std::abort();
    if (item.kind != PlaylistItem::Header && !item.color.isEmpty())
        std::abort();
    if (!item.color.isEmpty() && !colour.match(item.color).hasMatch())
        std::abort();
    const bool referenced = item.kind == PlaylistItem::Presentation || item.kind == PlaylistItem::Media;
    if (referenced != item.file.has_value() || (item.file && !item.file->isUsable()))
        std::abort();
    if (referenced && item.name.isEmpty())
        std::abort();
    if (item.file && (item.file->root < 0 || item.file->root > 12))
        std::abort();
}

void checkNode(const PlaylistNode& node, int depth)
{
    if (depth > kPlaylistTreeDepth || node.id.isEmpty() || node.kind < 0 || node.kind > 2)
        std::abort();
    if (node.kind != PlaylistNode::Folder && !node.children.isEmpty())
        std::abort();
    if (node.kind == PlaylistNode::Folder && !node.entries.isEmpty())
        std::abort();
    if (node.folderReference && node.kind != PlaylistNode::SmartPlaylist)
        std::abort();
    if (!node.entries.isEmpty() && depth + 1 > kPlaylistTreeDepth)
        std::abort();
    for (const PlaylistItem& item : node.entries)
        checkItem(item);
    for (const PlaylistNode& child : node.children)
        checkNode(child, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const auto document = parsePlaylistDocument(input, QStringLiteral("Name"), QStringLiteral("/x"))) {
        if (document->type < 0 || document->type > 3 || document->name != QStringLiteral("Name"))
            std::abort();
        for (const PlaylistNode& node : document->playlists)
            checkNode(node, 1);
    }
    if (const auto node = parsePlaylistNode(input, 0))
        checkNode(*node, 0);
    if (const auto item = parsePlaylistItem(input, 0))
        checkItem(*item);
    if (const auto reference = parseFileReference(input)) {
        if (reference->url.isValid() && !reference->url.toString().startsWith(QStringLiteral("file:")))
            std::abort();
    }
    return 0;
}
