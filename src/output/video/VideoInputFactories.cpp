/*
 * Creates the NDI and camera inputs behind the VideoInput interface, so callers need neither
 * concrete class.
 */
#include "output/BackendFactories.h"
#include "output/video/CameraVideoInput.h"
#include "output/video/NdiVideoInput.h"

namespace ryx {

std::unique_ptr<VideoInput> makeNdiVideoInput()
{
    return std::make_unique<NdiVideoInput>();
}

std::unique_ptr<VideoInput> makeCameraVideoInput()
{
    return std::make_unique<CameraVideoInput>();
}

} // namespace ryx
