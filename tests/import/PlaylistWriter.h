#pragma once

#include "import/WireWriter.h"

#include <QList>
#include <QString>

#include <bit>

// Playlist messages for tests, fuzz seeds and benchmarks, from the playlist field tables:
// a document holds the root playlist in field 3; a playlist has its name in 2, item lists
// in 13 and child lists in 12; an item has its name in 2, a header in 3 and a presentation
// in 4, whose URL message holds the URL text in 1 and the library-relative path in 4.2.
namespace ryx::test {

inline WireWriter playlistHeaderItem(const QString& name)
{
    WireWriter header;
    header.varintField(1, 1);
    return WireWriter().bytesField(2, name.toUtf8()).messageField(3, header);
}

// A presentation item; an empty reference is left out of the message.
inline WireWriter playlistItem(const QString& name, const QString& relativePath, const QString& url = {})
{
    WireWriter address;
    if (!url.isEmpty())
        address.bytesField(1, url.toUtf8());
    if (!relativePath.isEmpty())
        address.messageField(4, WireWriter().varintField(1, 1).bytesField(2, relativePath.toUtf8()));
    WireWriter presentation;
    presentation.messageField(1, address);
    return WireWriter().bytesField(2, name.toUtf8()).messageField(4, presentation);
}

class PlaylistWriter
{
public:
    explicit PlaylistWriter(const QString& name = {}) : m_name(name) {}

    PlaylistWriter& item(const WireWriter& item)
    {
        m_items.messageField(1, item);
        return *this;
    }

    PlaylistWriter& child(const PlaylistWriter& playlist)
    {
        m_children.messageField(1, playlist.message());
        return *this;
    }

    WireWriter message() const
    {
        WireWriter playlist;
        if (!m_name.isEmpty())
            playlist.bytesField(2, m_name.toUtf8());
        playlist.varintField(5, 7); // a field the reader passes over
        if (!m_items.bytes().isEmpty())
            playlist.messageField(13, m_items);
        if (!m_children.bytes().isEmpty())
            playlist.messageField(12, m_children);
        return playlist;
    }

    // The whole playlist document.
    QByteArray document() const
    {
        return WireWriter().bytesField(1, "application info").messageField(3, message()).bytes();
    }

private:
    QString m_name;
    WireWriter m_items;
    WireWriter m_children;
};

// A chain of `depth` nested playlists below a root, each holding one item named after its
// depth; the deepest is at `depth`.
inline QByteArray nestedPlaylistDocument(int depth)
{
    PlaylistWriter inner;
    inner.item(playlistItem(QString::number(depth), QStringLiteral("d%1.pro").arg(depth)));
    for (int level = depth - 1; level >= 0; --level) {
        PlaylistWriter outer;
        outer.item(playlistItem(QString::number(level), QStringLiteral("d%1.pro").arg(level)));
        outer.child(inner);
        inner = outer;
    }
    return WireWriter().messageField(3, inner.message()).bytes();
}

// The playlist tree's messages. A file reference holds the URL text in 1 and a relative
// path message in 4 (base folder code in 1, path in 2); a colour holds red, green and blue
// floats in the 32-bit fields 1 to 3; a UUID message holds its text in 1.
inline WireWriter fileReference(const QString& url, int root = 0, const QString& relativePath = {})
{
    WireWriter reference;
    if (!url.isEmpty())
        reference.bytesField(1, url.toUtf8());
    if (root != 0 || !relativePath.isEmpty())
        reference.messageField(4, WireWriter().varintField(1, std::uint64_t(root)).bytesField(2, relativePath.toUtf8()));
    return reference;
}

inline WireWriter colourMessage(float red, float green, float blue)
{
    return WireWriter()
        .fixed32Field(1, std::bit_cast<std::uint32_t>(red))
        .fixed32Field(2, std::bit_cast<std::uint32_t>(green))
        .fixed32Field(3, std::bit_cast<std::uint32_t>(blue));
}

inline WireWriter uuidMessage(const QString& id)
{
    return WireWriter().bytesField(1, id.toUtf8());
}

// An entry's fields in the order they are added: its UUID in 1, name in 2, then item
// fields, of which the last effective one decides: header 3 (colour in 1), presentation 4
// (reference in 1), media cue 5 (a reference anywhere inside), linked entry 6 (entry in 2)
// or 8 (entry in 1).
class EntryWriter
{
public:
    EntryWriter& id(const QString& id) { m_fields.messageField(1, uuidMessage(id)); return *this; }
    EntryWriter& name(const QString& name) { m_fields.bytesField(2, name.toUtf8()); return *this; }
    EntryWriter& rawName(const QByteArray& name) { m_fields.bytesField(2, name); return *this; }
    EntryWriter& header(const WireWriter& colour) { m_fields.messageField(3, WireWriter().messageField(1, colour)); return *this; }
    EntryWriter& presentation(const WireWriter& reference)
    {
        m_fields.messageField(4, WireWriter().messageField(1, reference));
        return *this;
    }
    EntryWriter& mediaCue(const WireWriter& cue) { m_fields.messageField(5, cue); return *this; }
    EntryWriter& linkedIn6(const EntryWriter& entry) { m_fields.messageField(6, WireWriter().messageField(2, entry.message())); return *this; }
    EntryWriter& linkedIn8(const EntryWriter& entry) { m_fields.messageField(8, WireWriter().messageField(1, entry.message())); return *this; }
    EntryWriter& raw(const WireWriter& fields) { m_fields.raw(fields.bytes()); return *this; }

    const WireWriter& message() const { return m_fields; }

private:
    WireWriter m_fields;
};

// A node's fields in the order they are added: UUID 1, name 2, type 3 (varint), folder
// reference 6, children 12 (each in a field 1), entries 13 (each in a field 1), watched
// folder 14 (reference in 1).
class NodeWriter
{
public:
    NodeWriter& id(const QString& id) { m_fields.messageField(1, uuidMessage(id)); return *this; }
    NodeWriter& name(const QString& name) { m_fields.bytesField(2, name.toUtf8()); return *this; }
    NodeWriter& type(std::uint64_t type) { m_fields.varintField(3, type); return *this; }
    NodeWriter& folderReference(const WireWriter& reference) { m_fields.messageField(6, reference); return *this; }
    NodeWriter& watchedFolder(const WireWriter& reference)
    {
        m_fields.messageField(14, WireWriter().messageField(1, reference));
        return *this;
    }
    NodeWriter& children(const QList<NodeWriter>& nodes)
    {
        WireWriter container;
        for (const NodeWriter& node : nodes)
            container.messageField(1, node.message());
        m_fields.messageField(12, container);
        return *this;
    }
    NodeWriter& entries(const QList<EntryWriter>& entries)
    {
        WireWriter container;
        for (const EntryWriter& entry : entries)
            container.messageField(1, entry.message());
        m_fields.messageField(13, container);
        return *this;
    }
    NodeWriter& raw(const WireWriter& fields) { m_fields.raw(fields.bytes()); return *this; }

    const WireWriter& message() const { return m_fields; }

private:
    WireWriter m_fields;
};

// A playlist document: its type in 2 and the root node, holding the top-level nodes, in 3.
inline QByteArray playlistTreeDocument(const QList<NodeWriter>& playlists, std::uint64_t type = 1)
{
    return WireWriter()
        .bytesField(1, "application info")
        .varintField(2, type)
        .messageField(3, NodeWriter().name(QStringLiteral("root")).children(playlists).message())
        .bytes();
}

// `levels` folders each inside the last, the innermost holding one playlist.
inline NodeWriter nestedFolders(int levels)
{
    NodeWriter inner = NodeWriter().name(QStringLiteral("level %1").arg(levels)).entries({EntryWriter().name(QStringLiteral("deep"))});
    for (int level = levels - 1; level >= 1; --level)
        inner = NodeWriter().name(QStringLiteral("level %1").arg(level)).children({inner});
    return inner;
}

} // namespace ryx::test
