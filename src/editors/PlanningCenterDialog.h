#pragma once

#include <QDialog>

namespace ryx {

// Importing a service plan from the outside planning service, shown as what this build
// does not offer: every control that would act is greyed. The two token fields take text
// that is never read, stored, logged or sent; closing the dialog discards it.
class PlanningCenterDialog : public QDialog {
    Q_OBJECT

public:
    explicit PlanningCenterDialog(QWidget* parent = nullptr);
};

} // namespace ryx
