#pragma once

#include <QDialog>
#include <QTimer>

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace ryx {

class BibleService;
class KelvaneEngine;
struct ScriptureReference;

// Turns a bulletin's text into scripture cues: the references found in the typed or pasted
// text are listed, each with a button that appends its verses. A picked bulletin image is
// only shown beside the text; it is never read for text.
class ReferenceScannerDialog : public QDialog {
    Q_OBJECT

public:
    explicit ReferenceScannerDialog(KelvaneEngine* engine, QWidget* parent = nullptr);
    ~ReferenceScannerDialog() override;

    // Finds the references in the editor's text and rebuilds the rows (the timer's work).
    void scan();

private:
    void pickImage();
    void showImage(const QImage& scaled);
    void showWorkPage();
    void addReference(const ScriptureReference& reference, const QString& label);

    KelvaneEngine* m_engine = nullptr;
    std::unique_ptr<BibleService> m_bible;
    QStackedWidget* m_pages = nullptr;
    QLabel* m_image = nullptr;
    QPlainTextEdit* m_editor = nullptr;
    QLabel* m_count = nullptr;
    QVBoxLayout* m_rows = nullptr;
    QPushButton* m_pickDifferent = nullptr;
    QTimer m_scanTimer;
    int m_pickSerial = 0;
};

} // namespace ryx
