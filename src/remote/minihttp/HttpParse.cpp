/*
 * Turns received bytes into a checked request head and writes an answer back as bytes. parseHead
 * walks the data line by line, hands the first non-blank line to parseRequestLine, collects the
 * headers and judges the body length at the blank line that ends the head. Nothing is kept between
 * calls, so a caller that got Incomplete passes the same bytes again from the start, with more
 * behind them. A broken rule ends the parse with the HTTP status to answer.
 */
#include "remote/minihttp/HttpParse.h"

#include <limits>

namespace ryx::minihttp {

namespace {

bool isTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    switch (c) {
    case '!': case '#': case '$': case '%': case '&': case '\'': case '*': case '+':
    case '-': case '.': case '^': case '_': case '`': case '|': case '~':
        return true;
    default:
        return false;
    }
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Malformed escapes are kept as text rather than refused: "a%2Fb" gives "a/b", while "%zz" and a
// cut-off "%4" come out unchanged. A "+" is not turned into a space.
QByteArray percentDecoded(QByteArrayView text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out.append(char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else {
            out.append(text[i]);
        }
    }
    return out;
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

QByteArrayView trimmedAscii(QByteArrayView text)
{
    qsizetype begin = 0, end = text.size();
    while (begin < end && isAsciiSpace(text[begin]))
        ++begin;
    while (end > begin && isAsciiSpace(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// A content-length value: ASCII digits only, non-empty, within 64 bits.
bool parseContentLength(QByteArrayView text, qint64& out)
{
    if (text.isEmpty())
        return false;
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        const int digit = c - '0';
        // Tested before multiplying, since signed overflow is undefined. For 9223372036854775807
        // the last digit 7 gives the bound 922337203685477580, which the value just meets; a last
        // digit 8 lowers the bound by one and the number is refused.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return false;
        value = value * 10 + digit;
    }
    out = value;
    return true;
}

// Starts from a fresh result, so a half-filled request does not leave the parser with the error.
ParseResult failed(int status)
{
    ParseResult result;
    result.state = ParseResult::Failed;
    result.status = status;
    return result;
}

} // namespace

bool isToken(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (!isTokenChar(c))
            return false;
    return true;
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 505: return "HTTP Version Not Supported";
    default: return "Unknown";
    }
}

int parseRequestLine(QByteArrayView line, const Limits& limits, Request& request)
{
    const qsizetype firstSpace = line.indexOf(' ');
    const qsizetype secondSpace = firstSpace < 0 ? -1 : line.indexOf(' ', firstSpace + 1);
    // Exactly two spaces must split the line and the method may not be empty; doubled spaces give
    // 400 rather than being folded.
    if (firstSpace <= 0 || secondSpace < 0 || line.indexOf(' ', secondSpace + 1) >= 0)
        return 400;
    const QByteArrayView method = line.first(firstSpace);
    const QByteArrayView target = line.sliced(firstSpace + 1, secondSpace - firstSpace - 1);
    const QByteArrayView version = line.sliced(secondSpace + 1);
    if (target.isEmpty() || version.isEmpty())
        return 400;
    if (!isToken(method))
        return 400;
    if (target.size() > limits.maxTargetBytes)
        return 414;
    // The cast matters where char is signed: bytes from 0x80 up would be negative there and be
    // refused as control characters.
    for (char c : target)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f)
            return 400;
    // A well-formed version that is not served, such as "HTTP/2.0", gets 505; a malformed one,
    // such as "HTTP/1.10", gets 400.
    if (version != "HTTP/1.1" && version != "HTTP/1.0") {
        const bool wellFormed = version.size() == 8 && version.startsWith("HTTP/") && version[5] >= '0'
                                && version[5] <= '9' && version[6] == '.' && version[7] >= '0' && version[7] <= '9';
        return wellFormed ? 505 : 400;
    }

    request.method = method.toByteArray();
    request.target = target.toByteArray();
    request.version = version.toByteArray();

    QByteArrayView copy = target;
    QByteArray rebuilt;
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const qsizetype authority = target.indexOf("//") + 2;
        const qsizetype slash = target.indexOf('/', authority);
        const qsizetype question = target.indexOf('?', authority);
        if (slash < 0 || (question >= 0 && question < slash)) {
            rebuilt = "/";
            if (question >= 0)
                rebuilt.append(target.sliced(question));
            copy = rebuilt;
        } else {
            copy = target.sliced(slash);
        }
    } else if (!target.startsWith('/') && target != "*") {
        return 400;
    }
    // The fragment goes before the query is split off, so a "?" behind "#" does not count:
    // "/a#b?c" gives the path "/a" and no query.
    const qsizetype hash = copy.indexOf('#');
    if (hash >= 0)
        copy = copy.first(hash);
    const qsizetype question = copy.indexOf('?');
    if (question >= 0) {
        request.query = copy.sliced(question + 1).toByteArray();
        copy = copy.first(question);
    }
    // Decoding comes after the split, so an escaped "%3F" stays part of the path instead of
    // starting a query.
    request.path = percentDecoded(copy);
    return 0;
}

ParseResult parseHead(QByteArrayView data, const Limits& limits)
{
    Request request;
    bool haveRequestLine = false;
    int headerCount = 0;
    qsizetype pos = 0;
    while (true) {
        const qsizetype lineFeed = data.indexOf('\n', pos);
        if (lineFeed < 0)
            break;
        QByteArrayView line = data.sliced(pos, lineFeed - pos);
        // A line may end in CR LF or in a bare LF.
        if (line.endsWith('\r'))
            line.chop(1);
        const qsizetype offset = lineFeed + 1;
        pos = offset;
        if (!haveRequestLine) {
            // Blank lines ahead of the request line are skipped, but their bytes count towards the
            // header limit.
            if (line.isEmpty()) {
                if (offset > limits.maxHeaderBytes)
                    return failed(431);
                continue;
            }
            if (const int status = parseRequestLine(line, limits, request))
                return failed(status);
            haveRequestLine = true;
            if (offset > limits.maxHeaderBytes)
                return failed(431);
            continue;
        }
        if (line.isEmpty()) {
            // Lengths are judged once the headers are complete. Repeated equal values pass, "5"
            // and "6" together fail, and so does a length next to transfer-encoding, because the
            // two disagree on where the body ends.
            bool haveLength = false;
            for (const auto& [name, value] : std::as_const(request.headers)) {
                if (name == "content-length") {
                    qint64 length = 0;
                    if (!parseContentLength(value, length))
                        return failed(400);
                    if (haveLength && length != request.contentLength)
                        return failed(400);
                    haveLength = true;
                    request.contentLength = length;
                } else if (name == "transfer-encoding") {
                    request.hasTransferEncoding = true;
                }
            }
            if (haveLength && request.hasTransferEncoding)
                return failed(400);
            if (request.contentLength > limits.maxBodyBytes)
                return failed(413);
            ParseResult result;
            result.state = ParseResult::Complete;
            result.request = std::move(request);
            result.headLength = offset;
            return result;
        }
        // A leading space or tab would continue the header above; such folded lines are refused
        // rather than joined.
        if (line.front() == ' ' || line.front() == '\t')
            return failed(400);
        const qsizetype colon = line.indexOf(':');
        if (colon < 1)
            return failed(400);
        const QByteArrayView name = line.first(colon);
        // A space before the colon, as in "Host : x", fails here because a space is no token
        // character.
        if (!isToken(name))
            return failed(400);
        const QByteArrayView value = trimmedAscii(line.sliced(colon + 1));
        for (char c : value)
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
                return failed(400);
        if (++headerCount > limits.maxHeaderCount)
            return failed(431);
        request.headers.append({name.toByteArray().toLower(), value.toByteArray()});
        if (offset > limits.maxHeaderBytes)
            return failed(431);
    }
    // By default an unfinished first line may reach 8192 + 32 = 8224 bytes before it gets 414,
    // ahead of the general header limit.
    if (!haveRequestLine && data.size() - pos > limits.maxTargetBytes + 32)
        return failed(414);
    // Server::onReadyRead peeks one byte past the limit so that this test can fire on a head that
    // has not ended.
    if (data.size() > limits.maxHeaderBytes)
        return failed(431);
    return {};
}

QByteArray serializeResponse(const Response& response, QByteArrayView version, bool keepAlive,
                             int keepAliveSeconds, bool headOnly)
{
    QByteArray out;
    out.reserve((headOnly ? 0 : response.body.size()) + 160);
    out.append(version == "HTTP/1.0" ? "HTTP/1.0 " : "HTTP/1.1 ");
    out.append(QByteArray::number(response.status)).append(' ').append(reasonPhrase(response.status)).append("\r\n");
    if (!response.contentType.isEmpty())
        out.append("content-type: ").append(response.contentType).append("\r\n");
    // The length is the body's even when headOnly leaves the body out, as HEAD requires.
    out.append("content-length: ").append(QByteArray::number(response.body.size())).append("\r\n");
    for (const auto& [name, value] : response.headers)
        out.append(name).append(": ").append(value).append("\r\n");
    if (keepAlive)
        out.append("connection: keep-alive\r\nkeep-alive: timeout=").append(QByteArray::number(keepAliveSeconds)).append("\r\n");
    else
        out.append("connection: close\r\n");
    out.append("\r\n");
    if (!headOnly)
        out.append(response.body);
    return out;
}

} // namespace ryx::minihttp
