#pragma once

#include <QObject>
#include <QString>

namespace ryx {

// The process-wide hub through which any part of the program announces that an output's
// configuration changed. The argument is an output id, a screen id, "stage", "program" or
// "ndiOverlays"; listeners re-read what they show. GUI thread only.
class OutputBus : public QObject {
    Q_OBJECT

public:
    // Built on first use, destroyed at program exit.
    static OutputBus* instance();

signals:
    void changed(const QString& role);

private:
    OutputBus() = default;
};

} // namespace ryx
