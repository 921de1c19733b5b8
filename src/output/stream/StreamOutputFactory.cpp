/*
 * Makes the RTMP stream output behind the StreamOutput interface; the caller owns it.
 */
#include "output/BackendFactories.h"
#include "output/stream/RtmpStreamOutput.h"

namespace ryx {

std::unique_ptr<StreamOutput> makeStreamOutput()
{
    return std::make_unique<RtmpStreamOutput>();
}

} // namespace ryx
