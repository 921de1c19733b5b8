#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// Slide decks of office programs become page images: LibreOffice converts a deck to PDF
// headless, and every PDF page is rendered to a PNG fitted into 1920 x 1080. Everything
// here works on files and child processes only and may run on a worker thread; callers
// keep it off the GUI thread, as a conversion can take minutes.
namespace ryx {

// How long a conversion waits for LibreOffice to start and to finish. `cancel`, when given
// and set while LibreOffice runs, stops the conversion as a time-out does: its whole
// process group is killed; set while the PDF's pages render, it stops before the next page.
struct SofficeTimeouts {
    int startMs = 15000;
    int finishMs = 120000;
    const std::atomic_bool* cancel = nullptr;
};

// True for the lower-cased suffixes of the decks and PDFs that can be imported.
bool isDeckSuffix(const QString& suffix);
bool isDeckFile(const QString& path);

// The LibreOffice program: `RYX_SOFFICE` when it names an existing file, else "soffice"
// on the search path (and the usual Windows folders); empty when none is found.
QString findSoffice();
bool isLibreOfficeAvailable();

// Writes "page-001.png", ... into `outputFolder` (made when missing) and returns their
// paths in page order; a deck other than a PDF is first converted to "<base>.pdf" there,
// which stays. On failure the list is empty and `errorText` (when given) says why.
QStringList convertDeckToSlideImages(const QString& path, const QString& outputFolder, QString* errorText = nullptr,
                                     const SofficeTimeouts& timeouts = {});

} // namespace ryx
