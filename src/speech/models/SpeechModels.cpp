/*
 * Finds the speech model files on disk, picks one for the detection language and keeps the stored
 * model path in step with that choice. Files shipped with the application are looked up before
 * downloaded ones, and findModelCandidates gathers the paths and the machine's limits for
 * chooseWhisperModel. resolveModelForLanguage lets an operator's own pick stand where it suits the
 * language, and reconcileDetectionModel writes the result to the settings. Separately,
 * retireOldTurboDownload deletes the downloaded large model once a shipped one of the expected
 * size is present.
 */
#include "speech/models/SpeechModels.h"

#include "speech/models/MachineProbe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <mutex>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kTurbo = u"ggml-large-v3-turbo.bin"_s;
const QString kBase = u"ggml-base.bin"_s;
const QString kBaseEn = u"ggml-base.en.bin"_s;
const QString kTiny = u"ggml-tiny.bin"_s;

const QString kModelPathKey = u"detection/modelPath"_s;
const QString kOperatorChoseKey = u"detection/modelOperatorChose"_s;

struct ShippedRoots {
    std::mutex mutex;
    QStringList folders;
};

ShippedRoots& shippedRoots()
{
    static ShippedRoots roots;
    return roots;
}

QStringList shippedModelRoots()
{
    {
        // The folders are copied out under the lock, since setShippedModelRoots may replace them
        // from another thread. An empty list means the default places below.
        ShippedRoots& roots = shippedRoots();
        const std::lock_guard lock(roots.mutex);
        if (!roots.folders.isEmpty())
            return roots.folders;
    }
    const QString app = QCoreApplication::applicationDirPath();
    return {app + u"/models"_s, app + u"/../Resources/models"_s, app + u"/../../resources/models"_s};
}

QString appDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

// "ggml-base.en.bin" lives in "Extras/whisper-base.en/".
QString downloadedLocation(const QString& appData, const QString& name)
{
    // completeBaseName cuts only the last suffix, so the ".en" stays in the folder name.
    const QString folder = QFileInfo(name).completeBaseName().replace(u"ggml-"_s, u"whisper-"_s);
    return appData + u"/Extras/"_s + folder + u'/' + name;
}

bool isEnglish(const QString& language)
{
    // An unset language counts as English, and so does a regional form such as "en-GB".
    const QString lower = language.toLower();
    return lower.isEmpty() || lower.startsWith(u"en"_s);
}

// A regular file of exactly that name, not reached through a link of its own.
bool isPlainFileNamed(const QFileInfo& info, const QString& name)
{
    return info.fileName() == name && info.isFile() && !info.isSymLink();
}

QString retireOutcomeText(int outcome)
{
    // Indexed by the outcome, so the order must follow the values of the Retire constants; a
    // number outside the list gives an empty text.
    static const QStringList texts{u"removed"_s,
                                   u"no download"_s,
                                   u"bundled Turbo not verified (kept)"_s,
                                   u"not the model file (kept)"_s,
                                   u"same file (kept)"_s,
                                   u"delete failed"_s};
    return texts.value(outcome);
}

void appendDetectionLog(const QString& appData, const QString& line)
{
    if (!QDir().mkpath(appData)) {
        qWarning("speech models: cannot create %s for the detection log", qPrintable(appData));
        return;
    }
    QFile log(appData + u"/detection.log"_s);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append) || log.write(line.toUtf8()) < 0)
        qWarning("speech models: cannot write %s: %s", qPrintable(log.fileName()), qPrintable(log.errorString()));
}

} // namespace

QString shippedModelsDir()
{
    // The first folder holding at least one .bin file wins outright. shippedModelPath looks for
    // its file only there, even if a later folder has it.
    for (const QString& folder : shippedModelRoots()) {
        const QDir dir(folder);
        if (dir.exists() && !dir.entryList({u"*.bin"_s}, QDir::Files).isEmpty())
            return dir.absolutePath();
    }
    return {};
}

QString shippedModelPath(const QString& name)
{
    const QString folder = shippedModelsDir();
    if (folder.isEmpty())
        return {};
    const QString path = folder + u'/' + name;
    return QFileInfo(path).isFile() ? path : QString();
}

QString downloadedModelPath(const QString& name)
{
    const QString appData = appDataFolder();
    if (appData.isEmpty())
        return {};
    const QString path = downloadedLocation(appData, name);
    return QFileInfo(path).isFile() ? path : QString();
}

QString installedModelPath(const QString& name)
{
    const QString shipped = shippedModelPath(name);
    return shipped.isEmpty() ? downloadedModelPath(name) : shipped;
}

QString firstModelFolder()
{
    const QString shipped = shippedModelsDir();
    if (!shipped.isEmpty())
        return shipped;
    // With nothing shipped, the folder of the first downloaded model in this order is taken, the
    // large one first.
    for (const QString& name : {kTurbo, kBase, kBaseEn, kTiny}) {
        const QString path = downloadedModelPath(name);
        if (!path.isEmpty())
            return QFileInfo(path).absolutePath();
    }
    return {};
}

void setShippedModelRoots(const QStringList& folders)
{
    ShippedRoots& roots = shippedRoots();
    const std::lock_guard lock(roots.mutex);
    roots.folders = folders;
}

bool languageNeedsLargeModel(const QString& language)
{
    static const QSet<QString> large{u"yo"_s, u"ig"_s, u"ha"_s, u"sw"_s, u"zu"_s,
                                     u"xh"_s, u"am"_s, u"ta"_s, u"te"_s};
    // Only the first two letters count, so "sw-KE" is looked up as "sw".
    return large.contains(language.toLower().left(2));
}

ModelCandidates findModelCandidates(const QString& language)
{
    ModelCandidates candidates;
    candidates.language = language;
    candidates.turboPath = installedModelPath(kTurbo);
    candidates.basePath = installedModelPath(kBase);
    candidates.baseEnPath = installedModelPath(kBaseEn);
    candidates.machineCapable = machineCanRunTurbo();
    candidates.turboTooSlow = QSettings().value(u"detection/turboTooSlow"_s, false).toBool();
    return candidates;
}

QString chooseWhisperModel(const ModelCandidates& candidates)
{
    const QString language = candidates.language.toLower();
    // The multilingual base model is preferred; the English-only one stands in only when the
    // language is English.
    QString base = candidates.basePath;
    if (base.isEmpty() && isEnglish(language))
        base = candidates.baseEnPath;
    // These languages take the large model even on a machine judged too weak or too slow for it,
    // and fall back to base only when it is not installed.
    if (languageNeedsLargeModel(language))
        return candidates.turboPath.isEmpty() ? base : candidates.turboPath;
    if (candidates.machineCapable && !candidates.turboTooSlow && !candidates.turboPath.isEmpty())
        return candidates.turboPath;
    // Without a usable base model the large one is the last resort whatever the machine; the
    // result is empty when neither is installed.
    return base.isEmpty() ? candidates.turboPath : base;
}

QString resolveModelForLanguage(const ModelCandidates& candidates, bool operatorChose, const QString& storedPath,
                                bool storedExists)
{
    if (!operatorChose || storedPath.isEmpty() || !storedExists)
        return chooseWhisperModel(candidates);
    const QString name = QFileInfo(storedPath).fileName().toLower();
    // An English-only file cannot serve another language, so even an operator's pick gives way
    // here.
    if (name.contains(u".en."_s) && !isEnglish(candidates.language))
        return chooseWhisperModel(candidates);
    // A picked ggml-base.bin with language "yo" yields the large model if that is installed;
    // otherwise the pick stands.
    if ((name.startsWith(u"ggml-tiny"_s) || name.startsWith(u"ggml-base"_s))
        && languageNeedsLargeModel(candidates.language) && !candidates.turboPath.isEmpty())
        return candidates.turboPath;
    // Only English gets this far with this file, and the multilingual base replaces it when
    // installed.
    if (name == kBaseEn && !candidates.basePath.isEmpty())
        return candidates.basePath;
    return storedPath;
}

bool reconcileDetectionModel()
{
    QSettings settings;
    const QString language = settings.value(u"detection/language"_s).toString();
    const QString stored = settings.value(kModelPathKey).toString();
    const bool storedExists = !stored.isEmpty() && QFileInfo(stored).isFile();

    // Runs only while the flag is absent, and infers it from the stored file: an existing
    // ggml-base.bin gives false, an existing file of a name not in the list gives true, and a
    // missing file gives false.
    if (!settings.contains(kOperatorChoseKey)) {
        QStringList stock{kBase, kBaseEn, kTiny};
        // A large model stored for an ordinary language was picked by hand.
        if (languageNeedsLargeModel(language))
            stock << kTurbo;
        const QString name = QFileInfo(stored).fileName().toLower();
        settings.setValue(kOperatorChoseKey, storedExists && !stock.contains(name));
    }

    const bool operatorChose = settings.value(kOperatorChoseKey, false).toBool();
    // The tiny model is not among the candidates; it is tried only when they yield nothing, and
    // only as a shipped file.
    QString result = resolveModelForLanguage(findModelCandidates(language), operatorChose, stored, storedExists);
    if (result.isEmpty())
        result = shippedModelPath(kTiny);
    // With no model found the stored path stays as it was. True is returned only when the path
    // changed, although the flag above may have been written either way.
    if (result.isEmpty() || result == stored)
        return false;
    settings.setValue(kModelPathKey, result);
    return true;
}

void setOperatorModel(const QString& path)
{
    QSettings settings;
    settings.setValue(kModelPathKey, path);
    // Without this flag the next reconcileDetectionModel would choose by language and machine and
    // could overwrite the path.
    settings.setValue(kOperatorChoseKey, true);
}

bool operatorChoseModel()
{
    return QSettings().value(kOperatorChoseKey, false).toBool();
}

int retireOldTurboFile(const QString& shippedPath, const QString& oldPath, qint64 expectedSize)
{
    const QFileInfo old(oldPath);
    if (oldPath.isEmpty() || !old.exists())
        return RetireNoDownload;
    const QFileInfo shipped(shippedPath);
    // The check is by name, file type and exact byte count; the contents are not read. Until it
    // passes the download is kept, as it may be the only working copy.
    if (shippedPath.isEmpty() || !isPlainFileNamed(shipped, kTurbo) || shipped.size() != expectedSize)
        return RetireShippedNotVerified;
    // Deletion is limited to a path ending in
    // Extras/whisper-large-v3-turbo/ggml-large-v3-turbo.bin, the layout downloadedLocation builds,
    // so a wrong oldPath cannot remove some other file.
    const QDir folder = old.absoluteDir();
    const QString parent = QFileInfo(folder.absolutePath()).absolutePath();
    if (!isPlainFileNamed(old, kTurbo) || folder.dirName() != u"whisper-large-v3-turbo"_s
        || QFileInfo(parent).fileName() != u"Extras"_s)
        return RetireNotTheModel;
    // A linked folder can make the shipped copy and the download one file.
    if (old.canonicalFilePath() == shipped.canonicalFilePath())
        return RetireSameFile;
    return QFile::remove(oldPath) ? RetireRemoved : RetireDeleteFailed;
}

bool retireOldTurboDownload()
{
    const QString appData = appDataFolder();
    if (appData.isEmpty())
        return false;
    const QString oldPath = downloadedLocation(appData, kTurbo);
    const QString shippedPath = shippedModelPath(kTurbo);
    const int outcome = retireOldTurboFile(shippedPath, oldPath, kShippedTurboBytes);
    // Having no download is the ordinary case and is not logged, or every call would add a line.
    if (outcome != RetireNoDownload)
        appendDetectionLog(appData, u"%1  model: old Turbo download %2: %3\n"_s.arg(
                                        QDateTime::currentDateTime().toString(Qt::ISODateWithMs), oldPath,
                                        retireOutcomeText(outcome)));
    if (outcome != RetireRemoved)
        return false;
    QSettings settings;
    // A setting that still names the deleted file is pointed at the shipped copy. Absolute paths
    // are compared because canonicalFilePath is empty for a file that no longer exists. The
    // operator flag is left alone, so a hand-picked large model remains the operator's choice.
    const QString stored = settings.value(kModelPathKey).toString();
    if (!stored.isEmpty() && QFileInfo(stored).absoluteFilePath() == QFileInfo(oldPath).absoluteFilePath())
        settings.setValue(kModelPathKey, shippedPath);
    return true;
}

} // namespace ryx
