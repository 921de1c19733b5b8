#pragma once

#include "documents/packages/DocumentError.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The three own documents: a song document, the "data.json" of a playlist package and
// that of a theme package. Payloads (songs, cues, themes) stay opaque exchange objects.
namespace ryx {

struct SongDocument {
    QString generator;
    std::optional<QJsonObject> entry; // a library song
    std::optional<QJsonObject> cue;   // a running-order cue
};

struct PlaylistDocumentItem {
    bool isHeader = false;
    QString name;
    QString file; // "Songs/" and the song document's name; empty for a header
};

struct PlaylistDocument {
    QString generator;
    QString id;
    QString name;
    QString description;
    QList<PlaylistDocumentItem> items;
};

struct ThemeDocument {
    QString generator;
    QJsonObject theme;
};

// Each gives a complete record or nothing, with `error` (when given) saying why.
std::optional<SongDocument> readSongDocument(const QByteArray& bytes, const QString& displayName,
                                             DocumentError* error);
std::optional<PlaylistDocument> readPlaylistDocument(const QByteArray& bytes, const QString& displayName,
                                                     DocumentError* error);
std::optional<ThemeDocument> readThemeDocument(const QByteArray& bytes, const QString& displayName,
                                               DocumentError* error);

// Indented JSON text with the envelope at version 1.
QByteArray writeSongDocument(const SongDocument& document);
QByteArray writePlaylistDocument(const PlaylistDocument& document);
QByteArray writeThemeDocument(const QString& generator, const QJsonObject& theme);

// The entry's title when there is an entry (even an empty one), else the cue's, else
// "Untitled".
QString songDocumentTitle(const SongDocument& document);

} // namespace ryx
