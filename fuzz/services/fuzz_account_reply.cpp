// Random statuses and bodies as the reply to a password grant: the outcome is a token the
// client may send and show, or one of the fixed failure texts, or a "msg" short and clean
// enough to show as it stands. The first two bytes are the HTTP status, the rest the body.
#include "common/FuzzCheck.h"
#include "services/AccountClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;
using ryx::fuzz::check;

namespace {

bool hasControlCharacter(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // 0 and the statuses around 200 come up often enough.
    const int status = ((data[0] << 8) | data[1]) % 600;
    const QByteArray body(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2));
    const QJsonObject reply = QJsonDocument::fromJson(body).object();

    const ryx::GrantOutcome outcome = ryx::readGrantReply(body, status);
    check(outcome.succeeded() != !outcome.error.isEmpty());
    if (outcome.succeeded()) {
        check(status == 200);
        check(outcome.accessToken == reply.value("access_token"_L1).toString());
        check(ryx::isPlausibleAccessToken(outcome.accessToken));
        check(outcome.accessToken.size() <= 16 * 1024);
        check(!outcome.accessToken.contains(u'\r') && !outcome.accessToken.contains(u'\n')
              && !outcome.accessToken.contains(QChar(0)) && !outcome.accessToken.contains(u' '));
        return 0;
    }

    const QString described = ryx::AccountClient::describeError(reply, status);
    check(described == outcome.error);
    static const QStringList fixed{
        u"Wrong email or password."_s,
        u"Confirm your email first — check your inbox, then sign in."_s,
        u"Couldn't reach the account server. Check the internet connection."_s,
    };
    if (!fixed.contains(described)) {
        check(described == reply.value("msg"_L1).toString());
        check(described.size() <= 300 && !hasControlCharacter(described));
    }
    // Without an answer and without a code, the text never blames the password.
    const QString code = reply.value("error_code"_L1).toString();
    if (status == 0 && code != "invalid_credentials"_L1 && described == fixed.first())
        check(reply.value("msg"_L1).toString() == described);
    return 0;
}
