/*
 * Extracts lyric lines and basic style from RTF by scanning its bytes, without building a document
 * tree. collectRtf descends through protobuf payloads and returns those that begin with the RTF
 * signature. rtfToLines turns one document into a text buffer and then splits that into lines,
 * while readRtfStyle makes one pass for the colour table and another for size, colour and
 * alignment. The two readers share no state, so they can run in either order.
 */
#include "import/propresenter/RtfText.h"

#include "import/propresenter/ProtobufWire.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstdint>

namespace ryx::propresenter {

namespace {

constexpr QByteArrayView kRtfMagic = "{\\rtf";

// Parameters saturate here: far past any value a document means, far below overflow.
constexpr std::int64_t kParameterCap = 1'000'000'000;

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the digits at pos whole, saturating at kParameterCap. Returns how many were read.
qsizetype readDigits(QByteArrayView text, qsizetype& pos, std::int64_t& value)
{
    const qsizetype start = pos;
    value = 0;
    // Digits past the cap are still consumed, so the tail of a long number never turns into text.
    // Capping at each step keeps the product near ten billion at most, far inside 64 bits.
    while (pos < text.size() && isDigit(text[pos])) {
        value = std::min<std::int64_t>(value * 10 + (text[pos] - '0'), kParameterCap);
        ++pos;
    }
    return pos - start;
}

// Returns -1 for anything but a hex digit, which lets the caller tell a malformed escape from a
// zero.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Windows-1252 for 0x80..0x9F; the five undefined positions keep their own value. The
// program's own table: Qt's decoders do not guarantee this codec.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80..0x9F the byte equals its code point. Inside, 0x92 reads table entry 18, U+2019,
// the right single quote.
QChar windows1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kWindows1252High[byte - 0x80]);
    return QChar(char16_t(byte));
}

// Groups whose content never reaches the lines.
constexpr std::array<QByteArrayView, 9> kSkippedGroups = {
    "\\*", "\\fonttbl", "\\colortbl", "\\stylesheet", "\\expandedcolortbl",
    "\\info", "\\pict", "\\listtable", "\\generator",
};

// The word must follow the brace directly. The 24-byte window is enough for the longest entry,
// which has 17 bytes.
bool startsSkippedGroup(QByteArrayView afterBrace)
{
    const QByteArrayView window = afterBrace.first(std::min<qsizetype>(afterBrace.size(), 24));
    return std::any_of(kSkippedGroups.begin(), kSkippedGroups.end(),
                       [&](QByteArrayView word) { return window.startsWith(word); });
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029);
}

// A payload without the signature is tried as a nested message, since the wire format does not
// tell a string from a message. The top message is depth 0, so a maxDepth of 0 reads its own
// fields only. The views collected at each level all point into the outermost buffer.
void collectInto(QByteArrayView message, int depth, int maxDepth, QList<QByteArrayView>& out)
{
    if (depth > maxDepth)
        return;
    QList<QByteArrayView> found;
    const bool ok = walkMessage(message, [&](const WireFieldView& field) {
        if (field.kind != WireKind::Bytes || field.bytes.size() <= kRtfMagic.size())
            return;
        if (field.bytes.startsWith(kRtfMagic))
            found.append(field.bytes);
        else
            collectInto(field.bytes, depth + 1, maxDepth, found);
    });
    // Matches reach the parent only when this whole level parsed. Bytes that merely resemble a
    // message for a few fields therefore add nothing, and the parent's own matches are kept.
    if (ok)
        out.append(found);
}

} // namespace

QList<QByteArray> collectRtf(QByteArrayView message, int maxDepth)
{
    QList<QByteArrayView> views;
    collectInto(message, 0, maxDepth, views);
    QList<QByteArray> documents;
    documents.reserve(views.size());
    for (QByteArrayView view : views)
        documents.append(view.toByteArray());
    return documents;
}

// C3 A9 is valid UTF-8 and gives one character, é; E9 E8 is not, and gives é and è through the
// table. A single byte goes straight to the table.
QString decodeEscapedBytes(QByteArrayView bytes)
{
    if (bytes.size() >= 2) {
        // Stateless makes a sequence cut off at the end an error instead of holding it for a next
        // call. ConvertInitialBom keeps a leading byte order mark as a character.
        QStringDecoder strict(QStringConverter::Utf8, QStringConverter::Flag::Stateless
                                                          | QStringConverter::Flag::ConvertInitialBom);
        // decode() returns a lazy result; storing it in a QString runs the conversion, so
        // hasError() has an answer on the next line.
        QString text = strict.decode(bytes);
        if (!strict.hasError())
            return text;
    }
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes)
        text.append(windows1252(static_cast<unsigned char>(c)));
    return text;
}

int stripZeroWidth(QString& text)
{
    const qsizetype before = text.size();
    text.removeIf([](QChar c) {
        const char16_t u = c.unicode();
        return u == 0x200B || u == 0x200C || u == 0x200D || u == 0xFEFF;
    });
    return int(before - text.size());
}

// A single pass fills one buffer in which every kind of break is a line break character, and the
// loop at the end cuts it into lines. Input that ends early gives the text read so far.
QStringList rtfToLines(QByteArrayView rtf)
{
    QString out;
    out.reserve(rtf.size());
    std::int64_t depth = 0;
    // The depth of the skipped group's opening brace, or -1 outside one. In {\rtf1{\fonttbl{\f0
    // Arial;}}Hi} the font table sets it to 2, the inner group opens and closes at 3 without
    // effect, and the brace that closes depth 2 resets it, so only Hi is kept.
    std::int64_t skipDepth = -1;
    std::int64_t fallbackCount = 1;
    const qsizetype n = rtf.size();
    qsizetype p = 0;
    while (p < n) {
        const char c = rtf[p];
        if (c == '{') {
            ++depth;
            if (skipDepth < 0 && startsSkippedGroup(rtf.sliced(p + 1)))
                skipDepth = depth;
            ++p;
            continue;
        }
        if (c == '}') {
            if (skipDepth >= 0 && depth == skipDepth)
                skipDepth = -1;
            --depth;
            ++p;
            continue;
        }
        // Raw line ends in the source are layout, not text; breaks come from control words or an
        // escaped line end.
        if (skipDepth >= 0 || c == '\r' || c == '\n') {
            ++p;
            continue;
        }
        if (c != '\\') {
            out.append(QChar(char16_t(static_cast<unsigned char>(c))));
            ++p;
            continue;
        }
        if (p + 1 >= n)
            break; // a lone backslash at the end: keep what came before
        const char next = rtf[p + 1];
        if (next == '\\' || next == '{' || next == '}') {
            out.append(QLatin1Char(next));
            p += 2;
        } else if (next == '\r' || next == '\n') {
            // For a backslash before CR LF, this takes the CR, and the LF left over is dropped as
            // a raw line end, so the pair makes one break.
            out.append(u'\n');
            p += 2;
        } else if (next == '\'') {
            QByteArray run;
            qsizetype q = p;
            // Neighbouring escapes are gathered before decoding, because one UTF-8 character may
            // span several: \'c3\'a9 has to be decoded as a pair. The bound on q + 4 covers both
            // hex digits.
            while (q + 4 <= n && rtf[q] == '\\' && rtf[q + 1] == '\'') {
                const int high = hexValue(rtf[q + 2]);
                const int low = hexValue(rtf[q + 3]);
                if (high < 0 || low < 0)
                    break;
                run.append(char(high * 16 + low));
                q += 4;
            }
            if (run.isEmpty()) {
                p += 2; // a malformed escape: what follows is text
            } else {
                out.append(decodeEscapedBytes(run));
                p = q;
            }
        } else if (isAsciiLetter(next)) {
            qsizetype q = p + 1;
            while (q < n && isAsciiLetter(rtf[q]))
                ++q;
            const QByteArrayView word = rtf.sliced(p + 1, q - p - 1);
            bool hasParameter = false;
            std::int64_t parameter = 0;
            if (q < n && (rtf[q] == '-' || isDigit(rtf[q]))) {
                hasParameter = true;
                const bool negative = rtf[q] == '-';
                if (negative)
                    ++q;
                readDigits(rtf, q, parameter);
                if (negative)
                    parameter = -parameter;
            }
            // One space belongs to the control word and is swallowed; a second one is text.
            if (q < n && rtf[q] == ' ')
                ++q; // the delimiter
            if (word == "uc" && hasParameter) {
                fallbackCount = parameter < 1 ? 0 : parameter;
            } else if (word == "par" || word == "line" || word == "sect") {
                out.append(u'\n');
            } else if (word == "tab") {
                out.append(u' ');
            } else if (word == "u" && hasParameter) {
                if (parameter < -32768 || parameter > 65535) {
                    out.append(QChar::ReplacementCharacter);
                } else {
                    // The parameter may be a signed 16-bit number: -10179 becomes 55357, or
                    // 0xD83D. Characters beyond the basic plane come as two such words, whose
                    // units join into a surrogate pair in the buffer.
                    const auto unit = char16_t(parameter < 0 ? parameter + 65536 : parameter);
                    out.append(unit == 0x2028 || unit == 0x2029 ? QChar(u'\n') : QChar(unit));
                }
                for (std::int64_t skipped = 0; skipped < fallbackCount && q < n; ++skipped) {
                    const char f = rtf[q];
                    if (f == '\\' || f == '{' || f == '}')
                        break;
                    ++q;
                }
            }
            p = q;
        } else {
            p += 2; // \~, \-, \_, \* and the like: dropped
        }
    }

    QStringList lines;
    qsizetype start = 0;
    // Runs one step past the end so that a last line without a break is stored too.
    for (qsizetype i = 0; i <= out.size(); ++i) {
        if (i < out.size() && !isLineBreak(out[i]))
            continue;
        QString line = out.mid(start, i - start);
        // Stripped before trimming, so that spaces hidden behind a zero-width character at the
        // edge go as well, and a line of nothing else ends up empty and is dropped.
        stripZeroWidth(line);
        line = line.trimmed();
        if (!line.isEmpty())
            lines.append(line);
        start = i + 1;
    }
    return lines;
}

// The largest size wins, but for colour and alignment the last word in the document does. The
// result speaks only of the size: false can still come with a colour or an alignment set.
bool readRtfStyle(QByteArrayView rtf, double* pointSize, QColor* colour, int* alignment)
{
    double size = 0;
    bool named = false;
    std::int64_t colourIndex = -1;

    // The colour table: entry 0 is the automatic colour, which is no colour.
    QList<QColor> table{QColor()};
    const qsizetype tableStart = rtf.indexOf(QByteArrayView("\\colortbl"));
    if (tableStart >= 0) {
        qsizetype tableEnd = rtf.indexOf('}', tableStart);
        if (tableEnd < 0)
            tableEnd = rtf.size();
        const QByteArrayView scanned = rtf.sliced(tableStart, tableEnd - tableStart);
        std::int64_t red = -1, green = -1, blue = -1;
        auto append = [&] {
            // Red needs no lower check, as both calls are made only once red has been read. An
            // incomplete or out-of-range colour still takes a slot, so that the entries after it
            // keep their index.
            const bool valid = green >= 0 && blue >= 0 && red <= 255 && green <= 255 && blue <= 255;
            table.append(valid ? QColor(int(red), int(green), int(blue)) : QColor());
            red = green = blue = -1;
        };
        for (qsizetype i = 0; i < scanned.size(); ++i) {
            if (scanned[i] == ';') {
                if (red >= 0)
                    append(); // without a red value, nothing: the customary empty first entry
                continue;
            }
            if (scanned[i] != '\\')
                continue;
            const QByteArrayView rest = scanned.sliced(i + 1);
            std::int64_t* target = nullptr;
            qsizetype wordLength = 0;
            if (rest.startsWith("red")) {
                target = &red;
                wordLength = 3;
            } else if (rest.startsWith("green")) {
                target = &green;
                wordLength = 5;
            } else if (rest.startsWith("blue")) {
                target = &blue;
                wordLength = 4;
            }
            if (!target)
                continue;
            qsizetype pos = i + 1 + wordLength;
            std::int64_t value = 0;
            if (readDigits(scanned, pos, value) > 0)
                *target = value;
            // Steps back one because the loop adds one. Without digits, pos is just behind the
            // word and the colour part keeps its value.
            i = pos - 1;
        }
        // Counts a last entry that lacks its closing semicolon.
        if (red >= 0)
            append();
    }

    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] != '\\')
            continue;
        const QByteArrayView rest = rtf.sliced(i + 1);
        if (rest.startsWith("fs") || rest.startsWith("cf")) {
            qsizetype pos = i + 3;
            std::int64_t value = 0;
            // Requiring digits leaves out longer words with the same start, such as \fswiss in a
            // font table.
            if (readDigits(rtf, pos, value) == 0)
                continue;
            if (rest.startsWith("fs")) {
                // The parameter is in half points: \fs48 is 24 points.
                size = std::max(size, double(value) / 2.0);
                named = true;
            } else {
                colourIndex = value;
            }
            i = pos - 1;
        } else if (alignment && rest.startsWith("qc")) {
            *alignment = 1;
        } else if (alignment && rest.startsWith("ql")) {
            *alignment = 0;
        } else if (alignment && rest.startsWith("qr")) {
            *alignment = 2;
        }
    }

    // \cf0 selects the automatic entry, which is not valid, so the caller's colour stays. The same
    // holds for an index past the table.
    if (colour && colourIndex >= 0 && colourIndex < table.size() && table[qsizetype(colourIndex)].isValid())
        *colour = table[qsizetype(colourIndex)];
    // Written even when no size was found, and then it is 0; the return value tells the cases
    // apart.
    if (pointSize)
        *pointSize = size;
    return named;
}

} // namespace ryx::propresenter
