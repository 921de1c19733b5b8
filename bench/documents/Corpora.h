/*
 * Makes byte arrays of exactly the requested size, by appending past it and cutting back or by
 * filling a buffer. The seeds are constants, so calls with the same size give the same bytes and
 * runs can be compared. The corpora differ in how much repetition they offer a compressor.
 */
#pragma once

// Data to compress in the document benchmarks: lyrics-like text, library-like JSON,
// random bytes and long repeats.
#include <QByteArray>
#include <QRandomGenerator>

namespace bench {

inline QByteArray textCorpus(qsizetype size)
{
    const char* words[] = {"grace", "amazing", "sound", "the", "how",  "sweet", "that", "saved", "a",  "wretch",
                           "like",  "me",      "once",  "was", "lost", "but",   "now",  "am",    "found", "Chorus"};
    QRandomGenerator random(1);
    QByteArray text;
    text.reserve(size);
    while (text.size() < size) {
        text.append(words[random.bounded(int(std::size(words)))]);
        text.append(random.bounded(9) == 0 ? ",\n" : " ");
    }
    text.resize(size);
    return text;
}

inline QByteArray jsonCorpus(qsizetype size)
{
    QRandomGenerator random(2);
    QByteArray json = "[\n";
    for (int i = 0; json.size() < size; ++i)
        json += "  {\"id\": \"" + QByteArray::number(random.generate64(), 16) + "\", \"title\": \"Song "
            + QByteArray::number(i) + "\", \"kind\": \"song\", \"slides\": " + QByteArray::number(random.bounded(40))
            + ", \"labelColor\": \"#" + QByteArray::number(random.bounded(0xFFFFFF), 16) + "\"},\n";
    // The cut usually falls inside a record, so the result is bytes to compress, not JSON to
    // parse.
    json.resize(size);
    return json;
}

inline QByteArray randomCorpus(qsizetype size)
{
    QRandomGenerator random(3);
    QByteArray bytes(size, Qt::Uninitialized);
    // Fills whole 32-bit words, so size must be a multiple of four for each byte to be set.
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    return bytes;
}

inline QByteArray repetitiveCorpus(qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size);
    // Runs grow from 1 to 300 bytes and start over, cycling through a, b and c: "axyz", "bbxyz",
    // "cccxyz".
    for (int i = 0; bytes.size() < size; ++i)
        bytes.append(QByteArray(1 + i % 300, char('a' + i % 3)) + "xyz");
    bytes.resize(size);
    return bytes;
}

} // namespace bench
