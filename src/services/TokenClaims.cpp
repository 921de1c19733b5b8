/*
 * Splits a token at its dots and decodes the middle part into a JSON object, giving an empty one
 * on malformed input.
 */
#include "services/TokenClaims.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>

namespace ryx {

QJsonObject tokenClaims(const QString& token)
{
    const QList<QByteArray> parts = token.toUtf8().split('.');
    if (parts.size() != 3)
        return {};
    QByteArray middle = parts.at(1);
    // Six characters gain two '=' signs, eight gain none.
    while (middle.size() % 4 != 0)
        middle += '=';
    const auto decoded = QByteArray::fromBase64Encoding(
        middle, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return QJsonDocument::fromJson(*decoded).object();
}

} // namespace ryx
