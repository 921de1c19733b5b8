#pragma once

#include <QDialog>

namespace ryx {

// The form for capturing a correction of what the recogniser heard. Teaching the matcher
// from corrections is not built yet: the form is shown whole, its action greyed, and
// nothing typed here is kept.
class LearnedTranscriptionsDialog : public QDialog {
    Q_OBJECT

public:
    explicit LearnedTranscriptionsDialog(QWidget* parent = nullptr);
};

} // namespace ryx
