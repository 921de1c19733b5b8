#pragma once

#include <QSet>
#include <QString>

#include <optional>

namespace ryx {

class BibleService;
class KelvaneEngine;

// A verse reference as a phone typed it: the book exactly as written (trimmed), so the
// answer can title it the same way; chapter and verse as read.
struct RemoteReference {
    QString book;
    int chapter = 0;
    int verse = 0;
};

// Sets the enabled flag of every screen-model output whose id is in outputIds, saves the
// model and emits screensChanged (also when nothing matched); for "audience" and "stage"
// in outputIds, writes their settings record and announces the id on the output bus only
// when its flag differs.
void setOutputsEnabled(KelvaneEngine& engine, const QSet<QString>& outputIds, bool enabled);

// "<book> <chapter>:<verse>…": the book is everything before the last space ahead of the
// first ":", the verse the leading digits after it (a range gives its first verse).
// Nothing when a part is missing or a number does not fit an int.
std::optional<RemoteReference> parseRemoteReference(const QString& text);

// The verse in the translation, the book matched case-insensitively against the service's
// book names ("psalm" reads as Psalms); empty for an unknown book, translation or verse.
QString remoteVerseText(BibleService& bible, const QString& translation, const QString& book,
                        int chapter, int verse);

} // namespace ryx
