/*
 * Opens the PDF once and walks its pages in order, working out a pixel size for each, rendering it
 * and saving it as a PNG. A page that cannot be rendered or saved is skipped; the call fails only
 * if the document does not open, has no pages, is cancelled or yields no picture.
 */
#include "import/decks/PdfPages.h"

#include <QDir>
#include <QImage>
#include <QPdfDocument>

#include <algorithm>
#include <cmath>

namespace ryx {

QStringList renderPdfPages(const QString& pdfPath, const QString& outputFolder, QString* errorText,
                           const std::atomic_bool* cancel)
{
    const auto fail = [errorText](const QString& text) {
        if (errorText)
            *errorText = text;
        return QStringList();
    };
    if (errorText)
        errorText->clear();
    QPdfDocument document;
    if (document.load(pdfPath) != QPdfDocument::Error::None)
        return fail(QStringLiteral("Could not open the PDF for rendering."));
    const int pages = document.pageCount();
    if (pages <= 0)
        return fail(QStringLiteral("The document has no pages."));

    const QDir folder(outputFolder);
    QStringList images;
    for (int i = 0; i < pages; ++i) {
        // Pictures saved before the cancel stay on disk, though their paths are not returned.
        if (cancel && cancel->load())
            return fail(QStringLiteral("The conversion was cancelled."));
        QSizeF points = document.pagePointSize(i);
        // Written as a negated "greater than" so that a NaN size also takes the 16:9 fallback; the
        // divisions below need positive numbers.
        if (!(points.width() > 0) || !(points.height() > 0))
            points = QSizeF(1280, 720);
        // The smaller ratio wins so that both sides fit: 720 x 540 points gives min(2.67, 2.0) =
        // 2.0 and 1440 x 1080 pixels. The lower bound of 1 keeps an extremely narrow page from
        // getting a zero side.
        const double scale = std::min(1920.0 / points.width(), 1080.0 / points.height());
        const QSize size(std::max(1, int(std::trunc(points.width() * scale))),
                         std::max(1, int(std::trunc(points.height() * scale))));
        const QImage image = document.render(i, size);
        if (image.isNull())
            continue;
        // Numbered by page and not by saved picture: if page 2 fails, "page-001.png" is followed
        // by "page-003.png".
        const QString path = folder.filePath(QStringLiteral("page-%1.png").arg(i + 1, 3, 10, QLatin1Char('0')));
        if (image.save(path, "PNG"))
            images.append(path);
    }
    if (images.isEmpty())
        return fail(QStringLiteral("Rendered no pages."));
    return images;
}

} // namespace ryx
