#pragma once

#include "model/service/Slide.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

namespace ryx {

class KelvaneEngine;

// Edits one cue's sections in place, a label and a block of lines each, and writes them
// back as the cue's slides 400 ms after the last change. What the operator left alone
// stays as it was: an untouched section keeps its slide whole, an edited one keeps its
// slide's id, and the cue's arrangements follow their sections.
// Rows are tied to their slides by id. When the cue changes elsewhere while the dialog is
// open (a phone, the song editor, undo), the rows take that change in, keeping the edits
// made here to sections the other change left alone, and a notice says so: a save never
// writes back over slides the dialog has not seen.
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
        QString slideId; // the cue's slide it came from; empty for an added section
        QString openedLabel;
        QString openedText;
    };

    // Adds a row for the cue's slide with the id, or an added one for an empty id.
    void addRow(const QString& label, const QString& text, const QString& slideId);
    void removeRow(QWidget* widget);
    // Takes in a change of the cue made elsewhere since the dialog last saw it.
    void followCue();
    void mergeSlides(const QList<Slide>& current);

    KelvaneEngine* m_engine;
    QVBoxLayout* m_rowsLayout = nullptr;
    QString m_cueId;
    QTimer m_saveTimer;
    QList<SectionRow> m_rows;
    QList<Slide> m_seenSlides; // the cue's slides as the rows last stood for them
    QLabel* m_notice = nullptr;
};

} // namespace ryx
