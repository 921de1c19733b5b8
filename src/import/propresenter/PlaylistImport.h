#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace ryx::propresenter {

// One presentation item of a playlist, with the document behind it once found.
struct PlaylistEntry
{
    QString name;
    QString relativePath; // relative to the library root; may be empty
    QString url;          // absolute URL text; may be empty
    QString header;       // the header item before it in the same playlist
    QByteArray data;      // the document, when it came from an archive
    QString path;         // the document on disk, when found
};

struct PlaylistImport
{
    bool ok = false;
    QString error;
    QString name;
    QList<PlaylistEntry> entries;
};

} // namespace ryx::propresenter
