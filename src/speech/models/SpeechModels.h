#pragma once

#include "speech/models/ModelCandidates.h"

#include <QString>
#include <QStringList>

// Where speech model files are, which one the local engine loads for a language, and the
// start-up tidy-up of an old download of the large model. Everything but the machine's
// capability is read from the settings and the disk at each call.
namespace ryx {

inline constexpr qint64 kShippedTurboBytes = 1624555275;

// The first of the shipped-model folders that exists and holds a "*.bin", as an absolute
// path; empty when none does.
QString shippedModelsDir();
// The shipped file of that name, else empty.
QString shippedModelPath(const QString& name);
// The downloaded file of that name in the data folder's extras, else empty.
QString downloadedModelPath(const QString& name);
// The shipped file of that name, else the downloaded one, else empty.
QString installedModelPath(const QString& name);
// The shipped models folder, else the folder of the first downloaded model; empty when
// there is no model file in either place.
QString firstModelFolder();

// The folders searched for shipped models, in order; empty restores the ones beside the
// program.
void setShippedModelRoots(const QStringList& folders);

bool languageNeedsLargeModel(const QString& language);

ModelCandidates findModelCandidates(const QString& language);
QString chooseWhisperModel(const ModelCandidates& candidates);
QString resolveModelForLanguage(const ModelCandidates& candidates, bool operatorChose, const QString& storedPath,
                                bool storedExists);
// Points "detection/modelPath" at the model for the current language; true when it changed.
bool reconcileDetectionModel();

void setOperatorModel(const QString& path);
bool operatorChoseModel();

// Outcomes of retireOldTurboFile.
enum RetireOutcome : int {
    RetireRemoved = 0,
    RetireNoDownload = 1,
    RetireShippedNotVerified = 2,
    RetireNotTheModel = 3,
    RetireSameFile = 4,
    RetireDeleteFailed = 5,
};

// Deletes the old download of the large model once a verified shipped copy makes it
// redundant; true when it was removed.
bool retireOldTurboDownload();
int retireOldTurboFile(const QString& shippedPath, const QString& oldPath, qint64 expectedSize);

} // namespace ryx
