/*
 * Logs top-level widgets as they appear and vanish. installWindowSpy checks the environment
 * variable, creates the folder and sets a filter on the application, after which Qt hands events
 * to eventFilter before their receivers see them. Each exit there returns false, so the filter
 * observes and the event still reaches its target.
 */
#include "app/WindowSpy.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QStandardPaths>
#include <QTextStream>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

class WindowSpy : public QObject {
public:
    WindowSpy(const QString& logPath, QObject* parent)
        : QObject(parent)
        , logPath_(logPath)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Hides too, so a log shows how long a short-lived window such as the splash stayed.
        const bool shown = event->type() == QEvent::Show;
        // Tested first because an application-wide filter also sees mouse, paint and timer events,
        // and this drops them before the cast.
        if (!shown && event->type() != QEvent::Hide)
            return false;
        // Native QWindow objects get show and hide events too; the cast fails for them, so a
        // window isn't logged twice.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow())
            return false;
        // Opened per line, so no handle stays open for the whole run.
        QFile file(logPath_);
        if (!file.open(QIODevice::Append | QIODevice::Text))
            return false;
        QTextStream out(&file);
        out << QDateTime::currentDateTime().toString(Qt::ISODateWithMs) << (shown ? "  SHOW  " : "  HIDE  ") << widget->metaObject()->className()
            << "  name=" << widget->objectName() << "  title=" << widget->windowTitle() << "  " << widget->width() << 'x'
            << widget->height() << "  at " << widget->x() << ',' << widget->y() << "  flags=0x"
            << QString::number(uint(widget->windowFlags().toInt()), 16) << '\n';
        return false;
    }

private:
    QString logPath_;
};

} // namespace

bool installWindowSpy(QApplication& app)
{
    if (qgetenv("RYX_WINDOW_SPY") != "1")
        return false;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    // Parented to the application, which deletes the filter at its own end.
    app.installEventFilter(new WindowSpy(folder + u"/windows-diag.log"_s, &app));
    return true;
}

} // namespace ryx
