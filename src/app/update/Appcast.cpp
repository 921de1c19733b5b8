/*
 * Turns the bytes of a feed into a list of releases and picks the highest version from such a
 * list. parseAppcast walks the rss, channel and item elements; readItem gathers the raw texts of
 * an item, and usable turns them into an AppcastItem or drops them. parseVersion decides there
 * which items count and later supplies the numbers compareVersions works on. No state is kept
 * between calls.
 */
#include "app/update/Appcast.h"

#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace ryx {

namespace {

const QString kSparkleNamespace = u"http://www.andymatuschak.org/xml-namespaces/sparkle"_s;

// Numbers beyond this many digits are not version parts but noise.
constexpr qsizetype kMaxPartDigits = 9;

// Compares the namespace rather than the prefix, so a feed may bind any prefix to it.
bool isSparkle(const QXmlStreamReader& xml, QStringView name)
{
    return xml.namespaceUri() == kSparkleNamespace && xml.name() == name;
}

// Gives an empty QUrl for anything but an http or https address with a host: "https:notes.html"
// has no host and is refused, as is a file address.
QUrl webLink(const QString& text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const QString scheme = url.scheme().toLower();
    return scheme == u"https" || scheme == u"http" ? url : QUrl();
}

// The texts of one item before the choice between element and attribute is made; an empty string
// means not given.
struct RawItem
{
    QString version;
    QString shortVersion;
    QString enclosureVersion;
    QString enclosureShortVersion;
    QString title;
    QString notes;
};

// Expects the reader on the item's start tag and leaves it on the end tag. Each branch must
// consume its child completely, or the loop would take the child's own end tag for the item's and
// stop early. When an element is repeated, the last one counts.
void readItem(QXmlStreamReader& xml, RawItem& item)
{
    while (xml.readNextStartElement()) {
        if (xml.namespaceUri().isEmpty() && xml.name() == u"title") {
            item.title = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (isSparkle(xml, u"version")) {
            item.version = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (isSparkle(xml, u"shortVersionString")) {
            item.shortVersion = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        } else if (isSparkle(xml, u"releaseNotesLink")) {
            item.notes = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.namespaceUri().isEmpty() && xml.name() == u"enclosure") {
            const QXmlStreamAttributes attributes = xml.attributes();
            item.enclosureVersion = attributes.value(kSparkleNamespace, u"version"_s).trimmed().toString();
            item.enclosureShortVersion =
                attributes.value(kSparkleNamespace, u"shortVersionString"_s).trimmed().toString();
            xml.skipCurrentElement();
        } else {
            xml.skipCurrentElement();
        }
    }
}

std::optional<AppcastItem> usable(const RawItem& raw)
{
    // The element wins over the enclosure's attribute when a feed gives both.
    const QString version = raw.version.isEmpty() ? raw.enclosureVersion : raw.version;
    if (!parseVersion(version))
        return std::nullopt;
    AppcastItem item;
    item.version = version;
    // With version "2051" and short version "2.5.1", updates are compared by 2051 while the
    // operator reads 2.5.1.
    const QString shortVersion = raw.shortVersion.isEmpty() ? raw.enclosureShortVersion : raw.shortVersion;
    item.displayVersion = shortVersion.isEmpty() ? version : shortVersion;
    item.title = raw.title;
    item.releaseNotes = webLink(raw.notes);
    return item;
}

} // namespace

Appcast parseAppcast(QByteArrayView bytes)
{
    Appcast result;
    QXmlStreamReader xml(bytes.toByteArray());
    if (!xml.readNextStartElement()) {
        // A blank answer holds no XML at all, so it counts as a wrong address rather than a
        // damaged feed.
        result.status = bytes.trimmed().isEmpty() ? Appcast::NotAppcast : Appcast::Malformed;
        return result;
    }
    if (!xml.namespaceUri().isEmpty() || xml.name() != u"rss") {
        result.status = Appcast::NotAppcast;
        return result;
    }
    bool sawChannel = false;
    while (xml.readNextStartElement()) {
        if (!xml.namespaceUri().isEmpty() || xml.name() != u"channel") {
            xml.skipCurrentElement();
            continue;
        }
        sawChannel = true;
        while (xml.readNextStartElement()) {
            if (xml.namespaceUri().isEmpty() && xml.name() == u"item") {
                RawItem raw;
                readItem(xml, raw);
                if (const std::optional<AppcastItem> item = usable(raw))
                    result.items.append(*item);
            } else {
                xml.skipCurrentElement();
            }
        }
    }
    // Read to the end so a cut-off or broken tail is not taken for a whole feed.
    while (!xml.atEnd())
        xml.readNext();
    // An XML error makes readNextStartElement return false, so the loops above just end and the
    // error surfaces here. Items read before it are dropped too.
    if (xml.hasError()) {
        result.status = Appcast::Malformed;
        result.items.clear();
        return result;
    }
    result.status = sawChannel ? Appcast::Ok : Appcast::NotAppcast;
    if (!sawChannel)
        result.items.clear();
    return result;
}

// "2.5.1" gives 2, 5, 1; "2..1", "2.5." and "v2.5" give nothing.
std::optional<QList<quint32>> parseVersion(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    QList<quint32> parts;
    for (QStringView part : text.tokenize(u'.')) {
        if (part.isEmpty() || part.size() > kMaxPartDigits)
            return std::nullopt;
        quint32 value = 0;
        for (QChar c : part) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            // Cannot overflow: nine digits reach at most 999999999, which fits in 32 bits.
            value = value * 10 + quint32(c.unicode() - u'0');
        }
        parts.append(value);
    }
    return parts;
}

// Compares numbers, not text: 2.10 is newer than 2.9, and 2.5 equals 2.5.0.
int compareVersions(const QList<quint32>& a, const QList<quint32>& b)
{
    const qsizetype count = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < count; ++i) {
        const quint32 left = i < a.size() ? a.at(i) : 0;
        const quint32 right = i < b.size() ? b.at(i) : 0;
        if (left != right)
            return left < right ? -1 : 1;
    }
    return 0;
}

std::optional<AppcastItem> newestAppcastItem(const QList<AppcastItem>& items)
{
    std::optional<AppcastItem> newest;
    QList<quint32> newestParts;
    for (const AppcastItem& item : items) {
        const std::optional<QList<quint32>> parts = parseVersion(item.version);
        if (!parts)
            continue;
        // Strictly greater, so of two items with equal versions the earlier in the feed stays.
        if (!newest || compareVersions(*parts, newestParts) > 0) {
            newest = item;
            newestParts = *parts;
        }
    }
    return newest;
}

} // namespace ryx
