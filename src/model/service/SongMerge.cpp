/*
 * Merges an edited song with a version stored meanwhile, using the song as it was opened to tell
 * who changed what. The result starts as a copy of theirs, and changes made only by mine are laid
 * over it. The list that sets the section order is chosen first, because the pass over the words
 * walks that list, and the play order is then filtered by the sections that came out. A title,
 * artist or section that both sides changed differently keeps theirs and is recorded.
 */
#include "model/service/SongMerge.h"

#include <QHash>

namespace ryx {

namespace {

bool sameWords(const SongSection& a, const SongSection& b)
{
    // Only the label and the lines count as an edit.
    return a.label == b.label && a.lines == b.lines;
}

QStringList idsOf(const QList<SongSection>& sections)
{
    QStringList ids;
    for (const SongSection& section : sections)
        ids.append(section.id);
    return ids;
}

QHash<QString, SongSection> byId(const QList<SongSection>& sections)
{
    QHash<QString, SongSection> out;
    for (const SongSection& section : sections) {
        // QHash::insert would replace an earlier entry, so this check keeps the first section of a
        // repeated id.
        if (!out.contains(section.id))
            out.insert(section.id, section);
    }
    return out;
}

QString mergeField(const QString& base, const QString& mine, const QString& theirs, bool& gaveWay)
{
    if (mine == base || mine == theirs)
        return theirs;
    if (theirs == base)
        return mine;
    // Base A, mine B and theirs C end here with C. The flag is only raised, so the caller passes
    // it in as false.
    gaveWay = true;
    return theirs;
}

} // namespace

SongMerge mergeSongEdits(const Song& base, const Song& mine, const Song& theirs)
{
    SongMerge out;
    out.song = theirs;
    out.song.title = mergeField(base.title, mine.title, theirs.title, out.titleGaveWay);
    out.song.artist = mergeField(base.artist, mine.artist, theirs.artist, out.artistGaveWay);

    const QHash<QString, SongSection> baseById = byId(base.sections);
    const QHash<QString, SongSection> mineById = byId(mine.sections);
    const QHash<QString, SongSection> theirsById = byId(theirs.sections);
    // A section missing from the side counts as changed too, so callers check that it is present
    // when they mean edited words.
    const auto changed = [&baseById](const QHash<QString, SongSection>& side, const QString& id) {
        return !side.contains(id) || !sameWords(side.value(id), baseById.value(id));
    };

    // The section order: the side that kept the one opened here takes the other's. A
    // section one side removed while the other edited it, or both reshaping, leaves the
    // other change's order.
    const auto giveWay = [&out](const QString& label) {
        if (!out.sectionsGaveWay.contains(label))
            out.sectionsGaveWay.append(label);
    };
    const QStringList baseIds = idsOf(base.sections);
    // The ids are compared in order: moving, adding or removing a section reshapes, new words
    // alone do not.
    const bool mineReshaped = idsOf(mine.sections) != baseIds;
    bool mineShapes = mineReshaped && idsOf(theirs.sections) == baseIds;
    for (const QString& id : baseIds) {
        const bool mineGone = !mineById.contains(id), theirsGone = !theirsById.contains(id);
        if (mineGone && !theirsGone && changed(theirsById, id)) {
            // Taking the list of mine would drop the section together with the words theirs gave
            // it.
            mineShapes = false;
            giveWay(baseById.value(id).label);
        } else if (theirsGone && !mineGone && changed(mineById, id)) {
            // mineShapes is already false here, since a section gone from theirs makes its ids
            // differ from the base.
            giveWay(baseById.value(id).label);
        }
    }
    out.orderGaveWay = mineReshaped && !mineShapes && out.sectionsGaveWay.isEmpty();
    const QList<SongSection>& shape = mineShapes ? mine.sections : theirs.sections;

    out.song.sections.clear();
    for (const SongSection& section : shape) {
        const QString& id = section.id;
        if (!baseById.contains(id)) {
            out.song.sections.append(section); // added by the side that shapes
            continue;
        }
        const bool mineEdited = mineById.contains(id) && changed(mineById, id);
        const bool theirsEdited = theirsById.contains(id) && changed(theirsById, id);
        SongSection merged = theirsById.value(id, section);
        if (mineEdited && !theirsEdited) {
            merged = mineById.value(id);
        } else if (mineEdited && !sameWords(mineById.value(id), theirsById.value(id))) {
            giveWay(baseById.value(id).label);
        }
        out.song.sections.append(merged);
    }

    // The play order follows the side that changed it, limited to sections still there.
    const QStringList arrangement = mine.arrangement != base.arrangement && theirs.arrangement == base.arrangement
                                        ? mine.arrangement
                                        : theirs.arrangement;
    const QStringList kept = idsOf(out.song.sections);
    out.song.arrangement.clear();
    // Repeats survive: v1, c, v1 without section c becomes v1, v1.
    for (const QString& id : arrangement) {
        if (kept.contains(id))
            out.song.arrangement.append(id);
    }
    return out;
}

} // namespace ryx
