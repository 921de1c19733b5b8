#pragma once

#include <QDialog>

namespace ryx {

// Asks once whether anonymous usage data may be sent, and whether song titles may go with
// it. Both buttons write the choice through Telemetry and accept; closing or Escape writes
// nothing, so the question comes back in a later run. The titles switch starts off
// whatever was stored. Run with exec() and discarded afterwards.
class TelemetryConsentDialog : public QDialog {
    Q_OBJECT

public:
    explicit TelemetryConsentDialog(QWidget* parent = nullptr);
};

} // namespace ryx
