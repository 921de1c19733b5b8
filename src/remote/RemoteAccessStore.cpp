/*
 * Decides which phones may control the program and remembers the approved ones in QSettings as a
 * JSON list. A connecting phone goes through admit, which lets it in, refuses it or queues it as
 * pending; the operator's approve, deny and revoke then move its id between three lists. An id
 * sits in at most one list, because each move first removes it from the others. Changes to the
 * approved list are saved before the signals go out, so listeners find memory and settings in
 * step.
 */
#include "remote/RemoteAccessStore.h"

#include "remote/RemoteDeviceKey.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kEnabledKey = u"remote/enabled"_s;
const QString kAutoApproveKey = u"remote/autoApprove"_s;
const QString kApprovedKey = u"remote/approvedDevices"_s;

// A stored list this large is not ours; reading it would only stall the start.
constexpr qsizetype kMaxStoredBytes = 1024 * 1024;

// Gives the first match, or -1 when the id is not in the list.
qsizetype indexOf(const QList<RemoteDevice>& list, const QString& id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list.at(i).id == id)
            return i;
    }
    return -1;
}

bool removeAll(QList<RemoteDevice>& list, const QString& id)
{
    return list.removeIf([&](const RemoteDevice& d) { return d.id == id; }) > 0;
}

} // namespace

RemoteAccessStore& RemoteAccessStore::instance()
{
    // Created on first use and never deleted, so no destructor runs at exit. The application's
    // name and organisation must be set before the first call, because the constructor reads
    // QSettings.
    static auto* store = new RemoteAccessStore;
    return *store;
}

RemoteAccessStore::RemoteAccessStore(QObject* parent)
    : QObject(parent)
{
    const QSettings settings;
    // With nothing stored, the server is on and automatic approval is off.
    serverEnabled_ = settings.value(kEnabledKey, true).toBool();
    autoApprove_ = settings.value(kAutoApproveKey, false).toBool();
    loadApproved();
}

void RemoteAccessStore::loadApproved()
{
    const QByteArray bytes = QSettings().value(kApprovedKey).toByteArray();
    if (bytes.size() > kMaxStoredBytes)
        return;
    // Bytes that are not valid JSON give an empty array, so the store starts with no approved
    // phones.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const QJsonArray entries = document.array();
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        const QString id = entry.value("id"_L1).toString();
        // Ids of the address-based kind (and anything else) are dropped, so the phone asks
        // once more and gets a key.
        if (!isRemoteDeviceId(id) || indexOf(approved_, id) >= 0)
            continue;
        approved_.append({id, entry.value("name"_L1).toString(),
                          QDateTime::fromString(entry.value("approvedAt"_L1).toString(), Qt::ISODateWithMs),
                          entry.value("address"_L1).toString()});
    }
    // Entries are appended as phones are approved, so the oldest stand at the front: of 1003
    // entries the first 3 go.
    if (approved_.size() > kMaxApproved)
        approved_.remove(0, approved_.size() - kMaxApproved);
}

void RemoteAccessStore::saveApproved()
{
    QJsonArray entries;
    for (const RemoteDevice& device : std::as_const(approved_)) {
        QJsonObject entry{{"id"_L1, device.id},
                          {"approvedAt"_L1, device.approvedAt.isValid()
                                                ? device.approvedAt.toUTC().toString(Qt::ISODateWithMs)
                                                : QString()}};
        if (!device.name.isEmpty())
            entry.insert("name"_L1, device.name);
        if (!device.address.isEmpty())
            entry.insert("address"_L1, device.address);
        entries.append(entry);
    }
    QSettings().setValue(kApprovedKey, QJsonDocument(entries).toJson(QJsonDocument::Compact));
}

RemoteAccessStore::Status RemoteAccessStore::status(const QString& id) const
{
    // Approved is looked up first, then denied, then pending. The order would only matter if an id
    // were in two lists.
    if (indexOf(approved_, id) >= 0)
        return Status::Approved;
    if (indexOf(denied_, id) >= 0)
        return Status::Denied;
    if (indexOf(pending_, id) >= 0)
        return Status::Pending;
    return Status::Unlisted;
}

bool RemoteAccessStore::admit(const QString& id, const QString& givenName, const QString& address)
{
    const QString name = givenName.trimmed();
    switch (status(id)) {
    case Status::Approved:
        // A returning phone may bring a new name or address. Listeners hear of it only when
        // something really changed.
        if (refreshEntries(id, name, address))
            emit changed();
        return true;
    case Status::Pending:
        if (refreshEntries(id, name, address))
            emit changed();
        return false;
    case Status::Denied:
        // A denied phone is turned away without a signal or a new pending entry, so the operator
        // is not asked again during this run.
        return false;
    case Status::Unlisted:
        break;
    }
    // Reached only by unlisted phones: turning automatic approval on does not admit those already
    // pending or denied.
    if (autoApprove_) {
        approveEntry(id, name, address);
        return true;
    }
    pending_.append({id, name, QDateTime(), address});
    emit changed();
    return false;
}

void RemoteAccessStore::approve(const QString& id, const QString& name)
{
    // The empty address makes approveEntry take the one noted when the phone connected.
    approveEntry(id, name, QString());
}

void RemoteAccessStore::approveEntry(const QString& id, QString name, QString address)
{
    // Approving twice keeps the first approval time and emits nothing.
    if (status(id) == Status::Approved)
        return;
    // Must run before the removals below, which discard the old entries. Only empty fields are
    // filled, from the pending entry before the denied one.
    for (const QList<RemoteDevice>* list : {&pending_, &denied_}) {
        const qsizetype at = indexOf(*list, id);
        if (at < 0)
            continue;
        if (name.isEmpty())
            name = list->at(at).name;
        if (address.isEmpty())
            address = list->at(at).address;
    }
    removeAll(pending_, id);
    removeAll(denied_, id);
    approved_.append({id, name, QDateTime::currentDateTimeUtc(), address});
    // Removing one is enough, since loading and each approval keep the list within the limit.
    if (approved_.size() > kMaxApproved)
        approved_.removeFirst();
    saveApproved();
    emit deviceApproved(id);
    emit changed();
}

void RemoteAccessStore::deny(const QString& id)
{
    QString name;
    QString address;
    // Keeps the phone's name and address for its denied entry before the old entries go.
    for (const QList<RemoteDevice>* list : {&pending_, &approved_}) {
        const qsizetype at = indexOf(*list, id);
        if (at < 0)
            continue;
        if (name.isEmpty())
            name = list->at(at).name;
        if (address.isEmpty())
            address = list->at(at).address;
    }
    removeAll(pending_, id);
    // Saved only if the phone had been approved, as the denied and pending lists are not stored.
    if (removeAll(approved_, id))
        saveApproved();
    if (indexOf(denied_, id) < 0)
        denied_.append({id, name, QDateTime(), address});
    emit changed();
}

void RemoteAccessStore::revoke(const QString& id)
{
    // Unlike deny, this leaves the id unlisted: at its next connection the phone is pending again,
    // or approved at once if automatic approval is on.
    if (!removeAll(approved_, id))
        return;
    saveApproved();
    emit changed();
}

void RemoteAccessStore::forgetPending(const QString& id)
{
    if (removeAll(pending_, id))
        emit changed();
}

// The name comes first and the id second, the reverse of approve. Both are strings, so the
// compiler won't notice a swap.
void RemoteAccessStore::setDeviceName(const QString& name, const QString& id)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return;
    if (refreshEntries(id, trimmed, QString()))
        emit changed();
}

// Empty text means not known and never erases a stored value. The caller emits changed, so an
// update of both name and address gives one signal.
bool RemoteAccessStore::refreshEntries(const QString& id, const QString& name, const QString& address)
{
    bool any = false;
    for (QList<RemoteDevice>* list : {&approved_, &denied_, &pending_}) {
        bool changedHere = false;
        if (!name.isEmpty()) {
            for (RemoteDevice& device : *list) {
                if (device.id == id && device.name != name) {
                    device.name = name;
                    changedHere = true;
                    break;
                }
            }
        }
        if (!address.isEmpty()) {
            const qsizetype at = indexOf(*list, id);
            if (at >= 0 && list->at(at).address != address) {
                (*list)[at].address = address;
                changedHere = true;
            }
        }
        // Only the approved list is stored, so changes to the other two need no write.
        if (changedHere && list == &approved_)
            saveApproved();
        any = any || changedHere;
    }
    return any;
}

void RemoteAccessStore::setServerEnabled(bool enabled)
{
    if (serverEnabled_ == enabled)
        return;
    // Set and saved before the signals, so a listener that asks serverEnabled() gets the new
    // value.
    serverEnabled_ = enabled;
    QSettings().setValue(kEnabledKey, enabled);
    emit serverEnabledChanged(enabled);
    emit changed();
}

void RemoteAccessStore::setAutoApprove(bool enabled)
{
    if (autoApprove_ == enabled)
        return;
    autoApprove_ = enabled;
    QSettings().setValue(kAutoApproveKey, enabled);
    emit changed();
}

QString RemoteAccessStore::denialMessage(const QString& messageType, const QString& id) const
{
    // Denied, pending and unlisted phones get the same text, so the answer doesn't reveal which of
    // these applies.
    if (status(id) == Status::Approved)
        return {};
    return tr("This phone isn’t allowed yet — approve it on the computer.");
}

bool isReadOnlyRemoteMessage(const QString& messageType)
{
    static const QStringList types{u"getState"_s,        u"getPreview"_s, u"getCue"_s,   u"getCues"_s,
                                   u"getBibleVersions"_s, u"getScreens"_s, u"getMedia"_s, u"getLowerThirds"_s,
                                   u"getSong"_s,          u"search"_s};
    return types.contains(messageType);
}

QString remoteNotApprovedCode()
{
    return u"remote.notApproved"_s;
}

} // namespace ryx
