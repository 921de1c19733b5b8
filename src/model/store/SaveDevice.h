#pragma once

#include <QIODevice>

namespace ryx {

// A device open for writing whose bytes reach their target only on commit(): until then
// they go to a temporary file, and a device dropped without commit leaves the target as
// it was. Large writes (packages, extracted media) stream through it.
class SaveDevice : public QIODevice {
public:
    using QIODevice::QIODevice;

    // Replaces the target with everything written; false when that fails (the target
    // then stays as it was). Closes the device.
    virtual bool commit() = 0;
};

} // namespace ryx
