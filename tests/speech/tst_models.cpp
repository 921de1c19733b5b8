// Speech model files and choice: the automatic choice and the operator's pick, where
// installed models are found, the reconciliation of the stored model, the start-up
// retirement of an old large-model download with its log line, and the machine thresholds.
#include "speech/models/MachineProbe.h"
#include "speech/models/SpeechModels.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace Qt::StringLiterals;
using namespace ryx;

namespace {

// The one model the retirement tests deal with; its name also decides its folder under Extras, see
// extrasPath.
const QString kTurbo = u"ggml-large-v3-turbo.bin"_s;
constexpr qint64 kGiB = 1024ll * 1024 * 1024;

// The result depends on the organization and application names, so it is right only once
// initTestCase has set them. init deletes this whole folder before each test row.
QString appData()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// Only the last suffix is dropped, so "ggml-base.en.bin" becomes the folder "whisper-base.en" and
// the path ends in "Extras/whisper-base.en/ggml-base.en.bin".
QString extrasPath(const QString& name)
{
    const QString folder = QFileInfo(name).completeBaseName().replace(u"ggml-"_s, u"whisper-"_s);
    return appData() + u"/Extras/"_s + folder + u'/' + name;
}

// A file of that size, sparse when large, with its folders made.
bool writeFile(const QString& path, qint64 size = 16)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Opening truncates first, so a rewritten file holds nothing of its earlier content. The
    // default of 16 bytes serves the tests in which a file's name and place matter but not its
    // size.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.resize(size);
}

// Candidates with stand-in paths; only which ones are set matters to the choice.
ModelCandidates candidates(const QString& language, bool capable, bool tooSlow, bool turbo, bool base, bool baseEn)
{
    // Five bools in a row can be swapped without a compiler error; their order is that of the
    // columns in choice_data. A path left null stands for a model that is not installed.
    ModelCandidates c;
    c.language = language;
    c.turboPath = turbo ? u"/m/turbo"_s : QString();
    c.basePath = base ? u"/m/base"_s : QString();
    c.baseEnPath = baseEn ? u"/m/base.en"_s : QString();
    c.machineCapable = capable;
    c.turboTooSlow = tooSlow;
    return c;
}

// Both machines have AVX2 and lie well away from the limits that probeThresholds tests, so the
// choice tests do not hinge on a borderline value.
MachineProbe machine(bool capable)
{
    return capable ? MachineProbe{32 * quint64(kGiB), 24, true} : MachineProbe{8 * quint64(kGiB), 8, true};
}

// The last line of the detection log, empty when there is none.
QString lastLogLine()
{
    QFile log(appData() + u"/detection.log"_s);
    if (!log.open(QIODevice::ReadOnly))
        return {};
    // The log ends in a newline; without skipping empty parts the last element would be the empty
    // text after it.
    const QStringList lines = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.last();
}

// Makes a file undeletable even for root, and deletable again when it goes.
struct Immutable {
    // Tied to a scope, so that the flag is lifted on whichever way the test function is left.
    // Otherwise the next init could not empty the data folder.
    explicit Immutable(const QString& path)
        : path(path)
    {
        // An empty path does nothing, which lets a test declare the guard for every row. A chattr
        // that is missing or refused gives a code other than zero and leaves held false.
        held = !path.isEmpty() && QProcess::execute(u"chattr"_s, {u"+i"_s, path}) == 0;
    }
    ~Immutable()
    {
        if (held)
            QProcess::execute(u"chattr"_s, {u"-i"_s, path});
    }
    QString path;
    // True only once the flag is really on the file; the destructor and the skip in retireOutcomes
    // both go by it.
    bool held = false;
};

} // namespace

// The tests share process-wide state: the settings, the data folder, the list of shipped roots and
// the machine probe. init resets all four before each row, and a test then builds the files and
// settings it needs. The choice and resolve tests work on plain values alone, while the others go
// through real files, mostly empty ones of a given name and size.
class ModelsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // These come before the first init, which already opens the settings and deletes the data
        // folder found through the names.
        QCoreApplication::setOrganizationName(u"Morvath"_s);
        QCoreApplication::setApplicationName(u"Kelvane"_s);
        QVERIFY(m_shipped.isValid());
    }
    // Runs before every data row too, so no row sees files, settings or log lines of the one
    // before.
    void init()
    {
        QSettings().clear();
        QDir(appData()).removeRecursively();
        // This removes the temporary folder itself along with its content, hence the mkpath that
        // follows.
        QDir(m_shipped.path()).removeRecursively();
        QDir().mkpath(m_shipped.path());
        // The root is named but not created. A row starts with nothing shipped until it writes a
        // file there, and retireOutcomes relies on the name being free for a link.
        setShippedModelRoots({m_shipped.path() + u"/models"_s});
        // Installing a source also drops the remembered answer about the machine, so a row cannot
        // inherit the capability of the previous one.
        setMachineProbeSource([] { return machine(false); });
    }
    void cleanupTestCase()
    {
        // The roots left by the last row lie inside m_shipped, whose folder goes away with this
        // object.
        setShippedModelRoots({});
        setMachineProbeSource({});
    }

    void choice_data();
    void choice();
    void resolve_data();
    void resolve();
    void installedModels();
    void reconcile_data();
    void reconcile();
    void operatorPick();
    void retireOutcomes_data();
    void retireOutcomes();
    void oldFileRule_data();
    void oldFileRule();
    void probeThresholds_data();
    void probeThresholds();
    void probeOfThisMachine();

private:
    // Matches the root that init registers, so a file written here counts as shipped unless a test
    // has set other roots.
    QString shipped(const QString& name) const { return m_shipped.path() + u"/models/"_s + name; }
    // "s/<name>" a shipped model, "d/<name>" a downloaded one, "p/<name>" a file picked
    // elsewhere, "x/<name>" a file that does not exist; "" none.
    QString pathOf(const QString& token) const
    {
        // The first two characters are the kind: "d/ggml-base.bin" becomes the path of that file
        // in its folder under Extras. Data rows use such tokens because the real paths depend on
        // the temporary folder.
        const QString name = token.mid(2);
        if (token.startsWith(u"s/"_s))
            return shipped(name);
        if (token.startsWith(u"d/"_s))
            return extrasPath(name);
        // This folder is neither a shipped root nor under Extras, so the automatic choice cannot
        // come upon a picked file by itself.
        if (token.startsWith(u"p/"_s))
            return m_shipped.path() + u"/picked/"_s + name;
        // Nothing is ever written under this folder, which is what makes the file a missing one.
        if (token.startsWith(u"x/"_s))
            return m_shipped.path() + u"/gone/"_s + name;
        // An empty token gives a null path, so an expected "none" compares equal to a setting that
        // is absent.
        return {};
    }

    // Stands in for the install location and also holds the picked, scratch and link-target files.
    QTemporaryDir m_shipped;
};

// The machine's two flags come before the three installed models. An empty expected path means
// that no installed model suits the language, not that an error occurred.
void ModelsTest::choice_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("capable");
    QTest::addColumn<bool>("tooSlow");
    QTest::addColumn<bool>("turbo");
    QTest::addColumn<bool>("base");
    QTest::addColumn<bool>("baseEn");
    QTest::addColumn<QString>("expected");

    // The decision table, one row each.
    QTest::newRow("large language, turbo installed") << u"yo"_s << false << true << true << true << true << u"/m/turbo"_s;
    // A large language prefers turbo but does not insist on it: without one it takes the
    // multilingual base, and base.en is passed over although it is there.
    QTest::newRow("large language, no turbo") << u"ha"_s << true << false << false << true << true << u"/m/base"_s;
    QTest::newRow("large language, nothing") << u"zu"_s << true << false << false << false << false << QString();
    QTest::newRow("capable and not too slow") << u"de"_s << true << false << true << true << true << u"/m/turbo"_s;
    QTest::newRow("incapable, base installed") << u"de"_s << false << false << true << true << true << u"/m/base"_s;
    QTest::newRow("too slow, base installed") << u"de"_s << true << true << true << true << true << u"/m/base"_s;
    // Incapable only lowers turbo's rank. With nothing else installed it is still chosen, since a
    // slow model beats none.
    QTest::newRow("incapable, only turbo") << u"de"_s << false << false << true << false << false << u"/m/turbo"_s;
    QTest::newRow("capable, no turbo") << u"de"_s << true << false << false << true << false << u"/m/base"_s;
    QTest::newRow("capable, nothing") << u"de"_s << true << false << false << false << false << QString();
    // The first two letters decide, in any case; too slow or not.
    QTest::newRow("sw-KE on a slow machine") << u"sw-KE"_s << false << true << true << true << true << u"/m/turbo"_s;
    // The base is installed and the machine incapable, which for "de" would give the base; the
    // language alone tips this row to turbo.
    QTest::newRow("TA upper case") << u"TA"_s << false << false << true << true << false << u"/m/turbo"_s;
    // English-only base: English when the language is empty or starts with "en".
    QTest::newRow("empty language, base.en only") << QString() << false << false << false << false << true
                                                  << u"/m/base.en"_s;
    // With no multilingual base, base.en takes its place for English. The same machine with "fr"
    // falls through to turbo in the next row.
    QTest::newRow("en-GB, base.en beats turbo when incapable") << u"en-GB"_s << false << false << true << false << true
                                                              << u"/m/base.en"_s;
    QTest::newRow("fr, base.en only, turbo installed") << u"fr"_s << false << false << true << false << true
                                                       << u"/m/turbo"_s;
    QTest::newRow("fr, base.en only") << u"fr"_s << false << false << false << false << true << QString();
    // The first letters are "au", so base.en is ruled out and nothing is left, unlike the empty
    // language above.
    QTest::newRow("auto is not English") << u"auto"_s << false << false << false << false << true << QString();
}

// The paths exist nowhere on disk and still come back, so the choice goes by what is set in the
// candidates and does not look at files.
void ModelsTest::choice()
{
    QFETCH(QString, language);
    QFETCH(bool, capable);
    QFETCH(bool, tooSlow);
    QFETCH(bool, turbo);
    QFETCH(bool, base);
    QFETCH(bool, baseEn);
    QFETCH(QString, expected);
    QCOMPARE(chooseWhisperModel(candidates(language, capable, tooSlow, turbo, base, baseEn)), expected);
}

// The rows follow a stored pick through its checks: whether it is the operator's, whether it still
// exists, whether it is English-only and whether it is too small for the language. A pick that
// fails gives way to the automatic choice, with one exception for small picks when no turbo is
// installed.
void ModelsTest::resolve_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("operatorChose");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("storedExists");
    QTest::addColumn<bool>("turbo");
    QTest::addColumn<bool>("base");
    QTest::addColumn<QString>("expected");

    const QString picked = u"/p/my-model.bin"_s;
    // Not the operator's, or gone: the automatic choice.
    QTest::newRow("not chosen") << u"de"_s << false << picked << true << true << true << u"/m/base"_s;
    QTest::newRow("chosen but gone") << u"de"_s << true << picked << false << true << true << u"/m/base"_s;
    QTest::newRow("chosen but empty") << u"de"_s << true << QString() << false << true << true << u"/m/base"_s;
    // The name matches no stock model, so nothing can be told against the file and it stays even
    // where the automatic choice would be another.
    QTest::newRow("own file stays") << u"de"_s << true << picked << true << true << true << picked;
    // English-only picks.
    QTest::newRow("base.en, en-US, base installed") << u"en-US"_s << true << u"/p/ggml-base.en.bin"_s << true << true
                                                    << true << u"/m/base"_s;
    // Even for English the multilingual base replaces an English-only pick when it is installed.
    // The next row, without a base, keeps the pick.
    QTest::newRow("base.en any case, empty language") << QString() << true << u"/p/GGML-Base.EN.bin"_s << true
                                                      << false << true << u"/m/base"_s;
    QTest::newRow("base.en, en-US, no base") << u"en-US"_s << true << u"/p/ggml-base.en.bin"_s << true << true
                                             << false << u"/p/ggml-base.en.bin"_s;
    // The pick cannot serve German and there is no base, so the automatic choice falls to turbo
    // even on this incapable machine.
    QTest::newRow("base.en, de") << u"de"_s << true << u"/p/ggml-base.en.bin"_s << true << true << false
                                 << u"/m/turbo"_s;
    // No model at all is the answer here, rather than an English-only one for German speech.
    QTest::newRow("small.en, de, nothing else") << u"de"_s << true << u"/p/ggml-small.en.bin"_s << true << false
                                                << false << QString();
    // Small picks for a large-model language.
    QTest::newRow("tiny, ta, turbo installed") << u"ta"_s << true << u"/p/ggml-tiny.bin"_s << true << true << true
                                               << u"/m/turbo"_s;
    // Only turbo displaces a small pick. The base is installed here as well, but it would be no
    // better reason to override the operator.
    QTest::newRow("tiny, ta, no turbo") << u"ta"_s << true << u"/p/ggml-tiny.bin"_s << true << false << true
                                        << u"/p/ggml-tiny.bin"_s;
    QTest::newRow("base, te, turbo installed") << u"te"_s << true << u"/p/ggml-base.bin"_s << true << true << true
                                               << u"/m/turbo"_s;
    // The same pick and the same models as the first "ta" row; for an ordinary language a small
    // multilingual pick is respected.
    QTest::newRow("tiny, de") << u"de"_s << true << u"/p/ggml-tiny.bin"_s << true << true << true
                              << u"/p/ggml-tiny.bin"_s;
}

void ModelsTest::resolve()
{
    QFETCH(QString, language);
    QFETCH(bool, operatorChose);
    QFETCH(QString, stored);
    QFETCH(bool, storedExists);
    QFETCH(bool, turbo);
    QFETCH(bool, base);
    QFETCH(QString, expected);
    // An incapable machine: the automatic choice of an ordinary language is the base.
    const ModelCandidates c = candidates(language, false, false, turbo, base, false);
    // Whether the stored file exists is handed in as a flag, so the "/p/..." paths need no files
    // behind them.
    QCOMPARE(resolveModelForLanguage(c, operatorChose, stored, storedExists), expected);
}

// The steps build on each other: the shipped folders first, then downloads beside them, then the
// removal of both. Reordering them changes what the later checks see.
void ModelsTest::installedModels()
{
    // The first root that holds a "*.bin" is the shipped folder: an empty one and one with
    // other files are passed over; a relative spelling comes back absolute.
    const QString root = m_shipped.path();
    QDir().mkpath(root + u"/empty"_s);
    QVERIFY(writeFile(root + u"/notes/readme.txt"_s));
    QVERIFY(writeFile(root + u"/real/ggml-base.bin"_s));
    // A usable root that comes too late in the list. Its model must not be found, which shows that
    // roots are not merged.
    QVERIFY(writeFile(root + u"/later/ggml-tiny.bin"_s));
    setShippedModelRoots({root + u"/missing"_s, root + u"/empty"_s, root + u"/notes"_s,
                          root + u"/notes/../real"_s, root + u"/later"_s});
    QCOMPARE(shippedModelsDir(), QDir(root + u"/real"_s).absolutePath());
    // The root was given as "notes/../real", and the result has that detour resolved.
    QCOMPARE(shippedModelPath(u"ggml-base.bin"_s), root + u"/real/ggml-base.bin"_s);
    QCOMPARE(shippedModelPath(u"ggml-tiny.bin"_s), QString());

    // Shipped wins over downloaded; a download sits in its own folder under Extras.
    QVERIFY(writeFile(extrasPath(u"ggml-base.bin"_s)));
    QVERIFY(writeFile(extrasPath(u"ggml-base.en.bin"_s)));
    // Spelled out instead of built with extrasPath, so the comparison with turboPath below also
    // checks the helper against a literal path.
    QVERIFY(writeFile(appData() + u"/Extras/whisper-large-v3-turbo/ggml-large-v3-turbo.bin"_s));
    QVERIFY(writeFile(appData() + u"/Extras/ggml-tiny.bin"_s)); // not in its own folder
    QCOMPARE(downloadedModelPath(u"ggml-base.en.bin"_s), appData() + u"/Extras/whisper-base.en/ggml-base.en.bin"_s);
    QCOMPARE(downloadedModelPath(u"ggml-tiny.bin"_s), QString());
    // This model is in both places, the next one is only downloaded, and the last is nowhere.
    QCOMPARE(installedModelPath(u"ggml-base.bin"_s), root + u"/real/ggml-base.bin"_s);
    QCOMPARE(installedModelPath(u"ggml-base.en.bin"_s), extrasPath(u"ggml-base.en.bin"_s));
    QCOMPARE(installedModelPath(u"ggml-medium.bin"_s), QString());

    setMachineProbeSource([] { return machine(true); });
    // A stored flag, unlike the capability, which comes from the probe. The candidates gather both
    // without judging them, so both can be true at once.
    QSettings().setValue(u"detection/turboTooSlow"_s, true);
    const ModelCandidates c = findModelCandidates(u"sw"_s);
    QCOMPARE(c.language, u"sw"_s);
    QCOMPARE(c.turboPath, extrasPath(kTurbo));
    QCOMPARE(c.basePath, root + u"/real/ggml-base.bin"_s);
    QCOMPARE(c.baseEnPath, extrasPath(u"ggml-base.en.bin"_s));
    QVERIFY(c.machineCapable);
    QVERIFY(c.turboTooSlow);

    // The folder shown for the models: shipped, else the first download's, else none.
    QCOMPARE(firstModelFolder(), QDir(root + u"/real"_s).absolutePath());
    // With only an empty root left, nothing is shipped, though the files in "real" are still on
    // disk.
    setShippedModelRoots({root + u"/empty"_s});
    QCOMPARE(shippedModelsDir(), QString());
    // Three downloads are present in folders of their own; turbo's comes first.
    QCOMPARE(firstModelFolder(), QFileInfo(extrasPath(kTurbo)).absolutePath());
    QDir(appData() + u"/Extras"_s).removeRecursively();
    QCOMPARE(firstModelFolder(), QString());
    QCOMPARE(findModelCandidates(u"en"_s).basePath, QString());
}

// Each row gives the settings and files before a pass and what must hold after it. Whether the
// path changed and whether the operator chose are separate columns, because a pass can replace the
// path and leave the flag, or settle the flag and leave the path.
void ModelsTest::reconcile_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QVariant>("chose");      // invalid: absent
    QTest::addColumn<QString>("stored");      // a path token, see pathOf
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<bool>("capable");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<bool>("expectedChose");

    // With everything shipped, the result depends on language, machine and pick alone.
    const QStringList all{u"s/ggml-large-v3-turbo.bin"_s, u"s/ggml-base.bin"_s, u"s/ggml-base.en.bin"_s};
    const QVariant absent;
    // The flag inferred once: an existing file of another name is the operator's own.
    QTest::newRow("own file inferred as chosen") << u"de"_s << absent << u"p/my-model.bin"_s << all << true
                                                 << u"p/my-model.bin"_s << false << true;
    // The base is what the automatic choice itself could have stored, so it is no sign of a pick,
    // and a capable machine moves on to turbo.
    QTest::newRow("stock base inferred as automatic") << u"de"_s << absent << u"s/ggml-base.bin"_s << all << true
                                                      << u"s/ggml-large-v3-turbo.bin"_s << true << false;
    // On this incapable machine the automatic choice for "de" is the base. That the stored turbo
    // survives proves it was taken as a pick.
    QTest::newRow("stored turbo for de counts as a pick") << u"de"_s << absent << u"s/ggml-large-v3-turbo.bin"_s
                                                          << all << false << u"s/ggml-large-v3-turbo.bin"_s << false
                                                          << true;
    // For a large language turbo is the automatic choice, so the same stored path says nothing
    // about the operator. The path stays and the flag comes out false.
    QTest::newRow("stored turbo for yo is stock") << u"yo"_s << absent << u"s/ggml-large-v3-turbo.bin"_s << all
                                                  << false << u"s/ggml-large-v3-turbo.bin"_s << false << false;
    QTest::newRow("missing file is not a pick") << u"de"_s << absent << u"x/my-model.bin"_s << all << false
                                                << u"s/ggml-base.bin"_s << true << false;
    // A null language leaves the key out of the settings, which counts as English and admits the
    // downloaded base.en.
    QTest::newRow("nothing stored") << QString() << absent << QString() << QStringList{u"d/ggml-base.en.bin"_s}
                                    << false << u"d/ggml-base.en.bin"_s << true << false;
    // A stored flag is read, never inferred again.
    QTest::newRow("flag false overrides own file") << u"de"_s << QVariant(false) << u"p/my-model.bin"_s << all << false
                                                   << u"s/ggml-base.bin"_s << true << false;
    // The English-only pick gives way to the base, yet the flag stays true: the path is corrected,
    // not the fact that the operator chose.
    QTest::newRow("chosen base.en for de") << u"de"_s << QVariant(true) << u"p/ggml-base.en.bin"_s << all << false
                                           << u"s/ggml-base.bin"_s << true << true;
    QTest::newRow("chosen tiny for ta") << u"ta-IN"_s << QVariant(true) << u"p/ggml-tiny.bin"_s
                                        << QStringList{u"d/ggml-large-v3-turbo.bin"_s} << false
                                        << u"d/ggml-large-v3-turbo.bin"_s << true << true;
    // Nothing to choose: the shipped tiny, else the setting stays as it was.
    QTest::newRow("tiny as the last resort") << u"fr"_s << absent << u"x/ggml-base.bin"_s
                                             << QStringList{u"s/ggml-tiny.bin"_s, u"s/ggml-base.en.bin"_s} << true
                                             << u"s/ggml-tiny.bin"_s << true << false;
    // The stored path is kept although its file is missing, because there is nothing better to put
    // there.
    QTest::newRow("downloaded tiny is no resort") << u"fr"_s << absent << u"x/ggml-base.bin"_s
                                                  << QStringList{u"d/ggml-tiny.bin"_s} << true << u"x/ggml-base.bin"_s
                                                  << false << false;
    // The empty expected path also demands that the key stays absent, not that an empty value is
    // written.
    QTest::newRow("no model anywhere") << u"de"_s << absent << QString() << QStringList() << true << QString() << false
                                       << false;
    QTest::newRow("already right") << u"de"_s << absent << u"s/ggml-base.bin"_s << all << false << u"s/ggml-base.bin"_s
                                   << false << false;
}

void ModelsTest::reconcile()
{
    QFETCH(QString, language);
    QFETCH(QVariant, chose);
    QFETCH(QString, stored);
    QFETCH(QStringList, installed);
    QFETCH(bool, capable);
    QFETCH(QString, expected);
    QFETCH(bool, changed);
    QFETCH(bool, expectedChose);

    // Tokens of the "x/" kind do not occur among the installed ones, so those files stay missing.
    for (const QString& token : installed)
        QVERIFY(writeFile(pathOf(token)));
    if (stored.startsWith(u"p/"_s))
        QVERIFY(writeFile(pathOf(stored)));
    // Captured by value: the source stays installed after this function returns, until init
    // replaces it.
    setMachineProbeSource([capable] { return machine(capable); });
    QSettings settings;
    // Null and empty differ here: null leaves the key out, while an empty string would be stored.
    if (!language.isNull())
        settings.setValue(u"detection/language"_s, language);
    if (!stored.isEmpty())
        settings.setValue(u"detection/modelPath"_s, pathOf(stored));
    // An invalid variant leaves the flag absent, which is the state that makes the pass infer it.
    if (chose.isValid())
        settings.setValue(u"detection/modelOperatorChose"_s, chose);

    QCOMPARE(reconcileDetectionModel(), changed);
    QSettings after;
    // Checked apart from the value, since an absent key and a stored empty string both read back
    // as empty.
    QCOMPARE(after.contains(u"detection/modelPath"_s), !expected.isEmpty());
    QCOMPARE(after.value(u"detection/modelPath"_s).toString(), pathOf(expected));
    // The flag is on record after a pass even when the path did not change, so it is not inferred
    // again from a path that the pass itself may have written.
    QVERIFY(after.contains(u"detection/modelOperatorChose"_s));
    QCOMPARE(operatorChoseModel(), expectedChose);
    // A second pass finds nothing more to do.
    QVERIFY(!reconcileDetectionModel());
}

// Follows one pick through its life, where the reconcile rows look at single passes.
void ModelsTest::operatorPick()
{
    QVERIFY(writeFile(shipped(u"ggml-base.bin"_s)));
    const QString own = pathOf(u"p/my-model.bin"_s);
    QVERIFY(writeFile(own));
    QSettings().setValue(u"detection/language"_s, u"de"_s);
    // With no flag stored the answer is no, so a fresh installation is on the automatic choice.
    QVERIFY(!operatorChoseModel());

    // The pick stands while its file is there; once gone, the automatic choice takes over
    // and the flag stays the operator's.
    setOperatorModel(own);
    QVERIFY(operatorChoseModel());
    // False means that the pick was left alone, although the shipped base would be the automatic
    // choice here.
    QVERIFY(!reconcileDetectionModel());
    QCOMPARE(QSettings().value(u"detection/modelPath"_s).toString(), own);
    QVERIFY(QFile::remove(own));
    // True, because the stored path now has to change to the shipped base.
    QVERIFY(reconcileDetectionModel());
    QCOMPARE(QSettings().value(u"detection/modelPath"_s).toString(), shipped(u"ggml-base.bin"_s));
    QVERIFY(operatorChoseModel());
}

// The setup names are read by retireOutcomes, which builds the files for them. The text is what
// the log line ends with, and an empty one means that no line is written.
void ModelsTest::retireOutcomes_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");

    QTest::newRow("0 removed") << u"plain"_s << 0 << u"removed"_s;
    QTest::newRow("1 no download") << u"no download"_s << 1 << QString();
    QTest::newRow("2 none shipped") << u"none shipped"_s << 2 << u"bundled Turbo not verified (kept)"_s;
    // The size must match exactly; one byte less is treated like no shipped copy at all, as the
    // download might then be the only whole one.
    QTest::newRow("2 one byte short") << u"short"_s << 2 << u"bundled Turbo not verified (kept)"_s;
    QTest::newRow("2 shipped is a link") << u"shipped link"_s << 2 << u"bundled Turbo not verified (kept)"_s;
    QTest::newRow("3 download is a link") << u"old link"_s << 3 << u"not the model file (kept)"_s;
    QTest::newRow("3 download is a folder") << u"old folder"_s << 3 << u"not the model file (kept)"_s;
    QTest::newRow("4 same file through a linked folder") << u"same"_s << 4 << u"same file (kept)"_s;
    QTest::newRow("5 delete failed") << u"immutable"_s << 5 << u"delete failed"_s;
}

// Sets up the shipped copy and the download, asks for the outcome where asking changes nothing,
// then runs the real retirement and compares files, log and stored setting. The rule behind it
// all: the download goes only when a separate, complete shipped copy remains.
void ModelsTest::retireOutcomes()
{
    QFETCH(QString, setup);
    QFETCH(int, outcome);
    QFETCH(QString, text);

    const QString old = extrasPath(kTurbo);
    QCOMPARE(old, appData() + u"/Extras/whisper-large-v3-turbo/ggml-large-v3-turbo.bin"_s);
    const QString models = m_shipped.path() + u"/models"_s;
    const QString ship = models + u'/' + kTurbo;
    const QString elsewhere = m_shipped.path() + u"/elsewhere/"_s + kTurbo;

    if (setup == u"same"_s) {
        // The shipped folder is the download's folder under another name.
        QVERIFY(writeFile(old, kShippedTurboBytes));
        // The link is on the folder, so the file reached through it is a regular one of the right
        // size. The link and size checks pass, and only a comparison of the two files' identity
        // can save the last copy.
        QVERIFY(QFile::link(QFileInfo(old).absolutePath(), models));
    } else {
        if (setup != u"none shipped"_s) {
            const qint64 size = setup == u"short"_s ? kShippedTurboBytes - 1 : kShippedTurboBytes;
            if (setup == u"shipped link"_s) {
                // The target has the full size, so the row can fail only because the shipped file
                // is a link.
                QVERIFY(writeFile(elsewhere, size));
                // QFile::link does not create folders, unlike writeFile.
                QDir().mkpath(models);
                QVERIFY(QFile::link(elsewhere, ship));
            } else {
                QVERIFY(writeFile(ship, size));
            }
        }
        if (setup == u"old link"_s) {
            QVERIFY(writeFile(elsewhere, 64));
            QDir().mkpath(QFileInfo(old).absolutePath());
            QVERIFY(QFile::link(elsewhere, old));
        } else if (setup == u"old folder"_s) {
            // A folder that bears the model file's own name.
            QVERIFY(QDir().mkpath(old));
        } else if (setup != u"no download"_s) {
            // 64 bytes are enough, because the size of the download is not checked; only the
            // shipped copy's is.
            QVERIFY(writeFile(old, 64));
        }
    }
    // Must come after the file is written, as the flag would block that too, and must outlive the
    // retirement below.
    Immutable guard(setup == u"immutable"_s ? old : QString());
    if (setup == u"immutable"_s && !guard.held)
        QSKIP("chattr +i is not available on this file system");
    // The shipped file is sparse: its size is what counts, not its blocks.
    if (QFileInfo(ship).isFile())
        QCOMPARE(QFileInfo(ship).size(), setup == u"short"_s ? kShippedTurboBytes - 1 : kShippedTurboBytes);

    // Pointing the stored model at the download shows whether a removal redirects it and whether
    // the other outcomes leave it alone.
    QSettings().setValue(u"detection/modelPath"_s, old);
    // exists() follows links and is false for one whose target is gone, so the link itself is
    // asked about as well.
    const bool oldThere = QFileInfo(old).exists() || QFileInfo(old).isSymLink();

    // The outcomes that keep the download can be asked for first without changing anything.
    if (outcome != 0) {
        // Outcome 0 is left out because this call would already delete the file and leave nothing
        // for the full retirement to find.
        QCOMPARE(retireOldTurboFile(shippedModelPath(kTurbo), old, kShippedTurboBytes), outcome);
        QCOMPARE(QFileInfo(old).exists() || QFileInfo(old).isSymLink(), oldThere);
    }
    // The result is narrowed to a yes or no: true for a removal, false for all five other codes.
    QCOMPARE(retireOldTurboDownload(), outcome == 0);
    QCOMPARE(QFileInfo(old).exists() || QFileInfo(old).isSymLink(), oldThere && outcome != 0);
    QVERIFY(QFileInfo(ship).exists() || setup == u"none shipped"_s);

    // The detection log: one line per run unless there was nothing to retire.
    const QString line = lastLogLine();
    if (text.isEmpty()) {
        QCOMPARE(line, QString());
    } else {
        // The path and text are escaped since they contain dots and brackets, and the closing
        // anchor rejects trailing words. After the time and two spaces a line reads "model: old
        // Turbo download <path>: same file (kept)".
        const QRegularExpression form(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}  model: old Turbo download "_s
                                      + QRegularExpression::escape(old) + u": "_s + QRegularExpression::escape(text)
                                      + u"$"_s);
        QVERIFY2(form.match(line).hasMatch(), qPrintable(line));
    }
    // Only a removal points the stored model at the shipped copy.
    QCOMPARE(QSettings().value(u"detection/modelPath"_s).toString(), outcome == 0 ? ship : old);
}

// Three parts of the path are tested: the file name, the folder named after the model, and Extras
// above it. What lies above Extras is free, as the first row succeeds under a scratch folder
// outside the application's data.
void ModelsTest::oldFileRule_data()
{
    QTest::addColumn<QString>("relative"); // under a scratch folder
    QTest::addColumn<int>("outcome");

    QTest::newRow("the download") << u"Extras/whisper-large-v3-turbo/ggml-large-v3-turbo.bin"_s << 0;
    QTest::newRow("another model's folder") << u"Extras/whisper-base/ggml-large-v3-turbo.bin"_s << 3;
    QTest::newRow("not under Extras") << u"Downloads/whisper-large-v3-turbo/ggml-large-v3-turbo.bin"_s << 3;
    QTest::newRow("directly in Extras") << u"Extras/ggml-large-v3-turbo.bin"_s << 3;
    // Names are compared exactly, so a spelling in other letters is not taken for the download.
    QTest::newRow("name in another case") << u"Extras/whisper-large-v3-turbo/GGML-large-v3-turbo.bin"_s << 3;
    QTest::newRow("another name") << u"Extras/whisper-large-v3-turbo/ggml-large-v3.bin"_s << 3;
}

void ModelsTest::oldFileRule()
{
    QFETCH(QString, relative);
    QFETCH(int, outcome);
    const QString ship = shipped(kTurbo);
    // A complete shipped copy is in place for every row, which leaves the old file's path as the
    // only possible reason to refuse.
    QVERIFY(writeFile(ship, kShippedTurboBytes));
    const QString old = m_shipped.path() + u"/scratch/"_s + relative;
    QVERIFY(writeFile(old));
    QCOMPARE(retireOldTurboFile(ship, old, kShippedTurboBytes), outcome);
    QCOMPARE(QFileInfo::exists(old), outcome != 0);
    QVERIFY(QFileInfo::exists(ship));
    // Another expected size leaves even the download alone.
    if (outcome == 0) {
        // The first call removed the file, so it is written again for the three refusals that
        // follow.
        QVERIFY(writeFile(old));
        QCOMPARE(retireOldTurboFile(ship, old, kShippedTurboBytes + 1), 2);
        // An empty shipped path counts as no verified copy and gives 2, while an empty download
        // path in the next line means nothing to retire and gives 1.
        QCOMPARE(retireOldTurboFile(QString(), old, kShippedTurboBytes), 2);
        QCOMPARE(retireOldTurboFile(ship, QString(), kShippedTurboBytes), 1);
        QVERIFY(QFileInfo::exists(old));
    }
}

void ModelsTest::probeThresholds_data()
{
    QTest::addColumn<quint64>("memory");
    QTest::addColumn<quint32>("threads");
    QTest::addColumn<bool>("avx2");
    QTest::addColumn<bool>("capable");

    // About 17,072,495,001 bytes, which is below a full 16 GiB but above the limit of
    // 16,911,433,728 tested further down.
    const quint64 reported16 = quint64(15.9 * double(kGiB));
    QTest::newRow("16 GiB seen as 15.9, 16 threads, AVX2") << reported16 << 16u << true << true;
    // Together with the row above, this places the thread limit above 12 and no higher than 16.
    QTest::newRow("the same with 12 threads") << reported16 << 12u << true << false;
    QTest::newRow("the same without AVX2") << reported16 << 16u << false << false;
    QTest::newRow("exactly 15.75 GiB") << 16911433728ull << 16u << true << true;
    // The 64 threads do not make up for the missing byte: each requirement has to be met by
    // itself.
    QTest::newRow("a byte under 15.75 GiB") << 16911433727ull << 64u << true << false;
    // Zero is an ordinary value below the limit, so an unknown amount of memory leads to the
    // smaller model.
    QTest::newRow("memory unknown") << 0ull << 64u << true << false;
    QTest::newRow("large machine") << 128 * quint64(kGiB) << 64u << true << true;
}

void ModelsTest::probeThresholds()
{
    QFETCH(quint64, memory);
    QFETCH(quint32, threads);
    QFETCH(bool, avx2);
    QFETCH(bool, capable);
    // Initialized by position: memory in bytes, threads, AVX2.
    const MachineProbe probe{memory, threads, avx2};
    QCOMPARE(probeCanRunTurbo(probe), capable);

    // Asked once, then remembered until the probe is replaced.
    int asked = 0;
    // The counter is captured by reference, so this source must not stay installed once the
    // function has returned; the last line replaces it.
    setMachineProbeSource([&asked, probe] {
        ++asked;
        return probe;
    });
    QCOMPARE(machineCanRunTurbo(), capable);
    QCOMPARE(machineCanRunTurbo(), capable);
    // The candidates take the capability from the same remembered answer, so this third question
    // does not reach the source either.
    QCOMPARE(findModelCandidates(u"en"_s).machineCapable, capable);
    QCOMPARE(asked, 1);
    setMachineProbeSource([] { return machine(false); });
}

// The one test that asks the real hardware. It compares with independent sources instead of fixed
// numbers, so it holds on machines of different sizes.
void ModelsTest::probeOfThisMachine()
{
    const MachineProbe probe = probeThisMachine();
    QVERIFY(probe.totalMemoryBytes > 0);
    // Compared rather than required to be positive, since the standard library may return zero
    // when it cannot tell.
    QCOMPARE(probe.hardwareThreads, std::thread::hardware_concurrency());
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    __builtin_cpu_init();
    // Asked at run time, so the expectation follows the processor at hand and not the flags the
    // test was built with.
    QCOMPARE(probe.hasAvx2, bool(__builtin_cpu_supports("avx2")));
#else
    // On other builds AVX2 is reported as absent, and since the turbo model requires it, such a
    // machine counts as incapable.
    QVERIFY(!probe.hasAvx2);
#endif
}

QTEST_GUILESS_MAIN(ModelsTest)
#include "tst_models.moc"
