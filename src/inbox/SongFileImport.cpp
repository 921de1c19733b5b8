/*
 * Reads one lyric, ProPresenter or deck file and puts it into the engine as a library song with
 * its cue, or as a presentation cue. Each read function tries its parsers in a fixed order and
 * returns a Read that is either a final failure or skip, or holds content to commit. None of them
 * sees the engine, so ids that must be unique there are drawn later, when applyRead commits. Songs
 * from every text format pass through songFromSlides or the presentation reader, and callers test
 * the song's sections to tell whether any lyrics were found.
 */
#include "inbox/SongFileImport.h"

#include "documents/SlideExchange.h"
#include "documents/SongExchange.h"
#include "engine/KelvaneEngine.h"
#include "import/ChordPro.h"
#include "import/SongLyrics.h"
#include "import/SongSelectTextParser.h"
#include "import/decks/OfficeDecks.h"
#include "import/decks/PptxDeck.h"
#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/Presentation.h"
#include "import/propresenter/Pro6Document.h"
#include "inbox/ImporterFunctions.h"
#include "model/JsonRead.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <utility>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr int kLinesPerSlide = 2;

// For outcomes with nothing to commit: song, cue and pages stay empty.
SongFileImport::Read finalRead(SongFileImport::Result result)
{
    SongFileImport::Read read;
    read.result = std::move(result);
    return read;
}

// The status keeps its default, Imported, which is what lets applyRead go on to commit the song.
SongFileImport::Read songRead(Song song, const QString& message)
{
    SongFileImport::Read read;
    read.result.message = message;
    read.song = std::move(song);
    return read;
}

// A cue id is a song id too: a song cue carries its song's id.
bool songIdTaken(const KelvaneEngine& engine, const QString& id)
{
    return engine.songById(id) || engine.cueById(id);
}

// Builds one image slide per page, in page order. The slide ids of the whole running order are
// gathered once, and each new id joins the set, so neither an existing slide nor an earlier page
// of this deck can share an id with a new one.
Cue deckCue(const KelvaneEngine& engine, const QString& title, const QStringList& pages)
{
    QSet<QString> slideIds;
    for (const Cue& cue : engine.runningOrder) {
        for (const Slide& slide : cue.slides)
            slideIds.insert(slide.id);
    }
    Cue cue;
    cue.id = drawnId(u"cue-"_s, [&engine](const QString& id) { return engine.cueById(id) != nullptr; });
    cue.title = title;
    cue.kind = CueKind::Presentation;
    for (const QString& page : pages) {
        Slide slide;
        slide.id = drawnId(u"slide-"_s, [&slideIds](const QString& id) { return slideIds.contains(id); });
        slideIds.insert(slide.id);
        slide.kind = SlideKind::Image;
        slide.source = page;
        slide.fit = MediaFit::Fit;
        cue.slides.append(slide);
    }
    return cue;
}

} // namespace

namespace SongFileImport {

// Tries the strictest format first: SongSelect, then text with section headers, then ChordPro,
// which also takes plain text. A format that recognises the file but yields no song falls through
// to the next, so only the last one decides that there are no lyrics.
Read readLyricsFile(const QString& path)
{
    QString text;
    if (!readUtf8File(path, text))
        return finalRead(
            failedImport(QCoreApplication::translate("SongFileImport", "Couldn't parse as ChordPro / text")));

    if (SongSelectTextParser::looksLikeSongSelect(text)) {
        SongSelectTextParser::Result parsed = SongSelectTextParser::parse(text);
        if (parsed.ok) {
            const QString message =
                QCoreApplication::translate("SongFileImport", "Imported %1 from SongSelect.").arg(parsed.song.title);
            return songRead(std::move(parsed.song), message);
        }
    }

    QString title;
    if (const std::optional<QList<SongSection>> sections = headedLyricSections(text, title)) {
        QList<Slide> slides;
        for (const SongSection& section : *sections) {
            Slide slide;
            slide.kind = SlideKind::Text;
            slide.lines = section.lines;
            slide.sectionLabel = section.label;
            slide.labelColor = section.labelColor;
            // A header alone ("Chorus" again) repeats that section where one came before.
            for (qsizetype i = slides.size() - 1; slide.lines.isEmpty() && i >= 0; --i) {
                // The search runs backwards and stops once lines are found, so the nearest earlier
                // section wins. With Verse 1, Chorus, Verse 2 and a bare Chorus, the fourth slide
                // gets the lines of the second. A bare header with no earlier match stays empty
                // and is dropped below.
                if (slides.at(i).sectionLabel == section.label)
                    slide.lines = slides.at(i).lines;
            }
            if (!slide.lines.isEmpty())
                slides.append(slide);
        }
        // The text named no title, so the file name without its last suffix serves: "Grace.v2.txt"
        // gives "Grace.v2".
        if (title.isEmpty())
            title = QFileInfo(path).completeBaseName();
        Song song = songFromSlides(title, slides);
        if (!song.sections.isEmpty())
            return songRead(std::move(song), QCoreApplication::translate("SongFileImport", "Imported as song"));
    }

    const ChordProSong parsed = parseChordPro(text);
    Song song = songFromSlides(parsed.title, parsed.slides);
    if (song.sections.isEmpty())
        return finalRead(skippedImport(QCoreApplication::translate("SongFileImport", "No lyrics in it")));
    return songRead(std::move(song), QCoreApplication::translate("SongFileImport", "Imported as song"));
}

Read readPptxFile(const QString& path, const std::atomic_bool* cancel)
{
    const QFileInfo info(path);
    // Only a .pptx, in any letter case, goes to the native reader; a .ppt goes straight to the
    // conversion.
    if (info.suffix().compare(u"pptx"_s, Qt::CaseInsensitive) == 0) {
        const PptxDeck deck = readPptxDeck(path, newImportedDeckFolder());
        if (deck.ok) {
            Read read;
            read.result.message =
                QCoreApplication::translate("SongFileImport", "Imported %1 slides (native)").arg(deck.slides.size());
            read.cue = makeCueFromPptx(deck.slides, info.completeBaseName());
            return read;
        }
    }
    // The native reader's complaint is not the operator's business once LibreOffice may
    // still manage the deck.
    return readDeckFile(path, cancel);
}

// The older document format is tried first and the presentation format second, both on the same
// bytes. A file neither accepts fails with the older reader's error.
Read readProPresenterFile(const QString& path)
{
    const QFileInfo info(path);
    QByteArray bytes;
    const bool readable = propresenter::readDocumentFile(path, &bytes, nullptr);
    // Read once for both readers; an unreadable file gets the older reader's own text.
    const propresenter::Pro6Document document =
        readable ? propresenter::readPro6Bytes(bytes, info.fileName()) : propresenter::readPro6File(path);
    if (document.ok)
        return songRead(songFromSlides(document.title, document.slides),
                        QCoreApplication::translate("SongFileImport", "Imported as ProPresenter cue"));

    // The presentation reader refuses one whose slides hold no text; that file is still a
    // presentation, and is skipped like one whose song has no sections.
    const propresenter::PresentationImport presentation =
        readable ? propresenter::readPresentation(bytes, info.completeBaseName(), kLinesPerSlide)
                 : propresenter::PresentationImport();
    // This test has to come before the general failure below, or a presentation without text would
    // be reported as failed instead of skipped.
    if (!presentation.ok && readable && propresenter::isPresentation(bytes))
        return finalRead(
            skippedImport(QCoreApplication::translate("SongFileImport", "No lyric text in this presentation")));
    if (!presentation.ok)
        return finalRead(failedImport(document.error));
    Song song = propresenter::songFromPresentation(presentation);
    if (song.sections.isEmpty())
        return finalRead(
            skippedImport(QCoreApplication::translate("SongFileImport", "No lyric text in this presentation")));
    const QString message = QCoreApplication::translate("SongFileImport", "Imported “%1”").arg(song.title);
    return songRead(std::move(song), message);
}

// Tests the format before parsing, so an unreadable file, another format and a parse error all end
// in the caller's message.
Read readProPresenter6File(const QString& path, const QString& fallbackMessage)
{
    QByteArray bytes;
    if (!propresenter::readDocumentFile(path, &bytes, nullptr) || !propresenter::isPro6Document(bytes))
        return finalRead(failedImport(fallbackMessage));
    const propresenter::Pro6Document document = propresenter::readPro6Bytes(bytes, QFileInfo(path).fileName());
    if (!document.ok)
        return finalRead(failedImport(fallbackMessage));
    return songRead(songFromSlides(document.title, document.slides),
                    QCoreApplication::translate("SongFileImport", "Imported as ProPresenter 6 cue"));
}

Read readDeckFile(const QString& path, const std::atomic_bool* cancel)
{
    const QFileInfo info(path);
    // A PDF is converted without LibreOffice, so only other decks need it installed. Checking
    // first also avoids drawing a folder for a conversion that cannot start.
    if (info.suffix().toLower() != u"pdf"_s && !isLibreOfficeAvailable())
        return finalRead(failedImport(QCoreApplication::translate(
            "SongFileImport", "LibreOffice not installed (get it free from https://www.libreoffice.org/download/)")));

    // The conversion's own error text stays out of the summary line.
    SofficeTimeouts timeouts;
    timeouts.cancel = cancel;
    const QStringList pages = convertDeckToSlideImages(path, newImportedDeckFolder(), nullptr, timeouts);
    if (pages.isEmpty())
        return finalRead(failedImport(QCoreApplication::translate("SongFileImport", "LibreOffice conversion failed")));

    Read read;
    // Only the title and page images are kept here. The cue itself is built in applyRead, because
    // its ids must be checked against the engine.
    read.deckTitle = info.completeBaseName();
    read.pages = pages;
    // The title is filled in last, so a title that itself contains "%1" is left as it is.
    read.result.message =
        pages.size() == 1 ? QCoreApplication::translate("SongFileImport", "Imported 1 page as “%1”").arg(read.deckTitle)
                          : QCoreApplication::translate("SongFileImport", "Imported %1 pages as “%2”")
                                .arg(pages.size())
                                .arg(read.deckTitle);
    return read;
}

// The result starts as a copy of the read's, so its message survives the commit and only the ids
// are added.
Result applyRead(KelvaneEngine& engine, const Read& read)
{
    Result result = read.result;
    if (result.status != Imported)
        return result;
    if (read.song) {
        addImportedSong(engine, *read.song, result);
    } else if (read.cue) {
        engine.appendCue(*read.cue);
        // The native cue keeps the id it was made with; unlike deckCue, nothing here draws a new
        // one.
        result.cueId = read.cue->id;
    } else if (!read.pages.isEmpty()) {
        const Cue cue = deckCue(engine, read.deckTitle, read.pages);
        engine.appendCue(cue);
        result.cueId = cue.id;
    }
    return result;
}

Result importLyricsFile(KelvaneEngine& engine, const QString& path)
{
    return applyRead(engine, readLyricsFile(path));
}

// No cancel flag is passed, so a conversion started from here cannot be cancelled by the caller.
Result importPptxFile(KelvaneEngine& engine, const QString& path)
{
    return applyRead(engine, readPptxFile(path));
}

Result importProPresenterFile(KelvaneEngine& engine, const QString& path)
{
    return applyRead(engine, readProPresenterFile(path));
}

Result importProPresenter6File(KelvaneEngine& engine, const QString& path, const QString& fallbackMessage)
{
    return applyRead(engine, readProPresenter6File(path, fallbackMessage));
}

Result importDeckFile(KelvaneEngine& engine, const QString& path)
{
    return applyRead(engine, readDeckFile(path));
}

// Builds an exchange entry of kind "song" from the slides and reads it back, so the grouping into
// sections and the arrangement come from the same code that reads exchanged songs.
Song songFromSlides(const QString& title, QList<Slide> slides)
{
    QJsonArray entries;
    for (Slide& slide : slides) {
        // The ids have to be set before the slide is written to JSON, since the song is built from
        // that JSON alone.
        if (slide.id.isEmpty())
            slide.id = newId();
        entries.append(slideContentToJson(slide));
    }
    const QJsonObject entry{{u"id"_s, newId()}, {u"title"_s, title}, {u"kind"_s, u"song"_s}, {u"slides"_s, entries}};

    Song song;
    song.rev = 1;
    // A refused entry may have left the song half filled, so it starts afresh. The empty sections
    // then tell the caller that nothing usable was found.
    if (!songFromExchangeJson(entry, song)) {
        song = Song();
        song.rev = 1;
    }
    // Set after both outcomes, so even an empty song carries its title.
    song.title = title;
    return song;
}

// The text is assigned only on success; after a failure the caller's string is unchanged.
bool readUtf8File(const QString& path, QString& text)
{
    QByteArray bytes;
    if (!propresenter::readDocumentFile(path, &bytes, nullptr, kMaxLyricFileBytes))
        return false;
    // Stateless: a sequence cut short at the end counts as an error as well.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return false;
    text = std::move(decoded);
    return true;
}

QString newImportedDeckFolder()
{
    // The trailing slash matters: the drawn digits are appended to this string, and without it
    // they would become part of the folder's own name.
    const QString base =
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"ImportedDecks/"_s);
    return drawnId(base, [](const QString& path) {
        const QFileInfo info(path);
        // A link whose target is gone reports that it does not exist, so links are tested
        // separately.
        return info.exists() || info.isSymLink();
    });
}

} // namespace SongFileImport

void addImportedSong(KelvaneEngine& engine, const Song& song, SongFileImport::Result& result)
{
    Song imported = song;
    // The id must be free among cues as well as songs, because the song cue added next goes by the
    // same id.
    imported.id = drawnId(u"lib-"_s, [&engine](const QString& id) { return songIdTaken(engine, id); });
    // What follows uses the id of the stored song the engine returns, not the one drawn above.
    const Song stored = engine.createSong(imported);
    engine.addSongCue(stored.id);
    result.songId = stored.id;
    // Looked up again after adding, so the cue id stays empty when the running order holds no such
    // cue.
    result.cueId = engine.cueById(stored.id) ? stored.id : QString();
}

SongFileImport::Result failedImport(const QString& message)
{
    return {SongFileImport::Failed, message, {}, {}};
}

SongFileImport::Result skippedImport(const QString& message)
{
    return {SongFileImport::Skipped, message, {}, {}};
}

} // namespace ryx
