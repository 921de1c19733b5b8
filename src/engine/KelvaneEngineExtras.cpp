// The engine's on-air extras (lanes, quick screen, countdown, scene groups, the lower third
// on air and the content lower third) and its lower-third collection.
#include "engine/KelvaneEngine.h"

#include "engine/onair/LowerThirdCue.h"
#include "engine/onair/OnAirExtras.h"
#include "engine/onair/PropsOverrides.h"
#include "model/JsonRead.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {
// The same key names the list in the store and in QSettings; loadLowerThirds looks it up in both.
const QString kLowerThirdsKey = u"lowerThirds"_s;
const QString kCuesBackfilledKey = u"lowerThirdCuesBackfilled"_s;
} // namespace

// Lanes.

LaneState KelvaneEngine::laneState(Lane lane) const
{
    // A lane without an entry yields a default LaneState, and the lookup does not insert one, so
    // the hash keeps holding only lanes with a flag set.
    return laneStates.value(lane);
}

bool KelvaneEngine::isLaneActive(Lane lane) const
{
    return laneActive(liveCue(), blank, laneStates, lane);
}

void KelvaneEngine::toggleLaneMute(ryx::Lane l)
{
    // The last argument picks the flag: false toggles mute, true toggles solo.
    toggleLaneFlag(laneStates, l, false);
    emit lanesChanged();
}

void KelvaneEngine::toggleLaneSolo(ryx::Lane l)
{
    toggleLaneFlag(laneStates, l, true);
    emit lanesChanged();
}

// Quick screen and countdown.

void KelvaneEngine::showQuickScreen(const QString& text, int target)
{
    const QString trimmed = text.trimmed();
    // Text of nothing but whitespace leaves the shown screen and the blank state as they were.
    if (trimmed.isEmpty())
        return;
    // Read before `blank` is cleared below, so that liveChanged goes out only when the picture
    // really was blanked.
    const bool wasBlank = blank;
    quickScreen.shown = true;
    quickScreen.text = trimmed;
    quickScreen.target = target;
    // A blanked output would hide the text, so showing it lifts the blank; clearQuickScreen does
    // not put it back.
    blank = false;
    emit quickScreenChanged();
    if (wasBlank)
        emit liveChanged();
    restartAutoAdvance();
}

void KelvaneEngine::clearQuickScreen()
{
    if (!quickScreen.shown)
        return;
    quickScreen = QuickScreen();
    emit quickScreenChanged();
    // A shown quick screen overrides `blank` (see updateContentLowerThird), so taking it away
    // while `blank` is set changes what is live. Without `blank`, quickScreenChanged is enough.
    if (blank)
        emit liveChanged();
    restartAutoAdvance();
}

void KelvaneEngine::startCountdown(int seconds, int style, const QString& label)
{
    // Zero or a negative length leaves a countdown that is already running untouched.
    if (seconds < 1)
        return;
    countdown.active = true;
    // The end is kept as a point in time, not as seconds left: 90 started at 10:00:00 ends at
    // 10:01:30, and nothing has to count down in the state. A second start replaces the first.
    countdown.endsAt = QDateTime::currentDateTime().addSecs(seconds);
    countdown.style = style;
    countdown.label = label;
    emit timersChanged();
}

void KelvaneEngine::stopCountdown()
{
    countdown = CountdownTimer();
    emit timersChanged();
}

// Scene groups.

QString KelvaneEngine::captureSceneGroup(const QString& name)
{
    SceneGroup group;
    group.name = name;
    // With nothing live the group gets no cue action, so triggering it later leaves the cue then
    // on air alone.
    if (const Cue* cue = liveCue()) {
        SceneAction live;
        live.kind = 0;
        // The id, not the index, is kept: the cue may have moved by the time the group is
        // triggered.
        live.cueId = cue->id;
        live.slideIndex = liveSlideIndex;
        group.actions.append(live);
    }
    SceneAction blankAction;
    // 3 blanks, 4 lifts the blank. One of the two is always recorded, after the cue action, so
    // that a trigger applies it on top of whatever going live left behind.
    blankAction.kind = blank ? 3 : 4;
    group.actions.append(blankAction);
    for (auto it = laneStates.cbegin(); it != laneStates.cend(); ++it) {
        SceneAction lane;
        lane.kind = 7;
        lane.lane = it.key();
        lane.laneState = it.value();
        group.actions.append(lane);
    }
    sceneGroups.append(group);
    emit sceneGroupsChanged();
    return group.id;
}

void KelvaneEngine::triggerSceneGroup(const QString& id)
{
    const auto it = std::find_if(sceneGroups.cbegin(), sceneGroups.cend(),
                                 [&](const SceneGroup& group) { return group.id == id; });
    if (it == sceneGroups.cend())
        return;
    // A copy: receivers of the signals below may capture further groups.
    const QList<SceneAction> actions = it->actions;
    for (const SceneAction& action : actions) {
        if (action.kind == 0) {
            // The index is looked up at trigger time. A cue deleted since the capture is skipped
            // and the remaining actions still run.
            const auto cue = std::find_if(runningOrder.cbegin(), runningOrder.cend(),
                                          [&](const Cue& c) { return c.id == action.cueId; });
            if (cue != runningOrder.cend())
                goLive(int(cue - runningOrder.cbegin()), action.slideIndex);
        } else if ((action.kind == 3 && !blank) || (action.kind == 4 && blank)) {
            // The condition above lets only a real change through: kind 3 sets true, kind 4 sets
            // false.
            blank = action.kind == 3;
            emit liveChanged();
            restartAutoAdvance();
        }
    }
    emit liveChanged();
}

// The lower third on air.

void KelvaneEngine::clearPropsOverridesAndAnnounce()
{
    // The shell connects this signal to the output bus, which sits above the engine.
    for (const QString& screenId : clearPropsOverrides())
        emit layerOverridesChanged(screenId);
}

void KelvaneEngine::fireLowerThird(const QString& id)
{
    // `id` may live in the running order or the list, which receivers of the override
    // signals can edit: what is read after them is a copy.
    const QString firing = id;
    // An unknown or empty id ends here, before any override is cleared.
    if (!lowerThirdById(firing))
        return;
    clearPropsOverridesAndAnnounce();
    // Asked again because receivers of the override signals may have fired or deleted this one.
    // Firing what is already on air therefore clears the overrides but restarts neither its shown
    // time nor its timer.
    if (onAirLowerThirdId == firing || !lowerThirdById(firing))
        return;
    // Must come before the id is overwritten: rememberLeavingLowerThird finds the outgoing record
    // through `onAirLowerThirdId`.
    if (!onAirLowerThirdId.isEmpty())
        rememberLeavingLowerThird(clock());
    onAirLowerThirdId = firing;
    lowerThirdShownAtMs = clock();
    // Reads the id and the shown time, so both have to be set first.
    armLowerThirdAutoHide();
    emit lowerThirdStateChanged();
}

void KelvaneEngine::putLowerThirdCueOnAir(const QString& lowerThirdRef)
{
    fireLowerThird(lowerThirdRef);
}

void KelvaneEngine::hideLowerThird()
{
    if (onAirLowerThirdId.isEmpty())
        return;
    qint64 off = clock();
    // A late timer still records the planned end, so the exit animation is not delayed.
    const LowerThird* onAir = lowerThirdById(onAirLowerThirdId);
    // With a planned end of 15000, a timer that fires at 15040 records 15000, while hiding by hand
    // at 12000 records 12000.
    if (onAir && onAir->autoHideSeconds)
        off = std::min(off, autoHideEndMs(lowerThirdShownAtMs, *onAir->autoHideSeconds));
    rememberLeavingLowerThird(off);
    onAirLowerThirdId.clear();
    lowerThirdAutoHideTimer.stop();
    emit lowerThirdStateChanged();
}

void KelvaneEngine::rememberLeavingLowerThird(qint64 offAtMs)
{
    if (const LowerThird* onAir = lowerThirdById(onAirLowerThirdId)) {
        // A copy, because deleteLowerThird erases the record right after hiding it while the exit
        // still needs its content.
        lowerThirdLeaving = *onAir;
        lowerThirdLeftAtMs = offAtMs;
    }
}

void KelvaneEngine::armLowerThirdAutoHide()
{
    // Stopped first, so that the timer of the previous lower third cannot act on the new one; one
    // without autoHideSeconds then stays until it is hidden or replaced.
    lowerThirdAutoHideTimer.stop();
    const LowerThird* onAir = lowerThirdById(onAirLowerThirdId);
    if (!onAir || !onAir->autoHideSeconds)
        return;
    lowerThirdAutoHideTimer.start(autoHideWaitMs(autoHideEndMs(lowerThirdShownAtMs, *onAir->autoHideSeconds), clock()));
}

// Goes by the clock, not by the timeout itself. If the end is not reached yet, because the timer
// came early or autoHideSeconds was raised meanwhile, the timer is armed again for the rest.
void KelvaneEngine::lowerThirdAutoHideCheck()
{
    const LowerThird* onAir = lowerThirdById(onAirLowerThirdId);
    if (onAir && onAir->autoHideSeconds && clock() >= autoHideEndMs(lowerThirdShownAtMs, *onAir->autoHideSeconds))
        hideLowerThird();
    else
        armLowerThirdAutoHide();
}

// The content lower third follows the live slide.

void KelvaneEngine::updateContentLowerThird()
{
    std::optional<ThemeContent> next;
    const Cue* cue = liveCue();
    // Blanking takes the content lower third away unless a quick screen is shown or only the stage
    // (2) is cleared: `blank` with target 0 or 1 removes it, with target 2 it stays.
    const bool blanked = blank && !quickScreen.shown && clearTarget != 2;
    if (cue && !blanked)
        next = contentLowerThirdText(rawLiveSlide(), cue->kind);
    if (!next && !contentLowerThird)
        return;
    // Equal content returns without a signal, so repeated calls for the same slide do not restart
    // an animation.
    if (next && contentLowerThird && sameThemeContent(*next, *contentLowerThird))
        return;
    // One reading for both sides of a change, so the old text leaves at the very moment the new
    // one enters.
    const qint64 now = clock();
    if (!contentLowerThird) {
        contentLowerThird = next;
        contentLowerThirdSinceMs = now;
        contentLowerThirdSwapOut.reset();
        contentLowerThirdSwapSinceMs = 0;
    } else if (next && next->kind == contentLowerThird->kind) {
        // The text changes in place: the since-time stays.
        contentLowerThirdSwapOut = contentLowerThird;
        contentLowerThirdSwapSinceMs = now;
        contentLowerThird = next;
    } else {
        // Another kind, or nothing at all, is a full exit: the old content leaves and the new one,
        // if there is one, enters with its own since-time. Any swap under way is dropped.
        contentLowerThirdLeaving = contentLowerThird;
        contentLowerThirdLeavingSinceMs = now;
        contentLowerThird = next;
        contentLowerThirdSinceMs = next ? now : 0;
        contentLowerThirdSwapOut.reset();
        contentLowerThirdSwapSinceMs = 0;
    }
    emit lowerThirdStateChanged();
}

// Tells whether the screen's theme shows the live slide's content lower third. Unlike
// updateContentLowerThird it does not look at `blank`.
bool KelvaneEngine::showsContentLowerThird(const QString& screenId) const
{
    const Theme& theme = themeOrActive(themeIdForScreen(screenId));
    if (!theme.contentLowerThirds || !theme.contentLowerThirds->enabled)
        return false;
    const Cue* cue = liveCue();
    return cue && contentLowerThirdText(rawLiveSlide(), cue->kind).has_value();
}

// The lower-third collection.

void KelvaneEngine::loadLowerThirds()
{
    lowerThirds.clear();
    QByteArray text = store.loadValue(kLowerThirdsKey).toUtf8();
    bool fromSetting = false;
    // Empty text means nothing was ever stored. A list the operator emptied is saved as "[]",
    // which is not empty, so the old setting does not come back.
    if (text.isEmpty()) {
        text = QSettings().value(kLowerThirdsKey).toByteArray();
        fromSetting = true;
    }
    lowerThirds = lowerThirdsFromJsonText(text);
    // The setting is read once: from now on the store holds the list. It is left in place.
    if (fromSetting && !lowerThirds.isEmpty())
        saveLowerThirds();
}

void KelvaneEngine::saveLowerThirds()
{
    if (!store.isOpen())
        return;
    QJsonArray array;
    for (const LowerThird& lt : std::as_const(lowerThirds))
        array.append(lowerThirdToJson(lt));
    store.putValue(kLowerThirdsKey, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

void KelvaneEngine::backfillLowerThirdCues()
{
    if (!store.isOpen() || store.loadValue(kCuesBackfilledKey) == "true"_L1)
        return;
    const QList<LowerThird> list = lowerThirds; // appendCue's receivers may edit the list
    for (const LowerThird& lt : list) {
        // Checked against the running order as it is now, including cues appended in earlier
        // passes, so no lower third gets a second cue here.
        const bool referred = std::any_of(runningOrder.cbegin(), runningOrder.cend(),
                                          [&](const Cue& cue) { return cue.lowerThirdRef == lt.id; });
        if (!referred)
            appendCue(lowerThirdCue(lt));
    }
    // Written only after the loop: a run cut short is repeated, and the check above skips what it
    // already added. Once set, cues the operator deletes are not recreated at the next start.
    store.putValue(kCuesBackfilledKey, u"true"_s);
}

const LowerThird* KelvaneEngine::lowerThirdById(const QString& id) const
{
    // The empty id stands for "none", both in `onAirLowerThirdId` and in the lowerThirdRef of
    // ordinary cues, so it must not match a record.
    if (id.isEmpty())
        return nullptr;
    for (const LowerThird& lt : lowerThirds) {
        if (lt.id == id)
            return &lt;
    }
    return nullptr;
}

void KelvaneEngine::upsertLowerThird(const LowerThird& lowerThird)
{
    LowerThird lt = lowerThird; // may be an element of the list itself
    // Ordinary cues refer to the empty id: linking one would rename or skip them.
    if (lt.id.isEmpty())
        lt.id = newId();
    const auto existing = std::find_if(lowerThirds.begin(), lowerThirds.end(),
                                       [&](const LowerThird& other) { return other.id == lt.id; });
    if (existing != lowerThirds.end()) {
        *existing = lt;
        bool renamed = false;
        for (Cue& cue : runningOrder) {
            if (cue.lowerThirdRef == lt.id && cue.title != lt.title) {
                // Only the title is carried over to linked cues; their other fields stay as the
                // operator left them.
                cue.title = lt.title;
                renamed = true;
            }
        }
        saveLowerThirds();
        if (renamed) {
            persistRunningOrder();
            emit presentationChanged();
        }
        emit lowerThirdsChanged();
        // The list was changed under the one on air, so whatever draws it has to read it again.
        if (lt.id == onAirLowerThirdId)
            emit lowerThirdStateChanged();
        return;
    }
    lowerThirds.append(lt);
    saveLowerThirds();
    emit lowerThirdsChanged();
    // A cue may already carry this id although the record is new; it then serves as the link and
    // no second one is appended.
    const bool referred = std::any_of(runningOrder.cbegin(), runningOrder.cend(),
                                      [&](const Cue& cue) { return cue.lowerThirdRef == lt.id; });
    if (!referred)
        appendCue(lowerThirdCue(lt));
}

void KelvaneEngine::deleteLowerThird(const QString& id)
{
    const QString removed = id; // may be the id of the record that goes
    // Has to run while the record is still in the list: hideLowerThird reads its planned end and
    // copies it for the exit.
    if (!removed.isEmpty() && onAirLowerThirdId == removed)
        hideLowerThird();
    // Every ordinary cue refers to the empty id; those are never linked cues.
    QStringList cueIds;
    // The ids are collected first because removeCue changes the running order, which would
    // invalidate this loop.
    for (const Cue& cue : std::as_const(runningOrder)) {
        if (!removed.isEmpty() && cue.lowerThirdRef == removed)
            cueIds.append(cue.id);
    }
    for (const QString& cueId : std::as_const(cueIds))
        removeCue(cueId);
    // Searched only now, since receivers of the signals sent above may have changed the list and
    // an earlier iterator would dangle.
    const auto it = std::find_if(lowerThirds.begin(), lowerThirds.end(),
                                 [&](const LowerThird& lt) { return lt.id == removed; });
    if (it != lowerThirds.end())
        lowerThirds.erase(it);
    saveLowerThirds();
    emit lowerThirdsChanged();
}

} // namespace ryx
