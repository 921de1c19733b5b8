#pragma once

#include "import/propresenter/PresentationImport.h"
#include "inbox/ExternalImporter.h"

#include <QByteArrayView>

#include <functional>

namespace ryx {

// ProPresenter 4 to 7 presentations and playlists into library songs, running-order cues
// and a service template.
class ProPresenterAdapter : public ExternalImporter {
public:
    // What the read half reads and fingerprints presentations with; the defaults are the
    // readers themselves, and tests count calls through them.
    struct Readers {
        std::function<propresenter::PresentationImport(QByteArrayView bytes, const QString& fallbackTitle,
                                                       int maxLinesPerSlide)>
            fromBytes;
        std::function<propresenter::PresentationImport(const QString& path, int maxLinesPerSlide)> fromFile;
        std::function<QString(const QString& path)> fileFingerprint;

        static Readers standard();
    };

    bool canImport(const QString& path) const override;
    ImportRead read(const QString& path, const QString& fingerprint, const ImportLookups& lookups) const override;
    std::optional<ImportResult> apply(const ImportRead& read, const ImportContext& context) const override;

    static ImportRead read(const QString& path, const QString& fingerprint, const ImportLookups& lookups,
                           const Readers& readers);
};

} // namespace ryx
