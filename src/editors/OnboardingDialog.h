#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace ryx {

// One page of the welcome tour.
struct OnboardingPage {
    QString iconName;
    QString title;
    QString body;
    QString tip;
};

// The tour's nine pages in English, built on first use and kept for the process; the
// dialog shows each one translated.
const QList<OnboardingPage>& onboardingPages();

// The welcome tour: one page at a time, Back and Next (Done on the last), Skip closes.
class OnboardingDialog : public QDialog {
    Q_OBJECT

public:
    explicit OnboardingDialog(QWidget* parent = nullptr);

    // Colours the dots for the current page and sets Back and the forward button.
    void refreshPager();

private:
    void goBack();
    void goForward();

    QStackedWidget* m_pages = nullptr;
    QList<QLabel*> m_dots;
    QPushButton* m_back = nullptr;
    QPushButton* m_forward = nullptr;
};

} // namespace ryx
