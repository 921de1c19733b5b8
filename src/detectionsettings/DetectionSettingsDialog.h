#pragma once

#include <QDialog>
#include <QPointer>

class QButtonGroup;
class QLabel;
class QScrollArea;

namespace ryx {

class DetectionController;
class DetectionModelSection;
class SongBankCard;

// The operator's settings for following the service by ear: the speech backend, its model,
// the cloud status, the audio input, the language, the song bank, the detection switches
// and the voice-activity thresholds. There is no apply step: every control writes its
// setting the moment it changes and, where a running transcriber must follow, asks the
// controller to rebuild it. "Done" only closes.
class DetectionSettingsDialog : public QDialog {
    Q_OBJECT

public:
    // The controller is not owned and may be null: the settings are still written, the
    // reloads and song bank notices are skipped.
    explicit DetectionSettingsDialog(DetectionController* controller, QWidget* parent = nullptr);
    ~DetectionSettingsDialog() override;

    DetectionModelSection* modelSection() const { return modelSection_; }
    SongBankCard* songBankCard() const { return songBankCard_; }
    // Scrolls the detection model section into view and gives it the focus.
    void showModelSection();

    // Object names of the sections, for the tests and for the window's own lookups.
    static constexpr const char* kBackendSection = "backendSection";
    static constexpr const char* kDeepgramSection = "deepgramSection";
    static constexpr const char* kAudioInputSection = "audioInputSection";
    static constexpr const char* kAudioInputList = "audioInputList";
    static constexpr const char* kLanguageList = "languageList";
    static constexpr const char* kLanguageHint = "languageHint";
    static constexpr const char* kCloudStatusText = "cloudStatusText";
    static constexpr const char* kAdvancedToggle = "advancedToggle";
    static constexpr const char* kAdvancedPanel = "advancedPanel";
    static constexpr const char* kDoneButton = "detectionSettingsDone";

protected:
    // Every way to close ends here; while the song bank card is adding recordings it frees
    // the card's bank under the worker, so closing waits for the add to end.
    void done(int result) override;

private:
    void reload();
    void updateSections();
    QString currentBackend() const;
    void languageChanged(const QString& value);
    void setCloudReady(bool ready);

    QPointer<DetectionController> controller_;
    QScrollArea* scroll_ = nullptr;
    DetectionModelSection* modelSection_ = nullptr;
    SongBankCard* songBankCard_ = nullptr;
    QWidget* deepgramSection_ = nullptr;
    QWidget* audioInputSection_ = nullptr;
    QButtonGroup* backendRows_ = nullptr;
    QLabel* languageHint_ = nullptr;
    QLabel* cloudIcon_ = nullptr;
    QLabel* cloudText_ = nullptr;
};

} // namespace ryx
