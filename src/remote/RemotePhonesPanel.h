#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace ryx {

class RemoteAccessStore;
class RyxSwitch;

// The "Phone remote" section of the preferences: whether phones may connect, automatic
// approval, the approved phones with Remove and the phones turned away this run with
// Allow. A view of the store: refreshing it never writes to the store, and only the
// person's toggles and clicks do. GUI thread only.
class RemotePhonesPanel : public QWidget {
    Q_OBJECT

public:
    explicit RemotePhonesPanel(RemoteAccessStore& store, QWidget* parent = nullptr);

private:
    void rebuild();
    void clearList();

    QPointer<RemoteAccessStore> m_store;
    RyxSwitch* m_serverSwitch = nullptr;
    RyxSwitch* m_autoApproveSwitch = nullptr;
    QVBoxLayout* m_list = nullptr;
};

} // namespace ryx
