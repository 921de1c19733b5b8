#pragma once

#include <QString>

class QUrl;

namespace ryx {

// The maker's appcast, used when "update/appcastUrl" is absent or not acceptable.
QString defaultUpdateFeedUrl();

// Only https feeds are trusted; plain http is allowed to loopback hosts, where
// development and test servers run.
bool isAcceptableFeedUrl(const QUrl& url);

} // namespace ryx
