#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

class QLabel;
class QToolButton;

namespace ryx {

// The strip naming a song online identification heard that the controller did not simply
// follow: a library song added to the plan, or one to find on SongSelect.
class SongSuggestionBanner : public QWidget {
    Q_OBJECT

public:
    explicit SongSuggestionBanner(QWidget* parent = nullptr);

    // The search button shows only with an address; each call restarts the hide time-out.
    void showSuggestion(const QString& text, const QString& searchUrl);

    // Tests shorten the time-out; the shipped value is 30 s.
    void setTimeoutForTest(int ms) { m_hideTimer.setInterval(ms); }

private:
    QLabel* m_text = nullptr;
    QToolButton* m_findButton = nullptr;
    QString m_searchUrl;
    QTimer m_hideTimer;
};

} // namespace ryx
