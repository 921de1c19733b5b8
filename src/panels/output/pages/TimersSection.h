#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QSpinBox;
class QVBoxLayout;

namespace ryx {

class KelvaneEngine;

// The TIMERS panel page: starts and stops the speaker countdown (its route kept in the
// countdown's style), shows its remaining time, edits the countdown card's look kept in
// the settings, and shows the live cue's auto-advance and every cue that advances by
// itself. Refreshed on timersChanged and by the panel's one-second tick while it shows.
// GUI thread only.
class TimersSection : public QWidget {
    Q_OBJECT

public:
    // The engine is not owned and outlives the page.
    explicit TimersSection(KelvaneEngine* engine, QWidget* parent = nullptr);

    void refresh();
    // START: the duration, route and trimmed label; a zero duration does nothing.
    void startSpeakerTimer();

private:
    // One row of the auto-advance list, compared to skip rebuilding an unchanged list.
    struct AutoAdvanceRow {
        int kind = 0;
        QString title;
        int seconds = 0;
        bool operator==(const AutoAdvanceRow&) const = default;
    };

    // The widgets of one shown row, rewritten in place when its cue changes.
    struct ListRowWidgets {
        QWidget* row = nullptr;
        QLabel* icon = nullptr;
        QLabel* title = nullptr;
        QLabel* time = nullptr;
    };

    QWidget* buildRunningBlock();
    QWidget* buildStartBlock();
    // The TIMER DISPLAY toggle and its hidden body, straight into the page's column.
    void buildDisplayBlock(QVBoxLayout* layout);
    void pickTimeUpColor();
    void refreshCountdown();
    void refreshAutoAdvance();
    void refreshAutoAdvanceList();
    static ListRowWidgets makeListRow(const AutoAdvanceRow& row);
    // Sets the label's text colour, touching its style sheet only on a change.
    static void setTimeColor(QLabel* label, bool warning);

    KelvaneEngine* m_engine = nullptr;
    QWidget* m_runningBlock = nullptr;
    QWidget* m_startBlock = nullptr;
    QLabel* m_routeLabel = nullptr;
    QLabel* m_timeLabel = nullptr;
    QLabel* m_labelLine = nullptr;
    QSpinBox* m_minutes = nullptr;
    QSpinBox* m_seconds = nullptr;
    QButtonGroup* m_routeGroup = nullptr;
    QLineEdit* m_labelEdit = nullptr;
    QLabel* m_autoHeader = nullptr;
    QLabel* m_autoTime = nullptr;
    QLabel* m_autoCueTitle = nullptr;
    QVBoxLayout* m_autoList = nullptr;
    QList<AutoAdvanceRow> m_shownRows;
    QList<ListRowWidgets> m_rowWidgets;
    bool m_listBuilt = false;
};

} // namespace ryx
