#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace ryx {

// Named venue profiles and which one is active. A profile is its name only: switching
// stores the active name and changes nothing else. Reads "venues/profiles" and
// "venues/active" once and writes both after every change.
class VenuesDialog : public QDialog {
    Q_OBJECT

public:
    explicit VenuesDialog(QWidget* parent = nullptr);
    ~VenuesDialog() override;

private:
    void refreshList();
    void saveProfiles();
    void selectVenue(int row);
    void createVenue();
    void renameVenue();
    void switchToVenue();
    void deleteVenue();
    bool hasSelection() const { return selected_ >= 0 && selected_ < profiles_.size(); }

    QStringList profiles_;
    QString active_;
    QListWidget* list_ = nullptr;
    QLineEdit* nameField_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLabel* titleLabel_ = nullptr;
    int selected_ = -1;
};

} // namespace ryx
