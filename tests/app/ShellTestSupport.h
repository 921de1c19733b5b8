#pragma once

// Shared by the main-window tests: a window over a fresh library in the test's home, and
// the widgets a person would look for in it.
#include "app/ShellWindow.h"
#include "app/update/Updater.h"
#include "engine/KelvaneEngine.h"
#include "render/widgets/Fonts.h"

#include "../engine/EngineTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace shelltest {

// Checks nothing: a window living past its launch check must not reach out for the feed.
class SilentUpdater : public ryx::Updater {
public:
    void setFeedUrl(const QString&) override {}
    void checkForUpdates(bool) override {}
};

// The keys that reached the watched widgets, modifier keys left out: each press, and with
// `checks` also the shortcut check before it, where a combo box's list takes Return and
// Escape. A key a child leaves to its parent is listed once for each.
class KeyRecorder : public QObject {
public:
    explicit KeyRecorder(QObject* target = nullptr, bool checks = false)
        : QObject(target)
        , m_checks(checks)
    {
        if (target)
            target->installEventFilter(this);
    }

    // The widget and every widget under it.
    void watch(QWidget* widget)
    {
        widget->installEventFilter(this);
        for (QWidget* child : widget->findChildren<QWidget*>())
            child->installEventFilter(this);
    }

    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress && !(m_checks && event->type() == QEvent::ShortcutOverride))
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Alt && key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Meta)
            keys.append(key);
        return false;
    }

private:
    bool m_checks = false;
};

// A media cue of one video slide whose file is nowhere, its line "clip".
inline ryx::Cue videoClipCue()
{
    ryx::Cue clip;
    clip.title = QStringLiteral("Clip");
    clip.kind = ryx::CueKind::Media;
    ryx::Slide slide;
    slide.kind = ryx::SlideKind::Video;
    slide.source = QStringLiteral("/nowhere/clip.mp4");
    slide.lines = {QStringLiteral("clip")};
    clip.slides = {slide};
    return clip;
}

inline void prepareApplication()
{
    enginetest::useApplicationNames();
    ryx::registerBundledFonts();
    ryx::setUpdaterFactory([] { return std::make_unique<SilentUpdater>(); });
}

// A window built after `before` has set up the settings; shown and past its first turn,
// with what that turn reported (the phone remote's address) still on the status line.
template<typename Before>
std::unique_ptr<ryx::ShellWindow> openLaunchedWindow(Before before)
{
    enginetest::resetLibrary();
    ryx::forgetInterfaceLanguage();
    before();
    auto window = std::make_unique<ryx::ShellWindow>();
    window->show();
    QCoreApplication::processEvents();
    return window;
}

// The same with the status line empty, for tests of what the window reports later.
template<typename Before>
std::unique_ptr<ryx::ShellWindow> openWindow(Before before)
{
    auto window = openLaunchedWindow(before);
    window->statusBar()->clearMessage();
    return window;
}

inline std::unique_ptr<ryx::ShellWindow> openWindow()
{
    return openWindow([] {});
}

// The first tool button under `parent` with this object name and text.
inline QToolButton* buttonNamed(QWidget* parent, const QString& objectName, const QString& text)
{
    const QList<QToolButton*> buttons = parent->findChildren<QToolButton*>(objectName);
    for (QToolButton* button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

inline QToolButton* outputToggle(ryx::ShellWindow& window, const QString& label)
{
    const QList<QToolButton*> buttons = window.findChildren<QToolButton*>();
    for (QToolButton* button : buttons) {
        if (button->text().startsWith(label + QLatin1Char(' ')))
            return button;
    }
    return nullptr;
}

inline QString statusText(ryx::ShellWindow& window)
{
    return window.statusBar()->currentMessage();
}

// The time-out of the status message shown now, from the status bar's own timer.
inline int statusTimeout(ryx::ShellWindow& window)
{
    auto* timer = window.statusBar()->findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
    return timer && timer->isActive() ? timer->interval() : 0;
}

// A service a volunteer has built: the public-domain hymns in the library, three of them and
// a custom cue in the order, the first live (which also keeps the start-up sheets waiting
// for a quiet moment); then a turn for the layouts that follow.
inline void buildLiveService(ryx::ShellWindow& window)
{
    window.findChild<QAction*>(QStringLiteral("publicDomainHymnsAction"))->trigger();
    ryx::KelvaneEngine* engine = window.engine();
    // The pack goes in over a few turns of the loop.
    QTRY_COMPARE_WITH_TIMEOUT(engine->songs.size(), qsizetype(83), 60000);
    for (int song = 0; song < 3 && song < engine->songs.size(); ++song)
        engine->addSongToService(song);
    engine->appendCue(enginetest::namedCue(1, 3));
    engine->goLive(0, 0);
    QCoreApplication::processEvents();
    QTest::qWait(1);
}

} // namespace shelltest
