/*
 * Prepares a window at its first opening, brings it back to the front later and carries its
 * geometry from one opening to the next through QSettings. setUpNewWindow reads the value under
 * geometryKey, and the filter it installs writes to that same key on hide and close, so both have
 * to be given one name.
 */
#include "editors/GeometrySaver.h"

#include <QDialog>
#include <QEvent>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx::editorwindows {

QString geometryKey(const QString& name)
{
    return u"editorWindow/%1"_s.arg(name);
}

GeometrySaver::GeometrySaver(QWidget* window, const QString& name)
    : QObject(window)
    , m_name(name)
{
}

GeometrySaver::~GeometrySaver() = default;

bool GeometrySaver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
        if (auto* widget = qobject_cast<QWidget*>(watched))
            QSettings().setValue(geometryKey(m_name), widget->saveGeometry());
    }
    return false;
}

namespace detail {

bool bringToFront(QWidget* window)
{
    if (!window)
        return false;
    // Only the minimised bit is cleared, so a window that was maximised before comes back
    // maximised.
    if (window->isMinimized())
        window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

void setUpNewWindow(QWidget* window, const QString& name)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::NonModal);
    if (auto* dialog = qobject_cast<QDialog*>(window)) {
        dialog->setModal(false);
        dialog->setSizeGripEnabled(true);
    }
    // Changing window flags hides a visible window, so this comes before show().
    window->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    const QByteArray saved = QSettings().value(geometryKey(name)).toByteArray();
    if (!saved.isEmpty())
        window->restoreGeometry(saved); // a value that does not restore leaves the default size

    // The window is the saver's parent, so deletion on close takes the filter along.
    window->installEventFilter(new GeometrySaver(window, name));
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace detail

} // namespace ryx::editorwindows
