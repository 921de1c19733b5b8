#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

namespace ryx {

// One release offered by an update feed.
struct AppcastItem
{
    QString version;        // numeric dotted parts, the one compared
    QString displayVersion; // what the operator is shown (the short version when given)
    QString title;
    QUrl releaseNotes;      // http or https; empty when the feed gives none
};

struct Appcast
{
    enum Status { Ok, Malformed, NotAppcast };
    Status status = Malformed;
    // Only items with a usable version, in feed order.
    QList<AppcastItem> items;
};

// Reads an RSS appcast from bytes; does nothing else.
Appcast parseAppcast(QByteArrayView bytes);

// The numeric parts of "2.5.1"; nothing unless every dotted part is a plain number.
std::optional<QList<quint32>> parseVersion(QStringView text);

// Negative, zero or positive as a is older than, equal to or newer than b; missing
// trailing parts count as zero. Both must parse.
int compareVersions(const QList<quint32>& a, const QList<quint32>& b);

// The newest of the items, or nothing for an empty list.
std::optional<AppcastItem> newestAppcastItem(const QList<AppcastItem>& items);

} // namespace ryx
