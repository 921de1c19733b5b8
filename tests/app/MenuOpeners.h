#pragma once

// The main window's menu entries that open a window, and a way to look at each such window
// while it is shown, even one that runs a loop of its own.
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace menuopeners {

// By object name.
inline const QStringList kOpeners = {
    QStringLiteral("newCueAction"), QStringLiteral("newSongAction"), QStringLiteral("importFileAction"),
    QStringLiteral("planningCenterAction"), QStringLiteral("extrasDownloadAction"), QStringLiteral("preferencesAction"),
    QStringLiteral("quickScreenAction"), QStringLiteral("screenSetupAction"), QStringLiteral("venuesAction"),
    QStringLiteral("translationOverlayAction"), QStringLiteral("suggestSetlistAction"), QStringLiteral("stockMediaAction"),
    QStringLiteral("preachingManagerAction"), QStringLiteral("readingPlansAction"), QStringLiteral("referenceScannerAction"),
    QStringLiteral("themesAction"), QStringLiteral("stageLayoutAction"), QStringLiteral("streamAction"),
    QStringLiteral("logoWatermarkAction"), QStringLiteral("detectionSettingsAction"),
    QStringLiteral("learnedTranscriptionsAction"), QStringLiteral("lookEditorAction"), QStringLiteral("reflowAction"),
    QStringLiteral("arrangementsAction"), QStringLiteral("lowerThirdsAction"), QStringLiteral("backgroundInspectorAction"),
    QStringLiteral("scriptureStudyAction"), QStringLiteral("pastRecordingsAction"), QStringLiteral("keyboardShortcutsAction"),
    QStringLiteral("signInAction"), QStringLiteral("whatsNewAction"), QStringLiteral("welcomeTourAction"),
    QStringLiteral("toggleAudienceAction"), QStringLiteral("toggleStageAction"),
};

inline QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowType() != Qt::Popup && widget->windowType() != Qt::ToolTip)
            windows.insert(widget);
    }
    return windows;
}

// Runs `open`, hands the window it showed to `look` from a timer once it has settled, then
// closes it. False when no window opened or it would not close.
inline bool lookAtOpenedWindow(const std::function<void()>& open, const std::function<void(QWidget*)>& look)
{
    const QSet<QWidget*> before = shownWindows();
    QPointer<QWidget> opened;
    int settled = 0;
    bool done = false;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, &probe, [&] {
        if (!opened) {
            for (QWidget* each : shownWindows() - before)
                opened = each;
            return;
        }
        if (++settled < 3)
            return;
        probe.stop();
        look(opened);
        if (auto* dialog = qobject_cast<QDialog*>(opened.data()))
            dialog->reject();
        else
            opened->close();
        done = true;
    });
    probe.start();
    open();
    if (!QTest::qWaitFor([&] { return done; }, 30000))
        return false;
    return QTest::qWaitFor([&] { return !opened || !opened->isVisible(); });
}

} // namespace menuopeners
