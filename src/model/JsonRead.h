#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// Readers of the store form never fail: each helper gives the field's default for a
// missing or mistyped value, and numbers are range-checked before they become integers.
namespace ryx {

// A new id: a UUID as 36 lower-case characters without braces.
QString newId();

// Reads "id" over a fresh id when the key is present (a non-text value gives "").
QString readId(const QJsonObject& object);

QString readText(const QJsonObject& object, QLatin1StringView key);
bool readBool(const QJsonObject& object, QLatin1StringView key, bool fallback);
double readDouble(const QJsonObject& object, QLatin1StringView key, double fallback);

// A whole number that fits in 32 bits, else the fallback.
int intFromJson(const QJsonValue& value, int fallback);
int readInt(const QJsonObject& object, QLatin1StringView key, int fallback);

// A number cut to 64 bits (fraction dropped, clamped at the ends of the range).
qint64 readInt64Truncated(const QJsonObject& object, QLatin1StringView key, qint64 fallback);

// Each element's text, an element that is not text giving an empty entry.
QStringList stringListFromJson(const QJsonArray& array);
QStringList readStringList(const QJsonObject& object, QLatin1StringView key);

// Enumerations are stored as exact, case-sensitive key words; a table lists the word of
// each value in order.
using WordTable = std::initializer_list<const char*>;

// Index of the word in the table, -1 when absent.
int wordIndex(const QString& word, WordTable words);

template <typename Enum>
Enum enumFromWord(const QString& word, WordTable words, Enum fallback)
{
    const int index = wordIndex(word, words);
    return index < 0 ? fallback : Enum(index);
}

// The word of a value; a value outside the table gives the fallback word.
template <typename Enum>
QString enumWord(Enum value, WordTable words, const char* fallback)
{
    const int index = int(value);
    if (index < 0 || index >= int(words.size()))
        return QLatin1StringView(fallback);
    return QLatin1StringView(words.begin()[index]);
}

} // namespace ryx
