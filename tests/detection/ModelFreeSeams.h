#pragma once

#include "detection/DetectionController.h"
#include "detection/PowerStatus.h"
#include "detection/ScriptedTranscriber.h"

#include <memory>

namespace ryx::test {

// What most controller tests start from: a scripted transcriber that needs no model, and a
// power probe that has nothing to say.
inline DetectionController::Seams modelFreeSeams()
{
    DetectionController::Seams seams;
    seams.makeTranscriber = []() -> std::unique_ptr<Transcriber> {
        auto made = std::make_unique<ScriptedTranscriber>();
        made->needs = false;
        return made;
    };
    seams.probePower = [] { return unavailablePowerStatus(); };
    return seams;
}

} // namespace ryx::test
