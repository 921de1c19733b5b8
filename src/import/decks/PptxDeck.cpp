/*
 * Reads a deck in passes over one PptxPackage, each pass learning what the next must unpack: first
 * the presentation and its relationships, then the slides, then single pictures. Slides are taken
 * in presentation order and kept if they have text or, failing that, a picture that could be
 * copied out. The temporary folder holds all unpacked parts until the read ends, so pictures must
 * be copied before then. makeCueFromPptx then maps the slides read to cue slides one for one.
 */
#include "import/decks/PptxDeck.h"

#include "documents/zip/ZipDirectory.h"
#include "import/decks/PptxPackage.h"
#include "import/decks/PptxParts.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>

namespace ryx {

namespace {

PptxDeck failed(const QString& error)
{
    PptxDeck deck;
    deck.error = error;
    return deck;
}

// A part that is missing or unreadable looks the same as an empty one; the caller skips such a
// slide.
QByteArray readPart(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Accepts direct children only: "ppt/slides/slide3.xml" passes, a file in a deeper folder does
// not.
bool isSlideFolderPart(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const QString folder = part.left(slash);
    const QString name = part.mid(slash + 1);
    if (folder == QLatin1String("ppt/slides"))
        return name.endsWith(QLatin1String(".xml"), Qt::CaseInsensitive);
    return folder == QLatin1String("ppt/slides/_rels") && name.endsWith(QLatin1String(".rels"), Qt::CaseInsensitive);
}

} // namespace

PptxDeck readPptxDeck(const QString& path, const QString& mediaFolder)
{
    // Declared first so that it outlives the package and every path below that points into it.
    const QTemporaryDir temporary;
    if (!temporary.isValid())
        return failed(QStringLiteral("Couldn't open the .pptx: no temporary folder"));
    const auto unpackFailed = [](const QString& error) {
        return failed(QStringLiteral("Couldn't open the .pptx: %1")
                          .arg(error.isEmpty() ? QStringLiteral("not a zip archive") : error));
    };
    if (!isZipFile(path))
        return unpackFailed({});

    PptxPackage package(path, temporary.path());
    const QString& root = package.folder();
    const QString presentationPart = QStringLiteral("ppt/presentation.xml");
    const QString presentationRelationships = pptxRelationshipsPart(presentationPart);
    QString error;
    if (!package.extract([&](const QString& part) { return part == presentationPart || part == presentationRelationships; },
                         &error))
        return unpackFailed(error);

    // The slides the presentation lists, their relationships, and the slide folder for
    // decks whose list is missing.
    QSet<QString> slideParts;
    // Listed slides are collected by name because a presentation may keep them outside
    // "ppt/slides", where the folder test would miss them.
    for (const QString& part : pptxListedSlideParts(readPart(root + QLatin1Char('/') + presentationPart),
                                                    readPart(root + QLatin1Char('/') + presentationRelationships))) {
        slideParts.insert(part);
        slideParts.insert(pptxRelationshipsPart(part));
    }
    if (!package.extract([&](const QString& part) { return slideParts.contains(part) || isSlideFolderPart(part); },
                         &error))
        return unpackFailed(error);

    // The listed order is the one shown. The number order serves only when no listed slide exists
    // on disk.
    QStringList parts = pptxSlidePartsInOrder(root);
    if (parts.isEmpty())
        parts = pptxSlidePartsByNumber(root);
    if (parts.isEmpty())
        return failed(QStringLiteral("No slides found in the .pptx."));

    PptxDeck deck;
    // A copy that copyPptxSlideMedia can change: when it is empty, the first picture fills it in
    // and later pictures go to the same folder.
    QString folder = mediaFolder;
    QSet<QString> extractedMedia;
    for (const QString& part : std::as_const(parts)) {
        const QByteArray bytes = readPart(part);
        if (bytes.isEmpty())
            continue;
        PptxSlide slide;
        slide.lines = pptxSlideParagraphs(bytes);
        if (slide.lines.isEmpty()) {
            // Media is unpacked only for the slides that show it; a picture that cannot be
            // unpacked drops its slide alone.
            const QString media = pptxSlideMediaPart(part, root);
            if (media.isEmpty())
                continue;
            // A picture shared by several slides is unpacked, and charged to the package's budget,
            // once. It is marked before the attempt, so a failed one is not repeated; the result
            // is ignored because the copy below then finds no file.
            if (!extractedMedia.contains(media)) {
                extractedMedia.insert(media);
                package.extract([&](const QString& candidate) { return candidate == media; }, nullptr);
            }
            slide.imagePath = copyPptxSlideMedia(part, root, folder);
            if (slide.imagePath.isEmpty())
                continue;
        }
        deck.slides.append(slide);
    }
    // Slides were found, but none gave text or a picture.
    if (deck.slides.isEmpty())
        return failed(QStringLiteral("No slides found in the .pptx."));
    deck.ok = true;
    return deck;
}

Cue makeCueFromPptx(const QList<PptxSlide>& slides, const QString& title)
{
    Cue cue;
    cue.id = newPptxId();
    cue.title = title;
    cue.kind = CueKind::Presentation;
    for (const PptxSlide& deckSlide : slides) {
        Slide slide;
        slide.id = newPptxId();
        // Text wins over a picture, in line with readPptxDeck, which looks for a picture only when
        // there are no lines.
        if (!deckSlide.lines.isEmpty()) {
            slide.kind = SlideKind::Text;
            slide.lines = deckSlide.lines;
        } else {
            slide.kind = SlideKind::Image;
            slide.source = deckSlide.imagePath;
            slide.fit = MediaFit::Fit;
        }
        cue.slides.append(slide);
    }
    return cue;
}

// The first group of a UUID is exactly 8 digits, so the cut never takes in a dash. That leaves 32
// bits: repeats are unlikely, not impossible.
QString newPptxId()
{
    return QStringLiteral("pptx-") + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toLower();
}

} // namespace ryx
