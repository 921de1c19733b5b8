#pragma once

#include "documentio/RyxDocumentIO.h"
#include "model/service/Song.h"

#include <QList>
#include <QString>

#include <optional>

namespace ryx {

// What the read half of an import found, for its apply half on the GUI thread. Only the
// members of the importer that made it are filled.
struct ImportRead {
    // One distinct presentation a playlist names, fingerprinted and read once however many
    // items name it.
    struct Document {
        QString source;
        QString fingerprint;
        QString reusedSongId; // the copies said its song is there and unchanged: not read
        std::optional<Song> song; // read, with lyrics
    };
    struct Item {
        int document = -1; // into documents
        QString header;
    };

    QString path;
    QString fingerprint;
    int kind = 0;
    bool ok = true;
    QString error; // why the read failed: the result's message

    std::optional<OpenedDocument> opened; // own documents
    std::optional<Song> song;             // a presentation; empty when it gave no lyrics
    QString playlistName;
    QList<Document> documents;
    QList<Item> items;
};

} // namespace ryx
