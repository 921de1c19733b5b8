#pragma once

#include <QAudioDevice>

namespace ryx {

// The input named by "detection/audioInputId" when it is connected, else the system
// default input (a null device on a machine without one). fellBack, when given, says
// whether a named input was missing; that case is also logged as a warning.
QAudioDevice chooseAudioInput(bool* fellBack = nullptr);

// Whether an input of this id is in the current input list.
bool isAudioInputListed(const QByteArray& id);

} // namespace ryx
