// Feeds arbitrary JSON to the logo and caption readers, checks that writing what was read
// and reading it back gives the same bytes, and paints both records into a small frame so
// that any number a record can hold turns into pixels without an undefined conversion.
#include "output/overlays/LogoOverlay.h"
#include "output/overlays/LogoOverlaySettings.h"
#include "output/overlays/TranslationCaption.h"
#include "output/overlays/TranslationOverlaySettings.h"

#include "common/FuzzJson.h"

#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>

using ryx::fuzz::stableRoundTrip;

namespace {

QString logoPath;

void readAndPaint(const QJsonObject& object)
{
    ryx::LogoOverlaySettings logo =
        stableRoundTrip(object, ryx::logoOverlaySettingsFromJson, ryx::logoOverlaySettingsToJson);
    const ryx::TranslationOverlaySettings caption =
        stableRoundTrip(object, ryx::translationOverlaySettingsFromJson, ryx::translationOverlaySettingsToJson);
    if (logo.corner < 0 || logo.corner > 4)
        std::abort();

    QImage frame(96, 54, QImage::Format_ARGB32_Premultiplied);
    frame.fill(Qt::transparent);
    QPainter painter(&frame);
    logo.imagePath = logoPath;
    ryx::paintLogo(painter, logo, frame.rect());
    // Long texts cost layout time without reaching new code.
    if (caption.text.size() <= 256)
        ryx::paintTranslationCaption(painter, caption, frame.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end: torn down at exit, its font caches would read as leaks.
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    Q_UNUSED(app);
    static QTemporaryDir folder;
    logoPath = folder.filePath(QStringLiteral("logo.png"));
    QImage logo(40, 20, QImage::Format_ARGB32);
    logo.fill(Qt::red);
    logo.save(logoPath);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (document.isObject()) {
        readAndPaint(document.object());
    } else if (document.isArray()) {
        for (const QJsonValue& element : document.array())
            readAndPaint(element.toObject());
    }
    return 0;
}
