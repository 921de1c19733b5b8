#pragma once

#include <QColor>
#include <QDialog>

class QBoxLayout;

namespace ryx {

// Adds one beta feature's card to the layout: icon and title, the toggle's label with its
// status line beside a disabled check box, and the description.
void makeFeatureCard(QBoxLayout* layout, const QString& icon, const QString& title, const QString& toggleLabel,
                     const QString& status, const QColor& statusColor, const QString& description);

// Two beta features as cards whose toggles cannot be switched. Nothing in the program
// opens it yet.
class ExperimentalFeaturesDialog : public QDialog {
    Q_OBJECT

public:
    explicit ExperimentalFeaturesDialog(QWidget* parent = nullptr);
};

} // namespace ryx
