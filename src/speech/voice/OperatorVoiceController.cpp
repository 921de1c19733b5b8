/*
 * Creates the microphone session as a child of the controller, so Qt's parent ownership deletes it
 * together with the controller.
 */
#include "speech/voice/OperatorVoiceController.h"

namespace ryx {

OperatorVoiceController::OperatorVoiceController(KelvaneEngine* engine, DetectionController* detection,
                                                 BibleService* bible, QWidget* dialogParent, QObject* parent)
    : QObject(parent)
    , m_session(new OperatorMicSession({}, {}, this))
{
    Q_UNUSED(engine)
    Q_UNUSED(detection)
    Q_UNUSED(bible)
    Q_UNUSED(dialogParent)
}

} // namespace ryx
