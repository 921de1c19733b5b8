#pragma once

// The library the benchmarks load: songs of four sections and a long running order.
#include "model/service/Cue.h"
#include "model/service/Song.h"
#include "model/store/Store.h"

#include <QSqlDatabase>

#include <QList>
#include <QString>

namespace ryx::bench {

inline Song songOfSize(int index, int linesPerSection)
{
    Song song;
    song.title = QStringLiteral("Song %1").arg(index);
    song.artist = QStringLiteral("Artist %1").arg(index % 97);
    for (int s = 0; s < 4; ++s) {
        SongSection section;
        section.label = s == 0 ? QStringLiteral("Chorus") : QStringLiteral("Verse %1").arg(s);
        for (int l = 0; l < linesPerSection; ++l)
            section.lines.append(
                QStringLiteral("Line %1 of section %2 in song %3, sung with all our hearts").arg(l).arg(s).arg(index));
        song.sections.append(section);
    }
    return song;
}

// 150 song cues of `slidesPerCue` four-line slides.
inline QList<Cue> longService(int slidesPerCue)
{
    QList<Cue> cues;
    for (int c = 0; c < 150; ++c) {
        Cue cue;
        cue.title = QStringLiteral("Cue %1").arg(c);
        cue.kind = CueKind::Song;
        for (int s = 0; s < slidesPerCue; ++s) {
            Slide slide;
            slide.sectionLabel = QStringLiteral("Verse %1").arg(s % 4 + 1);
            slide.lines = {QStringLiteral("Amazing grace, how sweet the sound"), QStringLiteral("That saved a wretch like me"),
                           QStringLiteral("I once was lost, but now am found"), QStringLiteral("Was blind, but now I see")};
            cue.slides.append(slide);
        }
        cues.append(cue);
    }
    return cues;
}

// The default library of this home with `songs` songs and the long service, written in one
// transaction (set-up only).
inline bool fillDefaultLibrary(int songs, int slidesPerCue)
{
    const QString path = Store::defaultDatabasePath();
    Store store(path, StoreSafety(path, 1, 0, 524288000));
    if (!store.open())
        return false;
    QSqlDatabase db = QSqlDatabase::database(store.connectionName(), false);
    db.transaction();
    for (int i = 0; i < songs; ++i)
        store.saveSong(songOfSize(i, 4));
    db.commit();
    store.saveRunningOrder(longService(slidesPerCue));
    return true;
}

} // namespace ryx::bench
