// Random bytes as the stored list of approved phones: loading never crashes, keeps only
// device ids, at most the store's limit of them, and saving then loading again gives the
// same list.
#include "common/FuzzCheck.h"
#include "remote/RemoteAccessStore.h"
#include "remote/RemoteDeviceKey.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

using ryx::fuzz::check;

namespace {

QCoreApplication* app = nullptr;
QTemporaryDir* home = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    home = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", home->path().toLocal8Bit());
    app = new QCoreApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Morvath"));
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QSettings().setValue(QStringLiteral("remote/approvedDevices"),
                         QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    ryx::RemoteAccessStore store;
    const QList<ryx::RemoteDevice> loaded = store.approvedDevices();
    check(loaded.size() <= ryx::RemoteAccessStore::kMaxApproved);
    for (const ryx::RemoteDevice& device : loaded)
        check(ryx::isRemoteDeviceId(device.id));
    store.saveApproved();
    check(ryx::RemoteAccessStore().approvedDevices() == loaded);
    return 0;
}
