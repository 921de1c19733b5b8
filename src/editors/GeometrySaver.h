#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <concepts>
#include <type_traits>
#include <utility>

// The large editors are free-standing windows that exist at most once and come back where the
// operator left them: an open routine that raises the living window instead of making a
// second, and a filter that stores the geometry under "editorWindow/<name>".
namespace ryx::editorwindows {

// Writes the watched widget's geometry on every hide and close; lets every event pass.
class GeometrySaver : public QObject {
    Q_OBJECT

public:
    GeometrySaver(QWidget* window, const QString& name);
    ~GeometrySaver() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_name;
};

// The settings key of a window name.
QString geometryKey(const QString& name);

namespace detail {
// Restores, shows, raises and activates a living window; false when there is none.
bool bringToFront(QWidget* window);
// Delete on close, not modal, maximise button without context help, size grip, saved geometry
// and its saver; then shows, raises and activates it.
void setUpNewWindow(QWidget* window, const QString& name);
} // namespace detail

// Factory form, for editors whose constructors take more than a parent (the engine, say).
template <class Window, class Factory>
    requires std::invocable<Factory&> && std::convertible_to<std::invoke_result_t<Factory&>, Window*>
Window* openSingleWindow(QPointer<Window>& holder, const QString& name, Factory&& make)
{
    if (detail::bringToFront(holder.data()))
        return holder.data();
    Window* window = make();
    detail::setUpNewWindow(window, name);
    holder = window;
    return window;
}

// Constructor form: the window is made with `args` when the holder is empty.
template <class Window, class... Args>
    requires std::constructible_from<Window, Args...>
Window* openSingleWindow(QPointer<Window>& holder, const QString& name, Args&&... args)
{
    return openSingleWindow(holder, name, [&] { return new Window(std::forward<Args>(args)...); });
}

} // namespace ryx::editorwindows
