/*
 * Converts library songs to and from JSON and works out the order in which their sections are
 * played. Sections are referred to by id, so the ids read from the store must be kept for the
 * arrangement to go on naming them.
 */
#include "model/service/Song.h"

#include "model/JsonRead.h"

#include <QJsonArray>

#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

SongSection::SongSection()
    : id(newId())
{
}

SongSection::SongSection(QString knownId)
    : id(std::move(knownId))
{
}

Song::Song()
    : id(newId())
{
}

Song::Song(QString knownId)
    : id(std::move(knownId))
{
}

// With sections a and b and no arrangement this gives a, b; an arrangement a, b, a is returned as
// it stands, repeats included. Callers must cope with an id that names no section.
QStringList Song::sectionOrder() const
{
    if (!arrangement.isEmpty())
        return arrangement;
    QStringList order;
    order.reserve(sections.size());
    for (const SongSection& section : sections)
        order.append(section.id);
    return order;
}

Song songFromJson(const QJsonObject& object)
{
    Song song(readId(object));
    song.title = readText(object, "title"_L1);
    song.ccli = readText(object, "ccli"_L1);
    song.copyright = readText(object, "copyright"_L1);
    // "author" is the older key; an "artist" text wins even when empty.
    const QJsonValue artist = object.value("artist"_L1);
    // An "artist" that is missing or not text falls back to the older key. songToJson writes only
    // "artist", so the older key is gone after the next save.
    song.artist = artist.isString() ? artist.toString() : readText(object, "author"_L1);
    // A song stored without a revision starts at 1, like a new one.
    song.rev = readInt(object, "rev"_L1, 1);

    const QJsonArray sections = object.value("sections"_L1).toArray();
    song.sections.reserve(sections.size());
    for (const QJsonValue& element : sections) {
        const QJsonObject sectionObject = element.toObject();
        SongSection section(readId(sectionObject));
        section.label = readText(sectionObject, "label"_L1);
        section.labelColor = readText(sectionObject, "labelColor"_L1);
        section.lines = readStringList(sectionObject, "lines"_L1);
        song.sections.append(section);
    }
    // Taken over without a check against the sections just read.
    song.arrangement = readStringList(object, "arrangement"_L1);
    return song;
}

QJsonObject songToJson(const Song& song)
{
    QJsonArray sections;
    for (const SongSection& section : song.sections) {
        QJsonObject sectionObject{
            {"id"_L1, section.id},
            {"label"_L1, section.label},
            {"lines"_L1, QJsonArray::fromStringList(section.lines)},
        };
        // Left out when empty, so the section goes on following its label's colour after a reload.
        if (!section.labelColor.isEmpty())
            sectionObject.insert("labelColor"_L1, section.labelColor);
        sections.append(sectionObject);
    }
    return {
        {"id"_L1, song.id},
        {"title"_L1, song.title},
        {"artist"_L1, song.artist},
        {"ccli"_L1, song.ccli},
        {"copyright"_L1, song.copyright},
        {"rev"_L1, song.rev},
        {"sections"_L1, sections},
        {"arrangement"_L1, QJsonArray::fromStringList(song.arrangement)},
    };
}

} // namespace ryx
