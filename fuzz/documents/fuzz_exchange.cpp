// Feeds arbitrary JSON to the document-form readers of cues, slides and songs, then checks
// that writing what was read and reading it again gives the same bytes.
#include "documents/CueExchange.h"
#include "documents/SlideExchange.h"
#include "documents/SongExchange.h"
#include "documents/SongMatch.h"
#include "model/service/SongSlides.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject reparse(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

void readAll(const QJsonObject& object)
{
    QString ref;
    const QByteArray cue = compact(ryx::cueToExchangeJson(ryx::cueFromExchangeJson(object, &ref), ref));
    QString refAgain;
    if (compact(ryx::cueToExchangeJson(ryx::cueFromExchangeJson(reparse(cue), &refAgain), refAgain)) != cue)
        std::abort();

    const QByteArray slide = compact(ryx::slideContentToJson(ryx::slideContentFromJson(object)));
    if (compact(ryx::slideContentToJson(ryx::slideContentFromJson(reparse(slide)))) != slide)
        std::abort();

    ryx::Song song;
    if (ryx::songFromExchangeJson(object, song)) {
        const QByteArray entry = compact(ryx::songToExchangeJson(song, {}));
        ryx::Song again;
        if (!ryx::songFromExchangeJson(reparse(entry), again) || compact(ryx::songToExchangeJson(again, {})) != entry)
            std::abort();
        const QList<ryx::Slide> slides = ryx::slidesForSong(song);
        // A song always matches itself when it has any lyric line.
        const bool hasLyrics = !ryx::lyricSignature(slides).isEmpty();
        if (hasLyrics != (ryx::findMatchingSong(song.title, slides, {song}) != nullptr))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject()) {
        readAll(document.object());
    } else if (document.isArray()) {
        for (const QJsonValue& element : document.array())
            readAll(element.toObject());
    }
    return 0;
}
