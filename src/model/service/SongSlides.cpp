#include "model/service/SongSlides.h"

#include <QHash>

namespace ryx {

Slide slideForSection(const SongSection& section)
{
    Slide slide;
    slide.kind = SlideKind::Text;
    slide.lines = section.lines;
    slide.sectionLabel = section.label;
    slide.labelColor = section.labelColor;
    return slide;
}

QList<Slide> slidesForSong(const Song& song)
{
    // Ids may repeat among sections; the first one wins. A hash keeps long arrangements
    // of large songs linear.
    QHash<QString, qsizetype> firstById;
    firstById.reserve(song.sections.size());
    for (qsizetype i = song.sections.size() - 1; i >= 0; --i)
        firstById.insert(song.sections.at(i).id, i); // walking back leaves the first

    QList<Slide> slides;
    const QStringList order = song.sectionOrder();
    slides.reserve(order.size());
    for (const QString& id : order) {
        const auto it = firstById.constFind(id);
        if (it != firstById.constEnd())
            slides.append(slideForSection(song.sections.at(*it)));
    }
    return slides;
}

} // namespace ryx
