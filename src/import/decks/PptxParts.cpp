/*
 * Finds its way through an unpacked pptx folder: from the presentation's slide list through
 * relationship ids to slide files, and from a slide through its own relationships to a picture.
 * Targets are first resolved to package-relative names by pptxResolveTarget, which works on text
 * alone; pptxExistingPart then checks such a name against the disk. Malformed XML ends a read
 * early and keeps what was gathered up to there. Most functions report failure as an empty result,
 * which the next one accepts as input, so lookups chain without checks in between.
 */
#include "import/decks/PptxParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStandardPaths>
#include <QUuid>
#include <QXmlStreamReader>

#include <algorithm>

namespace ryx {

namespace {

// An empty path fails to open and gives no bytes; pptxSlideMediaPart relies on this when the
// relationships part does not exist.
QByteArray readPart(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The added slash keeps "/tmp/ab" from counting as inside "/tmp/a".
bool isUnder(const QString& path, const QString& root)
{
    return !root.isEmpty() && path.startsWith(root + QLatin1Char('/'));
}

// The package-relative path of an absolute file path inside the package, else empty.
QString partPathOf(const QString& packageFolder, const QString& filePath)
{
    const QString root = QDir::cleanPath(QDir(packageFolder).absolutePath());
    const QString path = QDir::cleanPath(QFileInfo(filePath).absoluteFilePath());
    return isUnder(path, root) ? path.mid(root.size() + 1) : QString();
}

} // namespace

QString pptxResolveTarget(const QString& sourcePart, const QString& target)
{
    // A colon would mean a URL or a drive letter, and a backslash is a separator on some
    // platforms; neither belongs in a package path.
    if (target.isEmpty() || target.contains(QLatin1Char('\\')) || target.contains(QLatin1Char(':')))
        return {};
    QString joined;
    if (target.startsWith(QLatin1Char('/'))) {
        joined = target.mid(1);
    } else {
        // A relative target starts from the source part's folder: "../media/image1.png" seen from
        // "ppt/slides/slide1.xml" joins to "ppt/slides/../media/image1.png" and cleans to
        // "ppt/media/image1.png".
        const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
        joined = slash < 0 ? target : sourcePart.left(slash + 1) + target;
    }
    const QString clean = QDir::cleanPath(joined);
    // Cleaning folds every inner "..", so one that climbs out of the package is left at the front,
    // where this test finds it.
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String("..")
        || clean.startsWith(QLatin1String("../")) || clean.startsWith(QLatin1Char('/')))
        return {};
    return clean;
}

QString pptxExistingPart(const QString& packageFolder, const QString& partPath)
{
    if (partPath.isEmpty())
        return {};
    const QString root = QDir::cleanPath(QDir(packageFolder).absolutePath());
    const QFileInfo info(root + QLatin1Char('/') + partPath);
    // Canonical paths have links resolved, so a link that leads out of the folder is refused. The
    // root is resolved too, as the temporary folder may itself lie behind a link. The path
    // returned is the unresolved one, which partPathOf can cut back to a part name.
    if (!info.isFile() || !isUnder(info.canonicalFilePath(), QFileInfo(root).canonicalFilePath()))
        return {};
    return info.absoluteFilePath();
}

QStringList pptxListedSlideParts(const QByteArray& presentation, const QByteArray& relationships)
{
    if (presentation.isEmpty() || relationships.isEmpty())
        return {};
    // Slides name their files only by relationship id, so the ids are mapped first. If an id
    // occurs twice, the later target replaces the earlier.
    QHash<QString, QString> targets;
    for (const auto& [id, target] : readPptxRelationships(relationships))
        targets.insert(id, target);

    QStringList parts;
    QXmlStreamReader xml(presentation);
    bool inList = false;
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("sldIdLst")) {
                inList = true;
            } else if (inList && xml.name() == QLatin1String("sldId")) {
                QString id;
                bool named = false;
                // A slide entry carries two attributes called "id": a plain number, and the
                // relationship id in a namespace. Only the one with a namespace leads to a file,
                // whatever its prefix.
                for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                    if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty()) {
                        id = attribute.value().toString();
                        named = true;
                    }
                }
                const auto found = targets.constFind(id);
                if (!named || found == targets.constEnd() || found->isEmpty())
                    continue;
                // Targets are relative to the presentation part, so "slides/slide1.xml" becomes
                // "ppt/slides/slide1.xml".
                const QString part = pptxResolveTarget(QStringLiteral("ppt/presentation.xml"), *found);
                if (!part.isEmpty())
                    parts.append(part);
            }
        } else if (token == QXmlStreamReader::EndElement && inList && xml.name() == QLatin1String("sldIdLst")) {
            break;
        }
    }
    return parts;
}

// Needs the presentation, its relationships and the slides unpacked already; a listed slide that
// is not on disk is left out and the others keep their order.
QStringList pptxSlidePartsInOrder(const QString& folder)
{
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    QStringList paths;
    for (const QString& part : pptxListedSlideParts(readPart(root + QStringLiteral("/ppt/presentation.xml")),
                                                    readPart(root + QStringLiteral("/ppt/_rels/presentation.xml.rels")))) {
        const QString path = pptxExistingPart(root, part);
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

QStringList pptxSlidePartsByNumber(const QString& folder)
{
    QList<QFileInfo> files;
    const QDir slides(QDir(folder).absoluteFilePath(QStringLiteral("ppt/slides")));
    for (const QFileInfo& info : slides.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name))
        if (info.suffix().toLower() == QLatin1String("xml"))
            files.append(info);
    // By name alone "slide10.xml" would come before "slide2.xml". The sort is stable, so files
    // with equal numbers stay in the name order of the listing.
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return pptxSlideNumber(a.fileName()) < pptxSlideNumber(b.fileName());
    });
    QStringList paths;
    for (const QFileInfo& info : std::as_const(files))
        paths.append(info.absoluteFilePath());
    return paths;
}

// Reads from the first digit to the end of the base name: "slide12.xml" gives 12. "slide12b.xml",
// a name without digits and a number too large for an int all give 0 and so sort first.
int pptxSlideNumber(const QString& path)
{
    const QString base = QFileInfo(path).completeBaseName();
    // Compares with "0" to "9" because QChar::isDigit would also accept digits of other scripts.
    const auto digit = std::find_if(base.cbegin(), base.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    if (digit == base.cend())
        return 0;
    bool ok = false;
    const int number = base.mid(digit - base.cbegin()).toInt(&ok, 10);
    return ok ? number : 0;
}

// Keeps document order, which pptxSlideMediaPart depends on to pick the first picture. An entry
// without a target is dropped; one without an id stays, with an empty id.
QList<QPair<QString, QString>> readPptxRelationships(const QByteArray& bytes)
{
    QList<QPair<QString, QString>> relationships;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.hasError()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.qualifiedName() != QLatin1String("Relationship"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (!attributes.hasAttribute(QStringLiteral("Target")))
            continue;
        // Links to files outside the package are never followed.
        if (attributes.value(QStringLiteral("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
            continue;
        relationships.append({attributes.value(QStringLiteral("Id")).toString(),
                              attributes.value(QStringLiteral("Target")).toString()});
    }
    return relationships;
}

QStringList pptxSlideParagraphs(const QByteArray& bytes)
{
    QStringList paragraphs;
    QString text;
    bool inRun = false;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.hasError()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // Text is collected per paragraph and only inside text runs, so whitespace between
            // elements is not picked up. Runs join without a gap: "Hal" and "lelujah" become
            // "Hallelujah".
            if (xml.qualifiedName() == QLatin1String("a:p"))
                text.clear();
            else if (xml.qualifiedName() == QLatin1String("a:t"))
                inRun = true;
            break;
        case QXmlStreamReader::Characters:
            if (inRun)
                text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            if (xml.qualifiedName() == QLatin1String("a:t"))
                inRun = false;
            else if (xml.qualifiedName() == QLatin1String("a:p"))
                paragraphs.append(text);
            break;
        default:
            break;
        }
    }
    QStringList lines;
    // Blank paragraphs must go: readPptxDeck takes an empty list as a slide without text and looks
    // for a picture instead.
    for (const QString& paragraph : std::as_const(paragraphs)) {
        const QString line = paragraph.trimmed();
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

// "ppt/slides/slide1.xml" gives "ppt/slides/_rels/slide1.xml.rels". Without a slash, lastIndexOf
// returns -1, the folder part is empty and the result starts with "_rels/".
QString pptxRelationshipsPart(const QString& partPath)
{
    const qsizetype slash = partPath.lastIndexOf(QLatin1Char('/'));
    return partPath.left(slash + 1) + QStringLiteral("_rels/") + partPath.mid(slash + 1) + QStringLiteral(".rels");
}

// Needs only the slide's relationships on disk, not the picture, so the caller can learn the name
// first and unpack it afterwards.
QString pptxSlideMediaPart(const QString& slidePath, const QString& packageFolder)
{
    const QString slidePart = partPathOf(packageFolder, slidePath);
    if (slidePart.isEmpty())
        return {};
    const QByteArray relationships = readPart(pptxExistingPart(packageFolder, pptxRelationshipsPart(slidePart)));
    if (relationships.isEmpty())
        return {};
    for (const auto& relationship : readPptxRelationships(relationships)) {
        // Lower-cased for the test only; the target itself keeps its case for the lookup.
        if (!relationship.second.toLower().contains(QLatin1String("media/")))
            continue;
        const QString part = pptxResolveTarget(slidePart, relationship.second);
        if (!part.isEmpty())
            return part;
    }
    return {};
}

QString copyPptxSlideMedia(const QString& slidePath, const QString& packageFolder, QString& mediaFolder)
{
    // The picture must have been unpacked by now, otherwise no source is found and nothing is
    // created.
    const QString source = pptxExistingPart(packageFolder, pptxSlideMediaPart(slidePath, packageFolder));
    if (source.isEmpty())
        return {};
    // The new folder's path goes back through the reference, so the caller's next copy lands in
    // the same folder.
    if (mediaFolder.isEmpty()) {
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (appData.isEmpty())
            return {};
        mediaFolder = appData + QStringLiteral("/ImportedDecks/")
                      + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    }
    QDir().mkpath(mediaFolder);
    const QString destination = QDir(mediaFolder).absoluteFilePath(QFileInfo(source).fileName());
    if (!QFileInfo::exists(destination))
        QFile::copy(source, destination);
    return QFileInfo::exists(destination) ? QFileInfo(destination).absoluteFilePath() : QString();
}

} // namespace ryx
