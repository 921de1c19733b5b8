#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace ryx {

class DetectionController;

// The "Detection model" section of the detection settings: the section header above a card
// with the model rows (automatic, then the installed Turbo and Base files), the note, the
// status line, the path line and "Choose file…". Each action writes the settings at once and
// rebuilds the running transcriber; a null controller skips the reload. The rows are built
// once, from the model files installed when the section is made.
//
// The dialog creates it, places it, shows it only while the backend is "whisperkit", and
// after a language change calls refreshModelNote() then refreshModelSection().
// The machine check behind the note is ryx::machineCanRunTurbo (tests replace it through
// ryx::setMachineProbeSource).
class DetectionModelSection : public QWidget {
    Q_OBJECT

public:
    // Asks for one model file with the dialog as parent; empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent)>;

    // The controller is not owned and may be null.
    explicit DetectionModelSection(DetectionController* controller, QWidget* parent = nullptr);
    ~DetectionModelSection() override;

    // Replaces the system's open-file dialog; an empty chooser restores it.
    void setFileChooser(FileChooser chooser);

    // Checks the row that stands for the stored model and fills the status and path lines.
    void refreshModelSection();
    // The note on what the automatic choice does for the stored language on this machine.
    void refreshModelNote();

    // Object names, for the dialog's tests: the rows carry "dotIdx" (0 = automatic) and
    // "hasDot"; the automatic row is "autoModelRow".
    static constexpr const char* kNoteName = "modelNote";
    static constexpr const char* kStatusName = "modelStatus";
    static constexpr const char* kPathName = "modelPathLine";
    static constexpr const char* kChooseName = "chooseModelFile";

private:
    void addRow(const QString& title, const QString& subtitle, const QString& path, const char* objectName);
    void chooseAutomatic();
    void chooseRow(int index);
    void chooseFile();
    void reload();

    QPointer<DetectionController> controller_;
    FileChooser chooser_;
    QWidget* card_ = nullptr;
    QList<QPushButton*> rows_;
    QList<QLabel*> dots_;
    QStringList paths_;
    QLabel* note_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* path_ = nullptr;
};

} // namespace ryx
