// Feeds arbitrary bytes to the appcast reader and checks what it accepts: only usable
// versions, only web links for release notes, and an order among them that is consistent.
#include "app/update/Appcast.h"
#include "common/FuzzCheck.h"

#include <cstdlib>

using ryx::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const ryx::Appcast appcast = ryx::parseAppcast(bytes);
    if (appcast.status != ryx::Appcast::Ok) {
        check(appcast.items.isEmpty());
        return 0;
    }
    QList<QList<quint32>> versions;
    for (const ryx::AppcastItem& item : appcast.items) {
        const std::optional<QList<quint32>> version = ryx::parseVersion(item.version);
        check(version.has_value());
        check(!item.displayVersion.isEmpty());
        const QUrl& notes = item.releaseNotes;
        check(notes.isEmpty() || notes.scheme() == QLatin1String("https") || notes.scheme() == QLatin1String("http"));
        versions.append(*version);
    }
    const std::optional<ryx::AppcastItem> newest = ryx::newestAppcastItem(appcast.items);
    check(newest.has_value() == !appcast.items.isEmpty());
    if (!newest)
        return 0;
    const QList<quint32> best = *ryx::parseVersion(newest->version);
    for (const QList<quint32>& version : versions) {
        check(ryx::compareVersions(version, version) == 0);
        check(ryx::compareVersions(best, version) >= 0);
        check(ryx::compareVersions(version, best) == -ryx::compareVersions(best, version));
    }
    return 0;
}
