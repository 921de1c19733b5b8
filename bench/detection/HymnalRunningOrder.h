#pragma once

// A running order the size of a long service's: 150 song cues of 25 slides, each slide four
// lines of six words drawn from a hymnal-sized vocabulary by a fixed seed, so every run
// measures the same text.
#include "model/service/Cue.h"

#include <QList>
#include <QStringList>

namespace ryx::bench {

constexpr int kHymnalCues = 150;
constexpr int kHymnalSlides = 25;

struct HymnalOrderOptions {
    // Every cue on an arrangement that plays its chorus (slide 1) after every eighth slide.
    bool arranged = false;
    // Slide 1 labelled "Chorus", the others "Verse N".
    bool labelled = false;
    // Lines end in a comma or "'s" by turns.
    bool punctuated = false;
};

inline QList<Cue> hymnalRunningOrder(HymnalOrderOptions options)
{
    using namespace Qt::StringLiterals;
    QStringList vocabulary;
    for (int i = 0; i < 3000; ++i)
        vocabulary.append(u"word%1"_s.arg(i * 7919 % 104729, 0, 36));
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return int(seed >> 8);
    };
    QList<Cue> order;
    for (int c = 0; c < kHymnalCues; ++c) {
        Cue cue;
        cue.title = u"Song %1"_s.arg(c);
        cue.kind = CueKind::Song;
        for (int s = 0; s < kHymnalSlides; ++s) {
            Slide slide;
            if (options.labelled)
                slide.sectionLabel = s == 1 ? u"Chorus"_s : u"Verse %1"_s.arg(s);
            for (int l = 0; l < 4; ++l) {
                QStringList line;
                for (int w = 0; w < 6; ++w)
                    line.append(vocabulary.at(next() % vocabulary.size()));
                if (!options.punctuated) {
                    slide.lines.append(line.join(u' '));
                    continue;
                }
                line.first()[0] = line.first().at(0).toUpper();
                slide.lines.append(line.join(u' ') + (l % 2 ? u","_s : u"'s"_s));
            }
            cue.slides.append(slide);
        }
        if (options.arranged) {
            Arrangement arrangement;
            for (int s = 0; s < kHymnalSlides; ++s) {
                arrangement.order.append(s);
                if (s % 8 == 0)
                    arrangement.order.append(1);
            }
            cue.arrangements = {arrangement};
            cue.activeArrangementId = arrangement.id;
        }
        order.append(cue);
    }
    return order;
}

} // namespace ryx::bench
