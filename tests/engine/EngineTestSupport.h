#pragma once

// Shared by the engine tests: a fresh library for every test (the engine opens the store
// at its default place in the test's throw-away home), running-order fixtures whose
// slides name themselves, and a log of engine signals in the order they came.
#include "engine/KelvaneEngine.h"
#include "model/service/Cue.h"
#include "model/service/Slide.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace enginetest {

inline void useApplicationNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Morvath"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane"));
}

// Removes the database with its backups and quarantine, and every setting.
inline void resetLibrary()
{
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QSettings().clear();
}

inline QString slideName(int cue, int slide)
{
    return QStringLiteral("c%1s%2").arg(cue).arg(slide);
}

// A cue of `count` text slides whose only line is "c<cue>s<slide>".
inline ryx::Cue namedCue(int cue, int count, ryx::CueKind kind = ryx::CueKind::Custom)
{
    ryx::Cue result;
    result.title = QStringLiteral("Cue %1").arg(cue);
    result.kind = kind;
    for (int s = 0; s < count; ++s) {
        ryx::Slide slide;
        slide.lines = {slideName(cue, s)};
        result.slides.append(slide);
    }
    return result;
}

inline ryx::Cue arrangedCue(int cue, int count, const QList<int>& order)
{
    ryx::Cue result = namedCue(cue, count);
    ryx::Arrangement arrangement;
    arrangement.name = QStringLiteral("Live");
    arrangement.order = order;
    result.arrangements = {arrangement};
    result.activeArrangementId = arrangement.id;
    return result;
}

// "c<cue>s<slide>" of the raw live slide, "-" when nothing is live.
inline QString liveName(const ryx::KelvaneEngine& engine)
{
    if (!engine.liveCue())
        return QStringLiteral("-");
    const ryx::Slide slide = engine.rawLiveSlide();
    return slide.lines.isEmpty() ? QStringLiteral("blank") : slide.lines.first();
}

class SignalLog {
public:
    explicit SignalLog(ryx::KelvaneEngine& engine)
    {
        using E = ryx::KelvaneEngine;
        watch(engine, &E::liveChanged, "liveChanged");
        watch(engine, &E::timersChanged, "timersChanged");
        watch(engine, &E::backgroundMediaChanged, "backgroundMediaChanged");
        watch(engine, &E::lowerThirdStateChanged, "lowerThirdStateChanged");
        watch(engine, &E::presentationChanged, "presentationChanged");
        watch(engine, &E::mediaChanged, "mediaChanged");
        watch(engine, &E::themesChanged, "themesChanged");
        watch(engine, &E::themeChanged, "themeChanged");
        watch(engine, &E::audioCueRequested, "audioCueRequested");
    }

    QStringList names;

private:
    template <typename Signal>
    void watch(ryx::KelvaneEngine& engine, Signal signal, const char* name)
    {
        QObject::connect(&engine, signal, &engine, [this, name] { names.append(QLatin1StringView(name)); });
    }
};

} // namespace enginetest
