/*
 * Gives the rest of the program one QObject through which to reach the operator's microphone
 * session. The session lives as long as this controller, so a pointer taken from session() must
 * not be kept beyond it.
 */
#pragma once

#include "speech/voice/OperatorMicSession.h"

#include <QObject>
#include <QString>

class QWidget;

namespace ryx {

class BibleService;
class DetectionController;
class KelvaneEngine;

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
