// The logo and caption records (what stored JSON reads as, and the exact bytes written),
// the two overlay dialogs driven by clicks and keys, and a caption that travels from the
// dialog to an output's compositor.
#include "editors/PropOverlayEditorDialog.h"
#include "render/widgets/SegmentedPills.h"
#include "editors/TranslationOverlayDialog.h"
#include "output/overlays/LogoOverlaySettings.h"
#include "output/overlays/OverlayBus.h"
#include "output/overlays/OverlayCompositor.h"
#include "output/overlays/TranslationOverlaySettings.h"
#include "render/widgets/Fonts.h"

#include "common/TestJson.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Reads a key's raw bytes through a default-constructed QSettings, which finds its store by the
// organization and application names set in initTestCase. A missing key comes back as an empty
// array, the same as a stored empty value; hasKey tells the two apart.
QByteArray stored(const char* key)
{
    return QSettings().value(QLatin1StringView(key)).toByteArray();
}

// Puts bytes straight into the settings, bypassing the record writers, so a test can plant damaged
// or out-of-range JSON. OverlayBus isn't told of such a write.
void store(const char* key, const QByteArray& bytes)
{
    QSettings().setValue(QLatin1StringView(key), bytes);
}

bool hasKey(const char* key)
{
    return QSettings().contains(QLatin1StringView(key));
}

// Searches the whole widget tree and returns the first button of any kind, check boxes and pills
// included, whose text matches exactly. A missing button aborts the entire test program through
// qFatal, so callers use the result without a null check and the final return is not reached.
QAbstractButton* buttonWithText(QWidget* dialog, const QString& text)
{
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("no button %s", qPrintable(text));
    return nullptr;
}

// Sends a mouse press and release instead of calling the button's click(), so the dialog reacts
// through its normal event handling.
void click(QWidget* dialog, const QString& text)
{
    QTest::mouseClick(buttonWithText(dialog, text), Qt::LeftButton);
}

// Gives the first checked label in the order of the list, or an empty string when none is checked.
// A label that has no button aborts the run in buttonWithText rather than counting as unchecked.
QString checkedPill(QWidget* dialog, const QStringList& labels)
{
    for (const QString& label : labels) {
        if (buttonWithText(dialog, label)->isChecked())
            return label;
    }
    return {};
}

// The order differs from the numbers of TranslationPosition: the reader cases below have top as 0,
// bottom as 1 and center as 2, while Center sits at index 1 here. Compare by label, not by index.
const QStringList kPositions = {u"Top"_s, u"Center"_s, u"Bottom"_s};
const QStringList kStyles = {u"Lower-third"_s, u"Translucent"_s, u"Text only"_s};

// Size, Opacity and Margin, in the order the dialog lays them out.
QList<QSlider*> sliders(QWidget* dialog)
{
    // Tests pick sliders by index: [0] is the size, [1] the opacity, [2] the margin. A slider
    // added to the dialog or moved within it shifts those indexes.
    return dialog->findChildren<QSlider*>();
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds each function the rows of its
// _data partner. The tests share the two settings keys, the OverlayBus singleton and the static
// image chooser, so each one that counts signals makes its own spy and init() clears the rest.
class OverlaysTest : public QObject {
    Q_OBJECT

private:
    // Removed from disk with the fixture. Only logo.png is created in it; missingImageKeepsItsPath
    // relies on gone.png not being there.
    QTemporaryDir m_dir;
    QString m_logoPath;

private slots:
    // Runs once before the other slots. The two names have to be set before the first
    // default-constructed QSettings, which takes its location from them. The language is fixed to
    // English because the tests find buttons, labels and combo entries by their English text.
    void initTestCase()
    {
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        registerBundledFonts();
        QSettings().setValue(u"prefs/language"_s, u"en"_s);
        forgetInterfaceLanguage();
        m_logoPath = m_dir.filePath(u"logo.png"_s);
        // A real image file is needed because choosingAnImageTurnsTheLogoOn expects a label with a
        // non-null pixmap. If saving fails here, Qt Test skips the test functions instead of
        // letting them fail one by one.
        QImage logo(400, 200, QImage::Format_ARGB32);
        logo.fill(Qt::red);
        QVERIFY(logo.save(m_logoPath));
    }

    // Runs before each test function and again before each data row, so a record left by one row
    // can't leak into the next. The chooser is static and would otherwise outlive the test that
    // set it, along with the fixture pointer one of them captures.
    void init()
    {
        QSettings().remove(QLatin1StringView(kLogoOverlayKey));
        QSettings().remove(QLatin1StringView(kTranslationOverlayKey));
        PropOverlayEditorDialog::setImageChooser({});
    }

    // --- records ---

    void logoReader_data()
    {
        // Corners are numbered 0 top leading, 1 top trailing, 2 bottom leading, 3 bottom trailing,
        // 4 center. The first row fixes the defaults that a missing field falls back to: disabled,
        // no path, corner 3, width 0.12, opacity 0.85, margin 0.04.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("corner");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("opacity");
        QTest::addColumn<double>("margin");
        QTest::newRow("empty") << QByteArray("{}") << false << QString() << 3 << 0.12 << 0.85 << 0.04;
        QTest::newRow("all set") << QByteArray(R"({"enabled":true,"imagePath":"/logos/a.png","corner":"topTrailing",)"
                                               R"("widthFraction":0.29,"opacity":0.57,"marginFraction":0.1})")
                                 << true << u"/logos/a.png"_s << 1 << 0.29 << 0.57 << 0.1;
        QTest::newRow("top leading") << QByteArray(R"({"corner":"topLeading"})") << false << QString() << 0 << 0.12
                                     << 0.85 << 0.04;
        QTest::newRow("bottom leading") << QByteArray(R"({"corner":"bottomLeading"})") << false << QString() << 2
                                        << 0.12 << 0.85 << 0.04;
        QTest::newRow("center") << QByteArray(R"({"corner":"center"})") << false << QString() << 4 << 0.12 << 0.85
                                << 0.04;
        QTest::newRow("letter case differs") << QByteArray(R"({"corner":"TopLeading"})") << false << QString() << 3
                                             << 0.12 << 0.85 << 0.04;
        // Corners are stored as words, so the number 4 isn't taken as center although that is its
        // index; the default 3 is used.
        QTest::newRow("corner as a number") << QByteArray(R"({"corner":4})") << false << QString() << 3 << 0.12
                                            << 0.85 << 0.04;
        // Values aren't converted between JSON types: the string "0.3" gives the default width
        // 0.12, not 0.3, and each mistyped field falls back on its own.
        QTest::newRow("wrong types") << QByteArray(R"({"enabled":"yes","imagePath":7,"widthFraction":"0.3",)"
                                                   R"("opacity":null,"marginFraction":[1]})")
                                     << false << QString() << 3 << 0.12 << 0.85 << 0.04;
        // The reader passes numbers through unclamped, so code that uses these fractions has to
        // bound them itself. The dialog does so in storedValuesReopen.
        QTest::newRow("huge numbers are kept for the painter to bound")
            << QByteArray(R"({"widthFraction":1e300,"opacity":-2})") << false << QString() << 3 << 1e300 << -2.0
            << 0.04;
    }

    // QTEST compares with the named column of the current row and needs the expression to have
    // exactly the column's type. Doubles are compared with Qt's fuzzy comparison, so 0.29 needn't
    // match to the last bit.
    void logoReader()
    {
        QFETCH(QByteArray, json);
        const LogoOverlaySettings settings = logoOverlaySettingsFromJson(test::parse(json));
        QTEST(settings.enabled, "enabled");
        QTEST(settings.imagePath, "path");
        QTEST(settings.corner, "corner");
        QTEST(settings.widthFraction, "width");
        QTEST(settings.opacity, "opacity");
        QTEST(settings.marginFraction, "margin");
    }

    void logoWriter_data()
    {
        // The expected bytes have their keys in alphabetical order, as QJsonObject keeps them.
        // "enabled" is written only when true and "imagePath" only when not empty, while the
        // corner and the three fractions appear in each row.
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("corner");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("disabled without image")
            << false << QString() << 3
            << QByteArray(R"({"corner":"bottomTrailing","marginFraction":0.04,"opacity":0.85,"widthFraction":0.12})");
        QTest::newRow("enabled with image")
            << true << u"/logos/a.png"_s << 4
            << QByteArray(R"({"corner":"center","enabled":true,"imagePath":"/logos/a.png","marginFraction":0.04,)"
                          R"("opacity":0.85,"widthFraction":0.12})");
        // Turning the logo off doesn't drop its path, so turning it on again brings back the same
        // image.
        QTest::newRow("disabled keeps the image")
            << false << u"b.png"_s << 0
            << QByteArray(R"({"corner":"topLeading","imagePath":"b.png","marginFraction":0.04,"opacity":0.85,)"
                          R"("widthFraction":0.12})");
        // Five is one past center, the last valid corner. It and the negative value below are
        // written as the default word, so the stored record still holds a corner the reader knows.
        QTest::newRow("corner past the end")
            << false << QString() << 5
            << QByteArray(R"({"corner":"bottomTrailing","marginFraction":0.04,"opacity":0.85,"widthFraction":0.12})");
        QTest::newRow("negative corner")
            << false << QString() << -1
            << QByteArray(R"({"corner":"bottomTrailing","marginFraction":0.04,"opacity":0.85,"widthFraction":0.12})");
    }

    // Checks the same expected bytes twice: first on the JSON object made from the settings, then
    // on what writeLogoOverlaySettings really put under the key. That catches a difference in
    // formatting between the two.
    void logoWriter()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, path);
        QFETCH(int, corner);
        LogoOverlaySettings settings;
        settings.enabled = enabled;
        settings.imagePath = path;
        settings.corner = corner;
        QTEST(test::compact(logoOverlaySettingsToJson(settings)), "json");
        writeLogoOverlaySettings(settings);
        QTEST(stored(kLogoOverlayKey), "json");
    }

    // Ties each corner number to its stored word and sends it through writer and reader.
    // Reordering the corners would change the meaning of records already saved, and this test
    // would fail.
    void logoCornerNames()
    {
        const QStringList names = {u"topLeading"_s, u"topTrailing"_s, u"bottomLeading"_s, u"bottomTrailing"_s,
                                   u"center"_s};
        for (int corner = 0; corner < names.size(); ++corner) {
            QCOMPARE(logoCornerName(corner), names.at(corner));
            LogoOverlaySettings settings;
            settings.corner = corner;
            QCOMPARE(logoOverlaySettingsFromJson(logoOverlaySettingsToJson(settings)).corner, corner);
        }
        QCOMPARE(logoCornerName(5), u"bottomTrailing"_s);
        QCOMPARE(logoCornerName(-3), u"bottomTrailing"_s);
    }

    void translationReader_data()
    {
        // Columns position and style hold enum values: top 0, bottom 1, center 2, and lower third
        // 0, translucent 1, text only 2. The defaults are English, bottom and lower third.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("style");
        QTest::newRow("empty") << QByteArray("{}") << QString() << u"en"_s << 1 << 0;
        QTest::newRow("all set") << QByteArray(R"({"text":"Hola","languageCode":"es","position":"top",)"
                                               R"("style":"translucent"})")
                                 << u"Hola"_s << u"es"_s << 0 << 1;
        QTest::newRow("center, text only") << QByteArray(R"({"position":"center","style":"textOnly"})") << QString()
                                           << u"en"_s << 2 << 2;
        QTest::newRow("bottom, lower third") << QByteArray(R"({"position":"bottom","style":"lowerThird"})")
                                             << QString() << u"en"_s << 1 << 0;
        QTest::newRow("unknown words") << QByteArray(R"({"position":"middle","style":"shadow"})") << QString()
                                       << u"en"_s << 1 << 0;
        QTest::newRow("letter case differs") << QByteArray(R"({"position":"Top","style":"TextOnly"})") << QString()
                                             << u"en"_s << 1 << 0;
        // Here 0 and 2 are valid enum numbers for top and text only, yet the result is the default
        // pair 1 and 0, since only the words are accepted.
        QTest::newRow("wrong types") << QByteArray(R"({"text":5,"languageCode":true,"position":0,"style":2})")
                                     << QString() << u"en"_s << 1 << 0;
        // The reader doesn't check codes against the language list. The dialog does: it shows
        // English for "xx" and stores "en" on Show.
        QTest::newRow("language not in the table is kept") << QByteArray(R"({"languageCode":"xx"})") << QString()
                                                           << u"xx"_s << 1 << 0;
        // An empty code that is present stays empty; only a missing or mistyped one becomes "en".
        QTest::newRow("empty language is kept") << QByteArray(R"({"languageCode":""})") << QString() << QString()
                                                << 1 << 0;
    }

    // The enums are cast to int because the columns are declared as int and QTEST requires the
    // types to agree.
    void translationReader()
    {
        QFETCH(QByteArray, json);
        const TranslationOverlaySettings settings = translationOverlaySettingsFromJson(test::parse(json));
        QTEST(settings.text, "text");
        QTEST(settings.languageCode, "language");
        QTEST(int(settings.position), "position");
        QTEST(int(settings.style), "style");
    }

    // Unlike the logo record, this one has all four fields even at their defaults, including an
    // empty text.
    void translationWriter_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("style");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("defaults") << 1 << 0
                                  << QByteArray(R"({"languageCode":"en","position":"bottom","style":"lowerThird","text":""})");
        QTest::newRow("top, translucent")
            << 0 << 1 << QByteArray(R"({"languageCode":"en","position":"top","style":"translucent","text":""})");
        QTest::newRow("center, text only")
            << 2 << 2 << QByteArray(R"({"languageCode":"en","position":"center","style":"textOnly","text":""})");
        // Position 7 and style -1 match no enumerator, so the writer falls back to the words for
        // bottom and lower third.
        QTest::newRow("values past the end")
            << 7 << -1 << QByteArray(R"({"languageCode":"en","position":"bottom","style":"lowerThird","text":""})");
    }

    void translationWriter()
    {
        QFETCH(int, position);
        QFETCH(int, style);
        TranslationOverlaySettings settings;
        settings.position = TranslationPosition(position);
        settings.style = TranslationStyle(style);
        QTEST(test::compact(translationOverlaySettingsToJson(settings)), "json");
    }

    // Covers text that isn't JSON, JSON whose root isn't an object, and a document cut off midway.
    // In the cut one "enabled" is complete before the break, but nothing is salvaged from it; the
    // array row likewise must not yield the enabled flag nested inside.
    void damagedSettingsReadAsDefaults_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not json") << QByteArray("corner=center");
        QTest::newRow("array") << QByteArray(R"([{"enabled":true}])");
        QTest::newRow("string") << QByteArray("\"text\"");
        QTest::newRow("cut short") << QByteArray("{\"enabled\":true,\"text\":\"Hi");
    }

    // The same bytes go under both keys, so one row exercises both readers. The values checked are
    // ones the damaged rows could plausibly have changed, such as corner 3 against
    // "corner=center".
    void damagedSettingsReadAsDefaults()
    {
        QFETCH(QByteArray, bytes);
        store(kLogoOverlayKey, bytes);
        store(kTranslationOverlayKey, bytes);
        QVERIFY(!readLogoOverlaySettings().enabled);
        QCOMPARE(readLogoOverlaySettings().corner, 3);
        QVERIFY(readTranslationOverlaySettings().text.isEmpty());
        QCOMPARE(readTranslationOverlaySettings().languageCode, u"en"_s);
    }

    // --- logo dialog ---

    void logoDialogOpensOnDefaultsAndWritesNothing()
    {
        // The spy exists before the dialog, so a save made while constructing or showing it would
        // be counted too.
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        PropOverlayEditorDialog dialog;
        dialog.show();
        QVERIFY(!dialog.findChild<QCheckBox*>()->isChecked());
        QCOMPARE(dialog.findChild<QComboBox*>()->currentText(), u"Bottom Right"_s);
        const QList<QSlider*> rows = sliders(&dialog);
        QCOMPARE(rows.size(), 3);
        // Sliders work in whole percent: the default fractions 0.12, 0.85 and 0.04 appear as 12,
        // 85 and 4.
        QCOMPARE(rows[0]->value(), 12);
        QCOMPARE(rows[1]->value(), 85);
        QCOMPARE(rows[2]->value(), 4);
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "No image selected"_L1; }));
        // Done just closes the dialog with Accepted. Edits are saved as they are made, so with no
        // edit there is no key and no signal.
        click(&dialog, u"Done"_s);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!hasKey(kLogoOverlayKey));
        QCOMPARE(changed.count(), 0);
    }

    // The dialog has no separate save step: each slider move writes the record and emits one
    // change. Starting from 12, the third key press gives 15 and a stored width of 0.15, and the
    // fifth gives the 0.17 in the final bytes.
    void logoSliderStepsWriteEachTime()
    {
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        PropOverlayEditorDialog dialog;
        dialog.show();
        QSlider* size = sliders(&dialog)[0];
        for (int step = 1; step <= 5; ++step) {
            QTest::keyClick(size, Qt::Key_Right);
            QCOMPARE(changed.count(), step);
            QCOMPARE(readLogoOverlaySettings().widthFraction, (12 + step) / 100.0);
        }
        QCOMPARE(stored(kLogoOverlayKey),
                 QByteArray(R"({"corner":"bottomTrailing","marginFraction":0.04,"opacity":0.85,"widthFraction":0.17})"));
    }

    // Changes each control in turn and checks that they all end up in one record, so no save
    // overwrites an earlier field with its default. The combo index is the corner number, hence 4
    // for center.
    void logoControlsStoreTheirFields()
    {
        PropOverlayEditorDialog dialog;
        dialog.show();
        dialog.findChild<QComboBox*>()->setCurrentIndex(4);
        QCOMPARE(readLogoOverlaySettings().corner, 4);
        sliders(&dialog)[1]->setValue(57);
        // A margin of zero is a real value and is written as 0; it isn't left out the way a false
        // "enabled" is.
        sliders(&dialog)[2]->setValue(0);
        dialog.findChild<QCheckBox*>()->click();
        QCOMPARE(stored(kLogoOverlayKey), QByteArray(R"({"corner":"center","enabled":true,"marginFraction":0,)"
                                                     R"("opacity":0.57,"widthFraction":0.12})"));
    }

    void storedValuesReopen_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("opacity");
        QTest::addColumn<int>("margin");
        QTest::addColumn<QString>("corner");
        // These fractions catch truncation: in doubles 0.29 * 100 is slightly below 29 and 0.57 *
        // 100 slightly below 57, so cutting off the decimals would show 28 and 56. The dialog has
        // to round.
        QTest::newRow("fractions") << QByteArray(R"({"widthFraction":0.29,"opacity":0.57,"marginFraction":0.07})")
                                   << 29 << 57 << 7 << u"Bottom Right"_s;
        QTest::newRow("center") << QByteArray(R"({"corner":"center"})") << 12 << 85 << 4 << u"Center"_s;
        QTest::newRow("top right") << QByteArray(R"({"corner":"topTrailing"})") << 12 << 85 << 4 << u"Top Right"_s;
        // The sliders stop at their limits: size at most 40, opacity at least 10, margin at most
        // 15. Values as large as 1e300 must be bounded before conversion to int, as an int can't
        // hold them.
        QTest::newRow("out of range") << QByteArray(R"({"widthFraction":1e300,"opacity":-1e300,"marginFraction":0.9})")
                                      << 40 << 10 << 15 << u"Bottom Right"_s;
    }

    // The bytes compared at the end are the planted ones, so even a clamped value isn't written
    // back: after the out-of-range row the record still holds 1e300 while the slider shows 40.
    void storedValuesReopen()
    {
        QFETCH(QByteArray, json);
        store(kLogoOverlayKey, json);
        PropOverlayEditorDialog dialog;
        const QList<QSlider*> rows = sliders(&dialog);
        QTEST(rows[0]->value(), "size");
        QTEST(rows[1]->value(), "opacity");
        QTEST(rows[2]->value(), "margin");
        QTEST(dialog.findChild<QComboBox*>()->currentText(), "corner");
        QCOMPARE(stored(kLogoOverlayKey), json); // opening writes nothing back
    }

    void choosingAnImageTurnsTheLogoOn()
    {
        // Stands in for the file dialog, which would block the test waiting for a user. The lambda
        // uses the fixture's path, and init() removes it before the next test.
        PropOverlayEditorDialog::setImageChooser([this](QWidget*) { return m_logoPath; });
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        PropOverlayEditorDialog dialog;
        dialog.show();
        click(&dialog, u"Choose Image…"_s);
        // Choosing an image sets the path and ticks the check box, yet it must count as one
        // change. Letting the box's own handler save as well would make it two.
        QCOMPARE(changed.count(), 1);
        QVERIFY(dialog.findChild<QCheckBox*>()->isChecked());
        const QJsonObject record = test::parse(stored(kLogoOverlayKey));
        QCOMPARE(record.value("enabled"_L1), QJsonValue(true));
        QCOMPARE(record.value("imagePath"_L1).toString(), m_logoPath);
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "logo.png"_L1; }));
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return !l->pixmap().isNull(); }));

        // Already on: one more save, with the path.
        click(&dialog, u"Choose Image…"_s);
        QCOMPARE(changed.count(), 2);
    }

    // An empty path from the chooser means the user cancelled. The dialog then neither saves nor
    // ticks the check box.
    void cancelledChooserChangesNothing()
    {
        PropOverlayEditorDialog::setImageChooser([](QWidget*) { return QString(); });
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        PropOverlayEditorDialog dialog;
        dialog.show();
        click(&dialog, u"Choose Image…"_s);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!hasKey(kLogoOverlayKey));
        QVERIFY(!dialog.findChild<QCheckBox*>()->isChecked());
    }

    // When the file can't be found the dialog shows "No image selected" but keeps the path in its
    // settings. Moving the size slider forces a save of the whole record, which shows that the
    // path is written back and not blanked.
    void missingImageKeepsItsPath()
    {
        const QString missing = m_dir.filePath(u"gone.png"_s);
        LogoOverlaySettings settings;
        settings.enabled = true;
        settings.imagePath = missing;
        writeLogoOverlaySettings(settings);
        PropOverlayEditorDialog dialog;
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "No image selected"_L1; }));
        sliders(&dialog)[0]->setValue(20);
        QCOMPARE(readLogoOverlaySettings().imagePath, missing);
    }

    // --- translation dialog ---

    void translationDialogShowsStoredRecord_data()
    {
        // Each row gives the labels the dialog should show, not stored words: "ko" appears as
        // Korean. An empty array means that no key is stored at all.
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("style");
        QTest::newRow("nothing stored") << QByteArray() << u"English"_s << u"Bottom"_s << u"Lower-third"_s;
        QTest::newRow("all set") << QByteArray(R"({"text":"Paz","languageCode":"ko","position":"top","style":"textOnly"})")
                                 << u"Korean"_s << u"Top"_s << u"Text only"_s;
        QTest::newRow("center, translucent")
            << QByteArray(R"({"text":"Paz","languageCode":"ar","position":"center","style":"translucent"})")
            << u"Arabic"_s << u"Center"_s << u"Translucent"_s;
        QTest::newRow("unknown words") << QByteArray(R"({"text":"Paz","languageCode":"xx","position":"middle"})")
                                       << u"English"_s << u"Bottom"_s << u"Lower-third"_s;
        QTest::newRow("not json") << QByteArray("Paz") << u"English"_s << u"Bottom"_s << u"Lower-third"_s;
    }

    void translationDialogShowsStoredRecord()
    {
        QFETCH(QByteArray, json);
        if (!json.isEmpty())
            store(kTranslationOverlayKey, json);
        TranslationOverlayDialog dialog;
        QTEST(dialog.findChild<QComboBox*>()->currentText(), "language");
        QTEST(checkedPill(&dialog, kPositions), "position");
        QTEST(checkedPill(&dialog, kStyles), "style");
        // Holds for each row, so an unknown code such as "xx" is shown as English without adding
        // an entry of its own to the list.
        QCOMPARE(dialog.findChild<QComboBox*>()->count(), 8);
    }

    // Shows how a record changes by being opened and confirmed without edits: keys come out
    // sorted, the text loses white space at both ends, and missing or unknown values become the
    // defaults the dialog displayed. "  Paz \n" is stored as "Paz".
    void showStoresWhatWasLoaded_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("all set")
            << QByteArray(R"({"text":"  Paz \n","languageCode":"ko","position":"top","style":"textOnly"})")
            << QByteArray(R"({"languageCode":"ko","position":"top","style":"textOnly","text":"Paz"})");
        QTest::newRow("center, translucent")
            << QByteArray(R"({"text":"Paz","languageCode":"pt","position":"center","style":"translucent"})")
            << QByteArray(R"({"languageCode":"pt","position":"center","style":"translucent","text":"Paz"})");
        QTest::newRow("unknown language stores English")
            << QByteArray(R"({"text":"Paz","languageCode":"xx","position":"middle","style":"shadow"})")
            << QByteArray(R"({"languageCode":"en","position":"bottom","style":"lowerThird","text":"Paz"})");
        // Trimming touches only the ends, so the line break inside a two-line caption survives.
        QTest::newRow("only a text")
            << QByteArray(R"({"text":"Line one\nLine two"})")
            << QByteArray(R"({"languageCode":"en","position":"bottom","style":"lowerThird","text":"Line one\nLine two"})");
    }

    // Show writes even when nothing was edited, and it signals exactly once. The record is planted
    // before the spy and the dialog exist, as the dialog has to load it.
    void showStoresWhatWasLoaded()
    {
        QFETCH(QByteArray, json);
        store(kTranslationOverlayKey, json);
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        TranslationOverlayDialog dialog;
        dialog.show();
        click(&dialog, u"Show"_s);
        QTEST(stored(kTranslationOverlayKey), "expected");
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // Starts with no record, so what is stored can come only from the controls. Language index 3
    // has to be German, since "de" is expected; reordering the language list breaks this.
    void showStoresTheChosenControls()
    {
        TranslationOverlayDialog dialog;
        dialog.show();
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(), u"Gott ist gut"_s);
        dialog.findChild<QComboBox*>()->setCurrentIndex(3);
        click(&dialog, u"Center"_s);
        click(&dialog, u"Text only"_s);
        QCOMPARE(checkedPill(&dialog, kPositions), u"Center"_s); // pills are exclusive
        click(&dialog, u"Show"_s);
        QCOMPARE(stored(kTranslationOverlayKey),
                 QByteArray(R"({"languageCode":"de","position":"center","style":"textOnly","text":"Gott ist gut"})"));
    }

    // A caption of white space alone trims to nothing, and Show then removes the key instead of
    // storing an empty text. The change signal still has to fire, or an output would go on showing
    // the old caption.
    void blankCaptionRemovesTheKey()
    {
        store(kTranslationOverlayKey, R"({"text":"Paz"})");
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        TranslationOverlayDialog dialog;
        dialog.show();
        auto* editor = dialog.findChild<QPlainTextEdit*>();
        editor->setPlainText(u"   \n\t  \n"_s);
        click(&dialog, u"Show"_s);
        QVERIFY(!hasKey(kTranslationOverlayKey));
        QCOMPARE(changed.count(), 1);
    }

    // Clear ignores the text being edited: the editor isn't empty when the button is pressed, yet
    // the key goes. It signals once and closes with Accepted, just like Show.
    void clearRemovesWhateverTheEditorHolds()
    {
        store(kTranslationOverlayKey, R"({"text":"Paz"})");
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        TranslationOverlayDialog dialog;
        dialog.show();
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(), u" y amor"_s);
        click(&dialog, u"Clear"_s);
        QVERIFY(!hasKey(kTranslationOverlayKey));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // This dialog holds its edits until Show, unlike the logo dialog, which saves at each change.
    // Both a typed character and a changed position are discarded, and the stored bytes stay as
    // they were.
    void cancelChangesNothing()
    {
        const QByteArray record = R"({"languageCode":"es","position":"top","style":"lowerThird","text":"Paz"})";
        store(kTranslationOverlayKey, record);
        QSignalSpy changed(OverlayBus::instance(), &OverlayBus::changed);
        TranslationOverlayDialog dialog;
        dialog.show();
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(), u"!"_s);
        click(&dialog, u"Bottom"_s);
        click(&dialog, u"Cancel"_s);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(stored(kTranslationOverlayKey), record);
        QCOMPARE(changed.count(), 0);
    }

    // The preview follows the editor exactly, spaces included, and trimming happens only on the
    // way to the store. The label is looked up by object name because a plain search for a QLabel
    // could return another one.
    void previewKeepsWhatTheStoreTrims()
    {
        TranslationOverlayDialog dialog;
        dialog.show();
        auto* preview = dialog.findChild<QLabel*>(u"translationPreview"_s);
        QVERIFY(preview->text().isEmpty());
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(), u"   Gloria  "_s);
        QCOMPARE(preview->text(), u"   Gloria  "_s);
        click(&dialog, u"Show"_s);
        QCOMPARE(readTranslationOverlaySettings().text, u"Gloria"_s);
    }

    // Valid ids run from 0 to 2 for three labels. An id outside that range, such as 3 or -1,
    // leaves every pill unchecked instead of selecting a fallback.
    void segmentedPills_data()
    {
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("checked");
        QTest::newRow("first") << 0 << u"Top"_s;
        QTest::newRow("last") << 2 << u"Bottom"_s;
        QTest::newRow("no such id") << 3 << QString();
        QTest::newRow("negative") << -1 << QString();
    }

    // Button ids are positions in the label list, so id 1 is Center here. All pills sit in a
    // single container, which is why the layout gains one item, not three. The group is a child of
    // the owner and is deleted with it.
    void segmentedPills()
    {
        QFETCH(int, selected);
        QWidget owner;
        auto* layout = new QVBoxLayout(&owner);
        QButtonGroup* group = makeSegmentedPills(&owner, layout, kPositions, selected);
        QCOMPARE(group->parent(), &owner);
        QVERIFY(group->exclusive());
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget()->objectName(), u"SegPill"_s);
        const QList<QAbstractButton*> buttons = group->buttons();
        QCOMPARE(buttons.size(), 3);
        for (int id = 0; id < 3; ++id) {
            QCOMPARE(group->button(id)->text(), kPositions.at(id));
            QCOMPARE(group->button(id)->objectName(), u"SegBtn"_s);
        }
        QTEST(checkedPill(&owner, kPositions), "checked");
        // In the two rows that start with nothing checked, this also shows that a click can still
        // select a pill.
        QTest::mouseClick(group->button(1), Qt::LeftButton);
        QCOMPARE(group->checkedId(), 1);
    }

    // --- from the dialog to an output ---

    void shownCaptionReachesTheCompositor()
    {
        // Follows a caption from the dialog through the settings and the bus signal to the pixels.
        // The compositor is a child of the output, so it is deleted with it and its connection to
        // the long-lived bus ends there.
        QWidget output;
        output.resize(1920, 1080);
        output.setStyleSheet(u"background:rgb(0,128,0);"_s);
        auto* compositor = new OverlayCompositor(&output);
        compositor->attachTo(&output);
        compositor->reloadSettings();
        connect(OverlayBus::instance(), &OverlayBus::changed, compositor, &OverlayCompositor::reloadSettings);
        // Taken before any caption is stored, this shows the green background at the bottom left,
        // so the black found there later must come from the overlay. The coordinates assume a grab
        // of 1920 by 1080 pixels, that is, a device pixel ratio of 1.
        QCOMPARE(output.grab().toImage().pixel(5, 1075), qRgb(0, 128, 0));

        TranslationOverlayDialog dialog;
        dialog.show();
        QTest::keyClicks(dialog.findChild<QPlainTextEdit*>(), u"Dios es amor"_s);
        click(&dialog, u"Show"_s);

        // No wait is needed: the signal is delivered directly on the same thread, so the
        // compositor has reloaded by the time the click returns, and grab() paints at once.
        const QImage shown = output.grab().toImage();
        QCOMPARE(shown.pixel(5, 5), qRgb(0, 128, 0));
        // With the default bottom lower third, the strip is solid black at the edge while the top
        // corner keeps its green.
        QCOMPARE(shown.pixel(5, 1075), qRgb(0, 0, 0));
        // Looks through the bottom 100 rows for one bright pixel with red and green both above
        // 200. Neither the green background, with red 0, nor the black strip can pass, so a hit
        // means that glyphs were drawn. The search stops at the first one.
        bool text = false;
        for (int x = 0; x < 1920 && !text; ++x) {
            for (int y = 980; y < 1080 && !text; ++y)
                text = qRed(shown.pixel(x, y)) > 200 && qGreen(shown.pixel(x, y)) > 200;
        }
        QVERIFY(text);
    }
};

// Creates the application object and runs the fixture. The .moc include after it is needed because
// a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(OverlaysTest)
#include "tst_overlays.moc"
