// The engine's service templates: saving the running order as one, editing, assigning
// cues and putting the running order in a template's order. Each saves the running order
// and the templates and announces them.
#include "engine/KelvaneEngine.h"

#include "engine/runningorder/RunningOrderEdits.h"

#include <algorithm>

namespace ryx {

// Adds a new template on every call, even when one already has the name;
// upsertServiceTemplateByName is the variant that overwrites. A cue id that occurs twice in the
// running order is stored twice, and templateOrder skips the repeat.
void KelvaneEngine::saveRunningOrderAsTemplate(const QString& name)
{
    ServiceTemplate plan;
    plan.name = serviceTemplateName(name);
    plan.cueIDs.reserve(runningOrder.size());
    for (const Cue& cue : std::as_const(runningOrder))
        plan.cueIDs.append(cue.id);
    serviceTemplates.append(plan);
    saveAndAnnounce();
}

// A match is overwritten where it stands, so the order of the templates is kept. The name is
// stored as it comes, without passing through serviceTemplateName.
void KelvaneEngine::upsertServiceTemplate(const ServiceTemplate& serviceTemplate)
{
    const ServiceTemplate incoming = serviceTemplate; // may be an element of the list
    const auto same = std::find_if(serviceTemplates.begin(), serviceTemplates.end(),
                                   [&](const ServiceTemplate& t) { return t.id == incoming.id; });
    if (same != serviceTemplates.end())
        *same = incoming;
    else
        serviceTemplates.append(incoming);
    saveAndAnnounce();
}

QString KelvaneEngine::upsertServiceTemplateByName(const QString& name, const QStringList& cueIds)
{
    // The search uses the normalized name: " Easter " finds "Easter", and a blank name finds
    // "Service Plan". The comparison is case-sensitive.
    const QString wanted = serviceTemplateName(name);
    const QStringList ids = cueIds;
    QString id;
    const auto same = std::find_if(serviceTemplates.begin(), serviceTemplates.end(),
                                   [&](const ServiceTemplate& t) { return t.name == wanted; });
    if (same != serviceTemplates.end()) {
        // Just the cue ids are replaced, so the template keeps its id and references to it stay
        // good.
        same->cueIDs = ids;
        id = same->id;
    } else {
        ServiceTemplate plan;
        plan.name = wanted;
        plan.cueIDs = ids;
        id = plan.id;
        serviceTemplates.append(plan);
    }
    saveAndAnnounce();
    return id;
}

void KelvaneEngine::renameServiceTemplate(const QString& id, const QString& name)
{
    const auto it = std::find_if(serviceTemplates.begin(), serviceTemplates.end(),
                                 [&](const ServiceTemplate& t) { return t.id == id; });
    // An unknown id returns before the save, so nothing is written or announced.
    if (it == serviceTemplates.end())
        return;
    it->name = name.trimmed();
    saveAndAnnounce();
}

void KelvaneEngine::deleteServiceTemplate(const QString& id)
{
    const QString removed = id; // may be the id of the template that goes
    const auto it = std::find_if(serviceTemplates.begin(), serviceTemplates.end(),
                                 [&](const ServiceTemplate& t) { return t.id == removed; });
    if (it == serviceTemplates.end())
        return;
    serviceTemplates.erase(it);
    saveAndAnnounce();
}

void KelvaneEngine::assignCueToServiceTemplate(const QString& cueId, const QString& templateId)
{
    // The copy is needed because cueId may refer to a string inside a template, which the removal
    // below destroys before the append uses it.
    const QString assigned = cueId;
    removeCueFromTemplates(serviceTemplates, assigned);
    // After the removal the cue is in no template, and it is appended to one at most. An empty or
    // unknown templateId therefore just unassigns it.
    if (!templateId.isEmpty()) {
        for (ServiceTemplate& plan : serviceTemplates) {
            if (plan.id == templateId) {
                plan.cueIDs.append(assigned);
                break;
            }
        }
    }
    saveAndAnnounce();
}

void KelvaneEngine::applyServiceTemplate(const QString& templateId)
{
    const auto plan = std::find_if(serviceTemplates.cbegin(), serviceTemplates.cend(),
                                   [&](const ServiceTemplate& t) { return t.id == templateId; });
    if (plan == serviceTemplates.cend())
        return;
    const QList<int> order = templateOrder(runningOrder, plan->cueIDs);
    QList<Cue> reordered;
    reordered.reserve(order.size());
    for (const int index : order)
        reordered.append(runningOrder.at(index));
    // The live cue is followed by position, so a repeated id cannot mislead it: with order 3, 0,
    // 1, 2 a live index of 0 becomes 1. The order holds each old index exactly once, so an index
    // within the list is always found. With nothing live the index is left alone.
    const bool anyLive = liveCue() != nullptr;
    if (anyLive)
        liveCueIndex = int(order.indexOf(liveCueIndex));
    runningOrder = reordered;
    saveAndAnnounce();
}

} // namespace ryx
