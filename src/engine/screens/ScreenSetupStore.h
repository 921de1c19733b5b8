#pragma once

#include "model/screens/Look.h"
#include "model/screens/ScreenModel.h"
#include "model/screens/StageLayout.h"
#include "model/store/Store.h"

#include <QList>
#include <QString>

// The screen setup in the library store: looks, stage layouts, screens and outputs under
// their kv keys as compact JSON arrays, the active look and stage layout ids as plain text.
namespace ryx {

struct ScreenSetup {
    QList<Look> looks;
    QString activeLookId;
    QList<StageLayout> stageLayouts;
    QString activeStageLayoutId;
    ScreenModel screenModel;
};

// Reads the whole setup from an open store. A library without stage layouts gets one (the
// stage editor's live layout from the settings, else the built-in one) and without an
// active stage layout id the first layout's; a library without screens gets the default
// screens. Whatever was created is written back at once. Looks are never created.
ScreenSetup readScreenSetup(Store& store);

void saveStageLayouts(Store& store, const QList<StageLayout>& layouts);
void storeActiveStageLayoutId(Store& store, const QString& id);
void storeLooks(Store& store, const QList<Look>& looks);
void storeActiveLookId(Store& store, const QString& id);
void saveScreenModel(Store& store, const ScreenModel& model);

} // namespace ryx
