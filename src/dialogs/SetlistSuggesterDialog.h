#pragma once

#include <QDialog>

namespace ryx {

// The brief from which songs would be suggested. Suggesting is not built yet: the form is
// shown whole, its actions greyed, and the brief is not kept.
class SetlistSuggesterDialog : public QDialog {
    Q_OBJECT

public:
    explicit SetlistSuggesterDialog(QWidget* parent = nullptr);
};

} // namespace ryx
