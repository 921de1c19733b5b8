#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace ryx {

class RemoteAccessStore;

// The floating cards in the host's bottom-right corner, one per phone waiting for the
// operator, each with Deny and Allow. A view of the store's pending list: it keeps no
// phone data and rebuilds whenever the store changes. Not placed in a layout; it follows
// the host's size through an event filter. GUI thread only.
class RemoteApprovalBanner : public QWidget {
    Q_OBJECT

public:
    // host is also the parent; with a null host the banner stays where it is put.
    RemoteApprovalBanner(RemoteAccessStore& store, QWidget* host);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void reposition();

    QPointer<RemoteAccessStore> m_store;
    QPointer<QWidget> m_host;
    QVBoxLayout* m_layout = nullptr;
};

} // namespace ryx
