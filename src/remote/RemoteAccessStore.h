#pragma once

#include "remote/RemoteDevice.h"

#include <QList>
#include <QObject>

namespace ryx {

// Which phones may control the service: approved phones (kept across runs), pending ones
// waiting for the operator and denied ones (this run only), and the two remote switches.
// Phones are known by device id (remoteDeviceIdForKey), never by address. GUI thread only.
class RemoteAccessStore : public QObject {
    Q_OBJECT

public:
    enum class Status { Approved = 0, Denied = 1, Pending = 2, Unlisted = 3 };

    // The approved list is cut to its newest entries beyond this many.
    static constexpr int kMaxApproved = 1000;

    static RemoteAccessStore& instance();

    // Loads the switches and the approved list from the settings. Tests make their own;
    // the program uses instance().
    explicit RemoteAccessStore(QObject* parent = nullptr);

    bool serverEnabled() const { return serverEnabled_; }
    bool autoApprove() const { return autoApprove_; }
    QList<RemoteDevice> approvedDevices() const { return approved_; }
    QList<RemoteDevice> pendingDevices() const { return pending_; }
    QList<RemoteDevice> deniedDevices() const { return denied_; }

    Status status(const QString& id) const;

    // A phone connects from address: true when it may control.
    bool admit(const QString& id, const QString& name, const QString& address);
    void approve(const QString& id, const QString& name);
    void deny(const QString& id);
    void revoke(const QString& id);
    void forgetPending(const QString& id);
    void setDeviceName(const QString& name, const QString& id);
    void setServerEnabled(bool enabled);
    void setAutoApprove(bool enabled);

    // Empty when the phone may carry out the message, else the text for the phone.
    QString denialMessage(const QString& messageType, const QString& id) const;

    void saveApproved();

signals:
    void serverEnabledChanged(bool enabled);
    void deviceApproved(const QString& id);
    void changed();

private:
    void loadApproved();
    void approveEntry(const QString& id, QString name, QString address);
    // Name and address (each when not empty) onto the first entry of each list with id;
    // true when any entry changed.
    bool refreshEntries(const QString& id, const QString& name, const QString& address);

    QList<RemoteDevice> approved_;
    QList<RemoteDevice> denied_;
    QList<RemoteDevice> pending_;
    bool serverEnabled_ = true;
    bool autoApprove_ = false;
};

// Message types that change nothing. They no longer let an unapproved phone in: reading
// lyrics, the running order and pictures is also only for approved phones.
bool isReadOnlyRemoteMessage(const QString& messageType);

// The error code that goes with a denial message.
QString remoteNotApprovedCode();

} // namespace ryx
