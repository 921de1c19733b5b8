/*
 * Compares songs by folded title and folded lyric lines, so that letter case, spacing and blank
 * lines make no difference. The search builds the signature of the given slides once, then tests
 * the songs in list order.
 */
#include "documents/SongMatch.h"

#include "model/service/SongSlides.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace ryx {

QString normalizeForMatch(const QString& text)
{
    static const QRegularExpression whiteSpace(u"\\s+"_s);
    return text.toLower().split(whiteSpace, Qt::SkipEmptyParts).join(u' ');
}

QStringList lyricSignature(const QList<Slide>& slides)
{
    QStringList signature;
    for (const Slide& slide : slides) {
        if (slide.kind != SlideKind::Text)
            continue;
        for (const QString& line : slide.lines) {
            QString folded = normalizeForMatch(line);
            if (!folded.isEmpty())
                signature.append(std::move(folded));
        }
    }
    return signature;
}

const Song* findMatchingSong(const QString& title, const QList<Slide>& slides, const QList<Song>& songs)
{
    const QStringList signature = lyricSignature(slides);
    if (signature.isEmpty())
        return nullptr;
    const QString foldedTitle = normalizeForMatch(title);
    for (const Song& song : songs) {
        // The title is compared first, so slides are generated only for songs whose title already
        // matches. Line order counts: the same lines in another play order do not match.
        if (normalizeForMatch(song.title) == foldedTitle && lyricSignature(slidesForSong(song)) == signature)
            return &song;
    }
    return nullptr;
}

} // namespace ryx
