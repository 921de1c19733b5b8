#pragma once

#include "voice/OperatorMicSession.h"
#include "voice/VoiceCommand.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;
class QTimer;

namespace ryx {

class BibleService;
class DetectionController;
class KelvaneEngine;

// The service behind the operator's voice commands: it owns the operator microphone
// session, carries every recognised command out on the engine, the detection controller
// and the Bible service, and words the session's failures for the status bar. A command
// whose target is missing does nothing and says nothing. GUI thread only.
class OperatorVoiceController : public QObject {
    Q_OBJECT

public:
    // Nothing is owned; the engine and the Bible service may be null, the detection
    // controller may go away first. The toast host is the widget a command's confirmation
    // shows over; it may be null or go away first, and the commands still run.
    OperatorVoiceController(KelvaneEngine* engine, DetectionController* detection, BibleService* bible,
                            QWidget* toastHost, QObject* parent = nullptr);

    OperatorMicSession* session() const { return m_session; }

    // The model file for voice commands: the smallest shipped or downloaded one, else the
    // detection model when it exists, else empty.
    static QString operatorModelPath();

public slots:
    void execute(const ryx::VoiceCommand& command);

signals:
    void stateChanged();
    void message(const QString& text);

private:
    void showToast(const VoiceCommand& command);
    void reportFailure(OperatorMicSession::Failure why);
    void stepVerse(int delta);
    void jumpToSection(const QString& spoken);
    void goToCue(const QString& spoken);
    void showScripture(const QString& spoken);
    void clearAudience();
    void clearStage();

    KelvaneEngine* m_engine = nullptr;
    QPointer<DetectionController> m_detection;
    BibleService* m_bible = nullptr;
    QPointer<QWidget> m_toastHost;
    OperatorMicSession* m_session = nullptr;

    // The confirmation toast, made on the first command shown and then reused; the toast
    // and its labels belong to the host.
    QTimer* m_hideTimer = nullptr;
    QString m_lastLabel;
    QPointer<QWidget> m_toast;
    QLabel* m_toastCommand = nullptr;
    QLabel* m_toastConfidence = nullptr;
};

} // namespace ryx
