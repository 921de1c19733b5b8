#pragma once

#include "output/feeds/ScreenOutputPublisher.h"

namespace ryx {

class KelvaneEngine;

// The outputs of the model whose kind is NDI and that are enabled, in model order.
QList<Output> enabledNdiOutputs(const ScreenModel& model);

// Publishes every enabled NDI output of the screen configuration that is assigned to a
// screen, each as an NDI source of its own named after its screen.
class ScreenNdiOutputs : public ScreenOutputPublisher {
    Q_OBJECT

public:
    explicit ScreenNdiOutputs(KelvaneEngine* engine, QObject* parent = nullptr);
};

} // namespace ryx
