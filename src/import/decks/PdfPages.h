#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

namespace ryx {

// Renders every page of a PDF, keeping its aspect ratio, to the largest size that fits
// 1920 x 1080, as "page-%1.png" (the page number in three or more digits) in
// `outputFolder`. The paths of the saved pages in page order; when none was saved the
// list is empty and `errorText` (when given) says why. Safe on any thread. `cancel`, when
// given, is looked at before every page; once set, rendering stops with no pages.
QStringList renderPdfPages(const QString& pdfPath, const QString& outputFolder, QString* errorText = nullptr,
                           const std::atomic_bool* cancel = nullptr);

} // namespace ryx
