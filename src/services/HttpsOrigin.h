#pragma once

#include <QByteArray>

namespace ryx {

// Credentials go only to an https origin: scheme and host (and port), nothing after them.
bool isHttpsOrigin(const QByteArray& base);

} // namespace ryx
