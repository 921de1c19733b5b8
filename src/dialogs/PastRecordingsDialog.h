#pragma once

#include <QDialog>

namespace ryx {

// The Past Recordings window: a fixed empty state until recordings are kept. It reads no
// folder, setting or engine state, so the count always reads "0 recordings".
class PastRecordingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit PastRecordingsDialog(QWidget* parent = nullptr);
};

} // namespace ryx
