/*
 * Gives the renderer tests their common ground: application settings, sample slides, a test
 * picture and two ways to look at a rendered image. setUpApplication() has to run once the
 * application object exists and before anything is rendered or read from the settings. The slide
 * builders set the fields of one kind and leave the rest at their defaults, so a test changes just
 * what it is about. The image helpers work on a finished frame and keep no state.
 */
#pragma once

// Slides, themes and pictures shared by the renderer tests.

#include "model/service/Slide.h"
#include "model/theme/Theme.h"
#include "render/widgets/Fonts.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QSettings>
#include <QString>
#include <QStringList>

namespace fixture {

// Fonts, names and an interface language that is written left to right.
inline void setUpApplication()
{
    // Both names come before the first QSettings object, because a default-constructed one finds
    // its store through them.
    QCoreApplication::setOrganizationName(QStringLiteral("Morvath"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane"));
    ryx::registerBundledFonts();
    // QSettings outlives the process, so a language or a licence number left by an earlier run
    // would otherwise change the pictures.
    QSettings settings;
    settings.setValue(QStringLiteral("prefs/language"), QStringLiteral("en"));
    settings.remove(QStringLiteral("prefs/ccli"));
    // Comes after the write, so that the next question about the language is answered from the new
    // value.
    ryx::forgetInterfaceLanguage();
}

// Song slides start here as well: the caller sets isSongSlide and creditLine on the result.
inline ryx::Slide textSlide(const QStringList& lines, const QString& section = {})
{
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Text;
    slide.lines = lines;
    slide.sectionLabel = section;
    return slide;
}

// To compare translations, pass one verse per translation and join their names with " · " in the
// same order, as in two verses with "KJV · NIV".
inline ryx::Slide scriptureSlide(const QStringList& verses, const QString& reference, const QString& translation)
{
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Scripture;
    slide.verses = verses;
    slide.reference = reference;
    slide.translation = translation;
    return slide;
}

// Short enough to serve as the ordinary lyric; longLyric() is its counterpart for overflow.
inline QStringList fourLines()
{
    return {QStringLiteral("Amazing grace, how sweet the sound"), QStringLiteral("That saved a wretch like me"),
            QStringLiteral("I once was lost, but now am found"), QStringLiteral("Was blind, but now I see")};
}

// Far more than the text area holds even at the smallest classic size.
inline QStringList longLyric()
{
    QStringList lines;
    // Each round adds an odd and an even line: round 0 gives 1 and 2, round 19 gives 39 and 40, so
    // there are 40 numbered lines.
    for (int i = 0; i < 20; ++i) {
        lines << QStringLiteral("Through many dangers, toils and snares, line %1").arg(2 * i + 1)
              << QStringLiteral("I have already come, and grace will lead me home %1").arg(2 * i + 2);
    }
    return lines;
}

// The same verse in KJV, NIV and NLT. The order matters, because the golden tests take the first
// one, two or three and name the translations in this order.
inline QStringList johnVerses()
{
    return {QStringLiteral("For God so loved the world, that he gave his only begotten Son, that whosoever believeth in "
                           "him should not perish, but have everlasting life."),
            QStringLiteral("For God so loved the world that he gave his one and only Son, that whoever believes in him "
                           "shall not perish but have eternal life."),
            QStringLiteral("For this is how God loved the world: He gave his one and only Son, so that everyone who "
                           "believes in him will not perish but have eternal life.")};
}

// John 3:16-21 (KJV), a verse a line with its number, as the passage builder writes them.
inline QStringList johnPassage()
{
    return {QStringLiteral("16  For God so loved the world, that he gave his only begotten Son, that whosoever believeth "
                           "in him should not perish, but have everlasting life."),
            QStringLiteral("17  For God sent not his Son into the world to condemn the world; but that the world "
                           "through him might be saved."),
            QStringLiteral("18  He that believeth on him is not condemned: but he that believeth not is condemned "
                           "already, because he hath not believed in the name of the only begotten Son of God."),
            QStringLiteral("19  And this is the condemnation, that light is come into the world, and men loved "
                           "darkness rather than light, because their deeds were evil."),
            QStringLiteral("20  For every one that doeth evil hateth the light, neither cometh to the light, lest his "
                           "deeds should be reproved."),
            QStringLiteral("21  But he that doeth truth cometh to the light, that his deeds may be made manifest, that "
                           "they are wrought in God.")};
}

// A 2:1 picture whose fill, fit and stretch are told apart at a glance: a sky gradient,
// a round sun in the middle and coloured bands at the left and right edges.
inline QImage widePicture(int width = 800, int height = 400)
{
    // A new QImage holds undefined pixels. The sky covers the whole of it first, and the bands and
    // the sun go on top.
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(30, 60, 160));
    sky.setColorAt(1, QColor(240, 150, 60));
    painter.fillRect(image.rect(), sky);
    // A tenth of the width: 80 pixels at the default 800, so the right band starts at 720. A width
    // under 10 would leave no bands.
    painter.fillRect(QRect(0, 0, width / 10, height), QColor(20, 160, 60));
    painter.fillRect(QRect(width - width / 10, 0, width / 10, height), QColor(160, 20, 120));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(255, 230, 80));
    painter.setPen(Qt::NoPen);
    // The radius is a quarter of the height, 100 at the default size. Stretched to 1920 by 1080
    // the sun becomes 480 wide and 540 high, while fill and fit keep it round.
    painter.drawEllipse(QPointF(width / 2.0, height / 2.0), height / 4.0, height / 4.0);
    return image;
}

// Stops at the first pixel with any alpha. An image without an alpha channel reads as opaque and
// gives false; an empty one has no pixel to object and gives true.
inline bool isTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// The bounding box of the pixels that differ from `background`, empty when none do.
inline QRect inkBounds(const QImage& image, QRgb background, int tolerance = 40)
{
    // The conversion makes the cast of a scan line to QRgb below valid and undoes premultiplied
    // alpha, so `background` has to be a plain, unpremultiplied colour.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QRect bounds;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = row[x];
            // One channel is enough, and the limit itself still counts as background: against
            // white at the default 40, a red of 215 is background and 214 is ink.
            if (std::abs(qRed(p) - qRed(background)) > tolerance || std::abs(qGreen(p) - qGreen(background)) > tolerance
                || std::abs(qBlue(p) - qBlue(background)) > tolerance || std::abs(qAlpha(p) - qAlpha(background)) > tolerance)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace fixture
