#pragma once

#include <QString>

class QLabel;

namespace ryx {

enum class OutsideChangeOutcome {
    Shown,       // nothing was edited here: the other window's state is shown
    Merged,      // the edits here are kept beside the other window's, not yet saved
    Overlapped,  // both changed the same thing: the other window's value is shown
    SavedTogether, // the edits here were saved beside the other window's
};

// Shown, Merged or Overlapped, for a merge into the other window's state.
OutsideChangeOutcome mergeOutcome(bool editedHere, bool overlapped);

// What an editor says after taking in a change made to its record in another window;
// `record` starts the sentence ("This theme").
QString outsideChangeNotice(const QString& record, OutsideChangeOutcome outcome);

// The hidden banner an editor shows that sentence in.
QLabel* makeOutsideChangeNoticeLabel(const QString& objectName);

} // namespace ryx
