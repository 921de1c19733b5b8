#pragma once

// What the media tray's tests share: a tray shown on a real engine, its tiles and rail rows
// found as the person sees them, and right-clicks whose menus a DialogDriver answers.
#include "../common/DialogDriver.h"

#include "engine/KelvaneEngine.h"
#include "workspaces/mediatray/MediaGrid.h"
#include "workspaces/mediatray/MediaGridModel.h"
#include "workspaces/mediatray/MediaTray.h"
#include "workspaces/mediatray/RailRow.h"

#include <QCoreApplication>
#include <QHash>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <memory>

namespace ryx {

struct TrayTestSupport {
    // A few turns of the loop with the deferred deletions: what a click or a menu leaves
    // behind, such as rail rows rebuilt.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QTest::qWait(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // A tray of 900x600 in a window of its own, shown and active: a rename editor in an
    // inactive window would lose its focus and commit at once.
    static void open(std::unique_ptr<MediaTray>& tray, KelvaneEngine* engine)
    {
        tray = std::make_unique<MediaTray>(engine);
        tray->resize(900, 600);
        tray->show();
        QVERIFY(QTest::qWaitForWindowExposed(tray.get()));
        tray->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tray.get()));
        settle();
    }

    // A playlist or folder made on the engine, kept in ids by its name (parents named too).
    static QString makeNode(KelvaneEngine& engine, QHash<QString, QString>& ids, const QString& name,
                            PlaylistKind kind, const QString& parent = {}, const QString& directory = {})
    {
        const QString id =
            engine.createPlaylist(name, kind, parent.isEmpty() ? QString() : ids.value(parent), directory);
        ids.insert(name, id);
        return id;
    }

    // The grid's tile of the asset; invalid when it is not shown.
    static QModelIndex tileOf(const MediaTray& tray, const QString& assetId)
    {
        for (int row = 0; row < tray.gridModel->rowCount(); ++row)
            if (tray.gridModel->assetIdAt(row) == assetId)
                return tray.gridModel->index(row);
        return {};
    }

    // The shown node rows of the rail, top to bottom.
    static QList<RailRow*> railRows(const MediaTray& tray)
    {
        QList<RailRow*> result;
        for (int i = 0; i < tray.railTreeLayout->count(); ++i) {
            if (auto* row = qobject_cast<RailRow*>(tray.railTreeLayout->itemAt(i)->widget()))
                result.append(row);
        }
        return result;
    }

    // The rail row of a playlist or folder, by the drag text it carries.
    static RailRow* railRowOf(const MediaTray& tray, const QString& playlistId)
    {
        for (RailRow* row : railRows(tray)) {
            if (row->dragText == QStringLiteral("playlist:") + playlistId)
                return row;
        }
        return nullptr;
    }

    // A right-click as the platform delivers it, at a point of the tray, so Qt makes the
    // context-menu event; the driver answers the menu that opens.
    static void rightClickAt(MediaTray& tray, const QPoint& inTray, test::DialogDriver& driver)
    {
        QTest::mouseClick(tray.windowHandle(), Qt::RightButton, {}, inTray);
        QVERIFY(driver.waitAnswered());
        settle();
    }

    static void rightClickTile(MediaTray& tray, const QString& assetId, test::DialogDriver& driver)
    {
        const QModelIndex index = tileOf(tray, assetId);
        QVERIFY2(index.isValid(), "the tile is shown");
        const QPoint centre = tray.grid->visualRect(index).center();
        rightClickAt(tray, tray.grid->viewport()->mapTo(&tray, centre), driver);
    }

    // The row scrolled into view first: the rail's area may hide it.
    static void rightClickRow(MediaTray& tray, RailRow* row, test::DialogDriver& driver)
    {
        QVERIFY2(row, "the row is shown");
        for (QWidget* up = row->parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(row, 0, 0);
                break;
            }
        }
        settle();
        rightClickAt(tray, row->mapTo(&tray, row->rect().center()), driver);
    }
};

} // namespace ryx
