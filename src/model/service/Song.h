#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace ryx {

// A labelled block of lyric lines.
struct SongSection {
    QString id;
    QString label;
    QStringList lines;
    QString labelColor; // empty: the label's standard colour

    SongSection();
    // With a known id, so that reading a library makes no id only to replace it.
    explicit SongSection(QString knownId);
};

// A library song: one row of the songs table.
struct Song {
    QString id;
    QString title;
    QString artist;
    QString ccli;
    QString copyright;
    int rev = 1; // raised by one on every stored edit
    QList<SongSection> sections;
    QStringList arrangement; // section ids in sung order; may repeat

    Song();
    explicit Song(QString knownId);

    // Section ids in play order: the arrangement when it has entries (ids naming no
    // section included), else every section in stored order.
    QStringList sectionOrder() const;
};

Song songFromJson(const QJsonObject& object);
QJsonObject songToJson(const Song& song);

} // namespace ryx
