/*
 * Checks the small interface helpers: fonts, tinted icons, labels, the switch and the password
 * field's reveal action. main() sets an Urdu locale before the application exists, initTestCase()
 * registers the bundled fonts, and init() puts the language back to English before every test
 * function and data row. The language setting is the state these tests share, because it decides
 * the font family and letter spacing the helpers hand out. Colours and sizes are compared with
 * exact values where possible and with a small margin where blending rounds them.
 */
#include "render/widgets/Fonts.h"
#include "render/widgets/PasswordReveal.h"
#include "render/widgets/RyxSwitch.h"
#include "render/widgets/TintedSvg.h"
#include "render/widgets/WidgetFactories.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The order matters: the remembered language is dropped after the new one is stored, so the next
// question reads the new value.
void setLanguage(const QString& language)
{
    QSettings().setValue(u"prefs/language"_s, language);
    forgetInterfaceLanguage();
}

// Ink of a text drawn in black on white: the sum of darkness over the picture.
qint64 inkOf(const QFont& font)
{
    // Wide enough for the sample at 48 pixels: 13 characters of a full em each would take 624,
    // starting at 10. Text cut off at the edge would falsify the sum.
    QImage image(700, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(10, 70, u"Amazing grace"_s);
    painter.end();
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink += 255 - qGray(image.pixel(x, y));
    }
    return ink;
}

} // namespace

// The process runs in an Urdu locale (set in main) so the locale fallback of the
// right-to-left test can be seen; the other cases name their language.
class TestInterface : public QObject {
    Q_OBJECT

private slots:
    // The tests below expect the bundled families by name, so this comes first, and a changed
    // number of fonts has to be changed here too.
    void initTestCase() { QCOMPARE(registerBundledFonts(), 4); }

    // testsRightToLeftLanguages() leaves its last language in the settings, which would change the
    // fonts the other tests expect.
    void init() { setLanguage(u"en"_s); }

    void makesTheHelperFonts()
    {
        const QFont ui = uiFont(14);
        QCOMPARE(ui.family(), u"Geist"_s);
        QCOMPARE(ui.pixelSize(), 14);
        QCOMPARE(ui.styleHint(), QFont::SansSerif);
        QCOMPARE(ui.weight(), QFont::Normal);
        QCOMPARE(semiBoldFont(20).weight(), QFont::DemiBold);
        const QFont mono = monoFont(12);
        QCOMPARE(mono.family(), u"Geist Mono"_s);
        QCOMPARE(mono.styleHint(), QFont::Monospace);
        const QFont spaced = monoFontSpaced(12, 2.5);
        QCOMPARE(spaced.letterSpacingType(), QFont::AbsoluteSpacing);
        QCOMPARE(spaced.letterSpacing(), 2.5);
        QCOMPARE(uiFontFamily(), u"Geist"_s);
        // QFont refuses a pixel size of 0 or less and keeps its old size, so the helper has to
        // raise it to 1.
        QCOMPARE(uiFont(0).pixelSize(), 1);
    }

    void semiBoldIsARealWeight()
    {
        // The bundled faces give 400, 600 and 700 three different weights of ink.
        QFont font = uiFont(48);
        const qint64 regular = inkOf(font);
        font.setWeight(QFont::DemiBold);
        const qint64 semiBold = inkOf(font);
        font.setWeight(QFont::Bold);
        const qint64 bold = inkOf(font);
        // If there were no real semi-bold face, the text would be drawn with the regular or the
        // bold one. The first gives the ink of regular and fails here, the second gives the ink of
        // bold and fails on the next line. With 1000 for regular, semi-bold needs more than 1150.
        QVERIFY(semiBold > regular * 1.15);
        QVERIFY(bold > semiBold * 1.05);
        QVERIFY(QFontDatabase::styles(u"Geist"_s).contains(u"SemiBold"_s));
    }

    void testsRightToLeftLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rightToLeft");
        // The rows cover a bare code, capitals, and a region after an underscore or a hyphen; the
        // last one stores an empty language and falls back to the locale.
        QTest::newRow("fa") << u"fa"_s << true;
        QTest::newRow("FA") << u"FA"_s << true;
        QTest::newRow("ar_SA") << u"ar_SA"_s << true;
        QTest::newRow("ur-PK") << u"ur-PK"_s << true;
        QTest::newRow("en") << u"en"_s << false;
        QTest::newRow("fr") << u"fr"_s << false;
        QTest::newRow("empty: the Urdu locale") << QString() << true;
    }

    void testsRightToLeftLanguages()
    {
        QFETCH(QString, language);
        QFETCH(bool, rightToLeft);
        setLanguage(language);
        QCOMPARE(isRightToLeftLanguage(), rightToLeft);
        // Right-to-left text gets the interface font and no extra spacing: Arabic script joins its
        // letters, and spacing would pull them apart.
        QCOMPARE(monoFont(12).family(), rightToLeft ? u"Geist"_s : u"Geist Mono"_s);
        QCOMPARE(monoFontSpaced(12, 3).letterSpacing(), rightToLeft ? 0.0 : 3.0);
        // Built after the language is set, since the caption gets its font when it is made. It has
        // no parent, so the pointer has to delete it.
        std::unique_ptr<QLabel> caption(makeMonoCaption(u"LIVE"_s, 11, 2, Qt::white));
        QCOMPARE(caption->font().letterSpacing(), rightToLeft ? 0.0 : 2.0);
    }

    void tintsIcons()
    {
        const QPixmap eye = tintedSvgPixmap(u"eye"_s, QColor(200, 16, 46), 14);
        QVERIFY(!eye.isNull());
        // Size 14 is in logical pixels. At a ratio of 2 the pixmap holds 28 by 28 real ones.
        QCOMPARE(eye.size(), QSize(28, 28));
        QCOMPARE(eye.devicePixelRatio(), 2.0);
        const QImage image = eye.toImage().convertToFormat(QImage::Format_ARGB32);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // Only fully opaque pixels are compared exactly; on the soft edges, premultiplied
                // storage rounds the colour.
                if (qAlpha(p) == 255) {
                    ++opaque;
                    QCOMPARE(p, qRgb(200, 16, 46));
                }
            }
        }
        // Without this, an icon that came out empty or faint would pass the loop above with
        // nothing compared.
        QVERIFY(opaque > 20);
        // Pixmaps that share their data have the same cache key, so this shows that a repeated
        // request returns the stored pixmap and does not render a new one.
        QCOMPARE(tintedSvgPixmap(u"eye"_s, QColor(200, 16, 46), 14).cacheKey(), eye.cacheKey());
        QVERIFY(tintedSvgPixmap(u"no-such-icon"_s, Qt::white, 14).isNull());
        QVERIFY(tintedSvgPixmap(u"eye"_s, Qt::white, 0).isNull());
        QVERIFY(tintedSvgIcon(u"no-such-icon"_s, Qt::white, 14).isNull());
        QVERIFY(!tintedSvgIcon(u"eye.slash"_s, Qt::white, 14).isNull());

        // The faded form applies the alpha the tinted one leaves out.
        const QPixmap faded = fadedSvgPixmap(u"eye"_s, QColor(200, 16, 46, 128), 14);
        QCOMPARE(faded.size(), QSize(28, 28));
        QCOMPARE(faded.devicePixelRatio(), 2.0);
        const QImage fadedImage = faded.toImage().convertToFormat(QImage::Format_ARGB32);
        // The maximum is taken because edges are weaker than the colour's alpha; only solid parts
        // reach 128, give or take 2 for rounding.
        int strongest = 0;
        for (int y = 0; y < fadedImage.height(); ++y)
            for (int x = 0; x < fadedImage.width(); ++x)
                strongest = std::max(strongest, qAlpha(fadedImage.pixel(x, y)));
        QVERIFY2(std::abs(strongest - 128) <= 2, qPrintable(QString::number(strongest)));
        QCOMPARE(fadedSvgPixmap(u"eye"_s, QColor(200, 16, 46, 128), 14).cacheKey(), faded.cacheKey());
        // With an opaque colour there is nothing to fade, and the very pixmap of the tinted form
        // comes back.
        QCOMPARE(fadedSvgPixmap(u"eye"_s, QColor(200, 16, 46), 14).cacheKey(), eye.cacheKey());
        QVERIFY(fadedSvgPixmap(u"no-such-icon"_s, QColor(255, 255, 255, 64), 14).isNull());
    }

    void buildsLabelsAndDividers()
    {
        std::unique_ptr<QLabel> label(makeLabel(u"Ready"_s, 13, QColor(255, 255, 255, 128), true));
        // The style sheet puts the alpha first: 128 is 80 in hexadecimal, so half-transparent
        // white becomes #80ffffff. The opaque green below starts with ff.
        QCOMPARE(label->styleSheet(), u"color:#80ffffff;background:transparent;"_s);
        QVERIFY(label->wordWrap());
        QCOMPARE(label->font().pixelSize(), 13);
        // A label without a parent belongs to the caller, hence the unique_ptr.
        QCOMPARE(label->parent(), nullptr);
        std::unique_ptr<QLabel> mono(makeMonoLabel(u"00:00"_s, 18, 1.5, QColor(34, 197, 94)));
        QCOMPARE(mono->styleSheet(), u"color:#ff22c55e;background:transparent;"_s);
        QCOMPARE(mono->font().family(), u"Geist Mono"_s);
        std::unique_ptr<QFrame> across(makeDivider(true));
        // Only the thin side is limited to one pixel; the other follows the layout.
        QCOMPARE(across->maximumHeight(), 1);
        QCOMPARE(across->styleSheet(), u"background:#2a2a2a;"_s);
        std::unique_ptr<QFrame> down(makeDivider(false));
        QCOMPARE(down->maximumWidth(), 1);
        QCOMPARE(defaultAccentColor(), QColor(200, 16, 46));
    }

    void sizesTheSwitch()
    {
        RyxSwitch bare;
        QCOMPARE(bare.sizeHint(), QSize(28, 16));
        QCOMPARE(bare.minimumSizeHint(), QSize(28, 16));
        QCOMPARE(bare.cursor().shape(), Qt::PointingHandCursor);
        // A small and a large font, to try the height against the switch's own 16 pixels.
        for (const int px : {10, 22}) {
            RyxSwitch labelled(u"Auto-advance"_s);
            labelled.setFont(uiFont(px));
            const QSize line = labelled.fontMetrics().size(Qt::TextSingleLine, labelled.text());
            // 36 is the 28 of the bare switch and 8 more between it and the text.
            QCOMPARE(labelled.sizeHint(), QSize(line.width() + 36, std::max(16, line.height())));
        }
    }

    void togglesFromItsLabel()
    {
        RyxSwitch toggle(u"Follow the song"_s);
        toggle.resize(toggle.sizeHint());
        toggle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toggle));
        // Clicks 4 pixels in from either end, so that one lands on the track and the other on the
        // label; both have to toggle.
        QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(toggle.width() - 4, toggle.height() / 2));
        QVERIFY(toggle.isChecked());
        QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(4, toggle.height() / 2));
        QVERIFY(!toggle.isChecked());
    }

    void paintsTheDisabledSwitchDimmed()
    {
        RyxSwitch toggle;
        toggle.setChecked(true);
        toggle.setEnabled(false);
        toggle.resize(28, 16);
        QImage image(28, 16, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        // DrawChildren alone leaves out the window background, so the alpha read below comes from
        // the switch's own painting.
        toggle.render(&image, {}, {}, QWidget::DrawChildren);
        const QColor track = image.pixelColor(5, 8);
        QCOMPARE(track.alpha(), 90);
        // At alpha 90 premultiplied storage keeps about 90 steps per channel, nearly 3 apart: red
        // 200 is stored as 71 and comes back as 201, hence the margin of 3.
        QVERIFY(std::abs(track.red() - 200) <= 3 && std::abs(track.green() - 16) <= 3);
        // The knob, at x 14..26 when on, is white at 140 over the track.
        const QColor knob = image.pixelColor(20, 8);
        // White at 140 leaves 115 of 255 of what lies beneath: 90 * 115 / 255 is 40 in whole
        // numbers, so 180 in all.
        QVERIFY(std::abs(knob.alpha() - (140 + 90 * 115 / 255)) <= 2);
    }

    void revealsPasswordsUntilTheEditEnds()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* password = new QLineEdit;
        auto* other = new QLineEdit;
        layout->addWidget(password);
        layout->addWidget(other);
        password->setEchoMode(QLineEdit::Password);
        addPasswordRevealAction(password);
        // A null field has to be tolerated; the count on the next line also shows that the first
        // call added a single action.
        addPasswordRevealAction(nullptr);
        QCOMPARE(password->actions().size(), 1);
        QAction* reveal = password->actions().first();
        QCOMPARE(reveal->toolTip(), u"Show password"_s);

        window.show();
        // Keyboard focus needs an active window, and it arrives through the event loop, which is
        // why the focus checks wait.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        password->setFocus();
        QTRY_VERIFY(password->hasFocus());
        // The action is checkable: triggering it on shows the text and turns the tooltip round to
        // what the next click does.
        reveal->trigger();
        QCOMPARE(password->echoMode(), QLineEdit::Normal);
        QCOMPARE(reveal->toolTip(), u"Hide password"_s);
        QTest::keyClick(password, Qt::Key_Tab); // leaving without an edit hides it too
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QVERIFY(!reveal->isChecked());
        QCOMPARE(reveal->toolTip(), u"Show password"_s);

        // Return ends the edit while the focus stays in the field, a different way out than the
        // Tab above, and it has to hide the password too.
        password->setFocus();
        reveal->trigger();
        QTest::keyClick(password, Qt::Key_Return);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
    }
};

int main(int argc, char* argv[])
{
    // Has to come before the application object, which takes up the locale when it is built. That
    // is why this test has its own main(). LC_ALL overrides LANG and the other LC_ variables.
    qputenv("LC_ALL", "ur_PK.UTF-8");
    QApplication app(argc, argv);
    // Set before the tests run, because init() opens a default QSettings, which finds its store by
    // these names.
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    TestInterface test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_interface.moc"
