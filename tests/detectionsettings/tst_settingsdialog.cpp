// The detection settings dialog on a real detection controller over scripted transcribers,
// its reloads counted by the controller's backend log lines: the thresholds it stores when
// it opens and as the sliders move, the sections each backend shows, the switches, the
// language list and what a change sets off, the audio inputs of the private PulseAudio
// server, the cloud status from the account token or the key in the keyring, and the
// licences dialog.
#include "detection/DetectionController.h"
#include "detection/ScriptedTranscriber.h"
#include "detectionsettings/DetectionModelSection.h"
#include "detectionsettings/DetectionSettingsDialog.h"
#include "detectionsettings/SongBankCard.h"
#include "dialogs/OpenSourceLicensesDialog.h"
#include "engine/KelvaneEngine.h"
#include "model/secrets/SecretStore.h"
#include "render/widgets/RyxSwitch.h"
#include "services/AccountSession.h"
#include "speech/SpeechLanguages.h"
#include "speech/cloud/DeepgramTranscriber.h"
#include "speech/models/MachineProbe.h"
#include "speech/models/SpeechModels.h"

#include "common/PulseSinks.h"
#include "common/SliderHandle.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMediaDevices>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Expected when the account token or a usable key is there; cloudStatus() compares the whole text.
const QString kReady =
    u"Cloud transcription is ready — managed by Kelvane, no key needed. Lower latency than on-device."_s;
const QString kNotReady = u"Sign in to use cloud transcription — it's managed by Kelvane, no key needed. Use "
                          u"WhisperKit (on-device) in the meantime."_s;
// Expected for the "auto" language; the other languages tried here get kGenericHint.
const QString kAutoHint =
    u"Whisper recognises the spoken language as it listens. Slightly slower but useful for bilingual services."_s;
const QString kGenericHint = u"Generic Whisper vocabulary."_s;

// Counts over the whole log, and a missing log counts as 0. init() does not delete the log, so a
// count means something only as a difference between two moments of one test.
int backendLines()
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/detection.log"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count("backend: setting="));
}

// Removing "detection" takes the whole group under it along, and settings outside that group stay
// as they are. sync() writes the removal out at once.
void clearDetectionSettings()
{
    QSettings settings;
    settings.remove(u"detection"_s);
    settings.sync();
}

// Creates the folders the file needs and reports whether all four bytes were written; the result
// stands for a model by its name, not by its content.
bool writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("ggml") == 4;
}

// A controller whose transcribers are scripted; the dialog shows over it, laid out.
struct Rig {
    // The order of these three members matters: the controller points to the engine and the dialog
    // to the controller, and destruction runs from the last member to the first.
    KelvaneEngine engine;
    std::unique_ptr<DetectionController> controller;
    std::unique_ptr<DetectionSettingsDialog> dialog;

    Rig()
    {
        DetectionController::Seams seams;
        // A new scripted transcriber on each call, so a reload never meets one that was used
        // before.
        seams.makeTranscriber = [] { return std::make_unique<test::ScriptedTranscriber>(); };
        seams.makeSongEarTranscriber = [] { return std::make_unique<test::ScriptedTranscriber>(); };
        // A fixed answer, so the tests do not follow the power state of the machine that runs
        // them.
        seams.probePower = [] { return PowerStatus{false, u"on mains"_s}; };
        controller = std::make_unique<DetectionController>(&engine, std::move(seams));
    }

    // May be called again for a fresh dialog on the same controller. The new dialog is built
    // before the assignment destroys the old one; audioInput() resets the old one first to avoid
    // the overlap. Null means that the window did not appear in time, which callers check with
    // QVERIFY.
    DetectionSettingsDialog* open()
    {
        dialog = std::make_unique<DetectionSettingsDialog>(controller.get());
        dialog->show();
        if (!QTest::qWaitForWindowExposed(dialog.get()))
            return nullptr;
        return dialog.get();
    }

    // Null when the dialog has no child of that type and object name, or when the type does not
    // match the name.
    template <typename T>
    T* find(const QString& name) const
    {
        return dialog->findChild<T*>(name);
    }

    QPushButton* backendRow(const QString& id) const { return find<QPushButton>(u"backendRow_"_s + id); }

    // The switches are found by the settings key each carries as a property, so the lookup does
    // not depend on labels or layout. Null when no switch has the key.
    RyxSwitch* switchFor(const QString& key) const
    {
        for (RyxSwitch* toggle : dialog->findChildren<RyxSwitch*>()) {
            if (toggle->property("settingsKey").toString() == key)
                return toggle;
        }
        return nullptr;
    }

    // Clicks only when the panel is closed, so a second call leaves it open and does not toggle it
    // shut.
    void showAdvanced() const
    {
        auto* toggle = find<QToolButton>(QString::fromLatin1(DetectionSettingsDialog::kAdvancedToggle));
        if (!toggle->isChecked())
            QTest::mouseClick(toggle, Qt::LeftButton);
    }
};

// A missing key reads as 0.0, so a comparison with 0.0 cannot by itself tell "stored zero" from
// "not stored".
double stored(const QString& key)
{
    return QSettings().value(key).toDouble();
}

// Presses and releases the mouse on the slider's handle, as a drag that ends in place.
void pressHandle(QSlider* slider)
{
    // Aimed at the handle, since a press on the groove would move the slider. The value stays the
    // same and what remains is the release, which is the event that reloads.
    const QRect handle = ryx::test::sliderHandleRect(slider);
    QTest::mousePress(slider, Qt::LeftButton, {}, handle.center());
    QTest::mouseRelease(slider, Qt::LeftButton, {}, handle.center());
}

// Steps a closed drop-down list to the index with arrow keys, one selection change a key.
void stepTo(QComboBox* box, int index)
{
    // The index must be one the list can reach by arrow keys, because the loops end only when it
    // is current. Every step on the way is a change of its own, so each item passed sets off the
    // dialog's handling.
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

// Opens the list's popup and clicks the item, one selection change.
void choose(QComboBox* box, int index)
{
    // For tests that count reloads: a click in the popup goes straight to the item, without the
    // changes in between that stepTo() causes.
    box->showPopup();
    QAbstractItemView* view = box->view();
    // The popup ignores the release of the click that opened it for a double-click interval.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex item = box->model()->index(index, 0);
    // Brings the item into view first; otherwise its rectangle could lie outside the viewport and
    // the click would miss it.
    view->scrollTo(item);
    // visualRect() is in viewport coordinates, so the click goes to the viewport and not to the
    // view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
}

// Makes the keyring's callback look like a plain call: it starts the request, runs the event loop
// until the answer arrives and returns its status. With no answer in ten seconds the status is
// still Unavailable, so the caller's comparison with Ok fails.
SecretStore::Status writeSecret(const QString& secret, bool remove = false)
{
    SecretStore::Status status = SecretStore::Status::Unavailable;
    bool done = false;
    QObject context;
    const auto report = [&](const SecretStore::Result& result) {
        status = result.status;
        done = true;
    };
    if (remove)
        SecretStore::remove(DeepgramTranscriber::keySecretName(), &context, report);
    else
        SecretStore::write(DeepgramTranscriber::keySecretName(), secret, &context, report);
    // Runs the event loop while waiting, which lets an answer that is delivered through it arrive.
    QTest::qWaitFor([&] { return done; }, 10000);
    return status;
}

// Stands in for the system file browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls the handler by name, so this has to stay a slot that takes one QUrl,
    // and its name has to match the string given to setUrlHandler().
    void open(const QUrl& url) { opened << url; }
};

} // namespace

// Each test builds its own Rig, or a bare dialog, on settings that init() has emptied. Stored
// values can therefore be checked exactly, while reloads are checked as differences in the log
// count.
class SettingsDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row. It also drops the small machine that languageChange() installs
    // and leaves behind.
    void init()
    {
        clearDetectionSettings();
        setMachineProbeSource({});
    }

    // Opening stores each threshold at the slider's quantised value, the same again at the
    // next opening; keys store at once without a reload, a release of the handle reloads.
    void thresholds()
    {
        // One slider with the settings key it writes, the position it opens at, the value stored
        // for that position and the text beside it.
        struct Row {
            const char* slider;
            const char* key;
            int position;
            double value;
            QString shown;
        };
        // A position is turned into a value: 120 steps of 0.00005 are 0.006, 399 steps of 0.0001
        // are 0.0399, and 0.2 + 0.7 * 428 / 1000 is 0.4996. The labels round these, so 0.0399
        // reads "0.040" and 0.4996 reads "50%".
        const Row rows[] = {
            {"silenceFloorSlider", "detection/silenceFloor", 120, 0.006, u"0.0060"_s},
            {"bypassCeilingSlider", "detection/bypassCeiling", 399, 0.0399, u"0.040"_s},
            {"minMatchConfidenceSlider", "detection/minMatchConfidence", 428, 0.4996, u"50%"_s},
        };
        Rig rig;
        // The second opening starts from the values the first one stored. If reading back lost a
        // step, 0.4996 would come out as position 427, and the threshold would creep down each
        // time the dialog is opened.
        for (int opening = 0; opening < 2; ++opening) {
            const int before = backendLines();
            QVERIFY(rig.open());
            // Opening writes the thresholds, yet it must not make the controller reload.
            QCOMPARE(backendLines(), before);
            for (const Row& row : rows) {
                const QString name = QString::fromLatin1(row.slider);
                auto* slider = rig.find<QSlider>(name);
                QVERIFY2(slider, row.slider);
                QCOMPARE(slider->value(), row.position);
                QCOMPARE(stored(QString::fromLatin1(row.key)), row.value);
                QCOMPARE(rig.find<QLabel>(name + u"Value"_s)->text(), row.shown);
            }
            QVERIFY(!rig.find<QWidget>(QString::fromLatin1(DetectionSettingsDialog::kAdvancedPanel))->isVisible());
            QTest::mouseClick(rig.find<QPushButton>(QString::fromLatin1(DetectionSettingsDialog::kDoneButton)),
                              Qt::LeftButton);
            // The dialog object is still owned by the rig after it closes, so its result can be
            // read.
            QCOMPARE(rig.dialog->result(), int(QDialog::Accepted));
        }

        QVERIFY(rig.open());
        rig.showAdvanced();
        auto* toggle = rig.find<QToolButton>(QString::fromLatin1(DetectionSettingsDialog::kAdvancedToggle));
        QCOMPARE(toggle->arrowType(), Qt::DownArrow);
        QVERIFY(rig.find<QWidget>(QString::fromLatin1(DetectionSettingsDialog::kAdvancedPanel))->isVisible());
        auto* confidence = rig.find<QSlider>(u"minMatchConfidenceSlider"_s);
        const int before = backendLines();
        // Keys act on the slider once it has the focus.
        confidence->setFocus();
        QTest::keyClick(confidence, Qt::Key_Right);
        QCOMPARE(confidence->value(), 429);
        // Position 429 gives 0.5003, one step of 0.0007 above the value it opened with.
        QCOMPARE(stored(u"detection/minMatchConfidence"_s), 0.2 + 0.7 * 429 / 1000.0);
        QTest::keyClick(confidence, Qt::Key_PageUp);
        // The size of a page step is not fixed here; the expected value is worked out from
        // wherever the slider landed.
        QCOMPARE(stored(u"detection/minMatchConfidence"_s), 0.2 + 0.7 * confidence->value() / 1000.0);
        // Two key steps stored two values and caused no reload.
        QCOMPARE(backendLines(), before);
        pressHandle(confidence);
        // The release reloads even though the press did not change the value.
        QCOMPARE(backendLines(), before + 1);
        QTest::mouseClick(toggle, Qt::LeftButton);
        QCOMPARE(toggle->arrowType(), Qt::RightArrow);
        QVERIFY(!rig.find<QWidget>(QString::fromLatin1(DetectionSettingsDialog::kAdvancedPanel))->isVisible());
    }

    // Stored values beyond the slider's range go to its nearest end, and the dialog writes that
    // back: 3.0 becomes position 1000 and 0.05, and -1.0 becomes position 0 and 0.0.
    void thresholdsOutOfRange()
    {
        QSettings().setValue(u"detection/silenceFloor"_s, 3.0);
        QSettings().setValue(u"detection/bypassCeiling"_s, -1.0);
        Rig rig;
        QVERIFY(rig.open());
        QCOMPARE(rig.find<QSlider>(u"silenceFloorSlider"_s)->value(), 1000);
        QCOMPARE(stored(u"detection/silenceFloor"_s), 0.05);
        QCOMPARE(rig.find<QSlider>(u"bypassCeilingSlider"_s)->value(), 0);
        QCOMPARE(stored(u"detection/bypassCeiling"_s), 0.0);
    }

    void sections_data()
    {
        QTest::addColumn<QVariant>("backend"); // invalid: not stored
        QTest::addColumn<QString>("checked");  // empty: no row
        QTest::addColumn<bool>("model");
        QTest::addColumn<bool>("deepgram");
        QTest::addColumn<bool>("audio");
        QTest::newRow("absent") << QVariant() << u"whisperkit"_s << true << false << true;
        QTest::newRow("stub") << QVariant(u"stub"_s) << u"stub"_s << false << false << false;
        QTest::newRow("whisperkit") << QVariant(u"whisperkit"_s) << u"whisperkit"_s << true << false << true;
        QTest::newRow("deepgram") << QVariant(u"deepgram"_s) << u"deepgram"_s << false << true << true;
        // A backend the dialog does not know checks no row, but the sections shown are those of
        // "whisperkit".
        QTest::newRow("unknown") << QVariant(u"vosk"_s) << QString() << true << false << true;
    }

    // Each stored backend checks its row and shows its sections; nothing is written until a
    // row is clicked, and a click on the checked row writes and reloads again.
    void sections()
    {
        QFETCH(QVariant, backend);
        QFETCH(QString, checked);
        QFETCH(bool, model);
        QFETCH(bool, deepgram);
        QFETCH(bool, audio);
        // For the invalid case the key stays absent, which differs from storing an empty value.
        if (backend.isValid())
            QSettings().setValue(u"detection/backend"_s, backend);
        Rig rig;
        QVERIFY(rig.open());
        const auto visible = [&](const char* name) { return rig.find<QWidget>(QString::fromLatin1(name))->isVisible(); };
        // Compares the whole visible state. An empty row name matches no id, so then all three
        // buttons must be unchecked. A failed comparison leaves this lambda, not the test.
        const auto check = [&](const QString& row, bool m, bool d, bool a) {
            for (const QString id : {u"stub"_s, u"whisperkit"_s, u"deepgram"_s})
                QCOMPARE(rig.backendRow(id)->isChecked(), id == row);
            QCOMPARE(rig.dialog->modelSection()->isVisible(), m);
            QCOMPARE(visible(DetectionSettingsDialog::kDeepgramSection), d);
            QCOMPARE(visible(DetectionSettingsDialog::kAudioInputSection), a);
            QVERIFY(visible(DetectionSettingsDialog::kBackendSection));
            QVERIFY(visible("languageSection"));
            QVERIFY(visible("songBankSection"));
            QVERIFY(visible("diagnosticsSection"));
        };
        check(checked, model, deepgram, audio);
        // Holds for the absent case too: both sides are invalid, so opening has not stored a
        // default.
        QCOMPARE(QSettings().value(u"detection/backend"_s), backend);

        const int before = backendLines();
        // The unknown backend has no row of its own to click, so "whisperkit" is used as the first
        // click.
        const QString row = checked.isEmpty() ? u"whisperkit"_s : checked;
        QTest::mouseClick(rig.backendRow(row), Qt::LeftButton);
        QCOMPARE(QSettings().value(u"detection/backend"_s).toString(), row);
        QCOMPARE(backendLines(), before + 1);
        // From here on the expected sections follow from the clicked row: the model for
        // "whisperkit", the cloud section for "deepgram", and the audio input for either but not
        // for "stub".
        check(row, row == u"whisperkit"_s, row == u"deepgram"_s, row != u"stub"_s);

        // Always a different row from the first and never "whisperkit", which is why the model
        // section is expected to be hidden below.
        const QString other = row == u"stub"_s ? u"deepgram"_s : u"stub"_s;
        QTest::mouseClick(rig.backendRow(other), Qt::LeftButton);
        QCOMPARE(QSettings().value(u"detection/backend"_s).toString(), other);
        QCOMPARE(backendLines(), before + 2);
        check(other, false, other == u"deepgram"_s, other != u"stub"_s);
    }

    // The fallback is what a switch shows while its key is not stored. The last column says
    // whether a toggle makes the controller reload.
    void switches_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("fallback");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("acoustic id") << u"detection/acousticId"_s << true << false;
        QTest::newRow("command toast") << u"detection/voiceCommandToast"_s << true << false;
        QTest::newRow("spoken verse nav") << u"detection/spokenVerseNav"_s << false << false;
        QTest::newRow("online song id") << u"detection/onlineSongID"_s << true << false;
        QTest::newRow("auto program") << u"detection/autoProgramBibleRegex"_s << false << false;
        QTest::newRow("diagnostics") << u"detection/diagnostics"_s << false << false;
        QTest::newRow("vad") << u"detection/vadEnabled"_s << true << true;
    }

    // Each switch starts at its default and writes its key on every toggle; only the
    // voice-activity switch reloads. A stored value is what the switch starts at.
    void switches()
    {
        QFETCH(QString, key);
        QFETCH(bool, fallback);
        QFETCH(bool, reloads);
        {
            Rig rig;
            QVERIFY(rig.open());
            // Opened whatever the key, so that a switch inside the panel can take the clicks.
            rig.showAdvanced();
            RyxSwitch* toggle = rig.switchFor(key);
            QVERIFY(toggle);
            QCOMPARE(toggle->isChecked(), fallback);
            // The default is shown but not stored; the key first appears with a click.
            QVERIFY(!QSettings().contains(key));
            const int before = backendLines();
            QTest::mouseClick(toggle, Qt::LeftButton);
            QCOMPARE(QSettings().value(key), QVariant(!fallback));
            QTest::mouseClick(toggle, Qt::LeftButton);
            QCOMPARE(QSettings().value(key), QVariant(fallback));
            // Two toggles were made, so a switch that reloads adds two lines and the others none.
            QCOMPARE(backendLines(), before + (reloads ? 2 : 0));
        }
        // The opposite of the default, so the new dialog can pass only by reading the stored
        // value. The first rig ended with its block.
        QSettings().setValue(key, !fallback);
        Rig rig;
        QVERIFY(rig.open());
        QCOMPARE(rig.switchFor(key)->isChecked(), !fallback);
    }

    // Without a controller every control still writes; nothing reloads.
    void withoutController()
    {
        const int before = backendLines();
        // A null controller is allowed: the dialog still has to open and store its thresholds.
        DetectionSettingsDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(stored(u"detection/silenceFloor"_s), 0.006);
        QTest::mouseClick(dialog.findChild<QPushButton*>(u"backendRow_stub"_s), Qt::LeftButton);
        QCOMPARE(QSettings().value(u"detection/backend"_s).toString(), u"stub"_s);
        // Index 1 is one arrow key from the default entry, so this causes a single change.
        stepTo(dialog.findChild<QComboBox*>(QString::fromLatin1(DetectionSettingsDialog::kLanguageList)), 1);
        QCOMPARE(QSettings().value(u"detection/language"_s).toString(), u"auto"_s);
        QCOMPARE(backendLines(), before);
    }

    // English twice, then the table's languages in code order under their own names.
    void languageList()
    {
        Rig rig;
        QVERIFY(rig.open());
        auto* list = rig.find<QComboBox>(QString::fromLatin1(DetectionSettingsDialog::kLanguageList));
        const QStringList codes = supportedLanguageCodes();
        QCOMPARE(codes.size(), 30);
        // Two entries of the list's own, the default and "auto", come before the 30 codes.
        QCOMPARE(list->count(), 32);
        QCOMPARE(list->itemText(0), u"English (default)"_s);
        // The default carries an empty code, which is what a choice of it stores.
        QCOMPARE(list->itemData(0).toString(), QString());
        QCOMPARE(list->itemText(1), u"Auto (multilingual)"_s);
        QCOMPARE(list->itemData(1).toString(), u"auto"_s);
        // The sorted copy is compared with the table itself, so the table has to be in order
        // already; the list shows it as it stands.
        QStringList sorted = codes;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(codes, sorted);
        for (int i = 0; i < codes.size(); ++i) {
            // Shifted by two for the entries at the top: code 0 is item 2.
            QCOMPARE(list->itemData(i + 2).toString(), codes.at(i));
            QCOMPARE(list->itemText(i + 2), languageNativeName(codes.at(i)));
        }
        QCOMPARE(list->itemText(2 + int(codes.indexOf(u"zh-tw"_s))), u"中文 (繁體)"_s);
        QCOMPARE(list->itemText(2 + int(codes.indexOf(u"yo"_s))), u"Yorùbá"_s);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(rig.find<QLabel>(QString::fromLatin1(DetectionSettingsDialog::kLanguageHint))->text(), kGenericHint);
        // Showing the default must not store it.
        QVERIFY(!QSettings().contains(u"detection/language"_s));
    }

    // The last columns give the model expected after the change and the number of reloads: one for
    // the language, and one more if the model path moved with it. "auto" to "yo" moves from Base
    // to Turbo, hence 2; "en" to the default stays on Base, hence 1.
    void languageChange_data()
    {
        QTest::addColumn<QVariant>("from"); // invalid: not stored
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("modelAfter"); // the file name the model path points at
        QTest::addColumn<int>("reloads");
        QTest::addColumn<QString>("hint");
        // The machine cannot run Turbo: Base for ordinary languages, Turbo where Base fails.
        QTest::newRow("default to English") << QVariant() << u"en"_s << u"ggml-base.bin"_s << 1 << kGenericHint;
        QTest::newRow("English to default") << QVariant(u"en"_s) << QString() << u"ggml-base.bin"_s << 1 << kGenericHint;
        QTest::newRow("default to auto") << QVariant() << u"auto"_s << u"ggml-base.bin"_s << 1 << kAutoHint;
        QTest::newRow("auto to Yoruba") << QVariant(u"auto"_s) << u"yo"_s << u"ggml-large-v3-turbo.bin"_s << 2
                                        << kGenericHint;
        QTest::newRow("Yoruba to auto") << QVariant(u"yo"_s) << u"auto"_s << u"ggml-base.bin"_s << 2 << kAutoHint;
    }

    // A change writes the value, reloads, reconciles the model (a second reload only when the
    // path moved), refreshes the model section and sets the hint.
    void languageChange()
    {
        QFETCH(QVariant, from);
        QFETCH(QString, to);
        QFETCH(QString, modelAfter);
        QFETCH(int, reloads);
        QFETCH(QString, hint);
        QTemporaryDir shipped;
        QVERIFY(shipped.isValid());
        for (const QString name : {u"ggml-base.bin"_s, u"ggml-large-v3-turbo.bin"_s})
            QVERIFY(writeFile(shipped.filePath(name)));
        // Folders, machine and language must all be in place before reconcileDetectionModel() is
        // called, because they decide which model it picks.
        setShippedModelRoots({shipped.path()});
        // 8 GiB, written as 8 shifted by 30 bits, and 8 threads. The ull suffix keeps the shift in
        // 64 bits, since the result does not fit in 32.
        setMachineProbeSource([] { return MachineProbe{8ull << 30, 8, true}; });
        if (from.isValid())
            QSettings().setValue(u"detection/language"_s, from);
        // Settles the model path for the starting language. Otherwise the path could still be
        // unset when the language changes, and the first move would add a reload that is not due
        // to the change.
        reconcileDetectionModel();

        Rig rig;
        QVERIFY(rig.open());
        auto* list = rig.find<QComboBox>(QString::fromLatin1(DetectionSettingsDialog::kLanguageList));
        // An invalid start reads as an empty string, which is the code of the default entry.
        QCOMPARE(list->currentData().toString(), from.toString());
        const int target = list->findData(to);
        QVERIFY(target >= 0);
        const int before = backendLines();
        // Clicked in the popup and not stepped to by keys, since each language passed on the way
        // would store and reload as well.
        choose(list, target);
        QCOMPARE(list->currentIndex(), target);
        QCOMPARE(QSettings().value(u"detection/language"_s), QVariant(to));
        // Going back to the default stores an empty code; the key is not removed.
        QVERIFY(QSettings().contains(u"detection/language"_s));
        QCOMPARE(QFileInfo(QSettings().value(u"detection/modelPath"_s).toString()).fileName(), modelAfter);
        QCOMPARE(backendLines(), before + reloads);
        QCOMPARE(rig.find<QLabel>(QString::fromLatin1(DetectionSettingsDialog::kLanguageHint))->text(), hint);
        // The section shows what a section built now shows.
        DetectionModelSection fresh(nullptr);
        for (const char* name : {DetectionModelSection::kNoteName, DetectionModelSection::kStatusName,
                                 DetectionModelSection::kPathName}) {
            auto* shown = rig.dialog->modelSection()->findChild<QLabel*>(QString::fromLatin1(name));
            auto* expected = fresh.findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(shown && expected, name);
            // Texts are compared and not visibility, because the fresh section is never shown and
            // its labels would all count as hidden.
            QCOMPARE(shown->text(), expected->text());
        }
        // The folder is deleted when this test ends, so it must not stay on the list of places to
        // search.
        setShippedModelRoots({});
    }

    // The server's inputs by description, the default marked; a choice writes its id and
    // reloads; a stored input that is gone shows "System default" and stays stored.
    void audioInput()
    {
        // Adds an input of the test's own, so there is one with a known id to look for whatever
        // else the server offers.
        test::PulseSinks devices;
        const QString id = u"kelvane_settings_mic"_s;
        devices.plugSource(id);
        // The new input reaches Qt's device list some time after it is plugged in, so the test
        // waits up to five seconds. The dialog is opened afterwards and can then list it.
        QVERIFY(QTest::qWaitFor(
            [&] {
                for (const QAudioDevice& device : QMediaDevices::audioInputs()) {
                    if (device.id() == id.toUtf8())
                        return true;
                }
                return false;
            },
            5000));

        Rig rig;
        QVERIFY(rig.open());
        auto* list = rig.find<QComboBox>(QString::fromLatin1(DetectionSettingsDialog::kAudioInputList));
        const QList<QAudioDevice> inputs = QMediaDevices::audioInputs();
        const QByteArray defaultId = QMediaDevices::defaultAudioInput().id();
        // One more than the inputs, for "System default" at the top, so input i is item i + 1.
        QCOMPARE(list->count(), inputs.size() + 1);
        QCOMPARE(list->itemText(0), u"System default"_s);
        QCOMPARE(list->itemData(0).toString(), QString());
        int ours = -1;
        int defaults = 0;
        for (int i = 0; i < inputs.size(); ++i) {
            // With no default input the id is empty, and the check after the loop then expects no
            // mark at all.
            const bool isDefault = inputs.at(i).id() == defaultId;
            defaults += isDefault;
            QCOMPARE(list->itemText(i + 1), inputs.at(i).description() + (isDefault ? u"  · default"_s : QString()));
            QCOMPARE(list->itemData(i + 1).toString(), QString::fromUtf8(inputs.at(i).id()));
            if (inputs.at(i).id() == id.toUtf8())
                ours = i + 1;
        }
        QCOMPARE(defaults, defaultId.isEmpty() ? 0 : 1);
        // Still -1 if the input was not in the list; 0 would be "System default".
        QVERIFY(ours > 0);
        QCOMPARE(list->currentIndex(), 0);
        QVERIFY(!QSettings().contains(u"detection/audioInputId"_s));

        const int before = backendLines();
        choose(list, ours);
        QCOMPARE(list->currentIndex(), ours);
        QCOMPARE(QSettings().value(u"detection/audioInputId"_s).toString(), id);
        QCOMPARE(backendLines(), before + 1);
        // Destroyed before the next opening, so that the new dialog is built from the stored id
        // while no other dialog exists.
        rig.dialog.reset();

        QVERIFY(rig.open());
        QCOMPARE(rig.find<QComboBox>(QString::fromLatin1(DetectionSettingsDialog::kAudioInputList))->currentIndex(),
                 ours);
        rig.dialog.reset();

        // An id that no input has, as if the microphone had been pulled out since it was chosen.
        QSettings().setValue(u"detection/audioInputId"_s, u"unplugged_mic"_s);
        QVERIFY(rig.open());
        list = rig.find<QComboBox>(QString::fromLatin1(DetectionSettingsDialog::kAudioInputList));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->currentText(), u"System default"_s);
        // Falling back to "System default" on screen must not overwrite the operator's choice.
        QCOMPARE(QSettings().value(u"detection/audioInputId"_s).toString(), u"unplugged_mic"_s);
    }

    // Either source is enough by itself. A key made of spaces, or a plain setting of a dash
    // between spaces, counts as none.
    void cloudStatus_data()
    {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("key"); // in the keyring; empty: none
        QTest::addColumn<QString>("plainKey");
        QTest::addColumn<bool>("ready");
        QTest::newRow("token") << u"access-token"_s << QString() << QString() << true;
        QTest::newRow("key") << QString() << u"dg-key"_s << QString() << true;
        QTest::newRow("token and key") << u"access-token"_s << u"dg-key"_s << QString() << true;
        QTest::newRow("neither") << QString() << QString() << QString() << false;
        QTest::newRow("blank key") << QString() << u"   "_s << QString() << false;
        // The engine would move it into the keychain and use it, so the dialog does too.
        QTest::newRow("plain setting only") << QString() << QString() << u"dg-key"_s << true;
        QTest::newRow("blank plain setting") << QString() << QString() << u"  -  "_s << false;
    }

    void cloudStatus()
    {
        QFETCH(QString, token);
        QFETCH(QString, key);
        QFETCH(QString, plainKey);
        QFETCH(bool, ready);
        // Puts the keyring into the state the row asks for, and removes the key when there is
        // none: init() clears only settings, so a key from the row before would still be there.
        QCOMPARE(key.isEmpty() ? writeSecret({}, true) : writeSecret(key), SecretStore::Status::Ok);
        if (!plainKey.isEmpty())
            QSettings().setValue(u"detection/deepgramApiKey"_s, plainKey);
        if (!token.isEmpty())
            AccountSession::instance().setSignedIn(u"operator@example.org"_s, token);
        // The cloud section is visible for this backend alone, and the status text inside it has
        // to be visible.
        QSettings().setValue(u"detection/backend"_s, u"deepgram"_s);
        Rig rig;
        QVERIFY(rig.open());
        auto* text = rig.find<QLabel>(QString::fromLatin1(DetectionSettingsDialog::kCloudStatusText));
        QVERIFY(text->isVisible());
        // The keyring answers a moment later; wait past it either way.
        QTest::qWait(300);
        // Retries until the text fits. The wait before it matters for the rows that are not ready:
        // they could match at once, before a late answer had the chance to change the text
        // wrongly.
        QTRY_COMPARE(text->text(), ready ? kReady : kNotReady);
        // The amber colour goes with the sign-in text and must be gone when the service is ready.
        QCOMPARE(text->styleSheet().contains(u"#f59e0b"_s), !ready);
        // A usable plain setting is moved and not copied, so its key must have left the settings.
        if (!plainKey.isEmpty() && ready)
            QVERIFY(!QSettings().contains(u"detection/deepgramApiKey"_s));
        // The session is one object for the whole process; left signed in, it would make the rows
        // after this one ready.
        AccountSession::instance().signOut();
    }

    // "Reveal" makes the application data folder and opens it; the switch beside it only writes.
    void revealDiagnostics()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Removed first, so that the folder check below shows that it was made again.
        QDir(folder).removeRecursively();
        UrlCatcher catcher;
        // Takes over "file" addresses for the time of the click, so no real file browser opens and
        // the address can be compared.
        QDesktopServices::setUrlHandler(u"file"_s, &catcher, "open");
        Rig rig;
        QVERIFY(rig.open());
        auto* reveal = rig.find<QPushButton>(u"revealDiagnostics"_s);
        QVERIFY(reveal);
        const int before = backendLines();
        QTest::mouseClick(reveal, Qt::LeftButton);
        // Taken back before the catcher goes out of scope, since the handler is a pointer to it.
        QDesktopServices::unsetUrlHandler(u"file"_s);
        // Exactly one address, the folder itself and not the log file in it.
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(backendLines(), before);
        // Some label has to show the full path of the diagnostics log in the platform's own
        // notation.
        bool shown = false;
        for (QLabel* label : rig.dialog->findChildren<QLabel*>())
            shown = shown || label->text() == QDir::toNativeSeparators(QDir(folder).filePath(u"detection-diag.log"_s));
        QVERIFY(shown);
    }

    // The licences button opens the notices modally over the dialog; Done closes them.
    void licenses()
    {
        Rig rig;
        QVERIFY(rig.open());
        auto* button = rig.find<QPushButton>(u"openSourceLicenses"_s);
        QVERIFY(button);
        // In a QDialog a default or auto-default button can be pressed by Enter, which would open
        // the licences by accident.
        QVERIFY(!button->isDefault() && !button->autoDefault());
        QString title;
        QString text;
        bool readOnly = false;
        QWidget* parent = nullptr;
        // Queued before the click because the click does not return while the modal dialog is
        // open; this runs inside that dialog's event loop. It copies what it sees into the locals
        // above and then closes the dialog, which lets the click return.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<OpenSourceLicensesDialog*>(QApplication::activeModalWidget()));
            auto* notices = qobject_cast<OpenSourceLicensesDialog*>(QApplication::activeModalWidget());
            title = notices->windowTitle();
            text = notices->textView()->toPlainText();
            readOnly = notices->textView()->isReadOnly();
            parent = notices->parentWidget();
            // Without this click the modal loop, and with it the test, would not go on.
            QTest::mouseClick(notices->findChild<QPushButton*>(u"licensesDone"_s), Qt::LeftButton);
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(title, u"Open Source Licenses"_s);
        QCOMPARE(parent, rig.dialog.get());
        QVERIFY(readOnly);
        QFile resource(u":/licenses/OpenSourceLicenses.txt"_s);
        QVERIFY(resource.open(QIODevice::ReadOnly));
        QCOMPARE(text, QString::fromUtf8(resource.readAll()));
        // Two empty texts would pass the comparison above; this makes sure that there is content.
        QVERIFY(text.contains(u"Qt"_s));
        QVERIFY(rig.dialog->isVisible());
        // The notices have closed and left no modal window behind, while the settings dialog stays
        // open.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The sections scroll over the dialog's own dark background, not the window colour.
    void background()
    {
        Rig rig;
        QVERIFY(rig.open());
        auto* content = rig.find<QWidget>(u"detectionSettingsContent"_s);
        QVERIFY(content);
        const QImage image = rig.dialog->grab().toImage();
        // The picture is in device pixels and widget positions are not: at a ratio of 2 the point
        // (6, 40) is pixel (12, 80).
        const qreal ratio = image.devicePixelRatio();
        // Inside the content's left margin, beside the first section.
        const QPoint margin = content->mapTo(rig.dialog.get(), QPoint(6, 40));
        // Read from a picture of the whole dialog, so a content area or scroll area that painted
        // the window colour over the dark background would show here.
        QCOMPARE(image.pixelColor((margin * ratio)).name(), u"#0f0f0f"_s);
    }

    void missingNotices()
    {
        // A resource that cannot be read gives a message to show, not an empty text.
        QCOMPARE(OpenSourceLicensesDialog::noticesText(u":/licenses/NoSuchFile.txt"_s),
                 u"The licence notices are missing from this copy of Kelvane — reinstall it to restore them."_s);
    }

    // Escape and the close button reject, Done accepts; each only closes.
    void closing()
    {
        Rig rig;
        QVERIFY(rig.open());
        // Waits for the song bank card to finish its work, so the key press meets an idle dialog.
        QTRY_VERIFY(!rig.dialog->songBankCard()->isBusy());
        QTest::keyClick(rig.dialog.get(), Qt::Key_Escape);
        QVERIFY(!rig.dialog->isVisible());
        QCOMPARE(rig.dialog->result(), int(QDialog::Rejected));
        QVERIFY(rig.open());
        QTRY_VERIFY(!rig.dialog->songBankCard()->isBusy());
        // close() returns true only if the dialog accepted the request; it counts as a rejection,
        // like Escape.
        QVERIFY(rig.dialog->close());
        QCOMPARE(rig.dialog->result(), int(QDialog::Rejected));
    }
};

// Takes the application class as well, since the dialogs need a QApplication. The moc file follows
// because both QObject classes here are declared in this source file.
KELVANE_PULSE_TEST_MAIN_WITH(QApplication, SettingsDialogTest)

#include "tst_settingsdialog.moc"
