/*
 * Tells the base publisher which outputs to publish, through a filter over the model, and how to
 * make a sink: the factory ignores the output it gets and returns a fresh NdiSink.
 */
#include "output/ndi/ScreenNdiOutputs.h"

#include "output/ndi/NdiSink.h"

namespace ryx {

QList<Output> enabledNdiOutputs(const ScreenModel& model)
{
    QList<Output> outputs;
    for (const Output& output : model.outputs) {
        if (output.kind == OutputKind::Ndi && output.enabled)
            outputs.append(output);
    }
    return outputs;
}

ScreenNdiOutputs::ScreenNdiOutputs(KelvaneEngine* engine, QObject* parent)
    : ScreenOutputPublisher(engine, enabledNdiOutputs,
                            [](const Output&) -> std::unique_ptr<ScreenFrameSink> { return std::make_unique<NdiSink>(); },
                            parent)
{
}

} // namespace ryx
