#pragma once

#include "model/media/MediaFit.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace ryx {

class JsonWriter;

enum class SlideKind { Text = 0, Scripture = 1, Image = 2, Video = 3, Blank = 4 };

QString slideKindWord(SlideKind kind);
SlideKind slideKindFromWord(const QString& word);

// One slide of a cue. The store form carries no id: a slide gets a new one at every read.
struct Slide {
    QString id;
    SlideKind kind = SlideKind::Text;
    QStringList lines;
    QString sectionLabel;
    QString reference;
    QString translation;
    QStringList verses;
    bool isLicensed = false;
    QString source;
    MediaFit fit = MediaFit::Fill;
    bool loops = true;
    bool muted = true;
    bool disabled = false;
    QString playlistTrigger;
    // Set only on the live copy the engine hands out; never stored.
    QString creditLine;
    bool isSongSlide = false;
    // Comes from the song section; the store form leaves it out.
    QString labelColor;

    Slide();
};

// Whether the two slides draw alike: every field but the id, which the engine hands a blank
// slide anew at every call. A slide drawn alike needs no new entrance.
bool drawsAlike(const Slide& a, const Slide& b);

Slide slideFromJson(const QJsonObject& object);
QJsonObject slideToJson(const Slide& slide);
// The text of slideToJson, written straight to `writer`.
void writeSlideJson(JsonWriter& writer, const Slide& slide);

} // namespace ryx
