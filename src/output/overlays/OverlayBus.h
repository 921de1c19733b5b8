#pragma once

#include <QObject>

namespace ryx {

// The process-wide notice that the logo or caption settings changed; every output that
// shows them re-reads them. GUI thread only.
class OverlayBus : public QObject {
    Q_OBJECT

public:
    // Built on first use, destroyed at program exit.
    static OverlayBus* instance();

signals:
    void changed();

private:
    OverlayBus() = default;
};

} // namespace ryx
