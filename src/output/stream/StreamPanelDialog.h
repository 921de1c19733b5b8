#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ryx {

class KelvaneEngine;
class RyxSwitch;
class StreamController;

// The "Stream" dialog: which audience screen goes out, the camera or NDI picture under the
// slides, the microphone, the RTMP destination and quality, and Go Live / Stop Stream.
// Every choice but the stream key is kept under "stream/..." in the settings; the key
// lives in the system keychain (or, when none answers, in memory until the program ends).
// It holds no stream state of its own: closing it leaves the stream, camera and microphone
// running.
class StreamPanelDialog : public QDialog {
    Q_OBJECT

public:
    // The engine gives the audience screens and their themes; neither is owned.
    StreamPanelDialog(StreamController* controller, KelvaneEngine* engine, QWidget* parent = nullptr);
    ~StreamPanelDialog() override;

    void done(int result) override;

private:
    class LazyCombo;

    void buildScreenSection(QWidget* body);
    void buildVideoSection(QWidget* body);
    void buildAudioSection(QWidget* body);
    void buildDestinationSection(QWidget* body);

    void setScreenNote(const QString& screenId);
    void applyCamera();
    void listVideoSources();
    void fillCameraPicker(const QList<QPair<QString, QString>>& sources);
    void goLiveClicked();
    void refresh();
    void showFailure(const QString& reason, const QColor& color);

    // A key pasted into the server field (services show the whole URL) goes to the key
    // field and the keychain; the field and the settings keep the server part.
    void moveKeyOutOfUrl();
    void loadStreamKey();
    void keyAnswered(const QString& key);
    void storeStreamKey();
    void keychainUnavailable();

    StreamController* m_controller = nullptr;
    KelvaneEngine* m_engine = nullptr;
    LazyCombo* m_camera = nullptr;
    QComboBox* m_microphone = nullptr;
    QComboBox* m_resolution = nullptr;
    QComboBox* m_bitrate = nullptr;
    QLineEdit* m_url = nullptr;
    QLineEdit* m_key = nullptr;
    QLabel* m_urlNote = nullptr;
    qsizetype m_urlLength = 0;
    QPushButton* m_goLive = nullptr;
    QLabel* m_statusDot = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_cameraNote = nullptr;
    RyxSwitch* m_cameraSwitch = nullptr;
    QString m_lastFailure;
    QLabel* m_screenNote = nullptr;

    // The key as the keychain (or this run's memory) last took it; what is typed is
    // stored when editing ends and differs from it.
    QString m_storedKey;
    bool m_keyEdited = false;
};

} // namespace ryx
