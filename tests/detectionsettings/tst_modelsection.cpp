// The detection model section: which rows exist and which is checked, the status, path and
// note lines for stored settings over model files in a scratch shipped folder and the test
// home's extras, and what a click on a row or "Choose file…" writes and reloads, on a real
// detection controller whose reloads are counted by its backend log lines.
#include "detection/DetectionController.h"
#include "detection/ScriptedTranscriber.h"
#include "detectionsettings/DetectionModelSection.h"
#include "engine/KelvaneEngine.h"
#include "speech/models/MachineProbe.h"
#include "speech/models/SpeechModels.h"

#include "common/DialogDriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// Row titles as shown() must read them: the first label with text in each row. A change of wording
// in the section has to be repeated here.
const QString kAuto = u"Automatic (recommended)"_s;
const QString kTurboTitle = u"Large v3 Turbo — Multilingual"_s;
const QString kBaseTitle = u"Base — Multilingual"_s;
// Bare file names; the tests put a place such as "shipped:" in front, and Places::resolve() turns
// the pair into a real path.
const QString kTurbo = u"ggml-large-v3-turbo.bin"_s;
const QString kBase = u"ggml-base.bin"_s;

const QString kIncluded = u"Using an included model."_s;
const QString kNoModel = u"No detection model found. Reinstall Kelvane, or choose a model file."_s;
// Expected on the path line, not the status line, and the table pairs it with kNoModel. It holds
// no colon, so shownForSettings() compares it as written instead of resolving it as a place.
const QString kNeedsModel = u"On-device transcription needs a model."_s;
// Takes the place of the file name or kIncluded on the status line when an English-only file is
// stored with a language that is not English, "auto" included.
const QString kEnglishOnly = u"This model is English-only — switch to Base — Multilingual (or download a larger "
                             "multilingual model) for the language you chose."_s;

// The notes rank in the order the table pins: the language's own need for Turbo first, then the
// record of falling behind, then what the machine can run.
const QString kNoteTurboMissing = u"This language needs Large v3 Turbo, which is missing from this installation. "
                                  "Reinstall Kelvane to get it back."_s;
const QString kNoteTurboForLanguage = u"Large v3 Turbo is used for this language, whatever the PC: Base cannot "
                                      "transcribe it usefully, and a slow transcript beats a wrong one."_s;
const QString kNoteFellBehind = u"This PC fell behind with Large v3 Turbo during a service, so Kelvane moved it to the "
                                "faster model. You can still choose Turbo above."_s;
const QString kNoteTurboHere = u"Kelvane uses Large v3 Turbo on this PC: on recorded choirs it found the right song far "
                               "more often than Base, and it is the most accurate model for every language. If it "
                               "falls behind during a service, Kelvane switches to Base by itself."_s;
const QString kNoteBaseHere = u"Kelvane uses Base on this PC: Large v3 Turbo needs at least 16 GB of memory and 16 "
                              "processor threads to keep up with a live service. You can still choose Turbo above."_s;

// The folder depends on the organisation and application names, so call this after initTestCase()
// has set them; before that it would name another place.
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Makes the parent folders first, because QFile::open() does not. True means the file opened and
// took all four bytes. The content is no real model, so tests can build on a file's name and place
// but not on loading it.
bool writeFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write("ggml") == 4;
}

// Counts the marker in the whole log, and a log that does not exist yet counts as 0. Tests compare
// a count taken before a click with one taken after it, so lines written while the controller was
// being built do not matter.
int backendLines()
{
    QFile file(appData() + u"/detection.log"_s);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return int(file.readAll().count("backend: setting="));
}

// The two machines lie on either side of the bar kNoteBaseHere states, 16 GB and 16 threads: 32
// GiB with 24, or 8 GiB with 8. The third value is the same for both, so it cannot explain a
// difference. The unit is 64-bit because 32 GiB, 34359738368 bytes, does not fit in 32 bits.
MachineProbe machine(bool capable)
{
    constexpr quint64 gib = 1024ull * 1024 * 1024;
    return capable ? MachineProbe{32 * gib, 24, true} : MachineProbe{8 * gib, 8, true};
}

// A stored or chosen path named by where its file is: "shipped:<name>" in the shipped
// models folder, "extras:<name>" where a download of that model goes, "outside:<name>" in a
// folder no lookup searches, anything else as written.
struct Places {
    QString shipped;
    QString outside;

    // With files in the scratch folder, "shipped:ggml-base.bin" becomes <shipped>/ggml-base.bin.
    // Nothing is checked or created here, so a place may name a file that does not exist, which
    // the "has gone" rows use.
    QString resolve(const QString& named) const
    {
        // Everything after the first colon. Text without a colon gives an empty name, which does
        // no harm because the last return uses the text as it came.
        const QString name = named.section(u':', 1);
        if (named.startsWith(u"shipped:"_s))
            return shipped + u'/' + name;
        if (named.startsWith(u"extras:"_s)) {
            // Each download has a folder of its own, named after the file:
            // "ggml-large-v3-turbo.bin" loses its last suffix and becomes
            // "whisper-large-v3-turbo". A name with an inner dot keeps it, so "ggml-base.en.bin"
            // would give "whisper-base.en".
            const QString folder = QFileInfo(name).completeBaseName().replace(u"ggml-"_s, u"whisper-"_s);
            return appData() + u"/Extras/"_s + folder + u'/' + name;
        }
        if (named.startsWith(u"outside:"_s))
            return outside + u'/' + name;
        // Absolute paths and the empty string pass through unchanged; the row with "/../models/./"
        // in its path needs this, as tidying it here would spoil the case.
        return named;
    }
};

// Plain copies of what the widgets said at one moment, so a snapshot stays valid after a click
// changes the section.
struct Shown {
    QStringList titles;
    QList<int> checked;   // rows checked, by their "dotIdx"
    // Kept apart from the checked rows so that a button that is checked but not painted as such,
    // or the reverse, fails the comparison.
    QList<int> dotted;    // rows whose indicator shows the accent dot
    // Empty when the status line is hidden, as with the two below.
    QString status;
    QString path;         // empty when the path line is hidden
    QString note;         // empty when the note line is hidden
};

// What the section shows, read from its widgets as a person would see them.
Shown shown(DetectionModelSection& section)
{
    Shown s;
    QList<QPushButton*> rows;
    // The search also returns "Choose file…"; the "hasDot" property tells the model rows from
    // other buttons.
    for (QPushButton* button : section.findChildren<QPushButton*>())
        if (button->property("hasDot").toBool())
            rows << button;
    // findChildren() follows the object tree, which need not be the order of the rows, so the
    // titles are put in "dotIdx" order before they are compared.
    std::sort(rows.begin(), rows.end(), [](QPushButton* a, QPushButton* b) {
        return a->property("dotIdx").toInt() < b->property("dotIdx").toInt();
    });
    for (QPushButton* row : rows) {
        const int index = row->property("dotIdx").toInt();
        QStringList texts;
        // Labels without text, such as one that holds just a picture, are skipped so that they
        // cannot be taken for the title.
        for (QLabel* label : row->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                texts << label->text();
        // value(0) gives an empty title for a row without text, which then fails the comparison
        // instead of stopping the run with an out-of-range index.
        s.titles << texts.value(0);
        if (row->isChecked())
            s.checked << index;
        // A row counts as dotted when the pixel at (8, 8) of its indicator is nearly opaque, alpha
        // above 200 of 255. This reads the painted picture, not the button's state.
        auto* dot = row->findChild<QLabel*>(u"mdot"_s);
        if (dot && dot->pixmap().toImage().pixelColor(8, 8).alpha() > 200)
            s.dotted << index;
    }
    // The three labels must exist even while hidden, because they are used below without a null
    // check.
    auto* status = section.findChild<QLabel*>(QString::fromLatin1(DetectionModelSection::kStatusName));
    auto* path = section.findChild<QLabel*>(QString::fromLatin1(DetectionModelSection::kPathName));
    auto* note = section.findChild<QLabel*>(QString::fromLatin1(DetectionModelSection::kNoteName));
    // isVisible() needs the section itself to be on screen, so shown() gives empty lines for a
    // section that was never shown; makeSection() shows it.
    s.status = status->isVisible() ? status->text() : QString();
    s.path = path->isVisible() ? path->text() : QString();
    s.note = note->isVisible() ? note->text() : QString();
    return s;
}

// The index is the row's "dotIdx": with both models installed 0 is automatic, 1 Turbo and 2 Base.
// Gives null when there is no such row, which rowClick() checks before it clicks.
QPushButton* rowAt(DetectionModelSection& section, int index)
{
    for (QPushButton* button : section.findChildren<QPushButton*>())
        if (button->property("hasDot").toBool() && button->property("dotIdx").toInt() == index)
            return button;
    return nullptr;
}

} // namespace

// Qt Test calls each private slot as a test, once for every row of its "_data" slot, with init()
// and cleanup() around each run. A test holds its section in a local variable, so the section is
// gone before cleanup() destroys the controller whose pointer it was given.
class ModelSectionTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void shownForSettings_data();
    void shownForSettings();
    void rowClick_data();
    void rowClick();
    void chooseFile_data();
    void chooseFile();
    void systemChooserCancelled();
    void chooseButtonReadsOnTheCard();

private:
    // Files at "shipped:", "extras:" and "outside:" places; settings written as given
    // ("detection/modelPath" resolved); the machine check answering `capable`.
    void arrange(const QStringList& files, const QVariantMap& settings, bool capable);
    // The caller owns the section; the engine and controller stay in the members below until
    // cleanup().
    std::unique_ptr<DetectionModelSection> makeSection(bool withController = true);

    QTemporaryDir scratch;
    Places places;
    // Declared before the controller, which is given a pointer to it: members are destroyed in
    // reverse order, so the controller goes first.
    std::unique_ptr<KelvaneEngine> engine;
    std::unique_ptr<DetectionController> controller;
};

// Runs before the "_data" slots, one of which already builds a path from places.shipped. The names
// must be set before the first QSettings() or appData(), as both take their location from them.
void ModelSectionTest::initTestCase()
{
    QCoreApplication::setOrganizationName(u"Morvath"_s);
    QCoreApplication::setApplicationName(u"Kelvane"_s);
    QVERIFY(scratch.isValid());
    places = {scratch.path() + u"/app/models"_s, scratch.path() + u"/elsewhere"_s};
}

// Starts each data row from nothing: no settings but the one below, no downloads and no log, so
// neither files nor backend lines carry over from the row before.
void ModelSectionTest::init()
{
    QSettings().clear();
    QSettings().setValue(u"detection/verseSuggestions"_s, false);
    QDir(appData()).removeRecursively();
    // This removes the scratch folder itself along with its contents, so it has to be made again
    // on the next line.
    QDir(scratch.path()).removeRecursively();
    QDir().mkpath(scratch.path());
    // The folder need not exist yet; arrange() creates it with the first shipped file, and in the
    // row without any files it stays absent.
    setShippedModelRoots({places.shipped});
}

// The controller goes before the engine it points to. The reset also matters to the next test:
// makeSection(false) passes controller.get(), which is null just because nothing is left over
// here.
void ModelSectionTest::cleanup()
{
    controller.reset();
    engine.reset();
}

// Both overrides are held outside this object, so they are taken back once the last test is done.
void ModelSectionTest::cleanupTestCase()
{
    setShippedModelRoots({});
    setMachineProbeSource({});
}

void ModelSectionTest::arrange(const QStringList& files, const QVariantMap& settings, bool capable)
{
    // QVERIFY returns from arrange() alone: a failed write marks the test as failed, but the
    // calling test still goes on.
    for (const QString& file : files)
        QVERIFY(writeFile(places.resolve(file)));
    QSettings store;
    // Just the model path goes through resolve(); other values, such as a language code, are
    // stored as given. QSettings objects on the same location share their values within a process,
    // so the section sees them at once.
    for (auto it = settings.begin(); it != settings.end(); ++it)
        store.setValue(it.key(), it.key() == u"detection/modelPath"_s ? places.resolve(it.value().toString())
                                                                        : it.value());
    // Captures by value, because the function stays installed after arrange() has returned.
    setMachineProbeSource([capable] { return machine(capable); });
}

// Built after arrange(), since the section is expected to show the settings, files and machine as
// they are when it is made.
std::unique_ptr<DetectionModelSection> ModelSectionTest::makeSection(bool withController)
{
    if (withController) {
        engine = std::make_unique<KelvaneEngine>();
        DetectionController::Seams seams;
        // The seams replace what would depend on the real machine: the transcriber is scripted and
        // the power probe always answers the same.
        seams.makeTranscriber = [] {
            auto made = std::make_unique<test::ScriptedTranscriber>();
            made->needs = false;
            return made;
        };
        seams.probePower = [] { return PowerStatus{false, u"on mains"_s}; };
        controller = std::make_unique<DetectionController>(engine.get(), seams);
    }
    // Null without a controller, in which case a click can write settings but has nothing to
    // reload.
    auto section = std::make_unique<DetectionModelSection>(controller.get());
    section->resize(560, section->sizeHint().height());
    // Needed before any reading: the labels report themselves visible only inside a shown parent.
    section->show();
    return section;
}

// Each row gives the files, the stored settings and the machine, then what shown() must read. The
// values have to follow the order of the columns.
void ModelSectionTest::shownForSettings_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<bool>("capable");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("path"); // a named place, or a text; empty: hidden
    QTest::addColumn<QString>("note");

    const QStringList both{u"shipped:"_s + kTurbo, u"shipped:"_s + kBase};
    const QStringList allRows{kAuto, kTurboTitle, kBaseTitle};
    const QString chose = u"detection/modelOperatorChose"_s;
    const QString path = u"detection/modelPath"_s;
    const QString language = u"detection/language"_s;
    const QString tooSlow = u"detection/turboTooSlow"_s;

    // The note speaks of the automatic choice for this PC, so it names Base although the
    // operator's Turbo row is the one checked.
    QTest::newRow("operator chose the installed Turbo: its row, included, no path")
        << both << QVariantMap{{chose, true}, {path, u"shipped:"_s + kTurbo}, {language, u"de"_s}} << false
        << allRows << QList<int>{1} << kIncluded << QString() << kNoteBaseHere;
    // The section shows the stored path and does not choose again: Base stays in use although the
    // note says this PC would get Turbo.
    QTest::newRow("automatic on the installed Base: only the automatic row")
        << both << QVariantMap{{path, u"shipped:"_s + kBase}, {chose, false}} << true << allRows << QList<int>{0}
        << kIncluded << QString() << kNoteTurboHere;
    // The path leaves the models folder and comes back into it, so a plain comparison of text
    // would miss the Base row.
    QTest::newRow("the stored path written another way still matches its row")
        << both << QVariantMap{{chose, true}, {path, places.shipped + u"/../models/./"_s + kBase}} << true
        << allRows << QList<int>{2} << kIncluded << QString() << kNoteTurboHere;
    // Turbo is not installed here, so it has no row and there is no note about it either.
    QTest::newRow("operator chose a file outside the model folders: no row, its name and path")
        << QStringList{u"shipped:"_s + kBase, u"outside:medium-q5.bin"_s}
        << QVariantMap{{chose, true}, {path, u"outside:medium-q5.bin"_s}} << true
        << QStringList{kAuto, kBaseTitle} << QList<int>{} << u"medium-q5.bin"_s << u"outside:medium-q5.bin"_s
        << QString();
    // Without the operator's mark a stored path counts as automatic, even when it lies in a folder
    // that no lookup searches.
    QTest::newRow("an automatic choice outside the rows: still the automatic row, and its path")
        << QStringList{u"outside:ggml-tiny.bin"_s} << QVariantMap{{path, u"outside:ggml-tiny.bin"_s}} << true
        << QStringList{kAuto} << QList<int>{0} << u"ggml-tiny.bin"_s << u"outside:ggml-tiny.bin"_s << QString();
    QTest::newRow("Turbo downloaded into the extras: its row found there and checked")
        << QStringList{u"extras:"_s + kTurbo} << QVariantMap{{chose, true}, {path, u"extras:"_s + kTurbo}} << true
        << QStringList{kAuto, kTurboTitle} << QList<int>{1} << kIncluded << QString() << kNoteTurboHere;

    const QString english = u"outside:ggml-small.en.bin"_s;
    // An empty code stands for English, and "en-GB" counts as English by its first part, so those
    // do not warn. "auto" does, since it may meet any language. The path line shows the file
    // either way, because it lies outside the model folders.
    for (const auto& [code, warns] : {std::pair{u"auto"_s, true}, std::pair{u"de"_s, true},
                                      std::pair{QString(), false}, std::pair{u"en"_s, false},
                                      std::pair{u"en-GB"_s, false}}) {
        QTest::addRow("an English-only file with language \"%s\"", qPrintable(code))
            << QStringList{english} << QVariantMap{{chose, true}, {path, english}, {language, code}} << true
            << QStringList{kAuto} << QList<int>{} << (warns ? kEnglishOnly : u"ggml-small.en.bin"_s) << english
            << QString();
    }
    // This file is in the shipped folder but is not one of the listed models, so no row is checked
    // and the path line is expected to give its full path.
    QTest::newRow("an English-only included file for German: warned, path hidden")
        << QStringList{u"shipped:ggml-base.en.bin"_s, u"shipped:"_s + kBase}
        << QVariantMap{{chose, true}, {path, u"shipped:ggml-base.en.bin"_s}, {language, u"de"_s}} << true
        << QStringList{kAuto, kBaseTitle} << QList<int>{} << kEnglishOnly << u"shipped:ggml-base.en.bin"_s
        << QString();

    // Three things speak for Base here, the slow mark and both machine values, and the language
    // still outweighs them.
    QTest::newRow("Swahili, Turbo installed, fell behind, small machine: Turbo is used anyway")
        << both << QVariantMap{{language, u"sw"_s}, {tooSlow, true}, {path, u"shipped:"_s + kTurbo}} << false
        << allRows << QList<int>{0} << kIncluded << QString() << kNoteTurboForLanguage;
    // The code is matched without regard to case or region, so "SW-ke" is handled as "sw".
    QTest::newRow("Swahili written \"SW-ke\", Turbo installed, able machine: Turbo is used")
        << both << QVariantMap{{language, u"SW-ke"_s}, {path, u"shipped:"_s + kTurbo}} << true << allRows
        << QList<int>{0} << kIncluded << QString() << kNoteTurboForLanguage;
    // A listed language the model does not know is said once, after the note it has.
    QTest::newRow("isiZulu, Turbo installed: Turbo is used, and the model listens for the language")
        << both << QVariantMap{{language, u"zu"_s}, {path, u"shipped:"_s + kTurbo}} << true << allRows
        << QList<int>{0} << kIncluded << QString()
        << kNoteTurboForLanguage + u"\n\nThe speech model does not know isiZulu, so it listens for the language by "
                                   "itself."_s;
    // Two notes at once, joined by an empty line: the one about Turbo comes first, the one about
    // the unknown language second.
    QTest::newRow("Igbo, Turbo missing: reinstall, and the model listens for the language")
        << QStringList{u"shipped:"_s + kBase} << QVariantMap{{language, u"ig"_s}, {path, u"shipped:"_s + kBase}}
        << true << QStringList{kAuto, kBaseTitle} << QList<int>{0} << kIncluded << QString()
        << kNoteTurboMissing + u"\n\nThe speech model does not know Igbo, so it listens for the language by itself."_s;
    QTest::newRow("Swahili, Turbo missing: reinstall")
        << QStringList{u"shipped:"_s + kBase} << QVariantMap{{language, u"sw"_s}, {path, u"shipped:"_s + kBase}}
        << true << QStringList{kAuto, kBaseTitle} << QList<int>{0} << kIncluded << QString() << kNoteTurboMissing;
    QTest::newRow("German, Turbo installed, small machine: Base, with the bar")
        << both << QVariantMap{{language, u"de"_s}, {path, u"shipped:"_s + kBase}} << false << allRows
        << QList<int>{0} << kIncluded << QString() << kNoteBaseHere;
    // This row and the next differ in the machine alone and expect the same note, so the record of
    // falling behind is looked at before the machine.
    QTest::newRow("German, Turbo installed, fell behind, able machine: moved to the faster model")
        << both << QVariantMap{{language, u"de"_s}, {tooSlow, true}, {path, u"shipped:"_s + kBase}} << true
        << allRows << QList<int>{0} << kIncluded << QString() << kNoteFellBehind;
    QTest::newRow("German, Turbo installed, fell behind, small machine: moved to the faster model")
        << both << QVariantMap{{language, u"de"_s}, {tooSlow, true}, {path, u"shipped:"_s + kBase}} << false
        << allRows << QList<int>{0} << kIncluded << QString() << kNoteFellBehind;
    // The small-machine note offers Turbo "above", where there is no Turbo row now, so nothing is
    // said.
    QTest::newRow("German, Turbo missing: no note")
        << QStringList{u"shipped:"_s + kBase} << QVariantMap{{language, u"de"_s}, {path, u"shipped:"_s + kBase}}
        << false << QStringList{kAuto, kBaseTitle} << QList<int>{0} << kIncluded << QString() << QString();

    // The path is not stored at all, which still counts as the automatic choice.
    QTest::newRow("no model anywhere and none stored: the automatic row and the two texts")
        << QStringList{} << QVariantMap{} << true << QStringList{kAuto} << QList<int>{0} << kNoModel << kNeedsModel
        << QString();
    QTest::newRow("an operator's stored model that has gone: no row checked, no model")
        << both << QVariantMap{{chose, true}, {path, u"shipped:ggml-medium.bin"_s}} << true << allRows
        << QList<int>{} << kNoModel << kNeedsModel << kNoteTurboHere;
    // The stored file has the same name as the installed Base, but its place decides: the section
    // reports no model and does not quietly show the installed one.
    QTest::newRow("an automatic stored model that has gone: the automatic row, no model")
        << both << QVariantMap{{path, u"outside:ggml-base.bin"_s}} << true << allRows << QList<int>{0} << kNoModel
        << kNeedsModel << kNoteTurboHere;
    // The folder exists, so a check for existence alone would accept it; a model has to be a file.
    QTest::newRow("a stored path that is a folder: no model")
        << both << QVariantMap{{chose, true}, {path, places.shipped}} << true << allRows << QList<int>{} << kNoModel
        << kNeedsModel << kNoteTurboHere;
}

void ModelSectionTest::shownForSettings()
{
    QFETCH(QStringList, files);
    QFETCH(QVariantMap, settings);
    QFETCH(bool, capable);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, checked);
    QFETCH(QString, status);
    QFETCH(QString, path);
    QFETCH(QString, note);

    arrange(files, settings, capable);
    // Read back as QVariant after arrange(), so that a key that was never stored stays invalid and
    // differs from one written as false or empty.
    const QVariant storedPath = QSettings().value(u"detection/modelPath"_s);
    const QVariant storedChoice = QSettings().value(u"detection/modelOperatorChose"_s);
    auto section = makeSection(false);

    const Shown s = shown(*section);
    QCOMPARE(s.titles, titles);
    QCOMPARE(s.checked, checked);
    // The same list as for the checked rows: the painted dot has to agree with the button's state.
    QCOMPARE(s.dotted, checked);
    QCOMPARE(s.status, status);
    // A named place such as "outside:medium-q5.bin" has a colon and is resolved first; a plain
    // text such as kNeedsModel, or the empty string of a hidden line, is compared directly.
    QCOMPARE(s.path, path.contains(u':') && !path.startsWith(u'/') ? places.resolve(path) : path);
    QCOMPARE(s.note, note);
    // Showing the section writes nothing.
    QCOMPARE(QSettings().value(u"detection/modelPath"_s), storedPath);
    QCOMPARE(QSettings().value(u"detection/modelOperatorChose"_s), storedChoice);
}

// The row column is a "dotIdx", not a position on screen. Both models are installed in every case,
// so 0, 1 and 2 are automatic, Turbo and Base.
void ModelSectionTest::rowClick_data()
{
    QTest::addColumn<QVariantMap>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("withController");
    QTest::addColumn<QString>("modelPath");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("status");

    const QString chose = u"detection/modelOperatorChose"_s;
    const QString path = u"detection/modelPath"_s;
    const QVariantMap outsideChoice{{chose, true}, {path, u"outside:medium-q5.bin"_s}};

    // Turbo fell behind (below), so the automatic choice on this able machine is Base.
    QTest::newRow("automatic after an outside file: the automatic choice")
        << outsideChoice << 0 << true << u"shipped:"_s + kBase << QList<int>{0} << kIncluded;
    QTest::newRow("Turbo after an outside file")
        << outsideChoice << 1 << true << u"shipped:"_s + kTurbo << QList<int>{1} << kIncluded;
    QTest::newRow("Base after the automatic choice")
        << QVariantMap{{chose, false}, {path, u"shipped:"_s + kTurbo}} << 2 << true << u"shipped:"_s + kBase
        << QList<int>{2} << kIncluded;
    // A click on the checked row is not ignored: the model is loaded once more, and the row must
    // not become unchecked as a plain toggle would.
    QTest::newRow("the checked Turbo row again: the same choice, reloaded, still checked")
        << QVariantMap{{chose, true}, {path, u"shipped:"_s + kTurbo}} << 1 << true << u"shipped:"_s + kTurbo
        << QList<int>{1} << kIncluded;
    // Turbo is stored at first, but the slow mark set during the test makes the fresh choice Base,
    // which shows that the click chooses again and does not keep the old path.
    QTest::newRow("the checked automatic row again: the automatic choice made afresh")
        << QVariantMap{{chose, false}, {path, u"shipped:"_s + kTurbo}} << 0 << true << u"shipped:"_s + kBase
        << QList<int>{0} << kIncluded;
    QTest::newRow("Base without a controller: written, nothing to reload")
        << outsideChoice << 2 << false << u"shipped:"_s + kBase << QList<int>{2} << kIncluded;
}

void ModelSectionTest::rowClick()
{
    QFETCH(QVariantMap, before);
    QFETCH(int, row);
    QFETCH(bool, withController);
    QFETCH(QString, modelPath);
    QFETCH(QList<int>, checked);
    QFETCH(QString, status);

    arrange({u"shipped:"_s + kTurbo, u"shipped:"_s + kBase, u"outside:medium-q5.bin"_s}, before, true);
    auto section = makeSection(withController);
    // Counted after the section and controller are built, so the difference below belongs to the
    // click alone.
    const int reloadsBefore = backendLines();
    // Detection reports Turbo falling behind while the dialog is open: the note follows
    // the click.
    QSettings().setValue(u"detection/turboTooSlow"_s, true);

    QPushButton* button = rowAt(*section, row);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());

    QCOMPARE(QSettings().value(u"detection/modelPath"_s).toString(), places.resolve(modelPath));
    // Rows 1 and 2 mark the choice as the operator's; row 0 takes the mark back, which toBool()
    // reads as false.
    QCOMPARE(QSettings().value(u"detection/modelOperatorChose"_s).toBool(), row != 0);
    QCOMPARE(backendLines() - reloadsBefore, withController ? 1 : 0);
    const Shown s = shown(*section);
    QCOMPARE(s.checked, checked);
    QCOMPARE(s.dotted, checked);
    QCOMPARE(s.status, status);
    QCOMPARE(s.path, QString());
    // The section was built before the slow mark was stored, so this text can appear only if the
    // click made the section read its settings again.
    QCOMPARE(s.note, kNoteFellBehind);
}

void ModelSectionTest::chooseFile_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("path");

    QTest::newRow("a file outside the model folders: no row, its name and path")
        << u"outside:whisper-medium.bin"_s << QList<int>{} << u"whisper-medium.bin"_s
        << u"outside:whisper-medium.bin"_s;
    QTest::newRow("the installed Base file: its row")
        << u"shipped:"_s + kBase << QList<int>{2} << kIncluded << QString();
    // An empty string is the chooser's answer for "cancelled". Turbo stays stored as an automatic
    // choice, hence row 0.
    QTest::newRow("cancelled: nothing written, nothing reloaded")
        << QString() << QList<int>{0} << kIncluded << QString();
}

void ModelSectionTest::chooseFile()
{
    QFETCH(QString, chosen);
    QFETCH(QList<int>, checked);
    QFETCH(QString, status);
    QFETCH(QString, path);

    arrange({u"shipped:"_s + kTurbo, u"shipped:"_s + kBase, u"outside:whisper-medium.bin"_s},
            {{u"detection/modelPath"_s, u"shipped:"_s + kTurbo}, {u"detection/language"_s, u"de"_s}}, true);
    auto section = makeSection();
    QSettings settings;
    // A copy of every stored key, so that the cancelled case notices any write at all and not just
    // one to the model keys.
    QMap<QString, QVariant> stored;
    for (const QString& key : settings.allKeys())
        stored.insert(key, settings.value(key));
    const int reloadsBefore = backendLines();

    QList<QWidget*> parents;
    // Set before the click; without it the button would open the system's dialog. The lambda
    // refers to locals of this test, which outlive the click.
    section->setFileChooser([&](QWidget* parent) {
        parents << parent;
        return chosen.isEmpty() ? QString() : places.resolve(chosen);
    });
    auto* choose = section->findChild<QPushButton*>(QString::fromLatin1(DetectionModelSection::kChooseName));
    QVERIFY(choose);
    QCOMPARE(choose->text(), u"Choose file…"_s);
    QTest::mouseClick(choose, Qt::LeftButton);

    // One entry means the chooser was asked exactly once, and with the section as the parent for
    // its dialog.
    QCOMPARE(parents, QList<QWidget*>{section.get()});
    if (chosen.isEmpty()) {
        QMap<QString, QVariant> after;
        for (const QString& key : settings.allKeys())
            after.insert(key, settings.value(key));
        QCOMPARE(after, stored);
        QCOMPARE(backendLines(), reloadsBefore);
    } else {
        QCOMPARE(settings.value(u"detection/modelPath"_s).toString(), places.resolve(chosen));
        QCOMPARE(settings.value(u"detection/modelOperatorChose"_s).toBool(), true);
        // One reload for both files: picking the installed Base through the chooser works like a
        // click on its row.
        QCOMPARE(backendLines() - reloadsBefore, 1);
    }
    const Shown s = shown(*section);
    QCOMPARE(s.checked, checked);
    QCOMPARE(s.status, status);
    QCOMPARE(s.path, path.isEmpty() ? path : places.resolve(path));
}

// Without a chooser set, the system's open-file dialog asks; closing it changes nothing.
void ModelSectionTest::systemChooserCancelled()
{
    arrange({u"shipped:"_s + kBase}, {{u"detection/modelPath"_s, u"shipped:"_s + kBase}}, true);
    auto section = makeSection();
    const int reloadsBefore = backendLines();

    // The closing step is lined up before the click, since the checks right after it expect the
    // dialog to have come and gone.
    test::DialogDriver driver;
    driver.closeDialog();
    QTest::mouseClick(section->findChild<QPushButton*>(QString::fromLatin1(DetectionModelSection::kChooseName)),
                      Qt::LeftButton);
    // Nothing pending means that the closing step was used, so a dialog really did appear.
    QCOMPARE(driver.pending(), 0);
    QCOMPARE(driver.failure(), QString());
    QCOMPARE(driver.seen(), QStringList{u"Choose a detection model"_s});
    QCOMPARE(QSettings().value(u"detection/modelPath"_s).toString(), places.resolve(u"shipped:"_s + kBase));
    // The key has to be absent, not merely false: cancelling must not store a decision.
    QVERIFY(!QSettings().contains(u"detection/modelOperatorChose"_s));
    QCOMPARE(backendLines(), reloadsBefore);
}

// "Choose file…" is outlined like the cards' other buttons: light text over the dark card,
// not a default button's face or dark text on the card.
void ModelSectionTest::chooseButtonReadsOnTheCard()
{
    arrange({}, {}, true);
    auto section = makeSection(false);
    auto* choose = section->findChild<QPushButton*>(QString::fromLatin1(DetectionModelSection::kChooseName));
    QVERIFY(choose);
    // Grabbed from the section with the button's rectangle mapped into it, so that the card
    // painted behind the button is part of the picture.
    const QImage picture =
        section->grab(QRect(choose->mapTo(section.get(), QPoint(0, 0)), choose->size())).toImage();
    int dark = 0;
    int light = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Greys from 60 to 200 count as neither, which leaves out the soft edges of letters
            // and outline.
            const int grey = qGray(picture.pixel(x, y));
            dark += grey < 60 ? 1 : 0;
            light += grey > 200 ? 1 : 0;
        }
    }
    // More than half must be dark: of 100 by 30 pixels at least 1501. A light button face would
    // fail this, and dark text on the dark card would fail the check for light pixels.
    QVERIFY2(dark > picture.width() * picture.height() / 2, qPrintable(u"%1 dark pixels"_s.arg(dark)));
    QVERIFY(light > 0);
}

// Makes the QApplication that widgets need. The moc file is included after it because the test
// class is declared in this source file and not in a header.
QTEST_MAIN(ModelSectionTest)
#include "tst_modelsection.moc"
