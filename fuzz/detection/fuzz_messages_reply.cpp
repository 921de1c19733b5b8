// Feeds arbitrary bytes to the messages-API reply reader, both as a whole reply and as the
// model's text inside a well-formed reply, and to the untrusted-text envelope and the
// request body, and checks what each promises: names come back trimmed, a reply carrying
// the text reads like the text itself, the envelope holds exactly its own two tags
// whatever the text says, and the body carries the envelope unchanged.
#include "common/FuzzCheck.h"
#include "detection/online/OnlineSongIdentifier.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <cstdint>

using namespace Qt::StringLiterals;
using namespace ryx;

using ryx::fuzz::check;

namespace {

void checkIdentification(const SongIdentification& found)
{
    check(found.title == found.title.trimmed());
    check(found.artist == found.artist.trimmed());
}

bool sameIdentification(const SongIdentification& a, const SongIdentification& b)
{
    return a.title == b.title && a.artist == b.artist
        && (a.confidence == b.confidence || (a.confidence != a.confidence && b.confidence != b.confidence));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkIdentification(parseMessagesReply(bytes));

    const QString text = QString::fromUtf8(bytes);
    const SongIdentification direct = parseIdentification(text);
    checkIdentification(direct);
    const QJsonObject reply{{"content"_L1, QJsonArray{QJsonObject{{"type"_L1, "text"_L1}, {"text"_L1, text}}}}};
    check(sameIdentification(parseMessagesReply(QJsonDocument(reply).toJson(QJsonDocument::Compact)), direct));

    const QString wrapped = wrapUntrusted(text, u"song-\"transcript\""_s);
    check(wrapped.startsWith("<ryx:untrusted"_L1) && wrapped.endsWith("\n</ryx:untrusted>"_L1));
    check(wrapped.count("ryx:untrusted"_L1, Qt::CaseInsensitive) == 2);

    const QString trimmed = text.trimmed();
    const QJsonObject body = QJsonDocument::fromJson(buildIdentifyRequest(trimmed)).object();
    check(body.value("messages"_L1).toArray().first().toObject().value("content"_L1).toString()
          == wrapUntrusted(trimmed, u"song-transcript"_s));
    return 0;
}
