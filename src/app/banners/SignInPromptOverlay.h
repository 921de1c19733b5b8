#pragma once

#include <QWidget>

#include <functional>

class QTimer;

namespace ryx {

// The card in the main window's bottom-right corner that invites a signed-out operator to
// sign in. It shows for twelve seconds one second after start and again at every
// half-hourly check, never while its owner reports busy, and stops for good once the
// operator dismissed it or signed in. It reads only the session's token and its own
// setting, and never takes the keyboard focus. GUI thread only.
class SignInPromptOverlay : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCornerMargin = 20;

    // Hidden and idle until start; the timings are read from shellInterval here.
    explicit SignInPromptOverlay(QWidget* parent);

    // True while the operator must not be interrupted; empty counts as not busy.
    std::function<bool()> busy;

    // Not dismissed ("app/signInPromptDismissed") and no access token in the session.
    bool shouldShow() const;
    // When the card should show at all, its first check one second from now.
    void start();
    // Shows the card in its corner for twelve seconds when it should show, else hides it.
    void showIfNeeded();
    // Back into the corner after the parent changed size; size and visibility stay.
    void reposition();
    // After a sign-in: once the card should no longer show, it hides and every timer stops.
    void hideIfNoLongerNeeded();

signals:
    void signInRequested();

private:
    bool isBusy() const;
    void firstCheck();
    void recheck();
    void dismiss();

    QTimer* m_firstShow = nullptr;
    QTimer* m_recheck = nullptr;
    QTimer* m_autoHide = nullptr;
};

} // namespace ryx
