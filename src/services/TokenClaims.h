#pragma once

#include <QJsonObject>
#include <QString>

namespace ryx {

// The claims of a JSON Web Token: its middle part, base64url with or without padding,
// parsed as a JSON object. Nothing is verified; a token of another form (not exactly
// three parts, an undecodable middle, no object) gives an empty object.
QJsonObject tokenClaims(const QString& token);

} // namespace ryx
