/*
 * Turns a presentation message into a song cue of text slides, and such a result into a library
 * song. readPresentationFile loads the bytes and passes them to readPresentation, which checks the
 * whole message, collects groups and cues, and looks up each group member's text by cue
 * identifier. The resulting entries go through mergeIntoSlides, and songFromPresentation later
 * works from those finished slides. Failures travel in the result, as ok left false and a
 * translated error.
 */
#include "import/propresenter/Presentation.h"

#include "import/propresenter/DocumentFile.h"
#include "import/propresenter/ProtobufWire.h"
#include "import/propresenter/RtfText.h"
#include "model/service/TextSlide.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringView>

#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <utility>

namespace ryx::propresenter {

namespace {

constexpr std::int32_t kIdentifierField = 2;
constexpr std::int32_t kNameField = 3;
constexpr std::int32_t kGroupField = 12;
constexpr std::int32_t kCueField = 13;
constexpr qsizetype kIdentifierLength = 36;

QString notAPresentation()
{
    return QCoreApplication::translate("SongFileImport",
                                       "Not a ProPresenter 7 document — Kelvane can't read what is inside this file.");
}

// All or nothing: a group that breaks part way comes back empty, and its cues then turn up among
// the ungrouped ones, without a label.
LabeledList readGroup(QByteArrayView payload)
{
    LabeledList group;
    const bool ok = walkMessage(payload, [&](const WireFieldView& field) {
        if (field.kind != WireKind::Bytes)
            return;
        if (field.number == 1) {
            // Name and colour are taken from the group message only when all of it parses.
            std::optional<QByteArrayView> name, colour;
            const bool whole = walkMessage(field.bytes, [&](const WireFieldView& inner) {
                if (inner.kind == WireKind::Bytes && inner.number == 2)
                    name = inner.bytes;
                else if (inner.kind == WireKind::Bytes && inner.number == 3)
                    colour = inner.bytes;
            });
            if (whole && name)
                group.label = QString::fromUtf8(*name);
            if (whole && colour)
                group.color = colorText(*colour);
        } else if (field.number == 2) {
            // Members keep their order and their repeats, so a cue listed twice in a group is
            // shown twice.
            const QString member = stringField(field.bytes, 1);
            if (!member.isEmpty())
                group.items.append(member);
        }
    });
    return ok ? std::move(group) : LabeledList{};
}

QStringList cueLines(QByteArrayView cue)
{
    QStringList lines;
    for (const QByteArray& rtf : collectRtf(cue, kRtfSearchDepth))
        lines.append(rtfToLines(rtf));
    return lines;
}

bool hasLetterOrDigit(QStringView line)
{
    for (qsizetype i = 0; i < line.size(); ++i) {
        char32_t code = line[i].unicode();
        // Letters outside the basic plane take two code units, such as D801 DC00 for U+10400.
        // Neither half counts as a letter alone, so the pair is joined and its second half
        // skipped.
        if (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(line[i], line[i + 1]);
            ++i;
        }
        if (QChar::isLetterOrNumber(code))
            return true;
    }
    return false;
}

// Drops blank lines and those of symbols only: "***" goes, "2x" stays.
QStringList lyricLines(const QStringList& lines)
{
    QStringList kept;
    for (const QString& line : lines) {
        if (hasLetterOrDigit(line))
            kept.append(line);
    }
    return kept;
}

// Consecutive entries of one label join while they fit; the first entry's colour stays.
QList<Slide> mergeIntoSlides(const QList<LabeledList>& entries, int maxLines)
{
    QList<Slide> slides;
    // Points into entries, which must stay unchanged until the last flush; the lines are a
    // separate copy that can grow.
    const LabeledList* pending = nullptr;
    QStringList pendingLines;
    auto flush = [&] {
        if (!pending)
            return;
        Slide slide = makeTextSlide(std::move(pendingLines), pending->label);
        slide.labelColor = pending->color;
        slides.append(std::move(slide));
        pendingLines = {};
    };
    for (const LabeledList& entry : entries) {
        // With maxLines 4, entries of 2, 2 and 1 lines under one label give a slide of 4 and a
        // slide of 1. An entry is never split, so one of 6 lines is passed on whole.
        if (pending && pending->label == entry.label && pendingLines.size() + entry.items.size() <= maxLines) {
            pendingLines.append(entry.items);
            continue;
        }
        flush();
        pending = &entry;
        pendingLines = entry.items;
    }
    // The last slide is still pending when the loop ends; with no entries this does nothing.
    flush();
    return slides;
}

QString presentationTitle(const QString& fallbackTitle, const QString& name)
{
    const QString trimmed = fallbackTitle.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    if (!name.isEmpty())
        return name;
    return QCoreApplication::translate("SongFileImport", "Imported ProPresenter Song");
}

int colourByte(float component)
{
    // Infinity counts as 0 here, not as full intensity, because the finite test comes before the
    // clamp.
    const double value = std::isfinite(component) ? std::clamp(double(component), 0.0, 1.0) : 0.0;
    return int(std::round(value * 255.0)); // std::round: halves away from zero
}

} // namespace

bool isPresentation(QByteArrayView bytes)
{
    bool recognised = false;
    const bool ok = walkMessage(bytes, [&](const WireFieldView& field) {
        // Stops further checks but not the walk, so a message that breaks after its first cue is
        // still rejected.
        if (recognised)
            return;
        if (field.number == kCueField)
            recognised = true;
        else if (field.number == kIdentifierField && field.kind == WireKind::Bytes)
            recognised = stringField(field.bytes, 1).size() == kIdentifierLength;
    });
    return ok && recognised;
}

PresentationImport readPresentation(QByteArrayView bytes, const QString& fallbackTitle, int maxLinesPerSlide)
{
    PresentationImport result;
    // The top level is taken as views first: nothing is converted before the whole
    // message is known to parse and to be a presentation.
    QList<WireFieldView> fields;
    if (!walkMessage(bytes, [&](const WireFieldView& field) { fields.append(field); }) || !isPresentation(bytes)) {
        result.error = notAPresentation();
        return result;
    }

    QString name;
    QList<LabeledList> groups;
    QHash<QString, QStringList> linesById;
    QStringList cueOrder;
    for (const WireFieldView& field : std::as_const(fields)) {
        if (field.kind != WireKind::Bytes)
            continue;
        // An empty name does not erase an earlier one; the last non-empty name counts.
        if (field.number == kNameField && !field.bytes.isEmpty()) {
            name = QString::fromUtf8(field.bytes);
        } else if (field.number == kGroupField) {
            groups.append(readGroup(field.bytes));
        } else if (field.number == kCueField) {
            // The identifier is nested: field 1 of the cue is a message whose own field 1 is the
            // text. A cue without one cannot be named by a group and is skipped.
            const QString id = stringField(firstBytesView(field.bytes, 1).value_or(QByteArrayView()), 1);
            if (id.isEmpty())
                continue;
            // A repeated identifier replaces the text but keeps its first place.
            if (!linesById.contains(id))
                cueOrder.append(id);
            linesById.insert(id, cueLines(field.bytes));
        }
    }

    // Grouped cues come first, then the ones no group named, in document order: cues A, B, C with
    // a group of C and A give C, A, B.
    QList<LabeledList> entries;
    QSet<QString> used;
    for (const LabeledList& group : std::as_const(groups)) {
        // Trimmed so that labels differing only in outer spaces still merge into one slide.
        const QString label = group.label.trimmed();
        for (const QString& member : group.items) {
            const auto found = linesById.constFind(member);
            if (found == linesById.cend())
                continue;
            // Keeps the cue out of the second pass. It does not stop another group from using the
            // same cue again.
            used.insert(member);
            QStringList lines = lyricLines(*found);
            if (!lines.isEmpty())
                entries.append(LabeledList{label, group.color, std::move(lines)});
        }
    }
    for (const QString& id : std::as_const(cueOrder)) {
        if (used.contains(id))
            continue;
        QStringList lines = lyricLines(linesById.value(id));
        if (!lines.isEmpty())
            entries.append(LabeledList{QString(), QString(), std::move(lines)});
    }

    QList<Slide> slides = mergeIntoSlides(entries, maxLinesPerSlide);
    // Reached when groups and cues exist but no line holds a letter or digit; the title is then
    // left empty.
    if (slides.isEmpty()) {
        result.error = QCoreApplication::translate("SongFileImport",
                                                   "No lyric text found — every slide in this document is empty "
                                                   "(a media-only or blank-template presentation).");
        return result;
    }
    result.title = presentationTitle(fallbackTitle, name);
    result.cue.title = result.title;
    result.cue.kind = CueKind::Song;
    result.cue.slides = std::move(slides);
    result.ok = true;
    return result;
}

PresentationImport readPresentationFile(const QString& path, int maxLinesPerSlide)
{
    QByteArray bytes;
    const QFileInfo info(path);
    if (!readDocumentFile(path, &bytes, nullptr)) {
        PresentationImport result;
        result.error = QCoreApplication::translate("SongFileImport", "Couldn't read %1.").arg(info.fileName());
        return result;
    }
    // Only the last suffix is cut: "Grace.v2.pro" is titled "Grace.v2".
    return readPresentation(bytes, info.completeBaseName(), maxLinesPerSlide);
}

Song songFromPresentation(const PresentationImport& presentation)
{
    Song song;
    song.title = presentation.title;
    for (const Slide& slide : presentation.cue.slides) {
        if (slide.lines.isEmpty())
            continue;
        // Rejoins slides that the line limit had separated. Only neighbours are compared, so
        // Verse, Chorus, Verse stays three sections.
        if (!song.sections.isEmpty() && song.sections.last().label == slide.sectionLabel) {
            song.sections.last().lines.append(slide.lines);
            continue;
        }
        SongSection section;
        section.label = slide.sectionLabel;
        section.lines = slide.lines;
        song.sections.append(std::move(section));
    }
    return song;
}

QString colorText(QByteArrayView colourMessage)
{
    float rgba[4] = {0, 0, 0, 0};
    bool any = false;
    const bool ok = walkMessage(colourMessage, [&](const WireFieldView& field) {
        // Field 4 counts as a component but never reaches the text.
        if (field.kind == WireKind::Fixed32 && field.number >= 1 && field.number <= 4) {
            rgba[field.number - 1] = std::bit_cast<float>(field.fixed32);
            any = true;
        }
    });
    if (!ok || !any)
        return {};
    const int red = colourByte(rgba[0]);
    const int green = colourByte(rgba[1]);
    const int blue = colourByte(rgba[2]);
    // Tested after rounding, so a near-black 0.001 in each component also gives an empty text.
    if (red == 0 && green == 0 && blue == 0)
        return {};
    return QStringLiteral("#%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace ryx::propresenter
