// Random search replies: every hit kept has a download URL, and every URL kept, download or
// preview, is https on the search API's host, the CDN's host or a subdomain of either.
// The first byte picks the kind of the search, the rest is the reply.
#include "common/FuzzCheck.h"
#include "services/StockMediaClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

using namespace Qt::StringLiterals;
using ryx::fuzz::check;

namespace {

bool onAllowedHost(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https"_L1 || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host();
    for (const QString allowed : {u"api.example.org"_s, u"cdn.example.net"_s}) {
        if (host == allowed || host.endsWith(u'.' + allowed))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const bool configured = [] {
        ryx::StockMediaClient::overrideBuildValuesForTests({"https://api.example.org", "https://cdn.example.net", {}, {}, 30000});
        return true;
    }();
    check(configured);
    const int kind = data[0] % 3;
    const QByteArray body(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    const QList<ryx::StockAsset> assets = ryx::StockMediaClient::parseHits(reply, kind);
    check(assets.size() <= reply.value("hits"_L1).toArray().size());
    for (const ryx::StockAsset& asset : assets) {
        check(asset.kind == kind);
        check(onAllowedHost(asset.url));
        check(asset.previewUrl.isEmpty() || onAllowedHost(asset.previewUrl));
    }
    return 0;
}
