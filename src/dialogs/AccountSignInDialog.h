#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ryx {

class AccountClient;

// The sign-in form over the Preferences window. The password stays in its field until the
// form's own account client takes it (the client saves it through the secret store), and
// the field is cleared when the form closes. The form writes no setting of its own.
class AccountSignInDialog : public QDialog {
    Q_OBJECT

public:
    explicit AccountSignInDialog(QWidget* parent = nullptr);
    ~AccountSignInDialog() override;

    void done(int result) override;

private:
    void submit();
    void showFailure(const QString& message);

    QLineEdit* email_ = nullptr;
    QLineEdit* password_ = nullptr;
    QPushButton* signIn_ = nullptr;
    QLabel* error_ = nullptr;
    // A child of the form: a reply that arrives after the form closed finds no client.
    AccountClient* client_ = nullptr;
};

} // namespace ryx
