#pragma once

#include "detection/acoustic/SongBank.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class QThread;
class QVBoxLayout;

namespace ryx {

class DetectionController;

// The detection settings' song bank card: the explanation, the add / remove / reveal
// buttons, the count line, the recordings list and the note, over the dialog's own copy
// of the song bank. It holds the section's card itself, so it is placed as the section's
// body as it is; the dialog builds the "Identify songs by sound" switch row
// with its own switch-row helper and hands it to setSwitchRow.
//
// The bank is loaded, fingerprinted and saved on a worker thread, so the dialog keeps
// painting; meanwhile the card ignores its own buttons. While recordings are added or
// removed isBusy() is true, and the dialog must ignore every way to close (Done, Escape,
// the close button), since closing frees the card and its bank. The first load does not
// count: it is short, and a card destroyed while its worker runs waits for it first.
// busyChanged tells when a change starts and ends.
class SongBankCard : public QWidget {
    Q_OBJECT

public:
    // The open-files chooser: parent, caption, filter -> chosen paths (none: cancelled).
    using FilesChooser = std::function<QStringList(QWidget*, const QString&, const QString&)>;

    // The controller is not owned and may be null (then nothing is notified). The bank is
    // read from its default file at once, off the GUI thread.
    explicit SongBankCard(DetectionController* controller, QWidget* parent = nullptr);
    ~SongBankCard() override;

    // Row 2 of the card, between the explanation and the buttons; the card takes it.
    void setSwitchRow(QWidget* row);

    // True while recordings are being added or removed (and the bank saved).
    bool isBusy() const;

    // Test seam: replaces the system open-files dialog (an empty function restores it).
    void setFilesChooser(FilesChooser chooser);

signals:
    void busyChanged(bool busy);

private:
    struct Work;

    void addRecordings();
    void removeCurrent();
    void revealFolder();
    // Runs job on a worker thread with the bank moved into its Work, then done on this
    // thread once the bank is back; a change makes the card busy meanwhile.
    void run(std::function<void(Work&)> job, std::function<void(Work&)> done, bool change);
    void finishChange(Work& work);
    void warn(const QString& title, const QString& text);
    void warnNotSaved();
    void refill();
    void setBusy(bool busy);

    QPointer<DetectionController> controller_;
    SongBank bank_;
    // The bank file could not be read and is still to be renamed to this before a save.
    QString keptAsPath_;
    // Shown in place of the count until the bank is first saved.
    QString keptNote_;
    FilesChooser chooser_;
    bool busy_ = false;
    std::unique_ptr<QThread> worker_;

    QVBoxLayout* layout_ = nullptr;
    QLabel* countLine_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QPushButton* revealButton_ = nullptr;
};

} // namespace ryx
