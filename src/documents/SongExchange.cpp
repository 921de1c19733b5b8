/*
 * Converts a song to a JSON entry made of slides and rebuilds a song from such an entry. The
 * writer lays the sections out in play order, repeats included, and numbers the repeats in the
 * slide ids. The reader folds equal slides back into one section, strips the repeat number from
 * the id and records the play order as an arrangement. It gathers everything in locals first and
 * fills the caller's song only once a section was found.
 */
#include "documents/SongExchange.h"

#include "documents/ExchangeRead.h"
#include "documents/SlideExchange.h"
#include "model/JsonRead.h"
#include "model/service/SongSlides.h"

#include <QHash>
#include <QJsonArray>
#include <QSet>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

// Generated slides carry ids that survive a round trip, so the sections come back with
// their own ids.
QList<Slide> stableSlidesForSong(const Song& song)
{
    // Maps each section id to its lowest index, so that a duplicated id resolves to the first
    // section that has it.
    QHash<QString, qsizetype> firstById;
    firstById.reserve(song.sections.size());
    for (qsizetype i = song.sections.size() - 1; i >= 0; --i)
        firstById.insert(song.sections.at(i).id, i); // walking back leaves the first

    QHash<QString, int> seen;
    QList<Slide> slides;
    const QStringList order = song.sectionOrder();
    slides.reserve(order.size());
    for (const QString& id : order) {
        // An id in the order that matches no section is skipped and gives no slide.
        const auto it = firstById.constFind(id);
        if (it == firstById.constEnd())
            continue;
        // Counts from 1 per id: the order v, c, w, c gives the slide ids v, c, w, c~2.
        const int occurrence = ++seen[id];
        Slide slide = slideForSection(song.sections.at(*it));
        slide.id = occurrence == 1 ? id : u"%1~%2"_s.arg(id).arg(occurrence);
        slides.append(slide);
    }
    return slides;
}

} // namespace

QJsonObject songToExchangeJson(const Song& song, const QList<Slide>& slides)
{
    QJsonArray slideArray;
    for (const Slide& slide : slides.isEmpty() ? stableSlidesForSong(song) : slides)
        slideArray.append(slideContentToJson(slide));

    QJsonObject object{
        {"id"_L1, song.id},
        {"title"_L1, song.title},
        {"kind"_L1, u"song"_s},
        {"slides"_L1, slideArray},
        {"tags"_L1, QJsonArray{u"song"_s}},
    };
    if (!song.artist.isEmpty())
        object.insert("artist"_L1, song.artist);
    if (!song.ccli.isEmpty())
        object.insert("ccli"_L1, song.ccli);
    if (!song.copyright.isEmpty())
        object.insert("copyright"_L1, song.copyright);
    return object;
}

bool songFromExchangeJson(const QJsonObject& object, Song& song)
{
    QHash<QString, QString> sectionByContent; // label U+001F lines → section id
    QSet<QString> usedIds;
    QList<SongSection> sections;
    QStringList arrangement;

    const QList<Slide> slides = slidesFromExchangeJson(object);
    for (const Slide& slide : slides) {
        QString label;
        QStringList lines;
        if (slide.kind == SlideKind::Text) {
            label = slide.sectionLabel;
            lines = slide.lines;
        } else if (slide.kind == SlideKind::Scripture) {
            // Joins reference and translation with a space; without a translation the reference
            // stands alone, with no trailing space.
            label = slide.translation.isEmpty() ? slide.reference : slide.reference + u' ' + slide.translation;
            lines = slide.verses;
        } else {
            continue;
        }

        const QString key = label + QChar(0x1F) + lines.join(u'\n');
        const auto known = sectionByContent.constFind(key);
        // A repeat adds only its section's id to the play order. The id and label colour of the
        // first slide stay, even if the repeat carries others.
        if (known != sectionByContent.constEnd()) {
            arrangement.append(*known);
            continue;
        }

        // "chorus~2" written for a repeat comes back as "chorus" when that is still free.
        const QString base = slide.id.section(u'~', 0, 0);
        // Tries the part before "~", then the whole slide id, then a new one, so ids stay unique.
        // If "c" and "c~2" hold different words, the second finds "c" taken and keeps "c~2".
        QString id;
        if (!base.isEmpty() && !usedIds.contains(base))
            id = base;
        else if (!slide.id.isEmpty() && !usedIds.contains(slide.id))
            id = slide.id;
        else
            id = newId();
        usedIds.insert(id);

        SongSection section;
        section.id = id;
        section.label = label;
        section.lines = lines;
        section.labelColor = slide.labelColor;
        sections.append(section);
        sectionByContent.insert(key, id);
        arrangement.append(id);
    }

    if (sections.isEmpty())
        return false;

    // The plain stored order needs no arrangement.
    bool plain = arrangement.size() == sections.size();
    // New sections enter both lists together, so only repeats make the sizes differ: v, c, w, c
    // gives four entries for three sections, and the arrangement is kept.
    for (qsizetype i = 0; plain && i < sections.size(); ++i)
        plain = arrangement.at(i) == sections.at(i).id;
    if (plain)
        arrangement.clear();

    song.id = exchangeText(object, "id"_L1, newId());
    song.title = readText(object, "title"_L1);
    song.artist = readText(object, "artist"_L1);
    song.ccli = readText(object, "ccli"_L1);
    song.copyright = readText(object, "copyright"_L1);
    song.sections = sections;
    song.arrangement = arrangement;
    song.rev = 1;
    return true;
}

} // namespace ryx
