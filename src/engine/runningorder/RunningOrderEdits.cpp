/*
 * Index arithmetic and list edits behind the running order, with no state kept between calls. The
 * position helpers only compute where a move starts, lands or shifts other cues; they change no
 * list. The template helpers edit lists of cue ids in place, while templateOrder hands back
 * indices, so the caller rearranges the cues itself.
 */
#include "engine/runningorder/RunningOrderEdits.h"

#include "model/JsonRead.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace ryx {

int indexOfCue(const QList<Cue>& cues, const QString& id)
{
    for (int i = 0; i < int(cues.size()); ++i) {
        if (cues.at(i).id == id)
            return i;
    }
    return -1;
}

// Moving 1 to 3 turns 2 and 3 into 1 and 2; moving 3 to 1 turns 1 and 2 into 2 and 3.
int indexAfterMove(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from < index && index <= to)
        return index - 1;
    if (to <= index && index < from)
        return index + 1;
    return index;
}

int reorderTarget(const QList<Cue>& cues, int from, const QString& beforeCueId)
{
    const int last = int(cues.size()) - 1;
    const int before = beforeCueId.isEmpty() ? -1 : indexOfCue(cues, beforeCueId);
    if (before < 0)
        return last;
    // The target counts positions once the moved cue is out of the list, so a move down loses one:
    // from 0 to before 3 gives 2.
    return from < before ? before - 1 : before;
}

void removeCueFromTemplates(QList<ServiceTemplate>& templates, const QString& cueId)
{
    const QString id = cueId; // may live in one of the lists
    for (ServiceTemplate& serviceTemplate : templates)
        serviceTemplate.cueIDs.removeAll(id);
}

void insertCueIntoTemplate(ServiceTemplate& serviceTemplate, const QString& cueId, const QString& beforeCueId)
{
    const qsizetype at = beforeCueId.isEmpty() ? -1 : serviceTemplate.cueIDs.indexOf(beforeCueId);
    if (at < 0)
        serviceTemplate.cueIDs.append(cueId);
    else
        serviceTemplate.cueIDs.insert(at, cueId);
}

QList<int> templateOrder(const QList<Cue>& cues, const QStringList& cueIds)
{
    // First cue of each id, so long plans stay linear.
    QHash<QString, int> firstById;
    firstById.reserve(cues.size());
    // Runs backwards because insert overwrites: the lowest index of a repeated id is written last
    // and stays.
    for (int i = int(cues.size()) - 1; i >= 0; --i)
        firstById.insert(cues.at(i).id, i);

    QList<int> order;
    order.reserve(cues.size());
    QList<bool> placed(cues.size(), false);
    QSet<QString> taken;
    for (const QString& id : cueIds) {
        if (taken.contains(id))
            continue;
        const auto it = firstById.constFind(id);
        if (it == firstById.constEnd())
            continue;
        taken.insert(id);
        order.append(*it);
        placed[*it] = true;
    }
    // Later cues with a repeated id end up here too. Cues A, B, A, C with template ids C, A give
    // 3, 0, 1, 2.
    for (int i = 0; i < int(cues.size()); ++i) {
        if (!placed.at(i))
            order.append(i);
    }
    return order;
}

Cue duplicateOfCue(const Cue& cue)
{
    Cue copy = cue;
    copy.id = newId();
    copy.title += u" (copy)"_s;
    for (Slide& slide : copy.slides)
        slide.id = newId();
    return copy;
}

QString serviceTemplateName(const QString& name)
{
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? u"Service Plan"_s : trimmed;
}

} // namespace ryx
