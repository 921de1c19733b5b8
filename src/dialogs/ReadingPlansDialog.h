#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QComboBox;
class QVBoxLayout;

namespace ryx {

class BibleService;
class KelvaneEngine;

// One chapter of a reading plan: the canonical book name and a 1-based chapter.
struct PlanReading {
    QString book;
    int chapter = 0;

    bool operator==(const PlanReading&) const = default;
};

// The readings of built-in plan `plan` (0 to 2) on day `dayOfYear` (1 to 366); none for
// any other plan. The plans do not stop at a book's end: the chapter may lie past it.
QList<PlanReading> planReadingsForDay(int plan, int dayOfYear);

// Today's readings of the built-in plans, each added as a scripture cue of the whole
// chapter. The day is the one the dialog opened on.
class ReadingPlansDialog : public QDialog {
    Q_OBJECT

public:
    explicit ReadingPlansDialog(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~ReadingPlansDialog() override;

private:
    void rebuildRows();
    void addReading(const PlanReading& reading);

    KelvaneEngine* m_engine = nullptr;
    std::unique_ptr<BibleService> m_bible;
    int m_day = 1;
    QComboBox* m_plans = nullptr;
    QVBoxLayout* m_rows = nullptr;
};

} // namespace ryx
