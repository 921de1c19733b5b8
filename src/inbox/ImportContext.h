#pragma once

#include <QString>

namespace ryx {

class KelvaneEngine;
class SourceMappingStore;

// Where an import goes. The importers only look mappings up; the caller records the
// targets afterwards. `mediaPlaylistId` is filled only for an importer that wants one.
struct ImportContext {
    KelvaneEngine* engine = nullptr;
    SourceMappingStore* store = nullptr;
    QString mediaPlaylistId;
};

} // namespace ryx
