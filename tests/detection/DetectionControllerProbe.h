#pragma once

// Read access for tests to the detection controller's private memory (the controller
// befriends this struct).
#include "detection/DetectionController.h"

namespace ryx {

struct DetectionControllerProbe {
    // What the pipeline keeps between lines, in one comparable value.
    struct Memory {
        QHash<int, QString> lastTextBySource;
        QDateTime lastSpeechAt;
        QStringList recentLines;
        QString currentLine;
        QString previousLine;

        bool operator==(const Memory&) const = default;
    };

    static Memory memory(const DetectionController& controller)
    {
        return {controller.lastTextBySource, controller.lastSpeechAt, controller.recentLines,
                controller.currentLine, controller.previousLine};
    }
    static int speedChecks(const DetectionController& controller) { return controller.speedChecks; }

    // The sounds-like corrector in force and the builder that replaces it.
    static const SoundsLikeCorrector& soundsLike(const DetectionController& controller) { return controller.soundsLike; }
    static SoundsLikeBuilder& soundsLikeBuilder(DetectionController& controller) { return controller.soundsLikeBuilder; }
};

} // namespace ryx
