#pragma once

#include "model/service/Cue.h"
#include "model/service/ServiceTemplate.h"

#include <QList>
#include <QString>
#include <QStringList>

// Pure edits of the running order and the service templates. Ids need not be unique: a
// lookup takes the first match, and a moved live cue is followed by its position, never by
// its id, so a second cue with the same id cannot take its place on air.
namespace ryx {

// Index of the first cue with the id, -1 when none.
int indexOfCue(const QList<Cue>& cues, const QString& id);

// Where the element at `index` stands after a list move from `from` to `to`.
int indexAfterMove(int index, int from, int to);

// The drag target of the cue at `from` so that it lands just before the first cue with
// `beforeCueId`, or last when that id is empty or names no cue.
int reorderTarget(const QList<Cue>& cues, int from, const QString& beforeCueId);

// Removes every occurrence of the cue id from every template.
void removeCueFromTemplates(QList<ServiceTemplate>& templates, const QString& cueId);

// Inserts the cue id before the first occurrence of `beforeCueId`, or at the end.
void insertCueIntoTemplate(ServiceTemplate& serviceTemplate, const QString& cueId, const QString& beforeCueId);

// The running order in a template's order, as indices into `cues`: for each template id
// not seen before, the first cue with it; then every cue not yet placed, in its order.
// Every cue is placed exactly once.
QList<int> templateOrder(const QList<Cue>& cues, const QStringList& cueIds);

// A copy under a new id, titled "<title> (copy)", whose slides have new ids too so that a
// per-slide edit of the copy never reaches the original.
Cue duplicateOfCue(const Cue& cue);

// A template name as stored by the name-taking operations: trimmed, "Service Plan" when
// nothing is left.
QString serviceTemplateName(const QString& name);

} // namespace ryx
