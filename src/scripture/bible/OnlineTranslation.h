#pragma once

#include <QString>

namespace ryx {

// One translation offered by the online gateway, as the Bible workspace registers it.
struct OnlineTranslation {
    QString code; // lower-cased, the translation id
    QString remoteId; // the gateway's id of the Bible, passed back with passage requests
    QString provider; // "apibible" or "esv"
    QString accessKey;
    QString name;
    QString copyright;
};

} // namespace ryx
