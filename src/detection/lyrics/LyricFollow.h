#pragma once

#include "detection/lyrics/LyricMatch.h"

#include <QList>
#include <QString>
#include <QStringList>

// The pure decisions of lyric follow: which candidate of the live cue a line means, the
// section label in force, the strong words a line shares with a slide, and what kind of
// move it would be. Slide numbers are positions in the cue's play order, as the engine
// presents the cue and as the lyric index numbers its entries.
namespace ryx {

struct Cue;
struct Slide;

// How a move from the live slide to a target is treated.
enum LyricMove : int { MoveStay = 0, MoveStep = 1, MoveRepeatJump = 2, MoveNeedsVote = 3 };

// Section names that mark a repeating section, tried in this order.
const QStringList& repeatingSectionWords();

// The live slide itself when it is among the live cue's candidates, else the nearest one
// after it, else the nearest before it; best when it is none, of another cue, or nothing
// is live in the cue (liveSlide below 0), or no candidate belongs to liveCue.
LyricMatch nearestToLiveSlide(const LyricMatch& best, const QList<LyricMatch>& candidates, int liveCue, int liveSlide);

// The label in force at a play position: the nearest non-empty label (trimmed) of a text
// slide at or before it; empty outside the play order or when there is none.
QString sectionLabelAt(const Cue& cue, int slide);

// How many strong words of text are also strong words of a text slide's lines.
int strongWordOverlap(const QString& text, const Slide& slide);

// Chorus, [Chorus 2], (Tag), Pre-Chorus and Bridge 1 repeat; Choruses, Tagline and
// Verse 2 do not.
bool isRepeatingSection(const QString& label);

// Stay on the live slide, a step to the next, a jump into a strongly matched repeating
// section (score 0.75 and three strong words), or a move that needs two votes.
LyricMove classifyLyricMove(int liveSlide, int target, double score, const QString& label, int strong);

} // namespace ryx
