#pragma once

#include <QByteArray>
#include <QString>

class QUrl;

namespace ryx {

// Credentials go only to an https origin: scheme and host (and port), nothing after them.
bool isHttpsOrigin(const QByteArray& base);

// text with every form of url in it given without its query: Qt's error texts name the
// address, and a query may carry a key.
QString textWithoutQuery(QString text, const QUrl& url);

} // namespace ryx
