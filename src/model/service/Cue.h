#pragma once

#include "model/service/Arrangement.h"
#include "model/service/AtemTrigger.h"
#include "model/service/AudioTrigger.h"
#include "model/service/CueTransition.h"
#include "model/service/Lane.h"
#include "model/service/Slide.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace ryx {

class JsonWriter;

enum class CueKind {
    Song = 0,
    Scripture = 1,
    Media = 2,
    Announcement = 3,
    Sermon = 4,
    Custom = 5,
    Presentation = 6,
    LowerThird = 7,
    Prayer = 8,
    Offering = 9,
    Timer = 10,
};

QString cueKindWord(CueKind kind);             // "custom" for values outside the enum
CueKind cueKindFromWord(const QString& word);  // also takes "video" for Media

// One entry of the running order.
struct Cue {
    QString id;
    QString title;
    CueKind kind = CueKind::Custom;
    QList<Slide> slides;
    // In memory and in the document format only; the store form leaves these out.
    QString themeID;
    QString lookID;
    QString labelColor;
    bool lyricsScroll = false;

    int autoAdvanceSeconds = 0; // 0 or less: off
    QString operatorNote;
    std::optional<AudioTrigger> audioTrigger;
    std::optional<AtemTrigger> atemTrigger;
    std::optional<CueTransition> transition;
    QList<Arrangement> arrangements;
    QString activeArrangementId; // empty or unknown: the stored slide order
    QString lowerThirdRef;
    std::optional<QList<Lane>> targetLanes; // not stored

    Cue();
};

Cue cueFromJson(const QJsonObject& object);
QJsonObject cueToJson(const Cue& cue);
// The text of cueToJson, written straight to `writer`: a long running order is saved on
// every edit, and building its QJsonObject tree first costs many times the write.
void writeCueJson(JsonWriter& writer, const Cue& cue);

} // namespace ryx
