/*
 * Turns learned slide start times into settings values and back, and finds the slide for a
 * playback position. A cue's title gives the timing key, which is encoded into a settings key;
 * load, save and clear all go through that encoding, so they meet at the same entry. The two lists
 * of a timing run in parallel, and reading restores that pairing when the stored lists differ in
 * length.
 */
#include "model/service/SongTiming.h"

#include "model/JsonRead.h"
#include "model/service/TitleFold.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

QString songTimingKey(const Cue& cue)
{
    const QString folded = normalizeTitle(cue.title);
    return folded.isEmpty() ? cue.id : u"t:"_s + folded;
}

QString songTimingSettingsKey(const QString& key)
{
    // Base64 text is ASCII, so fromLatin1 loses nothing whatever letters the title has.
    return u"songTimings/"_s + QString::fromLatin1(key.toUtf8().toBase64());
}

SongTiming songTimingFromStored(const QByteArray& stored)
{
    // Bytes that do not parse give an empty object, and so two empty lists.
    const QJsonObject object = QJsonDocument::fromJson(stored).object();
    SongTiming timing;
    const QJsonArray starts = object.value("starts"_L1).toArray();
    timing.starts.reserve(starts.size());
    for (const QJsonValue& start : starts)
        timing.starts.append(start.toDouble());
    const QJsonArray slides = object.value("slides"_L1).toArray();
    // Starts 0, 4.5, 9 stored with slides 0, 2 cannot be paired and get slides 0, 1, 2.
    if (slides.size() == starts.size()) {
        timing.slides.reserve(slides.size());
        for (const QJsonValue& slide : slides)
            timing.slides.append(intFromJson(slide, 0));
    } else {
        timing.slides.reserve(starts.size());
        for (int i = 0; i < timing.starts.size(); ++i)
            timing.slides.append(i);
    }
    return timing;
}

QByteArray songTimingToStored(const SongTiming& timing)
{
    QJsonArray starts;
    for (double start : timing.starts)
        starts.append(start);
    QJsonArray slides;
    for (int slide : timing.slides)
        slides.append(slide);
    // QJsonObject keeps its keys sorted, so "slides" is written first.
    const QJsonObject object{{u"slides"_s, slides}, {u"starts"_s, starts}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

int SongTiming::slideAt(double seconds) const
{
    constexpr double kTolerance = 0.05;
    qsizetype i = 0;
    // With starts 0, 10, 20 and position 9.96, the walk passes 10 (up to 10.01), stops at 20 and
    // steps back to index 1.
    while (i < starts.size() && starts.at(i) <= seconds + kTolerance)
        ++i;
    --i;
    if (i < 0)
        return -1;
    return i < slides.size() ? slides.at(i) : int(i);
}

SongTiming loadSongTiming(const QString& key)
{
    const QVariant stored = QSettings().value(songTimingSettingsKey(key));
    if (!stored.isValid())
        return {};
    return songTimingFromStored(stored.toByteArray());
}

void saveSongTiming(const QString& key, const SongTiming& timing)
{
    QSettings().setValue(songTimingSettingsKey(key), songTimingToStored(timing));
}

void clearSongTiming(const QString& key)
{
    // A Base64 text ending in "/" names a settings group that may hold the timings of
    // longer titles with the same beginning; removing the key would take those along.
    // They are put back.
    QSettings settings;
    const QString full = songTimingSettingsKey(key);
    QList<std::pair<QString, QVariant>> nested;
    settings.beginGroup(full);
    // Names come back relative to the open group, so the full key is put in front again when they
    // are rewritten.
    const QStringList nestedKeys = settings.allKeys();
    for (const QString& nestedKey : nestedKeys)
        nested.append({nestedKey, settings.value(nestedKey)});
    // remove() also works relative to an open group, so the group must be closed first.
    settings.endGroup();
    settings.remove(full);
    for (const auto& [nestedKey, value] : std::as_const(nested))
        settings.setValue(full + u'/' + nestedKey, value);
}

} // namespace ryx
