#pragma once

#include "import/WireWriter.h"

#include <QList>
#include <QString>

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

} // namespace ryx::test
