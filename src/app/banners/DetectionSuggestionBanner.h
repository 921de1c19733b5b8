#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;

namespace ryx {

// The strip that shows, in SUGGEST mode, what detection would have taken live. The pending
// suggestion lives in the detection controller; this only shows its text and answers.
class DetectionSuggestionBanner : public QWidget {
    Q_OBJECT

public:
    explicit DetectionSuggestionBanner(QWidget* parent = nullptr);

    // An empty title withdraws the banner silently; otherwise it shows and gets a full
    // time-out of its own.
    void showSuggestion(const QString& title, const QString& detail);

    // Tests shorten the time-out; the shipped value is 90 s.
    void setTimeoutForTest(int ms) { m_timer.setInterval(ms); }

signals:
    void takeRequested();
    // The dismiss button or the time-out.
    void dismissed();

private:
    QLabel* m_detail = nullptr;
    QTimer m_timer;
};

} // namespace ryx
