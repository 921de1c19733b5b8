#pragma once

#include "model/service/Slide.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class QPlainTextEdit;

namespace ryx {

// "Edit Slide": collects a section label and the lines of one slide. It keeps no reference
// to the slide and writes nothing; the caller commits the values once the dialog is
// accepted. "Save" always accepts, also with empty entries.
class SlideEditDialog : public QDialog
{
    Q_OBJECT

public:
    SlideEditDialog(const Slide& slide, QWidget* parent = nullptr);
    ~SlideEditDialog() override;

    // The entry split at every line feed, empty parts kept: an empty entry is one empty
    // line, a trailing line feed a last empty line.
    QStringList lines() const;
    // The label entry trimmed at both ends.
    QString sectionLabel() const;

private:
    QLineEdit* sectionEdit = nullptr;
    QPlainTextEdit* linesEdit = nullptr;
};

} // namespace ryx
