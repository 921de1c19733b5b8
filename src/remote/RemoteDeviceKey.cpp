/*
 * Makes random phone keys and derives the device id from a key's text. A key is checked for
 * length, alphabet and canonical spelling before it is hashed, and a failed check gives an empty
 * id, which callers must treat as no phone.
 */
#include "remote/RemoteDeviceKey.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

namespace ryx {

namespace {

constexpr int kKeyBytes = 32;
// 32 bytes are 256 bits; 43 characters of 6 bits hold 258, which leaves two spare.
constexpr int kKeyCharacters = 43;
constexpr auto kKeyEncoding = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

} // namespace

QString newRemoteDeviceKey()
{
    std::array<quint32, kKeyBytes / sizeof(quint32)> words;
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), kKeyBytes);
    return QString::fromLatin1(bytes.toBase64(kKeyEncoding));
}

QString remoteDeviceIdForKey(const QString& key)
{
    if (key.size() != kKeyCharacters)
        return {};
    // Checked before toLatin1, which would replace characters it cannot represent.
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9')
                             || u == u'-' || u == u'_';
        if (!allowed)
            return {};
    }
    const QByteArray text = key.toLatin1();
    const auto decoded = QByteArray::fromBase64Encoding(text, kKeyEncoding | QByteArray::AbortOnBase64DecodingErrors);
    // Only the canonical spelling: the last character's two spare bits must be clear, so
    // one key has exactly one text and one id.
    if (!decoded || decoded.decoded.size() != kKeyBytes || decoded.decoded.toBase64(kKeyEncoding) != text)
        return {};
    // The text is hashed, not the decoded bytes. Changing that would change every id and orphan
    // the stored approvals.
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

bool isRemoteDeviceId(const QString& text)
{
    if (text.size() != 64)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

} // namespace ryx
