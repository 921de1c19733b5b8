/*
 * build() writes the model in the order a loader reads it: magic, sizes, mel filters, vocabulary,
 * then named tensors for the encoder and the decoder. Its lambdas append to one byte array, so the
 * order of the calls is the file format. The tensor shapes come from the same members as the sizes
 * in the header, which keeps the two in agreement. A fixed seed makes the weights repeatable, and
 * the recorded offsets let a test alter a chosen header integer before writing the bytes out.
 */
#pragma once

// A GGML speech model with the real layout and tiny random tensors: whisper.cpp loads and
// runs it (its words are noise), so tests exercise the real loader and decoder without
// weights. Header-only; tests and benchmarks include it.

#include <QByteArray>
#include <QFile>
#include <QFloat16>
#include <QList>
#include <QString>
#include <QtEndian>

#include <cstdint>
#include <random>
#include <string>

namespace ryx::test {

struct SyntheticWhisperModel {
    int vocab = 51865;      // 51864 English-only, 51865 multilingual
    int state = 16;
    int heads = 2;
    int layers = 1;
    // Any value but 1 goes into the header as it is and gives 32-bit weights.
    int fileType = 1;       // F16 weights
    bool spaceToken = true; // the decoder looks " " up by text
    quint32 seed = 51;

    struct Built {
        QByteArray bytes;
        QList<qsizetype> fields; // offsets of every header integer: magic, sizes, lengths, shapes
    };

    Built build() const
    {
        Built out;
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> weight(-0.2f, 0.2f);
        const auto integer = [&out](qint32 value) {
            // Taken before the append, so it points at the integer's first byte: 0 for the magic,
            // 4 for the next.
            out.fields.append(out.bytes.size());
            char raw[4];
            qToLittleEndian(value, raw);
            out.bytes.append(raw, 4);
        };
        const auto floats = [&](qint64 count, bool half) {
            for (qint64 i = 0; i < count; ++i) {
                const float value = weight(random);
                if (half) {
                    const qfloat16 h(value);
                    out.bytes.append(reinterpret_cast<const char*>(&h), 2);
                } else {
                    out.bytes.append(reinterpret_cast<const char*>(&value), 4);
                }
            }
        };
        integer(0x67676d6c);
        // Width, heads and layers appear twice, first for the encoder and then for the decoder.
        // 1500, 448 and 80 return below as tensor dimensions and must change together with them.
        for (const int value : {vocab, 1500, state, heads, layers, 448, state, heads, layers, 80, fileType})
            integer(value);
        integer(80);
        integer(201);
        floats(80 * 201, false);

        // Fewer words are spelled out than vocab declares, yet the token embedding below still has
        // vocab rows.
        const int words = 50257;
        integer(words);
        for (int i = 0; i < words; ++i) {
            const std::string word = i == 220 ? std::string(" ") : " w" + std::to_string(i);
            // Without the space token, entry 220 becomes two spaces: the word count stays the same
            // but a lookup of one space finds nothing.
            const std::string text = (i == 220 && !spaceToken) ? std::string("  ") : word;
            integer(qint32(text.size()));
            out.bytes.append(text.data(), qsizetype(text.size()));
        }

        const bool halfWeights = fileType == 1;
        const int wtype = halfWeights ? 1 : 0;
        const auto tensor = [&](const std::string& name, int type, qint64 ne0, qint64 ne1 = 1, qint64 ne2 = 1) {
            // A leading 1 still counts as a dimension: a bias of 1 by 16 is written with two
            // sizes, a plain 16 with one.
            const int dims = ne2 > 1 ? 3 : (ne1 > 1 ? 2 : 1);
            integer(dims);
            integer(qint32(name.size()));
            integer(type);
            integer(qint32(ne0));
            if (dims > 1)
                integer(qint32(ne1));
            if (dims > 2)
                integer(qint32(ne2));
            out.bytes.append(name.data(), qsizetype(name.size()));
            // The data follows the name directly. The 3 by 80 by 16 convolution has 3840 values,
            // 7680 bytes as halves.
            floats(ne0 * ne1 * ne2, type == 1);
        };
        const qint64 s = state;
        tensor("encoder.positional_embedding", 0, s, 1500);
        tensor("encoder.conv1.weight", wtype, 3, 80, s);
        tensor("encoder.conv1.bias", 0, 1, s);
        tensor("encoder.conv2.weight", wtype, 3, s, s);
        tensor("encoder.conv2.bias", 0, 1, s);
        tensor("encoder.ln_post.weight", 0, s);
        tensor("encoder.ln_post.bias", 0, s);
        // The names must match what the loader looks up, such as
        // encoder.blocks.0.attn.query.weight. Biases and norms stay 32-bit whatever the file type,
        // and the key projection has no bias.
        const auto block = [&](const std::string& prefix, bool cross) {
            tensor(prefix + "mlp_ln.weight", 0, s);
            tensor(prefix + "mlp_ln.bias", 0, s);
            tensor(prefix + "mlp.0.weight", wtype, s, 4 * s);
            tensor(prefix + "mlp.0.bias", 0, 4 * s);
            tensor(prefix + "mlp.2.weight", wtype, 4 * s, s);
            tensor(prefix + "mlp.2.bias", 0, s);
            for (const char* kind : {"attn", "cross_attn"}) {
                if (std::string(kind) == "cross_attn" && !cross)
                    continue;
                const std::string a = prefix + kind;
                tensor(a + "_ln.weight", 0, s);
                tensor(a + "_ln.bias", 0, s);
                tensor(a + ".query.weight", wtype, s, s);
                tensor(a + ".query.bias", 0, s);
                tensor(a + ".key.weight", wtype, s, s);
                tensor(a + ".value.weight", wtype, s, s);
                tensor(a + ".value.bias", 0, s);
                tensor(a + ".out.weight", wtype, s, s);
                tensor(a + ".out.bias", 0, s);
            }
        };
        for (int i = 0; i < layers; ++i)
            block("encoder.blocks." + std::to_string(i) + ".", false);
        tensor("decoder.positional_embedding", 0, s, 448);
        // The largest tensor by far: 16 by 51865 halves are about 1.66 MB.
        tensor("decoder.token_embedding.weight", wtype, s, vocab);
        tensor("decoder.ln.weight", 0, s);
        tensor("decoder.ln.bias", 0, s);
        for (int i = 0; i < layers; ++i)
            block("decoder.blocks." + std::to_string(i) + ".", true);
        return out;
    }

    static bool writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // False when the file cannot be opened or takes fewer bytes than given; truncating removes
        // the tail of a longer old file.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    }

    bool write(const QString& path) const { return writeFile(path, build().bytes); }
};

} // namespace ryx::test
