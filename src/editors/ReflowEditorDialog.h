#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace ryx {

class KelvaneEngine;

// Edits one cue's sections in place, a label and a block of lines each, and writes them
// back as the cue's slides 400 ms after the last change. What the operator left alone
// stays as it was: an untouched section keeps its slide whole, an edited one keeps its
// slide's id, and the cue's arrangements follow their sections.
class ReflowEditorDialog : public QDialog {
    Q_OBJECT

public:
    // An empty cue id edits the live cue.
    ReflowEditorDialog(KelvaneEngine* engine, QWidget* parent, const QString& cueId);

    void addSectionRow(const QString& label, const QString& text);
    void saveSections();

    // A change still waiting for its pause is saved on the way out.
    void done(int result) override;

private:
    struct SectionRow {
        QPointer<QWidget> widget;
        QLineEdit* label = nullptr;
        QPlainTextEdit* text = nullptr;
        int slideIndex = -1; // the cue's slide it came from; -1 for an added section
        QString openedLabel;
        QString openedText;
    };

    // Adds a row for the cue's slide at slideIndex, or an added one for -1.
    void addRow(const QString& label, const QString& text, int slideIndex);
    void removeRow(QWidget* widget);

    KelvaneEngine* m_engine;
    QVBoxLayout* m_rowsLayout = nullptr;
    QString m_cueId;
    QTimer m_saveTimer;
    QList<SectionRow> m_rows;
};

} // namespace ryx
