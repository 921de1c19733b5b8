/*
 * Builds random JSON values and records from numbers drawn out of a source. JsonGenerator is a
 * template over that source and asks it just for below() and bits(), so a seeded sequence and a
 * block of input bytes can drive the same code. record() walks a Shape, a list of Field entries,
 * and fieldValue() turns an entry's kind into a value, going back into record() or records() for
 * nested shapes with one level less. The source's position is the state that moves on, so an added
 * or dropped draw changes what follows it.
 */
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QRandomGenerator>
#include <QString>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

// Random JSON for the store form: record-shaped objects for the readers, and the awkward
// texts and numbers a writer of JSON text must get right. The record tests draw from a
// seeded generator, the record fuzz target from its input bytes.
namespace ryx::test {

// Draws from a seeded pseudo-random sequence.
class SeededSource {
public:
    explicit SeededSource(quint32 seed)
        : m_random(seed)
    {
    }
    // The result lies in 0 to bound - 1, and a bound of 0 gives 0, the same contract as
    // ByteSource::below().
    quint32 below(quint32 bound) { return bound == 0 ? 0 : m_random.bounded(bound); }
    quint64 bits() { return m_random.generate64(); }

private:
    QRandomGenerator m_random;
};

// Draws from a fuzzer's input; once it is used up every draw is 0.
class ByteSource {
public:
    // Keeps the pointer without copying the bytes, so the buffer must outlive the source.
    ByteSource(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    // Reads as few bytes as cover the bound, so small choices use up little input: one byte for a
    // bound of 24, two for 2000. Bounds of 0 and 1 leave no choice and use none.
    quint32 below(quint32 bound)
    {
        if (bound <= 1)
            return 0;
        quint32 value = 0;
        // The first byte read becomes the highest. With a bound of 2000 the bytes 0x12 0x34 make
        // 4660, and 4660 % 2000 gives 660. If the input ends halfway, the bytes read so far make
        // the value.
        for (quint32 range = 1; range < bound && m_at < m_size; range <<= 8)
            value = (value << 8) | m_data[m_at++];
        return value % bound;
    }
    // Takes up to eight bytes, highest first. Near the end fewer are left and the value is small:
    // a single last byte 0x2a gives 42.
    quint64 bits()
    {
        quint64 value = 0;
        for (int i = 0; i < 8 && m_at < m_size; ++i)
            value = (value << 8) | m_data[m_at++];
        return value;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// The shape of a record's store form, enough to give the readers plausible values.
struct Field;
using Shape = std::vector<Field>;

// One key of a record and how to fill it. The entries are aggregates, so a short one such as
// {"id", Field::Text} leaves words empty and shape null. Object and Objects need a shape, as
// fieldValue() follows the pointer without a check.
struct Field {
    enum Kind { Text, Word, Bool, Number, Texts, Numbers, Object, Objects, TextMap, Any };
    const char* key;
    Kind kind;
    std::vector<const char*> words = {}; // Word: the key words, a wrong one now and then
    const Shape* shape = nullptr;         // Object and Objects
};

// Turns draws into JSON. Many choices put the empty or missing case at 0, so with a used-up
// ByteSource text() is empty, value() is null and record() leaves out its keys, which ends the
// generation quickly.
template <typename Source>
class JsonGenerator {
public:
    explicit JsonGenerator(Source& source)
        : m_source(source)
    {
    }

    // True once in `outOf` draws on average; an `outOf` of 1 is true each time, and so is any draw
    // from a used-up ByteSource.
    bool chance(quint32 outOf) { return m_source.below(outOf) == 0; }

    // A text of plain words mixed with what JSON must escape or UTF-16 can get wrong.
    QString text()
    {
        // These are read up to their terminating zero, so a NUL character can't be among them and
        // is added below as a QChar. The last piece is a backslash followed by u0041, six
        // characters that must not come back as the letter A.
        static const char16_t* const pieces[] = {
            u"Amazing grace", u" how sweet ", u"\u00e9t\u00e9", u"\u4e3b\u7948\u7977", u"\"", u"\\", u"/",
            u"\n", u"\r\n", u"\t", u"\b", u"\f", u"\u007f", u"\u2028", u"\u00a0", u"\ufeff", u"\ufffe",
            u"\uffff", u"\U0001F600", u"\U0010FFFF", u"{}", u"[1,2]", u"null", u"\\u0041",
        };
        QString result;
        // Zero to five pieces are joined. Neighbours can combine: a lone high surrogate followed
        // by a lone low one makes a valid pair.
        const quint32 count = m_source.below(6);
        for (quint32 i = 0; i < count; ++i) {
            switch (m_source.below(4)) {
            case 0: // a control character, a lone surrogate or a surrogate out of order
                switch (m_source.below(5)) {
                case 0: result += QChar(char16_t(m_source.below(0x20))); break;
                case 1: result += QChar(char16_t(0xd800 + m_source.below(0x400))); break;
                case 2: result += QChar(char16_t(0xdc00 + m_source.below(0x400))); break;
                case 3: result += QChar(u'\0'); break;
                // Low surrogate first, then high: both halves are there, but in this order they
                // don't form a character.
                default:
                    result += QChar(char16_t(0xdc00 + m_source.below(0x400)));
                    result += QChar(char16_t(0xd800 + m_source.below(0x400)));
                }
                break;
            // Covers 0x20 to 0xd7ff, the last code unit before the surrogates, so this case adds
            // no broken pair.
            case 1: result += QChar(char16_t(0x20 + m_source.below(0xd7e0))); break; // any BMP character
            default: result += QString::fromUtf16(pieces[m_source.below(std::size(pieces))]);
            }
        }
        return result;
    }

    // Numbers whose text is easy to get wrong, and some plain ones.
    QJsonValue number()
    {
        constexpr double twoTo53 = 9007199254740992.0;
        // Cases 0 to 21 are the special ones; the remaining two of the 24 draws give a plain
        // integer.
        switch (m_source.below(24)) {
        case 0: return -0.0;
        case 1: return 0.0;
        case 2: return twoTo53;
        case 3: return -twoTo53;
        case 4: return twoTo53 + 2;
        // 2^53 + 2 still has an exact double, while the odd number in the next case has none and
        // so goes in as a qint64.
        case 5: return QJsonValue(qint64(9007199254740993LL)); // beyond 2^53, kept exactly
        case 6: return QJsonValue(std::numeric_limits<qint64>::max());
        case 7: return QJsonValue(std::numeric_limits<qint64>::min());
        case 8: return 1e15;
        case 9: return 1e16;
        case 10: return 1e21;
        case 11: return 123456789012345678.0;
        case 12: return 1e-7;
        case 13: return 5e-324; // the smallest subnormal
        case 14: return std::numeric_limits<double>::max();
        case 15: return -std::numeric_limits<double>::min();
        case 16: return std::nan("");
        // JSON has no number for NaN or the infinities, so a writer must put something else in
        // their place.
        case 17: return std::numeric_limits<double>::infinity();
        case 18: return -std::numeric_limits<double>::infinity();
        // The sum is 0.30000000000000004 as a double, which needs all 17 digits to read back the
        // same.
        case 19: return 0.1 + 0.2;
        case 20: {
            // Any finite double, from its bits.
            const quint64 bits = m_source.bits();
            double value = 0;
            std::memcpy(&value, &bits, sizeof value);
            // Bit patterns that stand for NaN or an infinity are replaced by 2.5, as those have
            // their own cases above.
            return std::isfinite(value) ? value : 2.5;
        }
        // Steps of an eighth from -250 to 250, which a double holds exactly.
        case 21: return double(int(m_source.below(4001)) - 2000) / 8.0;
        default: return int(m_source.below(2000)) - 10;
        }
    }

    // Any value, nested to at most `depth` levels, empty containers included.
    QJsonValue value(int depth)
    {
        // At depth 0 just the four plain kinds can be drawn, which ends the recursion. Above that,
        // two draws in seven give an array and one an object.
        switch (m_source.below(depth > 0 ? 7 : 4)) {
        case 0: return QJsonValue(QJsonValue::Null);
        case 1: return chance(2);
        case 2: return number();
        case 3: return text();
        case 4: case 5: {
            QJsonArray array;
            const quint32 count = m_source.below(5);
            for (quint32 i = 0; i < count; ++i)
                array.append(value(depth - 1));
            return array;
        }
        default: {
            QJsonObject object;
            const quint32 count = m_source.below(5);
            // Half of the keys are single digits, so repeats are likely. A repeated key replaces
            // the earlier value, and the object can end up with fewer than `count` entries.
            for (quint32 i = 0; i < count; ++i)
                object.insert(chance(2) ? text() : QString::number(m_source.below(10)), value(depth - 1));
            return object;
        }
        }
    }

    // Arrays and objects nested `depth` deep, one inside the other.
    QJsonValue nested(int depth)
    {
        // Built from the inside out in a loop, so the depth costs no recursion here. With a text
        // "a" and a depth of 2 the result can be {"1":["a"]}.
        QJsonValue inner = text();
        for (int i = 0; i < depth; ++i) {
            if (chance(2))
                inner = QJsonArray{inner};
            else
                inner = QJsonObject{{QString::number(i), inner}};
        }
        return inner;
    }

    // An object of the shape's keys, some left out and some of the wrong type.
    QJsonObject record(const Shape& shape, int depth = 3)
    {
        QJsonObject object;
        for (const Field& field : shape) {
            if (chance(5))
                continue;
            const QString key = QLatin1StringView(field.key);
            // One present key in twelve gets a value of any kind, which may by luck still be the
            // right one.
            object.insert(key, chance(12) ? value(1) : fieldValue(field, depth));
        }
        return object;
    }

    // Gives 0 to `most` records, both ends included, hence the bound of most + 1.
    QJsonArray records(const Shape& shape, quint32 most, int depth = 3)
    {
        QJsonArray array;
        const quint32 count = m_source.below(most + 1);
        for (quint32 i = 0; i < count; ++i)
            array.append(record(shape, depth));
        return array;
    }

private:
    // `depth` counts the levels of nested records still allowed. At 0 an Object or Objects field
    // becomes an empty container, so even a shape that refers to itself would come to an end.
    QJsonValue fieldValue(const Field& field, int depth)
    {
        switch (field.kind) {
        case Field::Text: return text();
        case Field::Word:
            // The test for an empty list also keeps the line below from indexing into it.
            if (chance(8) || field.words.empty())
                return text();
            return QLatin1StringView(field.words[m_source.below(quint32(field.words.size()))]);
        case Field::Bool: return chance(2);
        case Field::Number: return number();
        case Field::Texts: {
            QJsonArray array;
            for (quint32 i = m_source.below(5); i > 0; --i)
                array.append(text());
            return array;
        }
        case Field::Numbers: {
            QJsonArray array;
            for (quint32 i = m_source.below(6); i > 0; --i)
                array.append(number());
            return array;
        }
        case Field::Object:
            return depth > 0 ? QJsonValue(record(*field.shape, depth - 1)) : QJsonValue(QJsonObject());
        case Field::Objects:
            return depth > 0 ? QJsonValue(records(*field.shape, 4, depth - 1)) : QJsonValue(QJsonArray());
        case Field::TextMap: {
            QJsonObject object;
            // Both key and value are random texts; equal keys, such as two empty ones, leave a
            // single entry.
            for (quint32 i = m_source.below(4); i > 0; --i)
                object.insert(text(), text());
            return object;
        }
        case Field::Any: return value(depth);
        }
        return {};
    }

    // Held by reference: the source must outlive the generator, and other users of it share its
    // position.
    Source& m_source;
};

// The store forms of the records, as far as the generator needs them.
namespace shapes {

// A key with words, such as kind, gets a listed word in about 64 of 100 records: 4/5 present,
// 11/12 of the right type, 7/8 from the list.
inline const Shape kSlide = {
    {"kind", Field::Word, {"text", "scripture", "image", "video", "blank"}},
    {"lines", Field::Texts},
    {"verses", Field::Texts},
    {"sectionLabel", Field::Text},
    {"reference", Field::Text},
    {"translation", Field::Text},
    {"source", Field::Text},
    {"isLicensed", Field::Bool},
    {"fit", Field::Word, {"fill", "fit", "stretch", "tile", "blurFill"}},
    {"loops", Field::Bool},
    {"muted", Field::Bool},
    {"disabled", Field::Bool},
    {"playlistTrigger", Field::Text},
};

// The order entries come from number(), so fractions, negative values and NaN turn up among them.
inline const Shape kArrangement = {
    {"id", Field::Text},
    {"name", Field::Text},
    {"order", Field::Numbers},
};

inline const Shape kTransition = {
    {"style", Field::Word, {"cut", "crossfade"}},
    {"durationMs", Field::Number},
};

inline const Shape kAudioTrigger = {
    {"mediaAssetID", Field::Text},
    {"translationChannels", Field::TextMap},
    {"fadeInSeconds", Field::Number},
    {"fadeOutSeconds", Field::Number},
    {"loops", Field::Bool},
    {"gainDB", Field::Number},
    {"ducksOnQuickScreen", Field::Bool},
};

inline const Shape kAtemTrigger = {
    {"programInput", Field::Number},
    {"macroSlot", Field::Number},
};

// The empty braces stand for the unused words, so that the pointer lands in shape. At the default
// depth of 3 the slides are drawn with 2.
inline const Shape kCue = {
    {"id", Field::Text},
    {"title", Field::Text},
    {"kind", Field::Word, {"song", "scripture", "media", "video", "announcement", "sermon", "custom",
                           "presentation", "lowerThird", "prayer", "offering", "timer"}},
    {"operatorNote", Field::Text},
    {"lowerThirdRef", Field::Text},
    {"activeArrangementId", Field::Text},
    {"autoAdvanceSeconds", Field::Number},
    {"transition", Field::Object, {}, &kTransition},
    {"audioTrigger", Field::Object, {}, &kAudioTrigger},
    {"atemTrigger", Field::Object, {}, &kAtemTrigger},
    {"arrangements", Field::Objects, {}, &kArrangement},
    {"slides", Field::Objects, {}, &kSlide},
};

inline const Shape kSongSection = {
    {"id", Field::Text},
    {"label", Field::Text},
    {"labelColor", Field::Text},
    {"lines", Field::Texts},
};

inline const Shape kSong = {
    {"id", Field::Text},
    {"title", Field::Text},
    {"artist", Field::Text},
    {"author", Field::Text},
    {"ccli", Field::Text},
    {"copyright", Field::Text},
    {"rev", Field::Number},
    {"sections", Field::Objects, {}, &kSongSection},
    {"arrangement", Field::Texts},
};

inline const Shape kMediaAsset = {
    {"id", Field::Text},
    {"name", Field::Text},
    {"kind", Field::Any},
    {"url", Field::Text},
    {"thumbnailPath", Field::Text},
    {"durationSeconds", Field::Number},
    {"hasAudio", Field::Bool},
    {"isFavorite", Field::Bool},
    {"lastUsedAt", Field::Number},
    {"loopMode", Field::Any},
    {"endBehavior", Field::Any},
    {"scaling", Field::Word, {"fill", "fit", "stretch", "tile", "blurFill"}},
    {"scalingChosen", Field::Bool},
    {"slidePaths", Field::Texts},
    {"smartSource", Field::Text},
    {"tags", Field::Texts},
    {"colorTag", Field::Text},
};

inline const Shape kPlayThrough = {
    {"order", Field::Word, {"inOrder", "shuffle"}},
    {"loops", Field::Bool},
    {"stillSeconds", Field::Number},
};

// Ids and the keys that refer to them are drawn independently, so they match just by chance.
inline const Shape kMediaPlaylist = {
    {"id", Field::Text},
    {"name", Field::Text},
    {"kind", Field::Any},
    {"parentID", Field::Text},
    {"assetIds", Field::Texts},
    {"foregroundAssetIds", Field::Texts},
    {"foreground", Field::Bool},
    {"isExpanded", Field::Bool},
    {"smartDirectory", Field::Text},
    {"smartLayer", Field::Any},
    {"playThrough", Field::Object, {}, &kPlayThrough},
};

inline const Shape kServiceTemplate = {
    {"id", Field::Text},
    {"name", Field::Text},
    {"cueIDs", Field::Texts},
};

// Themes carry many numbers and nested objects; any value under their keys will do.
inline const Shape kTheme = {
    {"id", Field::Text},
    {"name", Field::Text},
    {"background", Field::Any},
    {"backgroundDim", Field::Number},
    {"backgroundFit", Field::Word, {"fill", "fit", "stretch", "tile", "blurFill"}},
    {"backgroundImagePath", Field::Text},
    {"backgroundMode", Field::Any},
    {"gradientAngle", Field::Number},
    {"gradientEnd", Field::Text},
    {"lineFontSize", Field::Number},
    {"lineSpacing", Field::Number},
    {"referenceFontSize", Field::Number},
    {"textAlign", Field::Any},
    {"textColor", Field::Text},
    {"verseColor", Field::Text},
    {"verseFontSize", Field::Number},
    {"objects", Field::Any},
    {"contentLowerThirds", Field::Any},
    {"slides", Field::Any},
};

} // namespace shapes

} // namespace ryx::test
