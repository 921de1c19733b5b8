/*
 * Walks a GGML speech model file from header to last tensor and refuses it at the first thing that
 * does not fit, before whisper.cpp loads it. The header's sizes are checked first, because the mel
 * filters, the vocabulary and the table of expected tensors are all judged by them. The tensors
 * may come in any order, but each expected one must appear exactly once. Weight values are
 * skipped, not examined.
 */
#include "speech/whisper/WhisperModelCheck.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <map>
#include <string>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

constexpr quint32 kMagic = 0x67676d6c; // "ggml", little-endian on disk
// A file type carries ggml's quantisation version in its thousands: 2007 is version 2 of file type
// 7.
constexpr int kQuantVersionFactor = 1000;
constexpr int kFftBins = 201;          // 400-point FFT
// Vocabulary sizes of the released models: English-only, multilingual, and the 100-language
// one. Language tokens beyond whisper.cpp's own table would make it read past that table.
constexpr qint32 kVocabMin = 51864;
constexpr qint32 kVocabMax = 51866;
constexpr quint32 kTokenMaxBytes = 4096;
constexpr int kNameMaxBytes = 128;

// A row is stored in blocks of this many elements. In Q5_0, 1280 elements are 40 blocks of 22
// bytes, 880 bytes in all. A block of 0 marks a type that is not supported.
struct TypeSize {
    int block = 0;
    int bytes = 0; // per block
};

// Tensor types whisper.cpp's CPU build reads, as ggml numbers them.
TypeSize typeSize(int type)
{
    switch (type) {
    case 0: return {1, 4};     // F32
    case 1: return {1, 2};     // F16
    case 2: return {32, 18};   // Q4_0
    case 3: return {32, 20};   // Q4_1
    case 6: return {32, 22};   // Q5_0
    case 7: return {32, 24};   // Q5_1
    case 8: return {32, 34};   // Q8_0
    case 10: return {256, 84}; // Q2_K
    case 11: return {256, 110};
    case 12: return {256, 144};
    case 13: return {256, 176};
    case 14: return {256, 210}; // Q6_K
    default: return {};
    }
}

// The weight type a file type stands for (ggml's file-type numbering), -1 when unknown.
int weightType(int fileType)
{
    // File types and tensor types are numbered differently: file type 7 means tensor type 8, and
    // file type 8 means tensor type 6.
    switch (fileType) {
    case 0: return 0;
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 7: return 8;
    case 8: return 6;
    case 9: return 7;
    case 10: return 10;
    case 11: return 11;
    case 12: return 12;
    case 13: return 13;
    case 14: return 14;
    default: return -1;
    }
}

// Unused dimensions stay 1, so a vector and a matrix are compared with the file in the same way.
struct Expected {
    int type = 0;
    std::array<qint64, 3> ne{1, 1, 1};
    bool seen = false;
};

// Reads the headers through a window of the file, so the vocabulary's many small fields
// cost no device call each, and skips tensor data by seeking.
class Reader {
public:
    explicit Reader(QIODevice& device) : m_device(device), m_pos(device.pos()), m_end(device.size()) {}

    qint64 left() const { return m_end - m_pos; }

    bool read(void* into, qint64 bytes)
    {
        // Comparing with what is left, and not adding to the position first, keeps a huge length
        // from overflowing.
        if (bytes < 0 || bytes > left())
            return false;
        // The window is refilled from the current position unless it holds the whole request. It
        // starts out empty, so the first read fills it.
        if (m_pos < m_windowAt || m_pos + bytes > m_windowAt + m_window.size()) {
            if (!m_device.seek(m_pos))
                return false;
            m_windowAt = m_pos;
            // Near the end of the file fewer than 64 KiB come back, which is fine as long as the
            // request itself is covered.
            m_window = m_device.read(std::max<qint64>(bytes, kWindow));
            if (m_window.size() < bytes)
                return false;
        }
        std::memcpy(into, m_window.constData() + (m_pos - m_windowAt), std::size_t(bytes));
        m_pos += bytes;
        return true;
    }

    bool readInt(qint32& value)
    {
        char raw[4];
        if (!read(raw, 4))
            return false;
        value = qFromLittleEndian<qint32>(raw);
        return true;
    }

    bool skip(qint64 bytes)
    {
        if (bytes < 0 || bytes > left())
            return false;
        // Only the position moves. The next read seeks if that falls outside the window, so
        // skipping a large tensor costs no reading.
        m_pos += bytes;
        return true;
    }

private:
    static constexpr qint64 kWindow = 64 * 1024;
    QIODevice& m_device;
    qint64 m_pos;
    const qint64 m_end;
    QByteArray m_window;
    qint64 m_windowAt = 0;
};

struct Hparams {
    qint32 vocab, audioCtx, audioState, audioHead, audioLayer, textCtx, textState, textHead,
        textLayer, mels, fileType;
};

// Empty when the header is acceptable. The upper limits also keep the tensor table small and the
// size calculations below far from overflow.
QString hparamsProblem(const Hparams& h)
{
    if (h.vocab < kVocabMin || h.vocab > kVocabMax)
        return u"vocabulary size %1 is not a speech model's"_s.arg(h.vocab);
    if (h.audioCtx != 1500 || h.textCtx != 448)
        return u"context lengths %1 and %2 are not a speech model's"_s.arg(h.audioCtx).arg(h.textCtx);
    if (h.mels != 80 && h.mels != 128)
        return u"%1 mel bands is not a speech model's"_s.arg(h.mels);
    if (h.audioState != h.textState || h.audioState < 1 || h.audioState > 4096)
        return u"state sizes %1 and %2 do not match a speech model's"_s.arg(h.audioState).arg(h.textState);
    for (const qint32 heads : {h.audioHead, h.textHead}) {
        // The lower bound is tested first, so the remainder is never taken by zero.
        if (heads < 1 || heads > 64 || h.audioState % heads != 0)
            return u"%1 attention heads do not divide the state"_s.arg(heads);
    }
    for (const qint32 layers : {h.audioLayer, h.textLayer}) {
        if (layers < 1 || layers > 64)
            return u"%1 layers is out of range"_s.arg(layers);
    }
    // Negative values are refused before the remainder is taken: -1000 would leave 0 and pass as
    // F32.
    if (h.fileType < 0 || weightType(h.fileType % kQuantVersionFactor) < 0)
        return u"weight type %1 is not supported"_s.arg(h.fileType);
    return {};
}

// Every tensor the loader creates for these hyperparameters, with its type and shape.
std::map<std::string, Expected> expectedTensors(const Hparams& h)
{
    const int wtype = weightType(h.fileType % kQuantVersionFactor);
    // The convolution weights are F32 in an F32 model and F16 in every other, quantised ones
    // included.
    const int vtype = wtype == 0 ? 0 : 1;
    const qint64 state = h.audioState;
    std::map<std::string, Expected> all;
    const auto add = [&all](const std::string& name, int type, qint64 ne0, qint64 ne1 = 1, qint64 ne2 = 1) {
        all[name] = Expected{type, {ne0, ne1, ne2}};
    };
    add("encoder.positional_embedding", 0, state, h.audioCtx);
    add("encoder.conv1.weight", vtype, 3, h.mels, state);
    add("encoder.conv1.bias", 0, 1, state);
    add("encoder.conv2.weight", vtype, 3, state, state);
    add("encoder.conv2.bias", 0, 1, state);
    add("encoder.ln_post.weight", 0, state);
    add("encoder.ln_post.bias", 0, state);
    // One layer's tensors: 15 for an encoder block, 24 for a decoder block, which has
    // cross-attention as well. With the 11 outside the blocks, a model of 4 and 4 layers has 167.
    // The key weight has no bias.
    const auto block = [&](const std::string& prefix, bool cross) {
        add(prefix + "mlp_ln.weight", 0, state);
        add(prefix + "mlp_ln.bias", 0, state);
        add(prefix + "mlp.0.weight", wtype, state, 4 * state);
        add(prefix + "mlp.0.bias", 0, 4 * state);
        add(prefix + "mlp.2.weight", wtype, 4 * state, state);
        add(prefix + "mlp.2.bias", 0, state);
        const std::array<std::string, 2> kinds{"attn", "cross_attn"};
        for (int k = 0; k < (cross ? 2 : 1); ++k) {
            const std::string a = prefix + kinds[k];
            add(a + "_ln.weight", 0, state);
            add(a + "_ln.bias", 0, state);
            add(a + ".query.weight", wtype, state, state);
            add(a + ".query.bias", 0, state);
            add(a + ".key.weight", wtype, state, state);
            add(a + ".value.weight", wtype, state, state);
            add(a + ".value.bias", 0, state);
            add(a + ".out.weight", wtype, state, state);
            add(a + ".out.bias", 0, state);
        }
    };
    for (int i = 0; i < h.audioLayer; ++i)
        block("encoder.blocks." + std::to_string(i) + ".", false);
    add("decoder.positional_embedding", 0, state, h.textCtx);
    add("decoder.token_embedding.weight", wtype, state, h.vocab);
    add("decoder.ln.weight", 0, state);
    add("decoder.ln.bias", 0, state);
    for (int i = 0; i < h.textLayer; ++i)
        block("decoder.blocks." + std::to_string(i) + ".", true);
    return all;
}

WhisperModelCheck fail(const QString& problem)
{
    return {problem, false};
}

} // namespace

// Starts at the device's current position and needs one that is open for reading and can seek.
WhisperModelCheck checkWhisperModel(QIODevice& device)
{
    Reader in(device);
    qint32 magic = 0;
    if (!in.readInt(magic) || quint32(magic) != kMagic)
        return fail(u"not a GGML model file"_s);

    Hparams h{};
    // The fields are listed in the order the file stores them, so this order must not change.
    for (qint32* field : {&h.vocab, &h.audioCtx, &h.audioState, &h.audioHead, &h.audioLayer, &h.textCtx,
                          &h.textState, &h.textHead, &h.textLayer, &h.mels, &h.fileType}) {
        if (!in.readInt(*field))
            return fail(u"the file ends inside its header"_s);
    }
    if (const QString problem = hparamsProblem(h); !problem.isEmpty())
        return fail(problem);

    qint32 filterMels = 0, filterBins = 0;
    if (!in.readInt(filterMels) || !in.readInt(filterBins))
        return fail(u"the file ends inside its mel filters"_s);
    if (filterMels != h.mels || filterBins != kFftBins)
        return fail(u"the mel filters are %1 by %2"_s.arg(filterMels).arg(filterBins));
    // For 80 bands this is 80 * 201 * 4 = 64320 bytes of floats.
    if (!in.skip(qint64(filterMels) * filterBins * 4))
        return fail(u"the file ends inside its mel filters"_s);

    qint32 words = 0;
    // The file may list fewer tokens than the header's vocabulary size, but not more. A failed
    // read leaves 0, which the message then reports.
    if (!in.readInt(words) || words < 1 || words > h.vocab)
        return fail(u"the vocabulary holds %1 tokens"_s.arg(words));
    bool space = false;
    for (qint32 i = 0; i < words; ++i) {
        qint32 length = 0;
        // As an unsigned number a negative length becomes huge and fails the same test. A length
        // of 0 is allowed.
        if (!in.readInt(length) || quint32(length) > kTokenMaxBytes)
            return fail(u"vocabulary token %1 is cut off or too long"_s.arg(i));
        // Only one-byte tokens can be the space, so the text of the others is skipped.
        if (length == 1) {
            char c = 0;
            if (!in.read(&c, 1))
                return fail(u"vocabulary token %1 is cut off or too long"_s.arg(i));
            space = space || c == ' ';
        } else if (!in.skip(length)) {
            return fail(u"vocabulary token %1 is cut off or too long"_s.arg(i));
        }
    }
    // The decoder looks the single space up by text when it suppresses blank output.
    if (!space)
        return fail(u"the vocabulary has no space token"_s);

    std::map<std::string, Expected> expected = expectedTensors(h);
    std::size_t seen = 0;
    while (in.left() > 0) {
        qint32 dims = 0, nameLength = 0, type = 0;
        if (!in.readInt(dims) || !in.readInt(nameLength) || !in.readInt(type))
            return fail(u"the file ends inside a tensor header"_s);
        // The name length is bounded here, before a string of that size is allocated.
        if (dims < 1 || dims > 4 || nameLength < 1 || nameLength > kNameMaxBytes)
            return fail(u"a tensor header is malformed"_s);
        // Dimensions the header leaves out count as 1, matching the defaults in Expected.
        std::array<qint64, 4> ne{1, 1, 1, 1};
        for (int d = 0; d < dims; ++d) {
            qint32 extent = 0;
            if (!in.readInt(extent) || extent < 1)
                return fail(u"a tensor header is malformed"_s);
            ne[d] = extent;
        }
        std::string name(std::size_t(nameLength), '\0');
        if (!in.read(name.data(), nameLength))
            return fail(u"the file ends inside a tensor header"_s);
        const auto found = expected.find(name);
        if (found == expected.end())
            return fail(u"unexpected tensor %1"_s.arg(QString::fromUtf8(name.data(), nameLength)));
        Expected& want = found->second;
        const QString tensor = QString::fromStdString(name);
        if (want.seen)
            return fail(u"tensor %1 appears twice"_s.arg(tensor));
        // From here on the extents equal the expected ones, so their product is bounded by the
        // header limits.
        if (type != want.type || ne[0] != want.ne[0] || ne[1] != want.ne[1] || ne[2] != want.ne[2] || ne[3] != 1)
            return fail(u"tensor %1 has the wrong type or shape"_s.arg(tensor));
        const TypeSize size = typeSize(type);
        // Rows must fill whole blocks: a Q2_K model with a state of 384 fails, since 384 is not a
        // multiple of 256. Testing for a block of 0 first avoids dividing by it.
        if (size.block == 0 || ne[0] % size.block != 0)
            return fail(u"tensor %1 has the wrong type or shape"_s.arg(tensor));
        // The first extent is a multiple of the block, so the division is exact. A 1280 by 1280
        // Q5_0 tensor is 1638400 / 32 * 22 = 1126400 bytes.
        if (!in.skip(ne[0] * ne[1] * ne[2] / size.block * size.bytes))
            return fail(u"tensor %1 runs past the end of the file"_s.arg(tensor));
        want.seen = true;
        ++seen;
    }
    // Unknown and repeated tensors were refused above, so seen cannot exceed the expected count
    // and the difference is the number missing.
    if (seen != expected.size())
        return fail(u"%1 of %2 tensors are missing"_s.arg(expected.size() - seen).arg(expected.size()));
    // Of the sizes let through, only the English-only 51864 gives false here.
    return {QString(), h.vocab >= 51865};
}

// A file that cannot be opened is reported like a damaged one, through the problem text. The file
// is closed on return.
WhisperModelCheck checkWhisperModelFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(u"the file cannot be read"_s);
    return checkWhisperModel(file);
}

} // namespace ryx
