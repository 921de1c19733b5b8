// Feeds arbitrary JSON to the theme and theme-object readers of both forms. The store form
// must give the same bytes after one trip; the exchange form must give the same theme
// after one trip (numbers up to rounding); no number may become infinite (a division by
// zero or an overflow); building the default layouts twice must add nothing.
#include "common/FuzzCheck.h"
#include "documents/ThemeExchange.h"
#include "documents/ThemeObjectExchange.h"
#include "model/theme/DefaultContentTemplates.h"
#include "model/theme/Theme.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using ryx::fuzz::check;

namespace {

QByteArray compact(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QJsonObject reparse(const QJsonObject& object)
{
    return QJsonDocument::fromJson(compact(object)).object();
}

bool allFinite(const QJsonValue& value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble());
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        return std::all_of(object.begin(), object.end(), [](const QJsonValue& v) { return allFinite(v); });
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        return std::all_of(array.begin(), array.end(), [](const QJsonValue& v) { return allFinite(v); });
    }
    return true;
}

bool sameJson(const QJsonValue& a, const QJsonValue& b)
{
    if (a.isDouble() && b.isDouble()) {
        const double x = a.toDouble(), y = b.toDouble();
        return std::abs(x - y) <= 1e-9 * std::max({1.0, std::abs(x), std::abs(y)});
    }
    if (a.type() != b.type())
        return false;
    if (a.isObject()) {
        const QJsonObject x = a.toObject(), y = b.toObject();
        if (x.keys() != y.keys())
            return false;
        for (auto it = x.begin(); it != x.end(); ++it) {
            if (!sameJson(it.value(), y.value(it.key())))
                return false;
        }
        return true;
    }
    if (a.isArray()) {
        const QJsonArray x = a.toArray(), y = b.toArray();
        if (x.size() != y.size())
            return false;
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (!sameJson(x.at(i), y.at(i)))
                return false;
        }
        return true;
    }
    return a == b;
}

void readTheme(const QJsonObject& input)
{
    // Store form.
    const ryx::Theme stored = ryx::themeFromJson(input);
    const QJsonObject store1 = ryx::themeToJson(stored);
    check(allFinite(store1));
    check(compact(ryx::themeToJson(ryx::themeFromJson(reparse(store1)))) == compact(store1));

    ryx::Theme built = stored;
    built.buildContentTemplates();
    const QByteArray builtOnce = compact(ryx::themeToJson(built));
    built.buildContentTemplates();
    check(compact(ryx::themeToJson(built)) == builtOnce);

    // Exchange form, from the exchange reader and from a store-read theme.
    for (const ryx::Theme& start : {ryx::themeFromExchangeJson(input), stored}) {
        const QJsonObject exchange = ryx::themeToExchangeJson(start);
        check(allFinite(exchange));
        const ryx::Theme once = ryx::themeFromExchangeJson(reparse(exchange));
        const ryx::Theme twice = ryx::themeFromExchangeJson(reparse(ryx::themeToExchangeJson(once)));
        check(sameJson(ryx::themeToJson(once), ryx::themeToJson(twice)));
        check(allFinite(ryx::themeToJson(twice)));
    }
}

void readObject(const QJsonObject& input)
{
    const QJsonObject store1 = ryx::themeObjectToJson(ryx::themeObjectFromJson(input));
    check(compact(ryx::themeObjectToJson(ryx::themeObjectFromJson(reparse(store1)))) == compact(store1));

    for (const ryx::ThemeObject& start : {ryx::themeObjectFromExchangeJson(input), ryx::themeObjectFromJson(input)}) {
        const QJsonObject exchange = ryx::themeObjectToExchangeJson(start);
        check(allFinite(exchange));
        const ryx::ThemeObject once = ryx::themeObjectFromExchangeJson(reparse(exchange));
        const ryx::ThemeObject twice =
            ryx::themeObjectFromExchangeJson(reparse(ryx::themeObjectToExchangeJson(once)));
        check(sameJson(ryx::themeObjectToJson(once), ryx::themeObjectToJson(twice)));
    }
}

void readAll(const QJsonObject& object, int count)
{
    readTheme(object);
    readObject(object);
    // Any count, typed into a layout name, lays out a bounded number of cells.
    const ryx::ContentTemplate compare = ryx::makeCompareTemplate(ryx::themeFromJson(object), count, QStringLiteral("f"));
    check(compare.objects.size() <= 3 * ryx::kMaxCompareTranslations);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    const int count = size >= 4 ? int(quint32(data[0]) << 24 | quint32(data[1]) << 16 | quint32(data[2]) << 8 | data[3])
                                : int(size);
    if (document.isObject()) {
        readAll(document.object(), count);
    } else if (document.isArray()) {
        for (const QJsonValue& element : document.array())
            readAll(element.toObject(), count);
    }
    return 0;
}
