#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ryx {

class BibleService;
class DetectionController;
class KelvaneEngine;

// The operator's own microphone: spoken commands that drive the engine. No command
// recogniser exists yet, so its session never starts; the main window already shows its
// state and its messages.
class OperatorMicSession : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    bool active = false;
    bool loading = false;
    int lastFailure = 0; // 0 none, 2 the model did not load, 3 capture did not start

    bool isRunning() const { return active; }
    void start() {}
    void stop() {}
};

class OperatorVoiceController : public QObject {
    Q_OBJECT

public:
    OperatorVoiceController(KelvaneEngine* engine, DetectionController* detection, BibleService* bible,
                            QWidget* dialogParent, QObject* parent = nullptr);

    OperatorMicSession* session() const { return m_session; }

signals:
    void stateChanged();
    void message(const QString& text);

private:
    OperatorMicSession* m_session = nullptr;
};

} // namespace ryx
