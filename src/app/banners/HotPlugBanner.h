#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QToolButton;

namespace ryx {

// The amber "DISPLAY LOST" strip: names the first display that went away during the run,
// counts the others, and offers to reassign the outputs. Hidden while no display is lost.
class HotPlugBanner : public QWidget {
    Q_OBJECT

public:
    explicit HotPlugBanner(QWidget* parent = nullptr);

    // Records a lost display (an empty name reads "Display") once, and shows the strip.
    void addLostDisplay(const QString& name);
    // Forgets every lost display, including those still missing, and hides the strip.
    void clearLostDisplays();

    const QStringList& lostDisplays() const { return m_lost; }

signals:
    void reassignRequested();

private:
    void refresh();

    QStringList m_lost;
    QLabel* m_detail = nullptr;
    QToolButton* m_reassign = nullptr;
    QToolButton* m_dismiss = nullptr;
};

} // namespace ryx
