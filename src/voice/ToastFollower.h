#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace ryx {

// Sizes the toast to its preferred size and puts it centred, 28 px above the host's bottom
// edge. Neither shows nor raises it.
void placeToast(QWidget* toast, const QWidget* host);

// Keeps the voice-command toast in its place when the host is resized. A child of the
// toast, installed as an event filter on the host; it never consumes an event and never
// shows a hidden toast.
class ToastFollower : public QObject {
    Q_OBJECT

public:
    explicit ToastFollower(QWidget* toast);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_toast;
};

} // namespace ryx
