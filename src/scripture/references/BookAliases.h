#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace ryx {

// The 66 canonical book names in canonical order; book numbers are positions plus one.
const QStringList& canonicalBookNames();

// Canonical name to chapter count.
const QHash<QString, int>& bookChapterCounts();

// Canonical name to its aliases, lower case, in their fixed order.
const QMap<QString, QStringList>& bookAliasTable();

// 1, 2 and 3 to the words that may stand before a numbered book; the digit comes first.
const QMap<int, QStringList>& ordinalPrefixWords();

// Every alias and every ordinal form of a numbered book's alias, to its canonical name.
const QHash<QString, QString>& bookAliasLookup();

// One alias of the lookup with its word-bounded pattern.
struct BookAliasMatcher {
    QString alias;
    QString book;
    QRegularExpression pattern;
};

// One matcher per lookup entry, longest alias first.
const QList<BookAliasMatcher>& bookAliasMatchers();

// Aliases that are also everyday words: they name a book only when a verse follows.
bool isAmbiguousBookAlias(const QString& alias);

} // namespace ryx
